// The market's rewarded-advert wait loop on the virtual clock, on a profile
// of an Android phone so that the advertising functions drive the service:
// an advert ready at a given check is shown and credited by consent, the
// loop gives up at its 90th check, the back key ends it, a second press
// starts nothing, and in the desktop simulator the reward comes at once.
#include "overlay_rig.hpp"

#include "lib/playParams.hpp"
#include "scenes/riddle.hpp"

#include <gtest/gtest.h>

namespace {

const engine::Json AndroidPhone{{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}};

// The game on a profile, with the advertising service started as the main
// menu starts it.
struct Phone {
    explicit Phone(engine::Json profile = AndroidPhone) : b(std::move(profile)) {
        b.host.advance(100);
        b.app.advertising->initAds();
    }

    // The play screen on riddle 1, and the market opened from it as its
    // riddle menu's market row does.
    void openFromThePlayScreen() {
        auto p = play::makePlayParams();
        p->thematicRiddle = true;
        p->level = play::LevelKey::number(1).value();
        auto record = b.app.riddleLibrary.loadWithFallback("en", 1);
        ASSERT_TRUE(record.ok());
        p->riddleData = *record.value();
        play::startRiddle(b.scenes(), p);
        b.host.advance(9600);
        ASSERT_EQ(b.scenes().currentSceneName(), Riddle::Name);
        dynamic_cast<Riddle&>(*b.scenes().currentScene()).riddleMenuHandler("shopButton");
        b.host.advance(300);
        ASSERT_EQ(b.scenes().overlayName(), Shop::Name);
    }
    Shop& shop() { return dynamic_cast<Shop&>(*b.scenes().findScene(Shop::Name)); }
    int loads() { return b.host.ads().count("load", "rewardedVideo"); }
    int shows() { return b.host.ads().count("show", "rewardedVideo"); }
    void reward() {
        engine::AdsEvent e;
        e.phase = engine::AdsEvent::Phase::Reward;
        e.type = "rewardedVideo";
        ASSERT_TRUE(b.host.ads().emit(e));
    }
    std::string settingsText() { return b.rt().files().readText(b.app.settings.path()).value_or(""); }

    rig::Boot b;
};

}  // namespace

TEST(WaitLoop, AnAdvertReadyAtACheckIsShownAndCreditedByConsent) {
    struct Case {
        bool consent;
        int readyAt;  // the check that finds the advert loaded
        int reward;
    };
    for (const Case& c : {Case{true, 4, 10}, Case{false, 1, 4}, Case{true, 90, 10}}) {
        SCOPED_TRACE(std::to_string(c.readyAt) + (c.consent ? " with consent" : " without"));
        Phone t;
        t.b.setting("gdprResult", c.consent);
        t.b.setting("countCoins", 30);
        t.openFromThePlayScreen();
        EXPECT_EQ(t.b.text("shopRewardedVideoTitle").text(),
                  "Watch video ad to get " + std::to_string(c.reward) + " coins");
        engine::testkit::tap(t.b.host, "shopButtonRewardedVideo");
        EXPECT_EQ(t.loads(), 1);
        EXPECT_TRUE(t.b.shown("waitLoopSpinner"));
        EXPECT_EQ(t.shop().economy().state(), CoinEconomy::LoopState::Loading);
        t.b.host.advance((c.readyAt - 1) * 1000 + 500);
        EXPECT_EQ(t.shows(), 0);
        t.b.host.ads().loaded["rewardedVideo"] = true;
        t.b.host.advance(500);
        EXPECT_EQ(t.shows(), 1);
        EXPECT_EQ(engine::testkit::find(t.b.rt(), "waitLoopLayer"), nullptr);
        EXPECT_EQ(t.loads(), 1) << "the market asks only once";
        // The reward poll runs until the advertising service grants the reward.
        t.b.host.advance(3000);
        EXPECT_EQ(t.b.app.settings.balance(settings::Balance::Coins), 30);
        t.reward();
        EXPECT_TRUE(t.b.app.rVideoDone);
        t.b.host.advance(60);
        EXPECT_FALSE(t.b.app.rVideoDone);
        EXPECT_EQ(t.b.app.settings.balance(settings::Balance::Coins), 30 + c.reward);
        EXPECT_EQ(t.b.text("shopCoinsLabel").text(), std::to_string(30 + c.reward));
        EXPECT_EQ(t.b.text("shopMessage").text(), "You have received " + std::to_string(c.reward) + " coins");
        EXPECT_EQ(t.shop().economy().pendingTimers(), 0u);
        const auto& events = t.b.host.analytics().events;
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const auto& e) {
                                    return e.category == "shop" && e.action == "Press button rewardedVideo" &&
                                           e.label == "shop_buttonRewardedVideo";
                                }),
                  1);
    }
}

