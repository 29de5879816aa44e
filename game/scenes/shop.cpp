#include "scenes/shop.hpp"

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>

#include <algorithm>

namespace {

constexpr const char* OpenFlag = "thisOpenSceneShop";
const engine::Color Ink = engine::Color::rgb255(37, 39, 46);
// Heights of the rows' bands and the gap between them, content units.
constexpr double CoinsBandHeight = 70, RowGap = 20, TipsRowHeight = 140;
// On a wide screen the panel stays as wide as on a phone.
constexpr double PanelMaxWidth = 560;

engine::Text& newLabel(engine::Display& display, engine::Group& parent, const std::string& name,
                       const std::string& text, double x, double y, double size, engine::Align align,
                       double anchorX, const std::string& font = engine::SystemFont) {
    engine::TextOptions o;
    o.text = text;
    o.x = x;
    o.y = y;
    o.fontSize = size;
    o.font = font;
    o.align = align;
    o.color = Ink;
    engine::Text& t = display.newText(parent, o);
    t.name = name;
    t.anchorX = anchorX;
    return t;
}

// "Balance:", an icon and the value (returned, filled in later), in one line
// from x = 20 at height y.
struct BalanceLine {
    const char* name;  // the parts are <name>BalanceLabel, <name>Icon, <name>Label
    std::string icon;
    double y;
    double labelSize;
    double iconSize;
    double valueSize;
    double maxLabelWidth;
};

engine::Text& newBalanceLine(engine::Display& display, engine::Group& band, const std::string& text,
                             const BalanceLine& b) {
    const std::string name = b.name;
    engine::Text& label = newLabel(display, band, name + "BalanceLabel", text, 20, b.y, b.labelSize,
                                   engine::Align::Left, 0);
    fitText(label, b.maxLabelWidth, 0, 14);
    const double iconLeft = 20 + label.contentWidth() + 10;
    display.newImage(band, b.icon, iconLeft + b.iconSize / 2, b.y, b.iconSize, b.iconSize).name = name + "Icon";
    return newLabel(display, band, name + "Label", "", iconLeft + b.iconSize + 6, b.y, b.valueSize,
                    engine::Align::Left, 0, engine::SystemFontBold);
}

}  // namespace

Shop::Shop(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void Shop::open(engine::SceneManager& scenes, ShopParams params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void Shop::roundButton(engine::Group& parent, const std::string& name, double x, double y, double size,
                       const std::string& image, std::function<void()> onRelease) {
    newOverButton(runtime(), parent, name, x, y, size, image, std::move(onRelease));
}

void Shop::create(const std::any& params) {
    if (const ShopParams* p = std::any_cast<ShopParams>(&params)) params_ = *p;
    runtime().scenes().setVariable(OpenFlag, true);
    removeBanner_ = settings::readBool(app_.settings.load().value_or(engine::Json::object()), "removeBanner", false);

    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;

    newDimLayer(display, view(), screen, "shopDim");

    // A panel almost as large as the visible screen (on a wide screen no
    // wider than a phone's); the rows stand at its top, and the messages
    // appear in the room below them, at the screen's middle.
    constexpr double TitleHeight = 90, BottomMargin = 24;
    const double panelWidth = std::min(screen.width() - 40, PanelMaxWidth);
    const double panelHeight = screen.height() - 40;
    const double left = cx - panelWidth / 2, top = cy - panelHeight / 2;
    newFramedPanel(display, view(), cx, cy, panelWidth, panelHeight, "shopPanel");

    roundButton(view(), "shopBackButton", left + 45, top + 45, 50, "img/backButton", [this] {
        logTap("Press button Back", "shop_BackButton");
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, 60);
    });

    engine::Text& title = newLabel(display, view(), "shopTitle", app_.languages.getTextByLanguage("sceneShop", "title"),
                                   cx, top + 45, 36, engine::Align::Center, 0.5, engine::SystemFontBold);
    // Clear of the back button on both sides.
    fitText(title, panelWidth - 2 * 90, 0, 20);

    // The rows, one under the other, in a view that scrolls when they outgrow the panel.
    engine::ScrollViewOptions so;
    so.left = left + 20;
    so.top = top + TitleHeight;
    so.width = panelWidth - 40;
    so.height = panelHeight - TitleHeight - BottomMargin + 4;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    engine::ScrollView& rows = engine::newScrollView(runtime(), view(), so);
    rows.name = "shopRows";
    const double w = so.width;
    const std::string balanceText = app_.languages.getTextByLanguage("sceneRewardedVideo", "txtBalance");

    // The coin balance the tips are paid from.
    {
        engine::Group& band = display.newGroup(rows.content());
        band.name = "shopCoinsBand";
        engine::RectObject& bg = display.newRoundedRect(band, w / 2, CoinsBandHeight / 2, w, CoinsBandHeight, 14);
        bg.setFillColor(Ink.withAlpha(0.10f));
        coinsLabel_ = &newBalanceLine(display, band, balanceText,
                                      {"shopCoins", "img/shop/moneta.png", CoinsBandHeight / 2, 24, 32, 28, w - 160});
    }

    // The tips row: title, its balance below it; at the right the price, the
    // buy button and the info button.
    {
        constexpr double RowTop = CoinsBandHeight + RowGap, RowHeight = TipsRowHeight;
        engine::Group& band = display.newGroup(rows.content());
        band.name = "shopTipsForCellsRow";
        band.y = RowTop;
        engine::RectObject& bg = display.newRoundedRect(band, w / 2, RowHeight / 2, w, RowHeight, 14);
        bg.setFillColor(Ink.withAlpha(0.10f));

        const double infoX = w - 34, buyX = infoX - 58, midY = RowHeight / 2;
        roundButton(band, "shopTipsForCellsInfoButton", infoX, midY, 40, "img/shop/infoButton", [this] {
            logTap("Press button tipsForCellsInfo", "shop_tipsForCellsInfoButton");
            showShopMessage(app_.languages.getTextByLanguage("sceneShop", "tipsForCellsInfo"), 2500);
        });
        roundButton(band, "shopButtonCostTips", buyX, midY, 50, "img/shop/buyButton", [this] {
            logTap("Press button CostTips", "shop_buttonCostTips");
            buyTip();
        });

        // The price with the coin to its right, just left of the buy button.
        const double coinX = buyX - 25 - 8 - 14;
        display.newImage(band, "img/shop/moneta.png", coinX, midY, 28, 28).name = "shopCostIcon";
        newLabel(display, band, "shopCostTips", std::to_string(app_.constants.countMonetToTips), coinX - 18, midY, 28,
                 engine::Align::Right, 1, engine::SystemFontBold);

        const double textWidth = coinX - 14 - 50 - 20;
        engine::TextOptions t;
        t.text = app_.languages.getTextByLanguage("sceneShop", "tipsForCells");
        t.x = 20;
        t.y = 18;
        t.width = textWidth;
        t.fontSize = 26;
        t.font = engine::SystemFontBold;
        t.color = Ink;
        engine::Text& rowTitle = display.newText(band, t);
        rowTitle.name = "shopTipsForCellsTitle";
        rowTitle.anchorX = 0;
        rowTitle.anchorY = 0;
        fitText(rowTitle, 0, 62, 16);

        tipsLabel_ = &newBalanceLine(display, band, balanceText,
                                     {"shopTips", "img/shop/bonus.png", 108, 22, 34, 26, textWidth - 80});
    }
    refreshLabels();
}

void Shop::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Will) return;
    // Over the play screen the market takes the banner's place.
    if (params_.isOpenToRiddle && !removeBanner_) app_.advertising->hideBanner();
}

