// The start-up road end to end on the virtual clock: the first start, the
// logo screen's wait, an existing and a corrupt settings record, and what
// the device flags switch on.
#include "startup_rig.hpp"
#include "support/DocumentsLayout.hpp"

#include "lib/backKey.hpp"
#include "support/DeepJson.hpp"

#include <engine/headless.hpp>

#include <fstream>

#include <unistd.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using engine::Json;

namespace {

// The first-run record key by key, in the order it is built, then the
// release-46 flag the start-up road stores after it. The language and the
// screen recorder's path are the device's and the installation's.
Json expectedFirstRecord(rig::Boot& b, const std::string& language) {
    Json r = Json::parse(R"({
        "musicOn": false, "language": "", "countCoins": 30, "countBonus": 3, "countPDF": 3,
        "numberPage": 1, "numberPageSymbolicRiddle": 1, "idMessageLast": 0, "autosave": true,
        "symbolicHint": 1, "timeLevels": [],
        "checkUpdateRelease28": true, "checkUpdateRelease31": true, "checkUpdateRelease51": true,
        "checkUpdateRelease121": false, "checkUpdateRelease122": false, "checkUpdateRelease123": true,
        "valuesList": 1, "autoCheckHint": true, "checkboxForDisableValue": true,
        "dateUploadRiddleUsers": {"year": 2020, "month": 7, "day": 1},
        "removeBanner": false, "removeInterstitial": false, "gdprResult": true,
        "loadToStart": true, "email": "", "checkAllHintsAndUpdateDisableValues": false, "videoRecording": false,
        "delaySolverSave": 1000, "delaySolverLoad": 1000, "delaySolverBlinkCell": 1000,
        "consoleVideoRecordingNameWindowToProgramVideoRecording": "CamStudio",
        "consoleVideoRecordingNameWindowToStagoraSimulator": "Quillfens riddles - Stagora Simulator",
        "consoleVideoRecordingPathToProgramVideoRecording": "",
        "checkUpdateRelease46": true})");
    r["language"] = language;
    r["consoleVideoRecordingPathToProgramVideoRecording"] = b.rt().installation().text("recorderPath");
    return r;
}

}  // namespace

TEST(StartupRoad, FirstStartWithAGermanDevice) {
    rig::Boot b(rig::deviceProfile({{"preferredLanguage", "de"}}));
    b.start();

    // The record holds exactly the first-run defaults, in German.
    EXPECT_EQ(b.record().dump(), expectedFirstRecord(b, "de").dump());
    EXPECT_EQ(b.app.thisLanguage, std::optional<std::string>("de"));
    for (std::string_view folder : harness::DocumentsFolders) {
        EXPECT_TRUE(fs::is_directory(b.docs(std::string(folder)))) << folder;
    }
    // The launch is counted once, the screen kept awake, the status bar hidden.
    EXPECT_EQ(b.json("statistics.json").dump(),
              R"({"status":"idle","table":[{"year":2024,"month":5,"day":17,"count":1}]})");
    EXPECT_FALSE(b.host.native().idleTimer());
    EXPECT_EQ(b.host.native().statusBarRequests, std::vector<bool>{true});
    // In the simulator neither adverts nor analytics start.
    EXPECT_FALSE(b.app.analyticsFlag);
    EXPECT_FALSE(b.app.secondAnalyticsFlag);
    EXPECT_EQ(b.host.analytics().initCalls, 0);
    // The desktop's model name is not an Apple one, so it counts as Android.
    EXPECT_TRUE(b.app.device.isAndroid);
    EXPECT_EQ(b.host.native().immersiveRequests, 1);

    // The logo screen until 2000 ms after it appeared, then the main menu.
    EXPECT_EQ(b.current(), "scenes.preview");
    EXPECT_TRUE(engine::testkit::isShown(b.rt(), "previewLogo"));
    b.host.advance(1999);
    EXPECT_EQ(b.current(), "scenes.preview");
    EXPECT_FALSE(b.rt().scenes().isBuilt("scenes.menu"));
    EXPECT_FALSE(b.app.adsInit);
    b.host.advance(1);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_TRUE(b.app.adsInit);
    EXPECT_TRUE(b.record()["gdprResult"].get<bool>());
    // The logo screen stays built; nothing was counted twice.
    EXPECT_TRUE(b.rt().scenes().isBuilt("scenes.preview"));
    b.host.advance(100);
    EXPECT_TRUE(engine::testkit::isShown(b.rt(), "menuTitle"));
    EXPECT_EQ(b.json("statistics.json")["table"][0]["count"], 1);

    // The exit event lets the screen dim again.
    b.rt().dispatchSystem({engine::SystemEventType::ApplicationExit});
    EXPECT_TRUE(b.host.native().idleTimer());
}

