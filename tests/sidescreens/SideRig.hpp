// The side screens' tests: the game booted to the main menu on the virtual
// clock (the catalogue tests' rig), with the announcement of a fresh
// installation closed, and the few steps every test takes from there.
#pragma once

#include "support/GameRig.hpp"

#include <engine/headless.hpp>

#include <fstream>

namespace side {

inline const rig::Resources& resources() {
    static const rig::Resources r;
    return r;
}

// The two shapes every screen is built for: the landscape window of the
// desktop (1280 x 720 pixels, 960 x 540 content) and a portrait phone.
inline rig::Options landscape(rig::Options o = {}) {
    o.pixelWidth = 1280;
    o.pixelHeight = 720;
    o.contentSize = engine::Size{960, 540};
    return o;
}
inline rig::Options portrait(rig::Options o = {}) {
    o.pixelWidth = 540;
    o.pixelHeight = 960;
    o.contentSize = engine::Size{540, 960};
    return o;
}
inline std::vector<rig::Options> bothShapes(const rig::Options& o = {}) { return {landscape(o), portrait(o)}; }
inline std::string shapeName(const rig::Options& o) { return o.pixelWidth > o.pixelHeight ? "landscape" : "portrait"; }

// A game on a documents folder of its own (or a given one, for restarts).
struct Booted {
    explicit Booted(rig::Options options = landscape()) : Booted(nullptr, std::move(options)) {}
    Booted(const std::filesystem::path* documentsDir, rig::Options options)
        : documents("side"), game(resources(), documentsDir ? *documentsDir : documents.path(), std::move(options)) {
        game.start();
    }

    engine::Runtime& rt() { return game.rt(); }
    engine::HeadlessHost& host() { return game.host(); }
    AppContext& app() { return game.app(); }
    engine::SceneManager& scenes() { return rt().scenes(); }
    std::string overlay() { return scenes().overlayName(); }
    bool flag(const char* name) { return scenes().getVariable(name); }
    void tap(const std::string& name, std::int64_t settle = 200) { game.tap(name, settle); }
    bool shown(const std::string& name) { return game.shown(name); }
    std::string text(const std::string& name) { return game.text(name); }
    engine::Json record() { return game.record(); }
    void back(std::int64_t settle = 400) {
        engine::testkit::pressBack(host());
        host().advance(settle);
    }
    // Taps the settings icon: the side menu opens over the main menu.
    void openSideMenu() {
        tap("menuSettingButton");
        EXPECT_EQ(overlay(), "scenes.menuList");
    }
    // The analytics events logged since the last call, as "category|action|label".
    std::vector<std::string> events() {
        std::vector<std::string> out;
        auto& all = host().analytics().events;
        for (std::size_t i = seenEvents; i < all.size(); ++i)
            out.push_back(all[i].category + "|" + all[i].action + "|" + all[i].label);
        seenEvents = all.size();
        return out;
    }

    rig::TempDir documents;
    rig::Game game;
    std::size_t seenEvents = 0;
};

// A real Android phone: analytics connected, so taps are logged.
inline rig::Options androidPhone(rig::Options o = landscape()) {
    o.profile = {{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}};
    return o;
}

}  // namespace side
