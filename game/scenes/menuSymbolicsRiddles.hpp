// The symbolic riddles chooser (`scenes.menuSymbolicsRiddles`), a modal
// overlay over the main menu with two buttons: the static symbolic riddles of
// the catalogue and the generator screen of dynamic symbolic riddles. A touch
// that ends on the dimmed screen, or the back key, closes it and leaves the
// menu as it was. It hands nothing back.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

struct AppContext;

class MenuSymbolicsRiddles : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::MenuSymbolicsRiddles;
    static constexpr const char* OpenFlag = "thisOpenMenuSymbolicsRiddles";

    explicit MenuSymbolicsRiddles(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void choose(bool dynamic);

    AppContext& app_;
    bool closing_ = false;
};
