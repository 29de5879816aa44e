// The solution-video recorder: its four scripts as a Windows host would run
// them, and a batch driven through the game's own screens with the test
// host's shell standing in for ffmpeg; on a machine with ffmpeg and an X
// display, a real recording of a window.
#include "support/Harness.hpp"

#include "excludeFiles/apk/lib/videoRecorder.hpp"
#include "excludeFiles/apk/scenes/consoleVideoRecording.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/desktop.hpp>
#include <engine/headless.hpp>
#include <engine/widget_text_field.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using console::VideoRecorder;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const console::RecorderTexts Texts{"Cam \"Studio\"", "Quillfens riddles - Stagora Simulator", "C:/Program Files/Cam/Cam.exe"};

}  // namespace

TEST(VideoRecorderScripts, AreWrittenLineForLine) {
    EXPECT_EQ(joined(*console::createStartProgramVideoVBS(Texts)),
              "Set WShell = CreateObject(\"WScript.Shell\")\n"
              "WShell.Run \"C:/Program Files/Cam/Cam.exe\"\n"
              "Do Until Success = True\n"
              "    Success = WShell.AppActivate(\"Cam \"\"Studio\"\"\")\n"
              "Loop\n"
              "WScript.Quit()\n");
    EXPECT_EQ(joined(*console::createStartVideoVBS(Texts)),
              "Set WShell = CreateObject(\"WScript.Shell\")\n"
              "Do Until Success = True\n"
              "    Success = WShell.AppActivate(\"Cam \"\"Studio\"\"\")\n"
              "Loop\n"
              "WScript.Sleep(1000)\n"
              "WShell.SendKeys(\"{F8}\")\n"
              "WScript.Sleep(200)\n"
              "WShell.SendKeys(\"{ENTER}\")\n"
              "Do Until Success = True\n"
              "    Success = WShell.AppActivate(\"Quillfens riddles - Stagora Simulator\", true)\n"
              "Loop\n"
              "WScript.Quit()\n");
    EXPECT_EQ(joined(console::createFinishVideoVBS()),
              "Set WShell = CreateObject(\"WScript.Shell\")\n"
              "WScript.Sleep(1000)\n"
              "WShell.SendKeys(\"{F9}\")\n"
              "WScript.Sleep(200)\n"
              "WShell.SendKeys(\"{ENTER}\")\n"
              "WScript.Quit()\n");
    EXPECT_EQ(joined(*console::createFinishProgramVideoVBS(Texts)),
              "Set WShell = CreateObject(\"WScript.Shell\")\n"
              "Do Until Success = True\n"
              "    Success = WShell.AppActivate(\"Cam \"\"Studio\"\"\")\n"
              "Loop\n"
              "WScript.Sleep(1000)\n"
              "WShell.SendKeys(\"%{F4}\")\n"
              "WScript.Quit()\n");
    // A text that would break out of its literal line is refused.
    console::RecorderTexts bad = Texts;
    bad.recorderTitle = "Cam\")\nWShell.Run(\"evil";
    EXPECT_FALSE(console::createStartProgramVideoVBS(bad));
    EXPECT_FALSE(console::createStartVideoVBS(bad));
    EXPECT_FALSE(console::createFinishProgramVideoVBS(bad));
}

namespace {

struct Desk {
    harness::Resources resources;
    harness::TempDir documents{"documents"};
    std::unique_ptr<harness::Game> game;

    explicit Desk(const engine::Json& settings) {
        ::setenv("DISPLAY", ":test", 1);
        harness::Setup o;
        o.pixelWidth = 1280;
        o.pixelHeight = 720;
        game = std::make_unique<harness::Game>(resources, documents.path(), o);
        game->start();
        for (const auto& [k, v] : settings.items()) game->app().settings.set(k, v);
        gotoFreshScene(game->rt().scenes(), VideoRecorder::SettingsScene);
        game->host().advance(300);
    }
    harness::Game& g() { return *game; }
    engine::FakeShell& shell() { return g().host().shell(); }
    VideoRecorder& recorder() { return *g().app().videoRecorder; }
    bool script(const std::string& name) { return fs::exists(documents.path() / name); }
    // Plays the film's riddle up to its result overlay, whose hook ends the film.
    void filmOne() {
        g().host().advance(VideoRecorder::PreloadMs + 50);
        g().host().advance(VideoRecorder::OpenDelayMs + 50);
        ASSERT_EQ(g().current(), "scenes.reloadRiddle");
        recorder().finishRecording();
        g().host().advance(300);
    }
};

const engine::Json TwoRiddles = {{"consoleVideoRecordingRiddleStart", "3"}, {"consoleVideoRecordingRiddleFinish", "4"}};

}  // namespace

