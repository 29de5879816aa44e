#include "scenes/menu.hpp"

#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

void Menu::create(const std::any&) {
    if (!app_.adsInit) {
        app_.advertising->initAds();
        app_.adsInit = true;
    }
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    engine::TextOptions title;
    title.text = app_.deviceFacts.appName;
    title.x = screen.centerX;
    title.y = screen.centerY - 20;
    title.font = engine::SystemFontBold;
    title.fontSize = 44;
    title.align = engine::Align::Center;
    engine::Text& text = display.newText(view(), title);
    text.name = "menuTitle";
}
