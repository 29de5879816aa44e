// The screenshot tool's catalogue of screens. Each screen is a name and a
// function that builds it in a headless host (files, scenes, taps, clock);
// the tool then renders the frame to OUTDIR/<name>.png. Source files register
// their screens with a static ScreenRegistration.
#pragma once

#include <engine/headless.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AppContext;

namespace harness {
class Game;
}

namespace screens {

struct Context {
    engine::HeadlessHost& host;
    std::string language;  // interface language id, "en" unless --lang says otherwise
    int riddle = 0;        // --riddle: the thematic riddle the catalogue, details and play screens show; 0 for their own
};

struct Screen {
    std::string name;
    std::string description;
    std::function<void(Context&)> build;
    // Installation settings merged over the shipped ones for this screen's
    // host (a device profile, say).
    engine::Json profile = engine::Json::object();
};

std::vector<Screen>& registry();

struct ScreenRegistration {
    ScreenRegistration(std::string name, std::string description, std::function<void(Context&)> build,
                       engine::Json profile = engine::Json::object()) {
        registry().push_back({std::move(name), std::move(description), std::move(build), std::move(profile)});
    }
};

// Boots the game's real start-up road in the host with the interface
// language of `ctx` as the device's, marks the announcement of a fresh
// installation read, runs `prepare` on the fresh documents folder and
// settings, then sends the application-start event. The context
// must outlive the host's rendering, so the latest one is kept by the tool.
AppContext& bootGame(Context& ctx, const std::function<void(AppContext&)>& prepare = {});
// The game booted for a play screen (no application-start event), with the
// harness's ways of opening riddles.
harness::Game& bootPlayHost(Context& ctx);
// Ends the booted game; called before its host is torn down.
void endGame();

// Taps the named object as a finger would and lets the clock run `settle` ms;
// an object that is not there is reported and the screen drawn as it stands.
void tap(Context& ctx, const std::string& name, std::int64_t settle = 300);

}  // namespace screens