TEST(StartupRoad, ADeviceLanguageOutsideTheTwelveStartsInEnglish) {
    for (const char* locale : {"pt-BR", "DE", "zh", ""}) {
        rig::Boot b(rig::deviceProfile({{"preferredLanguage", locale}}));
        b.start();
        EXPECT_EQ(b.record()["language"], "en") << locale;
    }
}

TEST(StartupRoad, ConsentDefaultComesWithTheMenuNotBefore) {
    rig::Boot b;
    Json old = settings::firstRunDefaults("fr", "rec");
    old.erase("gdprResult");
    old["checkUpdateRelease46"] = true;
    b.write("myData.json", old.dump());
    b.start();
    b.host.advance(1999);
    EXPECT_FALSE(b.record().contains("gdprResult"));
    b.host.advance(1);
    EXPECT_EQ(b.record()["gdprResult"], true);
    EXPECT_EQ(b.current(), "scenes.menu");
}

TEST(StartupRoad, AStoredRefusalOfConsentIsKept) {
    rig::Boot b;
    Json old = settings::firstRunDefaults("fr", "rec");
    old["gdprResult"] = false;
    b.write("myData.json", old.dump());
    b.start();
    b.host.advance(2100);
    EXPECT_EQ(b.record()["gdprResult"], false);
}

TEST(StartupRoad, AnExistingRecordIsRepairedAndKeepsWhatItHolds) {
    rig::Boot b;
    b.write("myData.json", R"({"language":"pl","countCoins":250,"myOwnKey":{"a":1},"musicOn":false})");
    rig::LogCapture log;
    b.start();
    Json r = b.record();
    EXPECT_EQ(b.app.thisLanguage, std::optional<std::string>("pl"));
    EXPECT_EQ(r["countCoins"], 250);
    EXPECT_EQ(r["musicOn"], false);
    EXPECT_EQ(r["myOwnKey"], (Json{{"a", 1}}));
    EXPECT_EQ(r["countBonus"], 3);
    EXPECT_EQ(r["symbolicHint"], 1);
    // Every release flag is set after one start; no first-start folders are made.
    for (const char* flag : {"checkUpdateRelease28", "checkUpdateRelease31", "checkUpdateRelease46",
                             "checkUpdateRelease51", "checkUpdateRelease123"}) {
        EXPECT_EQ(r[flag], true) << flag;
    }
    EXPECT_EQ(r["checkUpdateRelease121"], false);
    // Release 51 ran: the layout exists and the (empty) thematic times moved out.
    EXPECT_EQ(b.json("thematicRiddles/settings.json"), (Json{{"timeLevels", Json::array()}}));
    EXPECT_TRUE(log.contains("countBonus=nil"));
    EXPECT_TRUE(log.contains("checkUpdateRelease123=nil"));
}

TEST(StartupRoad, ALanguageThatIsNotOneOfTheTwelveIsNeverUsed) {
    rig::Boot b;
    b.write("myData.json", R"({"language":"../../etc"})");
    rig::LogCapture log;
    b.start();
    EXPECT_EQ(b.app.thisLanguage, std::nullopt);
    // It stays in the record as it was; the lookup answers from the first entry.
    EXPECT_EQ(b.record()["language"], "../../etc");
    EXPECT_EQ(b.app.languages.getTextByLanguage("riddle", "riddle"), "Загадка");
    EXPECT_TRUE(log.contains("not one of the interface languages"));
}

