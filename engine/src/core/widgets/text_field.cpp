#include <engine/utf8.hpp>

#include <engine/palette.hpp>
#include <engine/widget_text_field.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using palette::Accent;
constexpr Color BoxFill = Color::rgb255(26, 28, 34);
constexpr Color BoxStroke{1, 1, 1, 0.3f};
constexpr double Padding = 10;  // between the box and the text
constexpr double CaretWidth = 2;
constexpr double CornerRadius = 6;

// Valid UTF-8 of `s` without control characters (a single line holds no line breaks).
std::string sanitize(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t from = i;
        char32_t cp = utf8::next(s, i);
        // Invalid bytes decode one at a time as U+FFFD; a real U+FFFD takes three.
        if (cp == 0xFFFD && i - from != 3) continue;
        if (cp < 0x20 || cp == 0x7F) continue;
        out.append(s.substr(from, i - from));
    }
    return out;
}

// The first `count` characters of `s`.
std::string_view firstChars(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) utf8::next(s, i);
    return s.substr(0, i);
}

std::size_t nextBoundary(std::string_view s, std::size_t i) {
    if (i >= s.size()) return s.size();
    utf8::next(s, i);
    return i;
}
}  // namespace

TextField::TextField(Runtime& runtime, const TextFieldOptions& o)
    : Group(runtime.display()), id(o.id), listener(o.listener), runtime_(runtime), width_(o.width),
      height_(o.height), maxLength_(o.maxLength) {
    x = o.x;
    y = o.y;
    Display& d = runtime.display();
    box_ = &d.newRoundedRect(*this, 0, 0, width_, height_, CornerRadius);
    box_->setFillColor(BoxFill);
    box_->name = "box";
    clipper_ = &d.newGroup(*this);
    clipper_->clip = Rect{-width_ / 2 + Padding / 2, -height_ / 2, width_ - Padding, height_};
    TextOptions t;
    t.font = o.font;
    t.fontSize = o.fontSize;
    t.color = colors::White;
    placeholder_ = &d.newText(*clipper_, t);
    placeholder_->anchorX = 0;
    placeholder_->x = -width_ / 2 + Padding;
    placeholder_->setFillColor(colors::White.withAlpha(0.4f));
    placeholder_->setText(sanitize(o.placeholder));
    placeholder_->name = "placeholder";
    textObject_ = &d.newText(*clipper_, t);
    textObject_->anchorX = 0;
    textObject_->name = "text";
    underline_ = &d.newLine(*clipper_, {0, 0}, {0, 0});
    underline_->name = "composition";
    underline_->setStrokeColor(colors::White);
    underline_->strokeWidth = 1.5;
    caret_ = &d.newRect(*clipper_, 0, 0, CaretWidth, o.fontSize * 1.2);
    caret_->anchorX = 0;
    caret_->setFillColor(Accent);
    caret_->name = "caret";
    addTapListener([this](const TouchEvent& e) {
        focus();
        placeCaretAt(e.pos);
        return true;
    });
    setText(o.text);
}

TextField::~TextField() {
    // No events from here: the screen that owned the field is going away.
    if (isFocused()) runtime_.setTextInputTarget(nullptr);
    removeOutsideCatcher();
    // The blink timer cancels itself when it finds the field gone.
}

// --- State ---

bool TextField::isFocused() const {
    return runtime_.textInputTarget() == static_cast<const Runtime::TextInputTarget*>(this);
}

void TextField::setText(const std::string& text) {
    text_ = sanitize(text);
    if (maxLength_ > 0) text_ = std::string(firstChars(text_, maxLength_));
    cursor_ = text_.size();
    composition_.clear();
    compositionCursor_ = 0;
    scrollX_ = 0;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) { placeholder_->setText(sanitize(text)); }

void TextField::setFontSize(double size) {
    textObject_->setFontSize(size);
    placeholder_->setFontSize(size);
    caret_->height = size * 1.2;
    refresh();
}

void TextField::focus() {
    if (isFocused()) return;
    if (auto* other = dynamic_cast<TextField*>(runtime_.textInputTarget())) other->blur();
    runtime_.setTextInputTarget(this);
    addOutsideCatcher();
    restartBlink();
    refresh();
    emit(UserInputEvent::Phase::Began);
}

void TextField::blur() {
    if (!isFocused()) return;
    runtime_.setTextInputTarget(nullptr);
    composition_.clear();
    compositionCursor_ = 0;
    removeOutsideCatcher();
    if (blinkTimer_) runtime_.timers().cancel(blinkTimer_);
    blinkTimer_ = 0;
    refresh();
    emit(UserInputEvent::Phase::Ended);
}

void TextField::emit(UserInputEvent::Phase phase) {
    if (listener) listener({phase, this, text_});
}

// A touch that begins anywhere outside the focused field ends its editing. The
// catcher lies over everything, invisible, and never consumes the touch.
void TextField::addOutsideCatcher() {
    RectObject& c = display().newRect(runtime_.topLayer(), 0, 0, 1e6, 1e6);
    c.isVisible = false;
    c.isHitTestable = true;
    std::weak_ptr<void> alive = liveness();
    c.addTouchListener([this, alive](const TouchEvent& e) {
        if (alive.expired()) return false;
        if (e.phase == TouchPhase::Began && !inputRect().contains(e.pos)) blur();
        return false;
    });
    catcher_ = &c;
    catcherAlive_ = c.liveness();
}

void TextField::removeOutsideCatcher() {
    if (catcher_ && !catcherAlive_.expired()) catcher_->removeSelf();
    catcher_ = nullptr;
}

