// Screens of riddle play's loading screen and of the overlays that stand over
// the main menu: the loading screen with a quote, the confirmation overlay of
// the reset (over the settings screen it is asked from) and the market
// overlay, each in the tool's --lang with the clock advanced past its fade.
// The dialogs of the modal dialog kit are among the side screens.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/playParams.hpp"
#include "lib/quotes.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/shop.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

// The road booted in the host with the interface language set, resting on
// the main menu.
AppContext& onMenu(screens::Context& ctx) {
    AppContext& app = screens::bootGame(ctx);
    // The same quote on every run of the tool.
    ctx.host.runtime().random().seed(20240517);
    ctx.host.runtime().scenes().gotoScene("scenes.menu");
    ctx.host.advance(200);
    return app;
}

void loading(screens::Context& ctx) {
    play::PlayParamsRef p = play::makePlayParams();
    p->thematicRiddle = true;
    p->level = play::LevelKey::number(12).value();
    play::startRiddle(ctx.host.runtime().scenes(), p);
    ctx.host.advance(1200);
}

const screens::ScreenRegistration reloadRiddle("reloadRiddle", "the loading screen with a quote and the turning logo",
                                               [](screens::Context& ctx) {
                                                   onMenu(ctx);
                                                   loading(ctx);
                                               });

// The longest quote of the language, found by drawing until it comes up, so
// that the wrapping of the longest text can be looked at.
const screens::ScreenRegistration reloadRiddleLongest(
    "reloadRiddleLongest", "the loading screen with the language's longest quote", [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx);
        const std::vector<Quote> quotes = loadQuotes(ctx.host.runtime().files(), app.thisLanguage);
        const auto longest = std::max_element(quotes.begin(), quotes.end(), [](const Quote& a, const Quote& b) {
            return a.name.size() + a.author.size() < b.name.size() + b.author.size();
        });
        for (unsigned seed = 1; longest != quotes.end() && seed < 100000; ++seed) {
            std::mt19937 probe(seed);
            if (randomQuote(quotes, probe)->name == longest->name) {
                ctx.host.runtime().random().seed(seed);
                break;
            }
        }
        loading(ctx);
    });

const screens::ScreenRegistration dialogOkBackReset(
    "dialogOkBackReset", "the confirmation overlay asking to reset the progress, over the settings screen",
    [](screens::Context& ctx) {
        onMenu(ctx);
        screens::tap(ctx, "menuSettingButton");
        screens::tap(ctx, "menuList_settings");
        screens::tap(ctx, "settingResetButton", 200);
    });

const screens::ScreenRegistration shop("shop", "the market overlay opened from the main menu",
                                       [](screens::Context& ctx) {
                                           onMenu(ctx);
                                           Shop::open(ctx.host.runtime().scenes(), {true, false, false});
                                           ctx.host.advance(200);
                                       });

const screens::ScreenRegistration shopMessage(
    "shopMessage", "the market overlay telling how many coins a tip still needs", [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx);
        app.settings.set("countCoins", 3);
        Shop::open(ctx.host.runtime().scenes(), {true, false, false});
        ctx.host.advance(200);
        engine::testkit::tap(ctx.host, "shopButtonCostTips");
        ctx.host.advance(100);
    });

}  // namespace
