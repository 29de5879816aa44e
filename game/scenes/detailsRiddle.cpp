#include "scenes/detailsRiddle.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/detailsList.hpp"
#include "lib/detailsUnlock.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/playParams.hpp"
#include "lib/staticSymbolicAssembly.hpp"
#include "scenes/levels.hpp"
#include "scenes/usersRiddles.hpp"

#include <engine/log.hpp>
#include <engine/native.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

namespace {

using engine::palette::Accent;
// The colour of this screen's messages.
constexpr engine::Color MessageColor = engine::Color::rgb255(57, 53, 157);
constexpr double ControlSize = 50;
constexpr double Inset = 10;  // the panel stands this far inside the visible area
// Between the play control's left edge and the price's right edge (the coin stands there).
constexpr double PriceGap = 22;


}  // namespace

DetailsRiddle::DetailsRiddle(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void DetailsRiddle::open(engine::SceneManager& scenes, details::DetailsParamsRef params) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = config::SceneFadeMs;
    o.params = std::move(params);
    scenes.gotoSceneAfresh(Name, std::move(o));
}

void DetailsRiddle::create(const std::any& params) {
    params_ = details::detailsParamsOf(params);
    if (!params_) {
        engine::log::warn("detailsRiddle: opened without details parameters");
        params_ = std::make_shared<details::DetailsParams>();
    }
    kind_ = details::detailsKind(*params_);
    key_ = kind_ == play::RiddleKind::Users ? play::LevelKey::hash(params_->hash) : play::LevelKey::number(params_->level);
    settings_ = app_.settings.load().value_or(engine::Json::object());

    // The record, kept in the parameters for play and for the screens this one hands them to.
    engine::Runtime& rt = runtime();
    Templater templater(rt.files(), app_.calendar, rt.random(), app_.languages, app_.constants.countTemplateRiddles);
    const symbolic::StaticAssemblyContext symbolicContext = symbolic::staticAssemblyContext(app_, templater);
    details::AssemblySources sources{app_.riddleLibrary, app_.linksVideoSolving, app_.thisLanguage.value_or(""),
                                     [&rt](const std::string& relative) {
                                         return rt.files().readText(rt.files().documentsPath(relative));
                                     },
                                     [&symbolicContext](details::DetailsParams& p) {
                                         return symbolic::assembleStatic(p, symbolicContext);
                                     }};
    auto record = details::assembleRecord(*params_, sources);
    if (record) {
        params_->riddleData = std::move(record).value();
        assembled_ = !params_->riddleData->data.empty();
    } else {
        engine::log::warn("detailsRiddle: " + record.error());
        params_->riddleData = riddles::RiddleRecord{};
        assembled_ = false;
    }
    if (kind_ != play::RiddleKind::StaticSymbolic) params_->countColumns = 1;
    if (kind_ == play::RiddleKind::Users && params_->paramsUsersRiddles && assembled_) {
        const details::ParamsUsersRiddles& users = *params_->paramsUsersRiddles;
        rowsAddedAbove_ = details::UsersRowsAdded;
        details::insertUsersRows(*params_->riddleData, {users.author, users.lang, users.version},
                                 {app_.languages.getTextByLanguage("sceneUsersRiddles", "tableRiddleAuthor"),
                                  app_.languages.getTextByLanguage("sceneUsersRiddles", "tableRiddleLang"),
                                  app_.languages.getTextByLanguage("sceneUsersRiddles", "tableRiddleVersion")});
    }
    const std::int64_t price = params_->riddleData->priceInEffect();
    unlocked_ = key_ && details::isUnlocked(settings_, *key_, price);

    buildFrame();
    buildControls();
    buildList();
    rt.scenes().setVariable("thisOpenDetailsRiddle", true);
    if (!assembled_) showMessage(app_.languages.getTextByLanguage("other", "noDevelopment"), false);
}

void DetailsRiddle::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    runtime().scenes().setVariable("thisOpenDetailsRiddle", false);
    messages_.clear();
}