void TextField::restartBlink() {
    if (blinkTimer_) runtime_.timers().cancel(blinkTimer_);
    caret_->isVisible = true;
    std::weak_ptr<void> alive = liveness();
    Runtime* rt = &runtime_;
    blinkTimer_ = runtime_.timers().performWithDelay(
        BlinkMs,
        [this, alive, rt](const TimerEvent& ev) {
            if (alive.expired() || !isFocused()) {
                rt->timers().cancel(ev.id);
                return;
            }
            caret_->isVisible = !caret_->isVisible;
        },
        Timers::Forever);
}

// --- Input ---

void TextField::insert(const std::string& typed) {
    std::string add = sanitize(typed);
    if (maxLength_ > 0) {
        std::size_t have = utf8::length(text_);
        add = have >= maxLength_ ? std::string() : std::string(firstChars(add, maxLength_ - have));
    }
    if (add.empty()) return;
    text_.insert(cursor_, add);
    cursor_ += add.size();
    emit(UserInputEvent::Phase::Editing);
}

void TextField::onTextInput(const std::string& text) {
    if (!isShown()) {
        blur();
        return;
    }
    composition_.clear();
    compositionCursor_ = 0;
    insert(text);
    restartBlink();
    refresh();
}

void TextField::onTextEditing(const std::string& composition, int cursor) {
    if (!isShown()) {
        blur();
        return;
    }
    composition_ = sanitize(composition);
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(utf8::length(composition_)));
    restartBlink();
    refresh();
}

bool TextField::onKey(const KeyEvent& e) {
    if (!isShown()) {
        blur();
        return false;
    }
    if (e.phase == KeyPhase::Up) return true;
    const std::string& k = e.keyName;
    if (k == "tab" || k == "back") {
        blur();
        return true;
    }
    // While the IME composes, its own window handles the editing keys.
    if (!composition_.empty()) return true;
    std::string before = text_;
    if (k == "backspace") {
        if (cursor_ > 0) {
            std::size_t prev = utf8::previousBoundary(text_, cursor_);
            text_.erase(prev, cursor_ - prev);
            cursor_ = prev;
        }
    } else if (k == "delete") {
        text_.erase(cursor_, nextBoundary(text_, cursor_) - cursor_);
    } else if (k == "left") {
        cursor_ = utf8::previousBoundary(text_, cursor_);
    } else if (k == "right") {
        cursor_ = nextBoundary(text_, cursor_);
    } else if (k == "home") {
        cursor_ = 0;
    } else if (k == "end") {
        cursor_ = text_.size();
    } else if (k == "enter") {
        emit(UserInputEvent::Phase::Submitted);
        return true;
    } else {
        return true;  // printable keys arrive as text input
    }
    restartBlink();
    refresh();
    if (text_ != before) emit(UserInputEvent::Phase::Editing);
    return true;
}

Rect TextField::inputRect() const { return box_->contentBounds(); }

// --- Drawing ---

// Width of a single line of `s`. Spaces are measured as no-break spaces, which
// have the same advance but are not dropped at the end of a line, so that a
// caret after a typed space moves.
double TextField::measure(const std::string& s) const {
    if (s.empty()) return 0;
    std::string m;
    m.reserve(s.size() + 8);
    for (char c : s) {
        if (c == ' ') {
            m += "\xC2\xA0";
        } else {
            m += c;
        }
    }
    return display().textEngine().layout(m, textObject_->style(), 0, Align::Left)->size.width;
}

void TextField::placeCaretAt(Point content) {
    if (!composition_.empty()) return;
    double want = contentToLocal(content).x - (-width_ / 2 + Padding - scrollX_);
    std::size_t best = 0;
    double bestDistance = std::abs(want);
    for (std::size_t i = 0; i < text_.size();) {
        i = nextBoundary(text_, i);
        double d = std::abs(measure(text_.substr(0, i)) - want);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    cursor_ = best;
    restartBlink();
    refresh();
}

void TextField::refresh() {
    bool focused = isFocused();
    std::string head = text_.substr(0, cursor_);
    std::string shown = head + composition_ + text_.substr(cursor_);
    textObject_->setText(shown);
    placeholder_->isVisible = shown.empty();

    double caretPos = measure(head);
    double compositionStart = caretPos;
    double compositionEnd = caretPos;
    if (!composition_.empty()) {
        compositionEnd = measure(head + composition_);
        caretPos = measure(head + std::string(firstChars(composition_, static_cast<std::size_t>(compositionCursor_))));
    }
    // Keep the caret inside the box, and no empty space after the text's end.
    double inner = width_ - 2 * Padding;
    double total = measure(shown);
    scrollX_ = std::clamp(scrollX_, caretPos + CaretWidth - inner, caretPos);
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, total + CaretWidth - inner));
    double origin = -width_ / 2 + Padding - scrollX_;

    textObject_->x = origin;
    caret_->x = origin + caretPos;
    if (!focused) caret_->isVisible = false;
    underline_->isVisible = !composition_.empty();
    underline_->x = origin;
    underline_->y = textObject_->style().fontSize * 0.62;
    underline_->points = {{compositionStart, 0}, {compositionEnd, 0}};

    box_->strokeWidth = focused ? 2 : 1.5;
    box_->setStrokeColor(focused ? Accent : BoxStroke);
}

TextField& newTextField(Runtime& runtime, Group& parent, const TextFieldOptions& options) {
    return parent.insert(std::make_unique<TextField>(runtime, options));
}

}  // namespace engine
