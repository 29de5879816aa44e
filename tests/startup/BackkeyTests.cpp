// The back key: the decision over every watched flag, the dialog, the main
// menu on Android and elsewhere, the screens that ignore it; and the handler
// acting on the real scenes.
#include "startup_rig.hpp"

#include "lib/backKey.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

using engine::KeyPhase;

namespace {

// Tests the back key on two levels: first the decision as a plain function of a set of facts, then
// real key presses on running scenes. The table rows start from the facts built here, a released
// back key on "linux" with no flag set, and change only what the row is about. Between the two
// levels stands the check of the scene variables that count as an open overlay. The scene tests
// share a fixture that brings the game to the main menu, and they read the outcome from the
// current scene, the overlay and the exit counters.
BackKeyFacts backReleased(std::string scene) {
    BackKeyFacts f;
    f.keyName = "back";
    f.phase = KeyPhase::Up;
    f.currentScene = std::move(scene);
    f.platform = "linux";
    return f;
}

// An overlay that holds an overlay-open flag while it is open, as the
// game's overlays do.
class FlagOverlay : public engine::Scene {
public:
    FlagOverlay(std::string flag, int& hidden) : flag_(std::move(flag)), hidden_(hidden) {}
    void create(const std::any&) override { runtime().scenes().setVariable(flag_, true); }
    void hide(engine::ScenePhase phase) override {
        // A scene is told of its hiding in more than one phase. Acting on Will alone clears the
        // flag as the hiding begins and counts each hiding once.
        if (phase == engine::ScenePhase::Will) {
            runtime().scenes().setVariable(flag_, false);
            ++hidden_;
        }
    }

private:
    std::string flag_;
    // A reference to the test's counter, because the overlay object belongs to the scene manager
    // and the count has to be readable after it is gone.
    int& hidden_;
};

}  // namespace

TEST(BackKeyDecision, Table) {
    struct Case {
        const char* name;
        BackKeyFacts facts;
        BackKeyAction expected;
    };
    // Takes the facts by value and returns the changed copy, so that each row of the table is a
    // single expression and no row affects another.
    auto with = [](BackKeyFacts f, auto change) {
        change(f);
        return f;
    };
    // The rows also fix the precedence: alert, dialog, overlay, then the scene itself. With
    // alertOpen and showDialog both set the key is passed on; with showDialog and watchedFlagSet
    // both set the dialog is closed.
    const Case cases[] = {
        {"another key", with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.keyName = "a"; }),
         BackKeyAction::PassOn},
        {"the press is passed on", with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.phase = KeyPhase::Down; }),
         BackKeyAction::PassOn},
        {"a native alert is open",
         with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.alertOpen = f.showDialog = true; }),
         BackKeyAction::PassOn},
        {"a dialog comes before everything",
         with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.showDialog = f.watchedFlagSet = true; }),
         BackKeyAction::CloseDialog},
        {"a dialog over the menu does not end the app",
         with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.showDialog = true; }), BackKeyAction::CloseDialog},
        {"an overlay over the menu", with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.watchedFlagSet = true; }),
         BackKeyAction::HideOverlay},
        {"an overlay over the loading screen",
         with(backReleased("scenes.reloadRiddle"), [](BackKeyFacts& f) { f.watchedFlagSet = true; }),
         BackKeyAction::HideOverlay},
        {"the menu on the desktop", backReleased("scenes.menu"), BackKeyAction::ExitProcess},
        {"the menu on Android", with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.platform = "Android"; }),
         BackKeyAction::RequestExit},
        {"the platform name is compared exactly",
         with(backReleased("scenes.menu"), [](BackKeyFacts& f) { f.platform = "android"; }),
         BackKeyAction::ExitProcess},
        {"the loading screen", backReleased("scenes.reloadRiddle"), BackKeyAction::Ignore},
        {"the consent question", backReleased("lib.gdpr.gdpr"), BackKeyAction::Ignore},
        {"the consent yes screen", backReleased("lib.gdpr.gdpr_yes"), BackKeyAction::Ignore},
        {"the consent no screen", backReleased("lib.gdpr.gdpr_no"), BackKeyAction::Ignore},
        {"the logo screen", backReleased("scenes.preview"), BackKeyAction::ReturnToMenu},
        {"the play screen", backReleased("scenes.riddle"), BackKeyAction::ReturnToMenu},
        {"the settings screen", backReleased("scenes.setting"), BackKeyAction::ReturnToMenu},
    };
    for (const Case& c : cases) EXPECT_EQ(decideBackKey(c.facts), c.expected) << c.name;
}

