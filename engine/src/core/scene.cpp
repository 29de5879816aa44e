#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/scene.hpp>

#include <cassert>

namespace engine {

TimerId Scene::after(std::int64_t delayMs, std::function<void()> fn) {
    return runtime_->timers().performWithDelay(delayMs, [fn = std::move(fn)](const TimerEvent&) { fn(); }, 1, this);
}

TimerId Scene::every(std::int64_t delayMs, int iterations, std::function<void(const TimerEvent&)> fn) {
    return runtime_->timers().performWithDelay(delayMs, std::move(fn), iterations, this);
}

TimerId Scene::afterEvenIfHidden(std::int64_t delayMs, std::function<void()> fn) {
    return runtime_->timers().performWithDelay(delayMs, [fn = std::move(fn)](const TimerEvent&) { fn(); }, 1,
                                               lastingOwner());
}

SceneManager::SceneManager(Runtime& runtime, Group& layer) : runtime_(runtime), layer_(layer) {}

// Scenes still built are destroyed without their phases.
SceneManager::~SceneManager() { destroyAll(); }

void SceneManager::destroyAll() {
    pending_.clear();
    current_ = nullptr;
    overlay_ = nullptr;
    for (auto& [name, b] : built_) release(b);
    built_.clear();
    factories_.clear();
}

void SceneManager::release(Built& b) {
    runtime_.timers().cancelAll(b.scene.get());
    runtime_.timers().cancelAll(b.scene->lastingOwner());
    b.view->removeSelf();
}

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::gotoScene(const std::string& name, SceneOptions options) {
    pending_.push_back({Request::Kind::Goto, name, std::move(options)});
}

void SceneManager::showOverlay(const std::string& name, SceneOptions options) {
    pending_.push_back({Request::Kind::ShowOverlay, name, std::move(options)});
}

void SceneManager::hideOverlay(SceneEffect effect, std::int64_t time) {
    SceneOptions o;
    o.effect = effect;
    o.time = time;
    pending_.push_back({Request::Kind::HideOverlay, "", std::move(o)});
}

void SceneManager::gotoSceneAfresh(const std::string& name, SceneOptions options) {
    removeScene(name);
    gotoScene(name, std::move(options));
}

void SceneManager::showOverlayAfresh(const std::string& name, SceneOptions options) {
    removeScene(name);
    showOverlay(name, std::move(options));
}

void SceneManager::removeScene(const std::string& name) {
    pending_.push_back({Request::Kind::Remove, name, {}});
}

std::string SceneManager::currentSceneName() const { return current_ ? current_->sceneName() : ""; }
std::string SceneManager::overlayName() const { return overlay_ ? overlay_->sceneName() : ""; }

Scene* SceneManager::findScene(const std::string& name) const {
    auto it = built_.find(name);
    return it == built_.end() ? nullptr : it->second.scene.get();
}

bool SceneManager::getVariable(const std::string& name) const {
    auto it = variables_.find(name);
    return it != variables_.end() && it->second;
}

void SceneManager::applyPending() {
    if (applying_) return;
    applying_ = true;
    while (!effectRunning_ && !pending_.empty()) {
        Request r = std::move(pending_.front());
        pending_.pop_front();
        switch (r.kind) {
            case Request::Kind::Goto: doGoto(r); break;
            case Request::Kind::ShowOverlay: doShowOverlay(r); break;
            case Request::Kind::HideOverlay: doHideOverlay(r); break;
            case Request::Kind::Remove:
                if (current_ && current_->sceneName() == r.name) {
                    log::warn("removeScene: " + r.name + " is the current scene; kept");
                } else if (overlay_ && overlay_->sceneName() == r.name) {
                    log::warn("removeScene: " + r.name + " is the open overlay; kept");
                } else {
                    destroyScene(r.name);
                }
                break;
        }
    }
    applying_ = false;
}

Scene& SceneManager::build(const std::string& name, const std::any& params) {
    auto it = built_.find(name);
    if (it != built_.end()) return *it->second.scene;
    auto f = factories_.find(name);
    assert(f != factories_.end() && "scene not registered");
    std::unique_ptr<Scene> scene = f->second();
    Group& view = runtime_.display().newGroup(layer_);
    view.name = name;
    scene->runtime_ = &runtime_;
    scene->view_ = &view;
    scene->name_ = name;
    Scene& ref = *scene;
    built_.emplace(name, Built{std::move(scene), &view});
    ref.create(params);
    return ref;
}

void SceneManager::hideWill(Scene& scene) {
    scene.hide(ScenePhase::Will);
    // Nothing a scene delayed fires into it once it is on its way out.
    runtime_.timers().cancelAll(&scene);
}

void SceneManager::destroyScene(const std::string& name) {
    auto it = built_.find(name);
    if (it == built_.end()) return;
    it->second.scene->destroy();
    release(it->second);
    built_.erase(name);
}

void SceneManager::runEffect(Group* out, Group* in, SceneEffect effect, std::int64_t time, std::function<void()> done) {
    if (effect == SceneEffect::None || time <= 0) {
        if (in) in->alpha = 1;
        done();
        return;
    }
    effectRunning_ = true;
    auto finish = [this, done = std::move(done)] {
        effectRunning_ = false;
        done();
    };
    Transitions& tr = runtime_.transitions();
    if (effect == SceneEffect::CrossFade || !out || !in) {
        if (in) in->alpha = 0;
        TransitionParams p;
        p.time = time;
        if (in) {
            p.alpha = 1;
            p.onComplete = finish;
            tr.to(*in, p);
            if (out) {
                TransitionParams q;
                q.time = time;
                q.alpha = 0;
                tr.to(*out, q);
            }
        } else {
            p.alpha = 0;
            p.onComplete = finish;
            tr.to(*out, p);
        }
        return;
    }
    // Fade: out first, then in, half the time each.
    in->alpha = 0;
    TransitionParams first;
    first.time = time / 2;
    first.alpha = 0;
    first.onComplete = [this, in, time, finish, alive = in->liveness()] {
        if (alive.expired()) {
            finish();
            return;
        }
        TransitionParams second;
        second.time = time - time / 2;
        second.alpha = 1;
        second.onComplete = finish;
        runtime_.transitions().to(*in, second);
    };
    tr.to(*out, first);
}

void SceneManager::doGoto(Request& r) {
    if (current_ && current_->sceneName() == r.name) return;
    if (overlay_) {
        Request hide{Request::Kind::HideOverlay, "", {}};
        doHideOverlay(hide);
    }
    Scene* old = current_;
    Scene& next = build(r.name, r.options.params);
    Group& nextView = next.view();
    // Scenes stay below any overlay view.
    nextView.toFront();
    nextView.isVisible = true;
    nextView.alpha = 1;
    current_ = &next;
    next.show(ScenePhase::Will, r.options.params);
    if (old) hideWill(*old);
    Group* oldView = old ? &old->view() : nullptr;
    std::string oldName = old ? old->sceneName() : "";
    std::any params = r.options.params;
    runEffect(oldView, &nextView, r.options.effect, r.options.time, [this, oldName, params, nextName = r.name] {
        if (Scene* o = findScene(oldName); o && o != current_) {
            o->view().isVisible = false;
            o->view().alpha = 1;
            o->hide(ScenePhase::Did);
        }
        if (Scene* n = findScene(nextName); n && n == current_) n->show(ScenePhase::Did, params);
    });
}

void SceneManager::doShowOverlay(Request& r) {
    if (overlay_) {
        Request hide{Request::Kind::HideOverlay, "", {}};
        doHideOverlay(hide);
    }
    Scene& ov = build(r.name, r.options.params);
    ov.view().toFront();
    ov.view().isVisible = true;
    overlay_ = &ov;
    overlayModal_ = r.options.isModal;
    ov.show(ScenePhase::Will, r.options.params);
    std::any params = r.options.params;
    runEffect(nullptr, &ov.view(), r.options.effect, r.options.time, [this, params, name = r.name] {
        if (Scene* o = findScene(name); o && o == overlay_) o->show(ScenePhase::Did, params);
    });
}

void SceneManager::doHideOverlay(Request& r) {
    if (!overlay_) return;
    Scene* ov = overlay_;
    std::string name = ov->sceneName();
    hideWill(*ov);
    runEffect(&ov->view(), nullptr, r.options.effect, r.options.time, [this, name] {
        Scene* o = findScene(name);
        if (!o) return;
        o->hide(ScenePhase::Did);
        if (overlay_ == o) overlay_ = nullptr;
        destroyScene(name);
    });
}

}  // namespace engine
