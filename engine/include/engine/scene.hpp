// Named scenes with create, show ("will" and "did"), hide ("will" and "did")
// and destroy phases; going to a scene, overlays, removal and scene variables.
// Changes asked for during an event are applied at the next safe point of the
// frame, one after another, each after a running scene effect has ended.
#pragma once

#include <engine/display.hpp>
#include <engine/timer.hpp>

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class SceneManager;

enum class ScenePhase { Will, Did };

class Scene {
public:
    virtual ~Scene() = default;

    // Called once when the scene is built, before its first show.
    virtual void create(const std::any& /*params*/) {}
    virtual void show(ScenePhase /*phase*/, const std::any& /*params*/) {}
    virtual void hide(ScenePhase /*phase*/) {}
    // Called before the scene's view and the scene are destroyed.
    virtual void destroy() {}

    Group& view() { return *view_; }
    Runtime& runtime() { return *runtime_; }
    const std::string& sceneName() const { return name_; }

    // Timers owned by the scene: its delayed actions. They are cancelled when
    // the scene starts to hide (after its "will" phase of hiding has run) and
    // when it is destroyed, so none fires into a scene that is gone.
    TimerId after(std::int64_t delayMs, std::function<void()> fn);
    TimerId every(std::int64_t delayMs, int iterations, std::function<void(const TimerEvent&)> fn);
    // A wait that goes on when the scene hides and ends only with the scene:
    // for the rare action that must happen whatever is shown by then (the
    // logo screen's consent default). It must not draw into the scene.
    TimerId afterEvenIfHidden(std::int64_t delayMs, std::function<void()> fn);

private:
    friend class SceneManager;
    // The owner tag of the waits that outlast a hide.
    const void* lastingOwner() const { return &name_; }
    Runtime* runtime_ = nullptr;
    Group* view_ = nullptr;
    std::string name_;
};

// Effects of scene changes. "fade" fades the old scene out and the new one in
// (half the time each); "crossFade" does both at once.
enum class SceneEffect { None, Fade, CrossFade };

struct SceneOptions {
    SceneEffect effect = SceneEffect::None;
    std::int64_t time = 0;  // ms
    std::any params;
    bool isModal = true;    // overlays only: touches do not reach the scene beneath
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Runtime& runtime, Group& sceneLayer);
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

    void gotoScene(const std::string& name, SceneOptions options = {});
    void showOverlay(const std::string& name, SceneOptions options = {});
    void hideOverlay(SceneEffect effect = SceneEffect::None, std::int64_t time = 0);
    // Destroys a built scene that is neither current nor the open overlay.
    void removeScene(const std::string& name);
    // Destroys every built scene, the current one and the overlay included,
    // at once and without their phases, and forgets the factories and the
    // changes still queued: the code that registered them is going (the
    // game's context, whose screens hold it).
    void destroyAll();
    // Removes the scene, so that it is built afresh, and goes to it or shows
    // it as the overlay.
    void gotoSceneAfresh(const std::string& name, SceneOptions options = {});
    void showOverlayAfresh(const std::string& name, SceneOptions options = {});

    // Names of the current scene and the open overlay ("" when none).
    std::string currentSceneName() const;
    std::string overlayName() const;
    Scene* currentScene() const { return current_; }
    Scene* overlay() const { return overlay_; }
    // The scene beneath the open overlay (the one that opened it).
    Scene* sceneBeneath() const { return overlay_ ? current_ : nullptr; }
    Scene* findScene(const std::string& name) const;
    bool isBuilt(const std::string& name) const { return built_.count(name) != 0; }
    bool overlayIsModal() const { return overlay_ && overlayModal_; }
    // True while a scene change or its effect is under way.
    bool isBusy() const { return effectRunning_ || !pending_.empty(); }

    // Scene variables (the overlay-open flags and the like); false when unset.
    void setVariable(const std::string& name, bool value) { variables_[name] = value; }
    bool getVariable(const std::string& name) const;

    // Engine internals: applies queued changes; called at safe points.
    void applyPending();

private:
    struct Request {
        enum class Kind { Goto, ShowOverlay, HideOverlay, Remove } kind;
        std::string name;
        SceneOptions options;
    };
    struct Built {
        std::unique_ptr<Scene> scene;
        Group* view;
    };
    Scene& build(const std::string& name, const std::any& params);
    // The "will" phase of hiding, then the end of the scene's timers.
    void hideWill(Scene& scene);
    void destroyScene(const std::string& name);
    // A scene going: its timers end and its view leaves the tree.
    void release(Built& b);
    void doGoto(Request& r);
    void doShowOverlay(Request& r);
    void doHideOverlay(Request& r);
    void runEffect(Group* out, Group* in, SceneEffect effect, std::int64_t time, std::function<void()> done);

    Runtime& runtime_;
    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, Built> built_;
    Scene* current_ = nullptr;
    Scene* overlay_ = nullptr;
    bool overlayModal_ = true;
    bool effectRunning_ = false;
    bool applying_ = false;
    std::deque<Request> pending_;
    std::map<std::string, bool> variables_;
};

}  // namespace engine
