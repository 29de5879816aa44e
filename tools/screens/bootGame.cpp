#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"

#include "../../tests/support/PlayHost.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>

#include <iostream>
#include <memory>

namespace screens {

namespace {

// The game of the screen being drawn; it must end before its host does.
std::unique_ptr<AppContext> kept;
std::unique_ptr<fixtures::PlayHost> keptPlay;

}  // namespace

void endGame() {
    keptPlay.reset();
    kept.reset();
}

fixtures::PlayHost& bootPlayHost(Context& ctx) {
    endGame();
    keptPlay = std::make_unique<fixtures::PlayHost>(ctx.host, ctx.language);
    return *keptPlay;
}

AppContext& bootGame(Context& ctx, const std::function<void(AppContext&)>& prepare) {
    engine::DeviceFacts facts = ctx.host.runtime().device();
    facts.preferredLanguage = ctx.language;
    endGame();
    kept = std::make_unique<AppContext>(ctx.host.runtime(), AppContextOptions{Calendar::system(), facts});
    registerScenes(*kept);
    if (auto started = startApp(*kept); !started) std::cerr << "screens: the road failed: " << started.error() << "\n";
    // The announcement of a fresh installation has been read; the screen
    // "clientMessage" shows it by itself.
    kept->settings.set("checkUpdateRelease122", true);
    if (prepare) prepare(*kept);
    ctx.host.runtime().dispatchSystem({engine::SystemEventType::ApplicationStart});
    ctx.host.flush();
    return *kept;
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
