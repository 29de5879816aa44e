// The about and credits screens: their links, the version, the credit rows
// with the riddles each language holds, the translator mails of the open
// slots, the thanks text's round and the way back to the main menu.
#include "SideRig.hpp"

#include "lib/credits.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "scenes/about.hpp"

#include <engine/widget_scroll.hpp>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Json;

// The failed assertion ends only this helper, not the test that called it, so a test goes on from
// the wrong scene if the menu row leads elsewhere.
void openFromSideMenu(side::Booted& b, const char* row, const char* scene) {
    b.openSideMenu();
    b.tap(std::string("menuList_") + row, 300);
    ASSERT_EQ(b.game.current(), scene);
}

engine::Point centreOf(side::Booted& b, const std::string& name) {
    const engine::Rect r = engine::testkit::get(b.rt(), name).contentBounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

TEST(AboutScreen, TheLinksTheLogoAndTheVersion) {
    for (const harness::Setup& shape : side::bothShapes(side::androidPhone())) {
        SCOPED_TRACE(side::shapeName(shape));
        side::Booted b(shape);
        openFromSideMenu(b, "about", "scenes.about");
        EXPECT_EQ(b.text("aboutVersion"), "Version: 1.20.3");
        EXPECT_EQ(b.text("aboutTitle"), "About");
        // Reading the events also empties the list. This call throws away what opening the screen
        // logged, so the later comparison sees just the three presses.
        b.events();
        b.tap("aboutPlayMarket");
        b.tap("aboutYoutube");
        // A touch that starts elsewhere and ends on the logo opens the home page too.
        const engine::ScreenBounds& s = b.rt().screen();
        const engine::Point logo = centreOf(b, "aboutLogo");
        // The swipe takes a start point and a distance. The distance is the logo's centre minus
        // the start, so the touch ends exactly on the logo while beginning near the left edge, 30
        // units above the bottom.
        engine::testkit::swipeAt(b.host(), {s.minX + 60, s.maxY - 30}, logo.x - s.minX - 60, logo.y - s.maxY + 30);
        const auto& inst = b.rt().installation();
        // The opened addresses pile up over all three touches, so this checks both the order and
        // that the swipe opened its page once.
        EXPECT_EQ(b.host().native().openedUrls,
                  (std::vector<std::string>{inst.text("developerPageUrl"), inst.text("videoChannelUrl"),
                                            inst.text("homePageUrl")}));
        EXPECT_EQ(b.events(), (std::vector<std::string>{"about|Press button Play Market|about_Button",
                                                        "about|Press button Youtube|about_Button",
                                                        "about|Press button Logo|about_LogoButton"}));
        b.tap("aboutBackButton", 300);
        EXPECT_EQ(b.game.current(), "scenes.menu");
        EXPECT_EQ(b.events(), std::vector<std::string>{"about|Press button Back|about_BackButton"});
    }
}

TEST(AboutScreen, WithoutAVersionItShowsTheFallbackAndABrokenLinkSaysSo) {
    EXPECT_EQ(About::versionText(""), "Version: 1.6.1");
    EXPECT_EQ(About::versionText("2.0"), "Version: 2.0");
    harness::Setup o = side::landscape();
    // The empty version sends the screen down the same path as versionText(""), and the link has a
    // scheme that is not a web address. Such a link must reach the alert and never the list of
    // opened addresses.
    o.profile = {{"device", {{"appVersion", ""}}}, {"videoChannelUrl", "javascript:alert(1)"}};
    side::Booted b(o);
    openFromSideMenu(b, "about", "scenes.about");
    EXPECT_EQ(b.text("aboutVersion"), "Version: 1.6.1");
    b.tap("aboutYoutube");
    EXPECT_TRUE(b.host().native().openedUrls.empty());
    // This has to stop the test when no alert is open, because the next line reads through the
    // pointer.
    ASSERT_NE(b.host().native().openAlert(), nullptr);
    EXPECT_EQ(b.host().native().openAlert()->message, "URL is not opened!");
}

TEST(AboutScreen, ALinkReleasedWhileAKitDialogShowsOpensNothing) {
    side::Booted b;
    openFromSideMenu(b, "about", "scenes.about");
    // The dialog must really be open, or the touch below would be an ordinary press on the link.
    ASSERT_TRUE(createFeedback(b.app(), &b.scenes()));
    const engine::Rect row = engine::testkit::get(b.rt(), "aboutPlayMarket").contentBounds();
    // The touch is placed by position, inside the row's bounds, so it goes wherever the screen
    // sends a touch at that point while the dialog is up.
    engine::testkit::tapAt(b.host(), {row.x + 20, row.y + row.height / 2});
    EXPECT_TRUE(b.host().native().openedUrls.empty());
}

TEST(CreditRows, TheRiddlesEachLanguageHoldsStandBeforeTheTeamsName) {
    // A name counts only if it fits the riddle pattern exactly. The unknown language xx, the
    // numbers 0 and 332, the leading zero in 07, and the .txt and .bak endings are all dropped.
    // The numbers come back sorted, although the German ones are given as 33, 1, 2, 40.
    const credits::Holdings held = credits::riddleHoldings(
        {"riddle_en_1.json", "riddle_en_2.json", "riddle_en_3.json", "riddle_de_33.json", "riddle_de_1.json",
         "riddle_de_2.json", "riddle_de_40.json", "riddle_xx_1.json", "riddle_en_0.json", "riddle_en_332.json",
         "riddle_en_07.json", "notes.txt", "riddle_en_9.json.bak"});
    EXPECT_EQ(held, (credits::Holdings{{"de", {1, 2, 33, 40}}, {"en", {1, 2, 3}}}));
    // Neighbouring numbers join into a range and a lone number stands by itself: 1, 2, 33, 40, 41
    // becomes "1-2, 33, 40-41". No numbers give an empty text.
    const std::pair<std::vector<int>, const char*> ranges[] = {
        {{}, ""}, {{7}, "7"}, {{1, 2, 3}, "1-3"}, {{1, 2, 33, 40, 41}, "1-2, 33, 40-41"}};
    for (const auto& [numbers, text] : ranges) EXPECT_EQ(credits::rangesText(numbers), text);
    // The #riddles# mark is replaced by the ranges in brackets. Without ranges it disappears
    // together with the space after it, and a name without the mark ignores the ranges altogether.
    EXPECT_EQ(credits::creditName("#riddles# Quillfens riddles team", "1-331"), "(1-331) Quillfens riddles team");
    EXPECT_EQ(credits::creditName("#riddles# Quillfens riddles team", ""), "Quillfens riddles team");
    EXPECT_EQ(credits::creditName("Someone", "1-3"), "Someone");

    const Json translateds = Json::parse(R"([
        {"lang": "de", "text": "German:", "names": [{"name": "#riddles# Team"}, {"name": "A. Writer", "link": "https://writer.example/"}, {"name": ""}]},
        {"lang": "--", "text": "Other:", "names": [{"name": ""}]},
        {"lang": "ru", "text": "Broken:", "names": "none"}])");
    // German gives three rows and "--" one. The Russian entry gives none because its names are a
    // text instead of a list. An empty name becomes an open slot carrying the text passed in, and
    // only the first row of a language carries its label.
    const std::vector<credits::Row> rows = credits::creditRows(translateds, "Join us", {{"de", {1, 2, 3}}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].label, "German:");
    EXPECT_EQ(rows[0].text, "(1-3) Team");
    EXPECT_EQ(rows[1].label, "");
    EXPECT_EQ(rows[1].kind, credits::Row::Kind::Link);
    EXPECT_EQ(rows[1].link, "https://writer.example/");
    EXPECT_EQ(rows[2].kind, credits::Row::Kind::OpenSlot);
    EXPECT_EQ(rows[2].text, "Join us");
    EXPECT_EQ(rows[3].label, "Other:");
    EXPECT_EQ(rows[3].lang, "--");
}

