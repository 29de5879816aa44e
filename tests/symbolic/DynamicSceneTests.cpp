// The symbolic riddles chooser and the generator screen of dynamic symbolic
// riddles, driven from the main menu on the virtual clock: Create, the table,
// Play with the record and parameters handed to the loading screen, Delete,
// the choosers and radios, and the arrangement a riddle keeps.
#include "support/Harness.hpp"

#include "lib/dialogs/overlayParts.hpp"
#include "lib/dynamicSymbolics.hpp"
#include "lib/playParams.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/widget.hpp>
#include <gtest/gtest.h>

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

// Stands in for the loading screen: keeps the play parameters it is opened with.
struct LoadingScreen : engine::Scene {
    explicit LoadingScreen(std::vector<play::PlayParams>& got) : got_(got) {}
    void create(const std::any& params) override {
        if (auto p = play::playParamsOf(params)) got_.push_back(*p);
    }
    std::vector<play::PlayParams>& got_;
};

struct Screen {
    harness::TempDir documents{"documents"};
    std::vector<play::PlayParams> started;
    std::unique_ptr<harness::Game> game;

    explicit Screen(int width = 1280, int height = 720, const std::function<void(harness::Game&)>& beforeOpening = {}) {
        harness::Setup o;
        o.pixelWidth = width;
        o.pixelHeight = height;
        o.profile = harness::offlineProfile();
        o.profile["device"] = {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}};
        game = std::make_unique<harness::Game>(resources(), documents.path(), o);
        game->start([this](engine::SceneManager& scenes) {
            scenes.registerScene("scenes.reloadRiddle", [this] { return std::make_unique<LoadingScreen>(started); });
        });
        if (beforeOpening) beforeOpening(*game);
        open();
    }
    void open() {
        harness::Game& g = *game;
        if (g.current() != "scenes.menu") {
            // From the stand-in loading screen, as the play screen's way back would.
            gotoFreshScene(g.rt().scenes(), "scenes.menu");
            g.host().advance(200);
        }
        g.tap("menuSymbolicRiddlesButton");
        g.tap("menuSymbolicsRiddlesDynamicButton");
    }
    harness::Game& g() { return *game; }
    engine::Json json(const std::string& relative) {
        const std::string text = game->readDocument(relative);
        return text.empty() ? engine::Json() : engine::Json::parse(text);
    }
    std::vector<std::string> column(int cell) {
        std::vector<std::string> out;
        for (int place = 1; engine::testkit::find(game->rt(), "dynamicCell" + std::to_string(place) + "_1"); ++place)
            out.push_back(game->text("dynamicCell" + std::to_string(place) + "_" + std::to_string(cell)));
        return out;
    }
    engine::StepSlider& chooser(const std::string& name) {
        return dynamic_cast<engine::StepSlider&>(engine::testkit::get(game->rt(), name));
    }
    engine::RadioGroup& radios() {
        return dynamic_cast<engine::RadioGroup&>(engine::testkit::get(game->rt(), "dynamicType"));
    }
    std::vector<engine::FakeAnalytics::Event> events(const std::string& category) {
        std::vector<engine::FakeAnalytics::Event> out;
        for (const auto& e : game->host().analytics().events)
            if (e.category == category) out.push_back(e);
        return out;
    }
};

int questions(const riddles::RiddleModel& m) {
    return static_cast<int>(std::count_if(m.conditions.begin(), m.conditions.end(),
                                          [](const riddles::Condition& c) { return c.action == riddles::Action::Question; }));
}

}  // namespace

