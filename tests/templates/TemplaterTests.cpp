// Template riddles: sentences written from a fixture template's wording, the
// drawing and keeping of a riddle's names, and the turns of template numbers.
#include <gtest/gtest.h>

#include <engine/files.hpp>

#include <filesystem>
#include <set>

#include "lib/calendar.hpp"
#include "lib/languages.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/templater.hpp"
#include "support/CategoryTable.hpp"
#include "support/LogCapture.hpp"
#include "support/TemplateFolders.hpp"

namespace fs = std::filesystem;
using riddles::Action;
using riddles::makeCondition;

namespace {

// A documents folder of its own per test, and a resource folder with the
// shipped UI texts and the fixture templates of tests/data/templateRiddles.
class TemplaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_.emplace(folders_.files());
        ASSERT_TRUE(languages_.load(*files_, "Quillfens"));
        templater_.emplace(*files_, calendar_, random_, languages_);
    }

    fs::path doc(const std::string& name) const { return root_ / "docs" / name; }
    engine::Json readDoc(const std::string& name) const { return *files_->loadJson(doc(name)); }
    void writeDoc(const std::string& name, const engine::Json& value) const {
        fs::create_directories(doc(name).parent_path());
        ASSERT_TRUE(files_->saveJson(doc(name), value));
    }

    static riddles::CategoryTable sampleTable() {
        return riddles::decodeCategoryTable(harness::categoryTableJson(), false).value();
    }

    harness::TemplateFolders folders_;
    const fs::path& root_ = folders_.root();
    std::optional<std::string> thisLanguage_ = std::string("en");
    Languages languages_{thisLanguage_};
    Calendar calendar_ = Calendar::fixed({2026, 12, 29, 10, 0, 0}, 1'798'000'000);
    std::mt19937 random_{7};
    std::optional<engine::Files> files_;
    std::optional<Templater> templater_;
};

// Category, index, position and name of every entry, list by list.
std::vector<std::string> shape(const riddles::CategoryTable& table) {
    std::vector<std::string> out;
    for (const auto& list : table)
        for (const auto& e : list)
            out.push_back(std::to_string(e.category) + "/" + std::to_string(e.index) + "/" + std::to_string(e.position) + "/" + e.name);
    return out;
}

std::vector<std::string> namesOf(const riddles::CategoryTable& table, int category) {
    std::vector<std::string> out;
    for (int k = 1; k < 6; ++k) out.push_back(table[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(k)].name);
    return out;
}

}  // namespace

