// The game booted headless with a real HTTP client, pointed at a local
// riddle service by its installation settings, resting on a bare screen on
// which the PDF export draws.
#pragma once

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/detailsList.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "support/Harness.hpp"

#include <engine/headless.hpp>
#include <engine/desktop.hpp>
#include <engine/runtime.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace servicegame {

struct Bare : engine::Scene {};
inline constexpr const char* Screen = "test.screen";

class Game {
public:
    explicit Game(engine::Json profile, bool withHttp = true)
        : http_(withHttp ? engine::makeCurlHttp() : nullptr),
          game_(harness::Setup{.language = std::nullopt, .profile = std::move(profile), .http = http_.get()}) {
        game_.boot();
        rt().scenes().registerScene(Screen, [] { return std::make_unique<Bare>(); });
        rt().scenes().gotoScene(Screen);
        game_.host().flush();
        // Short enough that a service that never answers ends within the test.
        game_.app().apiRequest.options.timeoutMs = 2500;
    }

    engine::HeadlessHost& host() { return game_.host(); }
    engine::Runtime& rt() { return game_.rt(); }
    AppContext& app() { return game_.app(); }
    engine::Scene& screen() { return *rt().scenes().currentScene(); }

    // Runs frames (16 ms of engine time each, with a little real time for the
    // network) until `done` holds or `realMs` of real time have passed.
    bool runUntil(const std::function<bool()>& done, int realMs = 8000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            game_.host().advance(16);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    void setBalances(int coins, int pdf) {
        ASSERT_TRUE(app().settings.set("countCoins", coins));
        ASSERT_TRUE(app().settings.set("countPDF", pdf));
    }
    std::int64_t pdfLeft() { return app().settings.balance(settings::Balance::PDF); }
    bool replyFileThere() { return rt().files().exists(rt().files().documentsPath("setPDFToURL.json")); }

    // Starts an export of `record` on the bare screen and lets it be sent.
    void startExport(const riddles::RiddleRecord& record) {
        pdf::Source source;
        source.record = &record;
        app().pdfCreator.getPDF(screen(), source);
        game_.host().advance(100);
    }

    // English riddle `n` of the library.
    riddles::RiddleRecord thematic(int n) {
        auto loaded = app().riddleLibrary.loadWithFallback("en", n);
        EXPECT_TRUE(loaded.ok());
        return *loaded.value();
    }

private:
    std::unique_ptr<engine::Http> http_;  // outlives the game that polls it
    harness::Game game_;
};

// A shipped users' riddle as stored, and as the details screen hands it on
// with its author row and its language and version row above its own.
struct UsersRiddle {
    riddles::UsersRiddleFile stored;
    riddles::RiddleRecord handedOn;
};

inline UsersRiddle shippedUsersRiddle(const std::string& hash) {
    std::ifstream in(harness::shippedData() / "lib/usersRiddles/riddles" / (hash + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    auto decoded = riddles::decodeUsersRiddleFileText(text.str());
    EXPECT_TRUE(decoded.ok());
    UsersRiddle u{decoded.value(), decoded.value().record};
    details::insertUsersRows(u.handedOn, {u.stored.author.value_or(""), "uk", u.stored.version.value_or("")},
                             {"Author", "Language", "Version"});
    return u;
}

}  // namespace servicegame