TEST(DynamicSymbolics, FromTheMenuCreateTwiceAndPlayTheNewestWithItsExactParameters) {
    Screen s;
    harness::Game& g = s.g();
    ASSERT_EQ(g.current(), "scenes.dynamicSymbolicsRiddles");
    EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenMenuSymbolicsRiddles"));
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    // A fresh install: 2 columns, the thematic type, riddle 1, the header alone.
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "2");
    EXPECT_EQ(g.text("dynamicCategoryNumber"), "1");
    EXPECT_EQ(s.radios().selected(), "thematicsRiddles");
    EXPECT_EQ(g.text("dynamicHeader1"), "# riddles");
    EXPECT_TRUE(s.column(1).empty());
    EXPECT_EQ(g.text("dynamicTitle"), "Generator of symbolic riddles");

    g.tap("dynamicCreateButton");
    g.tap("dynamicCreateButton");
    EXPECT_EQ(s.column(1), (std::vector<std::string>{"2", "1"})) << "newest on top";
    EXPECT_EQ(s.column(2), (std::vector<std::string>{"17/05/2024 10:15:00", "17/05/2024 10:15:00"}));
    EXPECT_EQ(s.column(4), (std::vector<std::string>{"00:00:00", "00:00:00"}));
    EXPECT_EQ(s.column(5), (std::vector<std::string>{"In process", "In process"}));
    const engine::Json list = s.json(dynamic::ListFile);
    ASSERT_EQ(list.size(), 2u);
    auto model2 = riddles::decodeRiddleModel(s.json(dynamic::skletFile(2)));
    ASSERT_TRUE(model2) << model2.error();
    const riddles::RiddleModel& m = model2.value();
    EXPECT_EQ(m.algo, "classic_v3");
    EXPECT_EQ(m.numberRiddle, 99999);
    EXPECT_EQ(s.json(dynamic::skletFile(2))["countHints"], m.conditions.size());
    EXPECT_EQ(list[1], (engine::Json{{"numberAlgorithm", 2}, {"dateCreate", "17/05/2024 10:15:00"},
                                     {"countHints", m.conditions.size()}}));
    EXPECT_EQ(s.column(3)[0], std::to_string(m.conditions.size())) << "the question counts among the hints";
    EXPECT_FALSE(s.json(dynamic::ListFile) == engine::Json()) << "Create writes the list";
    EXPECT_TRUE(g.readDocument(dynamic::SettingsFile).empty()) << "Create writes no settings";
    // The clock plays no part: two riddles made in one second differ.
    const auto model1 = riddles::decodeRiddleModel(s.json(dynamic::skletFile(1)));
    ASSERT_TRUE(model1);
    EXPECT_NE(riddles::encodeRiddleModel(model1.value())["conditions"], riddles::encodeRiddleModel(m)["conditions"]);

    // Three columns, thematic riddle 4, then Play on the newest.
    g.tap("dynamicColumns_plus");
    for (int i = 0; i < 3; ++i) g.tap("dynamicThematic_plus");
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "3");
    EXPECT_EQ(g.text("dynamicCategoryNumber"), "4");
    g.tap("dynamicPlayButton2");
    ASSERT_EQ(s.started.size(), 1u);
    const play::PlayParams& p = s.started[0];
    EXPECT_EQ(p.level, play::LevelKey::number(2));
    EXPECT_EQ(p.numberAlgorithm, 2);
    EXPECT_EQ(p.numberCategory, 4);
    EXPECT_EQ(p.countColumns, 3);
    EXPECT_TRUE(p.dynamicSymbolicRiddle);
    EXPECT_FALSE(p.thematicRiddle || p.symbolicRiddle || p.usersRiddle || p.generatorSkletRiddle);
    EXPECT_FALSE(p.effect);

    // The record: its rows, its model and the names of thematic riddle 4.
    const riddles::RiddleRecord& r = p.riddleData;
    ASSERT_GE(r.data.size(), 6u);
    EXPECT_EQ(r.data[0].name, "Riddle # 0000400002");
    EXPECT_EQ(r.data[1].name, "-");
    EXPECT_EQ(r.data[2].name, "Question:");
    EXPECT_EQ(r.data[4].name, "Hints:");
    EXPECT_EQ(static_cast<int>(r.data.size()), 5 + static_cast<int>(m.conditions.size()) - questions(m));
    for (std::size_t i = 5; i < r.data.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%02zu.", i - 4);
        EXPECT_EQ(r.data[i].name, number);
        EXPECT_TRUE(r.data[i].checkbox);
    }
    const auto q = std::find_if(m.conditions.begin(), m.conditions.end(),
                                [](const riddles::Condition& c) { return c.action == riddles::Action::Question; });
    EXPECT_EQ(r.data[3].name, riddles::resolveItem(r.categoryes, q->attribute1, q->value1).name + "? ");
    EXPECT_EQ(riddles::encodeRiddleModel(r.riddle_model)["conditions"], riddles::encodeRiddleModel(m)["conditions"]);
    EXPECT_FALSE(r.price);
    EXPECT_FALSE(r.generateTexts);
    auto thematic4 = g.app().riddleLibrary.loadWithFallback("en", 4);
    ASSERT_TRUE(thematic4);
    EXPECT_EQ(r.titleCategoryes, thematic4.value()->titleCategoryes);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 1; k < 6; ++k)
            EXPECT_EQ(r.categoryes[c][k].name,
                      thematic4.value()->categoryes[c][static_cast<std::size_t>(*r.categoryes[c][k].positionOriginal - 1)].name);

    // What the start wrote: the settings and the stored riddle, with exactly these keys.
    const engine::Json settings = s.json(dynamic::SettingsFile);
    EXPECT_EQ(settings["countColumns"], 3);
    EXPECT_EQ(settings["typeCategories"], "thematicsRiddles");
    EXPECT_EQ(settings["numberCategoryThematicsRiddles"], 4);
    EXPECT_EQ(settings["numberCategoryUsersRiddles"], 1);
    EXPECT_EQ(settings["numberAlgorithm"], 2);
    const engine::Json stored = s.json(dynamic::storedFile(2));
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"numberCategoryThematicsRiddles", "numberCategoryUsersRiddles",
                                              "typeCategories", "numberAlgorithm", "riddleData", "countColumns"}));
    EXPECT_EQ(stored["riddleData"]["id"], "0000400002");
    EXPECT_EQ(stored["riddleData"]["level"], 2);
    EXPECT_EQ(stored["riddleData"]["riddle_model"]["dateCreate"], "17/05/2024 10:15:00");
    EXPECT_EQ(stored["riddleData"]["riddle_model"]["countHints"], m.conditions.size());
    for (const char* absent : {"price", "generateTexts", "flagGenerateTexts"})
        EXPECT_FALSE(stored["riddleData"].contains(absent)) << absent;
    EXPECT_FALSE(stored.contains("numberCategoryTemplateRiddles"));

    using Event = engine::FakeAnalytics::Event;
    EXPECT_EQ(s.events("menuSymbolicRiddles"),
              (std::vector<Event>{{"menuSymbolicRiddles", "Press button DynamicSymbolicRiddles",
                                   "menuSymbolicRiddles_DynamicSymbolicRiddles", true}}));
    EXPECT_EQ(s.events("dynamicSymbolicsRiddles"),
              (std::vector<Event>{
                  {"dynamicSymbolicsRiddles", "Press button createRiddle", "dynamicSymbolicsRiddles_createRiddleButton", true},
                  {"dynamicSymbolicsRiddles", "Press button createRiddle", "dynamicSymbolicsRiddles_createRiddleButton", true},
                  {"dynamicSymbolicsRiddles", "Press button Play", "dynamicSymbolicsRiddles_PlayButton_2_riddle", true}}));
}

