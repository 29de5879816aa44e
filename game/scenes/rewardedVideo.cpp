#include "scenes/rewardedVideo.hpp"

#include "lib/sceneNames.hpp"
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

#include <algorithm>

namespace {

const engine::Color Ink = engine::palette::Background;
const engine::Color ConsentRed = engine::Color::rgb255(200, 32, 24);
constexpr double FadedAlpha = 0.45;
// The panel on a wide screen, and the strip under the columns (content units).
constexpr double PanelMaxWidth = 900, PanelMaxHeight = 500, FooterHeight = 78, Pad = 18;
constexpr double LinkSize = 64;

engine::Text& label(engine::Display& display, engine::Group& parent, const std::string& name, const std::string& text,
                    double x, double y, double size, bool bold = false, engine::Align align = engine::Align::Left) {
    engine::TextOptions o;
    o.text = text;
    o.x = x;
    o.y = y;
    o.fontSize = size;
    o.font = bold ? engine::SystemFontBold : engine::SystemFont;
    o.align = align;
    o.color = Ink;
    engine::Text& t = display.newText(parent, o);
    t.name = name;
    t.anchorX = align == engine::Align::Left ? 0 : align == engine::Align::Right ? 1 : 0.5;
    return t;
}

// A framed box: a faint dark fill with a light rim.
engine::RectObject& box(engine::Display& display, engine::Group& parent, const engine::Rect& r, const std::string& name) {
    engine::RectObject& b = display.newRoundedRect(parent, r.x + r.width / 2, r.y + r.height / 2, r.width, r.height, 12);
    b.name = name;
    b.setFillColor(Ink.withAlpha(0.12f));
    b.setStrokeColor(engine::Color{1, 1, 1, 0.55f});
    b.strokeWidth = 2;
    return b;
}

void divider(engine::Display& display, engine::Group& parent, engine::Point from, engine::Point to) {
    engine::Line& line = display.newLine(parent, from, to);
    line.setStrokeColor(Ink.withAlpha(0.35f));
    line.strokeWidth = 2;
}

}  // namespace

// Where the parts stand. On a landscape screen the three columns stand side
// by side; on a portrait one they stand one under the other.
struct RewardedVideo::Layout {
    engine::Rect panel;
    engine::Rect coins, tips, pdf, links, footer;
    bool landscape = true;

    explicit Layout(const engine::ScreenBounds& s) {
        const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
        landscape = s.width() >= s.height();
        const double w = std::min(s.width() - 40, landscape ? PanelMaxWidth : s.width() - 40);
        const double h = std::min(s.height() - 30, landscape ? PanelMaxHeight : s.height() - 40);
        panel = {cx - w / 2, cy - h / 2, w, h};
        const double top = panel.y + Pad, inner = panel.width - 2 * Pad, left = panel.x + Pad;
        const double columns = panel.height - 2 * Pad - FooterHeight;
        footer = {left, panel.bottom() - Pad - FooterHeight, inner, FooterHeight};
        if (landscape) {
            const double coinsW = inner * 0.31, linksW = inner * 0.16, midW = inner - coinsW - linksW;
            coins = {left, top, coinsW, columns};
            const double half = (columns - Pad) / 2;
            tips = {left + coinsW + Pad, top, midW - 2 * Pad, half};
            pdf = {tips.x, top + half + Pad, tips.width, half};
            links = {left + coinsW + midW, top, linksW, columns};
        } else {
            const double coinsH = columns * 0.30, linksH = columns * 0.15, midH = columns - coinsH - linksH;
            coins = {left, top, inner, coinsH};
            const double half = (midH - 3 * Pad) / 2;
            tips = {left, top + coinsH + Pad, inner, half};
            pdf = {left, tips.bottom() + Pad, inner, half};
            links = {left, top + coinsH + midH, inner, linksH};
        }
    }
};