TEST(VideoRecorderBatch, FilmsEachNumberAndEndsOnTheSettingsScreenWithoutItsScripts) {
    Desk d(TwoRiddles);
    ASSERT_EQ(d.g().current(), VideoRecorder::SettingsScene);
    // Recording before the recorder is ready: only the refusal.
    d.g().tap("consoleVideoRecordingRecordButton", 100);
    EXPECT_EQ(d.g().current(), VideoRecorder::SettingsScene);
    EXPECT_EQ(d.g().text("consoleVideoRecordingStatus"), VideoRecorder::NotStarted);

    d.g().tap("consoleVideoRecordingStartProgramButton", 100);
    ASSERT_TRUE(d.recorder().startingProgramVideoRecording()) << d.recorder().lastError();
    EXPECT_TRUE(d.script("StartProgramVideo.vbs"));
    ASSERT_EQ(d.shell().calls.size(), 1u);
    EXPECT_EQ(d.shell().calls[0].program, "ffmpeg");

    d.g().tap("consoleVideoRecordingRecordButton", 200);
    EXPECT_EQ(d.g().current(), VideoRecorder::PreloadScene);
    EXPECT_EQ(d.recorder().riddleActivity(), 3);
    d.filmOne();
    ASSERT_EQ(d.shell().starts.size(), 1u);
    const auto& args = d.shell().starts[0].args;
    EXPECT_EQ(d.shell().starts[0].program, "ffmpeg");
    EXPECT_NE(std::find(args.begin(), args.end(), "x11grab"), args.end());
    EXPECT_EQ(args.back(), d.recorder().filmPath(3).string());
    EXPECT_EQ(d.g().current(), VideoRecorder::PreloadScene);  // the next number waits its turn
    EXPECT_EQ(d.recorder().riddleActivity(), 4);

    d.filmOne();
    EXPECT_EQ(d.shell().starts.size(), 2u);
    EXPECT_EQ(d.shell().stops.size(), 2u);
    EXPECT_TRUE(d.shell().running.empty());
    EXPECT_EQ(d.g().current(), VideoRecorder::SettingsScene);
    for (const std::string& name : VideoRecorder::scriptNames()) EXPECT_FALSE(d.script(name)) << name;
    // Built again, the screen needs the recorder started again.
    EXPECT_FALSE(d.recorder().startingProgramVideoRecording());
}

TEST(VideoRecorderBatch, AFailingStepHaltsTheBatchAndKeepsTheScripts) {
    Desk d(TwoRiddles);
    d.g().tap("consoleVideoRecordingStartProgramButton", 100);
    d.g().tap("consoleVideoRecordingRecordButton", 200);
    d.shell().stopResult = engine::ShellResult{true, 1, ""};
    d.filmOne();
    EXPECT_EQ(d.g().current(), "scenes.reloadRiddle");  // no further: the film did not end well
    EXPECT_EQ(d.recorder().riddleActivity(), 3);
    EXPECT_EQ(d.recorder().lastError().rfind("Error while External file execution ", 0), 0u) << d.recorder().lastError();
    EXPECT_TRUE(d.script("StartVideo.vbs"));
    EXPECT_TRUE(d.script("FinishVideo.vbs"));
}

