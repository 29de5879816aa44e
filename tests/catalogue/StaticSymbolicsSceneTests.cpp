// The static symbolic settings screen on the virtual clock: opened by the
// details screen's edit control, its sliders and source radios, the keys it
// writes as it hides, and the details screen assembling the riddle again
// from them.
#include "support/Harness.hpp"

#include "lib/playParams.hpp"
#include "lib/symbolicSettings.hpp"
#include "scenes/detailsRiddle.hpp"
#include "scenes/levels.hpp"
#include "scenes/staticSymbolicsRiddles.hpp"

#include <engine/headless.hpp>
#include <engine/widget_radio_group.hpp>

#include <set>
#include <gtest/gtest.h>

namespace {

constexpr int Level = 4;

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

engine::Json readJson(harness::Game& g, const std::string& relative) {
    return engine::parseJson(g.readDocument(relative)).value_or(engine::Json());
}

void writeSettings(harness::Game& g, const engine::Json& settings) {
    g.writeDocument(symbolic::SettingsFile, settings.dump());
}

// The static symbolic catalogue, riddle 4's details, then its edit control.
void openDetails(harness::Game& g) {
    Levels::open(g.rt().scenes(), {false, true, false, false});
    g.host().advance(300);
    g.tap("levelTileCard" + std::to_string(Level), 400);
    ASSERT_EQ(g.current(), DetailsRiddle::Name);
}

StaticSymbolicsRiddles& openSettings(harness::Game& g) {
    openDetails(g);
    g.tap("detailsEditButton", 400);
    EXPECT_EQ(g.current(), StaticSymbolicsRiddles::Name);
    return dynamic_cast<StaticSymbolicsRiddles&>(*g.rt().scenes().currentScene());
}

std::string firstRow(harness::Game& g) {
    const auto rows = g.shownTextsNamed("detailsRowText");
    return rows.empty() ? std::string() : rows.front();
}

// Houses and source positions of the stored riddle's entries.
engine::Json arrangement(harness::Game& g) {
    engine::Json out = engine::Json::array();
    // Held here: a range over a part of the temporary would outlive it.
    const engine::Json stored = readJson(g, "symbolicRiddles/riddles/4.json");
    for (const auto& list : stored["riddleData"]["categoryes"])
        for (const auto& e : list) out.push_back({e["index"], e["position"], e["positionOriginal"]});
    return out;
}

std::set<std::string> keysOf(const engine::Json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

// A stand-in for the loading screen: keeps what it was handed.
struct Loading : engine::Scene {
    explicit Loading(play::PlayParamsRef& handed) : handed_(handed) {}
    void create(const std::any& params) override { handed_ = play::playParamsOf(params); }
    play::PlayParamsRef& handed_;
};

}  // namespace

TEST(StaticSymbolicsScreen, PlayHandsTheAssembledRiddleWithItsColumns) {
    harness::TempDir docs("static-settings-play");
    harness::Game g(resources(), docs.path(), {.pixelWidth = 1280, .pixelHeight = 720});
    play::PlayParamsRef handed;
    g.start([&](engine::SceneManager& scenes) {
        scenes.registerScene(play::ReloadRiddleScene, [&] { return std::make_unique<Loading>(handed); });
    });
    writeSettings(g, {{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 5}, {"countColumns", 4}});
    openDetails(g);
    g.tap("detailsPlayButton", 300);
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->symbolicRiddle);
    EXPECT_FALSE(handed->thematicRiddle || handed->dynamicSymbolicRiddle || handed->usersRiddle);
    EXPECT_EQ(handed->level, play::LevelKey::number(Level).value());
    EXPECT_EQ(handed->countColumns, 4);
    EXPECT_FALSE(handed->numberCategory || handed->numberAlgorithm);
    EXPECT_EQ(handed->riddleData.raw["id"], "0000500004");
    EXPECT_EQ(handed->riddleData.raw["level"], Level);
    EXPECT_FALSE(handed->riddleData.price);
    EXPECT_EQ(handed->riddleData.data[0].name, "Riddle # 0000500004");
    EXPECT_EQ(handed->riddleData.riddle_model.conditions.size(), g.app().sklets.entry(Level)->conditions.size());
}

