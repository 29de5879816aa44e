#include "draw_context.hpp"

#include <engine/log.hpp>
#include <engine/stage.hpp>

#include <type_traits>

namespace engine {

Display::Display(TextEngine& text, ImageLoader& images, Screen& screen)
    : text_(text), images_(images), screen_(screen), textures_(std::make_unique<TextureCache>()) {
    stage_ = std::make_unique<Group>(*this);
    stage_->name = "stage";
}

Display::~Display() {
    graveyard_.clear();
    stage_.reset();
}

namespace {
template <class T> T& place(Group& parent, std::unique_ptr<T> obj, double x, double y) {
    obj->x = x;
    obj->y = y;
    return parent.insert(std::move(obj));
}
}  // namespace

Group& Display::newGroup(Group& parent) { return parent.insert(std::make_unique<Group>(*this)); }

RectObject& Display::newRect(Group& parent, double x, double y, double w, double h) {
    return place(parent, std::make_unique<RectObject>(*this, w, h), x, y);
}

RectObject& Display::newRoundedRect(Group& parent, double x, double y, double w, double h, double r) {
    return place(parent, std::make_unique<RectObject>(*this, w, h, r), x, y);
}

Circle& Display::newCircle(Group& parent, double x, double y, double r) {
    return place(parent, std::make_unique<Circle>(*this, r), x, y);
}

Line& Display::newLine(Group& parent, Point from, Point to) {
    return place(parent, std::make_unique<Line>(*this, std::vector<Point>{{0, 0}, {to.x - from.x, to.y - from.y}}),
                 from.x, from.y);
}

Text& Display::newText(Group& parent, const TextOptions& options) {
    return parent.insert(std::make_unique<Text>(*this, options));
}

Image& Display::newImage(Group& parent, const std::string& path, double x, double y, double w, double h) {
    return place(parent, std::make_unique<Image>(*this, path, w, h), x, y);
}

Image& Display::newImage(Group& parent, std::shared_ptr<const ImageSheet> sheet, int frame, double x, double y,
                         double w, double h) {
    return place(parent, std::make_unique<Image>(*this, std::move(sheet), frame, w, h), x, y);
}

std::optional<Size> Display::imageSize(const std::string& path) {
    auto s = images_.naturalSize(path);
    if (!s) noteMissingImage(path);
    return s;
}

void Display::setFocus(DisplayObject* object) { focus_ = object; }

void Display::noteMissingImage(const std::string& path) {
    if (missing_.insert(path).second) log::warn("image not found: " + path);
}

void Display::render(Graphics& graphics) {
    stats_ = {};
    graphics.begin(background);
    DrawContext ctx(*this, graphics, screen_.contentToPixels());
    ctx.drawGroup(*stage_);
    graphics.setClip(std::nullopt);
    graphics.end();
}

namespace {
// FNV-1a over the bytes of every value that decides what a frame shows.
class Digest {
public:
    template <class T> void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&value, sizeof value);
    }
    void add(const std::string& text) {
        add(text.size());
        bytes(text.data(), text.size());
    }
    void add(const Paint& p) {
        add(p.kind);
        if (p.kind == Paint::Kind::Solid) add(p.color);
        if (p.kind == Paint::Kind::Gradient) {
            add(p.gradient.from);
            add(p.gradient.to);
            add(p.gradient.direction);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    void bytes(const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ b[i]) * 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void digestObject(const DisplayObject& o, Digest& d) {
    d.add(&o);
    d.add(o.kind());
    d.add(o.isVisible);
    if (!o.isVisible) return;  // nothing beneath a hidden object is drawn
    for (double v : {o.x, o.y, o.anchorX, o.anchorY, o.rotation, o.xScale, o.yScale, o.alpha}) d.add(v);
    switch (o.kind()) {
        case ObjectKind::Group: {
            const auto& g = static_cast<const Group&>(o);
            d.add(g.clip.has_value());
            if (g.clip) d.add(*g.clip);
            d.add(g.numChildren());
            for (int i = 0; i < g.numChildren(); ++i) digestObject(g.child(i), d);
            break;
        }
        case ObjectKind::Rect: {
            const auto& r = static_cast<const RectObject&>(o);
            for (double v : {r.width, r.height, r.cornerRadius, r.strokeWidth}) d.add(v);
            d.add(r.fill);
            d.add(r.strokeColor);
            break;
        }
        case ObjectKind::Circle: {
            const auto& c = static_cast<const Circle&>(o);
            d.add(c.radius);
            d.add(c.strokeWidth);
            d.add(c.fill);
            d.add(c.strokeColor);
            break;
        }
        case ObjectKind::Line: {
            const auto& l = static_cast<const Line&>(o);
            d.add(l.points.size());
            for (const Point& p : l.points) d.add(p);
            d.add(l.strokeColor);
            d.add(l.strokeWidth);
            break;
        }
        case ObjectKind::Text: {
            const auto& t = static_cast<const Text&>(o);
            d.add(t.text());
            d.add(t.style().font);
            d.add(t.style().fontSize);
            d.add(t.wrapWidth());
            d.add(t.align());
            d.add(t.color());
            break;
        }
        case ObjectKind::Image: {
            const auto& im = static_cast<const Image&>(o);
            d.add(im.path());
            d.add(im.sheet().get());
            d.add(im.frame());
            for (double v : {im.width, im.height, im.brightness}) d.add(v);
            d.add(im.tint);
            break;
        }
    }
}
}  // namespace

std::uint64_t Display::fingerprint() const {
    Digest d;
    d.add(background);
    d.add(screen_.bounds().pixelWidth);
    d.add(screen_.bounds().pixelHeight);
    digestObject(*stage_, d);
    return d.value();
}

void Display::bury(std::unique_ptr<DisplayObject> object) {
    if (!object) return;
    forgetObject(object.get());
    graveyard_.push_back(std::move(object));
}

void Display::collectGarbage() {
    // Destroying an object may bury more (a scene's destroy removing objects).
    while (!graveyard_.empty()) {
        auto batch = std::move(graveyard_);
        graveyard_.clear();
        batch.clear();
    }
}

void Display::forgetObject(const DisplayObject* object) {
    if (!focus_) return;
    // Losing the focused object or one of its ancestors drops the focus.
    for (const DisplayObject* o = focus_; o; o = o->parent()) {
        if (o == object) {
            focus_ = nullptr;
            return;
        }
    }
}

}  // namespace engine
