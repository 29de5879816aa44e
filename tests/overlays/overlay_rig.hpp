// The overlay tests' rig: the harness's game on the shipped data after the
// real start-up road, every screen registered, and a scene
// to stand beneath the overlays that records each hand-back it receives
// together with what the scene variables held at that moment.
#pragma once

#include "support/Harness.hpp"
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

using LogCapture = harness::LogCapture;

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
        : game(harness::Setup{.language = std::nullopt,
                              .profile = std::move(profile),
                              .pixelWidth = static_cast<int>(pixels.width),
                              .pixelHeight = static_cast<int>(pixels.height),
                              .contentSize = content.value_or(pixels)}),
          host(game.host()),
          app(game.app()) {
        game.boot();
        rt().scenes().registerScene(BeneathScene, [this] { return std::make_unique<Beneath>(handBacks); });
        rt().scenes().registerScene("test.bare", [] { return std::make_unique<Bare>(); });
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

    harness::Game game;
    engine::HeadlessHost& host;
    AppContext& app;
    std::vector<HandBack> handBacks;
};

}  // namespace rig