TEST(DynamicSymbolics, DeleteEmptiesTheRiddlesTheSavesTheTimesAndTheList) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicCreateButton");
    g.tap("dynamicCreateButton");
    g.tap("dynamicPlayButton1");
    // A time and a saved board of riddle 1, as the play screen would leave them.
    engine::Json settings = s.json(dynamic::SettingsFile);
    settings["timeLevels"] = engine::Json::array({{{"level", 1}, {"seconds", 75}, {"complited", true}}});
    g.writeDocument(dynamic::SettingsFile, settings.dump());
    g.writeDocument(std::string(dynamic::SavesFolder) + "/1_0.json", "{}");
    s.open();
    EXPECT_EQ(s.column(4), (std::vector<std::string>{"00:00:00", "00:01:15"}));
    EXPECT_EQ(s.column(5), (std::vector<std::string>{"In process", "Completed"}));
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "2") << "the start stored the columns shown";

    g.tap("dynamicToggleButton");  // the preview stays shown through Delete
    g.tap("dynamicDeleteButton");
    EXPECT_TRUE(g.shown("dynamicPreview"));
    EXPECT_FALSE(g.shown("dynamicTable"));
    for (const char* folder : {dynamic::RiddlesFolder, dynamic::SavesFolder}) {
        const auto path = g.host().files().documentsPath(folder);
        EXPECT_TRUE(std::filesystem::is_directory(path)) << folder << " stays";
        EXPECT_TRUE(std::filesystem::is_empty(path)) << folder;
    }
    EXPECT_EQ(s.json(dynamic::ListFile), engine::Json::array());
    const engine::Json after = s.json(dynamic::SettingsFile);
    EXPECT_EQ(after["timeLevels"], engine::Json::array());
    EXPECT_EQ(after["countColumns"], settings["countColumns"]) << "every other key stays";
    EXPECT_EQ(after["numberAlgorithm"], 1);

    g.tap("dynamicToggleButton");
    EXPECT_TRUE(s.column(1).empty()) << "the header row alone";
    g.tap("dynamicBackButton");
    using Event = engine::FakeAnalytics::Event;
    const std::vector<Event> events = s.events("dynamicSymbolicsRiddles");
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::vector<Event>(events.end() - 4, events.end()),
              (std::vector<Event>{
                  {"dynamicSymbolicsRiddles", "Press button showCategories", "dynamicSymbolicsRiddles_showCategoriesButton", true},
                  {"dynamicSymbolicsRiddles", "Press button deleteRiddles", "dynamicSymbolicsRiddles_deleteRiddlesButton", true},
                  {"dynamicSymbolicsRiddles", "Press button showCategories", "dynamicSymbolicsRiddles_showCategoriesButton", true},
                  {"dynamicSymbolicsRiddles", "Press button Back", "dynamicSymbolicsRiddles_BackButton", true}}));
    EXPECT_EQ(g.current(), "scenes.menu");
    s.open();
    g.tap("dynamicCreateButton");
    EXPECT_EQ(s.column(1), (std::vector<std::string>{"1"})) << "numbering starts again";
    EXPECT_EQ(s.column(4), (std::vector<std::string>{"00:00:00"})) << "no time of the deleted riddle 1";
}

