// The console menu, from the main menu's "C" button: the step-logging switch
// and the buttons of the other console screens.
#include "support/Harness.hpp"

#include "excludeFiles/apk/scenes/consoleFunctional.hpp"

#include <engine/headless.hpp>
#include <engine/widget_switch.hpp>
#include <gtest/gtest.h>

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

constexpr engine::Color Green{0.30f, 0.80f, 0.36f, 1};
constexpr engine::Color Red{0.92f, 0.26f, 0.24f, 1};

engine::Color labelColour(harness::Game& g) {
    return dynamic_cast<engine::Text&>(engine::testkit::get(g.rt(), "consoleStepsLabel")).color();
}

bool switchOn(harness::Game& g) { return dynamic_cast<engine::Switch&>(engine::testkit::get(g.rt(), "consoleStepsSwitch")).isOn(); }

void openConsole(harness::Game& g) {
    g.tap("menuConsoleButton");
    ASSERT_EQ(g.current(), ConsoleFunctional::Name);
}

TEST(ConsoleMenu, TheStepSwitchLastsForTheRunAndColoursItsLabel) {
    harness::TempDir documents("documents");
    {
        harness::Game g(resources(), documents.path());
        g.start();
        openConsole(g);
        EXPECT_EQ(g.text("consoleFunctionalTitle"), "Функціонал для консолі");
        EXPECT_EQ(g.text("consoleStepsLabel"), "Зберегти кроки рішення загадки");
        EXPECT_FALSE(switchOn(g));
        EXPECT_EQ(labelColour(g), Red);
        g.tap("consoleStepsSwitch");
        EXPECT_TRUE(g.app().flagSaveRiddleSolvingSteps);
        EXPECT_EQ(labelColour(g), Green);

        // Back to the main menu and in again: as last chosen.
        g.tap("consoleFunctionalBackButton");
        EXPECT_EQ(g.current(), "scenes.menu");
        openConsole(g);
        EXPECT_TRUE(switchOn(g));
        EXPECT_EQ(labelColour(g), Green);
        // The back key leaves for the main menu too.
        engine::testkit::pressBack(g.host());
        g.host().advance(200);
        EXPECT_EQ(g.current(), "scenes.menu");
        // Nothing of it is stored.
        EXPECT_FALSE(g.record().contains("flagSaveRiddleSolvingSteps"));
    }
    // A new start of the app: off, and red.
    harness::Game g(resources(), documents.path());
    g.start();
    openConsole(g);
    EXPECT_FALSE(switchOn(g));
    EXPECT_EQ(labelColour(g), Red);
}

TEST(ConsoleMenu, ButtonsOpenTheirScreens) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    g.start();
    const struct {
        const char* button;
        const char* screen;
    } wired[] = {{"consoleGeneratorButton", "excludeFiles.apk.scenes.consoleGeneratorSklets"},
                 {"consoleSolverButton", "excludeFiles.apk.scenes.consoleSolverRiddleSettings"},
                 {"consoleVideoButton", "excludeFiles.apk.scenes.consoleVideoRecordingSettings"},
                 {"consoleTranslatorButton", "excludeFiles.apk.scenes.consoleTranslator"}};
    for (const auto& w : wired) {
        SCOPED_TRACE(w.button);
        openConsole(g);
        g.tap(w.button);
        EXPECT_EQ(g.current(), w.screen);
        engine::testkit::pressBack(g.host());
        g.host().advance(200);
        EXPECT_EQ(g.current(), "scenes.menu");
    }
}

}  // namespace
