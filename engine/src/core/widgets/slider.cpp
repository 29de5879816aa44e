#include <engine/runtime.hpp>

#include <engine/palette.hpp>
#include <engine/widget_slider.hpp>

#include <algorithm>

namespace engine {

namespace {
using palette::Accent;
// The plain look: a thin track, the accent fill and a white handle.
constexpr double PlainTrackHeight = 8;
constexpr double PlainHandleRadius = 14;
}  // namespace

Slider::Slider(Runtime& runtime, const SliderOptions& o)
    : Group(runtime.display()), id(o.id), listener(o.listener), width_(std::max(1.0, o.width)),
      value_(std::clamp(o.value, 0.0, 100.0)), sheet_(o.sheet) {
    x = o.x;
    y = o.y;
    Display& d = runtime.display();
    double left = -width_ / 2;
    if (sheet_) {
        const SliderSheet& s = *sheet_;
        double cap = std::min(s.frameWidth, width_ / 2);
        Image& l = d.newImage(*this, s.sheet, s.leftFrame, left, 0, cap, s.frameHeight);
        l.anchorX = 0;
        Image& m = d.newImage(*this, s.sheet, s.middleFrame, left + cap, 0, std::max(0.0, width_ - 2 * cap),
                              s.frameHeight);
        m.anchorX = 0;
        Image& r = d.newImage(*this, s.sheet, s.rightFrame, -left - cap, 0, cap, s.frameHeight);
        r.anchorX = 0;
        Image& f = d.newImage(*this, s.sheet, s.fillFrame, left + cap, 0, 0, s.frameHeight);
        f.anchorX = 0;
        fill_ = &f;
        handle_ = &d.newImage(*this, s.sheet, s.handleFrame, 0, 0, s.handleWidth, s.handleHeight);
    } else {
        RectObject& track = d.newRoundedRect(*this, 0, 0, width_, PlainTrackHeight, PlainTrackHeight / 2);
        track.setFillColor(colors::White.withAlpha(0.25f));
        RectObject& f = d.newRoundedRect(*this, left, 0, 0, PlainTrackHeight, PlainTrackHeight / 2);
        f.anchorX = 0;
        f.setFillColor(Accent);
        fill_ = &f;
        Circle& h = d.newCircle(*this, 0, 0, PlainHandleRadius);
        h.setFillColor(colors::White);
        h.strokeWidth = 3;
        h.setStrokeColor(Accent);
        handle_ = &h;
    }
    fill_->name = "fill";
    handle_->name = "handle";
    layout();
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

Slider::~Slider() = default;

void Slider::setValue(double value) {
    value_ = std::clamp(value, 0.0, 100.0);
    layout();
}

void Slider::layout() {
    double left = -width_ / 2;
    double hx = left + width_ * value_ / 100;
    handle_->x = hx;
    if (sheet_) {
        auto* f = static_cast<Image*>(fill_);
        double cap = std::min(sheet_->frameWidth, width_ / 2);
        f->width = std::max(0.0, hx - (left + cap));
        f->isVisible = f->width > 0;
    } else {
        auto* f = static_cast<RectObject*>(fill_);
        f->width = hx - left;
        f->isVisible = f->width > 0;
    }
}

bool Slider::onTouch(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
        tracking_ = true;
        display().setFocus(this);
    } else if (!tracking_) {
        return false;
    }
    if (e.phase != TouchPhase::Cancelled) {
        Point local = contentToLocal(e.pos);
        setValue(100 * (local.x + width_ / 2) / width_);
    }
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
        tracking_ = false;
        if (display().focus() == this) display().setFocus(nullptr);
    }
    if (listener) listener({e.phase, this, value_});
    return true;
}

Slider& newSlider(Runtime& runtime, Group& parent, const SliderOptions& options) {
    return parent.insert(std::make_unique<Slider>(runtime, options));
}

}  // namespace engine
