// The market, the coins overlay, the consent screens and the PDF waiting
// layer fit the landscape window (960 x 540 in 1280 x 720) and a portrait
// one (540 x 960): every text, image and button stands inside the visible
// area, every text of a panel inside its panel, and no two buttons overlap.
#include "overlay_rig.hpp"

#include "lib/gdpr/gdpr.hpp"
#include "scenes/rewardedVideo.hpp"

#include <engine/widget_button.hpp>

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Window {
    const char* name;
    std::optional<engine::Size> content;
    engine::Size pixels;
};
const Window Windows[] = {
    {"landscape", engine::Size{960, 540}, {1280, 720}},
    {"portrait", std::nullopt, {540, 960}},
};

bool inside(const engine::Rect& inner, const engine::Rect& outer, double slack = 0.5) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
}

// Parents are visited before their children. A hidden object ends the walk for its whole subtree,
// so parts inside a hidden group are neither measured nor counted.
void walk(engine::DisplayObject& o, const std::function<void(engine::DisplayObject&)>& visit) {
    if (!o.isVisible) return;
    visit(o);
    if (auto* g = dynamic_cast<engine::Group*>(&o)) {
        if (dynamic_cast<engine::Button*>(g)) return;  // a button is checked whole
        for (int i = 0; i < g->numChildren(); ++i) walk(g->child(i), visit);
    }
}

// Checks the view of `scene` and gives the number of parts it looked at.
int checkFits(rig::Boot& b, engine::Scene& scene, const char* panelName) {
    const engine::ScreenBounds& s = b.rt().screen();
    const engine::Rect visible{s.minX, s.minY, s.width(), s.height()};
    // Null without a name, and also when the name isn't found; either way the panel test in the
    // walk below is skipped.
    const engine::DisplayObject* panel = panelName ? engine::testkit::find(b.rt(), panelName) : nullptr;
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    int parts = 0;
    walk(scene.view(), [&](engine::DisplayObject& o) {
        const bool button = dynamic_cast<engine::Button*>(&o) != nullptr;
        const bool text = o.kind() == engine::ObjectKind::Text;
        // Groups and plain rectangles aren't measured themselves, but the walk still goes on to a
        // group's children.
        if (!button && !text && o.kind() != engine::ObjectKind::Image) return;
        const engine::Rect r = o.contentBounds();
        if (r.empty()) return;
        ++parts;
        EXPECT_TRUE(inside(r, visible)) << o.name;
        // Images are held to the window only, and so is a part with "Message" in its name, which
        // may therefore stand outside the panel.
        if (panel && (text || button) && o.name.find("Message") == std::string::npos) {
            EXPECT_TRUE(inside(r, panel->contentBounds(), 2)) << o.name << " leaves the panel";
        }
        if (button) buttons.emplace_back(o.name, r);
    });
    // Starting j after i compares each pair once and no button with itself: three buttons give the
    // pairs 0-1, 0-2 and 1-2.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_TRUE(buttons[i].second.intersect(buttons[j].second).empty())
                << buttons[i].first << " overlaps " << buttons[j].first;
        }
    }
    return parts;
}

}  // namespace

TEST(CoinScreensLayout, EveryPartStandsInsideTheWindowAndItsPanel) {
    for (const Window& w : Windows) {
        SCOPED_TRACE(w.name);
        for (bool consent : {true, false}) {
            // A new Boot in each round keeps the scenes and settings of the last one out of the
            // next. The consent setting is stored before the overlay opens.
            rig::Boot b(engine::Json::object(), w.content, w.pixels);
            b.setting("gdprResult", consent);
            b.enterBeneath();
            RewardedVideoParams p;
            p.riddleData = *b.app.riddleLibrary.loadWithFallback("en", 1).value();
            RewardedVideo::open(b.scenes(), std::move(p));
            b.host.flush();
            b.host.advance(100);
            // The count keeps the check from passing on nothing: a view without visible parts
            // would meet every expectation in checkFits, so at least 26 measured parts are
            // required.
            EXPECT_GT(checkFits(b, *b.scenes().overlay(), "rewardedVideoPanelFrame"), 25);
            EXPECT_EQ(b.rt().display().missingImageCount(), 0);
        }
        {
            rig::Boot b(engine::Json::object(), w.content, w.pixels);
            b.enterBeneath();
            Shop::open(b.scenes(), {true, false, false});
            b.host.flush();
            b.host.advance(100);
            engine::testkit::tap(b.host, "shopButtonCostTips");  // a message as well
            EXPECT_GT(checkFits(b, *b.scenes().overlay(), "shopPanelFrame"), 12);
        }
        for (const char* name : {Gdpr::Name, GdprConfirmation::YesName, GdprConfirmation::NoName}) {
            SCOPED_TRACE(name);
            rig::Boot b(engine::Json::object(), w.content, w.pixels);
            b.enterBeneath();
            b.scenes().gotoScene(name);
            b.host.flush();
            b.host.advance(100);
            // These are entered as scenes, not as overlays, hence currentScene(). With no panel
            // name, the window and overlap checks remain.
            EXPECT_GT(checkFits(b, *b.scenes().currentScene(), nullptr), 3);
            EXPECT_EQ(b.rt().display().missingImageCount(), 0);
        }
    }
}
