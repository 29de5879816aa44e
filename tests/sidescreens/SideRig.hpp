// The side screens' tests: the game booted to the main menu on the virtual
// clock (the harness), with the announcement of a fresh
// installation closed, and the few steps every test takes from there.
#pragma once

#include "support/Harness.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace side {

inline const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

using harness::landscape;
using harness::portrait;

inline std::vector<harness::Setup> bothShapes(const harness::Setup& o = {}) { return {landscape(o), portrait(o)}; }
inline std::string shapeName(const harness::Setup& o) { return o.pixelWidth > o.pixelHeight ? "landscape" : "portrait"; }

// A game on a documents folder of its own (or a given one, for restarts).
struct Booted {
    explicit Booted(harness::Setup options = landscape()) : Booted(nullptr, std::move(options)) {}
    Booted(const std::filesystem::path* documentsDir, harness::Setup options)
        : documents("side"), game(resources(), documentsDir ? *documentsDir : documents.path(), std::move(options)) {
        game.start();
    }

    engine::Runtime& rt() { return game.rt(); }
    engine::HeadlessHost& host() { return game.host(); }
    AppContext& app() { return game.app(); }
    engine::SceneManager& scenes() { return rt().scenes(); }
    std::string overlay() { return game.overlay(); }
    bool flag(const char* name) { return scenes().getVariable(name); }
    void tap(const std::string& name, std::int64_t settle = 200) { game.tap(name, settle); }
    bool shown(const std::string& name) { return game.shown(name); }
    std::string text(const std::string& name) { return game.text(name); }
    engine::Json record() { return game.record(); }
    void back(std::int64_t settle = 400) { game.back(settle); }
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

    harness::TempDir documents;
    harness::Game game;
    std::size_t seenEvents = 0;
};

// A real Android phone: analytics connected, so taps are logged.
inline harness::Setup androidPhone(harness::Setup o = landscape()) {
    o.profile = harness::androidPhone();
    return o;
}

}  // namespace side
