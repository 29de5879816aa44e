#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>

#include <cmath>

namespace engine {

Button::Button(Runtime& runtime, const ImageButtonOptions& o)
    : Group(runtime.display()), id(o.id), callbacks(o.callbacks) {
    x = o.x;
    y = o.y;
    Display& d = runtime.display();
    normalImage_ = &d.newImage(*this, o.defaultFile, 0, 0, o.width, o.height);
    normalImage_->name = "default";
    if (!o.overFile.empty()) {
        overImage_ = &d.newImage(*this, o.overFile, 0, 0, o.width, o.height);
        overImage_->isVisible = false;
        overImage_->name = "over";
    }
    build(o.label);
}

Button::Button(Runtime& runtime, const ShapeButtonOptions& o)
    : Group(runtime.display()), id(o.id), callbacks(o.callbacks), fill_(o.fillColor),
      stroke_(o.strokeColor) {
    x = o.x;
    y = o.y;
    Display& d = runtime.display();
    switch (o.shape) {
        case ShapeButtonOptions::Shape::Rect:
            shape_ = &d.newRect(*this, 0, 0, o.width, o.height);
            break;
        case ShapeButtonOptions::Shape::RoundedRect:
            shape_ = &d.newRoundedRect(*this, 0, 0, o.width, o.height, o.cornerRadius);
            break;
        case ShapeButtonOptions::Shape::Circle:
            shape_ = &d.newCircle(*this, 0, 0, o.radius);
            break;
    }
    shape_->name = "shape";
    if (shape_->kind() == ObjectKind::Circle) {
        static_cast<Circle*>(shape_)->strokeWidth = o.strokeWidth;
    } else {
        static_cast<RectObject*>(shape_)->strokeWidth = o.strokeWidth;
    }
    build(o.label);
}

// The display drops the focus of a destroyed object by itself.
Button::~Button() = default;

void Button::build(const ButtonLabel& label) {
    labelStyle_ = label;
    if (!label.text.empty()) setLabel(label.text);
    showPressed(false);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled && pressed_) finish(TouchPhase::Cancelled, {});
}

// The label is made on first use, so that a button without one keeps the box of its image.
void Button::setLabel(const std::string& text) {
    if (!label_) {
        TextOptions t;
        t.x = labelStyle_.offsetX;
        t.y = labelStyle_.offsetY;
        t.font = labelStyle_.font;
        t.fontSize = labelStyle_.fontSize;
        t.align = Align::Center;
        t.color = pressed_ ? labelStyle_.color.over : labelStyle_.color.normal;
        label_ = &display().newText(*this, t);
        label_->name = "label";
    }
    label_->setText(text);
}

std::string Button::label() const { return label_ ? label_->text() : std::string(); }

void Button::showPressed(bool pressed) {
    if (overImage_) {
        overImage_->isVisible = pressed;
        normalImage_->isVisible = !pressed;
    }
    if (shape_) {
        Color fill = pressed ? fill_.over : fill_.normal;
        Color stroke = pressed ? stroke_.over : stroke_.normal;
        if (shape_->kind() == ObjectKind::Circle) {
            auto* c = static_cast<Circle*>(shape_);
            c->setFillColor(fill);
            c->setStrokeColor(stroke);
        } else {
            auto* r = static_cast<RectObject*>(shape_);
            r->setFillColor(fill);
            r->setStrokeColor(stroke);
        }
    }
    if (label_) label_->setFillColor(pressed ? labelStyle_.color.over : labelStyle_.color.normal);
}

bool Button::near(Point content) const {
    Rect b = contentBounds();
    Rect grown{b.x - CancelMargin, b.y - CancelMargin, b.width + 2 * CancelMargin, b.height + 2 * CancelMargin};
    return grown.contains(content);
}

void Button::emit(TouchPhase phase, Point pos) {
    ButtonEvent ev{phase, this, pos};
    // The handlers may remove the button; it lives on until the frame's safe point.
    if (phase == TouchPhase::Began && callbacks.onPress) callbacks.onPress(ev);
    if (phase == TouchPhase::Ended && callbacks.onRelease) callbacks.onRelease(ev);
    if (callbacks.onEvent) callbacks.onEvent(ev);
}

void Button::finish(TouchPhase phase, Point pos) {
    pressed_ = false;
    showPressed(false);
    if (display().focus() == this) display().setFocus(nullptr);
    emit(phase, pos);
}

namespace {
ScrollContainer* enclosingScroller(const DisplayObject& o) {
    for (Group* p = o.parent(); p; p = p->parent()) {
        if (auto* s = dynamic_cast<ScrollContainer*>(p)) return s;
    }
    return nullptr;
}
}  // namespace

bool Button::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            if (!enabled_) return false;
            pressed_ = true;
            showPressed(true);
            display().setFocus(this);
            emit(TouchPhase::Began, e.pos);
            return true;
        case TouchPhase::Moved:
            if (!pressed_) return false;
            if (ScrollContainer* s = enclosingScroller(*this); s && s->wantsDrag(e.pos.x - e.start.x, e.pos.y - e.start.y)) {
                finish(TouchPhase::Cancelled, e.pos);
                s->takeFocus(e);
                return true;
            }
            if (!near(e.pos)) {
                finish(TouchPhase::Cancelled, e.pos);
                return true;
            }
            emit(TouchPhase::Moved, e.pos);
            return true;
        case TouchPhase::Ended:
            if (!pressed_) return false;
            finish(near(e.pos) ? TouchPhase::Ended : TouchPhase::Cancelled, e.pos);
            return true;
        case TouchPhase::Cancelled:
            if (!pressed_) return false;
            finish(TouchPhase::Cancelled, e.pos);
            return true;
    }
    return false;
}

Button& newImageButton(Runtime& runtime, Group& parent, const ImageButtonOptions& options) {
    return parent.insert(std::make_unique<Button>(runtime, options));
}

Button& newShapeButton(Runtime& runtime, Group& parent, const ShapeButtonOptions& options) {
    return parent.insert(std::make_unique<Button>(runtime, options));
}

}  // namespace engine