TEST(StartupRoad, ARecordThatDoesNotDecodeIsMovedAsideBeforeDefaults) {
    for (const char* badText : {"{\"countCoins\": 12,", "[1, 2]", "null"}) {
        const std::string bad = badText;
        rig::Boot b;
        b.write("myData.json", bad);
        rig::LogCapture log;
        b.start();
        const std::string aside = "myData.json.corrupt-20240517-101500";
        ASSERT_TRUE(fs::exists(b.docs(aside))) << bad;
        EXPECT_EQ(b.read(aside), bad);
        EXPECT_TRUE(log.contains("moved to")) << bad;
        EXPECT_EQ(b.record().dump(), expectedFirstRecord(b, "en").dump()) << bad;
        EXPECT_TRUE(fs::is_directory(b.docs("generator/sklets/saves"))) << bad;
    }
}

TEST(StartupRoad, FilesNestedDeeperThanTheBoundDoNotStopTheStart) {
    const std::string tooDeep = harness::nestedObjects(engine::MaxJsonDepth + 1);
    for (const char* file : {"myData.json", "statistics.json"}) {
        rig::Boot b;
        b.write(file, tooDeep);
        b.start();
        b.host.advance(2100);
        EXPECT_EQ(b.current(), "scenes.menu") << file;
        // The settings record is kept aside; the statistics start afresh.
        const bool settings = std::string(file) == "myData.json";
        EXPECT_EQ(fs::exists(b.docs("myData.json.corrupt-20240517-101500")), settings) << file;
        if (settings) {
            EXPECT_EQ(b.read("myData.json.corrupt-20240517-101500"), tooDeep);
        }
        EXPECT_EQ(b.record()["checkUpdateRelease51"], true) << file;
        EXPECT_EQ(b.json("statistics.json")["table"][0]["count"], 1) << file;
    }
}

TEST(StartupRoad, TemporaryFilesOfInterruptedWritesAreGoneAfterTheStart) {
    rig::Boot b;
    b.write(".myData.json.tmp-a1B2c3", "{\"countCoins\": 5}");
    b.write("thematicRiddles/saves/.autosave5.json.tmp-QQQQQQ", "[");
    b.start();
    EXPECT_FALSE(fs::exists(b.docs(".myData.json.tmp-a1B2c3")));
    EXPECT_FALSE(fs::exists(b.docs("thematicRiddles/saves/.autosave5.json.tmp-QQQQQQ")));
    EXPECT_TRUE(fs::exists(b.docs("myData.json")));
}

