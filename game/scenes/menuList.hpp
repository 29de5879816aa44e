// The side menu `scenes.menuList`, opened by the main menu's settings icon:
// seven rows over the dimmed menu, to the settings, the feedback and star
// rating dialogs, the makers' other apps, the credits and about screens, and
// out of the game. A tap beside the rows closes it; it hands nothing back.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

struct AppContext;
namespace engine {
class Group;
}

class MenuList : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::MenuList;
    static constexpr const char* OpenFlag = "thisOpenMenuList";

    explicit MenuList(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void logTap(const char* action, const char* label);
    void logoIcon(engine::Group& row, double centre, double size);

    AppContext& app_;
};
