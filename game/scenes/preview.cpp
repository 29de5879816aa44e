#include "scenes/preview.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"

#include "lib/appContext.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

void Preview::create(const std::any&) {
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;
    // Twice the visible size, so it still covers the screen while a window is resized.
    engine::RectObject& veil = display.newRect(view(), cx, cy, 2 * screen.width(), 2 * screen.height());
    veil.name = "previewVeil";
    veil.setFillColor(engine::colors::White);
    veil.alpha = 0.7;
    // A square as tall as the visible screen; on a portrait screen its sides are cut off.
    const double side = screen.height();
    engine::Image& logo = display.newImage(view(), "img/LogoText.png", cx, cy, side, side);
    logo.name = "previewLogo";
}

void Preview::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    // The wait is not cancelled when the screen is left early (the back key
    // opens the menu at once); it then still supplies the default and asks
    // for the menu, which is already current.
    afterEvenIfHidden(WaitMs, [this] {
        bool written = app_.settings.update([](engine::Json& record) {
            // Consent to personalised adverts is assumed until the player answers.
            if (!record.contains("gdprResult") || !record["gdprResult"].is_boolean()) record["gdprResult"] = true;
        });
        if (!written) engine::log::warn("preview: gdprResult could not be stored in the settings record");
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::Fade;
        o.time = config::SceneFadeMs;
        runtime().scenes().gotoScene(sceneNames::Menu, std::move(o));
    });
}
