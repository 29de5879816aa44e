// The market overlay: its hand-back by opener, the banner over the play
// screen, buying a tip with enough and with too few coins, and the info text.
#include "overlay_rig.hpp"

#include "scenes/shop.hpp"

#include <gtest/gtest.h>

namespace {

// Each test gets its own game, standing on the recording scene before the market opens. Hand-backs
// collect in b.handBacks and banner calls in banner, so a test reads both after acting.
struct Market : ::testing::Test {
    void SetUp() override { b.enterBeneath(); }
    // Flushes the queued scene change and lets 100 ms of the virtual clock pass, so that tests tap
    // and read a settled market.
    void open(ShopParams p) {
        Shop::open(b.scenes(), p);
        b.host.flush();
        b.host.advance(100);
    }
    // Each comparison adds 0 or 1, so {"hide", "show"} gives 1 for either word and 0 for anything
    // else.
    int bannerCalls(const std::string& what) {
        int n = 0;
        for (const auto& c : banner) n += c == what;
        return n;
    }
    rig::Boot b;
    std::vector<std::string> banner;  // "show" and "hide", in order
};

// Records the banner calls the market makes.
struct BannerProbe : AdvertisingFunctions {
    // Keeps a reference to the caller's vector, not a copy, so the vector must outlive every call
    // made to the probe.
    explicit BannerProbe(std::vector<std::string>& calls) : calls_(calls) {}
    void initAds() override {}
    std::optional<bool> adsIsLoaded(const std::string&) override { return std::nullopt; }
    void showBanner() override { calls_.push_back("show"); }
    void hideBanner() override { calls_.push_back("hide"); }
    void loadInterstitial() override {}
    void showInterstitial() override {}
    void loadRewardedVideo() override {}
    void showRewardedVideo() override {}
    std::vector<std::string>& calls_;
};

}  // namespace

// Each case opens the market, leaves by the back button and checks hides after opening and shows
// after leaving.
TEST_F(Market, HandsBackAndTendsTheBannerByOpener) {
    struct Case {
        const char* name;
        ShopParams params;
        bool removeBanner;
        bool handBack;
        int hides;
        int shows;
    };
    // Only the play screen gets its banner back: one hide on opening, one show on leaving, and
    // neither when removeBanner is set. Without an opener the banner is hidden but nobody is
    // handed back to, so no show follows.
    const Case cases[] = {
        {"main menu", {true, false, false}, false, false, 0, 0},
        {"play screen", {false, true, false}, false, true, 1, 1},
        {"play screen, no banner", {false, true, false}, true, true, 0, 0},
        {"details screen", {false, false, true}, false, true, 0, 0},
        {"no opener named", {}, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so the records of the case before must go first; otherwise the
        // third row would find two hand-backs instead of one.
        b.handBacks.clear();
        banner.clear();
        b.app.advertising = std::make_unique<BannerProbe>(banner);
        b.setting("removeBanner", c.removeBanner);
        // Capturing starts before the market opens, so that a line logged during opening is caught
        // too.
        rig::LogCapture log;
        open(c.params);
        EXPECT_TRUE(b.scenes().getVariable("thisOpenSceneShop"));
        EXPECT_EQ(bannerCalls("hide"), c.hides);
        EXPECT_EQ(bannerCalls("show"), 0);
        engine::testkit::tap(b.host, "shopBackButton");
        b.host.flush();
        EXPECT_FALSE(b.scenes().getVariable("thisOpenSceneShop"));
        ASSERT_EQ(b.handBacks.size(), c.handBack ? 1u : 0u);
        if (c.handBack) {
            // The market must lower its open flag before it calls the handler, so that the scene
            // beneath already reads it as closed.
            EXPECT_FALSE(b.handBacks[0].openFlag);
        }
        EXPECT_EQ(bannerCalls("show"), c.shows);
        if (c.shows) {
            // Counts alone would also accept a show before the hide; the last call has to leave
            // the banner visible.
            EXPECT_EQ(banner.back(), "show");
        }
        // The flag and the hand-back come at once, but the overlay is expected to be gone only
        // after these 200 ms.
        b.host.advance(200);
        EXPECT_EQ(b.scenes().overlayName(), "");
        if (!c.params.isOpenToMenu && !c.params.isOpenToRiddle && !c.params.isOpenToDetailsRiddle) {
            EXPECT_TRUE(log.contains("shop: opened without"));
        }
    }
}

TEST_F(Market, TheBackKeyClosesItAndHandsBack) {
    open({false, true, false});
    engine::testkit::pressBack(b.host);
    b.host.flush();
    ASSERT_EQ(b.handBacks.size(), 1u);
    EXPECT_EQ(b.handBacks[0].handler, "shopHandler");
    b.host.advance(200);
    EXPECT_EQ(b.scenes().overlayName(), "");
}

// Ten coins at a price of ten is the lowest balance that still buys: 10 - 10 leaves 0 coins, and
// tips go from 3 to 4. Labels and stored balances are checked separately, since either could be
// right without the other.
TEST_F(Market, TenCoinsBuyATipAndTheBalancesAreWrittenBeforeTheHandBack) {
    b.setting("countCoins", 10);
    b.setting("countBonus", 3);
    b.app.analyticsFlag = true;
    open({false, true, false});
    EXPECT_EQ(b.text("shopCoinsLabel").text(), "10");
    EXPECT_EQ(b.text("shopTipsLabel").text(), "3");
    EXPECT_EQ(b.text("shopCostTips").text(), "10");
    engine::testkit::tap(b.host, "shopButtonCostTips");
    EXPECT_EQ(b.text("shopCoinsLabel").text(), "0");
    EXPECT_EQ(b.text("shopTipsLabel").text(), "4");
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), 0);
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Bonus), 4);
    EXPECT_EQ(engine::testkit::find(b.rt(), "shopMessage"), nullptr);
    ASSERT_EQ(b.host.analytics().events.size(), 1u);
    EXPECT_EQ(b.host.analytics().events[0],
              (engine::FakeAnalytics::Event{"shop", "Press button CostTips", "shop_buttonCostTips", false}));
    // The hand-back comes after the balances are written.
    engine::testkit::tap(b.host, "shopBackButton");
    b.host.flush();
    ASSERT_EQ(b.handBacks.size(), 1u);
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Bonus), 4);
}