void DetailsRiddle::shopHandler() { settings_ = app_.settings.load().value_or(engine::Json::object()); }

void DetailsRiddle::buildFrame() {
    engine::Display& display = runtime().display();
    const engine::ScreenBounds& s = runtime().screen();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const double w = s.width() - 2 * Inset, h = s.height() - 2 * Inset;
    newRingedPanel(display, view(), cx, cy, w, h, "details");
}

void DetailsRiddle::buildControls() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double top = s.minY + Inset + 12 + ControlSize / 2;
    const double left = s.minX + Inset + 12 + ControlSize / 2;
    const double right = s.maxX - Inset - 12 - ControlSize / 2;
    const double cx = (s.minX + s.maxX) / 2;

    auto button = [&](const char* name, const std::string& image, double x, double y, std::function<void()> action) -> engine::Button& {
        return newOverButton(rt, view(), name, x, y, ControlSize, "img/detailsRiddle/" + image, std::move(action));
    };

    button("detailsBackButton", "backButton", left, top, [this] { back(); });

    // The title between back and play, in a translucent box.
    engine::TextOptions title;
    title.text = app_.languages.getTextByLanguage("sceneDetailsRiddle", "title") + n();
    title.x = cx;
    title.y = top;
    title.fontSize = 30;
    title.align = engine::Align::Center;
    engine::Text& titleText = display.newText(view(), title);
    titleText.name = "detailsTitle";
    // The box stays clear of back on the left and of play, or of the solved
    // stamp beside it, or of the price while locked, on the right; a long
    // title is set smaller to fit.
    double rightmost = (params_->complited ? right - ControlSize - 14 : right) - ControlSize / 2 - 10;
    if (!unlocked_) rightmost = std::min(rightmost, priceLeft(right) - 10);
    const double leftmost = left + ControlSize / 2 + 10;
    const double room = 2 * std::min(cx - leftmost, rightmost - cx);
    while (titleText.contentWidth() + 32 > room && titleText.style().fontSize > 18)
        titleText.setFontSize(titleText.style().fontSize - 1);
    const double boxWidth = std::min(titleText.contentWidth() + 48, room);
    engine::RectObject& box = display.newRoundedRect(view(), cx, top, boxWidth, 52, 14);
    box.name = "detailsTitleBox";
    box.setFillColor(engine::colors::Black.withAlpha(0.28f));
    box.setStrokeColor(engine::Color::rgb255(138, 143, 156));
    box.strokeWidth = 2;
    titleText.toFront();

    playButton_ = &button("detailsPlayButton", "playButton", right, top, [this] { play(); });
    const double marketY = top + ControlSize + 10;
    button("detailsShopButton", "shopButton", right, marketY, [this] { market(); });
    const double besideMarket = right - ControlSize - 20;
    if (kind_ == play::RiddleKind::Thematic) {
        engine::Button& v = button("detailsYoutubeButton", "youtubeButton", besideMarket, marketY, [this] { video(); });
        if (params_->riddleData->videoTutorialURL.value_or("").empty()) v.alpha = 0.45;
    } else if (kind_ == play::RiddleKind::StaticSymbolic ||
               (kind_ == play::RiddleKind::Users && params_->paramsUsersRiddles &&
                params_->paramsUsersRiddles->edit_url)) {
        button("detailsEditButton", "editButton", besideMarket, marketY, [this] { edit(); });
    }
    if (params_->complited) {
        engine::Image& stamp = display.newImage(view(), "img/detailsRiddle/compiled.png", right - ControlSize - 14, top,
                                                ControlSize, ControlSize);
        stamp.name = "detailsStamp";
        stamp.rotation = 30;
        stamp.alpha = 0.65;
    }
    if (!unlocked_) buildLock();
    if (!unlocked_ || !assembled_) {
        playButton_->setEnabled(false);
        playButton_->alpha = 0.5;
    }
}

