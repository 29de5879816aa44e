// The modal dialog kit: building a dialog with its defaults, the image
// buttons and their focus, the request rule over the four states, what a
// hide leaves behind, and how taps pass or stop.
#include "overlay_rig.hpp"

#include <engine/widget_button.hpp>
#include <gtest/gtest.h>

namespace {

// Dialog state lives in the app inside the Boot, so it carries over between the steps of a test
// but not from one test to another.
struct Kit : ::testing::Test {
    void SetUp() override { b.enterBeneath(); }
    Dialogs& kit() { return b.app.dialogs; }
    // A small dialog with a title, no long text and no buttons; tests add what they need to the
    // returned copy.
    ShowDialogParams question(const std::string& title = "Rate Our App?") {
        ShowDialogParams p;
        p.sceneManager = &b.scenes();
        p.titleText = title;
        p.backgroundWidth = 520;
        p.backgroundHeight = 140;
        return p;
    }
    // The offsets count from the screen centre, but x is the button's left edge and y its vertical
    // middle. With a width of 150, an offset of -170 covers -170 to -20, which leaves a gap of 40
    // before a button placed at 20.
    ImageRectParams button(const std::string& id, double dx, double dy, std::function<bool()> listener = {}) {
        const engine::ScreenBounds& s = b.rt().screen();
        ImageRectParams p;
        p.id = id;
        p.filename = "lib/dialogs/res/button.png";
        p.width = 150;
        p.height = 50;
        p.x = s.centerX + dx;
        p.y = s.centerY + dy;
        p.name = id + " label";
        p.listener = std::move(listener);
        return p;
    }
    // One unit more than the fade of 300, so the fade is over on return. A test that waits for a
    // queued dialog still advances the time further.
    void hideAndWait() {
        kit().hideDialog({300, 1});
        b.host.advance(301);
        b.host.flush();
    }
    rig::Boot b;
};

}  // namespace

TEST_F(Kit, BuildsThePanelTitleTextAndButtonsWithTheirDefaults) {
    ShowDialogParams p;
    p.sceneManager = &b.scenes();
    p.titleText = "Feedback";
    p.longText = "Would you mind giving us some feedback?";
    p.buttons = {button("No", -170, 40), button("Send", 20, 40)};
    engine::Group* dialog = kit().showDialog(p);
    // Fatal on failure, because the dialog is dereferenced below.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle);
    EXPECT_TRUE(b.scenes().getVariable("showDialog"));
    // In the top layer, above every scene.
    EXPECT_EQ(dialog->parent(), &b.rt().topLayer());

    const engine::ScreenBounds& s = b.rt().screen();
    const engine::Rect panel = b.get("dialogBackgroundFill").contentBounds();
    EXPECT_NEAR(panel.x + panel.width / 2, s.centerX, 0.5);
    EXPECT_NEAR(panel.y + panel.height / 2, s.centerY, 0.5);
    // No background size was given, so the panel takes half the content's width and height.
    EXPECT_NEAR(b.get("dialogBackgroundImage").contentBounds().width, s.contentWidth / 2, 0.5);
    EXPECT_NEAR(b.get("dialogBackgroundImage").contentBounds().height, s.contentHeight / 2, 0.5);
    const engine::Text& title = b.text("dialogTitle");
    EXPECT_EQ(title.style().font, engine::SystemFontBold);
    EXPECT_EQ(title.style().fontSize, 30);
    // Centred at the panel's top edge plus half the font size, moved down by 5.
    const engine::Rect t = title.contentBounds();
    // A quarter of the content height is half the panel's height, which leads from the centre to
    // the top edge; 15 is half of the font size 30.
    EXPECT_NEAR(t.y + t.height / 2, s.centerY - s.contentHeight / 4 + 15 + 5, 0.5);
    const engine::Text& text = b.text("dialogText");
    // The text wraps at the panel's width less 50.
    EXPECT_EQ(text.wrapWidth(), s.contentWidth / 2 - 50);
    EXPECT_EQ(text.align(), engine::Align::Left);
    // The long text's box is centred on the content centre; the text starts at its top.
    EXPECT_NEAR(text.contentBounds().y, s.centerY - (s.contentHeight / 2 - 30 - 50) / 2, 0.5);

    // Fatal on failure, since both elements are read by index. The order is that of the
    // parameters.
    ASSERT_EQ(kit().buttons().size(), 2u);
    EXPECT_EQ(kit().buttons()[0].id, "No");
    EXPECT_EQ(kit().buttons()[1].id, "Send");
    const engine::Rect no = b.get("No").contentBounds();
    EXPECT_NEAR(no.x, s.centerX - 170, 0.5) << "left edge at x";
    EXPECT_NEAR(no.y + no.height / 2, s.centerY + 40, 0.5) << "vertical centre at y";
    const engine::Rect label = b.get("NoLabel").contentBounds();
    // 75 is half the button's width, so the label is centred on it. Its object is found under the
    // button's id followed by "Label".
    EXPECT_NEAR(label.x + label.width / 2, no.x + 75, 0.5);
    EXPECT_EQ(b.rt().display().missingImageCount(), 0);
}