// Nine coins are one short of the price, and the message names that difference, 10 - 9 = 1, rather
// than the price.
TEST_F(Market, TooFewCoinsNameTheShortfallAndChangeNothing) {
    b.setting("countCoins", 9);
    b.setting("countBonus", 0);
    open({false, true, false});
    engine::testkit::tap(b.host, "shopButtonCostTips");
    EXPECT_EQ(b.text("shopMessage").text(), "You don't have enough 1 coins to get a tips");
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), 9);
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Bonus), 0);
    EXPECT_EQ(b.text("shopTipsLabel").text(), "0");
    // Shown 1500 ms, faded over 500 ms, then gone.
    b.host.advance(1400);
    EXPECT_TRUE(b.shown("shopMessage"));
    b.host.advance(700);
    EXPECT_EQ(engine::testkit::find(b.rt(), "shopMessage"), nullptr);
}

// The purchase must start from the stored balance at the moment of the tap: 12 - 10 = 2. Working
// from the 25 read at opening would store 15 and bring back the coins taken meanwhile.
TEST_F(Market, AStaleCopyNeverUndoesAPurchaseElsewhere) {
    b.setting("countCoins", 25);
    open({false, true, false});
    // Another writer takes coins while the market is open.
    b.setting("countCoins", 12);
    engine::testkit::tap(b.host, "shopButtonCostTips");
    EXPECT_EQ(b.app.settings.balance(settings::Balance::Coins), 2);
    EXPECT_EQ(b.text("shopCoinsLabel").text(), "2");
}

TEST_F(Market, TheInfoButtonShowsTheRowsInfoOneMessageAtATime) {
    b.setting("countCoins", 0);
    open({true, false, false});
    // With no coins this first tap puts up the shortfall message, which the info text then has to
    // replace.
    engine::testkit::tap(b.host, "shopButtonCostTips");
    engine::testkit::tap(b.host, "shopTipsForCellsInfoButton");
    int messages = 0;
    for (const std::string& t : engine::testkit::shownTexts(b.rt())) {
        messages += t == b.app.languages.getTextByLanguage("sceneShop", "tipsForCellsInfo");
        EXPECT_NE(t, "You don't have enough 10 coins to get a tips") << "the earlier message is cleared";
    }
    EXPECT_EQ(messages, 1);
    // The info text stays longer than the shortfall message: it is still up after 2400 ms, when
    // the other would have ended at 2000, and gone after 3100.
    b.host.advance(2400);
    EXPECT_TRUE(b.shown("shopMessage"));
    b.host.advance(700);
    EXPECT_EQ(engine::testkit::find(b.rt(), "shopMessage"), nullptr);
}

TEST_F(Market, MessagesGoWithTheMarket) {
    b.setting("countCoins", 0);
    open({true, false, false});
    engine::testkit::tap(b.host, "shopButtonCostTips");
    engine::testkit::tap(b.host, "shopBackButton");
    b.host.flush();
    // No time passes between the tap and this check, so the message has to go with the market
    // rather than fade out by its own timer.
    EXPECT_FALSE(b.shown("shopMessage"));
    EXPECT_EQ(b.rt().display().missingImageCount(), 0);
}