void RewardedVideo::open(engine::SceneManager& scenes, RewardedVideoParams params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void RewardedVideo::create(const std::any& params) {
    if (const RewardedVideoParams* p = std::any_cast<RewardedVideoParams>(&params)) {
        params_ = *p;
    } else {
        engine::log::warn("rewardedVideo: opened without its parameters");
    }
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    consentAsked_ = !settings::readBool(app_.settings.load().value_or(engine::Json::object()), "gdprResult", false);
    messages_ = std::make_unique<ScreenMessages>(rt, app_.utility);
    CoinEconomyView economyView;
    economyView.layerParent = &view();
    economyView.say = [this](const std::string& text, EconomyMessage kind) { say(text, kind); };
    economyView.changed = [this] { updateText(); };
    economy_ = std::make_unique<CoinEconomy>(app_, WaitLoopForm::CoinsOverlay, std::move(economyView));

    engine::Display& display = rt.display();
    newDimLayer(display, view(), rt.screen(), "rewardedVideoDim");
    const Layout l(rt.screen());
    const double pcx = l.panel.x + l.panel.width / 2, pcy = l.panel.y + l.panel.height / 2;
    newFramedPanel(display, view(), pcx, pcy, l.panel.width, l.panel.height, "rewardedVideoPanel");
    display.newImage(view(), "img/rewardedVideo/background.png", pcx, pcy, l.panel.width - 10, l.panel.height - 10)
        .name = "rewardedVideoBackground";

    buildCoins(l);
    buildPurchases(l);
    buildLinks(l);
    buildFooter(l);
    updateText();
}

void RewardedVideo::buildCoins(const Layout& l) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::Rect& r = l.coins;
    // The large coin above two boxes (landscape), or left of them (portrait).
    const double coinSize = std::min(150.0, l.landscape ? r.height * 0.42 : r.height - 10);
    const double boxW = l.landscape ? r.width - 10 : r.width - coinSize - 3 * Pad;
    const double boxH = std::min(64.0, l.landscape ? r.height * 0.2 : (r.height - Pad) / 2);
    const double boxX = l.landscape ? r.x + 5 : r.x + coinSize + 2 * Pad;
    const double boxesH = 2 * boxH + Pad;
    const double firstY = l.landscape ? r.y + coinSize + Pad + (r.height - coinSize - Pad - boxesH) / 2
                                      : r.y + (r.height - boxesH) / 2;
    const double coinX = l.landscape ? r.x + r.width / 2 : r.x + Pad + coinSize / 2;
    const double coinY = l.landscape ? r.y + coinSize / 2 + 4 : r.y + r.height / 2;
    display.newImage(view(), "img/rewardedVideo/moneta.png", coinX, coinY, coinSize, coinSize).name =
        "rewardedVideoCoin";

    const engine::Rect balance{boxX, firstY, boxW, boxH};
    box(display, view(), balance, "rewardedVideoCoinsBox");
    engine::Text& caption = label(display, view(), "rewardedVideoCoinsBalance",
                                  app_.languages.getTextByLanguage("sceneRewardedVideo", "txtBalance"), balance.x + 14,
                                  balance.y + boxH / 2, 20);
    fitText(caption, boxW * 0.5, 0, 12);
    coinsLabel_ = &label(display, view(), "rewardedVideoCoinsLabel", "", balance.right() - 14, balance.y + boxH / 2, 28,
                         true, engine::Align::Right);

    // The video reward with its coin, and the video button in the same box.
    const engine::Rect reward{boxX, firstY + boxH + Pad, boxW, boxH};
    box(display, view(), reward, "rewardedVideoRewardBox");
    const double midY = reward.y + boxH / 2;
    rewardLabel_ = &label(display, view(), "rewardedVideoRewardLabel", "+" + std::to_string(economy_->videoReward()),
                          reward.x + 14, midY, 28, true);
    display.newImage(view(), "img/shop/moneta.png", reward.x + 14 + rewardLabel_->contentWidth() + 6 + 15, midY, 30,
                     30)
        .name = "rewardedVideoRewardCoin";
    const double buttonSize = std::min(56.0, boxH - 6);
    newOverButton(rt, view(), "rewardedVideoButtonRV", reward.right() - 8 - buttonSize / 2, midY, buttonSize,
                  "img/rewardedVideo/rewardedVideo", [this] { videoButton(); });
}

