// The side menu over the main menu: what each row does and logs, the rows
// while a dialog of the kit stands, and the ways it closes.
#include "SideRig.hpp"

#include "lib/dialogs/mail.hpp"
#include "lib/listRow.hpp"

#include <gtest/gtest.h>

namespace {

std::string dialogTitle(side::Booted& b) {
    return engine::testkit::find(b.rt(), "dialogTitle") ? b.text("dialogTitle") : std::string();
}

}  // namespace

TEST(SideMenu, EachRowDoesWhatItSaysAndLogsIt) {
    struct Case {
        const char* row;
        const char* event;   // "action|label" under the category "menuList"
        std::string scene;   // the current scene afterwards
        std::string dialog;  // the kit dialog's title afterwards, "" for none
        bool closes;         // the side menu is gone afterwards
    };
    const Case cases[] = {
        {"settings", "Press button Setting|menuList_settingButton", "scenes.setting", "", true},
        {"feedback", "Press button Feedback|menuList_FeedbackButton", "scenes.menu", "Feedback", true},
        {"rateApp", "Press button RateApp|menuList_RateAppButton", "scenes.menu", "Rate the app (touch star)", true},
        {"moreApps", "Press button MoreApps|menuList_MoreAppsButton", "scenes.menu", "", false},
        {"credits", "Press button Credits|menuList_CreditsButton", "scenes.credits", "", true},
        {"about", "Press button About|menuList_AboutButton", "scenes.about", "", true},
        {"exit", "Press button Exit|menuList_ExitButton", "scenes.menu", "", false},
    };
    for (const harness::Setup& shape : side::bothShapes(side::androidPhone()))
        for (const Case& c : cases) {
            SCOPED_TRACE(side::shapeName(shape) + " " + c.row);
            side::Booted b(shape);
            b.openSideMenu();
            EXPECT_TRUE(b.flag("thisOpenMenuList"));
            b.events();
            b.tap(std::string("menuList_") + c.row, 400);
            EXPECT_EQ(b.events(), std::vector<std::string>{std::string("menuList|") + c.event});
            EXPECT_EQ(b.game.current(), c.scene);
            EXPECT_EQ(b.overlay(), c.closes ? "" : "scenes.menuList");
            EXPECT_EQ(b.flag("thisOpenMenuList"), !c.closes);
            EXPECT_EQ(dialogTitle(b), c.dialog);
            EXPECT_EQ(b.flag("showDialog"), !c.dialog.empty());
            const auto& native = b.host().native();
            if (std::string(c.row) == "moreApps") {
                EXPECT_EQ(native.openedUrls, std::vector<std::string>{b.rt().installation().text("developerPageUrl")});
            } else {
                EXPECT_TRUE(native.openedUrls.empty());
            }
            // On Android the system is asked to close the app.
            EXPECT_EQ(native.exitRequests, std::string(c.row) == "exit" ? 1 : 0);
        }
}

TEST(SideMenu, ExitEndsTheProgramAtOnceOffAndroid) {
    side::Booted b;
    int exits = 0;
    b.app().exitProcess = [&exits] { ++exits; };
    b.openSideMenu();
    b.tap("menuList_exit");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(b.host().native().exitRequests, 0);
}

TEST(SideMenu, ARowReleasedWhileAKitDialogShowsRunsNothing) {
    for (const harness::Setup& shape : side::bothShapes()) {
        SCOPED_TRACE(side::shapeName(shape));
        side::Booted b(shape);
        b.openSideMenu();
        // A dialog comes up over the side menu (the rate-app question of a due launch, say).
        ASSERT_TRUE(createFeedback(b.app(), &b.scenes()));
        b.host().advance(50);
        for (const char* row : {"menuList_settings", "menuList_credits", "menuList_about", "menuList_exit"}) {
            SCOPED_TRACE(row);
            const engine::Rect band = engine::testkit::get(b.rt(), row).contentBounds();
            // Away from the dialog, which stands in the middle of the screen.
            engine::testkit::tapAt(b.host(), {band.x + 20, band.y + band.height / 2});
            b.host().advance(200);
            EXPECT_EQ(b.game.current(), "scenes.menu");
            EXPECT_EQ(b.overlay(), "scenes.menuList");
            EXPECT_EQ(b.text("dialogTitle"), "Feedback");
            // The row is not left lit, nor holding the touch.
            auto& fill = dynamic_cast<engine::RectObject&>(engine::testkit::get(b.rt(), row));
            EXPECT_EQ(fill.fill, engine::Paint::linear(listRowFill(false)));
            EXPECT_EQ(b.rt().display().focus(), nullptr);
        }
        // Once the dialog is gone the rows act again.
        b.app().dialogs.hideDialog();
        b.host().advance(400);
        b.tap("menuList_about", 300);
        EXPECT_EQ(b.game.current(), "scenes.about");
    }
}

TEST(SideMenu, TheBackKeyClosesTheSideMenuAndNothingElse) {
    side::Booted b;
    int exits = 0;
    b.app().exitProcess = [&exits] { ++exits; };
    b.openSideMenu();
    b.back();
    EXPECT_EQ(b.overlay(), "");
    EXPECT_EQ(b.game.current(), "scenes.menu");
    EXPECT_FALSE(b.flag("thisOpenMenuList"));
    EXPECT_EQ(exits, 0);
}

TEST(SideMenu, ATapBesideTheRowsClosesIt) {
    for (const harness::Setup& shape : side::bothShapes()) {
        SCOPED_TRACE(side::shapeName(shape));
        side::Booted b(shape);
        const engine::ScreenBounds& s = b.rt().screen();
        for (const engine::Point at : {engine::Point{s.minX + 40, s.minY + 10 + 7 * 55 + 30},  // below the last row
                                       engine::Point{s.minX + 40, s.minY + 10 + 50 + 2.5}}) {  // between the first two
            b.openSideMenu();
            engine::testkit::tapAt(b.host(), at);
            b.host().advance(200);
            EXPECT_EQ(b.overlay(), "");
            EXPECT_EQ(b.game.current(), "scenes.menu");
        }
    }
}

TEST(SideMenu, AStorePageThatCannotBeOpenedSaysSo) {
    side::Booted b;
    b.host().native().openUrlResult = false;
    b.openSideMenu();
    b.tap("menuList_moreApps");
    const auto* alert = b.host().native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Alert");
    EXPECT_EQ(alert->message, "URL is not opened!");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
}
