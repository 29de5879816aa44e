// Rendering: SVG images at two sizes, image sheets, missing images and the
// text cache that keeps an unchanged frame from rasterising text again.
#include "support/TempDir.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {
// The colour at a pixel of a frame.
std::array<int, 4> pixel(const Bitmap& b, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4;
    return {b.rgba[i], b.rgba[i + 1], b.rgba[i + 2], b.rgba[i + 3]};
}

struct Fixture {
    harness::TempDir folder{"render"};
    const std::filesystem::path& dir = folder.path();
    Fixture() {
        std::filesystem::create_directories(dir / "img");
        std::ofstream(dir / "img/disc.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
               "<circle cx=\"5\" cy=\"5\" r=\"5\" fill=\"#ed6739\"/></svg>";
        std::ofstream(dir / "img/sheet.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
               "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
               "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";
    }
};
}  // namespace

TEST(Render, SvgIsRasterisedAtTheDrawnSize) {
    Fixture f;
    HeadlessHost h({.pixelWidth = 200, .pixelHeight = 200, .resourceDir = f.dir});
    for (int size : {16, 160}) {
        ImageLoader& loader = h.runtime().display().imageLoader();
        auto img = loader.load("img/disc.png", size, size);  // the .png name finds the .svg
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, size);
        EXPECT_EQ(img->height, size);
        auto centre = pixel(*img, size / 2, size / 2);
        EXPECT_EQ(centre[0], 0xed);
        EXPECT_EQ(centre[3], 255);
        EXPECT_LT(pixel(*img, 0, 0)[3], 10);  // outside the disc
    }
}

TEST(Render, SheetFramesAndMissingImages) {
    Fixture f;
    HeadlessHost h({.pixelWidth = 200, .pixelHeight = 100, .resourceDir = f.dir});
    Runtime& rt = h.runtime();
    auto sheet = ImageSheet::grid("img/sheet.png", 10, 10, 2, {20, 10});
    rt.display().newImage(rt.sceneLayer(), sheet, 1, 50, 50, 40, 40);
    Image& blue = rt.display().newImage(rt.sceneLayer(), sheet, 2, 150, 50, 40, 40);
    Bitmap frame = h.renderFrame();
    EXPECT_EQ(pixel(frame, 50, 50)[0], 255);
    EXPECT_EQ(pixel(frame, 150, 50)[2], 255);
    blue.setFrame(1);
    frame = h.renderFrame();
    EXPECT_EQ(pixel(frame, 150, 50)[0], 255);
    EXPECT_EQ(rt.display().missingImageCount(), 0);
    rt.display().newImage(rt.sceneLayer(), "img/nothing.png", 100, 50, 20, 20);
    h.renderFrame();
    h.renderFrame();
    EXPECT_EQ(rt.display().missingImageCount(), 1);
}

TEST(Render, BackgroundShapesAndLetterbox) {
    HeadlessHost h({.pixelWidth = 300, .pixelHeight = 200, .contentSize = Size{100, 100}});
    Runtime& rt = h.runtime();
    const ScreenBounds& s = rt.screen();
    EXPECT_DOUBLE_EQ(s.pixelScale, 2);
    EXPECT_DOUBLE_EQ(s.minX, -25);
    EXPECT_DOUBLE_EQ(s.maxX, 125);
    RectObject& r = rt.display().newRect(rt.sceneLayer(), 50, 50, 20, 20);
    r.setFillColor({1, 0, 0, 1});
    Bitmap frame = h.renderFrame();
    auto bg = pixel(frame, 5, 5);
    EXPECT_EQ(bg[0], 37);
    EXPECT_EQ(bg[1], 39);
    EXPECT_EQ(bg[2], 46);
    EXPECT_EQ(pixel(frame, 150, 100)[0], 255);  // content (50, 50) sits at the window's centre
}

TEST(Render, UnchangedFrameRasterisesNoText) {
    HeadlessHost h;
    Runtime& rt = h.runtime();
    Text& t = rt.display().newText(rt.sceneLayer(), {.text = "Hello", .x = 100, .y = 100});
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 1);
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 0);
    t.setFillColor({1, 0, 0, 1});  // colour is a tint: no new raster
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 0);
    t.setText("Hello!");
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 1);

    // A text made anew with the same words and style shares the raster; another size does not.
    t.removeSelf();
    Text& again = rt.display().newText(rt.sceneLayer(), {.text = "Hello!", .x = 100, .y = 140});
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 0);
    again.setFontSize(30);
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 1);
}

TEST(Render, ATextScaledBelowAPixelDrawsNothingUntilItGrows) {
    HeadlessHost h;
    Runtime& rt = h.runtime();
    Text& t = rt.display().newText(rt.sceneLayer(), {.text = "pop", .x = 100, .y = 100});
    for (double scale : {0.0, 0.01}) {
        t.xScale = t.yScale = scale;
        h.renderFrame();
        EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 0) << scale;
    }
    t.xScale = t.yScale = 1;
    h.renderFrame();
    EXPECT_EQ(rt.display().lastFrameStats().textsRasterised, 1);
}

