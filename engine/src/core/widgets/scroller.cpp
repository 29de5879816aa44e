#include "scroller.hpp"

#include <algorithm>
#include <cmath>

namespace engine::detail {

Group& frameScrollable(Runtime& runtime, Group& self, double width, double height,
                       const std::optional<Color>& background, const char* contentName) {
    self.clip = Rect{0, 0, width, height};
    RectObject& bg = runtime.display().newRect(self, 0, 0, width, height);
    bg.anchorX = 0;
    bg.anchorY = 0;
    bg.setFillColor(background.value_or(colors::Transparent));
    Group& content = runtime.display().newGroup(self);
    content.name = contentName;
    return content;
}

namespace {
// How much of a drag beyond an end the content follows.
constexpr double RubberBand = 0.5;
// The farthest a flick carries the content past an end before it bounces back.
constexpr double MaxOvershoot = 80;
}  // namespace

Scroller::Scroller(Runtime& runtime, std::weak_ptr<void> owner, std::function<void(Point)> apply,
                   std::function<ScrollLimits()> limits)
    : runtime_(runtime), owner_(std::move(owner)), apply_(std::move(apply)), limits_(std::move(limits)) {}

// The per-frame listener is not removed here: a widget may be destroyed while
// the runtime itself is being torn down. It removes itself on its next call,
// finding its owner expired.
Scroller::~Scroller() = default;

bool Scroller::canScrollX() const { return horizontal && (bounce || limits_().minX < 0); }
bool Scroller::canScrollY() const { return vertical && (bounce || limits_().minY < 0); }

double Scroller::rubberBand(double raw, double lo) const {
    if (!bounce) return std::clamp(raw, lo, 0.0);
    if (raw > 0) return raw * RubberBand;
    if (raw < lo) return lo + (raw - lo) * RubberBand;
    return raw;
}

namespace {
// The finger position that shows a (possibly stretched) offset: the inverse of the rubber band.
double unband(double pos, double lo) {
    if (pos > 0) return pos / RubberBand;
    if (pos < lo) return lo + (pos - lo) / RubberBand;
    return pos;
}
}  // namespace

void Scroller::grab(Point p, std::int64_t time) {
    stop();
    ScrollLimits lim = limits_();
    dragging_ = true;
    grabPoint_ = p;
    grabOffset_ = {unband(x_.pos, lim.minX), unband(y_.pos, lim.minY)};
    samples_.clear();
    samples_.push_back({time, p});
}

void Scroller::drag(Point p, std::int64_t time) {
    if (!dragging_) return;
    ScrollLimits lim = limits_();
    if (horizontal) x_.pos = rubberBand(grabOffset_.x + p.x - grabPoint_.x, lim.minX);
    if (vertical) y_.pos = rubberBand(grabOffset_.y + p.y - grabPoint_.y, lim.minY);
    samples_.push_back({time, p});
    while (samples_.size() > 2 && samples_.front().time < time - VelocityWindowMs) samples_.pop_front();
    apply();
}

void Scroller::release(std::int64_t time) {
    if (!dragging_) {
        settle();
        return;
    }
    dragging_ = false;
    while (!samples_.empty() && samples_.front().time < time - VelocityWindowMs) samples_.pop_front();
    Point v{0, 0};
    if (samples_.size() >= 2 && samples_.back().time > samples_.front().time) {
        double dt = static_cast<double>(samples_.back().time - samples_.front().time);
        v = {(samples_.back().pos.x - samples_.front().pos.x) / dt, (samples_.back().pos.y - samples_.front().pos.y) / dt};
    }
    samples_.clear();
    ScrollLimits lim = limits_();
    auto start = [&](Axis& a, double lo, double speed, bool enabled) {
        if (!enabled) return;
        if (a.pos > 0 || a.pos < lo) {
            settleAxis(a, lo);
        } else if (std::abs(speed) >= MinFlickSpeed) {
            a.mode = Mode::Momentum;
            a.from = a.pos;
            a.v0 = speed;
            a.start = time;
        }
    };
    start(x_, lim.minX, v.x, horizontal);
    start(y_, lim.minY, v.y, vertical);
    if (isMoving()) ensureTicking();
}

void Scroller::stop() {
    x_.mode = Mode::Idle;
    y_.mode = Mode::Idle;
    onComplete_ = {};
    stopTicking();
}

void Scroller::settle() {
    ScrollLimits lim = limits_();
    if (x_.mode == Mode::Idle) settleAxis(x_, lim.minX);
    if (y_.mode == Mode::Idle) settleAxis(y_, lim.minY);
    if (isMoving()) ensureTicking();
}

void Scroller::settleAxis(Axis& a, double lo) {
    double target = std::clamp(a.pos, lo, 0.0);
    if (target != a.pos) {
        startTween(a, target, bounce ? BounceBackMs : 0, Easing::OutQuad, false);
    } else {
        a.mode = Mode::Idle;
    }
}

void Scroller::startTween(Axis& a, double to, std::int64_t duration, Easing easing, bool thenSettle) {
    a.mode = Mode::Tween;
    a.from = a.pos;
    a.to = to;
    a.start = runtime_.now();
    a.duration = std::max<std::int64_t>(0, duration);
    a.easing = easing;
    a.thenSettle = thenSettle;
}

void Scroller::scrollTo(Point target, std::int64_t timeMs, std::function<void()> onComplete) {
    stop();
    ScrollLimits lim = limits_();
    Point t{horizontal ? std::clamp(target.x, lim.minX, 0.0) : x_.pos,
            vertical ? std::clamp(target.y, lim.minY, 0.0) : y_.pos};
    if (timeMs <= 0) {
        x_.pos = t.x;
        y_.pos = t.y;
        apply();
        if (onComplete) onComplete();
        return;
    }
    startTween(x_, t.x, timeMs, Easing::OutQuad, false);
    startTween(y_, t.y, timeMs, Easing::OutQuad, false);
    onComplete_ = std::move(onComplete);
    ensureTicking();
}

void Scroller::jumpTo(Point target) {
    stop();
    ScrollLimits lim = limits_();
    x_.pos = std::clamp(target.x, lim.minX, 0.0);
    y_.pos = std::clamp(target.y, lim.minY, 0.0);
    apply();
}

void Scroller::stepAxis(Axis& a, double lo, std::int64_t now) {
    if (a.mode == Mode::Momentum) {
        double e = static_cast<double>(now - a.start);
        double decay = std::exp(-e / DecayMs);
        a.pos = a.from + a.v0 * DecayMs * (1 - decay);
        double speed = a.v0 * decay;
        if (a.pos > 0 || a.pos < lo) {
            double limit = a.pos > 0 ? 0 : lo;
            a.pos = limit;
            if (bounce) {
                double dir = speed > 0 ? 1 : -1;
                double over = std::min(std::abs(speed) * OvershootMs * 0.5, MaxOvershoot);
                startTween(a, limit + dir * over, OvershootMs, Easing::OutQuad, true);
            } else {
                a.mode = Mode::Idle;
            }
        } else if (std::abs(speed) < StopSpeed) {
            a.mode = Mode::Idle;
        }
        return;
    }
    if (a.mode == Mode::Tween) {
        std::int64_t e = now - a.start;
        if (e >= a.duration) {
            a.pos = a.to;
            if (a.thenSettle) {
                settleAxis(a, lo);
            } else {
                a.mode = Mode::Idle;
            }
            return;
        }
        double k = ease(a.easing, static_cast<double>(e) / static_cast<double>(a.duration));
        a.pos = a.from + (a.to - a.from) * k;
    }
}

void Scroller::step(std::int64_t now) {
    ScrollLimits lim = limits_();
    stepAxis(x_, lim.minX, now);
    stepAxis(y_, lim.minY, now);
    if (!isMoving()) stopTicking();
    apply();
    if (!isMoving() && onComplete_) {
        auto done = std::move(onComplete_);
        onComplete_ = {};
        done();
    }
}

void Scroller::ensureTicking() {
    if (ticking_) return;
    auto id = std::make_shared<ListenerId>(0);
    ticking_ = id;
    Runtime* rt = &runtime_;
    std::weak_ptr<void> owner = owner_;
    *id = runtime_.addEnterFrameListener([rt, owner, id, this](std::int64_t now) {
        if (owner.expired()) {
            rt->removeListener(*id);
            return;
        }
        step(now);
    });
}

void Scroller::stopTicking() {
    if (!ticking_) return;
    runtime_.removeListener(*ticking_);
    ticking_.reset();
}

void Scroller::apply() { apply_(offset()); }

}  // namespace engine::detail
