// Scroll views: a clipped area whose content is dragged vertically and/or
// horizontally, with momentum after a flick and a bounce at the ends, all on
// the engine clock.
//
// Positions are offsets of the content against the view: (0, 0) shows the
// content's top-left corner, and scrolling down makes y negative. The content
// extends from 0 to the right and bottom edges of whatever it holds. A touch
// that begins on a button inside and then drags hands the touch over to the
// view (the button reports Cancelled). The group origin is the view's top-left
// corner.
#pragma once

#include <engine/display.hpp>
#include <engine/events.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Runtime;
namespace detail {
class Scroller;
}

// What buttons inside look for among their ancestors to hand a drag over to.
class ScrollContainer : public Group {
public:
    // Distance (content units) a finger moves before a drag becomes a scroll.
    static constexpr double DragSlop = 10;

    using Group::Group;
    // Whether a drag by (dx, dy) from its start would scroll this container.
    virtual bool wantsDrag(double dx, double dy) const = 0;
    // Takes over a touch that began on a control inside; later phases of the
    // touch then come to the container through the display focus.
    virtual void takeFocus(const TouchEvent& e) = 0;
};

struct ScrollEvent {
    TouchPhase phase = TouchPhase::Began;  // the finger's phase: Began, Moved, Ended
    Point contentPosition;
};

struct ScrollViewOptions {
    double left = 0;
    double top = 0;
    double width = 300;
    double height = 300;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    // Drawn behind the content; nothing is drawn when absent.
    std::optional<Color> backgroundColor;
    std::function<void(const ScrollEvent&)> listener;
};

class ScrollView : public ScrollContainer {
public:
    ScrollView(Runtime& runtime, const ScrollViewOptions& options);
    ~ScrollView() override;

    // Where callers put what scrolls, in content coordinates from (0, 0).
    Group& content() { return *content_; }
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }

    Point getContentPosition() const;
    // Scrolls to an offset (clamped to the content) over `timeMs` with an
    // out-quad easing; 0 moves at once. An axis left empty keeps its offset.
    // `onComplete` runs when the motion ends, not when a touch interrupts it.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, std::int64_t timeMs = 0,
                          std::function<void()> onComplete = {});
    bool isScrolling() const;

    bool wantsDrag(double dx, double dy) const override;
    void takeFocus(const TouchEvent& e) override;

    std::function<void(const ScrollEvent&)> listener;

private:
    bool onTouch(const TouchEvent& e);
    void notify(TouchPhase phase);

    double width_;
    double height_;
    Group* content_ = nullptr;
    std::unique_ptr<detail::Scroller> scroller_;
};

ScrollView& newScrollView(Runtime& runtime, Group& parent, const ScrollViewOptions& options);

}  // namespace engine
