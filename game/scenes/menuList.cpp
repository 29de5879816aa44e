#include "scenes/menuList.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/dialogs/rateApp.hpp"
#include "lib/listRow.hpp"
#include "lib/webAddress.hpp"

#include <engine/runtime.hpp>

#include <array>
#include <functional>

namespace {

constexpr double RowHeight = 50, RowStep = 55, Inset = 10;

}  // namespace

void MenuList::logTap(const char* action, const char* label) { app_.logAnalyticsEvent("menuList", action, label); }

void MenuList::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::SceneManager& scenes = rt.scenes();
    scenes.setVariable(OpenFlag, true);
    const engine::ScreenBounds& screen = rt.screen();

    // A touch that ends on the dim layer beside the rows closes the menu.
    newDismissLayer(rt.display(), view(), screen, "menuListBackground",
                    [&scenes] { scenes.hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs); });

    struct Row {
        const char* key;  // of section "sceneMenuList"; the rows are named "menuList_<key>"
        const char* icon;
        std::function<void()> action;
    };
    AppContext& app = app_;
    const std::array<Row, 7> rows{{
        {"settings", "img/menu/setting.png",
         [this, &scenes] {
             logTap("Press button Setting", "menuList_settingButton");
             gotoFreshScene(scenes, sceneNames::Setting);
         }},
        {"feedback", "lib/dialogs/res/feedback.png",
         [this, &app, &scenes] {
             logTap("Press button Feedback", "menuList_FeedbackButton");
             scenes.hideOverlay(engine::SceneEffect::None, 0);
             createFeedback(app, &scenes);
         }},
        {"rateApp", "lib/dialogs/res/stars.png",
         [this, &app, &scenes] {
             logTap("Press button RateApp", "menuList_RateAppButton");
             scenes.hideOverlay(engine::SceneEffect::None, 0);
             createStars(app, &scenes);
         }},
        {"moreApps", "img/about/googlePlayMarket.png",
         [this, &rt] {
             logTap("Press button MoreApps", "menuList_MoreAppsButton");
             openWebAddress(rt.native(), rt.installation().text("developerPageUrl"));
         }},
        {"credits", "img/rewardedVideo/rewardedVideo.png",
         [this, &scenes] {
             logTap("Press button Credits", "menuList_CreditsButton");
             gotoFreshScene(scenes, sceneNames::Credits);
         }},
        {"about", "",
         [this, &scenes] {
             logTap("Press button About", "menuList_AboutButton");
             gotoFreshScene(scenes, sceneNames::About);
         }},
        {"exit", "img/backButton.png",
         [this, &app, &rt] {
             logTap("Press button Exit", "menuList_ExitButton");
             // Android closes the app itself; everywhere else it ends at once.
             if (app.deviceFacts.platform == "Android") {
                 rt.native().requestExit();
             } else {
                 app.exitProcess();
             }
         }},
    }};

    ListRowStyle style;
    style.width = screen.width() - Inset;
    style.height = RowHeight;
    style.iconSize = 40;
    style.iconInset = 5;
    style.labelLeft = 5 + 40 + 10;
    style.labelSize = 30;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        engine::Group& row = newListRow(rt, view(), std::string("menuList_") + r.key, screen.minX + Inset,
                                        screen.minY + Inset + RowStep * static_cast<double>(i), style, r.icon,
                                        app_.languages.getTextByLanguage("sceneMenuList", r.key), r.action);
        if (!*r.icon) logoIcon(row, style.iconInset + style.iconSize / 2, style.iconSize);
    }
}

void MenuList::logoIcon(engine::Group& row, double centre, double size) {
    // The game's mark as the loading screen draws it: three copies of one
    // arc, a third of a turn apart, round a point left of each copy.
    engine::Display& display = runtime().display();
    // On a dark disc, as the other icons stand.
    engine::Circle& disc = display.newCircle(row, centre, centre, size / 2 - 1);
    disc.setFillColor(engine::Color::rgb255(50, 53, 64));
    disc.strokeWidth = 2;
    disc.setStrokeColor(engine::palette::Accent);
    engine::Group& logo = display.newGroup(row);
    logo.name = "menuList_aboutIcon";
    logo.x = centre;
    logo.y = centre;
    logo.xScale = logo.yScale = size / 76;
    logo.x += 1;
    for (int i = 0; i < 3; ++i) {
        engine::Image& copy = display.newImage(logo, "img/reloadRiddle/logo.png", 0, 0, 40, 40);
        copy.anchorX = -0.2;
        copy.rotation = 120.0 * i;
    }
}

void MenuList::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) runtime().scenes().setVariable(OpenFlag, false);
}
