// The confirmation overlay: what it shows, and what it hands back after OK,
// after the back control and after the back key.
#include "overlay_rig.hpp"

#include "scenes/dialogOkBack.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, so every test gets its own Boot. Within one test
// the Boot is shared, and what one opening leaves behind is there for the next.
struct Confirm : ::testing::Test {
    void SetUp() override { b.enterBeneath(); }
    void open(DialogOkBackParams p) {
        DialogOkBack::open(b.scenes(), std::move(p));
        b.host.flush();
        b.host.advance(100);
    }
    rig::Boot b;
};

}  // namespace

TEST_F(Confirm, HandsBackTheIdAfterOkAndNothingOtherwise) {
    struct Case {
        const char* name;
        DialogOkBackParams params;
        // A plain function pointer is enough because the three closing lambdas below capture
        // nothing; each gets the Boot as its argument.
        void (*close)(rig::Boot&);
        std::string handedBack;
    };
    auto ok = [](rig::Boot& b) { engine::testkit::tap(b.host, "dialogOkBackOkButton"); };
    auto back = [](rig::Boot& b) { engine::testkit::tap(b.host, "dialogOkBackBackButton"); };
    auto key = [](rig::Boot& b) { engine::testkit::pressBack(b.host); };
    // The cases run in this order on one Boot, so each opening follows a completed closing. A
    // missing id and an empty one differ: the first comes back as "idDialogOkBack", the second
    // stays empty.
    const Case cases[] = {
        {"OK", {"Back to the menu?", "gotoMenu"}, ok, "gotoMenu"},
        {"back control", {"Back to the menu?", "gotoMenu"}, back, ""},
        {"back key", {"Start over?", "cleans"}, key, ""},
        {"OK without an id", {"Reset progress?", std::nullopt}, ok, "idDialogOkBack"},
        {"OK with an empty id", {"Reset progress?", std::string()}, ok, ""},
        // Opened again after a confirmation: the mark starts afresh.
        {"back after an earlier OK", {"Back to the menu?", "gotoMenu"}, back, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so that the size of 1 expected below counts this closing alone.
        b.handBacks.clear();
        open(c.params);
        EXPECT_TRUE(b.scenes().getVariable("thisOpenSceneDialogOkBack"));
        c.close(b);
        b.host.flush();
        // Fatal on failure, since the lines below read element 0.
        ASSERT_EQ(b.handBacks.size(), 1u);
        EXPECT_EQ(b.handBacks[0].handler, "dialogOkBackHandler");
        EXPECT_EQ(b.handBacks[0].id, c.handedBack);
        EXPECT_FALSE(b.handBacks[0].openFlag) << "cleared before the handler runs";
        b.host.advance(200);
        EXPECT_EQ(b.scenes().overlayName(), "");
        // Checked again after more time has passed: closing the overlay must not call the handler
        // a second time.
        EXPECT_EQ(b.handBacks.size(), 1u);
    }
}

TEST_F(Confirm, ShowsTheQuestionInItsBoxInThePanel) {
    open({std::string("Back to the menu?"), std::string("gotoMenu")});
    const engine::ScreenBounds& s = b.rt().screen();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const engine::Text& q = b.text("dialogOkBackText");
    EXPECT_EQ(q.text(), "Back to the menu?");
    const engine::Rect box = q.contentBounds();
    // The panel's top left corner lies 200 left of and 100 above the centre, and the text box
    // starts 15 inside it. A panel 400 wide less 15 on both sides gives the width of 370.
    EXPECT_NEAR(box.x, cx - 200 + 15, 0.5);
    EXPECT_NEAR(box.y, cy - 100 + 15, 0.5);
    EXPECT_NEAR(box.width, 370, 0.5);
    EXPECT_EQ(q.align(), engine::Align::Center);
    const engine::Rect backRect = b.get("dialogOkBackBackButton").contentBounds();
    const engine::Rect okRect = b.get("dialogOkBackOkButton").contentBounds();
    // contentBounds() gives the left edge, so half of a 50 wide button is added to reach its
    // centre, 60 to the left of the middle.
    EXPECT_NEAR(backRect.x + 25, cx - 60, 0.5);
    EXPECT_NEAR(okRect.x + 25, cx + 60, 0.5);
    EXPECT_NEAR(okRect.y + 25, cy + 60, 0.5);
    EXPECT_EQ(b.rt().display().missingImageCount(), 0);
}

TEST_F(Confirm, WithoutATextItShowsTheTestMessage) {
    open({});
    EXPECT_EQ(b.text("dialogOkBackText").text(), "Test message");
}

TEST_F(Confirm, ALongQuestionStaysInsideItsBox) {
    // Four lines at the full size would run past the box's 110 units.
    const std::string question = "Do you really want to reset all of your progress in every riddle of every kind?";
    open({question, std::string("reset")});
    const engine::Text& t = b.text("dialogOkBackText");
    EXPECT_LE(t.contentBounds().height, 110.5);
    // 30 is the full size, so a smaller value shows that the text was shrunk to fit the height
    // checked above.
    EXPECT_LT(t.style().fontSize, 30);
    EXPECT_EQ(t.text(), question) << "set smaller, not cut";
}

TEST_F(Confirm, ATapBesideThePanelReachesNothingBeneath) {
    bool tappedBeneath = false;
    engine::Group& beneath = b.scenes().currentScene()->view();
    engine::RectObject& r = b.rt().display().newRect(beneath, 30, 30, 40, 40);
    // The assignment yields true, so the listener also reports the tap as handled. It is added
    // before the overlay opens, and the overlay then lies above it.
    r.addTapListener([&](const engine::TouchEvent&) { return tappedBeneath = true; });
    open({std::string("Start over?"), std::string("cleans")});
    engine::testkit::tapAt(b.host, {30, 30});
    EXPECT_FALSE(tappedBeneath);
    // The tap beside the panel must not close the overlay either.
    EXPECT_EQ(b.scenes().overlayName(), DialogOkBack::Name);
}

namespace {
// Relative luminance and contrast ratio as readability guidelines define them.
double luminance(engine::Color c) {
    // Turns an sRGB channel from 0 to 1 into linear light, with a straight line near black and a
    // power curve above it: 0.5 becomes about 0.214.
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(engine::Color a, engine::Color b) {
    // Taking the larger value as the numerator makes the order of the two colours irrelevant. The
    // ratio runs from 1 for equal colours to 21 for black on white, 1.05 / 0.05.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

TEST_F(Confirm, TheQuestionReadsClearlyOnThePanel) {
    open({std::string("Back to the menu?"), std::string("gotoMenu")});
    // A cast to a reference throws when the object is of another type, so a changed panel fails
    // the test here instead of giving a null pointer.
    const auto& fill = dynamic_cast<const engine::RectObject&>(b.get("dialogOkBackPanelFill"));
    // The contrast is worked out from a single background colour, which holds only for a solid
    // fill.
    ASSERT_EQ(fill.fill.kind, engine::Paint::Kind::Solid);
    EXPECT_GE(contrast(b.text("dialogOkBackText").color(), fill.fill.color), 4.5);
}
