// The console's video screens: the settings screen from which solution videos
// are set up and a batch is started, and the empty preload screen that paces
// a batch (each time it appears, the next film starts 1500 ms later).
#pragma once

#include "excludeFiles/apk/lib/videoRecorder.hpp"

#include <engine/scene.hpp>

#include <memory>

struct AppContext;
class ConsoleForm;

class ConsoleVideoRecordingSettings : public engine::Scene {
public:
    static constexpr const char* Name = console::VideoRecorder::SettingsScene;

    explicit ConsoleVideoRecordingSettings(AppContext& app);
    ~ConsoleVideoRecordingSettings() override;

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    // Keeps the start number not above the finish number; `changed` is the
    // field just stored.
    void orderRange(bool startChanged);
    void say(bool ok);

    AppContext& app_;
    std::unique_ptr<ConsoleForm> form_;
};

class ConsoleVideoRecordingPreload : public engine::Scene {
public:
    static constexpr const char* Name = console::VideoRecorder::PreloadScene;

    explicit ConsoleVideoRecordingPreload(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;

private:
    AppContext& app_;
};