void RewardedVideo::buildPurchases(const Layout& l) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    struct Panel {
        const engine::Rect* rect;
        const char* id;       // names the parts: rewardedVideo<id>...
        const char* picture;  // the faint picture behind the panel
        const char* icon;     // the item in the price line
        int price;
        const char* button;
        void (RewardedVideo::*buy)();
    };
    const Panel panels[] = {
        {&l.tips, "Tips", "img/rewardedVideo/bonus.png", "img/shop/bonus.png", app_.constants.countMonetToTips,
         "rewardedVideoButtonCostTips", &RewardedVideo::setCountTips},
        {&l.pdf, "Pdf", "img/rewardedVideo/coinsPDF.png", "img/rewardedVideo/coinsPDF.png",
         app_.constants.countMonetToPDF, "rewardedVideoButtonCostPDF", &RewardedVideo::setCountPDF},
    };
    for (const Panel& p : panels) {
        const engine::Rect& r = *p.rect;
        const std::string id = p.id;
        box(display, view(), r, "rewardedVideo" + id + "Panel");
        const double pictureSize = std::min(r.height - 16, 110.0);
        engine::Image& picture = display.newImage(view(), p.picture, r.x + 10 + pictureSize / 2, r.y + r.height / 2,
                                                  pictureSize, pictureSize);
        picture.name = "rewardedVideo" + id + "Picture";
        picture.alpha = 0.5;

        const double buttonSize = std::min(56.0, r.height - 20);
        const double buttonX = r.right() - 12 - buttonSize / 2;
        newOverButton(rt, view(), p.button, buttonX, r.y + r.height / 2, buttonSize, "img/rewardedVideo/plusButton",
                      [this, buy = p.buy] { (this->*buy)(); });

        // "Balance:" and the balance on the upper line, the price below.
        const double textX = r.x + 10 + pictureSize + 12;
        const double upper = r.y + r.height * 0.32, lower = r.y + r.height * 0.7;
        engine::Text& caption = label(display, view(), "rewardedVideo" + id + "Balance",
                                      app_.languages.getTextByLanguage("sceneRewardedVideo", "txtBalance"), textX, upper,
                                      20);
        fitText(caption, (buttonX - buttonSize / 2 - textX) * 0.6, 0, 12);
        engine::Text& value = label(display, view(), "rewardedVideo" + id + "Label", "",
                                    textX + caption.contentWidth() + 10, upper, 28, true);
        (id == "Tips" ? tipsLabel_ : pdfLabel_) = &value;

        double x = textX;
        engine::Text& one = label(display, view(), "rewardedVideo" + id + "PriceOne", "1", x, lower, 24, true);
        x += one.contentWidth() + 6;
        display.newImage(view(), p.icon, x + 14, lower, 28, 28).name = "rewardedVideo" + id + "PriceIcon";
        x += 28 + 8;
        engine::Text& price = label(display, view(), "rewardedVideo" + id + "Price", "= " + std::to_string(p.price), x,
                                    lower, 24, true);
        x += price.contentWidth() + 6;
        display.newImage(view(), "img/shop/moneta.png", x + 14, lower, 28, 28).name = "rewardedVideo" + id + "PriceCoin";
    }
}

void RewardedVideo::buildLinks(const Layout& l) {
    engine::Runtime& rt = runtime();
    const engine::Rect& r = l.links;
    struct Link {
        const char* name;
        const char* image;
        void (RewardedVideo::*act)();
    };
    const Link links[] = {
        {"rewardedVideoButtonShop", "img/rewardedVideo/shopButton", &RewardedVideo::marketButton},
        {"rewardedVideoButtonYouTube", "img/rewardedVideo/youtubeButton", &RewardedVideo::youtubeButton},
        {"rewardedVideoButtonPDF", "img/rewardedVideo/pdfButton", &RewardedVideo::pdfButton},
    };
    for (int i = 0; i < 3; ++i) {
        const double x = l.landscape ? r.x + r.width / 2 : r.x + r.width * (i + 1) / 4;
        const double y = l.landscape ? r.y + r.height * (i + 1) / 4 : r.y + r.height / 2;
        engine::Button& b = newOverButton(rt, view(), links[i].name, x, y, LinkSize, links[i].image,
                                          [this, act = links[i].act] { (this->*act)(); });
        if (i == 1) {
            // Without a solution video the button is faded and answers nothing.
            const bool video = params_.riddleData.videoTutorialURL && !params_.riddleData.videoTutorialURL->empty();
            b.setEnabled(video);
            if (!video) b.alpha = FadedAlpha;
        }
        if (i == 2) pdfButton_ = &b;
    }

    // The dividers between the columns and under them.
    engine::Display& display = rt.display();
    if (l.landscape) {
        const double x1 = l.coins.right() + Pad / 2, x2 = l.links.x - Pad / 2;
        divider(display, view(), {x1, l.coins.y + 10}, {x1, l.coins.bottom() - 10});
        divider(display, view(), {x2, l.coins.y + 10}, {x2, l.coins.bottom() - 10});
    } else {
        const double y1 = l.coins.bottom() + Pad / 2, y2 = l.links.y - Pad / 2;
        divider(display, view(), {l.coins.x + 10, y1}, {l.coins.right() - 10, y1});
        divider(display, view(), {l.coins.x + 10, y2}, {l.coins.right() - 10, y2});
    }
    divider(display, view(), {l.footer.x, l.footer.y}, {l.footer.right(), l.footer.y});
}

void RewardedVideo::buildFooter(const Layout& l) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const double midY = l.footer.y + l.footer.height / 2 + 4;
    newOverButton(rt, view(), "rewardedVideoBackButton", l.footer.x + 30, midY, 50, "img/backButton", [this] {
        logTap("Press button Back", "rewardedVideo_BackButton");
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
    });
    if (!consentAsked_) return;
    engine::TextOptions o;
    o.text = app_.languages.getTextByLanguage("sceneRewardedVideo", "txtGDPR");
    o.x = l.footer.x + 70 + (l.footer.width - 70) / 2;
    o.y = midY;
    o.width = l.footer.width - 90;
    o.fontSize = 22;
    o.font = engine::SystemFontBold;
    o.align = engine::Align::Center;
    o.color = ConsentRed;
    engine::Text& prompt = display.newText(view(), o);
    prompt.name = "rewardedVideoConsent";
    fitText(prompt, 0, l.footer.height - 12, 13);
    prompt.addTapListener([this](const engine::TouchEvent&) {
        consentPrompt();
        return true;
    });
}

