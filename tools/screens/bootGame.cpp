#include "screens.hpp"

#include "support/Harness.hpp"

#include <engine/headless.hpp>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace screens {

namespace {

// The game of the screen being drawn; it must end before its host does.
std::unique_ptr<harness::Game> kept;

harness::Game& bootIn(Context& ctx, Calendar calendar) {
    endGame();
    kept = std::make_unique<harness::Game>(ctx.host, harness::Setup{.language = ctx.language, .calendar = calendar});
    if (auto started = kept->tryBoot(); !started) std::cerr << "screens: the road failed: " << started.error() << "\n";
    return *kept;
}

}  // namespace

void endGame() { kept.reset(); }

harness::Game& bootPlayHost(Context& ctx) { return bootIn(ctx, harness::testCalendar()); }

AppContext& bootGame(Context& ctx, const std::function<void(AppContext&)>& prepare) {
    harness::Game& game = bootIn(ctx, Calendar::system());
    // The announcement of a fresh installation has been read; the screen
    // "clientMessage" shows it by itself.
    game.app().settings.set("checkUpdateRelease122", true);
    if (prepare) prepare(game.app());
    game.launch();
    return game.app();
}

void tap(Context& ctx, const std::string& name, std::int64_t settle) {
    try {
        engine::testkit::tap(ctx.host, name);
    } catch (const std::exception& e) {
        std::cerr << "screens: " << e.what() << "\n";
    }
    ctx.host.advance(settle);
}

}  // namespace screens
