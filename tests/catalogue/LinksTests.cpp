// The solution-video table: the shipped data's form and the lookup rules.
#include <gtest/gtest.h>

#include <engine/files.hpp>

#include <set>

#include "lib/linksVideoSolving.hpp"

namespace {

const engine::Files& shippedFiles() {
    static const engine::Files files(std::filesystem::temp_directory_path(),
                                     std::filesystem::path(QF_SOURCE_DIR) / "data");
    return files;
}

engine::Json listOf(const std::string& prefix) {
    engine::Json list = engine::Json::array();
    for (int i = 1; i <= 10; ++i) {
        char id[32];
        std::snprintf(id, sizeof id, "%s%010d", prefix.c_str(), i);
        list.push_back({{"id", i}, {"link", std::string("https://video.quillfens.example/watch?v=") + id}});
    }
    return list;
}

}  // namespace

TEST(VideoLinks, ShippedTableHasNineListsAndNoVideoThatDoesNotExist) {
    // No solution video has been made yet, so every list is empty and no
    // riddle links a page that is not there.
    auto json = engine::parseJson(*shippedFiles().readResource(LinksVideoSolving::ResourceName));
    ASSERT_TRUE(json);
    auto table = LinksVideoSolving::fromJson(*json);
    ASSERT_TRUE(table) << table.error();
    std::set<std::string> languages;
    for (const auto& [language, list] : table.value().links()) {
        languages.insert(language);
        EXPECT_TRUE(list.empty()) << language;
    }
    EXPECT_EQ(languages, (std::set<std::string>{"en", "uk", "ru", "fr", "pt", "es", "de", "it", "pl"}));
    const LinksVideoSolving shipped = LinksVideoSolving::load(shippedFiles());
    for (const char* language : {"en", "de", "ko"})
        for (int n = 1; n <= 10; ++n) EXPECT_EQ(shipped.getLink(n, language), "") << language << " " << n;
}

TEST(VideoLinks, LookupFallsBackToEnglishOnlyForALanguageWithoutAList) {
    auto built = LinksVideoSolving::fromJson(engine::Json{{"en", listOf("e")}, {"de", listOf("d")}});
    ASSERT_TRUE(built) << built.error();
    const LinksVideoSolving& table = built.value();
    const auto& en = table.links().at("en");
    const auto& de = table.links().at("de");
    EXPECT_EQ(table.getLink(3, "ko"), en[2].link);
    EXPECT_EQ(table.getLink(5, "de"), de[4].link);
    EXPECT_NE(table.getLink(5, "de"), table.getLink(5, "en"));
    for (const char* language : {"en", "de", "ko", "hi", "xx", ""}) {
        EXPECT_EQ(table.getLink(11, language), "") << language;
        EXPECT_EQ(table.getLink(0, language), "") << language;
        EXPECT_EQ(table.getLink(-1, language), "") << language;
    }
    EXPECT_EQ(table.getLink(1, "xx"), en[0].link);
    // An empty table (a bad installation file) has no video for anything.
    EXPECT_EQ(LinksVideoSolving{}.getLink(1, "en"), "");
    // A list holds only the videos that exist; a language with a list is
    // not completed from the English one.
    auto partial = LinksVideoSolving::fromJson(engine::Json{{"en", listOf("e")}, {"de", engine::Json::array({listOf("d")[1], listOf("d")[6]})}});
    ASSERT_TRUE(partial) << partial.error();
    EXPECT_EQ(partial.value().getLink(2, "de"), de[1].link);
    EXPECT_EQ(partial.value().getLink(7, "de"), de[6].link);
    EXPECT_EQ(partial.value().getLink(1, "de"), "");
    auto noEnglish = LinksVideoSolving::fromJson(engine::Json{{"de", listOf("d")}});
    ASSERT_TRUE(noEnglish) << noEnglish.error();
    EXPECT_EQ(noEnglish.value().getLink(3, "ko"), "");
}

TEST(VideoLinks, TableFailsItsCheckAsAWhole) {
    auto good = [] {
        return engine::Json{{"en", listOf("e")}, {"de", listOf("d")}};
    };
    ASSERT_TRUE(LinksVideoSolving::fromJson(good()));

    struct Case {
        const char* what;
        std::function<void(engine::Json&)> spoil;
    };
    const Case cases[] = {
        {"a plain http address", [](engine::Json& t) { t["de"][2]["link"] = "http://video.quillfens.example/watch?v=abcdefghijk"; }},
        {"another scheme", [](engine::Json& t) { t["de"][2]["link"] = "javascript:alert(1)//abcdefghijk"; }},
        {"a short video id", [](engine::Json& t) { t["de"][2]["link"] = "https://video.quillfens.example/watch?v=abc"; }},
        {"a blank in the address", [](engine::Json& t) { t["de"][2]["link"] = "https://video.quillfens.example/wa tch?v=abcdefghijk"; }},
        {"no host", [](engine::Json& t) { t["de"][2]["link"] = "https:///abcdefghijk"; }},
        {"ids out of order", [](engine::Json& t) { std::swap(t["de"][2], t["de"][3]); }},
        {"an id twice", [](engine::Json& t) { t["de"][3]["id"] = 3; }},
        {"an id past ten", [](engine::Json& t) { t["de"][9]["id"] = 11; }},
        {"an id of zero", [](engine::Json& t) { t["de"][0]["id"] = 0; }},
        {"eleven entries", [](engine::Json& t) { t["de"].push_back({{"id", 11}, {"link", "https://video.quillfens.example/watch?v=de000000011"}}); }},
        {"an address in two lists", [](engine::Json& t) { t["de"][4]["link"] = t["en"][4]["link"]; }},
        {"an unknown language", [](engine::Json& t) { t["xx"] = listOf("x"); }},
        {"an extra key", [](engine::Json& t) { t["de"][0]["title"] = "x"; }},
        {"a text id", [](engine::Json& t) { t["de"][0]["id"] = "1"; }},
    };
    for (const Case& c : cases) {
        engine::Json table = good();
        c.spoil(table);
        EXPECT_FALSE(LinksVideoSolving::fromJson(table)) << c.what;
    }
}
