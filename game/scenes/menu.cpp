#include "scenes/menu.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/menuAnnouncement.hpp"
#include "lib/menuLayout.hpp"
#include "lib/dialogs/rateApp.hpp"
#include "lib/settingsRecord.hpp"
#include "scenes/levels.hpp"
#include "scenes/shop.hpp"

#include <engine/log.hpp>
#include <engine/graphics.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
using engine::palette::AccentPressed;

}  // namespace

bool showMessageVantrow(AppContext& app) {
    engine::SceneManager& scenes = app.runtime.scenes();
    if (!scenes.isRegistered(sceneNames::ClientMessage)) {
        engine::log::info("menu: no message overlay yet; the announcement waits for it");
        return false;
    }
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = config::SceneFadeMs;
    o.isModal = true;
    o.params = ClientMessageParams{announcementRecord(), app.thisLanguage.value_or("")};
    scenes.showOverlayAfresh(sceneNames::ClientMessage, std::move(o));
    return true;
}

Menu::Menu(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void Menu::create(const std::any&) {
    // The advertising service is started by the first menu of a run only.
    if (!app_.adsInit) {
        app_.advertising->initAds();
        app_.adsInit = true;
    }
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& s = runtime().screen();
    engine::TextOptions t;
    t.text = app_.languages.getTextByLanguage("sceneMenu", "title");
    t.fontSize = 20;
    t.align = engine::Align::Center;
    t.color = engine::colors::Black;
    layout_ = menu::menuLayout(s, [&](double width) {
        return display.textEngine().layout(t.text, {t.font, t.fontSize}, width, t.align)->size.height;
    });
    t.width = layout_.panelTextWidth;

    engine::RectObject& backdrop = display.newRect(view(), (s.minX + s.maxX) / 2, (s.minY + s.maxY) / 2, s.width(), s.height());
    backdrop.name = "menuBackdrop";
    backdrop.setFillColor(engine::colors::Black);

    buildPicture();
    buildPanel(t);
    buildSourceButtons();
    buildIcons();
    // The rate-app question, over the menu, when it is due.
    updateStatusStatistic(app_, &runtime().scenes());
    engine::Circle& gift = display.newCircle(view(), layout_.gift.x, layout_.gift.y, layout_.giftRadius);
    gift.name = "menuGift";
    gift.setFillColor(engine::colors::Transparent);
    gift.isVisible = false;
    gift.isHitTestable = true;
    gift_ = &gift;
    if (app_.device.isSimulator) buildConsoleButton();
}

void Menu::buildPicture() {
    engine::Display& display = runtime().display();
    const menu::Layout& l = layout_;
    display.newImage(view(), "img/menu/background.png", l.picture.x, l.picture.y, l.pictureSize, l.pictureSize).name =
        "menuBackground";
}

void Menu::buildPanel(engine::TextOptions text) {
    engine::Display& display = runtime().display();
    const menu::Layout& l = layout_;
    const double cx = l.panel.x, cy = l.panel.y, w = l.panelSize.width, h = l.panelSize.height;
    // An accent frame, a dark frame inside it and the paper the text stands on.
    engine::RectObject& outer = display.newRoundedRect(view(), cx, cy, w, h, 20);
    outer.name = "menuPanel";
    outer.setFillGradient({engine::Color::rgb255(246, 150, 106), engine::Color::rgb255(196, 78, 40),
                           engine::Gradient::Direction::Down});
    engine::RectObject& middle = display.newRoundedRect(view(), cx, cy, w - 14, h - 14, 15);
    middle.name = "menuPanelFrame";
    middle.setFillColor(engine::palette::Background);
    engine::RectObject& inner = display.newRoundedRect(view(), cx, cy, w - 26, h - 26, 11);
    inner.name = "menuPanelPaper";
    inner.setFillGradient({engine::Color::rgb255(255, 251, 243), engine::Color::rgb255(238, 230, 216),
                           engine::Gradient::Direction::Down});

    text.x = cx;
    text.y = cy;
    engine::Text& intro = display.newText(view(), text);
    intro.name = "menuTitle";

    // Ornaments above and below the text: an accent rule with a diamond.
    const double gap = std::min(intro.contentHeight() / 2 + 30, h / 2 - 30);
    for (double dy : {-gap, gap}) {
        for (double side : {-1.0, 1.0}) {
            engine::RectObject& rule = display.newRoundedRect(view(), cx + side * 68, cy + dy, 104, 3, 1.5);
            rule.name = "menuOrnament";
            rule.setFillGradient({Accent.withAlpha(side < 0 ? 0.0f : 1.0f), Accent.withAlpha(side < 0 ? 1.0f : 0.0f),
                                  engine::Gradient::Direction::Right});
        }
        engine::RectObject& diamond = display.newRect(view(), cx, cy + dy, 11, 11);
        diamond.name = "menuOrnament";
        diamond.rotation = 45;
        diamond.setFillColor(Accent);
    }
}

void Menu::buildSourceButtons() {
    engine::Runtime& rt = runtime();
    const double width = layout_.buttonWidth;
    struct Source {
        const char* name;
        const char* key;
        std::size_t place;  // in the layout's button list
        std::function<void(double y)> action;
    };
    const Source sources[] = {
        {"menuThematicRiddlesButton", "thematicRiddlesButton", 0,
         [this](double) {
             app_.logAnalyticsEvent("menu", "Press button thematicRiddles", "menu_thematicRiddlesButton");
             LevelsParams p;
             p.thematicRiddle = true;
             Levels::open(runtime().scenes(), p);
         }},
        {"menuSymbolicRiddlesButton", "symbolicRiddlesButton", 1,
         [this](double y) {
             app_.logAnalyticsEvent("menu", "Press button symbolicRiddles", "menu_symbolicRiddlesButton");
             open(sceneNames::MenuSymbolicsRiddles, How::Overlay, y);
         }},
        {"menuUsersRiddlesButton", "usersRiddlesButton", 2,
         [this](double y) {
             app_.logAnalyticsEvent("menu", "Press button usersRiddles", "menu_usersRiddlesButton");
             open(sceneNames::UsersRiddles, How::Scene, y);
         }},
    };
    for (const Source& s : sources) {
        engine::ShapeButtonOptions o;
        o.id = s.name;
        o.x = layout_.buttons[s.place].x;
        o.y = layout_.buttons[s.place].y;
        o.shape = engine::ShapeButtonOptions::Shape::RoundedRect;
        o.width = width;
        o.height = 50;
        o.cornerRadius = 25;
        o.fillColor = {Accent, AccentPressed};
        o.strokeColor = {engine::colors::White.withAlpha(0.85f), engine::colors::White};
        o.strokeWidth = 2;
        o.label.text = app_.languages.getTextByLanguage("sceneMenu", s.key);
        o.label.font = engine::SystemFontBold;
        o.label.fontSize = 30;
        o.label.color = {engine::colors::White, engine::colors::White.withAlpha(0.85f)};
        const double y = o.y;
        o.callbacks.onRelease = [action = s.action, y](const engine::ButtonEvent&) { action(y); };
        engine::Button& b = engine::newShapeButton(rt, view(), o);
        b.name = s.name;
        // A soft sheen over the upper half, under the label.
        engine::RectObject& sheen = rt.display().newRoundedRect(b, 0, -7, width - 16, 20, 10);
        sheen.name = "sheen";
        sheen.setFillGradient({engine::colors::White.withAlpha(0.30f), engine::colors::White.withAlpha(0.0f),
                               engine::Gradient::Direction::Down});
        b.insertAt(sheen, 1);
        // A long translation is set smaller rather than overflowing the button.
        if (auto* label = dynamic_cast<engine::Text*>(b.find("label"))) {
            while (label->contentWidth() > width - 24 && label->style().fontSize > 16)
                label->setFontSize(label->style().fontSize - 1);
        }
    }
}

void Menu::buildIcons() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const auto& icons = layout_.icons;
    const double y = icons[0].y;
    const double IconSize = menu::IconSize;

    engine::Image& setting = display.newImage(view(), "img/menu/setting.png", icons[0].x, y, IconSize, IconSize);
    setting.name = "menuSettingButton";
    setting.addTapListener([this, y](const engine::TouchEvent&) {
        app_.logAnalyticsEvent("menu", "Press button Setting", "menu_settingButton");
        open(sceneNames::MenuList, How::Overlay, y);
        return true;
    });

    auto imageButton = [&](const char* name, const char* file, double bx, std::function<void()> action) {
        // Built in steps: g++ 12 warns falsely on chained literal + string.
        std::string path = "img/menu/";
        path += file;
        newOverButton(rt, view(), name, bx, y, IconSize, path, std::move(action));
    };
    imageButton("menuShopButton", "buyButton", icons[1].x, [this, y] { market(y); });
    imageButton("menuShareButton", "shareButton", icons[2].x, [this] { share(); });
}

