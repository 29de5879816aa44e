// The content checker over seeded faults, over the shipped library, and the
// facts table it reads.
#include <gtest/gtest.h>

#include "Files.hpp"
#include "ReferenceCounter.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;

TEST(RiddleCheck, EverySeededFaultHasItsOwnMessage) {
    struct Case {
        const char* folder;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"swapped_index", "riddle_de_3.json", "twin rule: categoryes, category 2, entry 3: index 4 where riddle_en_3.json has 3"},
        {"missing_placeholder", "riddle_en_3.json", "categoryes: category 4 has no placeholder entry (5 entries)"},
        {"extra_hint_row", "riddle_en_3.json", "data: 16 hint rows for 15 conditions that are not questions"},
        {"wrong_prefix", "riddle_en_3.json", "hint row 7 begins with \"7. R\" where \"07. \" is due"},
        {"unknown_action", "riddle_en_3.json", "riddle_model: condition 6: unknown action \"besides\""},
        {"false_condition", "riddle_en_3.json", "riddle_model: condition 5 (inside): does not hold in the canonical solution"},
        {"two_solutions", "riddle_en_3.json", "more than 1 solution where exactly 1 is required (riddle 3)"},
        {"unknown_language", "riddle_xx_3.json", "is not a record file name"},
        {"value_not_named", "riddle_en_3.json", "hint 09 does not name \"7.30 am\""},
    };
    const auto root = std::filesystem::path(QF_TEST_DATA_DIR) / "riddles" / "check";
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.folder);
        const auto problems = checkLibrary(files::folder(root / tc.folder), files::facts());
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : formatProblem(problems[0]) + " ...");
        EXPECT_EQ(problems[0].file, tc.file);
        EXPECT_NE(problems[0].message.find(tc.message), std::string::npos) << problems[0].message;
    }
}

TEST(RiddleCheck, TheShippedLibraryHasNoProblem) {
    const auto records = files::folder(files::library());
    ASSERT_GE(records.size(), 5u);
    for (const auto& p : checkLibrary(records, files::facts())) ADD_FAILURE() << formatProblem(p);
}

TEST(RiddleCheck, CountersAgreeOnEveryShippedRecord) {
    for (const auto& f : files::folder(files::library())) {
        auto record = decodeLibraryRecordText(f.text);
        ASSERT_TRUE(record) << f.fileName << ": " << record.error();
        const auto& cs = record.value().riddle_model.conditions;
        EXPECT_EQ(countSolutions(cs, {.limit = 5}), reference::countSolutions(cs, {.limit = 5})) << f.fileName;
        EXPECT_EQ(countSolutions(cs, {.limit = 50, .reading = DirectionReading::AnySide}),
                  reference::countSolutions(cs, {.limit = 50, .anySide = true}))
            << f.fileName;
    }
}

namespace {

std::vector<RecordFile> withRecord(std::vector<RecordFile> files, const std::string& name, nlohmann::ordered_json record) {
    files.push_back({name, writeJsonText(record)});
    return files;
}

nlohmann::ordered_json shipped(int n) {
    return parseJsonText(files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json"))).value();
}

}  // namespace

TEST(RiddleCheck, NumbersWithTheSameConditionsAndTwins) {
    // Riddle 104 keeps the conditions of riddle 5.
    auto r104 = shipped(5);
    r104["data"][0]["name"] = "Riddle #104 Allotment Row again";
    r104["riddle_model"]["numberRiddle"] = 104;
    const std::vector<RecordFile> base{{"riddle_en_5.json", writeJsonText(shipped(5))}};
    EXPECT_TRUE(checkLibrary(withRecord(base, "riddle_en_104.json", r104), files::facts()).empty());
    std::swap(r104["riddle_model"]["conditions"][3], r104["riddle_model"]["conditions"][4]);
    // Hints 03 and 04 trade their sentences with their conditions, so that they still name their values.
    auto& rows = r104["data"];
    const std::string hint3 = rows[7]["name"], hint4 = rows[8]["name"];
    rows[7]["name"] = hint3.substr(0, 4) + hint4.substr(4);
    rows[8]["name"] = hint4.substr(0, 4) + hint3.substr(4);
    const auto problems = checkLibrary(withRecord(base, "riddle_en_104.json", r104), files::facts());
    ASSERT_EQ(problems.size(), 1u) << formatProblem(problems[0]);
    EXPECT_EQ(formatProblem(problems[0]), "riddle_en_104.json: its conditions must be those of riddle_en_5.json");

    // A twin with another price, a row of another kind, another model.
    auto es = shipped(3);
    es.erase("generateTexts");
    es["data"][0]["name"] = "Acertijo # 3 El mercado";
    es["data"][2]["name"] = "Pregunta:";
    es["data"][3]["name"] = "¿Quién?";
    es["data"][4]["name"] = "Pistas:";
    const std::vector<RecordFile> english{{"riddle_en_3.json", writeJsonText(shipped(3))}};
    EXPECT_TRUE(checkLibrary(withRecord(english, "riddle_es_3.json", es), files::facts()).empty());
    auto priced = es;
    priced["price"] = 10;
    auto p = checkLibrary(withRecord(english, "riddle_es_3.json", priced), files::facts());
    ASSERT_FALSE(p.empty());
    EXPECT_NE(formatProblem(p.back()).find("twin rule: price 10 where riddle_en_3.json has 0"), std::string::npos) << formatProblem(p.back());
    auto reordered = es;
    std::swap(reordered["riddle_model"]["conditions"][1], reordered["riddle_model"]["conditions"][2]);
    p = checkLibrary(withRecord(english, "riddle_es_3.json", reordered), files::facts());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].message, "twin rule: riddle_model differs from the riddle_model of riddle_en_3.json");
}

