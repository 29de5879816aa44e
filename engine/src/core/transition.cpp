#include <engine/transition.hpp>

#include <cmath>

namespace engine {

namespace {
constexpr double Pi = 3.14159265358979323846;

double outBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
}  // namespace

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double s = 1.70158;
    switch (e) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return t * (2 - t);
        case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1 - std::pow(1 - t, 3);
        case Easing::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Easing::InSine: return 1 - std::cos(t * Pi / 2);
        case Easing::OutSine: return std::sin(t * Pi / 2);
        case Easing::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Easing::InExpo: return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Easing::OutExpo: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Easing::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Easing::InBack: return (s + 1) * t * t * t - s * t * t;
        case Easing::OutBack: return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2);
        case Easing::InOutBack: {
            const double s2 = s * 1.525;
            return t < 0.5 ? (std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                           : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        }
        case Easing::OutBounce: return outBounce(t);
    }
    return t;
}

TransitionId Transitions::to(DisplayObject& object, TransitionParams params) {
    Item item{&object, object.liveness(), std::move(params), now_, -1, {}};
    auto add = [&](const std::optional<double>& target, double DisplayObject::*field) {
        if (target) item.props.push_back({field, 0, *target, false});
    };
    add(item.params.x, &DisplayObject::x);
    add(item.params.y, &DisplayObject::y);
    add(item.params.alpha, &DisplayObject::alpha);
    add(item.params.xScale, &DisplayObject::xScale);
    add(item.params.yScale, &DisplayObject::yScale);
    add(item.params.rotation, &DisplayObject::rotation);
    TransitionId id = nextId_++;
    items_.emplace(id, std::move(item));
    return id;
}

bool Transitions::cancel(TransitionId id) { return items_.erase(id) != 0; }

void Transitions::cancel(const DisplayObject& object) {
    for (auto it = items_.begin(); it != items_.end();) {
        it = it->second.object == &object ? items_.erase(it) : std::next(it);
    }
}

void Transitions::pause(TransitionId id) {
    auto it = items_.find(id);
    if (it != items_.end() && it->second.pausedAt < 0) it->second.pausedAt = now_;
}

void Transitions::resume(TransitionId id) {
    auto it = items_.find(id);
    if (it != items_.end() && it->second.pausedAt >= 0) {
        it->second.start += now_ - it->second.pausedAt;
        it->second.pausedAt = -1;
    }
}

bool Transitions::anyRunning() const {
    for (const auto& [id, item] : items_) {
        if (item.pausedAt < 0) return true;
    }
    return false;
}

void Transitions::update(std::int64_t now) {
    std::vector<std::function<void()>> completed;
    for (auto it = items_.begin(); it != items_.end();) {
        Item& item = it->second;
        if (item.alive.expired()) {
            it = items_.erase(it);
            continue;
        }
        if (item.pausedAt >= 0) {
            ++it;
            continue;
        }
        std::int64_t elapsed = now - item.start - item.params.delay;
        if (elapsed < 0) {
            ++it;
            continue;
        }
        double t = item.params.time > 0 ? static_cast<double>(elapsed) / static_cast<double>(item.params.time) : 1;
        bool done = t >= 1;
        double k = done ? 1 : ease(item.params.easing, t);
        for (Prop& p : item.props) {
            // The start value is read when the transition starts, after its delay.
            if (!p.started) {
                p.from = item.object->*p.field;
                p.started = true;
            }
            item.object->*p.field = p.from + (p.to - p.from) * k;
        }
        if (done) {
            if (item.params.onComplete) completed.push_back(std::move(item.params.onComplete));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : completed) fn();
}

}  // namespace engine
