// The credits screen `scenes.credits`: language by language, who wrote the
// game's texts, with an open translator slot where a language still wants
// an editor (a tap sends a translator mail for it), under a thanks text that
// circles the screen centre while it slowly turns. Its back control always
// leads to the main menu. It reads and writes no files.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/credits.hpp"

#include <engine/runtime.hpp>
#include <engine/scene.hpp>

#include <cstdint>

struct AppContext;
namespace engine {
class Text;
}

class Credits : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::Credits;

    explicit Credits(AppContext& app) : app_(app) {}
    ~Credits() override;

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void buildList();
    void placeThanks(std::int64_t now);
    void stopMotion();
    void openSlot(const std::string& lang);

    AppContext& app_;
    engine::Text* thanks_ = nullptr;
    std::int64_t start_ = 0;
    engine::ListenerId frames_ = 0;
};
