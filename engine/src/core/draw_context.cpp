#include "draw_context.hpp"

#include <engine/log.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {

std::string svgColor(Color c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                  static_cast<int>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                  static_cast<int>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)));
    return buf;
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// The fill attribute of a shape, with its gradient definition when it has one.
std::string fillAttr(const Paint& p, std::string& defs) {
    switch (p.kind) {
        case Paint::Kind::None:
            return "fill=\"none\"";
        case Paint::Kind::Solid:
            return "fill=\"" + svgColor(p.color) + "\" fill-opacity=\"" + num(p.color.a) + "\"";
        case Paint::Kind::Gradient: {
            const Gradient& g = p.gradient;
            // Percentages: the rasteriser reads bare numbers as user units
            // even in bounding-box units, which puts the whole ramp into the
            // first unit of the shape.
            const char* coords = "x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"";
            switch (g.direction) {
                case Gradient::Direction::Down: coords = "x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\""; break;
                case Gradient::Direction::Up: coords = "x1=\"0%\" y1=\"100%\" x2=\"0%\" y2=\"0%\""; break;
                case Gradient::Direction::Right: coords = "x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\""; break;
                case Gradient::Direction::Left: coords = "x1=\"100%\" y1=\"0%\" x2=\"0%\" y2=\"0%\""; break;
            }
            defs += "<linearGradient id=\"g\" " + std::string(coords) + "><stop offset=\"0\" stop-color=\"" +
                    svgColor(g.from) + "\" stop-opacity=\"" + num(g.from.a) + "\"/><stop offset=\"1\" stop-color=\"" +
                    svgColor(g.to) + "\" stop-opacity=\"" + num(g.to.a) + "\"/></linearGradient>";
            return "fill=\"url(#g)\"";
        }
    }
    return "";
}

std::string strokeAttr(Color c, double width) {
    if (width <= 0) return "";
    return " stroke=\"" + svgColor(c) + "\" stroke-opacity=\"" + num(c.a) + "\" stroke-width=\"" + num(width) + "\"";
}

Color mulAlpha(Color c, double a) { return {c.r, c.g, c.b, static_cast<float>(c.a * a)}; }

// The brightness filter: adds `amount` (0..1) to every colour channel.
void brighten(Bitmap& bmp, double amount) {
    const int add = static_cast<int>(std::lround(std::clamp(amount, 0.0, 1.0) * 255));
    for (size_t i = 0; i + 3 < bmp.rgba.size(); i += 4) {
        for (size_t k = 0; k < 3; ++k) bmp.rgba[i + k] = static_cast<std::uint8_t>(std::min(255, bmp.rgba[i + k] + add));
    }
}

}  // namespace

