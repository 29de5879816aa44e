// The static symbolic riddle's record from each source type (a thematic
// riddle, a users' riddle, a template), its stored arrangement kept when the
// riddle is reopened with another source, the template association, and the
// rows that fall back to their notation.
#include <gtest/gtest.h>

#include "CatalogueFixtures.hpp"
#include "lib/languages.hpp"
#include "lib/play/symbolicHint.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/humanReadableText.hpp"
#include "lib/staticSymbolicAssembly.hpp"
#include "support/LogCapture.hpp"
#include "support/TemplateFolders.hpp"

#include <engine/files.hpp>

#include <filesystem>
#include <unistd.h>
#include <map>

namespace fs = std::filesystem;
using engine::Json;
using riddles::resolveItem;

namespace {

constexpr const char* UsersHash = "00112233445566778899aabbccddeeff";

// The skeleton list: riddle 1 and 2 are the fixture model with a question
// first, riddle 3 a short model the fixture template words.
Json skeletons() {
    Json list = Json::array();
    for (int n : {1, 2}) list.push_back(Json{{"algo", "head"}, {"numberRiddle", n}, {"conditions", fixtures::conditions({1})}});
    Json conditions = Json::array({fixtures::condition(1, 2, 0, 0, "question"), fixtures::condition(1, 1, 2, 1, "inside"),
                                   fixtures::condition(2, 3, 5, 2, "nextLeft"), fixtures::condition(1, 4, 0, 4, "oneHouse"),
                                   fixtures::condition(5, 1, 2, 3, "right2n"), fixtures::condition(3, 1, 3, 2, "near"),
                                   fixtures::condition(3, 5, 0, 0, "question")});
    list.push_back(Json{{"algo", "head"}, {"numberRiddle", 3}, {"conditions", conditions}});
    return list;
}

// Sentence patterns for the fixture's categories; `withPair34` false leaves
// the pair of categories 3 and 4 unworded.
Json patterns(bool withPair34 = true) {
    Json insides = Json::array({Json{{"v1", 2}, {"v2", 1}, {"pattern", "#value1 #not goes with #value2."}}});
    if (withPair34) insides.push_back(Json{{"v1", 3}, {"v2", 4}, {"pattern", "#value1 #not shares a roof with #value2."}});
    Json oneHouses = Json::array(), questions = Json::array();
    for (int c = 1; c <= 5; ++c) {
        oneHouses.push_back(Json{{"v1", c}, {"pattern", "#value1 is #not in house #value2."}});
        questions.push_back(Json{{"v1", c}, {"pattern", "who has #value1"}});
    }
    return Json{{"flagGenerateTexts", true},
                {"patternNot", "not"},
                {"insides", insides},
                {"directions", Json::array({Json{{"v1", 1}, {"v2", 1}, {"pattern", "#value1 lives #direction #value2."}}})},
                {"directionsLeft", Json{{"nextLeft", "just left of"}}},
                {"directionsRight", Json{{"nextRight", "just right of"}}},
                {"oneHouses", oneHouses},
                {"questions", questions}};
}

std::string valueName(const std::string& prefix, int category, int value) {
    std::string name = prefix;  // built in steps: g++ 12 warns falsely on a literal + string chain
    name += std::to_string(category);
    name += 'v';
    name += std::to_string(value);
    return name;
}

// A record whose values are named "<prefix><c>v<v>" and titles "<prefix>1".."<prefix>5".
Json namedRecord(const std::string& prefix) {
    Json r = fixtures::recordJson(fixtures::conditions());
    for (auto& list : r["categoryes"])
        for (auto& e : list)
            if (e["position"] != 1)
                e["name"] = valueName(prefix, e["category"].get<int>(), e["position"].get<int>() - 1);
    for (int c = 0; c < 5; ++c) r["titleCategoryes"][static_cast<std::size_t>(c)] = prefix + std::to_string(c + 1);
    r["data"][1]["name"] = "The " + prefix + " introduction.";
    return r;
}

class StaticAssembly : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "docs/symbolicRiddles/riddles");
        fs::create_directories(root_ / "docs/usersRiddles/riddles");
        files_.emplace(folders_.files());
        ASSERT_TRUE(languages_.load(*files_, "Quillfens"));
        templater_.emplace(*files_, calendar_, random_, languages_);
        library_files_["lib/riddles/riddle_en_7.json"] = riddles::writeJsonText(namedRecord("t"));
        Json patterned = namedRecord("p");
        patterned["generateTexts"] = patterns(false);
        library_files_["lib/riddles/riddle_en_9.json"] = riddles::writeJsonText(patterned);
    }

    symbolic::StaticAssemblyContext context() {
        return {*files_, calendar_, library_, sklets_, *templater_, random_, "en", {"Riddle", "Question:", "Hints:"}};
    }
    fs::path doc(const std::string& name) const { return root_ / "docs" / name; }
    Json readDoc(const std::string& name) const { return *files_->loadJson(doc(name)); }
    void writeDoc(const std::string& name, const Json& value) const { ASSERT_TRUE(files_->saveJson(doc(name), value)); }
    void installUsersRiddle() const {
        Json file = namedRecord("u");
        file["generateTexts"] = patterns();
        file["hash"] = UsersHash;
        file["author"] = "Mira";
        file["version"] = "1";
        writeDoc(std::string("usersRiddles/riddles/") + UsersHash + ".json", file);
        writeDoc("usersRiddles/listUsersRiddles.json",
                 Json::array({Json{{"lang", "en"}, {"title", "Lanterns"}, {"author", "Mira"}, {"hash", UsersHash}, {"version", "1"}}}));
    }
    riddles::RiddleRecord assemble(int level, int* countColumns = nullptr) {
        details::DetailsParams params;
        params.symbolicRiddle = true;
        params.level = level;
        auto record = symbolic::assembleStatic(params, context());
        EXPECT_TRUE(record) << record.error();
        if (countColumns) *countColumns = params.countColumns;
        return record ? record.value() : riddles::RiddleRecord{};
    }

    harness::TemplateFolders folders_;
    const fs::path& root_ = folders_.root();
    std::optional<std::string> thisLanguage_ = std::string("en");
    Languages languages_{thisLanguage_};
    Calendar calendar_ = Calendar::fixed({2026, 12, 29, 10, 0, 0}, 1'798'000'000);
    std::mt19937 random_{5};
    std::optional<engine::Files> files_;
    std::optional<Templater> templater_;
    std::map<std::string, std::string> library_files_;
    riddles::RiddleLibrary library_{[this](const std::string& path) -> std::optional<std::string> {
                                        auto it = library_files_.find(path);
                                        if (it == library_files_.end()) return std::nullopt;
                                        return it->second;
                                    },
                                    [](const std::string&) {}};
    Sklets sklets_ = Sklets::fromJson(skeletons()).value();
};