TEST(CreditRows, TheShippedCreditsNameTheTeamAndKeepTheOpenSlotsInEveryLanguage) {
    side::Booted b;
    // The holdings are read from the riddle files in the game's own resources, so the expected
    // ranges follow the files when riddles are added.
    const credits::Holdings held = [&] {
        std::vector<std::string> names;
        for (const auto& e : b.host().files().list(b.host().files().resourcePath("lib/riddles")))
            names.push_back(e.name);
        return credits::riddleHoldings(names);
    }();
    for (const LanguageEntry& entry : b.app().languages.t()) {
        SCOPED_TRACE(entry.id);
        // The language must be switched before the lookup below, so that each pass reads the
        // credits of its own interface language.
        b.app().thisLanguage = entry.id;
        const Json* translateds = b.app().languages.getValueByLanguage("sceneCredits", "translateds");
        ASSERT_NE(translateds, nullptr);
        const auto rows = credits::creditRows(*translateds, "slot", held);
        std::vector<std::string> open;
        for (const credits::Row& r : rows) {
            if (r.kind == credits::Row::Kind::OpenSlot) {
                open.push_back(r.lang);
            } else {
                // A team whose language holds no riddle files is expected with its bare name,
                // without empty brackets.
                const auto h = held.find(r.lang);
                // Built by appending: g++ 12 warns falsely (-Wrestrict) on "literal" + string.
                std::string expected;
                if (h != held.end()) {
                    expected += '(';
                    expected += credits::rangesText(h->second);
                    expected += ") ";
                }
                expected += "Quillfens riddles team";
                EXPECT_EQ(r.text, expected) << r.lang;
            }
        }
        // The open slots must come in the same order whatever the interface language is, with
        // "--", the slot for no particular language, at the end.
        EXPECT_EQ(open, (std::vector<std::string>{"es", "it", "pl", "de", "hi", "ko", "ja", "--"}));
    }
    EXPECT_EQ(credits::rangesText(held.at("en")), "1-331");
}