TEST_F(Kit, AButtonWithoutANameHasNoLabel) {
    ShowDialogParams p = question();
    ImageRectParams stars = button("stars", -170, -25);
    // A single underscore stands for no name: the image is built, but no label object is.
    stars.name = "_";
    stars.filename = "lib/dialogs/res/stars3.png";
    stars.alpha = 0.2;
    p.buttons = {stars};
    kit().showDialog(p);
    EXPECT_EQ(engine::testkit::find(b.rt(), "starsLabel"), nullptr);
    EXPECT_EQ(b.get("stars").alpha, 0.2);
}

TEST_F(Kit, FocusLightsOneButtonAtATime) {
    ShowDialogParams p = question();
    ImageRectParams ok = button("OK", 90, 35);
    ok.focus = true;
    p.buttons = {button("Cancel", -240, 35), button("Later", -75, 35), ok};
    kit().showDialog(p);
    // Compares with the exact focus value, so a button that is only partly brightened doesn't
    // count as lit.
    auto lit = [&](const std::string& id) { return kit().button(id)->brightness == Dialogs::FocusBrightness; };
    EXPECT_TRUE(lit("OK"));
    EXPECT_FALSE(lit("Cancel"));
    EXPECT_FALSE(lit("Later"));
    // Moving the focus must also put out the button that had it, not just light the new one; its
    // brightness returns to 0.
    kit().setFocusImageRect("Later");
    EXPECT_TRUE(lit("Later"));
    EXPECT_FALSE(lit("OK"));
    EXPECT_FALSE(lit("Cancel"));
    EXPECT_EQ(kit().button("OK")->brightness, 0);
}

TEST_F(Kit, TheRequestRuleOverTheFourStates) {
    int built = 0;
    auto request = [&](const std::string& title) {
        // The title is captured by copy because a waiting request runs after this lambda has
        // returned, when its parameter no longer exists. The counter outlives every request and is
        // captured by reference. The result is true for a request that is built or waits, and
        // false for one that is dropped.
        return kit().requestDialog([&, title] {
            ++built;
            kit().showDialog(question(title));
        });
    };
    // none: built at once.
    EXPECT_EQ(kit().status(), Dialogs::Status::None);
    EXPECT_TRUE(request("first"));
    EXPECT_EQ(built, 1);
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle);
    // idle: dropped, also for another kind of dialog.
    EXPECT_FALSE(request("second"));
    // The refused request must not have run, and it isn't kept either: "second" never turns up in
    // the rest of the sequence.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(b.text("dialogTitle").text(), "first");
    // hide: both wait; the first builds once the fade is over, the second after that one.
    kit().hideDialog({300, 1});
    EXPECT_EQ(kit().status(), Dialogs::Status::Hide);
    EXPECT_TRUE(b.scenes().getVariable("showDialog")) << "still true while fading";
    EXPECT_TRUE(request("third"));
    EXPECT_TRUE(request("fourth"));
    // Requests queue up in order during the fade; a later one doesn't replace an earlier one.
    EXPECT_EQ(kit().waitingRequests(), 2u);
    // 290 of the 300 have passed, so the fade is still running. The next step brings the total to
    // 400, past its end.
    b.host.advance(290);
    EXPECT_EQ(built, 1) << "never over the fading one";
    b.host.advance(110);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle);
    EXPECT_EQ(b.text("dialogTitle").text(), "third");
    b.host.advance(1000);
    EXPECT_EQ(built, 2) << "the fourth waits while the third is shown";
    // Hiding the third dialog is what lets the fourth go ahead.
    hideAndWait();
    b.host.advance(100);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(b.text("dialogTitle").text(), "fourth");
    EXPECT_EQ(kit().waitingRequests(), 0u);
}

