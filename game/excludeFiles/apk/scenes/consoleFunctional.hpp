// The console menu `excludeFiles.apk.scenes.consoleFunctional`, the entry to
// the developer console (the main menu's "C" button, desktop simulator
// only): the step-logging switch, which sets the run's
// `flagSaveRiddleSolvingSteps` (never stored), and the buttons of the other
// console screens. It keeps no state of its own and reads no settings.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>

struct AppContext;
namespace engine {
class Text;
}

class ConsoleFunctional : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ConsoleFunctional;

    explicit ConsoleFunctional(AppContext& app);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void paintSwitchLabel();

    AppContext& app_;
    ScreenMessages messages_;
    engine::Text* switchLabel_ = nullptr;
};
