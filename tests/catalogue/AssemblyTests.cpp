// The record the details screen shows: a thematic riddle from the library
// with its video address from the link table, a users' riddle from its file.
#include <gtest/gtest.h>

#include "CatalogueFixtures.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/riddles/JsonText.hpp"

#include <map>

namespace {

// A library over records held in memory, by path below the resource folder.
struct Library {
    std::map<std::string, std::string> files;
    riddles::RiddleLibrary library{[this](const std::string& path) -> std::optional<std::string> {
                                       auto it = files.find(path);
                                       if (it == files.end()) return std::nullopt;
                                       return it->second;
                                   },
                                   [](const std::string&) {}};
};

LinksVideoSolving links() {
    engine::Json table = engine::Json::object();
    for (const char* language : {"en", "de"}) {
        engine::Json list = engine::Json::array();
        for (int i = 1; i <= 10; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "%s%09d", language, i);
            list.push_back({{"id", i}, {"link", std::string("https://video.quillfens.example/watch?v=") + id}});
        }
        table[language] = list;
    }
    return LinksVideoSolving::fromJson(table).value();
}

details::DetailsParams thematic(int level) {
    details::DetailsParams p;
    p.thematicRiddle = true;
    p.level = level;
    return p;
}

}  // namespace

TEST(DetailsAssembly, ThematicRecordTakesTheVideoAddressOfItsNumberAndLanguage) {
    Library lib;
    engine::Json english = fixtures::recordJson(fixtures::conditions());
    english["videoTutorialURL"] = "https://video.quillfens.example/watch?v=stale000001";
    for (int n : {3, 5, 11}) lib.files["lib/riddles/riddle_en_" + std::to_string(n) + ".json"] = riddles::writeJsonText(english);
    engine::Json german = english;
    german["data"][0]["name"] = "Rätsel #5 Die Teegesellschaft";
    lib.files["lib/riddles/riddle_de_5.json"] = riddles::writeJsonText(german);
    const LinksVideoSolving table = links();

    struct Case {
        int level;
        std::string language;
        std::string title;
        std::string video;
    };
    const Case cases[] = {
        {5, "de", "Rätsel #5 Die Teegesellschaft", "https://video.quillfens.example/watch?v=de000000005"},
        // No German record of 3: the English record, with the German video.
        {3, "de", "Riddle #7 The tea party", "https://video.quillfens.example/watch?v=de000000003"},
        // No list for Korean: the English list.
        {3, "ko", "Riddle #7 The tea party", "https://video.quillfens.example/watch?v=en000000003"},
        // No video past 10: the stale address is replaced by nothing.
        {11, "en", "Riddle #7 The tea party", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.language);
        details::DetailsParams params = thematic(c.level);
        auto record = details::assembleRecord(params, {lib.library, table, c.language, {}, {}});
        ASSERT_TRUE(record) << record.error();
        EXPECT_EQ(record.value().data[0].name, c.title);
        EXPECT_EQ(record.value().videoTutorialURL, c.video);
        // The library's shared record carries the address for later readers.
        EXPECT_EQ(lib.library.loadWithFallback(c.language, c.level).value()->videoTutorialURL, c.video);
    }
    details::DetailsParams missing = thematic(4);
    EXPECT_FALSE(details::assembleRecord(missing, {lib.library, table, "en", {}, {}}));
}

TEST(DetailsAssembly, UsersRiddleComesFromItsFileAndAMissingFileGivesAnEmptyRecord) {
    Library lib;
    const LinksVideoSolving table = links();
    const std::string hash = "00112233445566778899aabbccddeeff";
    engine::Json file = fixtures::recordJson(fixtures::conditions());
    file["hash"] = hash;
    file["author"] = "Mira";
    file["version"] = "2";
    std::map<std::string, std::string> documents{{"usersRiddles/riddles/" + hash + ".json", riddles::writeJsonText(file)},
                                                 {"usersRiddles/riddles/ffffffffffffffffffffffffffffffff.json", "{\"data\": 3}"}};
    std::vector<std::string> asked;
    auto read = [&](const std::string& relative) -> std::optional<std::string> {
        asked.push_back(relative);
        auto it = documents.find(relative);
        if (it == documents.end()) return std::nullopt;
        return it->second;
    };
    auto users = [](const std::string& h) {
        details::DetailsParams p;
        p.usersRiddle = true;
        p.level = 4;
        p.hash = h;
        return p;
    };
    details::DetailsParams found = users(hash);
    auto record = details::assembleRecord(found, {lib.library, table, "en", read, {}});
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(record.value().data.size(), 21u);
    EXPECT_FALSE(record.value().videoTutorialURL);

    for (const char* h : {"0123456789abcdef0123456789abcde0", "ffffffffffffffffffffffffffffffff"}) {
        details::DetailsParams p = users(h);
        auto empty = details::assembleRecord(p, {lib.library, table, "en", read, {}});
        ASSERT_TRUE(empty) << h;
        EXPECT_TRUE(empty.value().data.empty()) << h;
    }
    // A hash of any other form never becomes part of a path.
    asked.clear();
    for (const char* h : {"../../myData", "00112233445566778899AABBCCDDEEFF", ""}) {
        details::DetailsParams p = users(h);
        EXPECT_FALSE(details::assembleRecord(p, {lib.library, table, "en", read, {}})) << h;
    }
    EXPECT_TRUE(asked.empty());
}

TEST(DetailsAssembly, StaticSymbolicRiddlesNeedTheirAssembler) {
    Library lib;
    const LinksVideoSolving table = links();
    details::DetailsParams p;
    p.symbolicRiddle = true;
    p.level = 1;
    EXPECT_FALSE(details::assembleRecord(p, {lib.library, table, "en", {}, {}}));
    int calls = 0;
    auto assembler = [&](details::DetailsParams& params) -> riddles::Result<riddles::RiddleRecord> {
        ++calls;
        params.countColumns = 3;
        return fixtures::record(fixtures::conditions());
    };
    auto record = details::assembleRecord(p, {lib.library, table, "en", {}, assembler});
    ASSERT_TRUE(record);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p.countColumns, 3);
    details::DetailsParams none;
    EXPECT_FALSE(details::assembleRecord(none, {lib.library, table, "en", {}, assembler}));
}
