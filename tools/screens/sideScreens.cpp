// Screens of the main menu's side: the side menu, the settings screen and
// its symbolic-hint help, the rate-app question, the star rating and the
// feedback dialogs over the main menu, the about and credits screens, the
// translator invitation and the message overlay with the announcement. Each
// boots the real start-up road and walks there with taps where a player would.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/rateApp.hpp"
#include "lib/menuAnnouncement.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "scenes/becomeTranslator.hpp"
#include "scenes/clientMessage.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>

#include <iostream>

namespace {

// The road booted and resting on the main menu.
AppContext& onMenu(screens::Context& ctx, const std::function<void(AppContext&)>& prepare = {}) {
    AppContext& app = screens::bootGame(ctx, prepare);
    ctx.host.advance(2500);
    return app;
}

const screens::ScreenRegistration menuList("menuList", "the side menu over the main menu", [](screens::Context& ctx) {
    onMenu(ctx);
    screens::tap(ctx, "menuSettingButton");
});

const screens::ScreenRegistration setting("setting", "the settings screen, reached through the side menu",
                                          [](screens::Context& ctx) {
                                              onMenu(ctx);
                                              screens::tap(ctx, "menuSettingButton");
                                              screens::tap(ctx, "menuList_settings");
                                          });

const screens::ScreenRegistration settingScrolled("setting-scrolled", "the settings screen scrolled to its last rows",
                                                  [](screens::Context& ctx) {
                                                      onMenu(ctx);
                                                      screens::tap(ctx, "menuSettingButton");
                                                      screens::tap(ctx, "menuList_settings");
                                                      engine::testkit::swipe(ctx.host, "settingLabel_language", 0, -400,
                                                                             300);
                                                      ctx.host.advance(600);
                                                  });

const screens::ScreenRegistration symbolicHintHelp("symbolicHintHelp", "the symbolic-hint help over the settings",
                                                   [](screens::Context& ctx) {
                                                       onMenu(ctx);
                                                       screens::tap(ctx, "menuSettingButton");
                                                       screens::tap(ctx, "menuList_settings");
                                                       screens::tap(ctx, "settingHelpButton");
                                                   });

const screens::ScreenRegistration rateApp("rateApp", "the rate-app question, due after ten launches",
                                          [](screens::Context& ctx) {
                                              AppContext& app = onMenu(ctx);
                                              createQuestionsDialog(app, &ctx.host.runtime().scenes());
                                              ctx.host.advance(100);
                                          });

const screens::ScreenRegistration starRating("starRating", "the star rating dialog with three stars lit",
                                             [](screens::Context& ctx) {
                                                 onMenu(ctx);
                                                 screens::tap(ctx, "menuSettingButton");
                                                 screens::tap(ctx, "menuList_rateApp", 200);
                                                 screens::tap(ctx, "staroff3", 100);
                                             });

const screens::ScreenRegistration feedback("feedback", "the feedback dialog, asked for in the side menu",
                                           [](screens::Context& ctx) {
                                               onMenu(ctx);
                                               screens::tap(ctx, "menuSettingButton");
                                               screens::tap(ctx, "menuList_feedback", 200);
                                           });

const screens::ScreenRegistration about("about", "the about screen", [](screens::Context& ctx) {
    onMenu(ctx);
    screens::tap(ctx, "menuSettingButton");
    screens::tap(ctx, "menuList_about");
});

const screens::ScreenRegistration credits("credits", "the credits screen, the thanks text a while into its round",
                                          [](screens::Context& ctx) {
                                              onMenu(ctx);
                                              screens::tap(ctx, "menuSettingButton");
                                              screens::tap(ctx, "menuList_credits", 1200);
                                          });

const screens::ScreenRegistration becomeTranslator("becomeTranslator", "the translator invitation over the main menu",
                                                   [](screens::Context& ctx) {
                                                       onMenu(ctx);
                                                       BecomeTranslator::open(ctx.host.runtime().scenes());
                                                       ctx.host.advance(200);
                                                   });

const screens::ScreenRegistration clientMessage(
    "clientMessage", "the message overlay with the announcement of a fresh installation", [](screens::Context& ctx) {
        AppContext& app = onMenu(ctx);
        showFreshOverlay(ctx.host.runtime().scenes(), ClientMessage::Name,
                         ClientMessageParams{announcementRecord(), app.thisLanguage.value_or("")});
        ctx.host.advance(200);
    });

}  // namespace
