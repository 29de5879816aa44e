// The overlay tests' rig: a headless host on the shipped data, the game's
// context after the real start-up road, every screen registered, and a scene
// to stand beneath the overlays that records each hand-back it receives
// together with what the scene variables held at that moment.
#pragma once

#include "../services/test_support.hpp"
#include "app.hpp"
#include "lib/appContext.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/result.hpp"
#include "scenes/shop.hpp"

#include <engine/headless.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rig {

inline std::filesystem::path dataDir() { return std::filesystem::path(QF_SOURCE_DIR) / "data"; }

using LogCapture = qftest::LogCapture;

// One hand-back as the scene beneath saw it.
struct HandBack {
    std::string handler;  // "sceneResultHandler", "dialogOkBackHandler", "shopHandler"
    bool next = false;
    std::string id;
    std::int64_t time = 0;
    bool openFlag = false;  // the overlay's own open flag at that moment
};

struct Beneath : engine::Scene, SceneResultHandler, DialogOkBackHandler, ShopHandler {
    explicit Beneath(std::vector<HandBack>& log) : log_(log) {}
    void sceneResultHandler(bool next) override { record({"sceneResultHandler", next, "", 0, flag("thisOpenResult")}); }
    void dialogOkBackHandler(const std::string& id) override {
        record({"dialogOkBackHandler", false, id, 0, flag("thisOpenSceneDialogOkBack")});
    }
    void shopHandler() override { record({"shopHandler", false, "", 0, flag("thisOpenSceneShop")}); }

private:
    bool flag(const char* name) { return runtime().scenes().getVariable(name); }
    void record(HandBack h) {
        h.time = runtime().now();
        log_.push_back(std::move(h));
    }
    std::vector<HandBack>& log_;
};

// A scene beneath that implements no hand-back at all.
struct Bare : engine::Scene {};

inline constexpr const char* BeneathScene = "test.beneath";

struct Boot {
    // A content area of `content` in a window of `pixels` (by default the
    // phone's 540 x 960 for both).
    explicit Boot(engine::Json profile = engine::Json::object(), std::optional<engine::Size> content = std::nullopt,
                  engine::Size pixels = {540, 960})
        : host(options(std::move(profile), content, pixels)),
          app(host.runtime(), AppContextOptions{Calendar::fixed({2024, 5, 17, 10, 15, 0}, 1715940900), std::nullopt}) {
        registerScenes(app);
        LogCapture quiet;
        auto started = startApp(app);
        EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error());
        rt().scenes().registerScene(BeneathScene, [this] { return std::make_unique<Beneath>(handBacks); });
        rt().scenes().registerScene("test.bare", [] { return std::make_unique<Bare>(); });
    }

    static engine::HeadlessOptions options(engine::Json profile, std::optional<engine::Size> content,
                                           engine::Size pixels) {
        engine::HeadlessOptions o;
        o.resourceDir = dataDir();
        o.profile = std::move(profile);
        o.pixelWidth = static_cast<int>(pixels.width);
        o.pixelHeight = static_cast<int>(pixels.height);
        o.contentSize = content;
        return o;
    }

    engine::Runtime& rt() { return host.runtime(); }
    engine::SceneManager& scenes() { return rt().scenes(); }
    // Goes to the recording scene, where the overlays are opened.
    // Any scene effect still running ends first.
    void enterBeneath(const std::string& name = BeneathScene) {
        host.advance(100);
        scenes().gotoScene(name);
        host.flush();
    }
    void setting(const std::string& key, engine::Json value) { ASSERT_TRUE(app.settings.set(key, std::move(value))); }
    void setLanguage(const std::string& id) { app.thisLanguage = id; }
    bool shown(const std::string& name) { return engine::testkit::isShown(rt(), name); }
    engine::DisplayObject& get(const std::string& name) { return engine::testkit::get(rt(), name); }
    engine::Text& text(const std::string& name) { return dynamic_cast<engine::Text&>(get(name)); }

    engine::HeadlessHost host;
    AppContext app;
    std::vector<HandBack> handBacks;
};

}  // namespace rig
