#include "test_support.hpp"

#include <engine/standins.hpp>
#include <engine/headless.hpp>
#include <engine/stage.hpp>

#include <gtest/gtest.h>

namespace {

using engine::AdsEvent;
using Phase = engine::AdsEvent::Phase;
namespace testkit = engine::testkit;

struct Seen {
    Phase phase;
    std::string type;
    bool isError;
    std::int64_t at;  // engine clock, ms
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "{phase " << static_cast<int>(s.phase) << ", \"" << s.type << "\", " << s.isError << ", " << s.at
              << "}";
}

class SimulatedAdsTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    engine::Runtime& rt = host.runtime();
    engine::SimulatedAds ads;  // default timing: start 500, load 1000, interstitial 3000, rewarded 5000
    std::vector<Seen> seen;
    std::vector<std::string> responses;
    int tapsBeneath = 0;

    void SetUp() override {
        ads.attach(rt);
        auto& beneath = rt.display().newRect(rt.sceneLayer(), 270, 480, 540, 960);
        beneath.addTapListener([this](const engine::TouchEvent&) {
            ++tapsBeneath;
            return true;
        });
    }

    void start() {
        ads.init(
            [this](const AdsEvent& e) {
                seen.push_back({e.phase, e.type, e.isError, rt.now()});
                responses.push_back(e.response);
            },
            "qfads-app-test");
        host.advance(500);
        ASSERT_FALSE(seen.empty());
        ASSERT_EQ(seen.back().phase, Phase::Init);
        seen.clear();
        responses.clear();
    }
};

TEST_F(SimulatedAdsTest, InterstitialLoadsShowsAndClosesOnTheEngineClock) {
    ads.init([this](const AdsEvent& e) { seen.push_back({e.phase, e.type, e.isError, rt.now()}); }, "qfads-app-test");
    host.advance(499);
    EXPECT_TRUE(seen.empty());
    host.advance(1);
    EXPECT_EQ(seen, (std::vector<Seen>{{Phase::Init, "", false, 500}}));

    ads.load("interstitial", "qfads-interstitial-test");
    EXPECT_FALSE(ads.isLoaded("interstitial"));
    host.advance(1000);
    EXPECT_TRUE(ads.isLoaded("interstitial"));

    ads.show("interstitial");
    EXPECT_FALSE(ads.isLoaded("interstitial"));  // used up by showing
    host.flush();
    EXPECT_TRUE(testkit::isShown(rt, "simulatedAds.interstitial"));
    testkit::tapAt(host, {270, 480});
    EXPECT_EQ(tapsBeneath, 0);  // the advert covers the game

    host.advance(2900);
    EXPECT_TRUE(testkit::isShown(rt, "simulatedAds.interstitial"));
    host.advance(100);
    EXPECT_FALSE(testkit::find(rt, "simulatedAds.interstitial"));
    EXPECT_EQ(seen, (std::vector<Seen>{{Phase::Init, "", false, 500},
                                       {Phase::Loaded, "interstitial", false, 1500},
                                       {Phase::Displayed, "interstitial", false, 1500},
                                       {Phase::Closed, "interstitial", false, 4500}}));
    testkit::tapAt(host, {270, 480});
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(SimulatedAdsTest, RewardedVideoGrantsItsRewardBeforeClosing) {
    start();
    ads.load("rewardedVideo", "qfads-rewarded-test");
    host.advance(1000);
    ads.show("rewardedVideo");
    std::int64_t shown = rt.now();
    host.flush();
    host.advance(1000);
    EXPECT_EQ(testkit::get(rt, "simulatedAds.countdown").kind(), engine::ObjectKind::Text);
    EXPECT_EQ(static_cast<engine::Text&>(testkit::get(rt, "simulatedAds.countdown")).text(), "Closes in 4 s");
    host.advance(4000);
    EXPECT_EQ(seen, (std::vector<Seen>{{Phase::Loaded, "rewardedVideo", false, shown},
                                       {Phase::Displayed, "rewardedVideo", false, shown},
                                       {Phase::Reward, "rewardedVideo", false, shown + 5000},
                                       {Phase::Closed, "rewardedVideo", false, shown + 5000}}));
    EXPECT_FALSE(ads.isLoaded("rewardedVideo"));
}

// With no rewarded video to give (the installation's "simulatedAds" says
// so) every load fails after the load time and nothing is ever ready; the
// other kinds still fill.
TEST(SimulatedAdsNoFill, ARewardedVideoNeverLoads) {
    engine::HeadlessHost host;
    engine::Runtime& rt = host.runtime();
    const auto timing = engine::SimulatedAdsTiming::fromSettings(
        engine::Json{{"rewardedVideoFill", false}, {"loadMs", 700}, {"startMs", "soon"}});
    EXPECT_EQ(timing.loadMs, 700);
    EXPECT_EQ(timing.startMs, 500);  // not a number: the default stays
    engine::SimulatedAds ads(timing);
    ads.attach(rt);
    std::vector<Seen> seen;
    ads.init([&](const AdsEvent& e) { seen.push_back({e.phase, e.type, e.isError, rt.now()}); }, "qfads-app-test");
    host.advance(500);
    seen.clear();
    for (int attempt = 0; attempt < 3; ++attempt) {
        ads.load("rewardedVideo", "qfads-rewarded-test");
        host.advance(700);
        EXPECT_FALSE(ads.isLoaded("rewardedVideo"));
    }
    ads.load("interstitial", "qfads-interstitial-test");
    host.advance(700);
    EXPECT_TRUE(ads.isLoaded("interstitial"));
    EXPECT_EQ(seen, (std::vector<Seen>{{Phase::Failed, "rewardedVideo", true, 1200},
                                       {Phase::Failed, "rewardedVideo", true, 1900},
                                       {Phase::Failed, "rewardedVideo", true, 2600},
                                       {Phase::Loaded, "interstitial", false, 3300}}));
    EXPECT_TRUE(engine::SimulatedAdsTiming::fromSettings(engine::Json::object()).rewardedVideoFill);
}

TEST_F(SimulatedAdsTest, MisuseIsReportedAsErrorEvents) {
    ads.init([this](const AdsEvent& e) { seen.push_back({e.phase, e.type, e.isError, rt.now()}); }, "qfads-app-test");
    ads.load("banner", "qfads-banner-test");  // before the service has started
    host.flush();
    host.advance(500);
    ads.show("rewardedVideo");       // nothing loaded
    ads.load("popunder", "x");       // no such kind
    ads.load("interstitial", "");    // no unit id
    host.flush();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], (Seen{Phase::Failed, "banner", true, 0}));
    EXPECT_EQ(seen[1].phase, Phase::Init);
    for (std::size_t i = 2; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].phase, Phase::Failed) << i;
        EXPECT_TRUE(seen[i].isError) << i;
    }
    EXPECT_EQ(seen[2].type, "rewardedVideo");
    EXPECT_EQ(seen[3].type, "popunder");
    EXPECT_EQ(seen[4].type, "interstitial");
}