TEST(StaticSymbolicsScreen, HidingWritesExactlyItsKeysAndTheDetailsScreenAssemblesFromThem) {
    harness::TempDir docs("static-settings");
    harness::Game g(resources(), docs.path(), {.pixelWidth = 1280, .pixelHeight = 720});
    g.start();
    writeSettings(g, {{"typeCategories", "thematicsRiddles"},
                      {"numberCategoryThematicsRiddles", 12},
                      {"countColumns", 1},
                      {"timeLevels", engine::Json::array({{{"level", 4}, {"time", 75}, {"complited", true}}})},
                      {"keptAsStored", "yes"}});
    openDetails(g);
    EXPECT_EQ(firstRow(g), "Riddle # 0001200004");
    const engine::Json houses = arrangement(g);
    const engine::Json before = readJson(g, symbolic::SettingsFile);
    const engine::Json association = before["numbersRiddlesTemplates"][0];
    ASSERT_EQ(association["level"], Level);

    g.tap("detailsEditButton", 400);
    ASSERT_EQ(g.current(), StaticSymbolicsRiddles::Name);
    auto& screen = dynamic_cast<StaticSymbolicsRiddles&>(*g.rt().scenes().currentScene());
    EXPECT_EQ(screen.level(), Level);
    EXPECT_EQ(g.text("staticSymbolicsNumberValue"), "12");
    EXPECT_EQ(g.text("staticSymbolicsStatus"), "Texts and symbols");
    g.tap("staticSymbolicsColumns_plus");
    g.tap("staticSymbolicsColumns_plus");
    g.tap("staticSymbolicsType_usersRiddles");
    EXPECT_TRUE(g.shown("staticSymbolicsNumberUsers_plus"));
    EXPECT_FALSE(g.shown("staticSymbolicsNumberThematic_plus"));
    g.tap("staticSymbolicsNumberUsers_plus");
    EXPECT_EQ(g.text("staticSymbolicsNumberValue"), "2");
    EXPECT_EQ(g.text("staticSymbolicsColumnsValue"), "3");
    g.tap("staticSymbolicsBackButton", 400);
    ASSERT_EQ(g.current(), DetailsRiddle::Name);

    const engine::Json after = readJson(g, symbolic::SettingsFile);
    std::set<std::string> expected = keysOf(before);
    for (const char* k : {"numberCategoryThematicsRiddles", "numberCategoryUsersRiddles", "numberCategoryTemplateRiddles",
                          "typeSelectTemplateRiddles", "numbersRiddlesTemplates", "typeCategories", "countColumns"})
        expected.insert(k);
    EXPECT_EQ(keysOf(after), expected);
    EXPECT_EQ(after["countColumns"], 3);
    EXPECT_EQ(after["typeCategories"], "usersRiddles");
    EXPECT_EQ(after["numberCategoryUsersRiddles"], 2);
    EXPECT_EQ(after["numberCategoryThematicsRiddles"], 12);
    EXPECT_EQ(after["numberCategoryTemplateRiddles"], association["numberCategoryTemplateRiddles"]);
    EXPECT_EQ(after["typeSelectTemplateRiddles"], 1);
    EXPECT_EQ(after["numbersRiddlesTemplates"], engine::Json::array({association}));
    EXPECT_EQ(after["timeLevels"], before["timeLevels"]);
    EXPECT_EQ(after["keptAsStored"], "yes");
    EXPECT_EQ(after["tableUsedTemplates"], before["tableUsedTemplates"]);

    // The details screen made the riddle again: the second users' riddle's
    // names in the houses of the first visit, three hints to a row.
    EXPECT_EQ(firstRow(g), "Riddle # 0000200004");
    EXPECT_EQ(arrangement(g), houses);
    EXPECT_EQ(readJson(g, "symbolicRiddles/riddles/4.json")["typeCategories"], "usersRiddles");
    EXPECT_EQ(readJson(g, "symbolicRiddles/riddles/4.json")["countColumns"], 3);
}

