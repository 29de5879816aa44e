// The solver settings screen: what it shows while the master switch is off
// and on, what its delay fields store, and when a delay reaches the solver.
#include "support/SolverRig.hpp"
#include "support/Harness.hpp"

#include "excludeFiles/apk/scenes/consoleSolverRiddleSettings.hpp"

#include <engine/headless.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_text_field.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Json;

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

const char* const Options[] = {"showShortCorrectResult", "sortMasTwoSolver", "solverShowHintInList",
                               "solverAutoNextStepOnShow"};
const char* const Delays[] = {"delaySolverSave", "delaySolverLoad", "delaySolverBlinkCell"};

void openSettings(harness::Game& g) {
    g.tap("menuConsoleButton");
    g.tap("consoleSolverButton");
    ASSERT_EQ(g.current(), ConsoleSolverRiddleSettings::Name);
}

engine::TextField& field(harness::Game& g, const std::string& key) {
    return dynamic_cast<engine::TextField&>(engine::testkit::get(g.rt(), "consoleField_" + key));
}

void type(harness::Game& g, const std::string& key, const std::string& text) {
    g.tap("consoleField_" + key, 20);
    field(g, key).setText("");
    engine::testkit::typeText(g.host(), text);
}

TEST(SolverSettings, TheOptionsShowOnlyWhileTheMasterSwitchIsOn) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    g.start();
    g.app().settings.update([](Json& r) {
        r["sortMasTwoSolver"] = true;
        r["delaySolverLoad"] = 250;
    });
    openSettings(g);
    EXPECT_EQ(g.text("consoleSolverRiddleSettingsTitle"), "Вирішувач загадок: налаштування");
    EXPECT_TRUE(g.shown("consoleSwitch_checkAllHintsAndUpdateDisableValues"));
    for (const char* key : Options) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(g.shown(std::string("consoleLabel_") + key));
        EXPECT_FALSE(g.shown(std::string("consoleSwitch_") + key));
    }
    for (const char* key : Delays) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(g.shown(std::string("consoleLabel_") + key));
        EXPECT_FALSE(g.shown(std::string("consoleField_") + key));
    }
    EXPECT_EQ(g.text("consoleLabel_showShortCorrectResult"), "     Короткий розв’язок загадки");

    g.tap("consoleSwitch_checkAllHintsAndUpdateDisableValues");
    EXPECT_EQ(g.record()["checkAllHintsAndUpdateDisableValues"], true);
    for (const char* key : Options) EXPECT_TRUE(g.shown(std::string("consoleSwitch_") + key)) << key;
    for (const char* key : Delays) EXPECT_TRUE(g.shown(std::string("consoleField_") + key)) << key;
    auto on = [&](const char* key) {
        return dynamic_cast<engine::Switch&>(engine::testkit::get(g.rt(), std::string("consoleSwitch_") + key)).isOn();
    };
    EXPECT_TRUE(on("sortMasTwoSolver"));
    EXPECT_FALSE(on("showShortCorrectResult"));
    EXPECT_EQ(field(g, "delaySolverLoad").text(), "250");
    EXPECT_EQ(field(g, "delaySolverSave").text(), "1000");

    g.tap("consoleSwitch_solverShowHintInList");
    EXPECT_EQ(g.record()["solverShowHintInList"], true);
    g.tap("consoleSwitch_checkAllHintsAndUpdateDisableValues");
    EXPECT_FALSE(g.shown("consoleSwitch_solverShowHintInList"));
}

TEST(SolverSettings, ADelayFieldStoresAWholeNumberUpTo60000OrRemovesItsKey) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    g.start();
    g.app().settings.set("checkAllHintsAndUpdateDisableValues", true);
    openSettings(g);
    struct Case {
        const char* typed;
        Json stored;  // null: the key is removed
    };
    const Case cases[] = {{"250", 250}, {"0", 0}, {"60000", 60000}, {"007", 7}, {"60001", nullptr},
                          {"", nullptr},  {"abc", nullptr}, {"-5", nullptr},  {"1.5", nullptr}, {"12 ", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        g.app().settings.set("delaySolverSave", 1000);
        type(g, "delaySolverSave", c.typed);
        engine::testkit::pressKey(g.host(), "enter");
        // Stored 60 ms after the editing ended.
        g.host().advance(40);
        EXPECT_EQ(g.record()["delaySolverSave"], 1000);
        g.host().advance(40);
        if (c.stored.is_null())
            EXPECT_FALSE(g.record().contains("delaySolverSave"));
        else
            EXPECT_EQ(g.record()["delaySolverSave"], c.stored);
    }
    // Leaving while a field is still being edited stores it as it stands.
    type(g, "delaySolverBlinkCell", "480");
    g.tap("consoleSolverRiddleSettingsBackButton");
    EXPECT_EQ(g.current(), "scenes.menu");
    EXPECT_EQ(g.record()["delaySolverBlinkCell"], 480);
}

TEST(SolverSettings, ARemovedDelayIsRepairedAtTheNextStart) {
    harness::TempDir documents("documents");
    {
        harness::Game g(resources(), documents.path());
        g.start();
        g.app().settings.set("checkAllHintsAndUpdateDisableValues", true);
        openSettings(g);
        type(g, "delaySolverLoad", "soon");
        g.tap("consoleSolverRiddleSettingsBackButton");
        EXPECT_FALSE(g.record().contains("delaySolverLoad"));
    }
    harness::Game g(resources(), documents.path());
    g.start();
    EXPECT_EQ(g.record()["delaySolverLoad"], 1000);
}

TEST(SolverSettings, TheSolverReadsItsDelaysWhenFirstLoadedInARun) {
    harness::SolverRig rig(Json{{"delaySolverBlinkCell", 400}});
    rig.ph.open(rig.ph.thematic(1));
    EXPECT_EQ(rig.solver().delays().delaySolverBlinkCell, 400);
    // Changed later in the same run: the solver keeps what it read.
    rig.ph.setSettings(Json{{"delaySolverBlinkCell", 90}, {"delaySolverSave", 30}});
    rig.ph.open(rig.ph.thematic(2));
    EXPECT_EQ(rig.solver().delays().delaySolverBlinkCell, 400);
    EXPECT_EQ(rig.solver().delays().delaySolverSave, 1000);
    // The next start of the app loads it afresh.
    console::SolverLoader nextStart(rig.ph.app());
    auto handle = nextStart.load();
    EXPECT_EQ(nextStart.solver()->delays().delaySolverBlinkCell, 90);
    EXPECT_EQ(nextStart.solver()->delays().delaySolverSave, 30);
}

}  // namespace
