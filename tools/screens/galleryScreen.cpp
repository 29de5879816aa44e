#include "screens.hpp"

#include <engine/headless.hpp>

namespace {
screens::ScreenRegistration gallery("gallery", "every display object and widget of the engine", [](screens::Context& ctx) {
    engine::Runtime& rt = ctx.host.runtime();
    engine::registerGalleryScene(rt);
    rt.scenes().gotoScene("gallery");
    ctx.host.advance(100);
    engine::showGalleryStates(rt);
    ctx.host.advance(100);
});
}  // namespace