TEST_F(Kit, ShowDialogBuildsNothingWhileADialogExists) {
    kit().showDialog(question("first"));
    // Unlike requestDialog(), a direct call doesn't wait for its turn: it returns null, and the
    // caller must be ready for that.
    EXPECT_EQ(kit().showDialog(question("second")), nullptr);
    EXPECT_EQ(b.text("dialogTitle").text(), "first");
    kit().hideDialog();
    EXPECT_EQ(kit().showDialog(question("third")), nullptr) << "nor while it fades";
}

TEST_F(Kit, AHideForgetsTheButtonsAndASecondHideCannotRemoveTheNextDialog) {
    ShowDialogParams p = question("first");
    p.buttons = {button("OK", 90, 35)};
    kit().showDialog(p);
    ASSERT_EQ(kit().buttons().size(), 1u);
    kit().requestDialog([&] {});  // nothing: a dialog is shown
    kit().hideDialog({300, 1});
    // Asked for during the fade, so it waits and is built once the first dialog is gone.
    kit().requestDialog([&] { kit().showDialog(question("next")); });
    b.host.advance(150);
    // Had this second hide started a fade of its own at 150, it would end at 450, when "next" is
    // already up, and could take that dialog away. The long wait at the end of the test covers
    // that moment.
    kit().hideDialog({300, 1});  // the back key again during the fade: absorbed
    b.host.advance(250);
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle);
    EXPECT_EQ(b.text("dialogTitle").text(), "next");
    // "next" has no buttons, so an entry here could only be the OK left over from the first
    // dialog.
    EXPECT_TRUE(kit().buttons().empty());
    b.host.advance(1000);
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle) << "the next dialog stays";
    EXPECT_TRUE(b.scenes().getVariable("showDialog"));
}

TEST_F(Kit, TapsStopAtTheDialogButPushButtonsBeneathStillAct) {
    bool tapped = false, pushed = false, okTapped = false;
    engine::Group& beneath = b.scenes().currentScene()->view();
    // Placed in the current scene's view, beneath the top layer that holds the dialog.
    engine::RectObject& target = b.rt().display().newRect(beneath, 40, 40, 60, 60);
    target.addTapListener([&](const engine::TouchEvent&) { return tapped = true; });
    engine::ShapeButtonOptions push;
    push.x = 40;
    push.y = 140;
    push.width = 60;
    push.height = 60;
    // Acts on release and not through a tap listener, which is the difference this test is about.
    push.callbacks.onRelease = [&](const engine::ButtonEvent&) { pushed = true; };
    engine::newShapeButton(b.rt(), beneath, push).name = "pushBeneath";

    ShowDialogParams p = question();
    // A listener's result says whether the tap is handled: the assignment yields true and stops
    // it, while the false of the other button lets it go on.
    p.buttons = {button("OK", 90, 35, [&] { return okTapped = true; }),
                 button("Refuses", -240, 35, [] { return false; })};
    kit().showDialog(p);
    engine::testkit::tapAt(b.host, {40, 40});
    EXPECT_FALSE(tapped) << "the tap stops at the dialog's layer";
    engine::testkit::tap(b.host, "pushBeneath");
    EXPECT_TRUE(pushed) << "press and release pass through";
    engine::testkit::tap(b.host, "Refuses");
    EXPECT_FALSE(tapped) << "a listener that lets the tap go still reaches only the layer";
    engine::testkit::tap(b.host, "OK");
    EXPECT_TRUE(okTapped);
}

TEST_F(Kit, TheBackKeyClosesTheDialogWithTheFade) {
    kit().showDialog(question());
    engine::testkit::pressBack(b.host);
    EXPECT_EQ(kit().status(), Dialogs::Status::Hide);
    // Halfway through, the flag is still set; after 350 in all, the dialog must be gone. The key
    // thus starts a fade and doesn't remove the dialog at once.
    b.host.advance(150);
    EXPECT_TRUE(b.scenes().getVariable("showDialog"));
    b.host.advance(200);
    EXPECT_EQ(kit().status(), Dialogs::Status::None);
    EXPECT_FALSE(b.scenes().getVariable("showDialog"));
    EXPECT_EQ(engine::testkit::find(b.rt(), "dialog"), nullptr);
    EXPECT_EQ(b.scenes().currentSceneName(), rig::BeneathScene) << "the key did nothing else";
}

TEST_F(Kit, ADialogOutlivesAChangeOfScene) {
    kit().showDialog(question());
    // The dialog's parent is the top layer and not the view of a scene, so leaving the scene
    // doesn't take it along.
    b.scenes().gotoScene("test.bare");
    b.host.advance(100);
    EXPECT_TRUE(b.shown("dialogTitle"));
    EXPECT_EQ(kit().status(), Dialogs::Status::Idle);
}
