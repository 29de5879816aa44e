// The translator invitation and the message overlay: what they show, what
// they hand back and when they close themselves.
#include "SideRig.hpp"

#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/menuAnnouncement.hpp"
#include "scenes/becomeTranslator.hpp"
#include "scenes/clientMessage.hpp"
#include "scenes/menu.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// A screen to stand beneath the invitation, recording its hand-backs with
// what the invitation's flag held at that moment.
struct Beneath : engine::Scene, BecomeTranslatorHandler {
    explicit Beneath(std::vector<std::pair<std::string, bool>>& log) : log_(log) {}
    void becomeTranslatorHandler(const std::string& choice) override {
        // The flag is read during the call itself. The tests expect false here, which means that
        // the invitation clears its flag before it hands back the choice; a screen that checks the
        // flag in its handler relies on that order.
        log_.push_back({choice, runtime().scenes().getVariable("thisOpenBecomeTranslator")});
    }
    // A reference to the fixture's list, because the scene is built by the registered factory and
    // the tests have no hold on it; they read the hand-backs from the fixture.
    std::vector<std::pair<std::string, bool>>& log_;
};

struct Invitation : ::testing::Test {
    void SetUp() override {
        b.scenes().registerScene("test.beneath", [this] { return std::make_unique<Beneath>(handBacks); });
        b.scenes().gotoScene("test.beneath");
        // Lets the screen come up before an invitation is opened over it, since that screen is the
        // one to receive the hand-back.
        b.host().advance(100);
    }
    // Can be called again once the invitation has closed. A failed ASSERT returns from here and
    // not from the test.
    void open() {
        BecomeTranslator::open(b.scenes());
        b.host().advance(200);
        ASSERT_EQ(b.overlay(), BecomeTranslator::Name);
        EXPECT_TRUE(b.flag("thisOpenBecomeTranslator"));
    }
    side::Booted b{side::androidPhone()};
    std::vector<std::pair<std::string, bool>> handBacks;
};

}  // namespace

TEST_F(Invitation, YesSendsAMailAndStaysTheListButtonHandsBackTheList) {
    b.host().native().popupAvailable["mail"] = true;
    open();
    EXPECT_EQ(b.text("becomeTranslatorText"),
              b.app().languages.getTextByLanguage("sceneBecomeTranslator", "presentText"));
    // The events so far are read and dropped, so that the comparison below begins with the first
    // tap on the yes button.
    b.events();
    b.tap("becomeTranslatorYesButton");
    b.tap("becomeTranslatorYesButton");
    // Two taps make two mails: the yes button neither closes the invitation nor stops working
    // after its first use, and it hands nothing back.
    EXPECT_EQ(b.host().native().mails.size(), 2u);
    EXPECT_EQ(b.overlay(), BecomeTranslator::Name);
    EXPECT_TRUE(handBacks.empty());
    b.tap("becomeTranslatorListButton");
    EXPECT_EQ(b.overlay(), "");
    EXPECT_EQ(handBacks, (std::vector<std::pair<std::string, bool>>{{"listTranslation", false}}));
    EXPECT_EQ(b.events(), (std::vector<std::string>{
                              "becomeTranslator|Press button yes|becomeTranslator_yesButton",
                              "becomeTranslator|Press button yes|becomeTranslator_yesButton",
                              "becomeTranslator|Press button listTranslator|becomeTranslator_listTranslatorButton"}));
    const engine::MailOptions& mail = b.host().native().mails[0];
    EXPECT_EQ(mail.to, std::vector<std::string>{"translators@melkora.example"});
    EXPECT_EQ(mail.subject, "Quillfen's Riddles (Translation): Become a translation editor");
    // An English player gets "en" on both sides of the translation; the Korean test below shows
    // the pair "en" and "ko".
    EXPECT_EQ(mail.body, translatorMailBody(b.app(), "en", "en"));
}

TEST_F(Invitation, TheBackControlAndTheBackKeyHandBackNothing) {
    open();
    b.tap("becomeTranslatorBackButton");
    open();
    b.back();
    EXPECT_EQ(b.overlay(), "");
    // The handler is still called, once for each way of closing, with an empty choice. A screen
    // beneath must therefore expect "" and not merely the name of a button.
    EXPECT_EQ(handBacks, (std::vector<std::pair<std::string, bool>>{{"", false}, {"", false}}));
}

