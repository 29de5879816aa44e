// The start-up tests' rig: the harness's game with a chosen device profile,
// calendar day and HTTP client, not yet started, so that a test can lay out
// the documents folder first; then the real start-up road and the
// application-start event, as the platform runs them.
#pragma once

#include "support/Harness.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace rig {

using harness::androidPhone;
using harness::deviceProfile;
using harness::LogCapture;
using harness::testDay;

// A game on the shipped data, not yet started.
struct Boot {
    explicit Boot(engine::Json profile = engine::Json::object(), LocalTime day = testDay(),
                  engine::Http* http = nullptr)
        : game(harness::Setup{.language = std::nullopt,
                              .profile = std::move(profile),
                              .calendar = harness::testCalendar(day),
                              .http = http}),
          host(game.host()),
          app(game.app()) {
        app.exitProcess = [this] { ++exitProcessCalls; };
    }

    engine::Runtime& rt() { return host.runtime(); }
    std::filesystem::path docs(const std::string& relative = "") { return game.documentsPath(relative); }
    void write(const std::string& relative, const std::string& text) { game.writeDocument(relative, text); }
    std::string read(const std::string& relative) { return game.readDocument(relative); }
    engine::Json json(const std::string& relative) { return engine::Json::parse(read(relative)); }
    engine::Json record() { return json("myData.json"); }

    // The start-up road, then the application-start event.
    void start() { game.launch(); }
    std::string current() { return game.current(); }
    // Closes the announcement that the first menu after installation shows.
    void closeAnnouncement() {
        if (game.overlay() != "scenes.clientMessage") return;
        rt().scenes().hideOverlay();
        host.advance(100);
    }

    harness::Game game;
    engine::HeadlessHost& host;
    AppContext& app;
    int exitProcessCalls = 0;
};

}  // namespace rig