std::vector<std::string> rowNames(const riddles::RiddleRecord& r) {
    std::vector<std::string> out;
    for (const auto& row : r.data) out.push_back(row.name);
    return out;
}

// Houses and source positions of every entry: what a reopened riddle keeps.
std::vector<std::string> arrangement(const riddles::CategoryTable& table) {
    std::vector<std::string> out;
    for (const auto& list : table)
        for (const auto& e : list)
            out.push_back(std::to_string(e.index) + "/" + std::to_string(e.position) + "/" + std::to_string(*e.positionOriginal));
    return out;
}

}  // namespace

TEST_F(StaticAssembly, ThematicSourceWithoutPatternsGivesNumberedRowsAndIsStored) {
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"},
                                                   {"numberCategoryThematicsRiddles", 7},
                                                   {"countColumns", 3},
                                                   {"typeSelectTemplateRiddles", 2},
                                                   {"timeLevels", Json::array({Json{{"level", 2}, {"time", 61}}})}});
    int columns = 0;
    const riddles::RiddleRecord r = assemble(2, &columns);
    EXPECT_EQ(columns, 3);
    std::vector<std::string> expected{"Riddle # 0000700002", "The t introduction.", "Question:",
                                      resolveItem(r.categoryes, 2, 3).name + "? ", "Hints:"};
    for (int n = 1; n <= 16; ++n) expected.push_back(symbolic::hintNumber(n) + ".");
    EXPECT_EQ(rowNames(r), expected);
    EXPECT_EQ(r.titleCategoryes->at(0), "t1");
    EXPECT_EQ(r.raw["id"], "0000700002");
    EXPECT_EQ(r.raw["level"], 2);
    EXPECT_EQ(r.raw["flagGenerateTexts"], false);
    // Every name is the source value its positionOriginal names.
    for (const auto& list : r.categoryes)
        for (const auto& e : list)
            if (e.position > 1) {
                EXPECT_EQ(e.name, valueName("t", e.category, *e.positionOriginal - 1));
            }

    const Json stored = readDoc("symbolicRiddles/riddles/2.json");
    EXPECT_EQ(stored["numberCategoryThematicsRiddles"], 7);
    EXPECT_EQ(stored["numberCategoryUsersRiddles"], 1);
    EXPECT_EQ(stored["numberCategoryTemplateRiddles"], 1);
    EXPECT_EQ(stored["typeCategories"], "thematicsRiddles");
    EXPECT_EQ(stored["countColumns"], 3);
    EXPECT_EQ(stored["riddleData"]["id"], "0000700002");
    // The settings keep what the assembly does not own.
    const Json settings = readDoc("symbolicRiddles/settings.json");
    EXPECT_EQ(settings["timeLevels"].size(), 1u);
    EXPECT_EQ(settings["numbersRiddlesTemplates"], Json::array());
}