TEST(CreditsScreen, AnOpenSlotSendsATranslatorMailForItsLanguage) {
    struct Case {
        const char* interface;
        const char* slotLang;
    };
    for (const harness::Setup& shape : side::bothShapes(side::androidPhone()))
        for (const Case c : {Case{"de", "es"}, Case{"en", "--"}}) {
            SCOPED_TRACE(side::shapeName(shape) + " " + c.interface + " to " + c.slotLang);
            harness::Setup o = shape;
            o.language = c.interface;
            side::Booted b(o);
            // The mail window has to be marked as available before the slot is pressed, since the
            // test reads the mail from it.
            b.host().native().popupAvailable["mail"] = true;
            openFromSideMenu(b, "credits", "scenes.credits");
            // The slot's row: the list is built from the same rows the screen shows.
            const Json* translateds = b.app().languages.getValueByLanguage("sceneCredits", "translateds");
            // Only the kind, language and position of the rows matter for the search, so the slot
            // text and the holdings are left empty.
            const auto rows = credits::creditRows(*translateds, "", {});
            std::size_t k = 0;
            while (k < rows.size() && !(rows[k].kind == credits::Row::Kind::OpenSlot && rows[k].lang == c.slotLang))
                ++k;
            // The search stops at the end of the list when no slot matches, and k would then name
            // a row that does not exist.
            ASSERT_LT(k, rows.size());
            auto& list = dynamic_cast<engine::ScrollView&>(engine::testkit::get(b.rt(), "creditsList"));
            // The screen numbers its rows from one, so the row at index k is called k + 1.
            const std::string slot = "creditsOpenSlot" + std::to_string(k + 1);
            // The list is moved so that the slot lies 200 units down and can be touched: a slot at
            // 900 needs a scroll position of -700.
            list.scrollToPosition(std::nullopt, -(engine::testkit::get(b.rt(), slot).contentBounds().y - 200));
            b.host().advance(50);
            // Drops the events logged so far, so that only the press on the slot is compared
            // below.
            b.events();
            b.tap(slot);
            ASSERT_EQ(b.host().native().mails.size(), 1u);
            const engine::MailOptions& mail = b.host().native().mails[0];
            const Languages& texts = b.app().languages;
            EXPECT_EQ(mail.to, std::vector<std::string>{"translators@melkora.example"});
            EXPECT_EQ(mail.subject,
                      "Quillfen's Riddles: " + texts.getTextByLanguage("sceneCredits", "txtBecomeTranslator"));
            std::string text = texts.getTextByLanguage("sceneCredits", "txtToBodyMail");
            text = replaceAll(replaceAll(text, "LangFrom", c.interface), "LangTo", c.slotLang);
            EXPECT_EQ(mail.body, returnBodyMail(b.app()) + "\n" + text + " \n\n");
            // The expected body is built with the same replacements as above, so it would still
            // match if the text had lost its placeholder. This line proves that the interface
            // language really got into the mail.
            EXPECT_NE(text.find(std::string("<") + c.interface + ">"), std::string::npos) << text;
            EXPECT_EQ(b.events(),
                      std::vector<std::string>{std::string("credits|Press button Translation to ") + c.slotLang +
                                               "|credits_TranslationTo_" + c.slotLang + "Button"});
            EXPECT_EQ(b.game.current(), "scenes.credits");
        }
}

