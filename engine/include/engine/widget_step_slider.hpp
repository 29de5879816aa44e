// A whole-number chooser: a horizontal slider for a range minimum..maximum
// with a minus button beyond its left end and a plus button beyond its right
// end. Moving the slider picks the nearest number and snaps the handle to that
// number's exact place; minus and plus step by one and stop at the bounds.
// onChange is called only when the number changes, never by setValue or
// setRange. The group origin is the centre of the track; the parts are named
// "<id>_slider", "<id>_minus" and "<id>_plus" so that two choosers on one
// screen can be told apart.
#pragma once

#include <engine/display.hpp>
#include <engine/widget_slider.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Button;
class Runtime;
class StepSlider;

struct StepSliderEvent {
    StepSlider* target = nullptr;
    int value = 0;  // the new number
};

struct StepSliderOptions {
    std::string id;
    double x = 0;  // centre of the track
    double y = 0;
    double width = 300;  // of the track
    int minimum = 0;
    int maximum = 100;
    int value = 0;  // clamped into the range
    std::optional<SliderSheet> sheet;
    double buttonSize = 35;
    double buttonGap = 12;  // between a track end and the near edge of its button
    // Button images; without them the buttons are drawn as accent circles.
    std::string minusFile;
    std::string minusOverFile;
    std::string plusFile;
    std::string plusOverFile;
    std::function<void(const StepSliderEvent&)> onChange;
};

class StepSlider : public Group {
public:
    StepSlider(Runtime& runtime, const StepSliderOptions& options);
    ~StepSlider() override;

    // The number a slider position 0..100 stands for, rounded to the nearest.
    static int valueAt(double position, int minimum, int maximum);
    // The exact slider position 0..100 of a number; 0 when the range is one number.
    static double positionOf(int value, int minimum, int maximum);

    std::string id;
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // Sets the number (clamped) and moves the handle; calls no listener.
    void setValue(int value);
    // Changes the range (a maximum below the minimum is raised to it) and
    // clamps the number into it; calls no listener.
    void setRange(int minimum, int maximum);

    Slider& slider() { return *slider_; }
    Button& minusButton() { return *minus_; }
    Button& plusButton() { return *plus_; }

    std::function<void(const StepSliderEvent&)> onChange;

private:
    void change(int value);
    void place();

    int minimum_;
    int maximum_;
    int value_;
    Slider* slider_ = nullptr;
    Button* minus_ = nullptr;
    Button* plus_ = nullptr;
};

StepSlider& newStepSlider(Runtime& runtime, Group& parent, const StepSliderOptions& options);

}  // namespace engine
