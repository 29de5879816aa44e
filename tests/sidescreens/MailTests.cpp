// The feedback dialog and its mail: the app information block as the mail
// form receives it, the percent-encoded mailto: link where there is no mail
// form, and the alert where nothing can send it.
#include "SideRig.hpp"

#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/rateApp.hpp"

#include <gtest/gtest.h>

namespace {

// What a mail program reads back out of a percent-encoded part.
std::string percentDecode(const std::string& s) {
    // A "%" counts as an escape when two more characters follow it, so "%20" at the very end still
    // decodes (0 + 2 < 3) while a lone trailing "%" is copied as it is. A pair such as "zz" makes
    // std::stoi throw, which fails the test instead of passing off a malformed link as text.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own ++i this moves past all three characters. What was
            // decoded is not looked at again: "%2541" gives "%41", not "A".
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The subject and body of a mailto: link, decoded.
std::pair<std::string, std::string> partsOf(const std::string& url) {
    // The link is split before anything is decoded. An "&" inside the subject is still "%26" at
    // this point and can't be taken for the separator in front of "body=".
    const std::size_t subject = url.find("?subject="), body = url.find("&body=");
    if (subject == std::string::npos || body == std::string::npos) return {};
    // 9 and 6 are the lengths of "?subject=" and "&body=". For "?subject=Hi&body=Yo" the markers
    // stand at 0 and 11, so the subject takes 11 - 0 - 9 = 2 characters.
    return {percentDecode(url.substr(subject + 9, body - subject - 9)), percentDecode(url.substr(body + 6))};
}

// These facts come out again in PhoneBlock: the version code in parentheses after the version, the
// pixel sizes and density as "1080x2400, 420dpi", the language and locale in the last line. A
// value changed here has to be changed there too.
harness::Setup phone() {
    harness::Setup o = side::landscape();
    o.language = "de";
    o.profile = {{"device",
                  {{"environment", "device"},
                   {"model", "SM-A525F"},
                   {"platform", "Android"},
                   {"locale", "de_DE"},
                   {"osVersion", "13"},
                   {"androidVersionCode", "1203"},
                   {"androidApiLevel", "33"},
                   {"densityDpi", "420"},
                   {"pixelWidth", 1080},
                   {"pixelHeight", 2400}}}};
    return o;
}

// Compared as a whole, so the space and line break at the start count as well; in the link they
// appear as "%20%0A" right after "&body=".
const char* PhoneBlock =
    " \n"
    "*************************\n"
    "App information:\n"
    "\n"
    "Name: Quillfens riddles\n"
    "App version code: 1.20.3 (1203)\n"
    "API Level: 33\n"
    "OS Version: 13\n"
    "Model (Product): SM-A525F\n"
    "Screen: 1080x2400, 420dpi\n"
    "Languages: de (de : de_DE)\n"
    "*************************\n";

// What the host can do must be set before this call, because the tap on "Send" picks the way the
// mail goes. A failed ASSERT leaves this helper but not the calling test, whose own checks still
// run.
void sendFeedback(side::Booted& b) {
    b.openSideMenu();
    b.tap("menuList_feedback", 100);
    ASSERT_EQ(b.text("dialogTitle"), b.app().languages.getTextByLanguage("sceneDialogs", "textFeedback"));
    b.tap("Send", 400);
}

}  // namespace

TEST(FeedbackMail, TheMailFormGetsTheAppInformationBlockAsItIs) {
    side::Booted b(phone());
    // This line alone separates the mail form from the link: the same phone and the same taps
    // without it end in a mailto: URL.
    b.host().native().popupAvailable["mail"] = true;
    sendFeedback(b);
    ASSERT_EQ(b.host().native().mails.size(), 1u);
    const engine::MailOptions& mail = b.host().native().mails[0];
    EXPECT_EQ(mail.to, std::vector<std::string>{"feedback@melkora.example"});
    EXPECT_EQ(mail.subject, "Feedback: Quillfen's Riddles");
    EXPECT_EQ(mail.body, PhoneBlock);
    EXPECT_FALSE(b.flag("showDialog")) << "the dialog has gone";
    EXPECT_TRUE(b.host().native().openedUrls.empty());
}

TEST(FeedbackMail, WithoutAndroidFactsEveryLineKeepsItsLabel) {
    // The version code, the API level and the density are left unset. Their places stay empty
    // while the text around them remains: "1.20.3 ()", "API Level: " and "540x960, dpi".
    AppInformation f;
    f.appName = "Quillfens riddles";
    f.appVersion = "1.20.3";
    f.osVersion = "Linux 6.1.0";
    f.model = "Desktop";
    f.pixelWidth = 540;
    f.pixelHeight = 960;
    f.interfaceLanguage = "en";
    f.preferredLanguage = "en";
    f.locale = "en_GB";
    EXPECT_EQ(appInformationBlock(f),
              " \n*************************\nApp information:\n\n"
              "Name: Quillfens riddles\n"
              "App version code: 1.20.3 ()\n"
              "API Level: \n"
              "OS Version: Linux 6.1.0\n"
              "Model (Product): Desktop\n"
              "Screen: 540x960, dpi\n"
              "Languages: en (en : en_GB)\n"
              "*************************\n");
}

TEST(FeedbackMail, WithoutAMailFormTheMailtoLinkCarriesSubjectAndBodyAsWritten) {
    side::Booted b(phone());
    sendFeedback(b);
    const auto& opened = b.host().native().openedUrls;
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match at the very start alone, which makes this a "starts with"
    // check. The colon, the spaces and the apostrophe of the subject must arrive as %3A, %20 and
    // %27.
    EXPECT_EQ(
        opened[0].rfind("mailto:feedback@melkora.example?subject=Feedback%3A%20Quillfen%27s%20Riddles&body=%20%0A", 0),
        0u)
        << opened[0];
    EXPECT_TRUE(engine::isOpenableUrl(opened[0]));
    EXPECT_EQ(partsOf(opened[0]), (std::pair<std::string, std::string>{"Feedback: Quillfen's Riddles", PhoneBlock}));

    // An "&", a "?", a "#" or a line break in either part cannot end it early.
    const std::string body = "a & b = c?\n#2 100% done\r\n+ more";
    const auto url = mailtoUrl("translators@melkora.example", "Q & A: #1?", body);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->find_first_of(" \n\r#"), std::string::npos);
    // The one "&" and the one "?" left are the link's own, before "body=" and "subject="; those in
    // the texts have been encoded.
    EXPECT_EQ(std::count(url->begin(), url->end(), '&'), 1);
    EXPECT_EQ(std::count(url->begin(), url->end(), '?'), 1);
    EXPECT_EQ(partsOf(*url), (std::pair<std::string, std::string>{"Q & A: #1?", body}));
}

