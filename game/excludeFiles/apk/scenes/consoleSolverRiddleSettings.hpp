// The solver settings screen `excludeFiles.apk.scenes.consoleSolverRiddleSettings`:
// the master switch of the automatic solver, its four option switches and
// its three delays (ms), each a settings record key. The option switches and
// the delay fields are shown only while the master switch is on; their
// labels always.
//
// A delay field stores its text as a number 60 ms after editing ends or is
// submitted, and once more as the screen starts to hide when its text
// differs from the stored value; a text that is not a whole number from 0 to
// 60000 removes the key instead, and the start-up repair gives it 1000 again
// at the next start. The solver reads the delays once per run of the app;
// the saves overlay reads the save and load delays at every opening.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct AppContext;
namespace engine {
class Switch;
class Text;
class TextField;
}  // namespace engine

namespace console {

// The number a delay field's text stands for: a whole number 0..60000 written
// in decimal digits; nothing for any other text (the empty one included).
std::optional<int> delayFieldValue(std::string_view text);

}  // namespace console

class ConsoleSolverRiddleSettings : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ConsoleSolverRiddleSettings;
    static constexpr int MaxDelay = 60000;

    explicit ConsoleSolverRiddleSettings(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    struct Field {
        const char* key;
        engine::TextField* field = nullptr;
    };
    void updateVisibility();
    void storeField(const Field& f);
    // The stored value of `key` as a field shows it: a number in digits, a
    // text as it stands, nothing else.
    std::string storedText(const char* key) const;

    AppContext& app_;
    engine::Switch* master_ = nullptr;
    std::array<engine::Switch*, 4> options_{};
    std::array<Field, 3> fields_{};
    bool left_ = false;
};
