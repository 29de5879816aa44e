#include <engine/runtime.hpp>

#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Removed objects live on until the next safe point, outside the tree.
bool onStage(const DisplayObject& o) {
    const DisplayObject* top = &o;
    while (top->parent()) top = top->parent();
    return top->name == "stage" && top->kind() == ObjectKind::Group;
}

bool hitsObject(const DisplayObject& o, Point content) {
    Point local = o.contentToLocal(content);
    return o.localBounds().contains(local);
}

// Objects under `p` that listen for touches, topmost first. A group with a clip
// hides what lies outside the clip. Hidden objects are skipped unless hit-testable.
void collectHits(DisplayObject& o, Point p, std::vector<DisplayObject*>& out, bool ancestorsShown) {
    bool shown = ancestorsShown && o.isVisible && o.alpha > 0;
    if (!shown && !o.isHitTestable) return;
    if (o.kind() == ObjectKind::Group) {
        auto& g = static_cast<Group&>(o);
        if (g.clip && !g.clip->contains(g.contentToLocal(p))) return;
        for (int i = g.numChildren() - 1; i >= 0; --i) collectHits(g.child(i), p, out, shown);
        if (g.hasTouchListeners() && hitsObject(g, p)) out.push_back(&g);
        return;
    }
    if (o.hasTouchListeners() && hitsObject(o, p)) out.push_back(&o);
}
}  // namespace

Runtime::Runtime(Services services, Size contentSize, int pw, int ph)
    : services_(std::move(services)), screen_(contentSize, pw, ph) {
    assert(services_.text && services_.images);
    display_ = std::make_unique<Display>(*services_.text, *services_.images, screen_);
    sceneLayer_ = &display_->newGroup(display_->stage());
    sceneLayer_->name = "sceneLayer";
    topLayer_ = &display_->newGroup(display_->stage());
    topLayer_->name = "topLayer";
    scenes_ = std::make_unique<SceneManager>(*this, *sceneLayer_);
}

Runtime::~Runtime() {
    scenes_.reset();
    // The tree goes while timers and listeners still exist, so that objects
    // may unregister themselves as they are destroyed.
    display_->stage().removeAll();
    display_->collectGarbage();
}

ListenerId Runtime::addKeyListener(std::function<bool(const KeyEvent&)> fn) {
    keyListeners_[nextListener_] = std::move(fn);
    return nextListener_++;
}
ListenerId Runtime::addSystemListener(std::function<void(const SystemEvent&)> fn) {
    systemListeners_[nextListener_] = std::move(fn);
    return nextListener_++;
}
ListenerId Runtime::addResizeListener(std::function<void()> fn) {
    resizeListeners_[nextListener_] = std::move(fn);
    return nextListener_++;
}
ListenerId Runtime::addEnterFrameListener(std::function<void(std::int64_t)> fn) {
    frameListeners_[nextListener_] = std::move(fn);
    return nextListener_++;
}
void Runtime::removeListener(ListenerId id) {
    keyListeners_.erase(id);
    systemListeners_.erase(id);
    resizeListeners_.erase(id);
    frameListeners_.erase(id);
}

void Runtime::step(std::int64_t now) {
    if (now > now_) now_ = now;
    timers_.fireDue(now_);
    transitions_.update(now_);
    auto frame = frameListeners_;  // listeners may remove themselves
    for (auto& [id, fn] : frame) {
        if (frameListeners_.count(id)) fn(now_);
    }
    if (services_.http) services_.http->poll();
    safePoint();
}

std::int64_t Runtime::nextFrameDue(std::int64_t frameMs) const {
    const bool busy = transitions_.anyRunning() || !frameListeners_.empty() ||
                      (services_.http && services_.http->activeCount() > 0);
    if (busy) return now_ + frameMs;
    return timers_.nextDue();
}

bool Runtime::renderIfChanged(Graphics& graphics, bool force) {
    const std::uint64_t fingerprint = display_->fingerprint();
    if (!force && drawnFingerprint_ == fingerprint) return false;
    display_->render(graphics);
    drawnFingerprint_ = fingerprint;
    return true;
}

void Runtime::safePoint() {
    scenes_->applyPending();
    display_->collectGarbage();
}