void DetailsRiddle::buildLock() {
    engine::Display& display = runtime().display();
    const double x = playButton_->x, y = playButton_->y;
    engine::Group& lock = display.newGroup(view());
    lock.name = "detailsLockGroup";
    lock_ = &lock;
    engine::Image& image = display.newImage(lock, "img/detailsRiddle/lock.png", x, y, ControlSize, ControlSize);
    image.name = "detailsLock";
    // The unlock answers the end of a touch that began on the lock.
    auto began = std::make_shared<bool>(false);
    image.addTouchListener([this, began](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            *began = true;
            runtime().display().setFocus(e.target);
        } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
            runtime().display().setFocus(nullptr);
            const bool ended = e.phase == engine::TouchPhase::Ended && *began;
            *began = false;
            if (ended) unlock();
        }
        return true;
    });
    // The price at the play control's lower left, the coin right after it.
    engine::Text& text = display.newText(lock, priceText());
    text.name = "detailsPrice";
    text.anchorX = 1;
    text.x = x - ControlSize / 2 - PriceGap;
    text.y = y + ControlSize / 2 - 6;
    engine::Image& coin = display.newImage(lock, "img/detailsRiddle/moneta.png", text.x + 12, text.y, 20, 20);
    coin.name = "detailsCoin";
}

engine::TextOptions DetailsRiddle::priceText() const {
    engine::TextOptions price;
    price.text = std::to_string(params_->riddleData->priceInEffect());
    price.font = engine::SystemFontBold;
    price.fontSize = 16;
    price.color = Accent;
    price.align = engine::Align::Right;
    return price;
}

double DetailsRiddle::priceLeft(double playX) {
    const engine::TextOptions price = priceText();
    const double width = runtime().display().textEngine().layout(price.text, {price.font, price.fontSize}, 0, price.align)->size.width;
    return playX - ControlSize / 2 - PriceGap - width;
}

void DetailsRiddle::unlock() {
    const std::int64_t price = params_->riddleData->priceInEffect();
    const std::int64_t balance = app_.settings.balance(settings::Balance::Coins);
    if (!key_) return;
    if (balance < price) {
        showMessage(app_.languages.getTextByLanguageByValue("sceneDetailsRiddle", "noCoint", "#noCoint#", price - balance),
                    true);
        return;
    }
    details::UnlockOutcome outcome;
    const bool written =
        app_.settings.update([&](engine::Json& record) { outcome = details::applyUnlock(record, *key_, price); });
    if (!written || !outcome.unlocked) {
        engine::log::warn("detailsRiddle: the unlock of riddle " + n() + " could not be stored");
        if (!outcome.unlocked)
            showMessage(app_.languages.getTextByLanguageByValue("sceneDetailsRiddle", "noCoint", "#noCoint#",
                                                                outcome.shortfall),
                        true);
        return;
    }
    settings_ = app_.settings.load().value_or(engine::Json::object());
    unlocked_ = true;
    if (lock_) lock_->removeSelf();
    lock_ = nullptr;
    playButton_->setEnabled(assembled_);
    playButton_->alpha = assembled_ ? 1.0 : 0.5;
    if (list_) list_->removeSelf();
    list_ = nullptr;
    buildList();
    app_.logAnalyticsEvent("detailsRiddle", "Press button Unlock: " + n() + " riddle",
                           "detailsRiddle_UnlockButton_" + n() + "_riddle");
}

void DetailsRiddle::play() {
    app_.logAnalyticsEvent("detailsRiddle", "Press button Play: " + n() + " riddle",
                           "detailsRiddle_PlayButton_" + n() + "_riddle");
    auto p = play::makePlayParams();
    p->numberCategory = params_->numberCategory;
    p->numberAlgorithm = params_->numberAlgorithm;
    p->level = play::LevelKey::number(params_->level).value_or(play::LevelKey::number(0).value());
    p->countColumns = params_->countColumns;
    p->thematicRiddle = params_->thematicRiddle;
    p->symbolicRiddle = params_->symbolicRiddle;
    p->dynamicSymbolicRiddle = params_->dynamicSymbolicRiddle;
    p->usersRiddle = kind_ == play::RiddleKind::Users;
    p->riddleData = *params_->riddleData;
    p->rowsAddedAbove = rowsAddedAbove_;
    play::startRiddle(runtime().scenes(), std::move(p));
}

