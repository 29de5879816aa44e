// The display tree: groups, shapes, texts and images with position, anchor,
// rotation, scale, alpha and visibility. Parents own their children; callers
// keep plain references, valid until the object is removed. Every object may
// carry a `name` so tests and tools can find it.
#pragma once

#include <engine/geometry.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Display;
class Group;
class DrawContext;
struct TouchEvent;

// Touch listeners return true to consume the event (it then reaches nothing beneath).
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TouchEvent&)>;

enum class ObjectKind { Group, Rect, Circle, Line, Text, Image };

// A linear gradient between two colours along one direction; `direction` names
// where `to` lies ("down": `from` at the top, `to` at the bottom).
struct Gradient {
    enum class Direction { Down, Up, Left, Right };
    Color from;
    Color to;
    Direction direction = Direction::Down;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

struct Paint {
    enum class Kind { None, Solid, Gradient };
    Kind kind = Kind::Solid;
    Color color = colors::White;
    engine::Gradient gradient{};
    friend bool operator==(const Paint&, const Paint&) = default;
    static Paint none() { return {Kind::None, {}, {}}; }
    static Paint solid(Color c) { return {Kind::Solid, c, {}}; }
    static Paint linear(engine::Gradient g) { return {Kind::Gradient, {}, g}; }
};

class DisplayObject {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0;
    double y = 0;
    // Where the object's own point (x, y) lies within its box, 0..1 (ignored by groups).
    double anchorX = 0.5;
    double anchorY = 0.5;
    double rotation = 0;  // degrees, clockwise
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool isVisible = true;
    // An invisible (or alpha 0) object still receives touches when this is set.
    bool isHitTestable = false;

    virtual ObjectKind kind() const = 0;
    // The object's own size before scaling.
    virtual Size size() const = 0;
    double contentWidth() const { return size().width * std::abs(xScale); }
    double contentHeight() const { return size().height * std::abs(yScale); }

    // The object's box in its own coordinates (before its transform).
    virtual Rect localBounds() const;
    Transform localTransform() const;
    // Transform from the object's own coordinates to content coordinates.
    Transform contentTransform() const;
    // Axis-aligned bounds in content coordinates.
    Rect contentBounds() const;
    Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }
    Point localToContent(Point p) const { return contentTransform().apply(p); }
    // Visible on screen: this and every ancestor visible with alpha above zero.
    bool isShown() const;

    void addTouchListener(TouchHandler handler);
    void addTapListener(TapHandler handler);
    void removeListeners();
    bool hasTouchListeners() const { return !touch_.empty() || !tap_.empty(); }

    Group* parent() const { return parent_; }
    Display& display() const { return *display_; }
    // Removes the object from its parent; it is destroyed at the next safe point
    // of the frame, so removing an object from inside its own listener is fine.
    void removeSelf();
    void toFront();
    void toBack();

    // Shared token that expires when the object is destroyed.
    std::weak_ptr<void> liveness() const { return alive_; }

    // Engine internals.
    bool dispatchTouch(const TouchEvent& e);
    bool dispatchTap(const TouchEvent& e);
    virtual void draw(DrawContext& ctx) const = 0;

protected:
    explicit DisplayObject(Display& display);

private:
    friend class Group;
    Display* display_;
    Group* parent_ = nullptr;
    std::shared_ptr<char> alive_;
    std::vector<TouchHandler> touch_;
    std::vector<TapHandler> tap_;
};

class Group : public DisplayObject {
public:
    explicit Group(Display& display);
    ~Group() override;
    ObjectKind kind() const override { return ObjectKind::Group; }
    // The union of the children's boxes, in the group's coordinates.
    Size size() const override;
    Rect localBounds() const override;

    // Takes ownership of `child` (moving it out of any other group).
    template <class T> T& insert(std::unique_ptr<T> child) {
        T& ref = *child;
        insertOwned(std::move(child), -1);
        return ref;
    }
    void insert(DisplayObject& child);              // re-parent an object owned elsewhere in the tree
    void insertAt(DisplayObject& child, int index);  // 0 = bottom
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int i) const { return *children_.at(static_cast<size_t>(i)); }
    int indexOf(const DisplayObject& child) const;
    // Removes and destroys every child (at the next safe point).
    void removeAll();
    // Depth-first search by `name`, this group included.
    DisplayObject* find(const std::string& name);

    // Clip children to this rectangle (group coordinates), for scroll and table views.
    std::optional<Rect> clip;

    void draw(DrawContext& ctx) const override;

    // Engine internals: detach a child without destroying it.
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    void insertOwned(std::unique_ptr<DisplayObject> child, int index);