namespace {
// A cache key of a shape's parameters, built without formatting the SVG,
// so that a frame of cached shapes writes no SVG text at all.
class ShapeKey {
public:
    explicit ShapeKey(const char* kind) : s_(kind) {}
    ShapeKey& add(double v) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        s_.append(buf, ec == std::errc() ? end : buf);
        s_ += '|';
        return *this;
    }
    ShapeKey& add(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    ShapeKey& add(const Paint& p) {
        add(static_cast<double>(p.kind));
        if (p.kind == Paint::Kind::Solid) add(p.color);
        if (p.kind == Paint::Kind::Gradient) {
            add(p.gradient.from).add(p.gradient.to).add(static_cast<double>(p.gradient.direction));
        }
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};
}  // namespace

int quantizePixels(double pixels, bool exact) {
    if (pixels <= 1) return 1;
    if (exact) return static_cast<int>(std::ceil(pixels - 1e-6));
    // Geometric steps of ~6% keep scale animations from rasterising every frame.
    double step = std::pow(1.06, std::ceil(std::log(pixels) / std::log(1.06)));
    return static_cast<int>(std::ceil(step - 1e-6));
}

// --- Texture cache ---

std::shared_ptr<Texture> Display::TextureCache::find(const std::string& key) {
    auto it = items.find(key);
    if (it == items.end()) return nullptr;
    order.splice(order.begin(), order, it->second.lru);
    return it->second.texture;
}

void Display::TextureCache::put(const std::string& key, std::shared_ptr<Texture> texture) {
    auto it = items.find(key);
    if (it != items.end()) {
        it->second.texture = std::move(texture);
        order.splice(order.begin(), order, it->second.lru);
        return;
    }
    order.push_front(key);
    items.emplace(key, Item{std::move(texture), order.begin()});
    while (items.size() > capacity) {
        items.erase(order.back());
        order.pop_back();
    }
}

void Display::TextureCache::reset(const Graphics* g) {
    if (owner == g) return;
    items.clear();
    order.clear();
    owner = g;
}

// --- Draw context ---

DrawContext::DrawContext(Display& display, Graphics& graphics, Transform contentToPixels)
    : display_(display), graphics_(graphics) {
    stack_.push_back({contentToPixels, 1.0, std::nullopt});
    display_.textures().reset(&graphics);
}

double DrawContext::scaleX() const {
    const Transform& t = stack_.back().transform;
    return std::hypot(t.a, t.b);
}

double DrawContext::scaleY() const {
    const Transform& t = stack_.back().transform;
    return std::hypot(t.c, t.d);
}

void DrawContext::visit(const DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return;
    const State& parent = stack_.back();
    stack_.push_back({object.localTransform().then(parent.transform), parent.alpha * object.alpha, parent.clip});
    display_.frameStats().objects++;
    object.draw(*this);
    stack_.pop_back();
}

void DrawContext::drawGroup(const Group& group) {
    bool clipped = false;
    if (group.clip) {
        // Clipping is axis-aligned in pixels; groups that clip are not rotated.
        const Transform& t = stack_.back().transform;
        Point a = t.apply({group.clip->x, group.clip->y});
        Point b = t.apply({group.clip->right(), group.clip->bottom()});
        Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (stack_.back().clip) r = r.intersect(*stack_.back().clip);
        stack_.back().clip = r;
        graphics_.setClip(r);
        clipped = true;
    }
    for (int i = 0; i < group.numChildren(); ++i) visit(group.child(i));
    if (clipped) graphics_.setClip(stack_[stack_.size() - 2].clip);
}

void DrawContext::quad(const Texture* texture, const Rect& local, Color color, Rect uv) {
    const Transform& t = stack_.back().transform;
    Color c = mulAlpha(color, stack_.back().alpha);
    Vertex tl{t.apply({local.x, local.y}), c, {uv.x, uv.y}};
    Vertex tr{t.apply({local.right(), local.y}), c, {uv.right(), uv.y}};
    Vertex bl{t.apply({local.x, local.bottom()}), c, {uv.x, uv.bottom()}};
    Vertex br{t.apply({local.right(), local.bottom()}), c, {uv.right(), uv.bottom()}};
    graphics_.drawTriangles(texture, {tl, tr, br, tl, br, bl});
}

void DrawContext::drawSvgShape(const std::string& key, const Rect& local,
                               const std::function<std::string()>& svgBody) {
    bool exact = std::abs(scaleX() - display_.screen().pixelScale) < 1e-9 &&
                 std::abs(scaleY() - display_.screen().pixelScale) < 1e-9;
    int pw = quantizePixels(local.width * scaleX(), exact);
    int ph = quantizePixels(local.height * scaleY(), exact);
    std::string cacheKey = "svg:" + std::to_string(pw) + "x" + std::to_string(ph) + ":" + key;
    auto tex = display_.textures().find(cacheKey);
    if (!tex) {
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pw) +
                          "\" height=\"" + std::to_string(ph) + "\" viewBox=\"" + num(local.x) + " " + num(local.y) +
                          " " + num(local.width) + " " + num(local.height) + "\">" + svgBody() + "</svg>";
        auto bmp = display_.imageLoader().rasterizeSvg(svg, pw, ph);
        if (!bmp) return;
        tex = graphics_.upload(*bmp);
        display_.frameStats().texturesUploaded++;
        display_.textures().put(cacheKey, tex);
    }
    quad(tex.get(), local, colors::White);
}

void DrawContext::drawRect(const RectObject& r) {
    Rect box = r.localBounds();
    bool plain = r.cornerRadius <= 0 && r.strokeWidth <= 0 && r.fill.kind == Paint::Kind::Solid &&
                 stack_.back().transform.isAxisAligned();
    if (plain) {
        quad(nullptr, box, r.fill.color);
        return;
    }
    double sw = r.strokeWidth;
    // Strokes straddle the edge, so the drawn box grows by half the stroke.
    Rect drawn{box.x - sw / 2, box.y - sw / 2, box.width + sw, box.height + sw};
    double radius = std::min(r.cornerRadius, std::min(box.width, box.height) / 2);
    ShapeKey key("rect|");
    key.add(box.x).add(box.y).add(box.width).add(box.height).add(radius).add(r.fill).add(r.strokeColor).add(sw);
    drawSvgShape(key.str(), drawn, [&] {
        std::string defs;
        std::string fill = fillAttr(r.fill, defs);
        return (defs.empty() ? "" : "<defs>" + defs + "</defs>") + "<rect x=\"" + num(box.x) + "\" y=\"" + num(box.y) +
               "\" width=\"" + num(box.width) + "\" height=\"" + num(box.height) + "\" rx=\"" + num(radius) +
               "\" ry=\"" + num(radius) + "\" " + fill + strokeAttr(r.strokeColor, sw) + "/>";
    });
}

void DrawContext::drawCircle(const Circle& c) {
    Rect box = c.localBounds();
    double sw = c.strokeWidth;
    Rect drawn{box.x - sw / 2 - 1, box.y - sw / 2 - 1, box.width + sw + 2, box.height + sw + 2};
    ShapeKey key("circle|");
    key.add(box.x).add(box.y).add(c.radius).add(c.fill).add(c.strokeColor).add(sw);
    drawSvgShape(key.str(), drawn, [&] {
        std::string defs;
        std::string fill = fillAttr(c.fill, defs);
        return (defs.empty() ? "" : "<defs>" + defs + "</defs>") + "<circle cx=\"" + num(box.x + c.radius) +
               "\" cy=\"" + num(box.y + c.radius) + "\" r=\"" + num(c.radius) + "\" " + fill +
               strokeAttr(c.strokeColor, sw) + "/>";
    });
}