void DetailsRiddle::back() {
    app_.logAnalyticsEvent("detailsRiddle", "Press button Back", "detailsRiddle_BackButton");
    engine::SceneManager& scenes = runtime().scenes();
    if (kind_ == play::RiddleKind::Users) {
        UsersRiddles::open(scenes);
        return;
    }
    Levels::open(scenes, {params_->thematicRiddle, params_->symbolicRiddle, params_->dynamicSymbolicRiddle,
                          params_->usersRiddle});
}

void DetailsRiddle::market() {
    app_.logAnalyticsEvent("detailsRiddle", "Press button Shop: " + n() + " riddle",
                           "detailsRiddle_ShopButton_" + n() + "_riddle");
    if (!app_.utility.testNetworkConnection()) {
        showMessage(app_.languages.getTextByLanguage("other", "noInternet"), false);
        return;
    }
    ShopParams p;
    p.isOpenToDetailsRiddle = true;
    Shop::open(runtime().scenes(), p);
}

void DetailsRiddle::video() {
    app_.logAnalyticsEvent("detailsRiddle", "Press button Youtube: " + n() + " riddle",
                           "detailsRiddle_YoutubeButton_" + n() + "_riddle");
    const std::string url = params_->riddleData->videoTutorialURL.value_or("");
    if (url.empty() || !isWebAddress(url)) {
        if (!url.empty()) engine::log::warn("detailsRiddle: the video address of riddle " + n() + " is no web address");
        showMessage(app_.languages.getTextByLanguage("other", "noDevelopment"), false);
        return;
    }
    runtime().native().openUrl(url);
}

void DetailsRiddle::edit() {
    engine::SceneManager& scenes = runtime().scenes();
    if (kind_ == play::RiddleKind::Users) {
        app_.logAnalyticsEvent("detailsRiddle", "Press button Edit: " + n() + " riddle users",
                               "detailsRiddle_editButton_" + n() + "_riddleUsers");
        const std::string url = params_->paramsUsersRiddles ? params_->paramsUsersRiddles->edit_url.value_or("") : "";
        if (isWebAddress(url)) runtime().native().openUrl(url);
        else engine::log::warn("detailsRiddle: the edit address of users' riddle " + n() + " is no web address");
        return;
    }
    app_.logAnalyticsEvent("detailsRiddle", "Press button Edit: " + n() + " riddle",
                           "detailsRiddle_editButton_" + n() + "_riddle");
    if (!scenes.isRegistered(sceneNames::StaticSymbolicsRiddles)) {
        showMessage(app_.languages.getTextByLanguage("other", "noDevelopment"), false);
        return;
    }
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    o.params = params_;
    scenes.gotoSceneAfresh(sceneNames::StaticSymbolicsRiddles, std::move(o));
}

void DetailsRiddle::showMessage(const std::string& text, bool nearTop) {
    const engine::ScreenBounds& s = runtime().screen();
    MessageParams m;
    m.parent = &view();
    m.text = text;
    m.font = engine::SystemFontBold;
    m.fontSize = 25;
    m.colors = MessageColor;
    m.delay = 1500;
    m.time = 500;
    m.x = (s.minX + s.maxX) / 2;
    if (nearTop) {
        // The shortfall: near the top of the content area.
        m.y = 40;
        m.width = std::min(800.0, s.width() - 40);
    } else {
        m.y = s.minY + 110;
        m.width = s.maxX - 140;
    }
    // A light plate keeps the dark message legible over the controls.
    messages_.show(m, engine::colors::White.withAlpha(0.93f)).name = "detailsMessage";
}
