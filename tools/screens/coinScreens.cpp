// Screens of the coins: the coins overlay (with and without the consent
// prompt), the market's wait for an advert, the consent question and its two
// confirmations, and the PDF export's waiting layer over the play screen.
#include "screens.hpp"

#include "support/Harness.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/gdpr/gdpr.hpp"
#include "scenes/rewardedVideo.hpp"
#include "scenes/shop.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>

#include <memory>

namespace {

AppContext& onMenu(screens::Context& ctx, const std::function<void(AppContext&)>& prepare = {}) {
    AppContext& app = screens::bootGame(ctx, prepare);
    ctx.host.runtime().scenes().gotoScene("scenes.menu");
    ctx.host.advance(200);
    return app;
}

void coinsOverlay(screens::Context& ctx, bool consent, int pdfLeft) {
    AppContext& app = onMenu(ctx, [&](AppContext& a) {
        a.settings.set("gdprResult", consent);
        a.settings.set("countCoins", 46);
        a.settings.set("countBonus", 2);
        a.settings.set("countPDF", pdfLeft);
    });
    RewardedVideoParams p;
    auto record = app.riddleLibrary.loadWithFallback(app.thisLanguage.value_or("en"), 1);
    if (record) p.riddleData = *record.value();
    p.riddleData.videoTutorialURL = app.linksVideoSolving.getLink(1, app.thisLanguage.value_or("en"));
    RewardedVideo::open(ctx.host.runtime().scenes(), std::move(p));
    ctx.host.advance(200);
}

void screen(screens::Context& ctx, const char* name) {
    onMenu(ctx);
    ctx.host.runtime().scenes().gotoScene(name);
    ctx.host.advance(200);
}


const screens::ScreenRegistration rewardedVideo("rewardedVideo", "the coins overlay after consent",
                                                [](screens::Context& ctx) { coinsOverlay(ctx, true, 3); });

const screens::ScreenRegistration rewardedVideoConsent(
    "rewardedVideoConsent", "the coins overlay asking for consent, no PDF download left",
    [](screens::Context& ctx) { coinsOverlay(ctx, false, 0); });

// On an Android phone the loop runs; the host's advertising stand-in never
// has a video ready, so the spinner turns.
const screens::ScreenRegistration shopWaiting(
    "shopWaiting", "the market waiting for a rewarded video on an Android phone",
    [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx, [](AppContext& a) { a.settings.set("gdprResult", true); });
        app.advertising->initAds();
        Shop::open(ctx.host.runtime().scenes(), {true, false, false});
        ctx.host.advance(200);
        engine::testkit::tap(ctx.host, "shopButtonRewardedVideo");
        ctx.host.advance(2700);
    },
    engine::Json{{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}});

const screens::ScreenRegistration gdpr("gdpr", "the consent question",
                                       [](screens::Context& ctx) { screen(ctx, Gdpr::Name); });
const screens::ScreenRegistration gdprYes("gdprYes", "the consent given",
                                          [](screens::Context& ctx) { screen(ctx, GdprConfirmation::YesName); });
const screens::ScreenRegistration gdprNo("gdprNo", "the consent refused",
                                         [](screens::Context& ctx) { screen(ctx, GdprConfirmation::NoName); });

const screens::ScreenRegistration pdfWait("pdfWait", "the PDF export's waiting layer over the play screen",
                                          [](screens::Context& ctx) {
                                              harness::Game& ph = screens::bootPlayHost(ctx);
                                              ph.open(ph.thematic(3));
                                              ph.app().pdfCreator.showBackground(
                                                  *ctx.host.runtime().scenes().currentScene(), pdf::Form::PlayScreen);
                                              ctx.host.advance(100);
                                          });

}  // namespace