void DrawContext::drawLine(const Line& l) {
    if (l.points.size() < 2 || l.strokeWidth <= 0) return;
    Rect box = l.localBounds();
    ShapeKey key("line|");
    for (const Point& p : l.points) key.add(p.x).add(p.y);
    key.add(l.strokeColor).add(l.strokeWidth);
    drawSvgShape(key.str(), box, [&] {
        std::string pts;
        for (const Point& p : l.points) pts += num(p.x) + "," + num(p.y) + " ";
        return "<polyline points=\"" + pts + "\" fill=\"none\"" + strokeAttr(l.strokeColor, l.strokeWidth) +
               " stroke-linecap=\"butt\"/>";
    });
}

void DrawContext::drawText(const Text& text) {
    if (text.text().empty()) return;
    // Rasterise at the drawn pixel size: the larger of the two axis scales.
    double scale = std::max(scaleX(), scaleY());
    // A text scaled below a pixel (the start of a pop) shows nothing, and no
    // font can be set at that size.
    if (text.style().fontSize * scale < 1) return;
    bool exact = std::abs(scale - display_.screen().pixelScale) < 1e-9;
    double pixelScale = exact ? scale : quantizePixels(scale * 64, false) / 64.0;
    auto tex = textTexture(text, *text.cache_, graphics_, pixelScale, display_);
    if (!tex) return;
    Rect box = text.localBounds();
    // The texture is pixel-exact at pixelScale; its box may be a fraction larger than the layout.
    Rect local{box.x, box.y, tex->width / pixelScale, tex->height / pixelScale};
    quad(tex.get(), local, text.color());
}

std::shared_ptr<Texture> DrawContext::imageTexture(const std::string& path, int pw, int ph, double brightness) {
    std::string key = "img:" + path + ":" + std::to_string(pw) + "x" + std::to_string(ph);
    if (brightness > 0) key += ":b" + std::to_string(std::lround(brightness * 1000));
    auto tex = display_.textures().find(key);
    if (tex) return tex;
    auto bmp = display_.imageLoader().load(path, pw, ph);
    if (!bmp) return nullptr;
    if (brightness > 0) brighten(*bmp, brightness);
    tex = graphics_.upload(*bmp);
    display_.frameStats().texturesUploaded++;
    display_.textures().put(key, tex);
    return tex;
}

void DrawContext::drawImage(const Image& img) {
    Rect box = img.localBounds();
    bool exact = std::abs(scaleX() - display_.screen().pixelScale) < 1e-9 &&
                 std::abs(scaleY() - display_.screen().pixelScale) < 1e-9;
    std::shared_ptr<Texture> tex;
    Rect uv{0, 0, 1, 1};
    if (const auto& sheet = img.sheet()) {
        // The whole sheet is rasterised so that one frame is drawn at the object's size.
        const Rect& f = sheet->frames.at(static_cast<size_t>(img.frame() - 1));
        int pw = quantizePixels(sheet->sheetSize.width * box.width / f.width * scaleX(), exact);
        int ph = quantizePixels(sheet->sheetSize.height * box.height / f.height * scaleY(), exact);
        tex = imageTexture(sheet->path, pw, ph, img.brightness);
        uv = {f.x / sheet->sheetSize.width, f.y / sheet->sheetSize.height, f.width / sheet->sheetSize.width,
              f.height / sheet->sheetSize.height};
    } else {
        int pw = quantizePixels(box.width * scaleX(), exact);
        int ph = quantizePixels(box.height * scaleY(), exact);
        tex = imageTexture(img.path(), pw, ph, img.brightness);
    }
    if (!tex) {
        display_.noteMissingImage(img.path());
        // A visible placeholder: a magenta box with a cross.
        Color m{0.9f, 0.1f, 0.7f, 1};
        quad(nullptr, box, m.withAlpha(0.35f));
        std::string body = "<rect x=\"" + num(box.x) + "\" y=\"" + num(box.y) + "\" width=\"" + num(box.width) +
                           "\" height=\"" + num(box.height) + "\" fill=\"none\" stroke=\"#e61ab3\" stroke-width=\"2\"/>" +
                           "<line x1=\"" + num(box.x) + "\" y1=\"" + num(box.y) + "\" x2=\"" + num(box.right()) +
                           "\" y2=\"" + num(box.bottom()) + "\" stroke=\"#e61ab3\" stroke-width=\"2\"/>";
        drawSvgShape("missing|" + body, box, [&] { return body; });
        return;
    }
    quad(tex.get(), box, img.tint, uv);
}

}  // namespace engine
