// The motion shared by scroll and table views: dragging with a rubber band
// beyond the ends, momentum after a flick, the bounce back and timed scrolls,
// all driven by the engine clock through a per-frame listener that exists
// only while something moves.
#pragma once

#include <engine/geometry.hpp>
#include <engine/runtime.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace engine::detail {

// Frames a scrolling container: clips it to its box, draws the background
// (which also gives the whole box to hit-testing) and makes the content group.
Group& frameScrollable(Runtime& runtime, Group& self, double width, double height,
                       const std::optional<Color>& background, const char* contentName);

// Allowed offsets of the content on each axis: from `min` (scrolled to the
// end, <= 0) to 0.
struct ScrollLimits {
    double minX = 0;
    double minY = 0;
};

class Scroller {
public:
    // Momentum decays as exp(-t / DecayMs).
    static constexpr double DecayMs = 325;
    // Flicks slower than this (content units per ms) give no momentum.
    static constexpr double MinFlickSpeed = 0.05;
    // Momentum stops below this speed (units per ms).
    static constexpr double StopSpeed = 0.01;
    // Only moves of the last VelocityWindowMs before the release count for the flick.
    static constexpr std::int64_t VelocityWindowMs = 100;
    static constexpr std::int64_t BounceBackMs = 300;
    static constexpr std::int64_t OvershootMs = 120;

    // `owner` expires with the widget; `apply` moves the content to an offset;
    // `limits` reports the current allowed offsets.
    Scroller(Runtime& runtime, std::weak_ptr<void> owner, std::function<void(Point)> apply,
             std::function<ScrollLimits()> limits);
    ~Scroller();

    bool horizontal = false;
    bool vertical = true;
    bool bounce = true;

    Point offset() const { return {x_.pos, y_.pos}; }
    // True while a flick, a bounce or a timed scroll is running.
    bool isMoving() const { return x_.mode != Mode::Idle || y_.mode != Mode::Idle; }
    bool isDragging() const { return dragging_; }
    // Whether the axis has room to move (or may bounce).
    bool canScrollX() const;
    bool canScrollY() const;

    // A finger takes the content at `p`: any motion stops.
    void grab(Point p, std::int64_t time);
    void drag(Point p, std::int64_t time);
    // The finger is lifted: momentum, or the bounce back into the limits.
    void release(std::int64_t time);
    // Stops every motion where it stands (a scroll's onComplete is dropped).
    void stop();
    // Brings an offset outside the limits back inside (bouncing when allowed).
    void settle();
    // Goes to `target` (clamped) over `timeMs`; at once when it is 0.
    void scrollTo(Point target, std::int64_t timeMs, std::function<void()> onComplete);
    // Puts the content at `target` (clamped) at once.
    void jumpTo(Point target);

private:
    enum class Mode { Idle, Momentum, Tween };
    struct Axis {
        Mode mode = Mode::Idle;
        double pos = 0;
        // Momentum: pos = from + v0 * DecayMs * (1 - exp(-(t - start) / DecayMs)).
        double v0 = 0;
        // Tween: from -> to over duration with easing; then settle when `thenSettle`.
        double from = 0;
        double to = 0;
        std::int64_t start = 0;
        std::int64_t duration = 0;
        Easing easing = Easing::OutQuad;
        bool thenSettle = false;
    };
    struct Sample {
        std::int64_t time;
        Point pos;
    };

    void step(std::int64_t now);
    // Advances one axis; `lo` is its lower limit.
    void stepAxis(Axis& a, double lo, std::int64_t now);
    void startTween(Axis& a, double to, std::int64_t duration, Easing easing, bool thenSettle);
    void settleAxis(Axis& a, double lo);
    void ensureTicking();
    void stopTicking();
    void apply();
    double rubberBand(double raw, double lo) const;

    Runtime& runtime_;
    std::weak_ptr<void> owner_;
    std::function<void(Point)> apply_;
    std::function<ScrollLimits()> limits_;
    Axis x_;
    Axis y_;
    bool dragging_ = false;
    Point grabPoint_;
    Point grabOffset_;
    std::deque<Sample> samples_;
    std::function<void()> onComplete_;
    // The per-frame listener's id, shared with the listener so that it can
    // remove itself once the widget is gone.
    std::shared_ptr<ListenerId> ticking_;
};

}  // namespace engine::detail
