// The solution-video recorder: films the automatic solving of thematic
// riddles one after another. A batch goes the ordinary way of play for each
// number — a pause screen, the loading screen, the play screen where the
// solver solves it, the result overlay whose hook ends the film — and after
// the last number returns to the video settings screen.
//
// Before every action the recorder writes the Windows Script Host script of
// that action into the documents folder (StartProgramVideo.vbs,
// StartVideo.vbs, FinishVideo.vbs, FinishProgramVideo.vbs), which an outside
// screen recorder on a Windows host is driven by. This desktop build has no
// Script Host: a `Capture` does the filming instead, by default ffmpeg's X11
// capture of the game window, started with an argument list and stopped by
// an interrupt so that it closes the file cleanly; where ffmpeg or an X
// display is missing it says so and nothing is filmed.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/runtime.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace console {

// The texts the scripts embed, from the settings record.
struct RecorderTexts {
    std::string recorderTitle;
    std::string simulatorTitle;
    std::string recorderPath;
};

// The four scripts, one text per line as the file holds it (line feeds
// added when written). Nothing when a text holds a control character, which
// a script literal must not carry.
std::optional<std::vector<std::string>> createStartProgramVideoVBS(const RecorderTexts& t);
std::optional<std::vector<std::string>> createStartVideoVBS(const RecorderTexts& t);
std::vector<std::string> createFinishVideoVBS();
std::optional<std::vector<std::string>> createFinishProgramVideoVBS(const RecorderTexts& t);
// A text as a script string literal: in double quotes, inner ones doubled.
std::string vbsLiteral(const std::string& text);

// What films. Each step answers with an exit status (0: done) and, when it
// fails, why.
class Capture {
public:
    struct Status {
        int exitStatus = 0;
        std::string message;
    };
    virtual ~Capture() = default;
    virtual Status startProgram() = 0;
    virtual Status startFilm(const std::filesystem::path& file) = 0;
    virtual Status finishFilm() = 0;
    virtual Status closeProgram() = 0;
};

// ffmpeg's X11 capture of the game window (the whole display when `window`
// tells none), started and stopped through `shell`.
std::unique_ptr<Capture> makeX11Capture(engine::Shell& shell, std::function<std::optional<engine::WindowArea>()> window);

class VideoRecorder {
public:
    static constexpr const char* PreloadScene = sceneNames::ConsoleVideoRecordingPreload;
    static constexpr const char* SettingsScene = sceneNames::ConsoleVideoRecordingSettings;
    static constexpr const char* NotStarted = "Не запущена програма запису відео";
    // The pause on the preload screen before a film starts, and between the
    // start of a film and the opening of its riddle, ms.
    static constexpr std::int64_t PreloadMs = 1500;
    static constexpr std::int64_t OpenDelayMs = 300;

    struct Options {
        std::optional<int> riddleStart, riddleFinish;
        bool printComment = false;
        bool notDeleteTempFiles = false;
    };
    // Opens thematic riddle `number` on the loading screen; false and why
    // when there is no record of it.
    using OpenRiddle = std::function<bool(int number, std::string& error)>;

    // The settings record as it stands in its file (an empty object when it cannot be read).
    using ReadSettings = std::function<engine::Json()>;

    VideoRecorder(engine::Runtime& runtime, ReadSettings readSettings, OpenRiddle openRiddle,
                  std::unique_ptr<Capture> capture);
    ~VideoRecorder();

    void init() { init(Options()); }
    void init(const Options& options);
    void setStartFinish();
    bool startProgramVideoRecording();
    bool stopProgramVideoRecording();
    // The record button: the first film starts from the preload screen.
    bool beginBatch();
    // The preload screen's timer: starts the film of the current number.
    void startRecording();
    // The result overlay's hook: ends the film, then the next number or the end.
    void finishRecording();

    int riddleStart() const { return riddleStart_; }
    int riddleFinish() const { return riddleFinish_; }
    int riddleActivity() const { return riddleActivity_; }
    bool startingProgramVideoRecording() const { return started_; }
    // From the record button to the end of the last film (or a halt).
    bool batchRunning() const { return batch_; }
    // The last error, empty after a success.
    const std::string& lastError() const { return lastError_; }
    // Where the film of a riddle number is written.
    std::filesystem::path filmPath(int number) const;

    static const std::vector<std::string>& scriptNames();

private:
    RecorderTexts texts() const;
    bool saveAsTxtFile(const std::vector<std::string>& lines, const std::string& name);
    bool executeBat(const std::string& name, const std::function<Capture::Status()>& act);
    void deleteTempFiles();
    void gotoSceneStartVideo();
    void gotoSceneConcoleVideoRecordingSettings();
    bool fail(const std::string& message);

    engine::Runtime& runtime_;
    ReadSettings readSettings_;
    OpenRiddle openRiddle_;
    std::unique_ptr<Capture> capture_;
    int riddleStart_ = 1, riddleFinish_ = 1, riddleActivity_ = 1;
    bool started_ = false;
    bool batch_ = false;
    bool printComment_ = false;
    bool notDeleteTempFiles_ = false;
    std::string lastError_;
    engine::TimerId openTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace console