std::vector<DisplayObject*> Runtime::hitList(Point pos) {
    std::vector<DisplayObject*> hits;
    collectHits(*topLayer_, pos, hits, true);
    // Scenes: the overlay first; a modal overlay hides the scenes beneath.
    Scene* ov = scenes_->overlay();
    if (ov) collectHits(ov->view(), pos, hits, true);
    if (!ov || !scenes_->overlayIsModal()) {
        for (int i = sceneLayer_->numChildren() - 1; i >= 0; --i) {
            DisplayObject& v = sceneLayer_->child(i);
            if (ov && &v == &ov->view()) continue;
            collectHits(v, pos, hits, true);
        }
    }
    return hits;
}

bool Runtime::dispatchTouch(TouchPhase phase, Point pos, int pointerId) {
    TouchEvent e;
    e.phase = phase;
    e.pos = pos;
    e.time = now_;
    e.id = pointerId;
    if (phase == TouchPhase::Began) {
        touches_[pointerId] = Touch{pos, now_, false};
    }
    auto t = touches_.find(pointerId);
    if (t == touches_.end()) return false;  // moves without a press (mouse hover)
    e.start = t->second.start;
    if (std::hypot(pos.x - e.start.x, pos.y - e.start.y) > Runtime::TapSlop) t->second.moved = true;
    bool tap = phase == TouchPhase::Ended && !t->second.moved;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(t);

    bool consumed = false;
    DisplayObject* consumer = nullptr;
    Scene* ov = scenes_->overlay();
    bool modal = ov && scenes_->overlayIsModal();
    if (DisplayObject* f = display_->focus()) {
        consumed = f->dispatchTouch(e);
        consumer = f;
        consumed = true;  // a focused object takes every phase
    } else {
        std::vector<DisplayObject*> hits = hitList(pos);
        std::vector<std::weak_ptr<void>> alive;
        for (auto* h : hits) alive.push_back(h->liveness());
        for (size_t i = 0; i < hits.size(); ++i) {
            if (alive[i].expired()) continue;
            if (hits[i]->dispatchTouch(e)) {
                consumed = true;
                consumer = hits[i];
                break;
            }
        }
        if (consumed && display_->focus()) consumer = display_->focus();
        if (modal) consumed = true;
    }
    std::weak_ptr<void> consumerAlive = consumer ? consumer->liveness() : std::weak_ptr<void>{};
    // A consumer that removed itself on release (a button closing its overlay)
    // ends the touch: its release must not land as a tap on what lay beneath.
    bool consumerGone = consumer && (consumerAlive.expired() || !onStage(*consumer));
    if (tap && !consumerGone) {
        // Taps reach the objects above whatever took the touch itself.
        std::vector<DisplayObject*> hits = hitList(pos);
        for (DisplayObject* h : hits) {
            if (consumer && !consumerAlive.expired() && h == consumer) break;
            if (h->dispatchTap(e)) {
                consumed = true;
                break;
            }
        }
    }
    safePoint();
    return consumed;
}

bool Runtime::dispatchKey(const KeyEvent& e) {
    bool consumed = false;
    if (textTarget_ && textTarget_->onKey(e)) {
        consumed = true;
    } else {
        auto listeners = keyListeners_;
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if (!keyListeners_.count(it->first)) continue;
            if (it->second(e)) {
                consumed = true;
                break;
            }
        }
    }
    safePoint();
    return consumed;
}

void Runtime::dispatchSystem(const SystemEvent& e) {
    auto listeners = systemListeners_;
    for (auto& [id, fn] : listeners) {
        if (systemListeners_.count(id)) fn(e);
    }
    safePoint();
}

void Runtime::resize(int pw, int ph) {
    screen_.resize(pw, ph);
    auto listeners = resizeListeners_;
    for (auto& [id, fn] : listeners) {
        if (resizeListeners_.count(id)) fn();
    }
    safePoint();
}

void Runtime::textInput(const std::string& text) {
    if (textTarget_) textTarget_->onTextInput(text);
    safePoint();
}

void Runtime::textEditing(const std::string& composition, int cursor) {
    if (textTarget_) textTarget_->onTextEditing(composition, cursor);
    safePoint();
}

}  // namespace engine