TEST(WaitLoop, NoAdvertGivesUpAtTheNinetiethCheckAndWritesNothing) {
    Phone t;
    auto& b = t.b;
    b.setting("countCoins", 12);
    t.openFromThePlayScreen();
    const std::string before = t.settingsText();
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    b.host.advance(89 * 1000 + 500);
    EXPECT_TRUE(b.shown("waitLoopSpinner"));
    EXPECT_EQ(engine::testkit::find(b.rt(), "shopMessage"), nullptr);
    b.host.advance(500);
    EXPECT_EQ(engine::testkit::find(b.rt(), "waitLoopLayer"), nullptr);
    EXPECT_EQ(b.text("shopMessage").text(), "Failed to load ad. Try again later");
    EXPECT_EQ(t.shop().economy().state(), CoinEconomy::LoopState::Idle);
    EXPECT_EQ(t.shop().economy().pendingTimers(), 0u);
    EXPECT_EQ(t.loads(), 1);
    EXPECT_EQ(t.shows(), 0);
    EXPECT_EQ(t.settingsText(), before);
    EXPECT_EQ(b.text("shopCoinsLabel").text(), "12");
}

TEST(WaitLoop, TheBackKeyInMidLoopLeavesNoLiveTimer) {
    struct Case {
        const char* name;
        bool advertShown;
    };
    for (const Case& c : {Case{"while loading", false}, Case{"while the reward is awaited", true}}) {
        SCOPED_TRACE(c.name);
        Phone t;
        t.b.setting("countCoins", 0);
        t.openFromThePlayScreen();
        engine::testkit::tap(t.b.host, "shopButtonRewardedVideo");
        t.b.host.ads().loaded["rewardedVideo"] = c.advertShown;
        t.b.host.advance(2500);
        EXPECT_EQ(t.shop().economy().pendingTimers(), 1u);
        engine::testkit::pressBack(t.b.host);
        t.b.host.flush();
        EXPECT_FALSE(t.b.scenes().getVariable("thisOpenSceneShop"));
        EXPECT_EQ(t.shop().economy().pendingTimers(), 0u);
        EXPECT_EQ(engine::testkit::find(t.b.rt(), "waitLoopLayer"), nullptr);
        t.b.host.advance(200);
        EXPECT_EQ(t.b.scenes().overlayName(), "");
        // A reward granted now stays unclaimed; nothing credits it.
        t.reward();
        t.b.host.advance(95000);
        EXPECT_TRUE(t.b.app.rVideoDone);
        EXPECT_EQ(t.b.app.settings.balance(settings::Balance::Coins), 0);
        EXPECT_EQ(t.loads(), 1);
    }
}

TEST(WaitLoop, ASecondPressWhileWaitingStartsNothingAndLeavesNoLayer) {
    Phone t;
    auto& b = t.b;
    t.openFromThePlayScreen();
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    b.host.advance(1500);
    // The layer takes the tap; even a press that got through starts nothing.
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    t.shop().economy().startWaitLoop();
    EXPECT_EQ(t.loads(), 1);
    int layers = 0;
    for (int i = 0; i < b.scenes().findScene(Shop::Name)->view().numChildren(); ++i) {
        layers += b.scenes().findScene(Shop::Name)->view().child(i).name == "waitLoopLayer";
    }
    EXPECT_EQ(layers, 1);
    b.host.ads().loaded["rewardedVideo"] = true;
    b.host.advance(1000);
    EXPECT_EQ(t.shows(), 1);
    EXPECT_EQ(engine::testkit::find(b.rt(), "waitLoopLayer"), nullptr);
    EXPECT_EQ(t.shop().economy().pendingTimers(), 1u);  // the reward poll only
}

TEST(WaitLoop, AnAdvertClosedEarlyKeepsThePollUntilTheNextAdvertIsShown) {
    Phone t;
    auto& b = t.b;
    b.setting("gdprResult", true);
    b.setting("countCoins", 0);
    t.openFromThePlayScreen();
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    b.host.ads().loaded["rewardedVideo"] = true;
    b.host.advance(1000);
    ASSERT_EQ(t.shows(), 1);
    // Closed without its reward: the poll keeps running, and the video
    // button (no layer now) starts a new loop.
    b.host.advance(5000);
    EXPECT_EQ(t.shop().economy().state(), CoinEconomy::LoopState::Showing);
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    EXPECT_EQ(t.loads(), 2);
    EXPECT_EQ(t.shop().economy().pendingTimers(), 2u);  // the new loop and the old poll
    b.host.advance(1000);
    EXPECT_EQ(t.shows(), 2);
    EXPECT_EQ(t.shop().economy().pendingTimers(), 1u);  // the new advert's poll alone
    t.reward();
    b.host.advance(200);
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), 10);
}

TEST(WaitLoop, InTheSimulatorTheVideoButtonCreditsAtOnceWithoutSpinner) {
    Phone t(engine::Json::object());
    auto& b = t.b;
    b.setting("gdprResult", false);
    b.setting("countCoins", 3);
    b.app.analyticsFlag = true;
    t.openFromThePlayScreen();
    engine::testkit::tap(b.host, "shopButtonRewardedVideo");
    EXPECT_EQ(engine::testkit::find(b.rt(), "waitLoopLayer"), nullptr);
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), 7);
    EXPECT_EQ(b.text("shopCoinsLabel").text(), "7");
    EXPECT_EQ(b.text("shopMessage").text(), "You have received 4 coins");
    EXPECT_EQ(b.host.ads().calls.size(), 0u);
    for (const auto& e : b.host.analytics().events) EXPECT_NE(e.label, "shop_buttonRewardedVideo");
}
