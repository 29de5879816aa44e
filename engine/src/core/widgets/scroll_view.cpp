#include "scroller.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_scroll.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView::ScrollView(Runtime& runtime, const ScrollViewOptions& o)
    : ScrollContainer(runtime.display()), listener(o.listener), width_(o.width), height_(o.height) {
    x = o.left;
    y = o.top;
    content_ = &detail::frameScrollable(runtime, *this, width_, height_, o.backgroundColor, "scrollContent");
    scroller_ = std::make_unique<detail::Scroller>(
        runtime, liveness(),
        [this](Point p) {
            content_->x = p.x;
            content_->y = p.y;
        },
        [this] {
            Rect b = content_->localBounds();
            double right = content_->numChildren() ? std::max(0.0, b.right()) : 0;
            double bottom = content_->numChildren() ? std::max(0.0, b.bottom()) : 0;
            return detail::ScrollLimits{std::min(0.0, width_ - right), std::min(0.0, height_ - bottom)};
        });
    scroller_->horizontal = !o.horizontalScrollDisabled;
    scroller_->vertical = !o.verticalScrollDisabled;
    scroller_->bounce = o.isBounceEnabled;
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

ScrollView::~ScrollView() = default;

Point ScrollView::getContentPosition() const { return scroller_->offset(); }

void ScrollView::scrollToPosition(std::optional<double> px, std::optional<double> py, std::int64_t timeMs,
                                  std::function<void()> onComplete) {
    Point now = scroller_->offset();
    scroller_->scrollTo({px.value_or(now.x), py.value_or(now.y)}, timeMs, std::move(onComplete));
}

bool ScrollView::isScrolling() const { return scroller_->isMoving() || scroller_->isDragging(); }

bool ScrollView::wantsDrag(double dx, double dy) const {
    return (scroller_->canScrollX() && std::abs(dx) > DragSlop) || (scroller_->canScrollY() && std::abs(dy) > DragSlop);
}

void ScrollView::takeFocus(const TouchEvent& e) {
    display().setFocus(this);
    // The content follows the finger from where it crossed the slop.
    auto anchor = [](double start, double now) {
        double d = now - start;
        return start + std::clamp(d, -DragSlop, DragSlop);
    };
    scroller_->grab({anchor(e.start.x, e.pos.x), anchor(e.start.y, e.pos.y)}, e.time);
    notify(TouchPhase::Began);
    scroller_->drag(e.pos, e.time);
    notify(TouchPhase::Moved);
}

void ScrollView::notify(TouchPhase phase) {
    if (listener) listener({phase, scroller_->offset()});
}

bool ScrollView::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            display().setFocus(this);
            scroller_->grab(e.pos, e.time);
            notify(TouchPhase::Began);
            return true;
        case TouchPhase::Moved:
            if (!scroller_->isDragging()) return false;
            scroller_->drag(e.pos, e.time);
            notify(TouchPhase::Moved);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!scroller_->isDragging()) return false;
            if (display().focus() == this) display().setFocus(nullptr);
            scroller_->release(e.time);
            notify(TouchPhase::Ended);
            return true;
    }
    return false;
}

ScrollView& newScrollView(Runtime& runtime, Group& parent, const ScrollViewOptions& options) {
    return parent.insert(std::make_unique<ScrollView>(runtime, options));
}

}  // namespace engine
