#include <engine/runtime.hpp>
#include <engine/widget_switch.hpp>

#include <cassert>

namespace engine {

Switch::Switch(Runtime& runtime, const SwitchOptions& o)
    : Group(runtime.display()), id(o.id), onPress(o.onPress), onRelease(o.onRelease), runtime_(runtime),
      style_(o.style), on_(o.initialSwitchState) {
    assert(o.sheet && "a switch is drawn from an image sheet");
    x = o.x;
    y = o.y;
    Display& d = runtime.display();
    offImage_ = &d.newImage(*this, o.sheet, o.frameOff, 0, 0, o.width, o.height);
    onImage_ = &d.newImage(*this, o.sheet, o.frameOn, 0, 0, o.width, o.height);
    offImage_->name = "off";
    onImage_->name = "on";
    show(false);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

Switch::~Switch() = default;

void Switch::show(bool animated) {
    runtime_.transitions().cancel(*onImage_);
    runtime_.transitions().cancel(*offImage_);
    double onAlpha = on_ ? 1 : 0;
    if (!animated) {
        onImage_->alpha = onAlpha;
        offImage_->alpha = 1 - onAlpha;
        return;
    }
    TransitionParams p;
    p.time = AnimationMs;
    p.alpha = onAlpha;
    runtime_.transitions().to(*onImage_, p);
    p.alpha = 1 - onAlpha;
    runtime_.transitions().to(*offImage_, p);
}

void Switch::turnOffSiblings(bool animated) {
    Group* p = parent();
    if (!p) return;
    for (int i = 0; i < p->numChildren(); ++i) {
        auto* other = dynamic_cast<Switch*>(&p->child(i));
        if (other && other != this && other->style_ == SwitchOptions::Style::Radio && other->on_) {
            other->on_ = false;
            other->show(animated);
        }
    }
}

void Switch::setState(bool isOn, bool animated) {
    if (isOn && style_ == SwitchOptions::Style::Radio) turnOffSiblings(animated);
    if (isOn == on_) return;
    on_ = isOn;
    show(animated);
}

bool Switch::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began: {
            tracking_ = true;
            display().setFocus(this);
            setState(style_ == SwitchOptions::Style::Radio ? true : !on_, false);
            if (onPress) onPress({TouchPhase::Began, this, on_});
            return true;
        }
        case TouchPhase::Moved:
            return tracking_;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!tracking_) return false;
            tracking_ = false;
            if (display().focus() == this) display().setFocus(nullptr);
            if (e.phase == TouchPhase::Ended && onRelease) onRelease({TouchPhase::Ended, this, on_});
            return true;
        }
    }
    return false;
}

Switch& newSwitch(Runtime& runtime, Group& parent, const SwitchOptions& options) {
    return parent.insert(std::make_unique<Switch>(runtime, options));
}

}  // namespace engine
