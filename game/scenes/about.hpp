// The about screen `scenes.about`: the game's version and logo, and links to
// the makers' pages: their developer page in the app store and their video
// channel as two rows, and their home page behind the logo. Its back
// control returns to the main menu. It reads and writes no files.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <string>

struct AppContext;

class About : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::About;
    // Shown when the platform reports no version of the app.
    static constexpr const char* FallbackVersion = "1.6.1";

    explicit About(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;

    // "Version: " and the app's version, or the fallback when it has none.
    static std::string versionText(const std::string& appVersion);

private:
    void buildDecoration(double left, double top);

    AppContext& app_;
};
