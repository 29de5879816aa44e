#include "scenes/shop.hpp"

#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* OpenFlag = "thisOpenSceneShop";
const engine::Color Ink = engine::palette::Background;
// Heights of a row's band and the gap between rows, content units.
constexpr double RowHeight = 132, RowGap = 18;
// On a wide screen the panel keeps a width that reads well.
constexpr double PanelMaxWidth = 820;
constexpr double TitleHeight = 86;
// How long a message stands before it fades (ms): the economy's, the info texts.
constexpr std::int64_t EconomyMessageMs = 1500, InfoMessageMs = 2500;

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

double panelWidth(const engine::ScreenBounds& screen) { return std::min(screen.width() - 40, PanelMaxWidth); }

}  // namespace

Shop::Shop(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void Shop::open(engine::SceneManager& scenes, ShopParams params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void Shop::create(const std::any& params) {
    if (const ShopParams* p = std::any_cast<ShopParams>(&params)) params_ = *p;
    runtime().scenes().setVariable(OpenFlag, true);
    removeBanner_ = settings::readBool(app_.settings.load().value_or(engine::Json::object()), "removeBanner", false);
    CoinEconomyView economyView;
    economyView.layerParent = &view();
    economyView.say = [this](const std::string& text, EconomyMessage) { showShopMessage(text, EconomyMessageMs); };
    economyView.changed = [this] { refreshLabels(); };
    economy_ = std::make_unique<CoinEconomy>(app_, WaitLoopForm::Market, std::move(economyView));

    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;

    newDimLayer(display, view(), screen, "shopDim");

    // A panel almost as large as the visible screen; the rows stand at its
    // top, one under the other.
    constexpr double BottomMargin = 24;
    const double width = panelWidth(screen);
    const double height = screen.height() - 40;
    const double left = cx - width / 2, top = cy - height / 2;
    newFramedPanel(display, view(), cx, cy, width, height, "shopPanel");

    newOverButton(runtime(), view(), "shopBackButton", left + 45, top + 45, 50, "img/backButton", [this] {
        logTap("Press button Back", "shop_BackButton");
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
    });
    engine::Text& title = newLabel(display, view(), "shopTitle", app_.languages.getTextByLanguage("sceneShop", "title"),
                                   cx, top + 45, 36, engine::Align::Center, 0.5, engine::SystemFontBold);
    // Clear of the back button on both sides.
    fitText(title, width - 2 * 90, 0, 20);

    engine::ScrollViewOptions so;
    so.left = left + 20;
    so.top = top + TitleHeight;
    so.width = width - 40;
    so.height = height - TitleHeight - BottomMargin + 4;
    so.horizontalScrollDisabled = true;
    so.isBounceEnabled = false;
    engine::ScrollView& rows = engine::newScrollView(runtime(), view(), so);
    rows.name = "shopRows";

    Row video;
    video.id = "rewardedVideo";
    video.title = app_.languages.getTextByLanguageByValue("sceneShop", "rewardedVideo", "#rewardedVideo#",
                                                          economy_->videoReward());
    video.balanceName = "shopCoins";
    video.balanceIcon = "img/shop/moneta.png";
    video.actionName = "shopButtonRewardedVideo";
    video.actionImage = "img/shop/rewardedVideo";
    video.onAction = [this] {
        // In the simulator the reward comes at once and the tap is not logged.
        if (!app_.device.isSimulator) logTap("Press button rewardedVideo", "shop_buttonRewardedVideo");
        economy_->startWaitLoop();
    };
    coinsLabel_ = &buildRow(rows.content(), video, 0, so.width);

    Row tips;
    tips.id = "tipsForCells";
    tips.title = app_.languages.getTextByLanguage("sceneShop", "tipsForCells");
    tips.cost = app_.constants.countMonetToTips;
    tips.costName = "shopCostTips";
    tips.balanceName = "shopTips";
    tips.balanceIcon = "img/shop/bonus.png";
    tips.actionName = "shopButtonCostTips";
    tips.actionImage = "img/shop/buyButton";
    tips.onAction = [this] {
        logTap("Press button CostTips", "shop_buttonCostTips");
        economy_->buyTip();
    };
    tipsLabel_ = &buildRow(rows.content(), tips, RowHeight + RowGap, so.width);
    refreshLabels();

    // Messages stand at the screen's middle, or lower, in the room under the
    // rows, where a short screen would put them over a row.
    const double rowsBottom = so.top + 2 * RowHeight + RowGap;
    messageY_ = std::max(cy, (rowsBottom + top + height) / 2);
}

// The row's band: the title at the top left and its balance below it; at the
// right the info button, the action button left of it and, left of that,
// the cost with its coin.
engine::Text& Shop::buildRow(engine::Group& parent, const Row& row, double top, double width) {
    engine::Display& display = runtime().display();
    std::string capitalId = row.id;
    capitalId[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalId[0])));
    engine::Group& band = display.newGroup(parent);
    band.name = "shop" + capitalId + "Row";
    band.y = top;
    engine::RectObject& bg = display.newRoundedRect(band, width / 2, RowHeight / 2, width, RowHeight, 14);
    bg.setFillColor(Ink.withAlpha(0.10f));

    const double midY = RowHeight / 2;
    const double infoX = width - 34, actionX = infoX - 62;
    newOverButton(runtime(), band, "shop" + capitalId + "InfoButton", infoX, midY, 42, "img/shop/infoButton",
                  [this, id = row.id] {
                      logTap("Press button " + id + "Info", "shop_" + id + "InfoButton");
                      showShopMessage(app_.languages.getTextByLanguage("sceneShop", id + "Info"), InfoMessageMs);
                  });
    newOverButton(runtime(), band, row.actionName, actionX, midY, 60, row.actionImage, row.onAction);

    double textRight = actionX - 30 - 16;
    if (row.cost) {
        const double coinX = actionX - 30 - 10 - 15;
        display.newImage(band, "img/shop/moneta.png", coinX, midY, 30, 30).name = "shopCostIcon";
        engine::Text& cost = newLabel(display, band, row.costName, std::to_string(*row.cost), coinX - 20, midY, 30,
                                      engine::Align::Right, 1, engine::SystemFontBold);
        textRight = coinX - 20 - cost.contentWidth() - 18;
    }

    const double textWidth = textRight - 20;
    engine::TextOptions t;
    t.text = row.title;
    t.x = 20;
    t.y = 16;
    t.width = textWidth;
    t.fontSize = 26;
    t.font = engine::SystemFontBold;
    t.color = Ink;
    engine::Text& title = display.newText(band, t);
    title.name = "shop" + capitalId + "Title";
    title.anchorX = 0;
    title.anchorY = 0;
    fitText(title, 0, 64, 16);

    // "Balance:", the icon and the value, on one line near the band's bottom.
    const double lineY = RowHeight - 30;
    engine::Text& label = newLabel(display, band, row.balanceName + "BalanceLabel",
                                   app_.languages.getTextByLanguage("sceneRewardedVideo", "txtBalance"), 20, lineY, 22,
                                   engine::Align::Left, 0);
    fitText(label, textWidth - 90, 0, 14);
    const double iconLeft = 20 + label.contentWidth() + 10;
    display.newImage(band, row.balanceIcon, iconLeft + 16, lineY, 32, 32).name = row.balanceName + "Icon";
    return newLabel(display, band, row.balanceName + "Label", "", iconLeft + 32 + 8, lineY, 26, engine::Align::Left, 0,
                    engine::SystemFontBold);
}