TEST(RiddleCheck, ContentRules) {
    struct Case {
        void (*fault)(nlohmann::ordered_json&);
        const char* message;
    };
    const Case cases[] = {
        {[](auto& r) { r["data"][0]["name"] = "Riddle 3 The Farmers' Market"; }, "does not have the title form"},
        {[](auto& r) { r["data"][3]["name"] = "Where? When?"; }, "2 question marks for 1 questions"},
        {[](auto& r) { r["data"][6]["name"] = "01. A\tB."; }, "row 7 holds a control character"},
        {[](auto& r) { r["categoryes"][3][2]["name"] = "cheese"; }, "the value name \"cheese\" stands in two categories"},
        {[](auto& r) { r["titleCategoryes"][1] = "------->"; }, "title 2 is empty or the placeholder"},
        {[](auto& r) { r["videoTutorialURL"] = "https://example.org/abcdefghijk"; }, "carries a videoTutorialURL"},
        {[](auto& r) { r["price"] = 0; }, "stores a price"},
        {[](auto& r) { r["extra"] = 1; }, "carries the key \"extra\""},
        {[](auto& r) { r["riddle_model"]["algo"] = "classic_v2_5x5"; }, "algo \"classic_v2_5x5\" where \"head\" is due (riddle 3)"},
        {[](auto& r) { r["riddle_model"]["numberRiddle"] = 30; }, "numberRiddle 30 where 3 is due"},
        {[](auto& r) { r["data"][6]["extra"] = true; }, "row 7 holds other keys"},
    };
    for (const Case& tc : cases) {
        auto r = shipped(3);
        tc.fault(r);
        const auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, files::facts());
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const CheckProblem& x) { return x.message.find(tc.message) != std::string::npos; }))
            << tc.message << " / " << (p.empty() ? std::string("no problem") : p[0].message);
    }
    // A question item named by a hint, and a condition stated twice.
    auto r = shipped(3);
    auto& cs = r["riddle_model"]["conditions"];
    ASSERT_EQ(cs[0]["action"], "question");
    ASSERT_EQ(cs[1]["action"], "inside");
    cs[1]["attribute2"] = cs[0]["attribute1"];  // the hint now names the question item as B
    cs[1]["value2"] = cs[0]["value1"];
    cs[1]["value1"] = cs[0]["value1"];
    if (cs[1]["attribute1"] == cs[1]["attribute2"]) cs[1]["attribute1"] = cs[1]["attribute2"].get<int>() % 5 + 1;
    auto p = checkLibrary({{"riddle_en_3.json", writeJsonText(r)}}, files::facts());
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const CheckProblem& x) { return x.message.find("names the question item") != std::string::npos; }));
}

