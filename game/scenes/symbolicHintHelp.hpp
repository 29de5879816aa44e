// The symbolic-hint help `scenes.symbolicHintHelp`: the legend of the
// symbolic hint notation over the dimmed settings screen, closed by its OK
// button. It hands nothing back, and the back key does not watch it.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <optional>
#include <string>

struct AppContext;

// The opener's parameters (SceneOptions::params holds one by value).
struct SymbolicHintHelpParams {
    std::optional<std::string> text;  // the legend; none shows "Test message"
    std::string id;                   // the settings screen's "symbolicHintHelp"; not read
};

class SymbolicHintHelp : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::SymbolicHintHelp;
    static constexpr const char* OpenFlag = "thisOpenSymbolicHintHelp";

    explicit SymbolicHintHelp(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    AppContext& app_;
};
