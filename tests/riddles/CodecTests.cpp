// The three stored forms of the riddle record: full checks on decoding,
// round trips that keep unknown keys and the stored key order.
#include <gtest/gtest.h>

#include "support/TestRecords.hpp"
#include "support/DeepJson.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"

using namespace riddles;
using testrecords::json;

namespace {

std::vector<std::string> keysOf(const json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

json assembledRecord() {
    json r = testrecords::record(testrecords::uniqueConditions());
    for (auto& list : r["categoryes"])
        for (auto& e : list) e["positionOriginal"] = e["position"];
    r["id"] = "0001200007";
    r["level"] = 7;
    r["flagGenerateTexts"] = false;
    return r;
}

}  // namespace

TEST(LibraryRecordCodec, RoundTripKeepsUnknownKeysAndStoredOrder) {
    json stored = testrecords::record(testrecords::uniqueConditions());
    // A record whose keys stand in an unusual order, with unknown keys at every level.
    json reordered = json::object();
    reordered["riddle_model"] = stored["riddle_model"];
    reordered["futureKey"] = json{{"nested", 1}};
    reordered["titleCategoryes"] = stored["titleCategoryes"];
    reordered["data"] = stored["data"];
    reordered["categoryes"] = stored["categoryes"];
    reordered["data"][0]["rowNote"] = "kept";
    reordered["categoryes"][2][3]["colour"] = "kept";
    reordered["riddle_model"]["comment"] = "kept";
    // A condition stored in the other key order.
    reordered["riddle_model"]["conditions"][1] =
        json{{"action", "oneHouse"}, {"attribute1", 1}, {"attribute2", 0}, {"value1", 1}, {"value2", 1}, {"x", 2}};

    auto decoded = decodeLibraryRecord(reordered);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(encodeLibraryRecord(decoded.value()), reordered);  // equal values, same key order

    const json again = encodeLibraryRecord(decoded.value());
    EXPECT_EQ(keysOf(again), (std::vector<std::string>{"riddle_model", "futureKey", "titleCategoryes", "data", "categoryes"}));
    EXPECT_EQ(keysOf(again["riddle_model"]["conditions"][1]),
              (std::vector<std::string>{"action", "attribute1", "attribute2", "value1", "value2", "x"}));
}

TEST(LibraryRecordCodec, NewOptionalKeysTakeTheirUsualPlace) {
    auto decoded = decodeLibraryRecord(testrecords::record(testrecords::uniqueConditions()));
    ASSERT_TRUE(decoded) << decoded.error();
    RiddleRecord r = decoded.value();
    r.videoTutorialURL = "https://example.org/v";
    r.price = 10;
    const json out = encodeLibraryRecord(r);
    EXPECT_EQ(keysOf(out), (std::vector<std::string>{"data", "categoryes", "titleCategoryes", "price", "videoTutorialURL", "riddle_model"}));
    r.price.reset();
    EXPECT_EQ(keysOf(encodeLibraryRecord(r)), (std::vector<std::string>{"data", "categoryes", "titleCategoryes", "videoTutorialURL", "riddle_model"}));
}

TEST(LibraryRecordCodec, TextRoundTrip) {
    json stored = testrecords::record(testrecords::uniqueConditions());
    stored["generateTexts"] = json{{"flagGenerateTexts", true},
                                   {"patternNot", "not"},
                                   {"directionsLeft", json{{"nextLeft", "left of"}, {"left2n", "two left of"}}},
                                   {"insides", json::array({json{{"v1", 1}, {"v2", 2}, {"pattern", "#value1 is #not #value2."}}})}};
    const std::string text = writeJsonText(stored);
    auto decoded = decodeLibraryRecordText(text);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(writeJsonText(encodeLibraryRecord(decoded.value())), text);
    ASSERT_TRUE(decoded.value().generateTexts);
    EXPECT_EQ(decoded.value().generateTexts->directionsLeft->at("left2n"), "two left of");
    // The phrases keep their stored order.
    EXPECT_EQ(keysOf(encodeLibraryRecord(decoded.value())["generateTexts"]["directionsLeft"]),
              (std::vector<std::string>{"nextLeft", "left2n"}));
}

TEST(LibraryRecordCodec, ReportsWhatIsWrong) {
    struct Case {
        const char* what;
        void (*fault)(json&);
        const char* reason;
    };
    const Case cases[] = {
        {"not an object", [](json& r) { r = json::array(); }, "not a JSON object"},
        {"no data", [](json& r) { r.erase("data"); }, "data is missing"},
        {"row without checkbox", [](json& r) { r["data"][6].erase("checkbox"); }, "row 7: checkbox is missing"},
        {"row category 2", [](json& r) { r["data"][1]["category"] = 2; }, "row 2: category 2 is neither 0 nor 1"},
        {"heading as text row", [](json& r) { r["data"][2]["category"] = 0; }, "row 3 (question heading)"},
        {"hint row unticked", [](json& r) { r["data"][8]["checkbox"] = false; }, "row 9 (hint row 4)"},
        {"extra hint row", [](json& r) { r["data"].push_back(r["data"][5]); }, "22 hint rows for 21 conditions"},
        {"missing hint row", [](json& r) { r["data"].erase(r["data"].size() - 1); }, "20 hint rows for 21 conditions"},
        {"four lists", [](json& r) { r["categoryes"].erase(4); }, "4 category lists"},
        {"missing placeholder", [](json& r) { r["categoryes"][2].erase(0); }, "category 3 has no placeholder entry"},
        {"entry of another category", [](json& r) { r["categoryes"][1][4]["category"] = 3; }, "category 2, entry 5: category 3"},
        {"positions out of order", [](json& r) { std::swap(r["categoryes"][0][2], r["categoryes"][0][3]); }, "position 4 where 3 is due"},
        {"index repeated", [](json& r) { r["categoryes"][3][2]["index"] = r["categoryes"][3][3]["index"]; }, "category 4, entry 4: index"},
        {"placeholder renamed", [](json& r) { r["categoryes"][0][0]["name"] = "-"; }, "entry 1 is not the placeholder"},
        {"name repeated", [](json& r) { r["categoryes"][4][5]["name"] = "c5v1"; }, "the name \"c5v1\" repeats"},
        {"empty name", [](json& r) { r["categoryes"][4][5]["name"] = ""; }, "the name is empty"},
        {"no titles", [](json& r) { r.erase("titleCategoryes"); }, "titleCategoryes is missing"},
        {"four titles", [](json& r) { r["titleCategoryes"].erase(0); }, "list of five texts"},
        {"negative price", [](json& r) { r["price"] = -1; }, "price is below 0"},
        {"price as text", [](json& r) { r["price"] = "10"; }, "price is not a whole number"},
        {"unknown action", [](json& r) { r["riddle_model"]["conditions"][6]["action"] = "besides"; }, "condition 7: unknown action \"besides\""},
        {"false condition", [](json& r) { r["riddle_model"]["conditions"][3]["value2"] = 3; }, "condition 4 (inside): does not hold"},
        {"no numberRiddle", [](json& r) { r["riddle_model"].erase("numberRiddle"); }, "numberRiddle is missing"},
        {"bad patterns", [](json& r) { r["generateTexts"] = json{{"insides", json::array({json{{"v1", 7}, {"v2", 1}, {"pattern", "x"}}})}}; }, "generateTexts: insides, entry 1"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        json r = testrecords::record(testrecords::uniqueConditions());
        tc.fault(r);
        auto decoded = decodeLibraryRecord(r);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.error().find(tc.reason), std::string::npos) << decoded.error();
    }
    EXPECT_FALSE(decodeLibraryRecordText("{\"data\": ["));
}

TEST(JsonTextNesting, TextsDeeperThanTheBoundAreRefused) {
    using harness::nestedArrays;
    using harness::nestedObjects;
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {nestedArrays(MaxJsonTextDepth), true},
        {nestedObjects(MaxJsonTextDepth), true},
        {nestedArrays(MaxJsonTextDepth + 1), false},
        {nestedObjects(MaxJsonTextDepth + 1), false},
        {nestedObjects(100000), false},
    };
    for (const Case& c : cases) {
        auto parsed = parseJsonText(c.text);
        EXPECT_EQ(parsed.ok(), c.parses) << c.text.size();
        if (parsed) {
            EXPECT_EQ(writeJsonText(parsed.value()), writeJsonText(json::parse(c.text)));
        } else if (!c.parses) {
            EXPECT_NE(parsed.error().find("nested deeper"), std::string::npos);
        }
    }
    // A record whose unknown key holds a value too deep is no record.
    json r = testrecords::record(testrecords::uniqueConditions());
    r["extra"] = json::parse(nestedArrays(MaxJsonTextDepth));
    EXPECT_FALSE(decodeLibraryRecordText(writeJsonText(r)));
}

