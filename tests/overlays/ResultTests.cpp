// The result overlay: its look in the panel, the time, which buttons it
// offers, what each one does, the single hand-back, the win sounds, share and
// rate on devices with and without their forms, and the end of a recording.
#include "overlay_rig.hpp"

#include "scenes/result.hpp"

#include <gtest/gtest.h>

namespace {

// Opens the result overlay above a scene that records hand-backs and drives it as a player would,
// with taps, the back key and a clock moved by hand. Each test fills a ResultParams, passes it as
// the overlay's parameters and then reads the display, the fake host services or the recorded
// hand-backs. The rig lives for a whole test, so loops that open the overlay repeatedly close it
// and clear the logs they check between cases. Settings such as music and recording are stored
// before the overlay opens.
ResultParams thematic(long long level, std::int64_t seconds = 75) {
    ResultParams p;
    p.thematicRiddle = true;
    p.level = play::LevelKey::number(level).value();
    p.seconds = seconds;
    return p;
}

// The profile is a constructor argument because the device is fixed when the rig boots, which is
// before SetUp runs; a derived fixture can therefore choose another device. SetUp puts the
// receiving scene in place, since the overlay hands back to whatever lies beneath it.
struct Result : ::testing::Test {
    explicit Result(engine::Json profile = engine::Json::object()) : b(std::move(profile)) {}
    void SetUp() override { b.enterBeneath(); }
    // Shows the overlay with the given parameters and returns once it has fully appeared. A
    // recorder, if given, is wired in through a new factory; without one the registration stays as
    // it was. The scene is removed before showing, so a second call in the same test does not
    // start from an earlier instance.
    void open(const ResultParams& p, ResultOverlay::FinishRecording recorder = {}) {
        if (recorder) {
            b.scenes().registerScene(ResultOverlay::Name, [this, recorder] {
                return std::make_unique<ResultOverlay>(b.app, recorder);
            });
        }
        b.scenes().removeScene(ResultOverlay::Name);
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::Fade;
        o.time = 60;
        o.params = p;
        b.scenes().showOverlay(ResultOverlay::Name, std::move(o));
        b.host.flush();
        // The fade takes 60 ms, so 100 ms brings the overlay past its appearance before a test
        // touches it.
        b.host.advance(100);
    }
    rig::Boot b;
};

}  // namespace

TEST_F(Result, PlacesItsPartsFromThePanelsTop) {
    open(thematic(12));
    const engine::ScreenBounds& s = b.rt().screen();
    // The panel is 400 high, so its top lies 200 above the centre; the title at top + 130 is thus
    // 70 above the centre and the OK box at top + 240 is 40 below it.
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2, top = cy - 200;
    EXPECT_TRUE(b.scenes().getVariable("thisOpenResult"));
    const engine::Rect panel = b.get("resultPanelFill").contentBounds();
    EXPECT_NEAR(panel.y + panel.height / 2, cy, 0.5);
    EXPECT_NEAR(b.get("resultPanelFrame").contentBounds().width, 410, 0.5) << "400 and half the 10-wide frame each side";
    struct Part {
        const char* name;
        double y;
    };
    for (const Part& p : {Part{"resultTitle", top + 130}, Part{"resultTime", top + 180}, Part{"resultOkBox", top + 240},
                          Part{"resultOk", top + 240}}) {
        const engine::Rect r = b.get(p.name).contentBounds();
        EXPECT_NEAR(r.y + r.height / 2, p.y, 0.6) << p.name;
        EXPECT_NEAR(r.x + r.width / 2, cx, 0.6) << p.name;
    }
    EXPECT_EQ(b.text("resultTitle").text(), "Results");
    EXPECT_EQ(b.text("resultOk").text(), "YES");
    struct Button {
        const char* name;
        double dx;
    };
    // The four buttons are 70 apart and mirrored about the centre. At 50 wide they leave gaps of
    // 20, and the outer edges at 105 + 25 = 130 stay within the panel's half width of 200.
    for (const Button& button : {Button{"resultBackButton", -105}, Button{"resultShareButton", -35},
                                 Button{"resultRateAppButton", 35}, Button{"resultNextButton", 105}}) {
        const engine::Rect r = b.get(button.name).contentBounds();
        EXPECT_NEAR(r.x + r.width / 2, cx + button.dx, 0.6) << button.name;
        EXPECT_NEAR(r.y + r.height / 2, cy + 130, 0.6) << button.name;
        EXPECT_NEAR(r.width, 50, 0.6) << button.name;
    }
    // A picture that could not be loaded might still leave an object of the right size, so the
    // count of unresolved images is checked separately.
    EXPECT_EQ(b.rt().display().missingImageCount(), 0);
}