private:
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Rectangle, optionally with rounded corners.
class RectObject : public DisplayObject {
public:
    RectObject(Display& display, double width, double height, double cornerRadius = 0);
    ObjectKind kind() const override { return ObjectKind::Rect; }
    Size size() const override { return {width, height}; }
    void draw(DrawContext& ctx) const override;

    double width;
    double height;
    double cornerRadius;
    Paint fill = Paint::solid(colors::White);
    Color strokeColor = colors::White;
    double strokeWidth = 0;

    void setFillColor(Color c) { fill = Paint::solid(c); }
    void setFillGradient(Gradient g) { fill = Paint::linear(g); }
    void setStrokeColor(Color c) { strokeColor = c; }
};

class Circle : public DisplayObject {
public:
    Circle(Display& display, double radius);
    ObjectKind kind() const override { return ObjectKind::Circle; }
    Size size() const override { return {2 * radius, 2 * radius}; }
    void draw(DrawContext& ctx) const override;

    double radius;
    Paint fill = Paint::solid(colors::White);
    Color strokeColor = colors::White;
    double strokeWidth = 0;

    void setFillColor(Color c) { fill = Paint::solid(c); }
    void setStrokeColor(Color c) { strokeColor = c; }
};

// A polyline through points given relative to (x, y).
class Line : public DisplayObject {
public:
    Line(Display& display, std::vector<Point> points);
    ObjectKind kind() const override { return ObjectKind::Line; }
    Size size() const override;
    Rect localBounds() const override;
    void draw(DrawContext& ctx) const override;

    std::vector<Point> points;
    Color strokeColor = colors::White;
    double strokeWidth = 1;
    void setStrokeColor(Color c) { strokeColor = c; }
};

enum class Align { Left, Center, Right };

// Font names: "system" and "systemBold" are the platform's regular and bold UI
// fonts; anything else names a font file under the resource folder.
inline constexpr const char* SystemFont = "system";
inline constexpr const char* SystemFontBold = "systemBold";

struct TextStyle {
    std::string font = SystemFont;
    double fontSize = 20;  // content units
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextOptions {
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;  // wrapping width; 0 = a single line as wide as the text
    std::string font = SystemFont;
    double fontSize = 20;
    Align align = Align::Left;
    Color color = colors::White;
};

class Text : public DisplayObject {
public:
    Text(Display& display, const TextOptions& options);
    ~Text() override;
    ObjectKind kind() const override { return ObjectKind::Text; }
    // Measured size: with a wrapping width the box is that wide and as tall as its lines.
    Size size() const override;
    void draw(DrawContext& ctx) const override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setFont(std::string font);
    void setFontSize(double size);
    double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double width);
    Align align() const { return align_; }
    void setAlign(Align align);
    Color color() const { return color_; }
    void setFillColor(Color c) { color_ = c; }
    int lineCount() const;

    struct Cache;  // engine internals: layout and rasterised texture

private:
    friend class DrawContext;
    void invalidate();
    std::string text_;
    TextStyle style_;
    double wrapWidth_;
    Align align_;
    Color color_;
    std::unique_ptr<Cache> cache_;
};

// Frames of an image sheet, in the sheet's own units (its stated content size).
struct ImageSheet {
    std::string path;
    Size sheetSize;  // the size the frames are measured in
    std::vector<Rect> frames;

    // A regular grid of `count` frames, left to right then top to bottom.
    static std::shared_ptr<ImageSheet> grid(std::string path, double frameWidth, double frameHeight,
                                            int count, Size sheetSize);
};

class Image : public DisplayObject {
public:
    Image(Display& display, std::string path, double width, double height);
    Image(Display& display, std::shared_ptr<const ImageSheet> sheet, int frame, double width, double height);
    ObjectKind kind() const override { return ObjectKind::Image; }
    Size size() const override { return {width, height}; }
    void draw(DrawContext& ctx) const override;

    const std::string& path() const { return path_; }
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    int frame() const { return frame_; }  // 1-based, 0 for a plain image
    void setFrame(int frame);

    double width;
    double height;
    Color tint = colors::White;
    // Added to every colour channel of the drawn pixels (0..1), alpha kept:
    // a brightness filter, as a highlight of the focused button.
    double brightness = 0;

private:
    std::string path_;
    std::shared_ptr<const ImageSheet> sheet_;
    int frame_ = 0;
};

}  // namespace engine