TEST(Render, GradientFillsRampAcrossTheWholeShape) {
    HeadlessHost h({.pixelWidth = 200, .pixelHeight = 100, .contentSize = Size{200, 100}});
    Runtime& rt = h.runtime();
    h.runtime().display().background = colors::Black;
    RectObject& r = rt.display().newRect(rt.sceneLayer(), 100, 50, 200, 100);
    r.setFillGradient({Color::rgb255(0, 0, 0), Color::rgb255(200, 200, 200), Gradient::Direction::Right});
    Bitmap frame = h.renderFrame();
    const int quarter = pixel(frame, 50, 50)[0], middle = pixel(frame, 100, 50)[0], threeQuarters = pixel(frame, 150, 50)[0];
    EXPECT_NEAR(quarter, 50, 12);
    EXPECT_NEAR(middle, 100, 12);
    EXPECT_NEAR(threeQuarters, 150, 12);
    r.setFillGradient({Color::rgb255(200, 200, 200), Color::rgb255(0, 0, 0), Gradient::Direction::Down});
    frame = h.renderFrame();
    EXPECT_NEAR(pixel(frame, 100, 25)[0], 150, 12);
    EXPECT_NEAR(pixel(frame, 100, 75)[0], 50, 12);
}

TEST(Render, BrightnessLightensEveryChannelAndKeepsAlpha) {
    Fixture f;
    HeadlessHost h({.pixelWidth = 100, .pixelHeight = 100, .resourceDir = f.dir});
    Runtime& rt = h.runtime();
    auto sheet = ImageSheet::grid("img/sheet.png", 10, 10, 2, {20, 10});
    Image& red = rt.display().newImage(rt.sceneLayer(), sheet, 1, 50, 50, 40, 40);
    auto before = pixel(h.renderFrame(), 50, 50);
    red.brightness = 0.2;
    auto after = pixel(h.renderFrame(), 50, 50);
    EXPECT_EQ(before[0], 255);
    EXPECT_EQ(before[1], 0);
    EXPECT_EQ(after[0], 255);
    EXPECT_EQ(after[1], 51);
    EXPECT_EQ(after[2], 51);
}

TEST(Render, TintedImagesAndTextKeepTheirColourFrameAfterFrame) {
    Fixture f;
    HeadlessHost h({.pixelWidth = 200, .pixelHeight = 100, .resourceDir = f.dir});
    Runtime& rt = h.runtime();
    Image& disc = rt.display().newImage(rt.sceneLayer(), "img/disc.png", 50, 50, 60, 60);
    disc.tint = {0.5f, 1, 0, 1};
    for (int frame = 0; frame < 2; ++frame) {
        auto p = pixel(h.renderFrame(), 50, 50);
        EXPECT_NEAR(p[0], 0xed / 2, 2);
        EXPECT_NEAR(p[1], 0x67, 2);
        EXPECT_NEAR(p[2], 0, 2);
    }
    disc.tint = colors::White;
    EXPECT_NEAR(pixel(h.renderFrame(), 50, 50)[0], 0xed, 2);
    disc.tint = {1, 1, 1, 0.5f};  // half transparent over the black background
    rt.display().background = colors::Black;
    EXPECT_NEAR(pixel(h.renderFrame(), 50, 50)[0], 0xed / 2, 3);
}

// Rows of a table meet at fractions of a pixel when the window's scale is not
// whole; no row of the background may show between them.
TEST(Render, AdjacentRectanglesLeaveNoSeamAtAnyScale) {
    for (const auto& [pixels, content] : {std::pair{Size{1280, 720}, Size{960, 540}}, std::pair{Size{800, 600}, Size{960, 720}},
                                          std::pair{Size{1366, 768}, Size{961, 540}}, std::pair{Size{1024, 768}, Size{960, 720}}}) {
        HeadlessHost h({.pixelWidth = static_cast<int>(pixels.width), .pixelHeight = static_cast<int>(pixels.height),
                        .contentSize = content});
        Runtime& rt = h.runtime();
        // Rows 23.7 units high, white and orange in turn, down the middle column.
        double top = 3.3;
        for (int i = 0; i < 20; ++i, top += 23.7) {
            RectObject& row = rt.display().newRect(rt.sceneLayer(), 100, top + 23.7 / 2, 120, 23.7);
            row.setFillColor(i % 2 ? Color{0.929f, 0.404f, 0.224f, 1} : colors::White);
        }
        const Bitmap frame = h.renderFrame();
        const Transform t = rt.display().screenModel().contentToPixels();
        const int x = static_cast<int>(t.apply({100, 0}).x);
        const int y0 = static_cast<int>(std::ceil(t.apply({0, 3.3}).y)) + 1;
        const int y1 = static_cast<int>(t.apply({0, top}).y) - 1;
        for (int y = y0; y < y1; ++y) EXPECT_GT(pixel(frame, x, y)[0], 200) << pixels.width << "x" << pixels.height << " row " << y;
    }
}
