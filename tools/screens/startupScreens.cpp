// Screens of the start-up road: the real road booted in the headless host
// from an empty documents folder, with the device's language set to the
// tool's --lang, and the clock advanced to where the screen shows.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"

#include <engine/standins.hpp>
#include <engine/runtime.hpp>

#include <iostream>
#include <memory>

namespace {

const screens::ScreenRegistration preview("preview", "the logo screen, 1000 ms after the start",
                                          [](screens::Context& ctx) {
                                              screens::bootGame(ctx);
                                              ctx.host.advance(1000);
                                          });

// The headless host records alerts without drawing them; the desktop's
// native services draw this one over the menu, as they do in the game.
const screens::ScreenRegistration noSave(
    "noSave", "the main menu under the alert that progress cannot be saved", [](screens::Context& ctx) {
        AppContext& app = screens::bootGame(ctx);
        ctx.host.advance(2500);
        // Kept until the next build, past the drawing of this one.
        static std::unique_ptr<engine::DesktopNative> drawn;
        drawn = std::make_unique<engine::DesktopNative>();
        drawn->attach(ctx.host.runtime());
        drawn->showAlert(app.languages.getTextByLanguage("other", "noSaveTitle"),
                         app.languages.getTextByLanguage("other", "noSave"), {"OK"}, [](int) {});
        ctx.host.advance(300);
    });

}  // namespace
