// The coins overlay: buying a PDF download or a tip with coins, the consent
// road through the question screen (YES and NO) back to the menu, its
// hand-back, the faded controls, its form of the wait loop, and the play
// screen's road to it when no PDF download is left.
#include "overlay_rig.hpp"

#include "lib/gdpr/gdpr.hpp"
#include "lib/playParams.hpp"
#include "scenes/rewardedVideo.hpp"
#include "scenes/riddle.hpp"

#include <gtest/gtest.h>

namespace {

// Exercises the coins overlay from two sides: opened directly above a small recording scene, and
// reached from the real play screen. The Coins rig boots the application, stores balances, opens
// the overlay and collects what it hands back. Tests then tap controls and compare labels, stored
// balances, fake host calls and the current scene. Balances and consent are stored before opening,
// and a new rig is built for each case so that purchases do not carry over. Waiting is done by
// moving the host clock.
const engine::Json AndroidPhone{{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}};

// The overlay and the hand-back it gave.
struct CoinsBeneath : engine::Scene, RewardedVideoHandler {
    explicit CoinsBeneath(std::vector<RewardedVideoReturn>& log) : log_(log) {}
    void rewardedVideoHandler(const RewardedVideoReturn& r) override { log_.push_back(r); }
    // Refers to the list in Coins, so the hand-backs can still be read after this scene has been
    // removed.
    std::vector<RewardedVideoReturn>& log_;
};

// Boots the application with the recording scene beneath. The factory registered here captures
// this, so an object must stay where it was built and not be copied or moved.
struct Coins {
    explicit Coins(engine::Json profile = engine::Json::object()) : b(std::move(profile)) {
        b.scenes().registerScene("test.coinsBeneath", [this] { return std::make_unique<CoinsBeneath>(handBacks); });
        b.enterBeneath("test.coinsBeneath");
    }
    // Opens the overlay for the shipped English riddle 1, with its video address replaced by the
    // argument. Passing nullopt stands for a riddle without a video; the default gives it one, so
    // the shipped record does not decide the outcome.
    void open(std::optional<std::string> video = "https://video.example.org/solution-1") {
        RewardedVideoParams p;
        auto record = b.app.riddleLibrary.loadWithFallback("en", 1);
        EXPECT_TRUE(record.ok());
        p.riddleData = *record.value();
        p.riddleData.videoTutorialURL = video;
        RewardedVideo::open(b.scenes(), std::move(p));
        b.host.flush();
        b.host.advance(100);
        // A fatal failure here ends open() alone; the calling test goes on to its next line.
        ASSERT_EQ(b.scenes().overlayName(), RewardedVideo::Name);
    }
    // The cast is to a reference, so a scene of another type throws instead of giving null.
    RewardedVideo& overlay() { return dynamic_cast<RewardedVideo&>(*b.scenes().findScene(RewardedVideo::Name)); }
    // Gives an empty string when no message is on screen, so a test can compare the text without
    // first asking whether the object exists.
    std::string message() {
        auto* m = engine::testkit::find(b.rt(), "rewardedVideoMessage");
        return m ? dynamic_cast<engine::Text&>(*m).text() : "";
    }
    double alpha(const std::string& name) { return b.get(name).alpha; }
    std::int64_t balance(settings::Balance which) { return b.app.settings.balance(which); }
    // Stores the three balances. To be seen in the labels from the start, they have to be set
    // before open(). The tips are kept under countBonus and read back as Balance::Bonus.
    void balances(int coins, int tips, int pdf) {
        b.setting("countCoins", coins);
        b.setting("countBonus", tips);
        b.setting("countPDF", pdf);
    }

    rig::Boot b;
    std::vector<RewardedVideoReturn> handBacks;
};

}  // namespace

TEST(CoinsOverlay, APdfDownloadIsBoughtWithExactlyEnoughCoinsAndNotWithOneShort) {
    struct Case {
        int coins;
        bool bought;
    };
    // A download costs 20 coins. With 20 the purchase leaves 0, with 19 it is refused and the
    // message asks for 20 - 19 = 1 more, and with 0 it asks for all 20.
    for (const Case& c : {Case{20, true}, Case{19, false}, Case{0, false}}) {
        SCOPED_TRACE(c.coins);
        Coins t;
        t.balances(c.coins, 1, 0);
        t.open();
        EXPECT_EQ(t.b.text("rewardedVideoPdfLabel").text(), "0");
        // The download button is faded because the balance is 0; it comes back to full strength
        // below once a purchase gives it something to spend.
        EXPECT_DOUBLE_EQ(t.alpha("rewardedVideoButtonPDF"), 0.45);
        engine::testkit::tap(t.b.host, "rewardedVideoButtonCostPDF");
        EXPECT_EQ(t.balance(settings::Balance::PDF), c.bought ? 1 : 0);
        EXPECT_EQ(t.balance(settings::Balance::Coins), c.bought ? 0 : c.coins);
        // The overlay is not reopened in between, so the labels have to follow the purchase at
        // once.
        EXPECT_EQ(t.b.text("rewardedVideoPdfLabel").text(), c.bought ? "1" : "0");
        EXPECT_EQ(t.b.text("rewardedVideoCoinsLabel").text(), std::to_string(c.bought ? 0 : c.coins));
        EXPECT_DOUBLE_EQ(t.alpha("rewardedVideoButtonPDF"), c.bought ? 1.0 : 0.45);
        EXPECT_EQ(t.message(), c.bought ? ""
                                        : "You only need " + std::to_string(20 - c.coins) +
                                              " coins to download 1 riddle in *.pdf format.");
    }
}