TEST_F(Result, ShowsTheSolvingTime) {
    // 3725 seconds are 3600 + 2 * 60 + 5, shown as 01:02:05. The hours neither wrap at a day nor
    // stop at two digits: 360000 / 3600 gives 100.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "The time: 00:00:00"}, {75, "The time: 00:01:15"}, {3725, "The time: 01:02:05"},
        {360000, "The time: 100:00:00"}};
    for (const auto& [seconds, shown] : cases) {
        open(thematic(5, seconds));
        EXPECT_EQ(b.text("resultTime").text(), shown);
        b.scenes().hideOverlay();
        b.host.flush();
    }
}

TEST_F(Result, NextIsOfferedUnlessTheLastThematicRiddleIsSolved) {
    struct Case {
        const char* name;
        ResultParams params;
        bool next;
    };
    // Builds parameters from a default record with just the flags that set turns on, so the "no
    // kind" case really has none of them.
    auto kind = [](void (*set)(ResultParams&), long long level) {
        ResultParams p;
        set(p);
        p.level = play::LevelKey::number(level).value();
        return p;
    };
    // A level given by hash has no number to compare with the last riddle, so Next has to stay on
    // offer.
    ResultParams usersHash;
    usersHash.usersRiddle = true;
    usersHash.level = play::LevelKey::hash("0123456789abcdef0123456789abcdef").value();
    // Riddle 331 is the last one for the thematic kind, and a record without a kind flag is
    // treated alike. The same number with the symbolic flag still offers Next, which shows that
    // the limit depends on the kind and not on the number alone.
    const Case cases[] = {
        {"thematic 330", thematic(330), true},
        {"thematic 331", thematic(331), false},
        {"no kind, 331", kind([](ResultParams&) {}, 331), false},
        {"static symbolic 331", kind([](ResultParams& p) { p.symbolicRiddle = true; }, 331), true},
        {"generator skeleton 9999",
         kind([](ResultParams& p) { p.symbolicRiddle = p.generatorSkletRiddle = true; }, 9999), true},
        {"dynamic symbolic 400", kind([](ResultParams& p) { p.dynamicSymbolicRiddle = true; }, 400), true},
        {"users' 500", kind([](ResultParams& p) { p.usersRiddle = true; }, 500), true},
        {"users' by hash", usersHash, true},
    };
    for (const Case& c : cases) {
        open(c.params);
        EXPECT_EQ(b.shown("resultNextButton"), c.next) << c.name;
        EXPECT_TRUE(b.shown("resultBackButton")) << c.name;
        EXPECT_TRUE(b.shown("resultShareButton")) << c.name;
        EXPECT_TRUE(b.shown("resultRateAppButton")) << c.name;
        b.scenes().hideOverlay();
        b.host.flush();
    }
}

