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
    title.y = screen.centerY - 18;
    title.font = engine::SystemFontBold;
    title.fontSize = 46;
    title.align = engine::Align::Center;
    engine::Text& text = display.newText(view(), title);
    text.name = "menuTitle";
    // A short accent rule under the name.
    engine::RectObject& rule = display.newRoundedRect(view(), screen.centerX, screen.centerY + 30, 72, 5, 2.5);
    rule.name = "menuTitleRule";
    rule.setFillColor({0.929f, 0.404f, 0.224f, 1.0f});
}