void Shop::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    engine::SceneManager& scenes = runtime().scenes();
    scenes.setVariable(OpenFlag, false);
    messages_.clear();
    // By opener, the first that applies: the main menu, the details screen, the play screen.
    if (params_.isOpenToMenu) return;
    if (!params_.isOpenToDetailsRiddle && !params_.isOpenToRiddle) {
        engine::log::warn("shop: opened without isOpenToMenu, isOpenToRiddle or isOpenToDetailsRiddle; "
                          "the hide handler needs a look");
        return;
    }
    if (!params_.isOpenToDetailsRiddle && !removeBanner_) app_.advertising->showBanner();
    handBack<ShopHandler>(scenes, OpenFlag, [](ShopHandler& h) { h.shopHandler(); });
}

void Shop::buyTip() {
    const std::int64_t price = app_.constants.countMonetToTips;
    const std::int64_t coins = app_.settings.balance(settings::Balance::Coins);
    if (coins < price) {
        showShopMessage(app_.languages.getTextByLanguageByValue("sceneRewardedVideo", "noCoint", "#noCoint#",
                                                                price - coins),
                        1500);
        return;
    }
    if (app_.settings.spend(settings::Balance::Coins, price)) {
        if (!app_.settings.credit(settings::Balance::Bonus, 1)) {
            // The tip could not be written: the coins go back.
            engine::log::warn("shop: the tip could not be credited; the coins are given back");
            app_.settings.credit(settings::Balance::Coins, price);
        }
    }
    refreshLabels();
}

void Shop::refreshLabels() {
    if (coinsLabel_) coinsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Coins)));
    if (tipsLabel_) tipsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Bonus)));
}

void Shop::showShopMessage(const std::string& text, std::int64_t delayMs) {
    const engine::ScreenBounds& screen = runtime().screen();
    MessageParams m;
    m.parent = &view();
    m.text = text;
    m.y = (screen.minY + screen.maxY) / 2;
    // As wide as the panel allows, with some air at its sides.
    m.width = std::min(screen.width() - 40, PanelMaxWidth) - 60;
    m.font = engine::SystemFontBold;
    m.fontSize = 30;
    m.colors = engine::colors::Black;
    m.delay = delayMs;
    m.time = 500;
    messages_.show(m, engine::colors::White.withAlpha(0.93f)).name = "shopMessage";
}

void Shop::logTap(const std::string& action, const std::string& label) {
    app_.logAnalyticsEvent("shop", action, label);
}
