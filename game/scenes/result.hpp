// The result overlay `scenes.result`: congratulates the player on a solved
// riddle with the solving time and offers Back (stay on the solved board),
// Next (on to the riddle list of the riddle's kind), Share and Rate. As it
// starts to hide it tells the scene beneath which of Back or Next closed it.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/play/riddleKind.hpp"

#include <engine/audio.hpp>
#include <engine/scene.hpp>

#include <cstdint>
#include <functional>
#include <string>

struct AppContext;

// The hand-back of the result overlay, implemented by the scene that opens it
// (the play screen). Called once, as the overlay starts to hide: next is true
// after Next, false after Back or the back key.
struct SceneResultHandler {
    virtual ~SceneResultHandler() = default;
    virtual void sceneResultHandler(bool next) = 0;
};

// What the play screen hands over (SceneOptions::params holds one by value).
struct ResultParams : play::KindFlags {
    play::LevelKey level = play::LevelKey::number(0).value();
    std::int64_t seconds = 0;  // the clock's count when the board was found solved
};

class ResultOverlay : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::Result;
    // Ends the current solution-video recording of the developer console; the
    // overlay calls it after the configured delay while `videoRecording` is on.
    using FinishRecording = std::function<void()>;

    explicit ResultOverlay(AppContext& app, FinishRecording finishRecording = {})
        : app_(app), finishRecording_(std::move(finishRecording)) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    bool flagNextLevel() const { return flagNextLevel_; }

private:
    void close(bool next);
    void share();
    void rateApp();
    void logTap(const std::string& action, const std::string& itemId);

    AppContext& app_;
    FinishRecording finishRecording_;
    ResultParams params_;
    bool flagNextLevel_ = false;
    bool musicOn_ = false;
    bool videoRecording_ = false;
    std::int64_t recordingDelayMs_ = 0;
    bool handedBack_ = false;
    engine::SoundId win1_ = 0;
    engine::SoundId win2_ = 0;
};