TEST(CoinsOverlay, TenCoinsBuyATipAndTheLabelsFollow) {
    Coins t;
    t.balances(10, 0, 2);
    t.open();
    engine::testkit::tap(t.b.host, "rewardedVideoButtonCostTips");
    EXPECT_EQ(t.b.text("rewardedVideoTipsLabel").text(), "1");
    EXPECT_EQ(t.b.text("rewardedVideoCoinsLabel").text(), "0");
    // The first tip used up all 10 coins, so this second tap is refused and the balance of tips
    // stays at 1.
    engine::testkit::tap(t.b.host, "rewardedVideoButtonCostTips");
    EXPECT_EQ(t.message(), "You don't have enough 10 coins to get a tips");
    EXPECT_EQ(t.balance(settings::Balance::Bonus), 1);
}

TEST(CoinsOverlay, ConsentYesAndNoGoThroughTheQuestionBackToTheMenu) {
    struct Case {
        const char* answer;
        const char* confirmation;
        const char* close;
        bool consent;
        const char* reward;  // on the coins overlay opened afterwards
    };
    // Consent raises the reward by the promised factor: 4 * 2.5 = 10. Refusing keeps it at 4. The
    // two confirmations also close through different controls.
    const Case cases[] = {
        {"gdprYesButton", GdprConfirmation::YesName, "gdprCloseButton", true, "+10"},
        {"gdprNoButton", GdprConfirmation::NoName, "gdprCloseIcon", false, "+4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Coins t;
        // The consent line is offered while consent is stored as false, so this has to be set
        // before opening.
        t.b.setting("gdprResult", false);
        t.open();
        EXPECT_EQ(t.b.text("rewardedVideoRewardLabel").text(), "+4");
        ASSERT_TRUE(t.b.shown("rewardedVideoConsent"));
        EXPECT_EQ(t.b.text("rewardedVideoConsent").text(),
                  "Personalize your ad and start receiving 2.5 times more (x2.5) coins per ad view!");
        engine::testkit::tap(t.b.host, "rewardedVideoConsent");
        t.b.host.flush();
        t.b.host.advance(50);
        ASSERT_EQ(t.b.scenes().currentSceneName(), Gdpr::Name);
        EXPECT_EQ(t.b.scenes().overlayName(), "");
        // Nothing is stored before the player answers; the back key does nothing here.
        auto record = t.b.app.settings.load();
        ASSERT_TRUE(record);
        // The fallback is true, the opposite of what is expected, so a record without the key
        // would fail here and not pass by accident.
        EXPECT_FALSE(settings::readBool(*record, "gdprResult", true));
        engine::testkit::pressBack(t.b.host);
        t.b.host.advance(200);
        EXPECT_EQ(t.b.scenes().currentSceneName(), Gdpr::Name);
        // "Learn more" opens the policy and changes nothing.
        engine::testkit::tap(t.b.host, "gdprLearnMoreButton");
        // Fatal, because the next line reads the first address.
        ASSERT_EQ(t.b.host.native().openedUrls.size(), 1u);
        EXPECT_EQ(t.b.host.native().openedUrls[0], t.b.rt().installation().text("adsPrivacyPolicyUrl"));
        EXPECT_EQ(t.b.scenes().currentSceneName(), Gdpr::Name);

        engine::testkit::tap(t.b.host, c.answer);
        t.b.host.flush();
        t.b.host.advance(50);
        EXPECT_EQ(t.b.scenes().currentSceneName(), c.confirmation);
        record = t.b.app.settings.load();
        ASSERT_TRUE(record);
        // The fallback is again the opposite of the expected answer, so the check passes only if
        // the answer was really stored.
        EXPECT_EQ(settings::readBool(*record, "gdprResult", !c.consent), c.consent);
        // The confirmation ignores the back key too; it is left through its own close control.
        engine::testkit::pressBack(t.b.host);
        t.b.host.advance(200);
        EXPECT_EQ(t.b.scenes().currentSceneName(), c.confirmation);

        engine::testkit::tap(t.b.host, c.close);
        t.b.host.advance(200);
        EXPECT_EQ(t.b.scenes().currentSceneName(), "scenes.menu");

        // The road ended in the menu, so the recording scene is entered again before a second
        // opening. That opening has to take the reward from the stored answer.
        t.b.enterBeneath("test.coinsBeneath");
        t.open();
        EXPECT_EQ(t.b.text("rewardedVideoRewardLabel").text(), c.reward);
        // After YES the consent line is gone, as there is nothing left to ask; after NO it is
        // offered again.
        EXPECT_EQ(engine::testkit::find(t.b.rt(), "rewardedVideoConsent") != nullptr, !c.consent);
    }
}

TEST(CoinsOverlay, HandsBackWhetherTheMarketWasAskedFor) {
    struct Case {
        const char* name;
        engine::Json profile;
        std::function<void(Coins&)> close;
        bool openShop;
        bool closes;
    };
    // Names under .invalid are reserved and never resolve, so the connection probe cannot succeed.
    const engine::Json offline{{"probeUrl", "http://probe.invalid/index.php"}};
    const Case cases[] = {
        {"back button", engine::Json::object(),
         [](Coins& t) { engine::testkit::tap(t.b.host, "rewardedVideoBackButton"); }, false, true},
        {"back key", engine::Json::object(), [](Coins& t) { engine::testkit::pressBack(t.b.host); }, false, true},
        {"market button", engine::Json::object(),
         [](Coins& t) { engine::testkit::tap(t.b.host, "rewardedVideoButtonShop"); }, true, true},
        {"market button offline", offline,
         [](Coins& t) { engine::testkit::tap(t.b.host, "rewardedVideoButtonShop"); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile takes effect at boot, so each case needs a rig of its own.
        Coins t(c.profile);
        t.open();
        c.close(t);
        t.b.host.flush();
        t.b.host.advance(200);
        // Without a connection the market button does not close the overlay: it shows a message,
        // and no hand-back may be given.
        if (!c.closes) {
            EXPECT_EQ(t.b.scenes().overlayName(), RewardedVideo::Name);
            EXPECT_EQ(t.message(), "Can't connect to the internet");
            EXPECT_TRUE(t.handBacks.empty());
            continue;
        }
        EXPECT_EQ(t.b.scenes().overlayName(), "");
        // The flag has to be down once the overlay is closed, whichever way it was closed.
        EXPECT_FALSE(t.b.scenes().getVariable(RewardedVideo::OpenFlag));
        ASSERT_EQ(t.handBacks.size(), 1u);
        EXPECT_EQ(t.handBacks[0].openShop, c.openShop);
    }
}

TEST(CoinsOverlay, TheVideoLinkIsInertWithoutAnAddressAndThePdfButtonSaysNoneIsLeft) {
    Coins t;
    t.balances(5, 0, 0);
    t.open(std::nullopt);
    EXPECT_DOUBLE_EQ(t.alpha("rewardedVideoButtonYouTube"), 0.45);
    engine::testkit::tap(t.b.host, "rewardedVideoButtonYouTube");
    EXPECT_TRUE(t.b.host.native().openedUrls.empty());
    engine::testkit::tap(t.b.host, "rewardedVideoButtonPDF");
    EXPECT_EQ(t.message(), "No riddle downloads in *.pdf format available. Purchase a download.");
    // The refused tap must not have queued an export either.
    EXPECT_EQ(t.b.app.pdfCreator.waiting(), 0);

    // A second rig, now with an address, shows that the same button is at full strength and opens
    // exactly that address.
    Coins withVideo;
    withVideo.open();
    EXPECT_DOUBLE_EQ(withVideo.alpha("rewardedVideoButtonYouTube"), 1.0);
    engine::testkit::tap(withVideo.b.host, "rewardedVideoButtonYouTube");
    EXPECT_EQ(withVideo.b.host.native().openedUrls, std::vector<std::string>{"https://video.example.org/solution-1"});
}

TEST(CoinsOverlay, ItsWaitLoopAsksForAnAdvertAtEveryCheckWithoutOne) {
    Coins t(AndroidPhone);
    // Adverts are initialised by the test itself, as neither Coins nor open() does it.
    t.b.app.advertising->initAds();
    t.balances(0, 0, 0);
    t.open();
    engine::testkit::tap(t.b.host, "rewardedVideoButtonRV");
    // The tap itself makes the first request, before any check of the loop.
    EXPECT_EQ(t.b.host.ads().count("load", "rewardedVideo"), 1);
    t.b.host.advance(5000);
    // The loop checks once a second, and each check without an advert asks again: 1 + 5 = 6.
    EXPECT_EQ(t.b.host.ads().count("load", "rewardedVideo"), 6);
    t.b.host.advance(85000);
    // The 90th check gives up without asking again: 1 + 89 requests.
    EXPECT_EQ(t.b.host.ads().count("load", "rewardedVideo"), 90);
    EXPECT_EQ(t.message(), "Failed to load ad. Try again later");
    EXPECT_EQ(t.b.text("rewardedVideoMessage").color(), engine::colors::Black);
    // Giving up must also end the loop; a timer left behind would go on asking.
    EXPECT_EQ(t.overlay().economy().pendingTimers(), 0u);
    EXPECT_EQ(t.balance(settings::Balance::Coins), 0);
}

namespace {

// The play screen on riddle 1 with `pdf` downloads left.
Riddle& playWith(rig::Boot& b, int pdf) {
    // Stored before the riddle starts, so the play screen opens with this balance.
    b.setting("countPDF", pdf);
    b.host.advance(100);
    auto p = play::makePlayParams();
    p->thematicRiddle = true;
    p->level = play::LevelKey::number(1).value();
    p->riddleData = *b.app.riddleLibrary.loadWithFallback("en", 1).value();
    play::startRiddle(b.scenes(), p);
    // The loading screen holds a thematic riddle for 9000 ms; the rest leaves time for the play
    // screen to appear.
    b.host.advance(9600);
    EXPECT_EQ(b.scenes().currentSceneName(), Riddle::Name);
    return dynamic_cast<Riddle&>(*b.scenes().currentScene());
}

// Whether the play clock counts: it moves over two seconds.
bool counting(rig::Boot& b) {
    // In spite of its name this value grows while the clock runs, hence the comparison below.
    // Calling this also moves the host on by 2100 ms, so whatever else is waiting on a timer
    // advances too.
    const std::int64_t before = b.app.timers.secondsLeft;
    b.host.advance(2100);
    return b.app.timers.secondsLeft > before;
}

}  // namespace

TEST(PlayScreenPdf, WithNoDownloadLeftTheMessageComesThenTheCoinsOverlay) {
    rig::Boot b;
    Riddle& riddle = playWith(b, 0);
    // Called directly with the name of the menu's button, in place of opening the menu and tapping
    // it.
    riddle.riddleMenuHandler("pdfButton");
    b.host.advance(200);
    std::vector<std::string> texts = engine::testkit::shownTexts(b.rt());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "No riddle downloads in *.pdf format available. Purchase a download."),
              texts.end());
    // After 200 ms the message stands alone; the overlay follows on its own and is there after
    // 1700 ms in all.
    EXPECT_EQ(b.scenes().overlayName(), "");
    b.host.advance(1500);
    ASSERT_EQ(b.scenes().overlayName(), RewardedVideo::Name);
    EXPECT_FALSE(counting(b));
    // The market button hands back with openShop: the market opens over the play screen.
    engine::testkit::tap(b.host, "rewardedVideoButtonShop");
    b.host.advance(300);
    EXPECT_EQ(b.scenes().overlayName(), Shop::Name);
    // The play clock has to stay stopped across the change from one overlay to the other and start
    // again only when the market closes.
    EXPECT_FALSE(counting(b));
    engine::testkit::tap(b.host, "shopBackButton");
    b.host.advance(300);
    EXPECT_EQ(b.scenes().overlayName(), "");
    EXPECT_TRUE(counting(b));
}

TEST(PlayScreenPdf, WithoutAServiceTheExportSaysSoAndSpendsNothing) {
    rig::Boot b;
    // Two downloads are left, so the request passes the balance check and gets as far as the
    // service.
    Riddle& riddle = playWith(b, 2);
    riddle.riddleMenuHandler("pdfButton");
    b.host.advance(200);
    EXPECT_EQ(b.text("pdfMessage").text(), "The riddle service is not available. No PDF download was used.");
    // The balance must still be 2: a failed export costs nothing.
    EXPECT_EQ(b.app.settings.balance(settings::Balance::PDF), 2);
    // The waiting layer has to be gone as well, or it would stay above the play screen.
    EXPECT_EQ(engine::testkit::find(b.rt(), "pdfWaitLayer"), nullptr);
    // Longer than the 1700 ms after which the coins overlay appears in the test above, so it would
    // have shown by now if this road led to it.
    b.host.advance(3000);
    EXPECT_EQ(b.scenes().overlayName(), "");
}
