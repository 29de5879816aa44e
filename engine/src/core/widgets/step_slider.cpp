#include <engine/runtime.hpp>

#include <engine/palette.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_step_slider.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using palette::Accent;
using palette::AccentPressed;

Button& stepButton(Runtime& runtime, Group& parent, const StepSliderOptions& o, double x, const std::string& file,
                   const std::string& overFile, const char* sign, std::function<void()> action) {
    ButtonCallbacks callbacks;
    callbacks.onRelease = [action = std::move(action)](const ButtonEvent&) { action(); };
    if (!file.empty()) {
        ImageButtonOptions b;
        b.x = x;
        b.width = o.buttonSize;
        b.height = o.buttonSize;
        b.defaultFile = file;
        b.overFile = overFile;
        b.callbacks = std::move(callbacks);
        return newImageButton(runtime, parent, b);
    }
    ShapeButtonOptions b;
    b.x = x;
    b.shape = ShapeButtonOptions::Shape::Circle;
    b.radius = o.buttonSize / 2;
    b.fillColor = {Accent, AccentPressed};
    b.label.text = sign;
    b.label.fontSize = o.buttonSize * 0.7;
    b.label.font = SystemFontBold;
    b.callbacks = std::move(callbacks);
    return newShapeButton(runtime, parent, b);
}
}  // namespace

int StepSlider::valueAt(double position, int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    double p = std::clamp(position, 0.0, 100.0);
    return minimum + static_cast<int>(std::lround((maximum - minimum) * p / 100));
}

double StepSlider::positionOf(int value, int minimum, int maximum) {
    if (maximum <= minimum) return 0;
    return 100.0 * (std::clamp(value, minimum, maximum) - minimum) / (maximum - minimum);
}

StepSlider::StepSlider(Runtime& runtime, const StepSliderOptions& o)
    : Group(runtime.display()), id(o.id), onChange(o.onChange), minimum_(o.minimum),
      maximum_(std::max(o.minimum, o.maximum)), value_(std::clamp(o.value, minimum_, maximum_)) {
    x = o.x;
    y = o.y;
    name = o.id;
    SliderOptions s;
    s.id = o.id;
    s.width = o.width;
    s.sheet = o.sheet;
    s.value = positionOf(value_, minimum_, maximum_);
    s.listener = [this](const SliderEvent& e) {
        if (e.phase == TouchPhase::Cancelled) {
            place();
            return;
        }
        change(valueAt(e.value, minimum_, maximum_));
        place();
    };
    slider_ = &newSlider(runtime, *this, s);
    slider_->name = o.id + "_slider";

    double offset = o.width / 2 + o.buttonGap + o.buttonSize / 2;
    minus_ = &stepButton(runtime, *this, o, -offset, o.minusFile, o.minusOverFile, "\u2212",
                         [this] { change(value_ - 1); });
    minus_->name = o.id + "_minus";
    plus_ = &stepButton(runtime, *this, o, offset, o.plusFile, o.plusOverFile, "+", [this] { change(value_ + 1); });
    plus_->name = o.id + "_plus";
}

StepSlider::~StepSlider() = default;

void StepSlider::place() { slider_->setValue(positionOf(value_, minimum_, maximum_)); }

void StepSlider::change(int value) {
    int v = std::clamp(value, minimum_, maximum_);
    if (v == value_) return;
    value_ = v;
    place();
    if (onChange) onChange({this, value_});
}

void StepSlider::setValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    place();
}

void StepSlider::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

StepSlider& newStepSlider(Runtime& runtime, Group& parent, const StepSliderOptions& options) {
    return parent.insert(std::make_unique<StepSlider>(runtime, options));
}

}  // namespace engine