TEST_F(TemplaterTest, HintSentencesFollowTheTemplateWordingExactly) {
    templater_->getRiddleDataFile("en", 1, 3);
    const auto table = sampleTable();  // value v of category c is named "c<c>v<v>"
    struct Case {
        riddles::Condition condition;
        std::string sentence;
    };
    const std::vector<Case> cases{
        {makeCondition(1, 2, 2, 2, Action::Inside), "C1v2 drinks c2v2."},
        {makeCondition(4, 5, 3, 5, Action::Inside), "The one who plays c4v5 keeps c3v5."},
        // Lower house first for a leftward action: the door (house 3) before the drink (house 4).
        {makeCondition(2, 4, 5, 3, Action::NextLeft), "The c5v3 door is directly left of the c2v4 drinker."},
        // One category, the placeholder twice: B (higher house) takes the first one.
        {makeCondition(3, 2, 3, 3, Action::NextRight), "The c3v3 live right next door to the c3v2."},
        {makeCondition(1, 2, 0, 2, Action::OneHouse), "C1v2 lives in house 2."},
        {makeCondition(1, 5, 0, 1, Action::OneHouseNot), "C1v5 does not live in house 1."},
        // Not an ASCII lower-case letter at the start: left as it stands.
        {makeCondition(5, 1, 2, 3, Action::Right2n), "Übrigens: c2v3 stands two doors right of c5v1."},
        // Only (hobby, pet) is worded; the exchanged categories find nothing.
        {makeCondition(3, 1, 4, 1, Action::Inside), ""},
        // Worded for another action only.
        {makeCondition(1, 2, 2, 1, Action::NextLeft), ""},
        {makeCondition(1, 1, 2, 3, Action::Near), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(templater_->getHint(c.condition, table), c.sentence) << c.sentence;
}

TEST_F(TemplaterTest, QuestionSentencesNameTheAskedValueWhereverItsPlaceholderStands) {
    templater_->getRiddleDataFile("en", 1, 3);
    const auto table = sampleTable();
    EXPECT_EQ(templater_->getHintQuestions(makeCondition(3, 4, 0, 0, Action::Question), table), "Who keeps c3v4, and why c3v4?");
    EXPECT_EQ(templater_->getHintQuestions(makeCondition(1, 1, 0, 0, Action::Question), table), "Where does c1v1 live?");
    EXPECT_EQ(templater_->getHintQuestions(makeCondition(2, 1, 0, 0, Action::Question), table), "");

    harness::LogCapture log;
    EXPECT_EQ(templater_->getHintQuestions(makeCondition(1, 2, 2, 2, Action::Inside), table), "");
    EXPECT_TRUE(log.contains("Wrong condition !!! inside need \"question\""));
}

TEST_F(TemplaterTest, SentencesUseTheLastRequestedTemplateAndEnglishOneBeforeAny) {
    const auto table = sampleTable();
    const auto house = makeCondition(1, 2, 0, 4, Action::OneHouse);
    EXPECT_EQ(templater_->getHint(house, table), "C1v2 lives in house 4.");
    templater_->getRiddleDataFile("en", 2, 3);
    // The house number's own text, braces and all, marks where the number goes.
    EXPECT_EQ(templater_->getHint(house, table), "C1v2 lies at berth 4.");
    // A template without questions or without a wording gives empty sentences.
    EXPECT_EQ(templater_->getHintQuestions(makeCondition(1, 1, 0, 0, Action::Question), table), "");
    EXPECT_EQ(templater_->getHint(makeCondition(1, 2, 2, 2, Action::Inside), table), "");
    templater_->getRiddleDataFile("de", 1, 3);
    EXPECT_EQ(templater_->getHint(house, table), "C1v2 wohnt in Haus 4.");
}

TEST_F(TemplaterTest, RiddleDataHoldsTitlesTableAndRowsOfTheTemplate) {
    const TemplateRiddleData d = templater_->getRiddleDataFile("en", 1, 12);
    EXPECT_EQ(d.titleCategoryes, (std::array<std::string, 5>{"Host", "Drink", "Pet", "Hobby", "Door"}));
    ASSERT_EQ(d.data.size(), 20u);
    EXPECT_EQ(d.data[0].name, "Garden party");
    EXPECT_EQ(d.data[0].category, 1);
    EXPECT_EQ(d.data[1].name, "Five hosts share a street.");
    EXPECT_EQ(d.data[1].category, 0);
    EXPECT_EQ(d.data[2].name, "Question:");
    EXPECT_EQ(d.data[3].name, "");
    EXPECT_EQ(d.data[4].name, "Hints:");
    EXPECT_EQ(d.data[5].name, "01. ");
    EXPECT_EQ(d.data[19].name, "15. ");
    EXPECT_TRUE(d.data[19].checkbox);
    EXPECT_FALSE(d.data[4].checkbox);

    // The category table in the library form: the placeholder, then five
    // drawn rows at positions 2..6 whose chooser indexes are 2..6 in some order.
    const engine::Json indexes = readDoc("symbolicRiddles/riddles/12_CatIndexes.json");
    ASSERT_EQ(indexes.size(), 5u);
    const auto& tpl = *templater_->loadTemplate("en", 1);
    for (int c = 1; c <= 5; ++c) {
        const auto& list = d.categoryes[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(list[0].name, "------->");
        EXPECT_EQ(list[0].index, 1);
        std::set<int> seen;
        for (int k = 1; k < 6; ++k) {
            EXPECT_EQ(list[static_cast<std::size_t>(k)].category, c);
            EXPECT_EQ(list[static_cast<std::size_t>(k)].position, k + 1);
            seen.insert(list[static_cast<std::size_t>(k)].index);
            EXPECT_EQ(list[static_cast<std::size_t>(k)].name, tpl.names(c)[indexes[static_cast<std::size_t>(k - 1)].get<std::size_t>() - 1]);
        }
        EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
    }
    const engine::Json stored = readDoc("symbolicRiddles/riddles/12_CatTemplate.json");
    EXPECT_EQ(stored["template"], 1);
    EXPECT_EQ(stored["language"], "en");
    EXPECT_EQ(shape(riddles::decodeCategoryTable(stored["categoryes"], false).value()), shape(d.categoryes));
}

TEST_F(TemplaterTest, RowsSharingANameInAnyCategoryAreNeverBothTaken) {
    // Rows 1 and 7 share "tea"; the other names of row 7 differ from row 1's.
    for (int level = 1; level <= 60; ++level) {
        const auto d = templater_->getRiddleDataFile("en", 1, level);
        for (int c = 1; c <= 5; ++c) {
            const auto names = namesOf(d.categoryes, c);
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 5u) << level;
        }
        const engine::Json rows = readDoc("symbolicRiddles/riddles/" + std::to_string(level) + "_CatIndexes.json");
        std::set<int> taken;
        for (const auto& r : rows) taken.insert(r.get<int>());
        EXPECT_FALSE(taken.contains(1) && taken.contains(7)) << level;
        // Row 8 exists only in the longest list: the shortest list bounds the rows.
        EXPECT_FALSE(taken.contains(8)) << level;
    }
}

TEST_F(TemplaterTest, NamesAreKeptForTheirTemplateAndDrawnAgainForAnother) {
    const auto first = templater_->getRiddleDataFile("en", 1, 5).categoryes;
    EXPECT_EQ(shape(templater_->getRiddleDataFile("en", 1, 5).categoryes), shape(first));
    // Another interface language without a template of its own reads the
    // English one: the same template, the same names.
    EXPECT_EQ(shape(templater_->getRiddleDataFile("ja", 1, 5).categoryes), shape(first));
    EXPECT_EQ(templater_->servedLanguage(), "en");

    // Another template: its own titles over names of its own lists.
    const auto other = templater_->getRiddleDataFile("en", 2, 5);
    EXPECT_EQ(other.titleCategoryes[0], "Skipper");
    const auto& harbour = templater_->loadTemplate("en", 2)->names(1);
    for (const auto& name : namesOf(other.categoryes, 1))
        EXPECT_NE(std::find(harbour.begin(), harbour.end(), name), harbour.end()) << name;
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/5_CatTemplate.json")["template"], 2);

    // Another language of the same number draws from that language's lists.
    const auto german = templater_->getRiddleDataFile("de", 1, 5);
    EXPECT_EQ(german.titleCategoryes[0], "Gastgeber");
    auto sorted = namesOf(german.categoryes, 1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Anna", "Bernd", "Carla", "Dora", "Emil"}));
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/5_CatTemplate.json")["language"], "de");
}

TEST_F(TemplaterTest, AnUnstampedStoredTableIsServedAndThenStamped) {
    // The older form: the bare list of five category lists.
    writeDoc("symbolicRiddles/riddles/9_CatTemplate.json", harness::categoryTableJson());
    const auto d = templater_->getRiddleDataFile("en", 2, 9);
    EXPECT_EQ(shape(d.categoryes), shape(sampleTable()));
    EXPECT_EQ(d.titleCategoryes[0], "Skipper");
    const engine::Json stored = readDoc("symbolicRiddles/riddles/9_CatTemplate.json");
    EXPECT_EQ(stored["template"], 2);
    EXPECT_EQ(stored["language"], "en");
    EXPECT_EQ(shape(templater_->getRiddleDataFile("en", 2, 9).categoryes), shape(sampleTable()));
    EXPECT_FALSE(files_->exists(doc("symbolicRiddles/riddles/9_CatIndexes.json")));

    // An empty or undecodable stored table is drawn anew.
    for (const engine::Json& bad : {engine::Json::array(), engine::Json{{"template", 1}}, engine::Json::array({1, 2})}) {
        writeDoc("symbolicRiddles/riddles/10_CatTemplate.json", bad);
        fs::remove(doc("symbolicRiddles/riddles/10_CatIndexes.json"));
        harness::LogCapture log;
        templater_->getRiddleDataFile("en", 1, 10);
        EXPECT_TRUE(files_->exists(doc("symbolicRiddles/riddles/10_CatIndexes.json"))) << bad.dump();
    }
}

TEST_F(TemplaterTest, TemplateNumbersComeInTurns) {
    struct Case {
        engine::Json used;
        std::set<int> possible;
    };
    const std::vector<Case> cases{
        {engine::Json::array({1, 2, 4}), {3}},
        {engine::Json::array({3}), {1, 2, 4}},
        {engine::Json::array({1, 2, 3, 4}), {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int run = 0; run < 40; ++run) {
            writeDoc("symbolicRiddles/settings.json", {{"countColumns", 2}, {"tableUsedTemplates", c.used}});
            const int t = templater_->getNumberCategoryTemplateRiddles(7);
            seen.insert(t);
            const engine::Json settings = readDoc("symbolicRiddles/settings.json");
            EXPECT_EQ(settings["countColumns"], 2);
            engine::Json expected = c.used.size() == 4 ? engine::Json::array() : c.used;
            expected.push_back(t);
            EXPECT_EQ(settings["tableUsedTemplates"], expected);
            EXPECT_FALSE(settings.contains("numbersRiddlesTemplates"));
        }
        EXPECT_EQ(seen, c.possible) << c.used.dump();
    }

    // A missing settings file: nothing handed out yet.
    fs::remove(doc("symbolicRiddles/settings.json"));
    EXPECT_EQ(templater_->getIndexNumbersRiddlesTemplates(7), 0);
    const int t = templater_->getNumberCategoryTemplateRiddles(7);
    EXPECT_EQ(readDoc("symbolicRiddles/settings.json")["tableUsedTemplates"], engine::Json::array({t}));
}

TEST_F(TemplaterTest, ARiddleWithAnAssociationKeepsItsTemplate) {
    const engine::Json settings{{"numbersRiddlesTemplates",
                                 engine::Json::array({{{"level", 4}, {"numberCategoryTemplateRiddles", 2}},
                                                      {{"level", 7}, {"numberCategoryTemplateRiddles", 3}},
                                                      {{"level", 7}, {"numberCategoryTemplateRiddles", 1}}})},
                                {"tableUsedTemplates", engine::Json::array({1})}};
    writeDoc("symbolicRiddles/settings.json", settings);
    EXPECT_EQ(templater_->getIndexNumbersRiddlesTemplates(4), 1);
    EXPECT_EQ(templater_->getIndexNumbersRiddlesTemplates(7), 2);
    EXPECT_EQ(templater_->getIndexNumbersRiddlesTemplates(8), 0);
    EXPECT_EQ(templater_->getNumberCategoryTemplateRiddles(7), 3);
    EXPECT_EQ(templater_->getNumberCategoryTemplateRiddles(4), 2);
    EXPECT_EQ(readDoc("symbolicRiddles/settings.json"), settings);
}

TEST_F(TemplaterTest, UnreadableSettingsAreKeptAsideBeforeTheyAreReplaced) {
    fs::create_directories(doc("symbolicRiddles"));
    ASSERT_TRUE(files_->writeText(doc("symbolicRiddles/settings.json"), "{not json"));
    harness::LogCapture log;
    const int t = templater_->getNumberCategoryTemplateRiddles(2);
    EXPECT_EQ(readDoc("symbolicRiddles/settings.json")["tableUsedTemplates"], engine::Json::array({t}));
    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(doc("symbolicRiddles")))
        keptAside |= e.path().filename().string().starts_with("settings.json.corrupt-");
    EXPECT_TRUE(keptAside);
}

TEST_F(TemplaterTest, ATemplateWithTooFewDistinctRowsStillEndsItsDrawing) {
    // Every row shares its drink with another: only two rows can be taken.
    const fs::path dir = root_ / "res/own/lib/templateRiddles/en";
    fs::create_directories(dir);
    fs::create_directory_symlink(fs::path(QF_SOURCE_DIR) / "data/lib/languages", root_ / "res/own/lib/languages");
    engine::Json t = *files_->loadJson(fs::path(QF_TEST_DATA_DIR) / "templateRiddles/en/template_2.json");
    t["catData"]["(cargo)"] = engine::Json::array({"salt", "salt", "wool", "wool", "salt"});
    ASSERT_TRUE(files_->saveJson(dir / "template_3.json", t));
    const engine::Files own(root_ / "docs", root_ / "res/own");
    Templater templater(own, calendar_, random_, languages_);
    harness::LogCapture log;
    const auto d = templater.getRiddleDataFile("en", 3, 1);
    EXPECT_TRUE(log.contains("fewer than five rows"));
    EXPECT_EQ(readDoc("symbolicRiddles/riddles/1_CatIndexes.json").size(), 5u);
    EXPECT_EQ(d.categoryes[0][1].position, 2);
}
