#include "lib/backKey.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"

#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

#include <algorithm>

BackKeyAction decideBackKey(const BackKeyFacts& f) {
    if (f.keyName != "back" || f.phase != engine::KeyPhase::Up) return BackKeyAction::PassOn;
    // The engine's alert does not take the back key; leaving the key alone
    // keeps the screens behind the alert from changing under it.
    if (f.alertOpen) return BackKeyAction::PassOn;
    if (f.showDialog) return BackKeyAction::CloseDialog;
    if (f.watchedFlagSet) return BackKeyAction::HideOverlay;
    if (f.currentScene == sceneNames::Menu) {
        return f.platform == "Android" ? BackKeyAction::RequestExit : BackKeyAction::ExitProcess;
    }
    if (std::find(BackKeyIgnoredScenes.begin(), BackKeyIgnoredScenes.end(), f.currentScene) !=
        BackKeyIgnoredScenes.end()) {
        return BackKeyAction::Ignore;
    }
    return BackKeyAction::ReturnToMenu;
}

bool anyWatchedFlagSet(const engine::SceneManager& scenes) {
    return std::any_of(WatchedOverlayFlags.begin(), WatchedOverlayFlags.end(),
                       [&](std::string_view flag) { return scenes.getVariable(std::string(flag)); });
}

bool handleBackKey(AppContext& app, const engine::KeyEvent& event) {
    engine::Runtime& rt = app.runtime;
    engine::SceneManager& scenes = rt.scenes();
    BackKeyFacts facts;
    facts.keyName = event.keyName;
    facts.phase = event.phase;
    facts.alertOpen = rt.native().alertIsOpen();
    facts.showDialog = scenes.getVariable("showDialog");
    facts.watchedFlagSet = anyWatchedFlagSet(scenes);
    facts.currentScene = scenes.currentSceneName();
    facts.platform = app.deviceFacts.platform;
    switch (decideBackKey(facts)) {
        case BackKeyAction::PassOn: return false;
        case BackKeyAction::CloseDialog: app.dialogs.hideDialog(); break;
        case BackKeyAction::HideOverlay: scenes.hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs); break;
        case BackKeyAction::RequestExit: rt.native().requestExit(); break;
        case BackKeyAction::ExitProcess: app.exitProcess(); break;
        case BackKeyAction::Ignore: break;
        case BackKeyAction::ReturnToMenu: {
            engine::SceneOptions o;
            o.effect = engine::SceneEffect::CrossFade;
            o.time = config::SceneFadeMs;
            scenes.gotoSceneAfresh(sceneNames::Menu, std::move(o));
            break;
        }
    }
    return true;
}