TEST_F(Result, BackNextAndTheBackKeyHandBackOnceAsTheyClose) {
    struct Case {
        const char* name;
        bool next;
        void (*close)(rig::Boot&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const Case cases[] = {
        {"Back", false, [](rig::Boot& b) { engine::testkit::tap(b.host, "resultBackButton"); }},
        {"Next", true, [](rig::Boot& b) { engine::testkit::tap(b.host, "resultNextButton"); }},
        {"the back key", false, [](rig::Boot& b) { engine::testkit::pressBack(b.host); }},
    };
    // Logging is switched on so that the empty event list at the end means something; with it off,
    // the list would be empty whatever was pressed.
    b.app.analyticsFlag = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.handBacks.clear();
        b.host.analytics().events.clear();
        open(thematic(12));
        c.close(b);
        b.host.flush();
        // This has to be fatal, because the next lines index the first entry.
        ASSERT_EQ(b.handBacks.size(), 1u);
        EXPECT_EQ(b.handBacks[0].handler, "sceneResultHandler");
        EXPECT_EQ(b.handBacks[0].next, c.next);
        EXPECT_FALSE(b.handBacks[0].openFlag) << "the flag is cleared before the hand-back";
        // Another 200 ms lets the closing run to its end; the count is then taken again to catch a
        // second hand-back made when the overlay is gone.
        b.host.advance(200);
        EXPECT_EQ(b.scenes().overlayName(), "");
        EXPECT_EQ(b.handBacks.size(), 1u) << "handed back once";
    }
    // The last case was the back key, which is no tap on a control.
    EXPECT_TRUE(b.host.analytics().events.empty());
}

TEST_F(Result, TheButtonsLogTheirTaps) {
    b.app.analyticsFlag = true;
    struct Case {
        const char* button;
        const char* action;
        const char* label;
    };
    // Next alone carries the riddle in its texts: level 12 appears in both the action and the
    // label. The others log fixed texts.
    const Case cases[] = {
        {"resultShareButton", "Press button Share", "result_ShareButton"},
        {"resultRateAppButton", "Press button rateApp", "result_rateAppButton"},
        {"resultBackButton", "Press button Back", "result_BackButton"},
        {"resultNextButton", "Press button Next: 12 riddle", "result_NextButton_12_riddle"},
    };
    for (const Case& c : cases) {
        b.host.analytics().events.clear();
        open(thematic(12));
        engine::testkit::tap(b.host, c.button);
        ASSERT_FALSE(b.host.analytics().events.empty()) << c.button;
        const auto& e = b.host.analytics().events.front();
        EXPECT_EQ(e.category, "result");
        EXPECT_EQ(e.action, c.action);
        EXPECT_EQ(e.label, c.label);
        // Share and rate may leave an alert open on a host without their forms. The loop answers
        // until no alert is left, so that none carries over into the next case.
        while (b.host.native().answerAlert(1)) {
        }
        // Share and rate leave the overlay open, so it is closed here before the next case opens
        // it again.
        b.scenes().hideOverlay();
        b.host.flush();
    }
}

TEST_F(Result, ShareWithoutAShareSheetShowsTheAlertAndStays) {
    // No popup is made available first, so the share sheet counts as absent and the tap takes the
    // alert road.
    open(thematic(12));
    engine::testkit::tap(b.host, "resultShareButton");
    const engine::FakeNative::Alert* alert = b.host.native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Cannot send share message.");
    EXPECT_EQ(alert->message, "Please setup your share account or check your network connection.");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(b.scenes().overlayName(), ResultOverlay::Name);
    EXPECT_TRUE(b.handBacks.empty());
}

TEST_F(Result, ShareSendsTheMessageAndTheStoreLinkWithItsReferrer) {
    // This has to be set before the tap, as it decides between the share sheet and the alert.
    b.host.native().popupAvailable["social"] = true;
    open(thematic(12));
    engine::testkit::tap(b.host, "resultShareButton");
    ASSERT_EQ(b.host.native().shares.size(), 1u);
    const auto& share = b.host.native().shares[0];
    EXPECT_EQ(share.message, b.app.languages.getTextByLanguage("sceneResult", "buttonShareMessage"));
    EXPECT_NE(share.message.find("Quillfens riddles"), std::string::npos) << "names the app";
    ASSERT_EQ(share.urls.size(), 1u);
    // The equals sign inside the referrer is encoded as %3D, so the whole utm_source pair travels
    // as the value of one parameter. The leading ampersand relies on the store address already
    // having a query.
    EXPECT_EQ(share.urls[0], b.rt().installation().text("googlePlayUrl") + "&referrer=utm_source%3Din_app_sharing");
    EXPECT_EQ(b.scenes().overlayName(), ResultOverlay::Name);
}

// Boots the same fixture as a Kindle Fire. The platform is still given as Android, so it is the
// model that tells this device apart.
struct ResultOnKindleFire : Result {
    ResultOnKindleFire()
        : Result(engine::Json{{"device", {{"environment", "device"}, {"model", "Kindle Fire"}, {"platform", "Android"}}}}) {}
};

TEST_F(ResultOnKindleFire, SharesTheOtherStoresPage) {
    b.host.native().popupAvailable["social"] = true;
    open(thematic(12));
    engine::testkit::tap(b.host, "resultShareButton");
    ASSERT_EQ(b.host.native().shares.size(), 1u);
    // The whole list is compared, so this also shows that the address goes out as stored, without
    // the referrer added for the other store.
    EXPECT_EQ(b.host.native().shares[0].urls, std::vector<std::string>{b.rt().installation().text("amazonStoreUrl")});
}

// Walks down the chain of fallbacks within one opening, taking away one service at a time. The
// overlay stays open after each tap, so the same button can be tapped again.
TEST_F(Result, RateShowsTheRatingFormElseTheStorePageElseAnAlert) {
    // The rating form.
    b.host.native().popupAvailable["rateApp"] = true;
    open(thematic(12));
    engine::testkit::tap(b.host, "resultRateAppButton");
    ASSERT_EQ(b.host.native().ratings.size(), 1u);
    EXPECT_EQ(b.host.native().ratings[0].at("supportedAndroidStores"), "google");
    EXPECT_TRUE(b.host.native().openedUrls.empty());
    // No rating form: the store page.
    b.host.native().popupAvailable["rateApp"] = false;
    engine::testkit::tap(b.host, "resultRateAppButton");
    // The list holds one entry, which must come from this tap, as the rating form was shown to
    // open no address.
    EXPECT_EQ(b.host.native().openedUrls, std::vector<std::string>{b.rt().installation().text("googlePlayUrl")});
    EXPECT_EQ(b.host.native().openAlert(), nullptr);
    // Neither: the alert.
    b.host.native().openUrlResult = false;
    engine::testkit::tap(b.host, "resultRateAppButton");
    const engine::FakeNative::Alert* alert = b.host.native().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Alert");
    EXPECT_EQ(alert->message, "RateApp not supported / setup on this device.");
    EXPECT_EQ(b.scenes().overlayName(), ResultOverlay::Name);
}

TEST_F(Result, WinSoundsPlayWithMusicOnAndStopOnClosing) {
    // The setting is stored before opening because the sounds start as the overlay appears.
    b.setting("musicOn", true);
    open(thematic(12));
    // A reference, not a copy: the calls made by the later tap are seen through it in the second
    // loop.
    const engine::FakeAudio& audio = b.host.audio();
    std::vector<std::pair<std::string, int>> played;
    for (const auto& c : audio.calls) {
        if (c.what == "playSound") {
            played.push_back({c.path, c.channel});
            EXPECT_EQ(c.fadeInMs, 750);
        }
    }
    // Each sound has a channel of its own, so they can overlap, and closing stops exactly these
    // two channels.
    EXPECT_EQ(played, (std::vector<std::pair<std::string, int>>{{"sound/win1.mp3", 2}, {"sound/win2.mp3", 3}}));
    engine::testkit::tap(b.host, "resultBackButton");
    b.host.flush();
    std::vector<int> stopped;
    for (const auto& c : audio.calls) {
        if (c.what == "stopChannel") stopped.push_back(c.channel);
    }
    EXPECT_EQ(stopped, (std::vector<int>{2, 3}));
    // The shipped sounds exist.
    for (const char* f : {"sound/win1.mp3", "sound/win2.mp3", "sound/backgroundMusic-mini.ogg"}) {
        EXPECT_TRUE(b.rt().files().resourceExists(f)) << f;
    }
}

TEST_F(Result, NoSoundWithMusicOff) {
    b.setting("musicOn", false);
    open(thematic(12));
    engine::testkit::tap(b.host, "resultNextButton");
    b.host.advance(100);
    EXPECT_EQ(b.host.audio().count("playSound"), 0);
    // With nothing started, closing must not stop a channel either, since other sound could be
    // using it.
    EXPECT_EQ(b.host.audio().count("stopChannel"), 0);
}

// Shows the overlay by hand instead of through open(), which would run the clock 40 ms past the
// end of the fade and spoil the check on the exact millisecond.
TEST_F(Result, EndsTheRecordingAfterTheDelayWhileRecording) {
    int finished = 0;
    b.setting("videoRecording", true);
    // The delay is stored as text and read as milliseconds.
    b.setting("consoleVideoRecordingDelaySceneResultAfterFinishVideo", "1500");
    b.scenes().removeScene(ResultOverlay::Name);
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = 60;
    o.params = thematic(12);
    b.scenes().registerScene(ResultOverlay::Name,
                             [this, &finished] { return std::make_unique<ResultOverlay>(b.app, [&finished] { ++finished; }); });
    b.scenes().showOverlay(ResultOverlay::Name, std::move(o));
    b.host.flush();
    b.host.advance(60);  // the overlay has appeared
    // The delay counts from the end of the 60 ms fade and not from the call: at 1559 ms nothing
    // has happened, at 1560 ms the recording ends.
    b.host.advance(1499);
    EXPECT_EQ(finished, 0);
    b.host.advance(1);
    EXPECT_EQ(finished, 1);
    // A long further wait shows that the timer fires once and does not repeat.
    b.host.advance(5000);
    EXPECT_EQ(finished, 1);
}

TEST_F(Result, DoesNotRecordWhenRecordingIsOff) {
    int finished = 0;
    // The delay is set but recording is not switched on. The 1000 ms below are far more than the
    // delay of 10, so a timer started by mistake would have fired.
    b.setting("consoleVideoRecordingDelaySceneResultAfterFinishVideo", "10");
    open(thematic(12), [&finished] { ++finished; });
    b.host.advance(1000);
    EXPECT_EQ(finished, 0);
}

TEST_F(Result, ASceneBeneathWithoutTheHandlerIsLeftAlone) {
    // This scene does not take the result, so Next has nobody to hand back to; the overlay still
    // has to clear its flag and leave the scene as it is.
    b.enterBeneath("test.bare");
    open(thematic(12));
    engine::testkit::tap(b.host, "resultNextButton");
    b.host.advance(100);
    EXPECT_EQ(b.scenes().currentSceneName(), "test.bare");
    EXPECT_FALSE(b.scenes().getVariable("thisOpenResult"));
}
