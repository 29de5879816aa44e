// Screens of the start-up road: the real road booted in the headless host
// from an empty documents folder, with the device's language set to the
// tool's --lang, and the clock advanced to where the screen shows.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

#include <iostream>
#include <memory>

namespace {

// Boots the road in the host and sends the application-start event. The
// context must outlive the host's rendering, so the latest one is kept here
// (it touches nothing of its runtime when it is destroyed).
AppContext& boot(screens::Context& ctx) {
    static std::unique_ptr<AppContext> kept;
    engine::DeviceFacts facts = ctx.host.runtime().device();
    facts.preferredLanguage = ctx.language;
    kept.reset();
    kept = std::make_unique<AppContext>(ctx.host.runtime(), AppContextOptions{Calendar::system(), facts});
    registerScenes(*kept);
    if (auto started = startApp(*kept); !started) std::cerr << "screens: the road failed: " << started.error() << "\n";
    ctx.host.runtime().dispatchSystem({engine::SystemEventType::ApplicationStart});
    ctx.host.flush();
    return *kept;
}

const screens::ScreenRegistration preview("preview", "the logo screen, 1000 ms after the start",
                                          [](screens::Context& ctx) {
                                              boot(ctx);
                                              ctx.host.advance(1000);
                                          });

}  // namespace
