// Push buttons: image buttons (a default image and an "Over" image shown while
// pressed) and shape buttons (a rectangle, rounded rectangle or circle with
// fill and stroke colours per state), each with an optional centred label.
//
// A button's group origin is its centre. A press takes the touch focus; the
// release counts only when the finger is lifted on the button (its box grown by
// CancelMargin). Moving farther away, or dragging inside a scroll or table
// view far enough for it to scroll, cancels the press instead. Parts are named
// for tests and tools: "default", "over", "shape" and "label".
#pragma once

#include <engine/palette.hpp>
#include <engine/display.hpp>
#include <engine/events.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Runtime;
class Button;

struct ButtonEvent {
    // Began (pressed), Moved, Ended (released on the button) or Cancelled.
    TouchPhase phase = TouchPhase::Began;
    Button* target = nullptr;
    Point pos;  // content coordinates
};

using ButtonHandler = std::function<void(const ButtonEvent&)>;

// Colours of the two looks of a button part.
struct StateColors {
    Color normal = colors::White;
    Color over = colors::White;
};

// A single-line label centred on the button; no label when `text` is empty.
struct ButtonLabel {
    std::string text;
    std::string font = SystemFont;
    double fontSize = 20;
    StateColors color{colors::White, colors::White.withAlpha(0.8f)};
    double offsetX = 0;  // from the centre
    double offsetY = 0;
};

struct ButtonCallbacks {
    ButtonHandler onPress;    // Began only
    ButtonHandler onRelease;  // Ended on the button only
    ButtonHandler onEvent;    // every phase
};

struct ImageButtonOptions {
    std::string id;
    double x = 0;  // centre
    double y = 0;
    double width = 50;
    double height = 50;
    std::string defaultFile;
    // Shown while pressed; when empty the default image stays.
    std::string overFile;
    ButtonLabel label;
    ButtonCallbacks callbacks;
};

struct ShapeButtonOptions {
    enum class Shape { Rect, RoundedRect, Circle };
    std::string id;
    double x = 0;  // centre
    double y = 0;
    Shape shape = Shape::RoundedRect;
    double width = 160;   // rect shapes
    double height = 50;
    double cornerRadius = 10;
    double radius = 25;   // circle
    StateColors fillColor{palette::Accent, palette::AccentPressed};
    StateColors strokeColor{colors::Transparent, colors::Transparent};
    double strokeWidth = 0;
    ButtonLabel label;
    ButtonCallbacks callbacks;
};

class Button : public Group {
public:
    // How far (content units) beyond its box a finger may move and still release the button.
    static constexpr double CancelMargin = 20;

    Button(Runtime& runtime, const ImageButtonOptions& options);
    Button(Runtime& runtime, const ShapeButtonOptions& options);
    ~Button() override;

    std::string id;

    // A disabled button ignores touches (they reach what lies beneath); its
    // look does not change, so callers dim it themselves where they want.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }

    void setLabel(const std::string& text);
    std::string label() const;

    ButtonCallbacks callbacks;

private:
    void build(const ButtonLabel& label);
    bool onTouch(const TouchEvent& e);
    void showPressed(bool pressed);
    bool near(Point content) const;
    void finish(TouchPhase phase, Point pos);
    void emit(TouchPhase phase, Point pos);

    bool enabled_ = true;
    bool pressed_ = false;
    // Image buttons.
    Image* normalImage_ = nullptr;
    Image* overImage_ = nullptr;
    // Shape buttons.
    DisplayObject* shape_ = nullptr;
    StateColors fill_;
    StateColors stroke_;
    // Label.
    Text* label_ = nullptr;
    ButtonLabel labelStyle_;
};

// Makes an image button on top of `parent`.
Button& newImageButton(Runtime& runtime, Group& parent, const ImageButtonOptions& options);
// Makes a shape button on top of `parent`.
Button& newShapeButton(Runtime& runtime, Group& parent, const ShapeButtonOptions& options);

}  // namespace engine
