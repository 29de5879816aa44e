#include "lib/coinEconomy.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <algorithm>

namespace {

// The spinner's size on the layer, content units.
constexpr double SpinnerSize = 96;

int rewardFor(const AppContext& app) {
    const auto record = app.settings.load();
    const bool consent = record && settings::readBool(*record, "gdprResult", false);
    return consent ? app.constants.countMonetToRewardedVideoGDPRTrue : app.constants.countMonetToRewardedVideoGDPRFalse;
}

// Turns `spinner` once in `turnMs` with an ease-in-out curve and starts the
// next turn when one ends, for as long as the spinner exists.
void turnForever(engine::Transitions& transitions, engine::DisplayObject& spinner, std::int64_t turnMs) {
    spinner.rotation = 0;
    engine::TransitionParams t;
    t.time = turnMs;
    t.rotation = 360;
    t.easing = engine::Easing::InOutQuad;
    std::weak_ptr<void> alive = spinner.liveness();
    t.onComplete = [&transitions, &spinner, alive, turnMs] {
        if (!alive.expired()) turnForever(transitions, spinner, turnMs);
    };
    transitions.to(spinner, std::move(t));
}

}  // namespace

CoinEconomy::CoinEconomy(AppContext& app, WaitLoopForm form, CoinEconomyView view)
    : app_(app), form_(form), view_(std::move(view)), videoReward_(rewardFor(app)) {}

CoinEconomy::~CoinEconomy() { cancelTimers(); }

void CoinEconomy::creditVideoReward() {
    if (!app_.settings.credit(settings::Balance::Coins, videoReward_)) {
        engine::log::warn("coins: the video reward could not be written to the settings record");
        return;
    }
    if (view_.say) {
        view_.say(app_.languages.getTextByLanguageByValue("sceneRewardedVideo", "buttonRVText", "#buttonRVText#",
                                                          videoReward_),
                  EconomyMessage::Credited);
    }
    if (view_.changed) view_.changed();
}

bool CoinEconomy::buyTip() {
    return buy(settings::Balance::Bonus, app_.constants.countMonetToTips, "noCoint", "#noCoint#");
}

bool CoinEconomy::buyPDF() {
    return buy(settings::Balance::PDF, app_.constants.countMonetToPDF, "noPDFCoint", "#noPDFCoint#");
}

bool CoinEconomy::buy(settings::Balance item, int price, const char* shortfallKey, const char* placeholder) {
    const std::int64_t coins = app_.settings.balance(settings::Balance::Coins);
    if (coins < price) {
        if (view_.say) {
            view_.say(app_.languages.getTextByLanguageByValue("sceneRewardedVideo", shortfallKey, placeholder,
                                                              price - coins),
                      EconomyMessage::Shortfall);
        }
        return false;
    }
    bool bought = false;
    if (app_.settings.spend(settings::Balance::Coins, price)) {
        bought = app_.settings.credit(item, 1).has_value();
        if (!bought) {
            // The item could not be written: the coins go back.
            engine::log::warn(std::string("coins: ") + settings::balanceKey(item) + " could not be credited; the coins are given back");
            app_.settings.credit(settings::Balance::Coins, price);
        }
    } else {
        engine::log::warn("coins: the price could not be taken from the settings record");
    }
    if (view_.changed) view_.changed();
    return bought;
}

void CoinEconomy::startWaitLoop() {
    if (app_.device.isSimulator) {
        creditVideoReward();
        return;
    }
    if (check_ != 0) return;  // an advert is already being waited for
    app_.advertising->loadRewardedVideo();
    showSpinner();
    check_ = app_.runtime.timers().performWithDelay(
        CheckIntervalMs, [this](const engine::TimerEvent& e) { onCheck(e); }, engine::Timers::Forever, this);
}

void CoinEconomy::onCheck(const engine::TimerEvent& e) {
    // The ready test comes first: an advert ready at the last check is shown.
    if (app_.advertising->adsIsLoaded("rewardedVideo").value_or(false)) {
        app_.advertising->showRewardedVideo();
        removeSpinner();
        cancelTimers();
        startRewardPoll();
        return;
    }
    if (e.count >= MaxChecks) {
        cancelTimers();
        if (view_.say) {
            view_.say(app_.languages.getTextByLanguage("sceneShop", "noLoadingRevardedVideo"), EconomyMessage::GaveUp);
        }
        return;
    }
    if (form_ == WaitLoopForm::CoinsOverlay) app_.advertising->loadRewardedVideo();
}

void CoinEconomy::startRewardPoll() {
    engine::Timers& timers = app_.runtime.timers();
    const engine::TimerId id = timers.performWithDelay(
        RewardPollMs,
        [this](const engine::TimerEvent&) {
            if (!app_.rVideoDone) return;
            app_.rVideoDone = false;
            // Only the polls end here: a loop started meanwhile, after an
            // advert that was closed early, keeps waiting for its own advert.
            for (engine::TimerId p : polls_) app_.runtime.timers().cancel(p);
            polls_.clear();
            creditVideoReward();
        },
        engine::Timers::Forever, this);
    polls_.push_back(id);
}

void CoinEconomy::cancelTimers() {
    engine::Timers& timers = app_.runtime.timers();
    if (check_ != 0) timers.cancel(check_);
    check_ = 0;
    for (engine::TimerId p : polls_) timers.cancel(p);
    polls_.clear();
    removeSpinner();
}

CoinEconomy::LoopState CoinEconomy::state() const {
    if (check_ != 0) return LoopState::Loading;
    if (!polls_.empty()) return LoopState::Showing;
    return LoopState::Idle;
}

std::size_t CoinEconomy::pendingTimers() const {
    const engine::Timers& timers = app_.runtime.timers();
    std::size_t n = check_ != 0 && timers.isPending(check_) ? 1 : 0;
    for (engine::TimerId p : polls_) n += timers.isPending(p) ? 1 : 0;
    return n;
}

void CoinEconomy::showSpinner() {
    if (!view_.layerParent) return;
    removeSpinner();
    engine::Display& display = app_.runtime.display();
    const engine::ScreenBounds& screen = app_.runtime.screen();
    engine::Group& layer = display.newGroup(*view_.layerParent);
    layer.name = "waitLoopLayer";
    // Every touch and tap made on the layer stops there.
    newDimLayer(display, layer, screen, "waitLoopShade").setFillColor(engine::colors::Black.withAlpha(0.25f));
    engine::Image& spinner = display.newImage(layer, "img/shop/spinner.png", screen.centerX, screen.centerY,
                                              SpinnerSize, SpinnerSize);
    spinner.name = "waitLoopSpinner";
    turnForever(app_.runtime.transitions(), spinner, SpinnerTurnMs);
    spinnerLayer_ = &layer;
    spinnerAlive_ = layer.liveness();
}

void CoinEconomy::removeSpinner() {
    if (spinnerLayer_ && !spinnerAlive_.expired()) spinnerLayer_->removeSelf();
    spinnerLayer_ = nullptr;
    spinnerAlive_.reset();
}
