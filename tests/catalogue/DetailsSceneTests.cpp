// The details screen on the virtual clock: the coin-priced riddle and its
// unlock, the video, market and edit controls, and a users' riddle.
#include "CatalogueFixtures.hpp"
#include "support/Harness.hpp"

#include "lib/detailsRecord.hpp"
#include "lib/riddles/JsonText.hpp"
#include "scenes/detailsRiddle.hpp"
#include "scenes/shop.hpp"

#include <engine/headless.hpp>
#include <engine/widget_button.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int Priced = 211;  // on page 15

// A video for riddle 1: the shipped table has none yet, as no solution video exists.
constexpr const char* Video1 = "https://video.quillfens.example/watch?v=en000000001";

const harness::Resources& resources() {
    static const harness::Resources r({{"riddle_en_211.json", riddles::writeJsonText(fixtures::recordJson(fixtures::conditions(), 10))}},
                                  {{"linksVideoSolving.json", std::string(R"({"en": [{"id": 1, "link": ")") + Video1 + R"("}]})"}});
    return r;
}

std::string myData(harness::Game& g) { return g.readDocument("myData.json"); }

int maskedRows(harness::Game& g) {
    int n = 0;
    for (const auto& t : g.shownTextsNamed("detailsRowText"))
        if (t.size() > 10 && t.compare(t.size() - 10, 10, "**********") == 0) ++n;
    return n;
}

engine::Button& button(harness::Game& g, const std::string& name) {
    return dynamic_cast<engine::Button&>(engine::testkit::get(g.rt(), name));
}

void openPriced(harness::Game& g) {
    g.app().settings.set("numberPage", 15);
    g.tap("menuThematicRiddlesButton");
    g.tap("levelTileCard" + std::to_string(Priced));
    ASSERT_EQ(g.current(), "scenes.detailsRiddle");
}

}  // namespace

TEST(DetailsScreen, APricedRiddleIsUnlockedOnceByCoinsForGood) {
    harness::TempDir documents("documents");
    {
        harness::Game g(resources(), documents.path());
        g.start();
        g.app().settings.set("countCoins", 9);
        openPriced(g);
        EXPECT_TRUE(g.shown("detailsLock"));
        EXPECT_EQ(g.text("detailsPrice"), "10");
        EXPECT_TRUE(g.shown("detailsCoin"));
        EXPECT_FALSE(button(g, "detailsPlayButton").isEnabled());
        EXPECT_EQ(maskedRows(g), 10);  // hints 07 to 16

        // Nine coins: the shortfall is named and nothing is written.
        const std::string before = myData(g);
        g.tap("detailsLock");
        EXPECT_EQ(g.text("detailsMessage"), "You don't have enough 1 coins to get a riddle");
        EXPECT_EQ(myData(g), before);
        EXPECT_TRUE(g.shown("detailsLock"));
        // Play stays shut: a tap on it does nothing.
        g.tap("detailsPlayButton");
        EXPECT_EQ(g.current(), "scenes.detailsRiddle");

        // A coin earned elsewhere (the market overlay writes the record) is
        // counted by the next unlock: the balance is read again right before.
        g.app().settings.credit(settings::Balance::Coins, 1);
        g.host().advance(2500);  // the message has faded out
        g.tap("detailsLock");
        EXPECT_FALSE(g.shown("detailsLock"));
        EXPECT_FALSE(g.shown("detailsPrice"));
        EXPECT_FALSE(g.shown("detailsMessage"));
        const engine::Json record = g.record();
        EXPECT_EQ(record["countCoins"], 0);
        EXPECT_EQ(record["buyRiddle"].dump(), R"([{"level":211,"price":10}])");
        EXPECT_EQ(maskedRows(g), 0);
        EXPECT_TRUE(button(g, "detailsPlayButton").isEnabled());
        EXPECT_DOUBLE_EQ(button(g, "detailsPlayButton").alpha, 1.0);
    }
    // After a restart, and in another language, the riddle stays unlocked.
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        harness::Game g(resources(), documents.path());
        g.start();
        g.app().settings.set("language", language);
        g.app().thisLanguage = language;
        openPriced(g);
        EXPECT_FALSE(g.shown("detailsLock"));
        EXPECT_EQ(maskedRows(g), 0);
        EXPECT_TRUE(button(g, "detailsPlayButton").isEnabled());
        EXPECT_EQ(g.record()["countCoins"], 0);
    }
}