TEST(FeedbackMail, WhenNothingCanSendItAnAlertSaysSo) {
    side::Booted b;
    // No mail form is made available here either, so both ways fail, and that is when the alert
    // comes up.
    b.host().native().openUrlResult = false;
    sendFeedback(b);
    const auto* alert = b.host().native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Alert");
    EXPECT_EQ(alert->message, "Mail not supported / setup on this device.");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
}

TEST(FeedbackMail, AnAddressThatWouldChangeTheLinkIsNotOpened) {
    struct Case {
        const char* address;
        bool plain;
    };
    // A "+" before the "@" is allowed, but "?", "&", "#", "%", spaces and line breaks are refused,
    // and there must be exactly one "@" with something on both sides of it.
    const Case cases[] = {
        {"feedback@melkora.example", true},
        {"first.last+riddles@mail.example", true},
        {"feedback@melkora.example?cc=other@x.example", false},
        {"a@b.example&body=x", false},
        {"feedback@melkora.example#x", false},
        {"two words@x.example", false},
        {"a@b@c.example", false},
        {"@melkora.example", false},
        {"feedback@", false},
        {"100%@x.example", false},
        {"line\n@x.example", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isPlainMailAddress(c.address), c.plain) << c.address;

    harness::Setup o = side::landscape();
    o.profile = {{"feedbackMail", "feedback@melkora.example?cc=other@x.example"}};
    side::Booted b(o);
    sendFeedback(b);
    // Both lists being empty shows that the link never reached the host: the address is turned
    // down beforehand, and the player sees the same alert as on a device without mail.
    EXPECT_TRUE(b.host().native().openedUrls.empty());
    EXPECT_TRUE(b.host().native().refusedUrls.empty());
    ASSERT_NE(b.host().native().openAlert(), nullptr);
    EXPECT_EQ(b.host().native().openAlert()->message, "Mail not supported / setup on this device.");
}

TEST(FeedbackDialog, NoThanksAndTheBackKeySendNothing) {
    side::Booted b;
    // With the form available a mail could go out, so the empty lists at the end mean that nothing
    // was sent, not that nothing could be.
    b.host().native().popupAvailable["mail"] = true;
    b.openSideMenu();
    b.tap("menuList_feedback", 100);
    // The label is spelt with U+0441, a Cyrillic letter, where a Latin "c" would be expected. A
    // plainly typed "Cancel" is a different string.
    b.tap("Can\u0441el", 400);
    EXPECT_FALSE(b.flag("showDialog"));
    b.openSideMenu();
    b.tap("menuList_feedback", 100);
    b.back();
    EXPECT_FALSE(b.flag("showDialog"));
    EXPECT_TRUE(b.host().native().mails.empty());
    EXPECT_TRUE(b.host().native().openedUrls.empty());
}

TEST(FeedbackDialog, ARequestWaitsForAFadingDialogAndIsDroppedWhileOneIsShown) {
    side::Booted b;
    ASSERT_TRUE(createStars(b.app(), &b.scenes()));
    EXPECT_FALSE(createFeedback(b.app(), &b.scenes())) << "dropped while the stars are shown";
    EXPECT_EQ(b.text("dialogTitle"), "Rate the app (touch star)");
    // The fade takes 300. The request made during it is accepted and returns true at once, but the
    // title is still the old one after 250 and has changed after 250 + 200 = 450.
    b.app().dialogs.hideDialog({300, 1});
    EXPECT_TRUE(createFeedback(b.app(), &b.scenes()));
    b.host().advance(250);
    EXPECT_EQ(b.text("dialogTitle"), "Rate the app (touch star)") << "never over the fading one";
    b.host().advance(200);
    EXPECT_EQ(b.text("dialogTitle"), "Feedback");
}
