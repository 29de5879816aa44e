#include "scenes/reloadLevels.hpp"

#include <engine/runtime.hpp>

void ReloadLevels::create(const std::any& params) {
    ReloadLevelsParams relay;
    if (const auto* p = std::any_cast<ReloadLevelsParams>(&params)) relay = *p;
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = relay.effect;
    o.time = 0;
    o.params = relay.options;
    scenes.gotoSceneAfresh(Levels::Name, std::move(o));
}