void Menu::buildConsoleButton() {
    engine::Runtime& rt = runtime();
    engine::ShapeButtonOptions o;
    o.id = "menuConsoleButton";
    o.x = layout_.icons[3].x;
    o.y = layout_.icons[3].y;
    o.shape = engine::ShapeButtonOptions::Shape::Circle;
    o.radius = menu::IconSize / 2 - 2;
    o.fillColor = {engine::Color::rgb255(58, 62, 74), Accent};
    o.strokeColor = {Accent, engine::colors::White};
    o.strokeWidth = 2.5;
    o.label.text.assign(1, 'C');  // a fixed label, not from the text table
    o.label.font = engine::SystemFontBold;
    o.label.fontSize = 26;
    const double y = o.y;
    o.callbacks.onRelease = [this, y](const engine::ButtonEvent&) {
        open(sceneNames::ConsoleFunctional, How::Scene, y);
    };
    engine::newShapeButton(rt, view(), o).name = "menuConsoleButton";
}

void Menu::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    // The gift is armed afresh with every appearance.
    tapCount_ = 0;
    if (gift_) {
        gift_->removeListeners();
        gift_->addTapListener([this](const engine::TouchEvent&) {
            giftTap();
            return true;
        });
    }
    // The makers' client messages, fetched once a run.
    app_.network.startOncePerLaunch();
    // The announcement, once after installation.
    const engine::Json record = app_.settings.load().value_or(engine::Json::object());
    if (!settings::readBool(record, "checkUpdateRelease122", false)) {
        if (showMessageVantrow(app_)) app_.settings.set("checkUpdateRelease122", true);
    }
}