TEST(StaticSymbolicsScreen, AnAbsentTypeShowsTemplatesAndTheBackKeyStoresTheSameForTheMenu) {
    harness::TempDir docs("static-settings-absent");
    harness::Game g(resources(), docs.path(), {.pixelWidth = 1280, .pixelHeight = 720});
    g.start();
    StaticSymbolicsRiddles& screen = openSettings(g);
    EXPECT_EQ(screen.choice().type, symbolic::SourceType::Template);
    auto& radios = dynamic_cast<engine::RadioGroup&>(engine::testkit::get(g.rt(), "staticSymbolicsType"));
    EXPECT_EQ(radios.selected(), "templateRiddles");
    EXPECT_EQ(g.text("staticSymbolicsStatus"), "Texts and symbols");
    engine::testkit::pressBack(g.host());
    g.host().advance(400);
    EXPECT_EQ(g.current(), "scenes.menu");
    const engine::Json after = readJson(g, symbolic::SettingsFile);
    EXPECT_EQ(after["typeCategories"], "templateRiddles");
    EXPECT_EQ(after["typeSelectTemplateRiddles"], 1);
    EXPECT_EQ(after["countColumns"], 1);
}

TEST(StaticSymbolicsScreen, SlidersStopAtTheirBoundsAndAnEmptyUsersListFallsBackToTemplates) {
    harness::TempDir docs("static-settings-bounds");
    harness::Game g(resources(), docs.path(), {.pixelWidth = 540, .pixelHeight = 960});
    g.start();
    writeSettings(g, {{"typeCategories", "thematicsRiddles"}, {"numberCategoryThematicsRiddles", 331}, {"countColumns", 5}});
    openDetails(g);
    // No users' riddles (the list went with a reset of progress, say).
    std::filesystem::remove(g.host().files().documentsPath("usersRiddles/listUsersRiddles.json"));
    g.tap("detailsEditButton", 400);
    ASSERT_EQ(g.current(), StaticSymbolicsRiddles::Name);
    auto& screen = dynamic_cast<StaticSymbolicsRiddles&>(*g.rt().scenes().currentScene());

    const struct {
        const char* control;
        int columns, thematic;
    } steps[] = {
        {"staticSymbolicsColumns_plus", 5, 331},   // at the top: nothing
        {"staticSymbolicsNumberThematic_plus", 5, 331},
        {"staticSymbolicsNumberThematic_minus", 5, 330},
        {"staticSymbolicsColumns_minus", 4, 330},
        {"staticSymbolicsNumberThematic_plus", 4, 331},
    };
    for (const auto& s : steps) {
        g.tap(s.control);
        EXPECT_EQ(screen.choice().countColumns, s.columns) << s.control;
        EXPECT_EQ(screen.choice().thematic, s.thematic) << s.control;
    }
    for (int i = 0; i < 6; ++i) g.tap("staticSymbolicsColumns_minus", 50);
    EXPECT_EQ(screen.choice().countColumns, 1);

    // A number change draws the preview again; a change of columns does not.
    engine::DisplayObject* preview = &engine::testkit::get(g.rt(), "staticSymbolicsPreview");
    g.tap("staticSymbolicsColumns_plus");
    EXPECT_EQ(&engine::testkit::get(g.rt(), "staticSymbolicsPreview"), preview);
    g.tap("staticSymbolicsNumberThematic_minus");
    EXPECT_NE(&engine::testkit::get(g.rt(), "staticSymbolicsPreview"), preview);
    // Riddle 329's first category, its title and five names.
    const std::string line = g.text("staticSymbolicsPreviewLine1");
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 4) << line;
    EXPECT_NE(line.find(": "), std::string::npos) << line;

    g.tap("staticSymbolicsType_usersRiddles");
    EXPECT_EQ(screen.choice().type, symbolic::SourceType::Template);
    auto& radios = dynamic_cast<engine::RadioGroup&>(engine::testkit::get(g.rt(), "staticSymbolicsType"));
    EXPECT_EQ(radios.selected(), "templateRiddles");
    EXPECT_EQ(g.text("staticSymbolicsMessage"), g.app().languages.getTextByLanguage("sceneDynamicSymbolicsRiddles", "noUsersRiddles"));
    EXPECT_TRUE(g.shown("staticSymbolicsNumberTemplate_plus"));
    g.tap("staticSymbolicsBackButton", 400);
    const engine::Json after = readJson(g, symbolic::SettingsFile);
    EXPECT_EQ(after["typeCategories"], "templateRiddles");
    EXPECT_EQ(after["numberCategoryUsersRiddles"], 1);
    EXPECT_EQ(after["numberCategoryThematicsRiddles"], 330);
    EXPECT_EQ(after["countColumns"], 2);
}
