// Single-line text field drawn in the engine: a box, the text, a caret that
// blinks on the engine clock, and a placeholder while it is empty.
//
// A tap focuses the field: it becomes the runtime's text input target, so the
// backend starts text input and typed text, IME composition (shown underlined
// at the caret) and editing keys come to it. While focused it takes every key
// (so typing never triggers a screen's key shortcuts); "enter" submits, "tab"
// and "back" end editing, and so does a touch anywhere outside the field or
// focusing another field. Text is UTF-8 and is only ever cut at character
// boundaries; maxLength counts characters. The group origin is the centre;
// the parts "box", "text", "placeholder", "caret" and "composition" (the
// underline) are named for tests and tools.
#pragma once

#include <engine/display.hpp>
#include <engine/runtime.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class TextField;

struct UserInputEvent {
    enum class Phase { Began, Editing, Submitted, Ended };
    Phase phase = Phase::Began;
    TextField* target = nullptr;
    std::string text;  // the field's text after the change
};

struct TextFieldOptions {
    std::string id;
    double x = 0;  // centre
    double y = 0;
    double width = 300;
    double height = 44;
    std::string text;
    std::string placeholder;
    std::string font = SystemFont;
    double fontSize = 20;
    std::size_t maxLength = 0;  // characters; 0 = no limit
    std::function<void(const UserInputEvent&)> listener;
};

class TextField : public Group, public Runtime::TextInputTarget {
public:
    // Half period of the caret's blink, ms.
    static constexpr std::int64_t BlinkMs = 500;

    TextField(Runtime& runtime, const TextFieldOptions& options);
    ~TextField() override;

    std::string id;
    const std::string& text() const { return text_; }
    // Replaces the text (cut to maxLength) and puts the caret at its end; no event.
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    void setFontSize(double size);

    void focus();
    void blur();
    bool isFocused() const;
    // Byte offset of the caret in text(); always on a character boundary.
    std::size_t cursor() const { return cursor_; }
    const std::string& composition() const { return composition_; }

    std::function<void(const UserInputEvent&)> listener;

private:
    // Runtime::TextInputTarget, called by the runtime while the field is focused.
    void onTextInput(const std::string& text) override;
    void onTextEditing(const std::string& composition, int cursor) override;
    bool onKey(const KeyEvent& e) override;
    Rect inputRect() const override;

    void insert(const std::string& text);
    void emit(UserInputEvent::Phase phase);
    void refresh();
    double measure(const std::string& s) const;
    void restartBlink();
    void placeCaretAt(Point content);
    void addOutsideCatcher();
    void removeOutsideCatcher();

    Runtime& runtime_;
    double width_;
    double height_;
    std::size_t maxLength_;
    std::string text_;
    std::size_t cursor_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;  // characters into the composition
    double scrollX_ = 0;         // how far the text is shifted left to keep the caret in view
    RectObject* box_ = nullptr;
    Group* clipper_ = nullptr;
    Text* textObject_ = nullptr;
    Text* placeholder_ = nullptr;
    Line* underline_ = nullptr;
    RectObject* caret_ = nullptr;
    DisplayObject* catcher_ = nullptr;
    std::weak_ptr<void> catcherAlive_;
    TimerId blinkTimer_ = 0;
};

TextField& newTextField(Runtime& runtime, Group& parent, const TextFieldOptions& options);

}  // namespace engine
