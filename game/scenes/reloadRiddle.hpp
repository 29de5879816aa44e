// The loading screen `scenes.reloadRiddle`: every riddle reaches the play
// screen through it. It shows a random quote and a turning logo for a fixed
// wait, then removes the play screen and enters it with the very play
// parameters it was given. Nothing on it reacts to touches; the back key
// does nothing while it is current.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/playParams.hpp"

#include <engine/scene.hpp>
#include <engine/transition.hpp>

#include <array>
#include <cstdint>

struct AppContext;
namespace engine {
class Image;
}

// The wait before the play screen opens, ms: 1000 for a skeleton riddle of
// the developer console's generator, 9000 for every other riddle.
std::int64_t loadingWaitMs(const play::KindFlags& flags);

class ReloadRiddle : public engine::Scene {
public:
    static constexpr const char* Name = play::ReloadRiddleScene;
    static constexpr const char* PlayScene = sceneNames::Riddle;
    static constexpr std::int64_t WaitMs = 9000;
    static constexpr std::int64_t SkeletonWaitMs = 1000;
    // One full turn of each logo copy, ms.
    static constexpr std::int64_t TurnMs = 3000;

    explicit ReloadRiddle(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void buildLogo();
    void buildQuote();
    void turn(std::size_t copy);

    AppContext& app_;
    play::PlayParamsRef params_;
    std::array<engine::Image*, 3> logos_{};
    std::array<engine::TransitionId, 3> turns_{};
    bool turning_ = false;
};
