// Every interface language's texts stay inside their boxes on the overlays:
// long translations wrap or are set smaller, never spill over a frame.
#include "overlay_rig.hpp"

#include "lib/languages.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/result.hpp"
#include "scenes/shop.hpp"

#include <gtest/gtest.h>

namespace {

// Carries out the queued scene change, then gives the overlay 100 ms, so that bounds are measured
// on a settled layout.
void settle(rig::Boot& b) {
    b.host.flush();
    b.host.advance(100);
}

// Goes through the scene manager instead of an overlay's own buttons, so one helper closes all
// three kinds before the next one opens.
void closeOverlay(rig::Boot& b) {
    b.scenes().hideOverlay();
    settle(b);
}

}  // namespace

// One game runs through all languages, opening the result, the dialog and the market in turn and
// comparing the bounds of the drawn objects.
TEST(OverlayTexts, EveryLanguageStaysInsideItsBoxes) {
    rig::Boot b;
    b.enterBeneath();
    const engine::ScreenBounds& s = b.rt().screen();
    // The middle is taken from both edges because minX need not be 0.
    const double cx = (s.minX + s.maxX) / 2;
    for (std::string_view id : LanguageIds) {
        SCOPED_TRACE(std::string(id));
        // Set before any overlay opens, so that each one is built with this language's texts.
        b.setLanguage(std::string(id));

        ResultParams r;
        r.thematicRiddle = true;
        r.level = play::LevelKey::number(12).value();
        // 360000 / 3600 is 100 hours, which needs a third digit for the hours.
        r.seconds = 360000;  // the widest time
        engine::SceneOptions o;
        o.params = r;
        b.scenes().showOverlay(ResultOverlay::Name, std::move(o));
        settle(b);
        const engine::Rect panel = b.get("resultPanelFill").contentBounds();
        for (const char* name : {"resultTitle", "resultTime"}) {
            const engine::Rect t = b.get(name).contentBounds();
            EXPECT_GE(t.x, panel.x) << name;
            EXPECT_LE(t.right(), panel.right()) << name;
        }
        const engine::Rect ok = b.get("resultOk").contentBounds();
        const engine::Rect box = b.get("resultOkBox").contentBounds();
        // The button's text must leave at least 10 units of the box's width free; a box 100 wide
        // takes a text of up to 90.
        EXPECT_LE(ok.width, box.width - 10) << "inside the box's frame";
        closeOverlay(b);

        // These are interface texts put to the player as questions; the last one gets its question
        // mark here, so the measured string includes it.
        for (auto [section, key, suffix] : {std::tuple{"sceneRiddle", "buttonBackText", ""},
                                            std::tuple{"sceneRiddle", "buttonCleanText", ""},
                                            std::tuple{"sceneSetting", "reset", "?"}}) {
            const std::string question = b.app.languages.getTextByLanguage(section, key) + suffix;
            // An empty question would pass the height check without proving anything, so the test
            // stops here.
            ASSERT_FALSE(question.empty()) << key;
            DialogOkBack::open(b.scenes(), {question, std::string("x")});
            settle(b);
            const engine::Text& q = b.text("dialogOkBackText");
            // A wrapped text grows in height with each line, so height is what a long translation
            // would exceed.
            EXPECT_LE(q.contentBounds().height, 110.5) << key;
            closeOverlay(b);
        }

        Shop::open(b.scenes(), {true, false, false});
        settle(b);
        const engine::Rect shopPanel = b.get("shopPanelFill").contentBounds();
        const engine::Rect title = b.get("shopTitle").contentBounds();
        const engine::Rect back = b.get("shopBackButton").contentBounds();
        EXPECT_GT(title.x, back.right()) << "clear of the back button";
        // The title has to stay centred on the screen while clear of the back button, which limits
        // how wide it may grow.
        EXPECT_NEAR(title.x + title.width / 2, cx, 0.5);
        const engine::Rect row = b.get("shopTipsForCellsRow").contentBounds();
        const engine::Rect rowTitle = b.get("shopTipsForCellsTitle").contentBounds();
        const engine::Rect cost = b.get("shopCostTips").contentBounds();
        const engine::Rect tipsLabel = b.get("shopTipsBalanceLabel").contentBounds();
        EXPECT_LT(rowTitle.right(), cost.x) << "the row's title stays left of its price";
        // y grows downwards, so a bottom smaller than the label's y means the title ends above it.
        EXPECT_LT(rowTitle.bottom(), tipsLabel.y) << "and above its balance";
        EXPECT_LE(row.right(), shopPanel.right());
        for (const char* name : {"shopCoinsBalanceLabel", "shopTipsBalanceLabel"}) {
            EXPECT_GE(b.get(name).contentBounds().x, shopPanel.x) << name;
        }
        closeOverlay(b);
    }
}
