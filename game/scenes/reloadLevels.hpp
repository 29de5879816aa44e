// The relay `scenes.reloadLevels`: on creation it removes the catalogue and
// enters it again, at once, with the parameters it was given, so that a page
// turn rebuilds the catalogue from the settings record. It holds no state.
#pragma once

#include "lib/sceneNames.hpp"
#include "scenes/levels.hpp"

#include <engine/scene.hpp>

struct ReloadLevelsParams {
    engine::SceneEffect effect = engine::SceneEffect::CrossFade;
    LevelsParams options;  // the catalogue's own parameters
};

class ReloadLevels : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ReloadLevels;
    void create(const std::any& params) override;
};
