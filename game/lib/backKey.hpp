// The back key: one policy for the whole app, decided here and acted on by
// the handler that the start-up road installs. On release of "back": close
// the kit's dialog, else hide the open overlay when a watched overlay-open
// flag is set, else end the app from the main menu, else ignore the key on
// the loading and consent screens, else rebuild and show the main menu.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/events.hpp>

#include <array>
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}
struct AppContext;

// The overlay-open flags the back key tests, in the order it tests them.
// thisOpenUsersRiddlesDetailsRiddle is set by no screen and tested all the same.
inline constexpr std::array<std::string_view, 16> WatchedOverlayFlags = {
    "thisOpenSceneDialogOkBack",     "thisOpenActivity",
    "thisOpenResult",                "thisOpenSceneRewardedVideo",
    "thisOpenSceneShop",             "thisOpenMenuList",
    "thisOpenClientMessage",         "thisOpenLoadSaveRiddle",
    "thisOpenMenuSymbolicsRiddles",  "thisOpenUsersRiddlesFilters",
    "thisOpenUsersRiddlesLanguages", "thisOpenUsersRiddlesAuthors",
    "thisOpenUsersRiddlesDetailsRiddle", "thisOpenRiddleMenu",
    "thisOpenDetailsRiddle",         "thisOpenBecomeTranslator",
};

// Scenes on which the key does nothing.
inline constexpr std::array<std::string_view, 4> BackKeyIgnoredScenes = {
    sceneNames::ReloadRiddle, sceneNames::Gdpr, sceneNames::GdprYes, sceneNames::GdprNo};

enum class BackKeyAction {
    PassOn,        // not consumed: another key, the press, or a native alert is open
    CloseDialog,   // hideDialog() of the modal dialog kit
    HideOverlay,   // the open overlay, fade over 60 ms
    RequestExit,   // Android: ask the platform to end the app
    ExitProcess,   // elsewhere: end the process at once
    Ignore,        // consumed, nothing happens
    ReturnToMenu,  // remove scenes.menu and go to it, cross-fade over 60 ms
};

struct BackKeyFacts {
    std::string keyName;
    engine::KeyPhase phase = engine::KeyPhase::Down;
    bool alertOpen = false;       // a native alert is up (it does not take the key itself)
    bool showDialog = false;      // scene variable of the modal dialog kit
    bool watchedFlagSet = false;  // any of WatchedOverlayFlags
    std::string currentScene;
    std::string platform;         // the device's platform name ("Android", ...)
};

BackKeyAction decideBackKey(const BackKeyFacts& facts);

bool anyWatchedFlagSet(const engine::SceneManager& scenes);

// Gathers the facts at the moment of the event, acts, and answers whether the
// event is consumed.
bool handleBackKey(AppContext& app, const engine::KeyEvent& event);