void RewardedVideo::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    messages_->clear();
    // The wait loop and the reward poll end here; a PDF export under way
    // goes on, its reply handled whatever becomes of this overlay.
    economy_->cancelTimers();
    const RewardedVideoReturn back = returnParams_;
    handBack<RewardedVideoHandler>(runtime().scenes(), OpenFlag,
                                   [&back](RewardedVideoHandler& h) { h.rewardedVideoHandler(back); });
}

void RewardedVideo::setCountMoneta() { economy_->creditVideoReward(); }
void RewardedVideo::setCountTips() {
    logTap("Press button CostTips", "rewardedVideo_buttonCostTips");
    economy_->buyTip();
}
void RewardedVideo::setCountPDF() {
    logTap("Press button CostPDF", "rewardedVideo_buttonCostPDF");
    economy_->buyPDF();
}

void RewardedVideo::updateText() {
    const std::int64_t pdf = app_.settings.balance(settings::Balance::PDF);
    if (tipsLabel_) tipsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Bonus)));
    if (coinsLabel_) coinsLabel_->setText(std::to_string(app_.settings.balance(settings::Balance::Coins)));
    if (rewardLabel_) rewardLabel_->setText("+" + std::to_string(economy_->videoReward()));
    if (pdfLabel_) pdfLabel_->setText(std::to_string(pdf));
    // Faded without a download left, but it still answers with its message.
    if (pdfButton_) pdfButton_->alpha = pdf > 0 ? 1.0 : FadedAlpha;
}

void RewardedVideo::videoButton() {
    logTap("Press button SeeRewardedVideo", "rewardedVideo_buttonRVButton");
    economy_->startWaitLoop();
}

void RewardedVideo::marketButton() {
    logTap("Press button Shop", "rewardedVideo_buttonShop");
    if (!app_.utility.testNetworkConnection()) {
        say(app_.languages.getTextByLanguage("other", "noInternet"), EconomyMessage::Credited);
        return;
    }
    returnParams_.openShop = true;
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void RewardedVideo::youtubeButton() {
    logTap("Press button YouTube", "rewardedVideo_buttonYouTube");
    const std::string url = params_.riddleData.videoTutorialURL.value_or("");
    if (!isWebAddress(url)) {
        engine::log::warn("rewardedVideo: the solution video address is not http or https; not opened");
        return;
    }
    runtime().native().openUrl(url);
}

void RewardedVideo::pdfButton() {
    logTap("Press button PDF", "rewardedVideo_buttonPDF");
    if (app_.settings.balance(settings::Balance::PDF) <= 0) {
        say(app_.languages.getTextByLanguage("sceneRewardedVideo", "noPDF"), EconomyMessage::Credited);
        return;
    }
    pdf::Source source;
    source.record = &params_.riddleData;
    source.symbolicRiddle = params_.symbolicRiddle;
    source.dynamicSymbolicRiddle = params_.dynamicSymbolicRiddle;
    source.rowsAddedAbove = params_.rowsAddedAbove;
    pdf::ExportOptions options;
    options.form = pdf::Form::CoinsOverlay;
    options.onMade = [this] { updateText(); };
    app_.pdfCreator.getPDF(*this, source, std::move(options));
}

void RewardedVideo::consentPrompt() {
    logTap("Press button PersonalizeYourAdExperience", "rewardedVideo_PersonalizeYourAdExperienceButton");
    // Nothing is stored here: the question screen stores the player's answer.
    engine::SceneManager& scenes = runtime().scenes();
    scenes.gotoSceneAfresh(sceneNames::Gdpr);
}

void RewardedVideo::say(const std::string& text, EconomyMessage kind) {
    const engine::ScreenBounds& s = runtime().screen();
    const bool gaveUp = kind == EconomyMessage::GaveUp;
    MessageParams m;
    m.parent = &view();
    m.text = text;
    m.y = s.minY + (gaveUp ? 110 : 50);
    m.width = std::min(s.width() - 60, 800.0);
    m.font = engine::SystemFontBold;
    m.fontSize = 24;
    m.colors = gaveUp ? engine::colors::Black : engine::colors::White;
    m.delay = 1500;
    m.time = 500;
    const engine::Color plate = gaveUp ? engine::Color{1, 1, 1, 0.94f} : Ink.withAlpha(0.92f);
    messages_->show(m, plate).name = "rewardedVideoMessage";
}

void RewardedVideo::logTap(const std::string& action, const std::string& label) {
    app_.logAnalyticsEvent("rewardedVideo", action, label);
}
