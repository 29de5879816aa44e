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

const screens::ScreenRegistration preview("preview", "the logo screen, 1000 ms after the start",
                                          [](screens::Context& ctx) {
                                              screens::bootGame(ctx);
                                              ctx.host.advance(1000);
                                          });

}  // namespace