TEST_F(StaticAssembly, ReopenedWithAnotherSourceKeepsTheHousesAndPullsTheNamesAgain) {
    installUsersRiddle();
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 7}});
    const riddles::RiddleRecord first = assemble(1);

    // The users' riddle lends its names and its sentence patterns.
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "usersRiddles"}, {"numberCategoryUsersRiddles", 1}});
    const riddles::RiddleRecord second = assemble(1);
    EXPECT_EQ(arrangement(second.categoryes), arrangement(first.categoryes));
    for (const auto& list : second.categoryes)
        for (const auto& e : list)
            if (e.position > 1) {
                EXPECT_EQ(e.name, valueName("u", e.category, *e.positionOriginal - 1));
            }
    EXPECT_EQ(second.raw["id"], "0000100001");
    EXPECT_EQ(second.raw["flagGenerateTexts"], true);
    const auto& t = second.categoryes;
    auto name = [&](int c, int v) { return resolveItem(t, c, v).name; };
    const std::vector<std::string> rows = rowNames(second);
    EXPECT_EQ(rows[0], "Riddle # 0000100001");
    EXPECT_EQ(rows[1], "The u introduction.");
    EXPECT_EQ(rows[3], "Who has " + name(2, 3) + "? ");
    // Pair (1, 2) is stored as (2, 1): "#value1" names the category-2 value.
    auto capital = [](std::string s) { return humanReadableText::capitalised(std::move(s)); };
    EXPECT_EQ(rows[5], "01. " + capital(name(2, 1)) + " goes with " + name(1, 1) + ".");
    EXPECT_EQ(rows[10], "06. " + capital(name(3, 1)) + " shares a roof with " + name(4, 1) + ".");
    EXPECT_EQ(rows[15], "11. " + capital(name(5, 1)) + " is in house 1.");
    // nextRight of A (house 1) and B (house 2): the sentence names A first, so "left of".
    EXPECT_EQ(rows[20], "16. " + capital(name(1, 1)) + " lives just left of " + name(1, 2) + ".");
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/1.json")["typeCategories"], "usersRiddles");

    // And back to the thematic source: the first names again, the same houses.
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 7}});
    const riddles::RiddleRecord third = assemble(1);
    EXPECT_EQ(riddles::encodeCategoryTable(third.categoryes), riddles::encodeCategoryTable(first.categoryes));
    EXPECT_EQ(rowNames(third), rowNames(first));
}

