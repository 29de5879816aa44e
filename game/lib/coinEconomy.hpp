// The coin economy as the market overlay and the coins overlay run it: the
// video reward, a tip or a PDF download bought with coins, and the
// rewarded-advert wait loop that asks the advertising service for a video,
// waits until one is ready, shows it and credits the reward.
//
// Each overlay owns one CoinEconomy for as long as it is built. The balances
// are never kept here: every purchase and credit goes through the settings
// record's credit() and spend(), which re-read the balance right before they
// change it, so no copy held by an overlay can undo a change made elsewhere.
// The overlay keeps its messages list and draws the messages; this class only
// says what to show and when the labels are stale.
//
// The wait loop, in the advertising network's states:
//   idle     -> loading   a tap on the video control: one load request, the
//                         spinner layer, a check every 1000 ms
//   loading  -> showing   an advert is ready: shown, layer gone, a 60 ms poll
//                         of `rVideoDone` runs
//   loading  -> idle      the 90th check without one: the give-up message
//   showing  -> idle      `rVideoDone` seen true: reset and credited
// In the desktop simulator the reward is credited at once and the loop never
// runs. Every timer of the loop lives in this object's list and ends with
// cancelTimers() (the overlay's hide) or the object.
#pragma once

#include "lib/settingsRecord.hpp"

#include <engine/timer.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AppContext;
namespace engine {
class Group;
}

// Where the overlay stands its messages, by what they say.
enum class EconomyMessage {
    Credited,   // `sceneRewardedVideo`/`buttonRVText`
    Shortfall,  // `noCoint` or `noPDFCoint`, with the coins still missing
    GaveUp,     // `sceneShop`/`noLoadingRevardedVideo`
};

// The two forms of the wait loop: the market asks the advertising service
// once; the coins overlay asks again at every check that finds no advert.
enum class WaitLoopForm { Market, CoinsOverlay };

struct CoinEconomyView {
    // The spinner layer is put on top of this group (the overlay's view).
    engine::Group* layerParent = nullptr;
    // Clears the overlay's messages and shows `text`.
    std::function<void(const std::string& text, EconomyMessage kind)> say;
    // A balance changed: the overlay refreshes its labels.
    std::function<void()> changed;
};

class CoinEconomy {
public:
    // Checks made before the loop gives up, one every CheckIntervalMs.
    static constexpr int MaxChecks = 90;
    static constexpr std::int64_t CheckIntervalMs = 1000;
    static constexpr std::int64_t RewardPollMs = 60;
    // One turn of the spinner (ms).
    static constexpr std::int64_t SpinnerTurnMs = 2000;

    enum class LoopState { Idle, Loading, Showing };

    // Fixes the video reward from the settings record as it reads now.
    CoinEconomy(AppContext& app, WaitLoopForm form, CoinEconomyView view);
    ~CoinEconomy();
    CoinEconomy(const CoinEconomy&) = delete;
    CoinEconomy& operator=(const CoinEconomy&) = delete;

    // Coins per watched video: 10 with consent to personalised adverts, 4
    // without (a missing `gdprResult` counts as without).
    int videoReward() const { return videoReward_; }

    // Adds the video reward to `countCoins` and says so.
    void creditVideoReward();
    // One tip for `countMonetToTips` coins, or the shortfall message and no
    // change. True when bought.
    bool buyTip();
    // One PDF download for `countMonetToPDF` coins, the same way.
    bool buyPDF();

    // The video control: credits at once in the simulator, else starts the
    // wait loop. While an advert is loading a second start does nothing.
    void startWaitLoop();
    // Ends the loop and the reward poll and takes the spinner layer away.
    void cancelTimers();

    LoopState state() const;
    // Timers of the loop that are still pending (for tests).
    std::size_t pendingTimers() const;

private:
    bool buy(settings::Balance item, int price, const char* shortfallKey, const char* placeholder);
    void onCheck(const engine::TimerEvent& e);
    void startRewardPoll();
    void showSpinner();
    void removeSpinner();

    AppContext& app_;
    WaitLoopForm form_;
    CoinEconomyView view_;
    int videoReward_ = 0;
    engine::TimerId check_ = 0;           // the 1000 ms loop while loading, 0 otherwise
    std::vector<engine::TimerId> polls_;  // reward polls still running
    engine::Group* spinnerLayer_ = nullptr;
    std::weak_ptr<void> spinnerAlive_;
};