void Shop::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Will) return;
    // Over the play screen the market takes the banner's place; so it does
    // when no opener is named, for it cannot tell where it stands.
    const bool overMenuOrDetails = params_.isOpenToMenu || params_.isOpenToDetailsRiddle;
    if (!overMenuOrDetails && !removeBanner_) app_.advertising->hideBanner();
}

void Shop::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    engine::SceneManager& scenes = runtime().scenes();
    scenes.setVariable(OpenFlag, false);
    messages_.clear();
    // An unfinished wait loop or reward poll ends here, its spinner with it.
    economy_->cancelTimers();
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

void Shop::refreshLabels() {
    if (coinsLabel_) coinsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Coins)));
    if (tipsLabel_) tipsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Bonus)));
}

void Shop::showShopMessage(const std::string& text, std::int64_t delayMs) {
    const engine::ScreenBounds& screen = runtime().screen();
    MessageParams m;
    m.parent = &view();
    m.text = text;
    m.y = messageY_;
    // As wide as the panel allows, with some air at its sides.
    m.width = panelWidth(screen) - 80;
    m.font = engine::SystemFontBold;
    m.fontSize = 30;
    m.colors = engine::colors::Black;
    m.delay = delayMs;
    m.time = 500;
    messages_.show(m, engine::Color{1, 1, 1, 0.94f}).name = "shopMessage";
}

void Shop::logTap(const std::string& action, const std::string& label) {
    app_.logAnalyticsEvent("shop", action, label);
}