TEST_F(Invitation, AKoreanPlayersMailAsksForEnglishIntoKorean) {
    b.host().native().popupAvailable["mail"] = true;
    // The language has to be in place before the yes button is tapped, as the mail body is put
    // together from it.
    b.app().thisLanguage = "ko";
    open();
    b.tap("becomeTranslatorYesButton");
    ASSERT_EQ(b.host().native().mails.size(), 1u);
    const std::string& body = b.host().native().mails[0].body;
    std::string expected = b.app().languages.getTextByLanguage("sceneCredits", "txtToBodyMail");
    // The expected text is made from the same language entry by filling in its two placeholders,
    // so a new wording of the entry does not break the test.
    expected = replaceAll(replaceAll(expected, "LangFrom", "en"), "LangTo", "ko");
    EXPECT_EQ(body, returnBodyMail(b.app()) + "\n" + expected + " \n\n");
    // These two checks prove that the placeholders were really there. If the entry lost them, the
    // replacement would do nothing on either side and the comparison above would still hold.
    EXPECT_NE(body.find("<en>"), std::string::npos);
    EXPECT_NE(body.find("<ko>"), std::string::npos);
}

TEST(MessageOverlay, ItShowsTheFirstEntryOfItsLanguageAsPlainText) {
    // English has two entries, of which the first wins; German has an entry with an empty text;
    // French has none.
    const Json record = Json::parse(R"({"id": 3, "message": [
        {"language": "en", "text": "First <b>bold</b> & \u201cquoted\u201d"},
        {"language": "en", "text": "Second"},
        {"language": "de", "text": ""}]})");
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case c : {Case{"en", "First <b>bold</b> & \u201cquoted\u201d"}, Case{"de", ""}, Case{"fr", ""}})
        EXPECT_EQ(ClientMessage::chooseText(record, c.language), c.text) << c.language;
    // A record without "message", or with a string where the list should be, gives an empty text
    // like a language that isn't there, and does not throw.
    EXPECT_EQ(ClientMessage::chooseText(Json::parse(R"({"id": 3})"), "en"), "");
    EXPECT_EQ(ClientMessage::chooseText(Json::parse(R"({"id": 3, "message": "en"})"), "en"), "");

    side::Booted b;
    showFreshOverlay(b.scenes(), ClientMessage::Name, ClientMessageParams{record, "en"});
    b.host().advance(200);
    EXPECT_EQ(b.overlay(), ClientMessage::Name);
    EXPECT_TRUE(b.flag("thisOpenClientMessage"));
    EXPECT_EQ(b.text("clientMessageText"), "First <b>bold</b> & \u201cquoted\u201d");
    EXPECT_EQ(b.text("clientMessageTitle"), "Information");
    b.tap("clientMessageBackButton");
    EXPECT_EQ(b.overlay(), "");
    EXPECT_FALSE(b.flag("thisOpenClientMessage"));

    // Without a text in the language it closes itself once it has shown.
    for (const char* language : {"de", "fr"}) {
        // An empty German text and a missing French one look the same to the overlay, because
        // chooseText returns "" for both. It has to clear its flag on this way out as well.
        showFreshOverlay(b.scenes(), ClientMessage::Name, ClientMessageParams{record, language});
        b.host().advance(300);
        EXPECT_EQ(b.overlay(), "") << language;
        EXPECT_FALSE(b.flag("thisOpenClientMessage"));
    }
    // The back key closes it and stays on the screen beneath.
    showFreshOverlay(b.scenes(), ClientMessage::Name, ClientMessageParams{record, "en"});
    b.host().advance(200);
    b.back();
    EXPECT_EQ(b.overlay(), "");
    EXPECT_EQ(b.game.current(), "scenes.menu");
}

TEST(MessageOverlay, TheAnnouncementStandsInItInTheInterfaceLanguage) {
    harness::Setup o = side::landscape();
    o.language = "ru";
    side::Booted b(o);
    ASSERT_TRUE(showMessageVantrow(b.app()));
    b.host().advance(200);
    EXPECT_EQ(b.text("clientMessageText"), ClientMessage::chooseText(announcementRecord(), "ru"));
    // The comparison above would also hold for two empty strings, so the text is checked to be
    // there.
    EXPECT_FALSE(b.text("clientMessageText").empty());
}
