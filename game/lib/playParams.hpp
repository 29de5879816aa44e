// The play parameters: what a screen that starts a riddle hands to the
// loading screen `scenes.reloadRiddle`, and what the loading screen hands on,
// the very same record, to the play screen `scenes.riddle`.
//
// The record travels through the scene manager as a PlayParamsRef (a shared
// pointer in SceneOptions::params), so both screens see one object: the play
// screen receives exactly what the opener built, keys it does not read
// included. Openers build it with makePlayParams() or fill a PlayParams and
// wrap it themselves.
//
// The kind flags are inherited from play::KindFlags (thematicRiddle,
// symbolicRiddle, generatorSkletRiddle, dynamicSymbolicRiddle, usersRiddle),
// so a PlayParams passes wherever the kind rules take flags. A flag left
// false counts as absent. Openers set exactly one of the four main flags,
// generatorSkletRiddle only together with symbolicRiddle.
#pragma once

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/play/riddleKind.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <engine/scene.hpp>

#include <any>
#include <cstddef>
#include <memory>
#include <optional>

namespace play {

struct PlayParams : KindFlags {
    // The riddle's key within its kind: the riddle number (thematic and
    // static symbolic), a dynamic riddle record's `level`, a users' riddle's
    // list number, or the skeleton number of a generator-skeleton riddle.
    LevelKey level = LevelKey::number(0).value();
    // Hints per row of the hint list of the two symbolic kinds, 1..5; 1 when
    // the opener gives none.
    int countColumns = 1;
    // The riddle to play, finished by the opener (loaded from the library or
    // assembled); the loading screen loads nothing itself.
    riddles::RiddleRecord riddleData;
    // Passed along for the developer console and the dynamic generator;
    // neither screen reads them.
    std::optional<int> numberCategory;
    std::optional<int> numberAlgorithm;
    // The effect with which the loading screen enters the play screen; no
    // opener sets it, so the play screen is entered without one.
    std::optional<engine::SceneEffect> effect;
    // Rows the opener put above the riddle's own in `riddleData.data` (the
    // author, and the language and version, of a users' riddle); shown in
    // play, left out of a PDF of the riddle.
    std::size_t rowsAddedAbove = 0;
};

using PlayParamsRef = std::shared_ptr<PlayParams>;

inline PlayParamsRef makePlayParams() { return std::make_shared<PlayParams>(); }

// The record handed to a scene, or null when the scene got none (or
// something else).
inline PlayParamsRef playParamsOf(const std::any& params) {
    if (const PlayParamsRef* p = std::any_cast<PlayParamsRef>(&params)) return *p;
    return nullptr;
}

// The name under which the loading screen is registered, and how a screen
// starts a riddle: the loading screen is removed so it is built afresh, then
// entered with the game's cross-fade and the record.
inline constexpr const char* ReloadRiddleScene = sceneNames::ReloadRiddle;

inline void startRiddle(engine::SceneManager& scenes, PlayParamsRef params) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    o.params = std::move(params);
    scenes.gotoSceneAfresh(ReloadRiddleScene, std::move(o));
}

}  // namespace play
