// Where the main menu's parts stand on the windows a player opens: every part
// inside the visible area, none over another, the gift on the picture, and
// the parts stacked only where the screen is portrait or square-ish.
#include "config.hpp"
#include "lib/menuLayout.hpp"

#include <engine/screen.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

engine::Rect box(engine::Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) { return !a.intersect(b).empty(); }

bool inside(const engine::Rect& r, const engine::ScreenBounds& s) {
    return r.x >= s.minX && r.y >= s.minY && r.right() <= s.maxX && r.bottom() <= s.maxY;
}

// The introduction's height as a wrapped text of about 180 words at size 20.
double textHeight(double width) { return 27 * std::ceil(3200 / width); }

TEST(MenuLayout, NothingOverlapsAndEverythingIsOnScreenAtEveryWindowSize) {
    struct Case {
        int width, height;
        bool stacked;
    };
    const Case cases[] = {
        {1280, 720, false}, {1920, 1080, false}, {1366, 768, false}, {1024, 768, false}, {800, 600, false},
        {1280, 1024, false}, {2560, 1080, false}, {1000, 1000, true}, {540, 960, true}, {720, 1280, true},
        {600, 800, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        const engine::Screen screen(config::contentSize(c.width, c.height), c.width, c.height);
        const engine::ScreenBounds& s = screen.bounds();
        const menu::Layout l = menu::menuLayout(s, textHeight);
        EXPECT_EQ(l.stacked, c.stacked) << what;

        std::vector<std::pair<std::string, engine::Rect>> parts;
        parts.emplace_back("picture", box(l.picture, l.pictureSize, l.pictureSize));
        parts.emplace_back("panel", box(l.panel, l.panelSize.width, l.panelSize.height));
        for (std::size_t i = 0; i < l.buttons.size(); ++i)
            parts.emplace_back("button " + std::to_string(i), box(l.buttons[i], l.buttonWidth, menu::ButtonHeight));
        for (std::size_t i = 0; i < l.icons.size(); ++i)
            parts.emplace_back("icon " + std::to_string(i), box(l.icons[i], menu::IconSize, menu::IconSize));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i].second, s)) << what << ": " << parts[i].first;
            for (std::size_t k = i + 1; k < parts.size(); ++k)
                EXPECT_FALSE(overlap(parts[i].second, parts[k].second))
                    << what << ": " << parts[i].first << " and " << parts[k].first;
        }
        // The panel's text fits its panel.
        EXPECT_LE(l.panelTextWidth, l.panelSize.width - 2 * menu::PanelTextInset + 1e-9) << what;
        EXPECT_LE(textHeight(l.panelTextWidth), l.panelSize.height - 60) << what;
        // The gift's circle lies on the picture.
        EXPECT_LE(std::hypot(l.gift.x - l.picture.x, l.gift.y - l.picture.y) + l.giftRadius, l.pictureSize / 2) << what;
        EXPECT_GE(l.pictureSize, 200) << what;
    }
}

TEST(MenuLayout, TheLandscapeScreenKeepsTheDrawnPlaces) {
    const engine::Screen screen(config::contentSize(1280, 720), 1280, 720);
    const menu::Layout l = menu::menuLayout(screen.bounds(), textHeight);
    // The picture and the buttons on the quarter line, the buttons 140, 85
    // and 30 above the bottom, the gift 190 below the top, the panel at three
    // quarters less 10.
    EXPECT_DOUBLE_EQ(l.picture.x, 240);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(l.buttons[i].x, 240);
    EXPECT_DOUBLE_EQ(l.buttons[0].y, 540 - 140);
    EXPECT_DOUBLE_EQ(l.buttons[2].y, 540 - 30);
    EXPECT_DOUBLE_EQ(l.gift.y, 190);
    EXPECT_DOUBLE_EQ(l.panel.x, 710);
    EXPECT_DOUBLE_EQ(l.buttonWidth, 400);
    EXPECT_DOUBLE_EQ(l.icons[0].x, 40);
    EXPECT_DOUBLE_EQ(l.icons[3].x, 40 + 3 * 65);
}

}  // namespace