TEST_F(StaticAssembly, TemplateSourceWordsEveryRowFromTheTemplate) {
    harness::LogCapture log(true);
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "templateRiddles"}, {"numberCategoryTemplateRiddles", 1},
                                                   {"typeSelectTemplateRiddles", 2}});
    const riddles::RiddleRecord r = assemble(3);
    const auto& t = r.categoryes;
    auto name = [&](int c, int v) { return resolveItem(t, c, v).name; };
    const std::vector<std::string> expected{
        "Riddle # 0000100003",
        "Five hosts share a street.",
        "Question:",
        "Where does " + name(1, 2) + " live? Who keeps " + name(3, 5) + ", and why " + name(3, 5) + "? ",
        "Hints:",
        "01. " + name(1, 1) + " drinks " + name(2, 1) + ".",
        // Leftward: the value in the lower house is named first.
        "02. The " + name(5, 2) + " door is directly left of the " + name(2, 3) + " drinker.",
        "03. " + name(1, 4) + " lives in house 4.",
        // Rightward: the value in the higher house first.
        "04. Übrigens: " + name(2, 3) + " stands two doors right of " + name(5, 1) + ".",
        // No wording for "near": the number and the notation.
        "05. " + play::symbolicNotation(riddles::makeCondition(3, 1, 3, 2, riddles::Action::Near), t),
    };
    EXPECT_EQ(rowNames(r), expected);
    EXPECT_EQ(r.titleCategoryes->at(4), "Door");
    EXPECT_EQ(r.raw["flagGenerateTexts"], true);
    EXPECT_TRUE(log.contains("static symbolic riddle 3, hint 05"));
    // The names come from the template's drawn table, each a candidate of its category.
    const Json drawn = readDoc("symbolicRiddles/riddles/3_CatTemplate.json");
    EXPECT_EQ(drawn["template"], 1);
    for (const auto& e : r.categoryes[0])
        if (e.position > 1) {
            EXPECT_NE(std::string("Ann Ben Cid Dot Eve Fay Gus").find(e.name), std::string::npos) << e.name;
        }
}

TEST_F(StaticAssembly, TemplateNumberIsTheRiddlesOwnWhateverTheSourceType) {
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 7}});
    assemble(2);
    Json settings = readDoc("symbolicRiddles/settings.json");
    ASSERT_EQ(settings["numbersRiddlesTemplates"].size(), 1u);
    EXPECT_EQ(settings["numbersRiddlesTemplates"][0]["level"], 2);
    const Json drawn = settings["numbersRiddlesTemplates"][0]["numberCategoryTemplateRiddles"];
    EXPECT_EQ(settings["tableUsedTemplates"], Json::array({drawn}));
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/2.json")["numberCategoryTemplateRiddles"], drawn);

    // A second visit reuses it and hands out nothing new.
    assemble(2);
    settings = readDoc("symbolicRiddles/settings.json");
    EXPECT_EQ(settings["numbersRiddlesTemplates"].size(), 1u);
    EXPECT_EQ(settings["tableUsedTemplates"], Json::array({drawn}));
}

TEST_F(StaticAssembly, AUsersSourceWithoutUsersRiddlesReadsAsThematic) {
    writeDoc("symbolicRiddles/settings.json",
             Json{{"typeCategories", "usersRiddles"}, {"numberCategoryUsersRiddles", 4}, {"numberCategoryThematicsRiddles", 7}});
    riddles::RiddleRecord r = assemble(1);
    EXPECT_EQ(r.raw["id"], "0000700001");
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/1.json")["typeCategories"], "thematicsRiddles");

    // A place beyond the list is the list's last riddle.
    installUsersRiddle();
    r = assemble(1);
    EXPECT_EQ(r.raw["id"], "0000100001");
    EXPECT_EQ(r.titleCategoryes->at(0), "u1");
}

