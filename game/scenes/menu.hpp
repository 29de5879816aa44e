// The main menu. Building it starts the advertising service once per run;
// for now it shows the app's name so that a player sees where the logo
// screen has led.
#pragma once

#include <engine/scene.hpp>

struct AppContext;

class Menu : public engine::Scene {
public:
    explicit Menu(AppContext& app) : app_(app) {}
    void create(const std::any& params) override;

private:
    AppContext& app_;
};
