// Horizontal slider: a track `width` long with a handle whose centre runs from
// the left end (value 0) to the right end (value 100). A touch anywhere on the
// slider moves the handle under the finger and keeps the touch until release.
// Drawn from an image sheet (two end caps, a stretched middle, a stretched
// fill up to the handle, the handle) or, without one, from plain shapes in the
// game's colours. The group origin is the centre of the track; the parts
// "fill" and "handle" are named for tests and tools.
#pragma once

#include <engine/display.hpp>
#include <engine/events.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Runtime;
class Slider;

struct SliderEvent {
    TouchPhase phase = TouchPhase::Began;  // Began, Moved, Ended (release) or Cancelled
    Slider* target = nullptr;
    double value = 0;  // 0..100, not rounded
};

struct SliderSheet {
    std::shared_ptr<const ImageSheet> sheet;
    int leftFrame = 1;  // 1-based frames
    int middleFrame = 2;
    int rightFrame = 3;
    int fillFrame = 4;
    int handleFrame = 5;
    double frameWidth = 10;  // drawn size of an end cap; the track is frameHeight high
    double frameHeight = 10;
    double handleWidth = 45;
    double handleHeight = 45;
};

struct SliderOptions {
    std::string id;
    double x = 0;  // centre of the track
    double y = 0;
    double width = 300;
    double value = 50;  // 0..100
    std::optional<SliderSheet> sheet;
    std::function<void(const SliderEvent&)> listener;
};

class Slider : public Group {
public:
    Slider(Runtime& runtime, const SliderOptions& options);
    ~Slider() override;

    std::string id;
    double value() const { return value_; }
    // Moves the handle; values outside 0..100 are clamped. Calls no listener.
    void setValue(double value);
    double trackWidth() const { return width_; }

    std::function<void(const SliderEvent&)> listener;

private:
    bool onTouch(const TouchEvent& e);
    void layout();

    double width_;
    double value_ = 0;
    bool tracking_ = false;
    std::optional<SliderSheet> sheet_;
    DisplayObject* fill_ = nullptr;  // Image with a sheet, RectObject without
    DisplayObject* handle_ = nullptr;
};

Slider& newSlider(Runtime& runtime, Group& parent, const SliderOptions& options);

}  // namespace engine