TEST_F(StaticAssembly, AHintThePatternsCannotWordShowsItsNotationAndIsLogged) {
    harness::LogCapture log(true);
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 9}});
    const riddles::RiddleRecord r = assemble(1);
    EXPECT_EQ(r.raw["flagGenerateTexts"], true);
    const auto& conditions = r.riddle_model.conditions;
    int cursor = 1;
    for (std::size_t row = riddles::FirstHintRow; row < r.data.size(); ++row, ++cursor) {
        const std::string notation = play::formatSymbolicHint(conditions, r.categoryes, cursor);
        const int number = static_cast<int>(row - riddles::FirstHintRow) + 1;
        // Hints 6 to 10 relate categories 3 and 4, which these patterns do not word.
        if (number >= 6 && number <= 10) {
            EXPECT_EQ(r.data[row].name, symbolic::hintNumber(number) + ". " + notation);
        } else {
            EXPECT_EQ(r.data[row].name.find(notation), std::string::npos) << r.data[row].name;
        }
    }
    EXPECT_TRUE(log.contains("static symbolic riddle 1, hint 06: ERROR!!!"));
}

TEST_F(StaticAssembly, AStoredRiddleThatCannotBeReadIsKeptAsideAndShuffledAnew) {
    harness::LogCapture log(true);
    writeDoc("symbolicRiddles/settings.json", Json{{"numberCategoryThematicsRiddles", 7}});
    writeDoc("symbolicRiddles/riddles/2.json", Json{{"riddleData", Json{{"categoryes", "broken"}}}});
    const riddles::RiddleRecord r = assemble(2);
    EXPECT_EQ(r.raw["id"], "0000700002");
    bool kept = false;
    for (const auto& e : fs::directory_iterator(doc("symbolicRiddles/riddles")))
        kept = kept || e.path().filename().string().rfind("2.json.corrupt-", 0) == 0;
    EXPECT_TRUE(kept);
    EXPECT_TRUE(riddles::decodeAssembledRecord(readDoc("symbolicRiddles/riddles/2.json")["riddleData"]));

    details::DetailsParams beyond;
    beyond.symbolicRiddle = true;
    beyond.level = 4;
    EXPECT_FALSE(symbolic::assembleStatic(beyond, context()));
}

TEST_F(StaticAssembly, ANewTemplateOrLanguageChangesTheNamesNeverTheHouses) {
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "templateRiddles"}, {"numberCategoryTemplateRiddles", 1},
                                                   {"typeSelectTemplateRiddles", 2}});
    const riddles::RiddleRecord garden = assemble(1);

    // Another template draws its own names; the riddle keeps its houses.
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "templateRiddles"}, {"numberCategoryTemplateRiddles", 2},
                                                   {"typeSelectTemplateRiddles", 2}});
    const riddles::RiddleRecord harbour = assemble(1);
    EXPECT_EQ(arrangement(harbour.categoryes), arrangement(garden.categoryes));
    EXPECT_EQ(harbour.titleCategoryes->at(0), "Skipper");
    EXPECT_EQ(harbour.data[1].name, "Five boats lie at the quay.");
    for (const auto& e : harbour.categoryes[0])
        if (e.position > 1) {
            EXPECT_NE(std::string("Ida Jon Kai Lou Max").find(e.name), std::string::npos) << e.name;
        }
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/1_CatTemplate.json")["template"], 2);

    // A thematic source read in another language: its names, the same houses.
    Json german = namedRecord("g");
    library_files_["lib/riddles/riddle_de_7.json"] = riddles::writeJsonText(german);
    writeDoc("symbolicRiddles/settings.json", Json{{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 7}});
    symbolic::StaticAssemblyContext inGerman = context();
    inGerman.language = "de";
    details::DetailsParams params;
    params.symbolicRiddle = true;
    params.level = 1;
    auto record = symbolic::assembleStatic(params, inGerman);
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(arrangement(record.value().categoryes), arrangement(garden.categoryes));
    EXPECT_EQ(record.value().data[0].name, "Riddle # 0000700001");
    for (const auto& list : record.value().categoryes)
        for (const auto& e : list)
            if (e.position > 1) {
                EXPECT_EQ(e.name, valueName("g", e.category, *e.positionOriginal - 1));
            }
}