void Menu::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    // A running tap window is left to run out; only the taps stop.
    if (gift_) gift_->removeListeners();
    messages_.clear();
}

void Menu::closeTimers() {
    for (engine::TimerId id : timers_) runtime().timers().cancel(id);
    timers_.clear();
    tapCount_ = 0;
}

void Menu::giftTap() {
    ++tapCount_;
    if (tapCount_ == 1) timers_.push_back(after(GiftWindowMs, [this] { closeTimers(); }));
    if (tapCount_ < GiftTaps || timers_.empty()) return;
    app_.settings.credit(settings::Balance::Coins, GiftCoins);
    MessageParams m;
    m.parent = &view();
    m.text = "+300 coints";
    m.x = gift_->x;
    m.y = gift_->y;
    m.font = engine::SystemFontBold;
    m.fontSize = 20;
    m.colors = Accent;
    m.delay = 200;
    m.time = 500;
    app_.utility.showMessage(m).name = "menuGiftText";
    closeTimers();
    app_.logAnalyticsEvent("menu", "Press button Pashal", "menu_pashalButton");
}

void Menu::market(double y) {
    app_.logAnalyticsEvent("menu", "Press button Shop", "menu_buttonShop");
    if (!app_.utility.testNetworkConnection()) {
        showMessage(app_.languages.getTextByLanguage("other", "noInternet"), y);
        return;
    }
    if (!runtime().scenes().isRegistered(Shop::Name)) {
        showMessage(app_.languages.getTextByLanguage("other", "noDevelopment"), y);
        return;
    }
    ShopParams p;
    p.isOpenToMenu = true;
    Shop::open(runtime().scenes(), p);
}

void Menu::share() {
    app_.logAnalyticsEvent("menu", "Press button Share", "menu_ShareButton");
    engine::Native& native = runtime().native();
    if (native.canShowPopup("social")) {
        const bool shown = native.showSharePopup(app_.languages.getTextByLanguage("sceneResult", "buttonShareMessage"),
                                                 {runtime().installation().text("googlePlayUrl")});
        engine::log::info(std::string("menu: share sheet ") + (shown ? "shown" : "not shown"));
        return;
    }
    native.showAlert("Cannot send share message.", "Please setup your share account or check your network connection.",
                     {"OK"}, [](int) {});
}

void Menu::open(const std::string& name, How how, double messageY) {
    engine::SceneManager& scenes = runtime().scenes();
    if (!scenes.isRegistered(name)) {
        showMessage(app_.languages.getTextByLanguage("other", "noDevelopment"), messageY);
        return;
    }
    engine::SceneOptions o;
    o.time = config::SceneFadeMs;
    if (how == How::Overlay) {
        o.effect = engine::SceneEffect::Fade;
        o.isModal = true;
        scenes.showOverlayAfresh(name, std::move(o));
    } else {
        o.effect = engine::SceneEffect::CrossFade;
        scenes.gotoSceneAfresh(name, std::move(o));
    }
}

void Menu::showMessage(const std::string& text, double y) {
    const engine::ScreenBounds& s = runtime().screen();
    MessageParams m;
    m.parent = &view();
    m.text = text;
    m.x = (s.minX + s.maxX) / 2;
    m.y = y;
    m.width = s.width() - 160;
    m.font = engine::SystemFontBold;
    m.fontSize = 25;
    m.delay = 1500;
    m.time = 500;
    // A dark plate keeps the message legible where it crosses the panel.
    messages_.show(m, engine::Color::rgb255(37, 39, 46, 0.94f)).name = "menuMessage";
}
