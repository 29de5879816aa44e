/*
 * Checks the platform layer behind URLs, popups, flags and alerts, first in the desktop
 * implementation and then in the fake used by tests, and ends with the reasons a fake HTTP request
 * fails. The alert tests draw real panels on a headless host: an alert is shown, the host is
 * flushed, and touches are sent to objects found by name, with the chosen button's number coming
 * back through the callback. Only one alert is on the screen at a time, so a later one waits until
 * the one before it is answered.
 */
#include "test_support.hpp"

#include <engine/standins.hpp>
#include <engine/headless.hpp>
#include <engine/stage.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Color;
using engine::DesktopNative;
using engine::Point;
using engine::Rect;
using engine::RectObject;
using engine::TouchPhase;
using harness::LogCapture;
namespace testkit = engine::testkit;

// The fill of a button while it is pressed; the alert tests compare against it to tell a pressed
// button from an idle one.
constexpr Color Accent{0.929f, 0.404f, 0.224f, 1.0f};

TEST(OpenableUrl, Table) {
    struct Case {
        const char* url;
        bool ok;
    };
    // What passes is http or https with a host, in upper or lower case, or mailto with an address.
    // Spaces and line breaks are refused wherever they stand, so a subject has to be encoded:
    // Quillfens%20riddles passes where two words does not.
    const Case cases[] = {
        {"https://riddles.quillfens.example/pdf/12.pdf", true},
        {"http://quillfens.example/", true},
        {"HTTPS://quillfens.example/a?b=c#d", true},
        {"mailto:feedback@quillfens.example?subject=Quillfens%20riddles&body=Hello%0A", true},
        {"mailto:", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https:quillfens.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=example.quillfens.riddles", false},
        {"ftp://quillfens.example/", false},
        {"/home/player/riddle.pdf", false},
        {"quillfens.example", false},
        {"", false},
        {"https://quillfens.example/a b", false},
        {"mailto:a@quillfens.example?subject=two words", false},
        {"https://quillfens.example/\n--flag", false},
        {" https://quillfens.example/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::isOpenableUrl(c.url), c.ok) << c.url;
}

TEST(DesktopNativeUrls, OnlyCheckedUrlsReachTheOpener) {
    std::vector<std::string> opened;
    bool systemAnswer = true;
    // systemAnswer is captured by reference, so changing it below changes what the opener answers
    // from then on.
    DesktopNative native([&](const std::string& url) {
        opened.push_back(url);
        return systemAnswer;
    });
    LogCapture log;
    EXPECT_TRUE(native.openUrl("https://quillfens.example/"));
    EXPECT_TRUE(native.openUrl("mailto:translators@quillfens.example"));
    EXPECT_FALSE(native.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.contains("refused to open a URL with the scheme \"file\""));
    EXPECT_FALSE(log.contains("/etc/passwd"));  // the address itself is not logged
    systemAnswer = false;
    // Passes the check and reaches the opener, whose false is handed back. That is why this
    // address still appears in the list below.
    EXPECT_FALSE(native.openUrl("https://video.quillfens.example/"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://quillfens.example/", "mailto:translators@quillfens.example",
                                                 "https://video.quillfens.example/"}));

    // Without an opener even a valid address gives false.
    DesktopNative noOpener;
    EXPECT_FALSE(noOpener.openUrl("https://quillfens.example/"));
}

TEST(DesktopNativeFlags, PopupsAreUnavailableAndRequestsAreRecorded) {
    // Not attached to a runtime: the popup answers and the flags work without one, unlike the
    // alerts tested below.
    DesktopNative native;
    for (const char* popup : {"mail", "rateApp", "social"}) EXPECT_FALSE(native.canShowPopup(popup)) << popup;
    EXPECT_FALSE(native.showMailPopup({{"feedback@quillfens.example"}, "Feedback", "Body"}));
    EXPECT_FALSE(native.showRatingPopup({{"supportedAndroidStores", "google"}}));
    EXPECT_FALSE(native.showSharePopup("Play Quillfens riddles", {"https://quillfens.example/"}));

    EXPECT_FALSE(native.exitRequested());
    native.requestExit();
    EXPECT_TRUE(native.exitRequested());
    // The idle timer starts out on, while the exit request and the hidden status bar start out
    // off.
    EXPECT_TRUE(native.idleTimer());
    native.setIdleTimer(false);
    EXPECT_FALSE(native.idleTimer());
    EXPECT_FALSE(native.statusBarHidden());
    native.setStatusBarHidden(true);
    EXPECT_EQ(native.statusBarHidden(), true);
    native.setImmersiveSticky();
    EXPECT_EQ(native.immersiveRequests(), 1);
}

class AlertTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    // Refers into host, which therefore has to be declared first.
    engine::Runtime& rt = host.runtime();
    DesktopNative native;
    std::vector<int> answers;
    int tapsBeneath = 0;

    void SetUp() override {
        // Has to come before the first showAlert, since this gives native the runtime that the
        // alerts are drawn in.
        native.attach(rt);
        // Something of the game's beneath the alert, covering the whole screen.
        RectObject& beneath = rt.display().newRect(rt.sceneLayer(), 270, 480, 540, 960);
        beneath.name = "beneath";
        // Counts each tap that gets through to the game, so an unchanged count shows that the
        // alert kept the tap.
        beneath.addTapListener([this](const engine::TouchEvent&) {
            ++tapsBeneath;
            return true;
        });
    }

    // The argument is the number of the pressed button, counted from 1. The callback holds this,
    // so it must not be called after the fixture is gone.
    std::function<void(int)> record() {
        return [this](int i) { answers.push_back(i); };
    }

    // The cast is not checked at run time, so name has to belong to a rectangle such as the
    // dimmer, the panel or a button, and not to a text.
    RectObject& object(const std::string& name) { return static_cast<RectObject&>(testkit::get(rt, name)); }

    // Uses the bounds of the moment, so call it after a flush, and again after anything that moves
    // the object.
    Point centre(const std::string& name) {
        Rect b = testkit::get(rt, name).contentBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    bool onScreen(const Rect& r) {
        const auto& s = rt.screen();
        return r.x >= s.minX && r.y >= s.minY && r.right() <= s.maxX && r.bottom() <= s.maxY;
    }
};

TEST_F(AlertTest, ShowsAModalPanelThatSwallowsTouchesAndAnswersThroughTheCallback) {
    // Proves that the listener beneath works before the alert opens; without this, a count that
    // stays the same later would show nothing.
    testkit::tapAt(host, {270, 100});
    ASSERT_EQ(tapsBeneath, 1);

    native.showAlert("Alert", "URL is not opened!", {"OK"}, record());
    host.flush();
    EXPECT_TRUE(native.alertIsOpen());

    RectObject& dimmer = object("nativeAlert.dimmer");
    EXPECT_EQ(dimmer.fill.color, Color::rgb255(37, 39, 46, 0.7f));
    Rect dim = dimmer.contentBounds();
    const auto& s = rt.screen();
    // The dimmer may reach past the screen but must not leave a strip uncovered at any edge.
    EXPECT_LE(dim.x, s.minX);
    EXPECT_LE(dim.y, s.minY);
    EXPECT_GE(dim.right(), s.maxX);
    EXPECT_GE(dim.bottom(), s.maxY);
    auto texts = testkit::shownTexts(rt);
    for (const char* t : {"Alert", "URL is not opened!", "OK"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    EXPECT_GT(object("nativeAlert.panel").cornerRadius, 0);
    EXPECT_TRUE(onScreen(object("nativeAlert.panel").contentBounds()));

    // Neither a tap beside the panel nor one on it reaches the game.
    testkit::tapAt(host, {270, 60});
    testkit::tapAt(host, centre("nativeAlert.panel"));
    EXPECT_EQ(tapsBeneath, 1);
    EXPECT_TRUE(answers.empty());

    // The button lights up while pressed and answers on release.
    Point ok = centre("nativeAlert.button1");
    // A copy and not a reference, because the colour changes as soon as the touch begins.
    Color idle = object("nativeAlert.button1").fill.color;
    // Began and Ended are sent one by one, since a whole tap would leave no moment to see the
    // pressed colour.
    rt.dispatchTouch(TouchPhase::Began, ok);
    EXPECT_EQ(object("nativeAlert.button1").fill.color, Accent);
    EXPECT_NE(idle, Accent);
    rt.dispatchTouch(TouchPhase::Ended, ok);
    host.flush();
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(native.alertIsOpen());
    EXPECT_EQ(testkit::find(rt, "nativeAlert"), nullptr);

    // The same point as the first tap: with the alert gone it reaches the game again, and the
    // count goes from 1 to 2.
    testkit::tapAt(host, {270, 100});
    EXPECT_EQ(tapsBeneath, 2);
}

TEST_F(AlertTest, ReleasingOutsideTheButtonDoesNotAnswer) {
    native.showAlert("Rate", "Would you rate the game?", {"Later", "Rate"}, record());
    host.flush();
    Point later = centre("nativeAlert.button1");
    rt.dispatchTouch(TouchPhase::Began, later);
    // Moves the finger 200 units up, off the button, while it is still down. The light has to go
    // out at the move and not wait for the release.
    rt.dispatchTouch(TouchPhase::Moved, {later.x, later.y - 200});
    EXPECT_NE(object("nativeAlert.button1").fill.color, Accent);
    rt.dispatchTouch(TouchPhase::Ended, {later.x, later.y - 200});
    host.flush();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(native.alertIsOpen());

    // The abandoned press leaves nothing behind: the alert still takes a normal tap on its other
    // button.
    testkit::tap(host, "nativeAlert.button2");
    EXPECT_EQ(answers, std::vector<int>{2});
}

TEST_F(AlertTest, ButtonsStandInARowUpToTwoAndInAColumnBeyond) {
    native.showAlert("Two", "", {"No", "Yes"}, record());
    host.flush();
    Rect a = object("nativeAlert.button1").contentBounds();
    Rect b = object("nativeAlert.button2").contentBounds();
    EXPECT_DOUBLE_EQ(a.y, b.y);
    EXPECT_LT(a.right(), b.x);
    // An empty message makes no text object at all.
    EXPECT_EQ(testkit::find(rt, "nativeAlert.message"), nullptr);
    // Has to be answered, or the next alert would wait behind this one and never be laid out.
    testkit::tap(host, "nativeAlert.button1");

    native.showAlert("Three", "Pick one", {"One", "Two", "Three"}, record());
    host.flush();
    Rect r1 = object("nativeAlert.button1").contentBounds();
    Rect r2 = object("nativeAlert.button2").contentBounds();
    Rect r3 = object("nativeAlert.button3").contentBounds();
    // In a column, each button has to end above the start of the next, in the order the labels
    // were given.
    EXPECT_LT(r1.bottom(), r2.y);
    EXPECT_LT(r2.bottom(), r3.y);
    Rect panel = object("nativeAlert.panel").contentBounds();
    EXPECT_GT(r3.bottom(), r2.bottom());
    EXPECT_LE(r3.bottom(), panel.bottom());
    testkit::tap(host, "nativeAlert.button3");
    // The numbers follow the labels' order: No is 1 of two, Three is 3 of three.
    EXPECT_EQ(answers, (std::vector<int>{1, 3}));
}

TEST_F(AlertTest, LaterAlertsWaitTheirTurn) {
    std::vector<std::string> order;
    native.showAlert("First", "", {"OK"}, [&](int) {
        order.push_back("first");
        // Opened from the answer: shown after the one already waiting.
        native.showAlert("Third", "", {"OK"}, [&](int) { order.push_back("third"); });
    });
    // Called while First is still open and before its answer creates Third, so it stands ahead of
    // Third in the queue.
    native.showAlert("Second", "", {"OK"}, [&](int) { order.push_back("second"); });
    host.flush();
    for (const char* title : {"First", "Second", "Third"}) {
        ASSERT_TRUE(native.alertIsOpen()) << title;
        auto texts = testkit::shownTexts(rt);
        EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
        // button1 belongs to whichever alert is showing. Answering it brings up the next one,
        // which the following round looks for.
        testkit::tap(host, "nativeAlert.button1");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(native.alertIsOpen());
}

TEST_F(AlertTest, AVeryLongTextLeavesTheButtonsOnScreen) {
    std::string longText;
    // Adds up to 120 times 49, or 5880 characters, far more than the panel can show.
    for (int i = 0; i < 120; ++i) longText += "A line of a very long message that does not fit. ";
    native.showAlert("Alert", longText, {"OK"}, record());
    host.flush();
    EXPECT_TRUE(onScreen(object("nativeAlert.panel").contentBounds()));
    EXPECT_TRUE(onScreen(object("nativeAlert.button1").contentBounds()));
    testkit::tap(host, "nativeAlert.button1");
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(AlertTest, AResizedWindowLaysTheAlertOutAgain) {
    native.showAlert("Alert", "Resize me", {"OK"}, record());
    host.flush();
    rt.resize(1920, 1080);  // a landscape window around the portrait content
    host.flush();
    Rect dim = object("nativeAlert.dimmer").contentBounds();
    const auto& s = rt.screen();
    // Makes sure there really is an area beside the 540 wide content, without which the checks on
    // the dimmer would prove little.
    EXPECT_GT(s.width(), 540);
    EXPECT_LE(dim.x, s.minX);
    EXPECT_GE(dim.right(), s.maxX);
    // A touch in the letterbox beside the content is still the alert's.
    EXPECT_TRUE(testkit::tapAt(host, {s.minX + 5, s.centerY}));
    EXPECT_TRUE(native.alertIsOpen());
    // Found and tapped in its new place, so the touch area has moved together with the drawing.
    testkit::tap(host, "nativeAlert.button1");
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST(FakeNative, RecordsAndAnswersAlertsAndChecksUrls) {
    engine::FakeNative fake;
    std::vector<int> answers;
    // The answer to the first alert opens a second one from inside the callback.
    fake.showAlert("Alert", "Mail not supported / setup on this device.", {"OK"}, [&](int i) {
        answers.push_back(i);
        fake.showAlert("Again", "", {"OK", "Cancel"}, [&](int j) { answers.push_back(j); });
    });
    ASSERT_TRUE(fake.alertIsOpen());
    EXPECT_EQ(fake.openAlert()->message, "Mail not supported / setup on this device.");
    EXPECT_TRUE(fake.answerAlert(1));
    // The second alert is still open after answerAlert has returned, so clearing the first must
    // not wipe one that its callback opened.
    EXPECT_EQ(fake.openAlert()->title, "Again");
    EXPECT_TRUE(fake.answerAlert(2));
    // Nothing is open any more, so there is no callback to run and the answer is false.
    EXPECT_FALSE(fake.answerAlert(1));
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));

    EXPECT_FALSE(fake.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(fake.openUrl("https://quillfens.example/"));
    // Changes only the answer: the address is still recorded, which makes two opened URLs. The
    // refused one goes into a list of its own.
    fake.openUrlResult = false;
    EXPECT_FALSE(fake.openUrl("https://quillfens.example/x"));
    EXPECT_EQ(fake.refusedUrls, std::vector<std::string>{"file:///etc/passwd"});
    EXPECT_EQ(fake.openedUrls.size(), 2u);

    EXPECT_FALSE(fake.showMailPopup({{"feedback@quillfens.example"}, "s", "b"}));
    fake.popupAvailable["mail"] = true;
    EXPECT_TRUE(fake.canShowPopup("mail"));
    EXPECT_TRUE(fake.showMailPopup({{"feedback@quillfens.example"}, "s", "b"}));
    // The request made while the popup was unavailable is recorded as well, hence two mails.
    EXPECT_EQ(fake.mails.size(), 2u);
}

}  // namespace

namespace {

TEST(TestNetwork, ARequestEndsWithTheReasonItCannotBeSentAsTheRealClientsDoes) {
    struct Case {
        const char* what;
        // Changes one thing in a request that is otherwise usable, so the error can only come from
        // that change.
        void (*change)(engine::HttpRequest&);
        const char* error;
    };
    // Even the usable request ends in an error, offline, because the fake sends nothing. The other
    // cases must give their own reason instead, so the request is checked before that answer is
    // chosen.
    const Case cases[] = {
        {"a usable request", [](engine::HttpRequest&) {}, "offline"},
        {"no maximum reply size", [](engine::HttpRequest& r) { r.maxResponseBytes = 0; }, "no maximum reply size is set"},
        {"a header that splits", [](engine::HttpRequest& r) { r.headers = {{"a", "b\r\nc: d"}}; }, "invalid header"},
        {"another method", [](engine::HttpRequest& r) { r.method = "PUT"; }, "unsupported method"},
    };
    for (const Case& c : cases) {
        engine::FakeHttp http;
        engine::HttpRequest request;
        request.url = "http://example.invalid/";
        request.maxResponseBytes = 1024;
        c.change(request);
        std::optional<engine::HttpEvent> ended;
        http.request(request, [&](const engine::HttpEvent& e) {
            // The callback may hear of other phases too; only the end carries the result looked at
            // here.
            if (e.phase == engine::HttpPhase::Ended) ended = e;
        });
        // One poll has to be enough to deliver the end of the request.
        http.poll();
        ASSERT_TRUE(ended) << c.what;
        EXPECT_TRUE(ended->isError) << c.what;
        // Looks for the reason inside the text, so the message may say more around it.
        EXPECT_NE(ended->errorText.find(c.error), std::string::npos) << c.what << ": " << ended->errorText;
    }
}

}  // namespace
