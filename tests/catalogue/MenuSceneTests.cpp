// The main menu on the virtual clock: the advertising service started once
// per run, the one-time announcement, the hidden coin gift, and what each
// control does while its screen is not part of the game yet.
#include "support/Harness.hpp"

#include "lib/menuAnnouncement.hpp"
#include "scenes/menu.hpp"

#include <engine/headless.hpp>

#include <set>
#include <gtest/gtest.h>

namespace {

const harness::Resources& resources() {
    static const harness::Resources r;
    return r;
}

// A stand-in for the message overlay: records what it was shown with.
struct MessageOverlay : engine::Scene {
    explicit MessageOverlay(std::vector<ClientMessageParams>& shown) : shown_(shown) {}
    void create(const std::any& params) override {
        if (const auto* p = std::any_cast<ClientMessageParams>(&params)) shown_.push_back(*p);
    }
    std::vector<ClientMessageParams>& shown_;
};

Menu& menuOf(harness::Game& g) {
    auto* menu = dynamic_cast<Menu*>(g.rt().scenes().findScene("scenes.menu"));
    if (!menu) throw std::runtime_error("no menu");
    return *menu;
}

void taps(harness::Game& g, int count, std::int64_t apart = 0) {
    for (int i = 0; i < count; ++i) {
        engine::testkit::tap(g.host(), "menuGift");  // 50 ms from press to release
        if (apart) g.host().advance(apart);
    }
}

std::int64_t coins(harness::Game& g) { return g.app().settings.balance(settings::Balance::Coins); }

void throughTheCatalogue(harness::Game& g) {
    g.tap("menuThematicRiddlesButton");
    ASSERT_EQ(g.current(), "scenes.levels");
    g.tap("levelsBackButton");
    ASSERT_EQ(g.current(), "scenes.menu");
}

}  // namespace

TEST(MainMenu, TheFirstMenuOfARunStartsTheAdvertsOnlyOnce) {
    harness::TempDir documents("documents");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        harness::Setup options;
        options.profile = {{"device", {{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}}}};
        harness::Game g(resources(), documents.path(), options);
        g.start();
        EXPECT_TRUE(g.app().adsInit);
        EXPECT_EQ(g.host().ads().count("init"), 1);
        throughTheCatalogue(g);
        throughTheCatalogue(g);
        EXPECT_EQ(g.host().ads().count("init"), 1);
        // On a real device there is no console button.
        EXPECT_EQ(engine::testkit::find(g.rt(), "menuConsoleButton"), nullptr);
    }
}

TEST(MainMenu, TheAnnouncementIsShownOnceAfterInstallation) {
    harness::TempDir documents("documents");
    std::vector<ClientMessageParams> shown;
    auto withOverlay = [&](engine::SceneManager& scenes) {
        scenes.registerScene("scenes.clientMessage", [&] { return std::make_unique<MessageOverlay>(shown); });
    };
    {
        harness::Game g(resources(), documents.path(), {"ru"});
        g.start(withOverlay);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(g.rt().scenes().overlayName(), "scenes.clientMessage");
        EXPECT_EQ(shown[0].language, "ru");
        EXPECT_EQ(shown[0].tableMessage["id"], 1);
        EXPECT_EQ(shown[0].tableMessage.dump(), announcementRecord().dump());
        EXPECT_TRUE(g.record()["checkUpdateRelease122"].get<bool>());
        g.rt().scenes().hideOverlay();
        g.host().advance(100);
        throughTheCatalogue(g);
        EXPECT_EQ(shown.size(), 1u);
    }
    {
        harness::Game g(resources(), documents.path());
        g.start(withOverlay);
        throughTheCatalogue(g);
        EXPECT_EQ(shown.size(), 1u);
    }
    // Every language the announcement carries has one entry, and uk, en and ru are among them.
    std::set<std::string> languages;
    const engine::Json record = announcementRecord();
    for (const auto& entry : record["message"]) {
        EXPECT_TRUE(languages.insert(entry["language"].get<std::string>()).second);
        EXPECT_FALSE(entry["text"].get<std::string>().empty());
    }
    EXPECT_TRUE(languages.count("uk") && languages.count("en") && languages.count("ru"));
}

TEST(MainMenu, ThirteenQuickTapsOnThePictureGiveThreeHundredCoins) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    g.start();
    const std::int64_t start = coins(g);

    // Twelve taps within the window give nothing; the window then closes.
    taps(g, 12);
    EXPECT_EQ(coins(g), start);
    EXPECT_FALSE(g.shown("menuGiftText"));
    EXPECT_EQ(menuOf(g).giftTapCount(), 12);
    g.host().advance(3000);
    EXPECT_EQ(menuOf(g).giftTapCount(), 0);

    // The thirteenth within 3000 ms of the first gives the gift once.
    taps(g, 13);
    EXPECT_EQ(coins(g), start + 300);
    EXPECT_EQ(g.text("menuGiftText"), "+300 coints");
    EXPECT_EQ(menuOf(g).giftTapCount(), 0);
    g.host().advance(800);
    EXPECT_FALSE(g.shown("menuGiftText"));
    // A fourteenth tap opens a new window; the gift can be taken again.
    taps(g, 13);
    EXPECT_EQ(coins(g), start + 600);
    g.host().advance(3000);

    // Taps spread over more than 3000 ms from the first never give it.
    taps(g, 13, 200);  // 250 ms a tap
    EXPECT_EQ(coins(g), start + 600);
    g.host().advance(3000);

    // Leaving the menu while a window runs: the count starts again at 0.
    taps(g, 8);
    throughTheCatalogue(g);
    EXPECT_EQ(menuOf(g).giftTapCount(), 0);
    taps(g, 5);
    EXPECT_EQ(coins(g), start + 600);
}

TEST(MainMenu, TheMarketOpensOnlyOnline) {
    harness::TempDir documents("documents");
    harness::Setup offline;
    offline.profile = harness::offlineProfile();
    harness::Game g(resources(), documents.path(), offline);
    g.start();
    // Offline, the market says so at its own height and opens nothing.
    g.tap("menuShopButton");
    EXPECT_EQ(g.shownTextsNamed("menuMessage"), std::vector<std::string>{"Can't connect to the internet"});
    EXPECT_DOUBLE_EQ(engine::testkit::get(g.rt(), "menuMessage").y, engine::testkit::get(g.rt(), "menuShopButton").y);
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    // Online, it opens; the back key closes it again and the menu stays.
    g.host().network().online = true;
    g.tap("menuShopButton");
    g.host().advance(200);
    EXPECT_EQ(g.rt().scenes().overlayName(), "scenes.shop");
    EXPECT_TRUE(g.rt().scenes().getVariable("thisOpenSceneShop"));
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    EXPECT_EQ(g.current(), "scenes.menu");
    g.host().network().online = false;
    // Without a share sheet: the alert.
    g.tap("menuShareButton");
    const auto* alert = g.host().native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Cannot send share message.");
    EXPECT_EQ(alert->message, "Please setup your share account or check your network connection.");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    g.host().native().answerAlert(1);
    // With one: the invitation and the store page.
    g.host().native().popupAvailable["social"] = true;
    g.tap("menuShareButton");
    ASSERT_EQ(g.host().native().shares.size(), 1u);
    EXPECT_EQ(g.host().native().shares[0].message,
              g.app().languages.getTextByLanguage("sceneResult", "buttonShareMessage"));
    EXPECT_EQ(g.host().native().shares[0].urls,
              std::vector<std::string>{g.rt().installation().text("googlePlayUrl")});
}