TEST(DynamicSymbolics, DeleteWithNoSettingsFileLeavesOneColumnForTheNextVisit) {
    Screen s;
    s.g().tap("dynamicDeleteButton");
    s.open();
    EXPECT_EQ(s.g().text("dynamicColumnsNumber"), "1");
}

TEST(DynamicSymbolics, ChoosersStopAtTheirBoundsAndTheChoicesAreStoredOnlyByAStart) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicColumns_minus");
    g.tap("dynamicColumns_minus");  // at 1: nothing
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "1");
    g.tap("dynamicThematic_minus");
    EXPECT_EQ(g.text("dynamicCategoryNumber"), "1");
    s.chooser("dynamicThematic").setValue(331);
    g.tap("dynamicThematic_plus");
    EXPECT_EQ(s.chooser("dynamicThematic").value(), 331);
    for (int i = 0; i < 6; ++i) g.tap("dynamicColumns_plus");
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "5");

    // The users' type shows its own chooser; the thematic one is hidden.
    g.tap("dynamicType_usersRiddles");
    EXPECT_EQ(s.radios().selected(), "usersRiddles");
    EXPECT_TRUE(g.shown("dynamicUsers_slider"));
    EXPECT_FALSE(g.shown("dynamicThematic_slider"));
    EXPECT_EQ(g.text("dynamicCategoryNumber"), "1");

    // Leaving by Back stores nothing.
    g.tap("dynamicBackButton");
    EXPECT_EQ(g.current(), "scenes.menu");
    EXPECT_TRUE(g.readDocument(dynamic::SettingsFile).empty());
    s.open();
    EXPECT_EQ(g.text("dynamicColumnsNumber"), "2");
    EXPECT_EQ(s.radios().selected(), "thematicsRiddles");
}