TEST_F(SimulatedAdsTest, AStartWithoutApplicationIdFails) {
    ads.init([this](const AdsEvent& e) { seen.push_back({e.phase, e.type, e.isError, rt.now()}); }, "");
    host.flush();
    host.advance(1000);
    EXPECT_EQ(seen, (std::vector<Seen>{{Phase::Failed, "", true, 0}}));
}

TEST_F(SimulatedAdsTest, BannerStandsAtTheBottomUntilHidden) {
    start();
    ads.load("banner", "qfads-banner-test");
    host.advance(1000);
    ads.show("banner");
    host.flush();
    ASSERT_TRUE(testkit::isShown(rt, "simulatedAds.banner"));
    engine::Rect strip = testkit::get(rt, "simulatedAds.banner").contentBounds();
    EXPECT_NEAR(strip.bottom(), rt.screen().maxY, 0.5);
    EXPECT_NEAR(strip.width, rt.screen().width(), 0.5);
    testkit::tapAt(host, {270, 100});
    EXPECT_EQ(tapsBeneath, 1);  // the rest of the screen stays the game's

    ads.hide("banner");
    host.flush();
    EXPECT_FALSE(testkit::find(rt, "simulatedAds.banner"));
    EXPECT_TRUE(ads.isLoaded("banner"));  // a banner can be shown again
    ads.show("banner");
    host.flush();
    EXPECT_TRUE(testkit::isShown(rt, "simulatedAds.banner"));
}

TEST_F(SimulatedAdsTest, ConsentFormLoadsShowsAndRecordsTheChoice) {
    start();
    EXPECT_EQ(ads.consentInfo().formStatus, "unavailable");
    ads.updateConsentInfo(false);
    EXPECT_EQ(ads.consentInfo().formStatus, "available");
    EXPECT_EQ(ads.consentInfo().consentStatus, "required");

    ads.loadConsentForm();
    host.advance(500);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, Phase::ConsentFormLoaded);
    EXPECT_EQ(seen[0].type, "ui");

    ads.showConsentForm();
    host.flush();
    ASSERT_TRUE(testkit::isShown(rt, "simulatedAds.consentForm"));
    testkit::tapAt(host, {270, 40});
    EXPECT_EQ(tapsBeneath, 0);
    testkit::tap(host, "simulatedAds.consentForm.button2");
    EXPECT_EQ(tapsBeneath, 0);  // the releasing touch does not fall through
    EXPECT_FALSE(testkit::find(rt, "simulatedAds.consentForm"));
    EXPECT_EQ(seen.back().phase, Phase::Closed);
    EXPECT_EQ(seen.back().type, "ui");
    EXPECT_EQ(responses.back(), "nonPersonalised");
    EXPECT_EQ(ads.consentInfo().consentStatus, "obtained");

    ads.updateConsentInfo(false);
    EXPECT_EQ(ads.consentInfo().consentStatus, "obtained");
}

TEST_F(SimulatedAdsTest, AnUnderAgePlayerGetsNoConsentForm) {
    start();
    ads.updateConsentInfo(true);
    EXPECT_EQ(ads.consentInfo().formStatus, "unavailable");
    ads.loadConsentForm();
    host.advance(1000);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, Phase::Failed);
    EXPECT_TRUE(seen[0].isError);
}

TEST(FakeAds, RecordsCallsAndDeliversEvents) {
    engine::FakeAds fake;
    std::vector<Phase> phases;
    fake.init([&](const AdsEvent& e) { phases.push_back(e.phase); }, "app");
    fake.load("banner", "unit-b");
    fake.show("banner");
    fake.updateConsentInfo(false);
    EXPECT_FALSE(fake.isLoaded("rewardedVideo"));
    fake.loaded["rewardedVideo"] = true;
    EXPECT_TRUE(fake.isLoaded("rewardedVideo"));
    EXPECT_TRUE(fake.emit({Phase::Reward, "rewardedVideo"}));
    EXPECT_EQ(phases, std::vector<Phase>{Phase::Reward});
    EXPECT_EQ(fake.count("load", "banner"), 1);
    EXPECT_EQ(fake.count("show"), 1);
    EXPECT_EQ(fake.calls[0].arg, "app");
    EXPECT_EQ(fake.calls[1].arg, "unit-b");
    EXPECT_EQ(fake.calls[3].arg, "adult");
}

}  // namespace
