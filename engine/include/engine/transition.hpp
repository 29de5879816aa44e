// Transitions of position, scale, rotation and alpha with easing, on the
// engine clock. A transition ends by itself when its object is destroyed.
#pragma once

#include <engine/display.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

enum class Easing {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutBounce,
};

// Eased progress for linear progress t in 0..1.
double ease(Easing easing, double t);

using TransitionId = std::uint64_t;

struct TransitionParams {
    std::int64_t time = 500;  // ms
    std::int64_t delay = 0;   // ms before it starts
    Easing easing = Easing::Linear;
    std::optional<double> x, y, alpha, xScale, yScale, rotation;
    std::function<void()> onComplete;  // not called when cancelled
};

class Transitions {
public:
    explicit Transitions(const std::int64_t& now) : now_(now) {}

    TransitionId to(DisplayObject& object, TransitionParams params);
    bool cancel(TransitionId id);
    void cancel(const DisplayObject& object);
    void pause(TransitionId id);
    void resume(TransitionId id);
    bool isRunning(TransitionId id) const { return items_.count(id) != 0; }
    std::size_t size() const { return items_.size(); }
    // Whether any transition moves at the current time (paused ones do not).
    bool anyRunning() const;

    // Engine internals: brings every transition to `now`.
    void update(std::int64_t now);

private:
    struct Prop {
        double DisplayObject::*field;
        double from;
        double to;
        bool started = false;
    };
    struct Item {
        DisplayObject* object;
        std::weak_ptr<void> alive;
        TransitionParams params;
        std::int64_t start;
        std::int64_t pausedAt = -1;
        std::vector<Prop> props;
    };
    const std::int64_t& now_;
    TransitionId nextId_ = 1;
    std::map<TransitionId, Item> items_;
};

}  // namespace engine