TEST(VideoRecorderBatch, WithoutFfmpegTheRecorderSaysSoAndFilmsNothing) {
    Desk d(TwoRiddles);
    d.shell().defaultResult = engine::ShellResult{false, -1, "could not start ffmpeg"};
    d.g().tap("consoleVideoRecordingStartProgramButton", 100);
    EXPECT_FALSE(d.recorder().startingProgramVideoRecording());
    EXPECT_NE(d.g().text("consoleVideoRecordingStatus").find("ffmpeg is not installed"), std::string::npos);
    d.g().tap("consoleVideoRecordingRecordButton", 200);
    EXPECT_EQ(d.g().current(), VideoRecorder::SettingsScene);
    EXPECT_TRUE(d.shell().starts.empty());
}

TEST(VideoRecorderBatch, WithoutABatchTheResultHookDoesNothing) {
    Desk d(TwoRiddles);
    d.g().tap("consoleVideoRecordingStartProgramButton", 100);
    ASSERT_TRUE(d.recorder().startingProgramVideoRecording());
    d.recorder().finishRecording();
    d.g().host().advance(300);
    EXPECT_EQ(d.g().current(), VideoRecorder::SettingsScene);
    EXPECT_TRUE(d.shell().stops.empty());
    EXPECT_FALSE(d.script("FinishVideo.vbs"));
    EXPECT_TRUE(d.recorder().lastError().empty());
}

TEST(VideoSettingsScreen, TheStartNeverStandsAboveTheFinish) {
    struct Step {
        const char* field;
        const char* typed;
        const char* start;
        const char* finish;
    };
    const Step steps[] = {
        {"consoleVideoRecordingRiddleStart", "12", "12", "12"},   // finish empty: takes the start
        {"consoleVideoRecordingRiddleFinish", "10", "10", "10"},  // below the start: moves it down
        {"consoleVideoRecordingRiddleStart", "15", "15", "15"},   // above the finish: raises it
        {"consoleVideoRecordingRiddleFinish", "20", "15", "20"},  // in order: nothing else moves
    };
    Desk d(engine::Json::object());
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + s.typed);
        d.g().tap(s.field, 50);
        for (int i = 0; i < 4; ++i) engine::testkit::pressKey(d.g().host(), "backspace");
        engine::testkit::typeText(d.g().host(), s.typed);
        engine::testkit::pressKey(d.g().host(), "enter");
        d.g().host().advance(100);
        EXPECT_EQ(d.g().record()["consoleVideoRecordingRiddleStart"], std::string(s.start));
        EXPECT_EQ(d.g().record()["consoleVideoRecordingRiddleFinish"], std::string(s.finish));
        EXPECT_EQ(dynamic_cast<engine::TextField&>(engine::testkit::get(d.g().rt(), "consoleVideoRecordingRiddleFinish")).text(),
                  s.finish);
    }
    // The switch is written at once.
    d.g().tap("videoRecording", 50);
    EXPECT_EQ(d.g().record()["videoRecording"], true);
}

// A real film of a window, where this machine can make one.
TEST(VideoRecorderOnThisMachine, RecordsAPlayableFileOfTheDisplay) {
    const char* display = std::getenv("QUILLFENS_TEST_X_DISPLAY");
    if (!display || std::system("ffmpeg -version > /dev/null 2>&1") != 0 || std::system("ffprobe -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs ffmpeg, ffprobe and QUILLFENS_TEST_X_DISPLAY naming a running X display";
    ::setenv("DISPLAY", display, 1);
    harness::TempDir documents("documents");
    std::unique_ptr<engine::Shell> shell = engine::makePosixShell();
    std::unique_ptr<console::Capture> capture = console::makeX11Capture(*shell, {});
    ASSERT_EQ(capture->startProgram().exitStatus, 0);
    const fs::path film = documents.path() / "riddle_1.mp4";
    ASSERT_EQ(capture->startFilm(film).exitStatus, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const console::Capture::Status done = capture->finishFilm();
    ASSERT_EQ(done.exitStatus, 0) << done.message;
    ASSERT_TRUE(fs::exists(film));
    const std::string probe = "ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 \"" +
                              film.string() + "\" > \"" + (documents.path() / "probe.txt").string() + "\"";
    ASSERT_EQ(std::system(probe.c_str()), 0);
    EXPECT_EQ(read(documents.path() / "probe.txt"), "h264\n");
}
