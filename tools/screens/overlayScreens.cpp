// Screens of riddle play's loading screen and of the overlays that stand over
// the main menu: the loading screen with a quote, the confirmation overlay of
// the reset (the settings screen it stands on in the game is still to come),
// the market overlay and a dialog of the modal dialog kit, each in the tool's
// --lang with the clock advanced past its fade.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/playParams.hpp"
#include "lib/quotes.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/shop.hpp"

#include <engine/runtime.hpp>
#include <engine/testkit.hpp>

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
    "dialogOkBackReset", "the confirmation overlay asking to reset the progress", [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx);
        DialogOkBack::open(ctx.host.runtime().scenes(),
                           {app.languages.getTextByLanguage("sceneSetting", "reset") + "?", std::string("reset")});
        ctx.host.advance(200);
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

// A dialog of the kit laid out as the rate-app question lays it out.
const screens::ScreenRegistration kitDialog(
    "kitDialog", "a dialog of the modal dialog kit: three labelled buttons over a row of stars",
    [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx);
        const engine::ScreenBounds& s = ctx.host.runtime().screen();
        auto text = [&app](const char* key) { return app.languages.getTextByLanguage("sceneDialogs", key); };
        ShowDialogParams p;
        p.sceneManager = &ctx.host.runtime().scenes();
        p.backgroundWidth = 520;
        p.backgroundHeight = 140;
        p.titleText = text("textRateOurApp");
        p.titleDeltaY = 25;
        ImageRectParams stars;
        stars.id = "stars";
        stars.filename = "lib/dialogs/res/stars3.png";
        stars.width = 340;
        stars.height = 60;
        stars.x = s.centerX - 170;
        stars.y = s.centerY - 25;
        stars.alpha = 0.2;
        p.buttons.push_back(stars);
        struct B {
            const char* id;
            const char* key;
            double dx;
            bool focus;
        };
        for (const B& b : {B{"Cancel", "buttonLeaveMeAlone", -240, false}, B{"Later", "buttonAskMeLater", -75, false},
                           B{"OK", "buttonOkSure", 90, true}}) {
            ImageRectParams r;
            r.id = b.id;
            r.name = text(b.key);
            r.filename = "lib/dialogs/res/button.png";
            r.width = 150;
            r.height = 50;
            r.x = s.centerX + b.dx;
            r.y = s.centerY + 35;
            r.focus = b.focus;
            p.buttons.push_back(r);
        }
        app.dialogs.showDialog(p);
        ctx.host.advance(100);
    });

}  // namespace