TEST(DynamicSymbolics, WithoutUsersRiddlesTheUsersTypeFallsBackWithAMessage) {
    Screen s(1280, 720, [](harness::Game& g) { g.writeDocument("usersRiddles/listUsersRiddles.json", "[]"); });
    harness::Game& g = s.g();
    g.tap("dynamicType_usersRiddles", 0);
    EXPECT_EQ(s.radios().selected(), "thematicsRiddles");
    EXPECT_TRUE(s.radios().radio("thematicsRiddles")->isOn());
    EXPECT_FALSE(s.radios().radio("usersRiddles")->isOn());
    EXPECT_EQ(g.shownTextsNamed("dynamicMessage"),
              std::vector<std::string>{"There are no player riddles. Please download and try again."});
    EXPECT_TRUE(g.shown("dynamicThematic_slider"));
    // A stored users' type with no users' riddles reads as the thematic type.
    g.writeDocument(dynamic::SettingsFile, R"({"typeCategories":"usersRiddles","numberCategoryUsersRiddles":3})");
    s.open();
    EXPECT_EQ(s.radios().selected(), "thematicsRiddles");
}

TEST(DynamicSymbolics, ARiddleKeepsItsArrangementAndTakesTheNamesOfTheSourceAtItsStart) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicCreateButton");
    g.tap("dynamicPlayButton1");
    s.open();
    g.tap("dynamicPlayButton1");
    ASSERT_EQ(s.started.size(), 2u);
    const riddles::RiddleRecord first = s.started[0].riddleData;
    const riddles::RiddleRecord again = s.started[1].riddleData;
    EXPECT_EQ(riddles::encodeCategoryTable(first.categoryes), riddles::encodeCategoryTable(again.categoryes))
        << "same source: every value in the same house with the same name";

    // Another interface language: the names stay as stored, the titles and labels follow it.
    g.app().settings.set("language", "de");
    g.app().thisLanguage = "de";
    s.open();
    g.tap("dynamicPlayButton1");
    ASSERT_EQ(s.started.size(), 3u);
    const riddles::RiddleRecord german = s.started[2].riddleData;
    EXPECT_EQ(riddles::encodeCategoryTable(german.categoryes), riddles::encodeCategoryTable(first.categoryes));
    auto germanSource = g.app().riddleLibrary.load("de", 1);
    ASSERT_TRUE(germanSource);
    EXPECT_EQ(german.titleCategoryes, germanSource.value()->titleCategoryes);
    EXPECT_NE(german.titleCategoryes, first.titleCategoryes);
    EXPECT_EQ(german.data[0].name, g.app().languages.getTextByLanguage("riddle", "riddle") + " # 0000100001");
    g.app().settings.set("language", "en");
    g.app().thisLanguage = "en";

    // Another source number: the same houses, the new riddle's names and a new id.
    s.open();
    g.tap("dynamicThematic_plus");
    g.tap("dynamicPlayButton1");
    ASSERT_EQ(s.started.size(), 4u);
    const riddles::RiddleRecord moved = s.started[3].riddleData;
    EXPECT_EQ(moved.data[0].name, "Riddle # 0000200001");
    auto thematic2 = g.app().riddleLibrary.loadWithFallback("en", 2);
    ASSERT_TRUE(thematic2);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 1; k < 6; ++k) {
            EXPECT_EQ(moved.categoryes[c][k].positionOriginal, first.categoryes[c][k].positionOriginal);
            EXPECT_EQ(moved.categoryes[c][k].index, first.categoryes[c][k].index);
            EXPECT_EQ(moved.categoryes[c][k].name,
                      thematic2.value()->categoryes[c][static_cast<std::size_t>(*moved.categoryes[c][k].positionOriginal - 1)].name);
        }
}

TEST(DynamicSymbolics, TheUsersSourceLendsItsNamesAndItsPlaceToTheId) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicCreateButton");
    g.tap("dynamicType_usersRiddles");
    g.tap("dynamicUsers_plus");
    g.tap("dynamicPlayButton1");
    ASSERT_EQ(s.started.size(), 1u);
    EXPECT_EQ(s.started[0].numberCategory, 2);
    EXPECT_EQ(s.started[0].riddleData.data[0].name, "Riddle # 0000200001");
    EXPECT_EQ(s.json(dynamic::SettingsFile)["typeCategories"], "usersRiddles");
}

