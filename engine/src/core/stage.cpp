#include "draw_context.hpp"

#include <engine/log.hpp>
#include <engine/stage.hpp>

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