TEST(BackKeyDecision, EveryWatchedFlagAndNoOther) {
    rig::Boot b;
    engine::SceneManager& scenes = b.rt().scenes();
    // The sixteen flags the key tests, in the order it tests them.
    const std::vector<std::string_view> watched = {
        "thisOpenSceneDialogOkBack",     "thisOpenActivity",
        "thisOpenResult",                "thisOpenSceneRewardedVideo",
        "thisOpenSceneShop",             "thisOpenMenuList",
        "thisOpenClientMessage",         "thisOpenLoadSaveRiddle",
        "thisOpenMenuSymbolicsRiddles",  "thisOpenUsersRiddlesFilters",
        "thisOpenUsersRiddlesLanguages", "thisOpenUsersRiddlesAuthors",
        "thisOpenUsersRiddlesDetailsRiddle", "thisOpenRiddleMenu",
        "thisOpenDetailsRiddle",         "thisOpenBecomeTranslator"};
    // Compares content and order in one go, so a flag added to WatchedOverlayFlags has to be added
    // to the list above as well.
    EXPECT_EQ(std::vector<std::string_view>(WatchedOverlayFlags.begin(), WatchedOverlayFlags.end()), watched);
    for (std::string_view flag : watched) {
        // Nothing may be set at the start of a round. Only then does the next check prove that
        // this one flag is enough, which is why each round clears its flag at the end.
        EXPECT_FALSE(anyWatchedFlagSet(scenes));
        scenes.setVariable(std::string(flag), true);
        EXPECT_TRUE(anyWatchedFlagSet(scenes)) << flag;
        scenes.setVariable(std::string(flag), false);
    }
    // Flags that must not count as a watched overlay. showDialog is among them because the
    // decision receives it as a fact of its own, ahead of the overlays.
    for (const char* unwatched : {"thisOpenSymbolicHintHelp", "thisOpenSaveRiddleSolvingSteps",
                                  "thisOpenUsersRiddlesChoiceLang", "showDialog"}) {
        scenes.setVariable(unwatched, true);
        EXPECT_FALSE(anyWatchedFlagSet(scenes)) << unwatched;
        scenes.setVariable(unwatched, false);
    }
}

// Starts each test at the main menu with two small overlays registered, one whose flag the back
// key watches and one whose flag it does not. Both add to the same counter.
struct BackKeyOnScenes : ::testing::Test {
    void SetUp() override {
        b.rt().scenes().registerScene("test.sideMenu", [this] {
            return std::make_unique<FlagOverlay>("thisOpenMenuList", overlayHidden);
        });
        b.rt().scenes().registerScene("test.help", [this] {
            return std::make_unique<FlagOverlay>("thisOpenSymbolicHintHelp", overlayHidden);
        });
        // An empty scene is enough here, since the decision goes by the name of the current scene
        // and not by its content.
        b.rt().scenes().registerScene("scenes.reloadRiddle", [] { return std::make_unique<engine::Scene>(); });
        b.start();
        // Lets 2100 ms of virtual time pass for the start sequence; the check after it stops the
        // test if the menu has not been reached.
        b.host.advance(2100);
        ASSERT_EQ(b.current(), "scenes.menu");
    }
    void open(const std::string& overlay) {
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::Fade;
        o.time = 60;
        b.rt().scenes().showOverlay(overlay, std::move(o));
        // Longer than the 60 ms fade, so the overlay stands fully open when the test goes on.
        b.host.advance(100);
    }
    rig::Boot b;
    int overlayHidden = 0;
};

TEST_F(BackKeyOnScenes, AnOverlayIsHiddenThenTheMenuEndsTheApp) {
    open("test.sideMenu");
    EXPECT_EQ(b.rt().scenes().overlayName(), "test.sideMenu");
    // The return value tells whether the key was taken: false for a key that is passed on, true
    // for a back press that was handled.
    EXPECT_FALSE(engine::testkit::pressKey(b.host, "a"));
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_EQ(b.rt().scenes().overlayName(), "");
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_EQ(b.exitProcessCalls, 0);

    // With the overlay gone the same key now meets the bare menu, and off Android that ends the
    // process directly, without a request to the platform.
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    EXPECT_EQ(b.exitProcessCalls, 1);
    EXPECT_EQ(b.host.native().exitRequests, 0);
}

