// The desktop window's state across launches, with a fake window: where it
// opens the first time, that its size, place and fullscreen state survive a
// restart, and that a damaged or stale record is not used.
#include "test_support.hpp"

#include <engine/device.hpp>
#include <engine/desktop.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::WindowFrame;
using engine::WindowKeeper;
using engine::WindowState;
using harness::LogCapture;
using harness::TempDir;

// A window that is where the test puts it; F11 only flips its flag, the way
// a fullscreen window keeps its windowed frame for when it comes back.
class FakeWindow : public engine::KeptWindow {
public:
    explicit FakeWindow(WindowFrame f) : frame_(f) {}
    WindowFrame frame() const override { return fullscreen_ ? WindowFrame{0, 0, 1920, 1080} : frame_; }
    bool fullscreen() const override { return fullscreen_; }
    bool maximized() const override { return maximized_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }

    WindowFrame frame_;
    bool fullscreen_ = false;
    bool maximized_ = false;
};

const std::vector<Rect> FullHd{{0, 0, 1920, 1050}};

class WindowStateTest : public ::testing::Test {
protected:
    TempDir config;
    engine::Files files{config.path(), config.path()};
    std::filesystem::path file() const { return config / "quillfens-riddles" / "window.json"; }

    // One run of the program: opens the window, lets `play` handle it, saves at the end.
    WindowState launch(const std::vector<Rect>& displays, const std::function<void(WindowKeeper&, FakeWindow&)>& play = {}) {
        WindowKeeper keeper(files, file());
        const WindowState opened = keeper.launchState(displays);
        FakeWindow window(opened.frame);
        window.fullscreen_ = opened.fullscreen;
        keeper.attach(window);
        if (play) play(keeper, window);
        EXPECT_TRUE(keeper.save());
        return opened;
    }
};

TEST_F(WindowStateTest, FirstLaunchOpensA16By9WindowCentred) {
    struct Case {
        Rect display;
        WindowFrame expected;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1050}, {320, 165, 1280, 720}},
        {{0, 0, 2560, 1400}, {640, 340, 1280, 720}},
        // No room for 1280 x 720: as large as 90 % of the display allows.
        {{0, 0, 1366, 728}, {107, 40, 1152, 648}},
        {{0, 0, 1024, 740}, {56, 114, 912, 513}},
        {{1920, 0, 1280, 1024}, {1984, 188, 1152, 648}},
    };
    for (const Case& c : cases) {
        WindowKeeper keeper(files, config / "absent" / "window.json");
        const WindowState s = keeper.launchState({c.display});
        EXPECT_EQ(s.frame, c.expected) << c.display.width << "x" << c.display.height;
        EXPECT_FALSE(s.fullscreen);
        EXPECT_EQ(s.frame.width * 9, s.frame.height * 16);
    }
}

TEST_F(WindowStateTest, SizePlaceAndFullscreenSurviveARestart) {
    launch(FullHd, [](WindowKeeper& keeper, FakeWindow& window) {
        window.frame_ = {140, 90, 1024, 768};
        keeper.windowChanged();
    });
    EXPECT_EQ(launch(FullHd), (WindowState{{140, 90, 1024, 768}, false}));

    // Fullscreen keeps the windowed frame for the next launch, which opens fullscreen.
    launch(FullHd, [](WindowKeeper& keeper, FakeWindow& window) {
        keeper.toggleFullscreen();
        EXPECT_TRUE(window.fullscreen_);
        keeper.windowChanged();  // the resize to the whole display
    });
    EXPECT_EQ(launch(FullHd, [](WindowKeeper& keeper, FakeWindow& window) {
                  keeper.toggleFullscreen();
                  EXPECT_FALSE(window.fullscreen_);
              }),
              (WindowState{{140, 90, 1024, 768}, true}));
    EXPECT_EQ(launch(FullHd), (WindowState{{140, 90, 1024, 768}, false}));

    // A maximised window is not remembered as the windowed size.
    launch(FullHd, [](WindowKeeper& keeper, FakeWindow& window) {
        window.maximized_ = true;
        window.frame_ = {0, 0, 1920, 1050};
        keeper.windowChanged();
    });
    EXPECT_EQ(launch(FullHd).frame, (WindowFrame{140, 90, 1024, 768}));
}