TEST(DetailsScreen, VideoOpensOnlyTheRiddlesOwnWebAddress) {
    harness::TempDir documents("documents");
    harness::Setup offline;
    offline.profile = harness::offlineProfile();
    harness::Game g(resources(), documents.path(), offline);
    g.start();
    auto open = [&](int level) {
        if (g.current() == "scenes.detailsRiddle") g.tap("detailsBackButton");
        auto p = std::make_shared<details::DetailsParams>();
        p->thematicRiddle = true;
        p->level = level;
        DetailsRiddle::open(g.rt().scenes(), p);
        g.host().advance(200);
        ASSERT_EQ(g.current(), "scenes.detailsRiddle");
    };
    open(1);
    EXPECT_DOUBLE_EQ(button(g, "detailsYoutubeButton").alpha, 1.0);
    EXPECT_FALSE(g.shown("detailsEditButton"));
    g.tap("detailsYoutubeButton");
    ASSERT_EQ(g.host().native().openedUrls.size(), 1u);
    EXPECT_EQ(g.host().native().openedUrls[0], Video1);

    // A riddle the table lists no video for: the button is dimmed and says so.
    open(2);
    EXPECT_DOUBLE_EQ(button(g, "detailsYoutubeButton").alpha, 0.45);
    g.tap("detailsYoutubeButton");
    EXPECT_EQ(g.text("detailsMessage"), "In the process of development");
    EXPECT_EQ(g.host().native().openedUrls.size(), 1u);
    // Past riddle 10 there is none either.
    open(Priced);
    EXPECT_DOUBLE_EQ(button(g, "detailsYoutubeButton").alpha, 0.45);
    g.tap("detailsYoutubeButton");
    EXPECT_EQ(g.text("detailsMessage"), "In the process of development");
    EXPECT_EQ(g.host().native().openedUrls.size(), 1u);

    // Offline, the market is not opened.
    g.tap("detailsShopButton");
    EXPECT_EQ(g.text("detailsMessage"), "Can't connect to the internet");
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    // Only one message of the screen stands at a time.
    EXPECT_EQ(g.shownTextsNamed("detailsMessage").size(), 1u);
    // Hiding the screen clears its flag and its message.
    EXPECT_TRUE(g.rt().scenes().getVariable("thisOpenDetailsRiddle"));
    g.tap("detailsBackButton");
    EXPECT_FALSE(g.rt().scenes().getVariable("thisOpenDetailsRiddle"));
    EXPECT_TRUE(g.shownTextsNamed("detailsMessage").empty());
}

TEST(DetailsScreen, UsersRiddleShowsItsAuthorAndOpensOnlyAWebEditAddress) {
    harness::TempDir documents("documents");
    harness::Game g(resources(), documents.path());
    g.start();
    const std::string hash = "00112233445566778899aabbccddeeff";
    engine::Json file = fixtures::recordJson(fixtures::conditions());
    file["hash"] = hash;
    file["author"] = "Mira";
    file["version"] = "2";
    g.writeDocument("usersRiddles/riddles/" + hash + ".json", riddles::writeJsonText(file));

    struct Case {
        std::optional<std::string> editUrl;
        bool editShown;
        bool opened;
    };
    const Case cases[] = {
        {std::nullopt, false, false},
        {"https://riddles.quillfens.example/edit/0011", true, true},
        {"javascript:alert(1)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editUrl.value_or("no edit address"));
        g.host().native().openedUrls.clear();
        auto p = std::make_shared<details::DetailsParams>();
        p->usersRiddle = true;
        p->level = 4;
        p->hash = hash;
        p->paramsUsersRiddles = details::ParamsUsersRiddles{"Mira", "en", "2", c.editUrl};
        DetailsRiddle::open(g.rt().scenes(), p);
        g.host().advance(200);
        ASSERT_EQ(g.current(), "scenes.detailsRiddle");
        EXPECT_EQ(g.text("detailsTitle"), "Details of riddle # 4");
        const auto rows = g.shownTextsNamed("detailsRowText");
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0], "Author: Mira");
        EXPECT_EQ(rows[1], "Language: en    Version: 2");
        EXPECT_EQ(rows[2], "Riddle #7 The tea party");
        // The play screen gets the same rows first.
        ASSERT_TRUE(p->riddleData);
        EXPECT_EQ(p->riddleData->data[0].name, "Author: Mira");
        EXPECT_FALSE(g.shown("detailsYoutubeButton"));
        EXPECT_EQ(g.shown("detailsEditButton"), c.editShown);
        if (c.editShown) g.tap("detailsEditButton");
        EXPECT_EQ(g.host().native().openedUrls.size(), c.opened ? 1u : 0u);
        // Back leads to the users' riddles list.
        g.tap("detailsBackButton");
        EXPECT_EQ(g.current(), "scenes.usersRiddles");
    }
}

TEST(DetailsScreen, OnlineTheMarketOpensTheBackKeyOnlyClosesItAndACoinEarnedThereCounts) {
    harness::TempDir documents("documents");
    // A probe page named, and the test network answering it.
    harness::Setup probed;
    probed.profile = harness::offlineProfile();
    harness::Game g(resources(), documents.path(), probed);
    g.start();
    g.app().settings.set("countCoins", 0);
    openPriced(g);
    g.host().network().online = true;
    g.tap("detailsShopButton");
    g.host().advance(200);
    ASSERT_EQ(g.rt().scenes().overlayName(), Shop::Name);
    EXPECT_EQ(g.host().network().probes.size(), 1u);
    EXPECT_TRUE(g.shownTextsNamed("detailsMessage").empty());
    // Coins come in while the market is open.
    g.app().settings.credit(settings::Balance::Coins, 12);
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(g.rt().scenes().overlayName(), "");
    EXPECT_EQ(g.current(), "scenes.detailsRiddle");
    // On the details screen alone the key does nothing.
    engine::testkit::pressBack(g.host());
    g.host().advance(300);
    EXPECT_EQ(g.current(), "scenes.detailsRiddle");
    g.tap("detailsLock");
    EXPECT_FALSE(g.shown("detailsLock"));
    EXPECT_EQ(g.record()["countCoins"], 2);
}
