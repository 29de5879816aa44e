// The logo screen: a light veil over the dark background and the logo image,
// shown once per run at the application-start event. 2000 ms after it has
// appeared it supplies the consent default and opens the main menu.
#pragma once

#include <engine/scene.hpp>

struct AppContext;

class Preview : public engine::Scene {
public:
    explicit Preview(AppContext& app) : app_(app) {}
    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;

    // ms from the screen's appearance to the main menu.
    static constexpr std::int64_t WaitMs = 2000;

private:
    AppContext& app_;
};