TEST_F(WindowStateTest, APlaceOffEveryDisplayIsNotUsedAndALargeWindowShrinks) {
    const std::vector<Rect> two{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    // On the second display: kept there.
    launch(two, [](WindowKeeper& keeper, FakeWindow& window) {
        window.frame_ = {2000, 100, 960, 540};
        keeper.windowChanged();
    });
    EXPECT_EQ(launch(two).frame, (WindowFrame{2000, 100, 960, 540}));
    // That display is gone: centred on the primary one, same size.
    EXPECT_EQ(launch(FullHd).frame, (WindowFrame{480, 255, 960, 540}));

    // Saved on a large display, opened on a small one: shrunk to fit, proportions kept.
    launch({{0, 0, 3840, 2100}}, [](WindowKeeper& keeper, FakeWindow& window) {
        window.frame_ = {100, 100, 2560, 1440};
        keeper.windowChanged();
    });
    EXPECT_EQ(launch({{0, 0, 1280, 1000}}).frame, (WindowFrame{0, 100, 1280, 720}));
}

TEST_F(WindowStateTest, ADamagedRecordIsIgnoredAndLogged) {
    const char* bad[] = {
        "{\"x\": 10, \"y\": 10, \"width\": 800",
        "[10, 10, 800, 600]",
        R"({"x": 10, "y": 10, "width": 800, "height": 600})",
        R"({"x": 10, "y": 10, "width": 800, "height": 600, "fullscreen": "yes"})",
        R"({"x": 10, "y": 10, "width": 80, "height": 600, "fullscreen": false})",
        R"({"x": 10, "y": 10, "width": 800.5, "height": 600, "fullscreen": false})",
        R"({"x": 10, "y": 1e12, "width": 800, "height": 600, "fullscreen": false})",
        R"({"x": "left", "y": 10, "width": 800, "height": 600, "fullscreen": false})",
        R"({"x": 10, "y": 10, "width": 800, "height": 18446744073709551615, "fullscreen": false})",
    };
    for (const char* text : bad) {
        config.write("quillfens-riddles/window.json", text);
        LogCapture log;
        WindowKeeper keeper(files, file());
        EXPECT_EQ(keeper.launchState(FullHd), (WindowState{{320, 165, 1280, 720}, false})) << text;
        EXPECT_FALSE(log.lines.empty()) << text;
    }
    // A sound record next to them is taken.
    config.write("quillfens-riddles/window.json", R"({"x": 10, "y": 20, "width": 800, "height": 600, "fullscreen": false})");
    WindowKeeper keeper(files, file());
    EXPECT_EQ(keeper.launchState(FullHd), (WindowState{{10, 20, 800, 600}, false}));
}

TEST_F(WindowStateTest, ADeviceProfileOpensItsScreenShrunkToFit) {
    launch(FullHd, [](WindowKeeper& keeper, FakeWindow& window) {
        window.frame_ = {0, 0, 1000, 700};
        keeper.windowChanged();
    });
    WindowKeeper keeper(files, file());
    const WindowState s = keeper.launchState(FullHd, engine::Size{1080, 1920});
    EXPECT_NEAR(s.frame.width / double(s.frame.height), 1080.0 / 1920, 0.005);
    EXPECT_LE(s.frame.height, 0.9 * 1050);
    EXPECT_FALSE(s.fullscreen);
}

TEST_F(WindowStateTest, TheFileLivesInTheUsersConfigFolder) {
    qftest::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
    EXPECT_EQ(WindowKeeper::defaultFile(), config / "quillfens-riddles" / "window.json");
    EXPECT_EQ(engine::Installation::userOverrideFile(), config / "quillfens-riddles" / "installation.json");
}

}  // namespace
