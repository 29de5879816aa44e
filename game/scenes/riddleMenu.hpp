// The riddle menu `scenes.riddleMenu`: six rows over the dimmed play screen
// (home screen, start over, saves, tips, solution video, shop). The row picked
// becomes a status that the menu hands back to the play screen as it hides,
// which acts on it 120 ms later.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <string>

struct AppContext;
namespace engine {
class RectObject;
}

// The hand-back of the riddle menu: status is the row's ("backButton",
// "cleanButton", "loadSaveButton", "tipsForCellsButton", "youtubeButton",
// "shopButton") or "" when the menu was closed without a choice.
struct RiddleMenuHandler {
    virtual ~RiddleMenuHandler() = default;
    virtual void riddleMenuHandler(const std::string& status) = 0;
};

class RiddleMenu : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::RiddleMenu;
    static constexpr const char* OpenFlag = "thisOpenRiddleMenu";

    explicit RiddleMenu(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    static void open(engine::SceneManager& scenes);
    const std::string& status() const { return status_; }

private:
    void close(const std::string& status);

    AppContext& app_;
    std::string status_;
    bool handedBack_ = false;
    bool closing_ = false;
};