TEST(RiddleCheck, EnglishHintsNameBothValuesAsTheGridShowsThem) {
    struct Case {
        const char* what;
        int riddle;
        std::size_t row;  // index into data
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"case aside", 3, 13, "09. THE STALLHOLDER FROM BRAMPTON OPENS AT 7.30 AM.", {}},
        {"a running-text form of a value", 3, 13, "09. The stallholder from Brampton opens at half past seven.",
         {"riddle_en_3.json: hint 09 does not name \"7.30 am\""}},
        {"neither value", 3, 5, "01. He sells it.",
         {"riddle_en_3.json: hint 01 does not name \"honey\"", "riddle_en_3.json: hint 01 does not name \"Ulric\""}},
        {"item B of a direction", 3, 19, "15. The stallholder who sells cheese trades directly to the left of the stallholder under the lime awning.",
         {"riddle_en_3.json: hint 15 does not name \"green\""}},
        {"a house condition names no house value", 3, 15, "11. The stall with the purple awning is the leftmost stall.", {}},
        {"a continuation row states the next condition", 6, 6, "and the bread maker spends Sundays at Treptower Park.",
         {"riddle_en_6.json: hint row 2 (continuing hint 01) does not name \"baker\""}},
        {"the row after a continuation states the condition after it", 6, 7, "02. The döner kebab lover lives directly to the right of the keeper,",
         {"riddle_en_6.json: hint 02 does not name \"zookeeper\""}},
    };
    auto misses = [](const std::vector<CheckProblem>& problems) {
        std::vector<std::string> out;
        for (const CheckProblem& p : problems)
            if (p.message.find("does not name") != std::string::npos) out.push_back(formatProblem(p));
        return out;
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        auto r = shipped(tc.riddle);
        ASSERT_TRUE(r["data"][tc.row]["checkbox"].get<bool>());
        r["data"][tc.row]["name"] = tc.text;
        const std::string name = "riddle_en_" + std::to_string(tc.riddle) + ".json";
        EXPECT_EQ(misses(checkLibrary({{name, writeJsonText(r)}}, files::facts())), tc.expected);
    }

    // Other languages inflect names: a twin's hints are not held to the grid's form.
    auto es = shipped(3);
    es.erase("generateTexts");
    es["data"][0]["name"] = "Acertijo # 3 El mercado";
    es["data"][2]["name"] = "Pregunta:";
    es["data"][3]["name"] = "¿Qué vende Vera?";
    es["data"][4]["name"] = "Pistas:";
    es["data"][5]["name"] = "01. Ulric vende miel.";
    const std::vector<RecordFile> twins{{"riddle_en_3.json", writeJsonText(shipped(3))}, {"riddle_es_3.json", writeJsonText(es)}};
    EXPECT_EQ(misses(checkLibrary(twins, files::facts())), std::vector<std::string>{});
}

TEST(RiddleCheck, CompletenessOnRequestAndRecordsALanguageNeverHolds) {
    const std::vector<RecordFile> one{{"riddle_en_3.json", writeJsonText(shipped(3))}};
    EXPECT_TRUE(checkLibrary(one, files::facts()).empty());
    const auto complete = checkLibrary(one, files::facts(), {.requireComplete = true});
    EXPECT_TRUE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_en_331.json" && p.message == "is missing"; }));
    EXPECT_TRUE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_de_33.json"; }));
    EXPECT_FALSE(std::any_of(complete.begin(), complete.end(), [](const CheckProblem& p) { return p.file == "riddle_en_3.json"; }));
    auto hindi = checkLibrary({{"riddle_hi_3.json", writeJsonText(shipped(3))}}, files::facts());
    EXPECT_TRUE(std::any_of(hindi.begin(), hindi.end(), [](const CheckProblem& p) { return p.message.find("holds no record of riddle 3 in \"hi\"") != std::string::npos; }));
}

TEST(RiddleFacts, RowsResolveByNumberAndLanguage) {
    const RiddleFacts& f = files::facts();
    EXPECT_EQ(f.forNumber(2).hintRows, 18);
    EXPECT_EQ(f.forNumber(110).numberRiddle, 710);
    EXPECT_EQ(f.forNumber(57).numberRiddle, 57);
    EXPECT_EQ(f.forNumber(145).numberRiddle, 746);
    EXPECT_EQ(f.forNumber(296).numberRiddle, 196);
    EXPECT_EQ(f.forNumber(250).priceInEffect, 10);
    EXPECT_EQ(f.forNumber(6).actions.at(Action::OneHouse), 1);
    EXPECT_EQ(f.forNumber(7).actions.at(Action::OneHouse), 2);
    EXPECT_EQ(f.forNumber(53).solutions, 2);
    EXPECT_EQ(f.forNumber(26).presentActions.size(), 0u);
    EXPECT_EQ(f.forRecord("en", 145).priceKey, true);
    EXPECT_EQ(f.forRecord("fr", 145).priceKey, std::nullopt);
    EXPECT_EQ(f.forRecord("en", 100).priceKey, false);
    EXPECT_EQ(f.forRecord("de", 24).questionHeadings, std::vector<std::string>{"Frage:."});
    EXPECT_EQ(f.forRecord("de", 25).questionHeadings, std::vector<std::string>{"Frage:"});
    EXPECT_EQ(f.forRecord("it", 24).title, "^Riddle # 24$");
    EXPECT_EQ(f.forRecord("it", 43).title, "^Riddle # {n}( \\S.*)?$");
    EXPECT_TRUE(f.forRecord("en", 103).videoTutorialURL);
    EXPECT_FALSE(f.forRecord("de", 103).videoTutorialURL);

    for (const char* bad : {R"({"riddles": [{"riddle": 3, "colour": 1}]})", R"({"riddles": [{"algo": "head"}]})",
                            R"({"riddles": [{"riddle": 3, "actions": {"besides": 1}}]})", R"({"languages": [{"numbers": []}]})"}) {
        auto parsed = RiddleFacts::fromJsonText(bad);
        ASSERT_FALSE(parsed) << bad;
        EXPECT_EQ(parsed.error().rfind("facts table: ", 0), 0u) << parsed.error();
    }
}