TEST(UsersRiddleFileCodec, RoundTripAndHash) {
    json file = testrecords::record(testrecords::uniqueConditions());
    file.erase("titleCategoryes");  // readers default the titles of users' riddles
    file["hash"] = "0123456789abcdef0123456789abcdef";
    file["author"] = "someone";
    file["version"] = "1.2";
    file["rating"] = 5;
    auto decoded = decodeUsersRiddleFile(file);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().author, "someone");
    EXPECT_FALSE(decoded.value().record.titleCategoryes);
    EXPECT_EQ(encodeUsersRiddleFile(decoded.value()), file);

    for (const char* bad : {"0123456789ABCDEF0123456789abcdef", "../../etc/passwd", "0123"}) {
        file["hash"] = bad;
        auto refused = decodeUsersRiddleFile(file);
        ASSERT_FALSE(refused) << bad;
        EXPECT_NE(refused.error().find("hash is not 32"), std::string::npos);
    }
}

TEST(AssembledRecordCodec, RoundTripAndItsOwnRules) {
    const json stored = assembledRecord();
    auto decoded = decodeAssembledRecord(stored);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().id, "0001200007");
    EXPECT_EQ(encodeAssembledRecord(decoded.value()), stored);

    // Assembled hint rows may carry only their number and full stop.
    json numbersOnly = stored;
    for (std::size_t i = 5; i < numbersOnly["data"].size(); ++i) numbersOnly["data"][i]["name"] = "01.";
    EXPECT_TRUE(decodeAssembledRecord(numbersOnly));

    struct Case {
        void (*fault)(json&);
        const char* reason;
    };
    const Case cases[] = {
        {[](json& r) { r["categoryes"][1][3].erase("positionOriginal"); }, "category 2, entry 4: positionOriginal is missing"},
        {[](json& r) { r["categoryes"][1][3]["positionOriginal"] = r["categoryes"][1][4]["positionOriginal"]; }, "positionOriginal 5 repeats"},
        {[](json& r) { r["categoryes"][0][0]["positionOriginal"] = 2; }, "of the placeholder is not 1"},
        {[](json& r) { r["id"] = "12345"; }, "id is not ten decimal digits"},
        {[](json& r) { r.erase("level"); }, "level is missing"},
        {[](json& r) { r["price"] = 10; }, "carries no price"},
        {[](json& r) { r["flagGenerateTexts"] = 1; }, "flagGenerateTexts is not true or false"},
    };
    for (const Case& tc : cases) {
        json r = stored;
        tc.fault(r);
        auto refused = decodeAssembledRecord(r);
        ASSERT_FALSE(refused) << tc.reason;
        EXPECT_NE(refused.error().find(tc.reason), std::string::npos) << refused.error();
    }
}