TEST_F(BackKeyOnScenes, ADialogIsClosedWithItsFadeAndTheAppGoesOn) {
    Dialogs& kit = b.app.dialogs;
    ASSERT_NE(kit.beginDialog(), nullptr);
    // The dialog is built between beginDialog and finishDialog. Once finished with the scene
    // manager at hand, it has the showDialog flag set, and that flag is what the back key goes by.
    kit.finishDialog(&b.rt().scenes());
    EXPECT_TRUE(b.rt().scenes().getVariable("showDialog"));

    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    EXPECT_EQ(kit.status(), Dialogs::Status::Hide);
    // Pressed again during the fade: absorbed.
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    // The status changes at the press, but the flag stays up until the fade is over. It is still
    // set after 290 ms and cleared by 310 ms, so the fade ends in between.
    b.host.advance(290);
    EXPECT_TRUE(b.rt().scenes().getVariable("showDialog"));
    b.host.advance(20);
    EXPECT_FALSE(b.rt().scenes().getVariable("showDialog"));
    EXPECT_EQ(kit.status(), Dialogs::Status::None);
    EXPECT_EQ(engine::testkit::find(b.rt(), "dialog"), nullptr);
    EXPECT_EQ(b.exitProcessCalls, 0);
    EXPECT_EQ(b.current(), "scenes.menu");
}

TEST_F(BackKeyOnScenes, AnUnwatchedOverlayGoesWithItsScreenToAFreshMenu) {
    b.rt().scenes().gotoScene("scenes.preview");
    b.host.flush();
    // The flag of this overlay is not watched, so the key is decided by the scene beneath it: the
    // logo screen, which leads back to the menu.
    open("test.help");
    engine::Scene* oldMenu = b.rt().scenes().findScene("scenes.menu");
    ASSERT_NE(oldMenu, nullptr);
    // The raw pointer must not be used once the scene is removed, and a new menu could even get
    // the same address. The weak pointer can still be asked whether the old view exists.
    const std::weak_ptr<void> oldMenuView = oldMenu->view().liveness();
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_EQ(b.rt().scenes().overlayName(), "");
    EXPECT_EQ(overlayHidden, 1);
    // Removed and built afresh: the old menu's display is gone, a new one shows.
    EXPECT_TRUE(oldMenuView.expired());
    engine::Scene* newMenu = b.rt().scenes().findScene("scenes.menu");
    ASSERT_NE(newMenu, nullptr);
    EXPECT_FALSE(newMenu->view().liveness().expired());
    EXPECT_TRUE(engine::testkit::isShown(b.rt(), "menuTitle"));
}

TEST_F(BackKeyOnScenes, TheLoadingScreenIgnoresTheKeyAndAnAlertKeepsItsScreen) {
    b.rt().scenes().gotoScene("scenes.reloadRiddle");
    b.host.flush();
    // Ignored is not the same as passed on: the press is reported as handled, yet the scene stays.
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.reloadRiddle");

    b.rt().scenes().gotoScene("scenes.preview");
    b.host.flush();
    b.rt().native().showAlert("Alert", "text", {"OK"}, [](int) {});
    // While a native alert is open the press is passed on and the scene stays. After the alert is
    // answered, the same key on the same screen leads to the menu.
    EXPECT_FALSE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.preview");
    b.host.native().answerAlert(1);
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.menu");
}

TEST(BackKeyOnAndroid, TheMenuAsksThePlatformToEndTheApp) {
    rig::Boot b(rig::androidPhone());
    b.start();
    b.host.advance(2100);
    // The announcement has to be closed first, so that the press meets the bare menu.
    b.closeAnnouncement();
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    // The reverse of the desktop case: one request to the platform and no direct end of the
    // process.
    EXPECT_EQ(b.host.native().exitRequests, 1);
    EXPECT_EQ(b.exitProcessCalls, 0);
}