TEST(CreditsScreen, TheThanksTextCirclesTheCentreAndTurnsEveryFrame) {
    // The offset follows an ellipse ten wide and a hundred high on each side of the centre. A
    // quarter takes 1 / 0.7 seconds, so a full round lasts about 5.7 seconds. The -1 at the third
    // quarter fits rounding down, as the cosine there comes out a hair below zero.
    EXPECT_EQ(credits::thanksOffset(0), (engine::Point{10, 0}));
    EXPECT_EQ(credits::thanksOffset(1 / 0.7), (engine::Point{0, 100}));
    EXPECT_EQ(credits::thanksOffset(2 / 0.7), (engine::Point{-10, 0}));
    EXPECT_EQ(credits::thanksOffset(3 / 0.7), (engine::Point{-1, -100}));

    side::Booted b;
    b.openSideMenu();
    b.tap("menuList_credits", 0);
    // The smallest step opens the scene, so that the start time read below lies as close as
    // possible to the moment the animation began.
    b.host().advance(1);
    ASSERT_EQ(b.game.current(), "scenes.credits");
    const engine::ScreenBounds& s = b.rt().screen();
    const std::int64_t start = b.rt().now();
    auto& thanks = engine::testkit::get(b.rt(), "creditsThanks");
    const double rotationBefore = thanks.rotation;
    b.host().advance(1600);
    const double t = static_cast<double>(b.rt().now() - start) / 1000;
    const engine::Point expected = credits::thanksOffset(t);
    // After 1.6 seconds the text is 1.12 quarters round, which gives an offset of -2 and 98. The
    // tolerances leave room for one frame: in 16 ms the height changes by up to 1.8 and the width
    // by less than 0.2, before rounding.
    EXPECT_NEAR(thanks.x - (s.minX + s.maxX) / 2, expected.x, 1.01);
    EXPECT_NEAR(thanks.y - (s.minY + s.maxY) / 2, expected.y, 2.01);
    // A fifth of a degree a frame, counter-clockwise: 1600 ms is 100 frames of 16 ms.
    EXPECT_NEAR(thanks.rotation - rotationBefore, -0.2 * 100, 0.21);
}

TEST(CreditsScreen, ItsBackControlAndTheBackKeyLeadToTheMainMenuFromWhereverItWasOpened) {
    side::Booted b;
    b.tap("menuThematicRiddlesButton", 300);
    ASSERT_EQ(b.game.current(), "scenes.levels");
    // Credits are entered from the levels scene here, without the side menu. Going back must still
    // lead to the main menu and not to the scene that came before.
    gotoFreshScene(b.scenes(), "scenes.credits");
    b.host().advance(300);
    b.tap("creditsBackButton", 300);
    EXPECT_EQ(b.game.current(), "scenes.menu");
    openFromSideMenu(b, "credits", "scenes.credits");
    b.back();
    EXPECT_EQ(b.game.current(), "scenes.menu");
}