TEST(DynamicSymbolics, AUsersRiddleWhoseFileIsGoneLendsTheThematicChoiceInstead) {
    Screen s;
    harness::Game& g = s.g();
    const engine::Json list = s.json("usersRiddles/listUsersRiddles.json");
    ASSERT_FALSE(list.empty());
    std::filesystem::remove(g.host().files().documentsPath("usersRiddles/riddles/" +
                                                            list[0]["hash"].get<std::string>() + ".json"));
    g.tap("dynamicCreateButton");
    g.tap("dynamicThematic_plus");
    g.tap("dynamicType_usersRiddles");
    g.tap("dynamicPlayButton1");
    ASSERT_EQ(s.started.size(), 1u);
    const riddles::RiddleRecord& r = s.started[0].riddleData;
    EXPECT_EQ(r.data[0].name, "Riddle # 0000200001") << "the names and the number of thematic riddle 2";
    auto thematic2 = g.app().riddleLibrary.loadWithFallback("en", 2);
    ASSERT_TRUE(thematic2);
    EXPECT_EQ(r.titleCategoryes, thematic2.value()->titleCategoryes);
    EXPECT_EQ(s.json(dynamic::SettingsFile)["typeCategories"], "usersRiddles") << "the choice shown is stored";
}

TEST(DynamicSymbolics, ThePreviewShowsTheChosenSourcesCategoriesAndFollowsTheChoice) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicToggleButton");
    EXPECT_EQ(dynamic_cast<engine::Button&>(engine::testkit::get(g.rt(), "dynamicToggleButton")).label(), "Show riddles");
    auto thematic1 = g.app().riddleLibrary.loadWithFallback("en", 1);
    ASSERT_TRUE(thematic1);
    const std::string line = g.text("dynamicPreviewLine1");
    EXPECT_EQ(line.rfind((*thematic1.value()->titleCategoryes)[0] + ": ", 0), 0u) << line;
    for (std::size_t k = 1; k < 6; ++k)
        EXPECT_NE(line.find(thematic1.value()->categoryes[0][k].name), std::string::npos) << line;
    g.tap("dynamicThematic_plus");
    auto thematic2 = g.app().riddleLibrary.loadWithFallback("en", 2);
    ASSERT_TRUE(thematic2);
    EXPECT_EQ(g.text("dynamicPreviewLine1").rfind((*thematic2.value()->titleCategoryes)[0] + ": ", 0), 0u);
    EXPECT_FALSE(g.shown("dynamicTable"));
}

TEST(SymbolicChooser, ClosesByBackKeyOrBackgroundAndLeadsToEitherKind) {
    Screen s;
    harness::Game& g = s.g();
    g.tap("dynamicBackButton");
    for (int way = 0; way < 2; ++way) {
        g.tap("menuSymbolicRiddlesButton");
        ASSERT_EQ(g.rt().scenes().overlayName(), "scenes.menuSymbolicsRiddles");
        EXPECT_TRUE(g.rt().scenes().getVariable("thisOpenMenuSymbolicsRiddles"));
        if (way == 0) engine::testkit::pressBack(g.host());
        else engine::testkit::tapAt(g.host(), {g.rt().screen().minX + 20, g.rt().screen().minY + 20});
        g.host().advance(200);
        EXPECT_EQ(g.rt().scenes().overlayName(), "");
        EXPECT_EQ(g.current(), "scenes.menu");
        EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenMenuSymbolicsRiddles"));
    }
    EXPECT_EQ(s.events("menuSymbolicRiddles").size(), 1u) << "only the first visit's choice is logged";

    g.tap("menuSymbolicRiddlesButton");
    g.tap("menuSymbolicsRiddlesStaticButton");
    EXPECT_EQ(g.current(), "scenes.levels");
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenMenuSymbolicsRiddles"));
    EXPECT_EQ(s.events("menuSymbolicRiddles").back(),
              (engine::FakeAnalytics::Event{"menuSymbolicRiddles", "Press button StaticSymbolicRiddles",
                                            "menuSymbolicRiddles_StaticSymbolicRiddles", true}));
}