TEST(StartupRoad, ADocumentsFolderThatCannotBeWrittenIsToldOnceAndEveryFailedWriteLogged) {
    struct Case {
        const char* what;
        void (*spoil)(rig::Boot&);
    };
    const Case cases[] = {
        {"the folder is a file", [](rig::Boot& b) {
             fs::remove_all(b.docs());
             std::ofstream(b.docs()) << "x";
         }},
        {"no file can be renamed into place",
         [](rig::Boot& b) { b.host.files().setRenameForTest([](const fs::path&, const fs::path&) { return false; }); }},
        {"the folder is read-only", [](rig::Boot& b) { fs::permissions(b.docs(), fs::perms::owner_read | fs::perms::owner_exec); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The superuser writes into a read-only folder all the same.
        if (std::string(c.what) == "the folder is read-only" && ::geteuid() == 0) continue;
        rig::Boot b;
        c.spoil(b);
        rig::LogCapture log;
        b.start();
        b.host.advance(2100);
        b.closeAnnouncement();
        EXPECT_EQ(b.current(), "scenes.menu");
        // Told once, however many writes failed.
        ASSERT_EQ(b.host.native().alerts.size(), 1u);
        EXPECT_EQ(b.host.native().alerts[0].title, "Progress cannot be saved");
        EXPECT_NE(b.host.native().alerts[0].message.find("will not be kept"), std::string::npos);
        const std::string record = "could not write " + b.docs("myData.json").string() + " (";
        const std::string statistics = "could not write " + b.docs("statistics.json").string() + " (";
        EXPECT_TRUE(log.contains(record));
        EXPECT_TRUE(log.contains(statistics));
        // The start-up says what happened: the record is missing, not unreadable.
        EXPECT_TRUE(log.contains("there is no settings record (it could not be written)"));
        EXPECT_FALSE(log.contains("could not be read"));
        EXPECT_TRUE(b.host.native().answerAlert(1));
        fs::permissions(b.docs(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(StartupRoad, ASecondCorruptRecordOnTheSameSecondDoesNotReplaceTheFirst) {
    rig::Boot b;
    b.write("myData.json.corrupt-20240517-101500", "first");
    b.write("myData.json", "second");
    b.start();
    EXPECT_EQ(b.read("myData.json.corrupt-20240517-101500"), "first");
    EXPECT_EQ(b.read("myData.json.corrupt-20240517-101500-2"), "second");
}

TEST(StartupRoad, OnARealAndroidPhoneAnalyticsAdvertsAndImmersiveModeStart) {
    rig::Boot b(rig::androidPhone());
    b.start();
    EXPECT_TRUE(b.app.analyticsFlag);
    EXPECT_FALSE(b.app.secondAnalyticsFlag);
    EXPECT_EQ(b.host.analytics().initCalls, 1);
    EXPECT_EQ(b.host.native().immersiveRequests, 1);
    b.app.logAnalyticsEvent("menu", "Press button Setting", "menu_settingButton");
    ASSERT_EQ(b.host.analytics().events.size(), 1u);

    // The first menu of the run starts the advertising service, later ones do not.
    EXPECT_EQ(b.host.ads().count("init"), 0);
    b.host.advance(2100);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_EQ(b.host.ads().count("init"), 1);
    EXPECT_EQ(b.host.ads().calls[0].arg, b.rt().installation().text("adsAppId"));
    b.closeAnnouncement();
    b.rt().scenes().gotoScene("scenes.preview");
    b.host.flush();
    engine::testkit::pressBack(b.host);  // rebuilds the menu
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_EQ(b.host.ads().count("init"), 1);
}

TEST(StartupRoad, OnAnAppleDeviceOrWithoutKeyEventsTheBackKeyIsLeftToThePlatform) {
    {
        rig::Boot b(rig::deviceProfile({{"environment", "device"}, {"model", "iPhone14,2"}, {"platform", "iOS"}}));
        b.start();
        EXPECT_FALSE(engine::testkit::pressBack(b.host));
        EXPECT_EQ(b.host.native().immersiveRequests, 0);
        EXPECT_TRUE(b.app.analyticsFlag);
    }
    {
        rig::Boot b;
        b.app.keyEventsAvailable = false;
        b.start();
        b.host.advance(2100);
        EXPECT_FALSE(engine::testkit::pressBack(b.host));
        EXPECT_EQ(b.exitProcessCalls, 0);
    }
}

TEST(StartupRoad, BackDuringTheLogoWaitOpensTheMenuAtOnceAndTheWaitStillEnds) {
    rig::Boot b(rig::androidPhone());
    Json old = settings::firstRunDefaults("en", "rec");
    old.erase("gdprResult");
    b.write("myData.json", old.dump());
    b.start();
    b.host.advance(500);
    EXPECT_TRUE(engine::testkit::pressBack(b.host));
    b.host.advance(100);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_FALSE(b.record().contains("gdprResult"));
    b.host.advance(1400);
    EXPECT_EQ(b.record()["gdprResult"], true);
    EXPECT_EQ(b.current(), "scenes.menu");
    EXPECT_EQ(b.host.ads().count("init"), 1);
}

TEST(StartupRoad, AMissingTextTableIsAStartFailure) {
    harness::TempDir empty("startup-noresources");
    harness::Game game(harness::Setup{.language = std::nullopt, .resourceDir = empty.path()});
    auto started = game.tryBoot();
    ASSERT_FALSE(started.ok());
    EXPECT_NE(started.error().find("lib/languages/index.json"), std::string::npos);
}

// The main menu standing still after the first start: once the logo screen
// and the announcement are gone, the window's loop has nothing to run.
TEST(StartupRoad, TheMainMenuStandingStillRunsNoFrame) {
    rig::Boot b;
    b.start();
    b.host.runFrameLoop(2500);
    ASSERT_EQ(b.current(), "scenes.menu");
    b.closeAnnouncement();
    b.host.runFrameLoop(2000);
    const auto report = b.host.runFrameLoop(10000);
    EXPECT_EQ(report.frames, 0);
    EXPECT_TRUE(report.drawn.empty());
}
