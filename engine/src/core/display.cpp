// Display objects: transforms, bounds, listeners and the parent-child links.
#include "draw_context.hpp"

#include <engine/events.hpp>
#include <engine/stage.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

DisplayObject::DisplayObject(Display& display) : display_(&display), alive_(std::make_shared<char>(0)) {}

DisplayObject::~DisplayObject() { display_->forgetObject(this); }

Rect DisplayObject::localBounds() const {
    Size s = size();
    return {-anchorX * s.width, -anchorY * s.height, s.width, s.height};
}

Transform DisplayObject::localTransform() const { return Transform::make(x, y, rotation, xScale, yScale); }

Transform DisplayObject::contentTransform() const {
    Transform t = localTransform();
    for (const Group* p = parent_; p; p = p->parent()) t = t.then(p->localTransform());
    return t;
}

Rect DisplayObject::contentBounds() const {
    Rect b = localBounds();
    Transform t = contentTransform();
    Point corners[4] = {t.apply({b.x, b.y}), t.apply({b.right(), b.y}), t.apply({b.x, b.bottom()}),
                        t.apply({b.right(), b.bottom()})};
    double l = corners[0].x, r = l, top = corners[0].y, bot = top;
    for (const Point& c : corners) {
        l = std::min(l, c.x);
        r = std::max(r, c.x);
        top = std::min(top, c.y);
        bot = std::max(bot, c.y);
    }
    return {l, top, r - l, bot - top};
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (!o->isVisible || o->alpha <= 0) return false;
    }
    return true;
}

void DisplayObject::addTouchListener(TouchHandler handler) { touch_.push_back(std::move(handler)); }
void DisplayObject::addTapListener(TapHandler handler) { tap_.push_back(std::move(handler)); }
void DisplayObject::removeListeners() {
    touch_.clear();
    tap_.clear();
}

namespace {
// Calls handlers in order until one consumes the event. Works on a copy, as a
// handler may add handlers or remove the object; a removed object's event ends.
bool dispatchTo(DisplayObject& self, const std::vector<TouchHandler>& list, const TouchEvent& e) {
    auto handlers = list;
    auto alive = self.liveness();
    TouchEvent ev = e;
    ev.target = &self;
    for (auto& h : handlers) {
        if (h(ev)) return true;
        if (alive.expired()) return true;
    }
    return false;
}
}  // namespace

bool DisplayObject::dispatchTouch(const TouchEvent& e) { return dispatchTo(*this, touch_, e); }

bool DisplayObject::dispatchTap(const TouchEvent& e) { return dispatchTo(*this, tap_, e); }

void DisplayObject::removeSelf() {
    if (!parent_) return;
    display_->bury(parent_->release(*this));
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* p = parent_;
    p->insertOwned(p->release(*this), -1);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* p = parent_;
    p->insertOwned(p->release(*this), 0);
}

// --- Group ---

Group::Group(Display& display) : DisplayObject(display) {}

Group::~Group() {
    // Children go first, so that they can still reach their parent pointer.
    while (!children_.empty()) children_.pop_back();
}

Rect Group::localBounds() const {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const auto& c : children_) {
        Rect cb = c->localBounds();
        Transform ct = c->localTransform();
        Point pts[4] = {ct.apply({cb.x, cb.y}), ct.apply({cb.right(), cb.y}), ct.apply({cb.x, cb.bottom()}),
                        ct.apply({cb.right(), cb.bottom()})};
        for (const Point& p : pts) {
            if (!any) {
                l = r = p.x;
                t = b = p.y;
                any = true;
            }
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
    }
    Rect bounds{l, t, r - l, b - t};
    if (clip) bounds = any ? bounds.intersect(*clip) : *clip;
    return bounds;
}

Size Group::size() const {
    Rect b = localBounds();
    return {b.width, b.height};
}

void Group::insert(DisplayObject& child) {
    if (child.parent_ == this) {
        child.toFront();
        return;
    }
    assert(child.parent_ && "only objects already in the tree can be re-parented by reference");
    insertOwned(child.parent_->release(child), -1);
}

void Group::insertAt(DisplayObject& child, int index) {
    assert(child.parent_);
    insertOwned(child.parent_->release(child), index);
}

int Group::indexOf(const DisplayObject& child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

void Group::removeAll() {
    while (!children_.empty()) children_.back()->removeSelf();
}

DisplayObject* Group::find(const std::string& wanted) {
    if (name == wanted) return this;
    // Topmost first, so a test finds what a player would see.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        if (c.kind() == ObjectKind::Group) {
            if (DisplayObject* f = static_cast<Group&>(c).find(wanted)) return f;
        } else if (c.name == wanted) {
            return &c;
        }
    }
    return nullptr;
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<DisplayObject> owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    assert(false && "not a child of this group");
    return nullptr;
}

void Group::insertOwned(std::unique_ptr<DisplayObject> child, int index) {
    assert(child && child.get() != this);
    if (child->parent_) {
        child = child->parent_->release(*child);
    }
    child->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

void Group::draw(DrawContext& ctx) const { ctx.drawGroup(*this); }

// --- Shapes ---

RectObject::RectObject(Display& display, double w, double h, double r)
    : DisplayObject(display), width(w), height(h), cornerRadius(r) {}
void RectObject::draw(DrawContext& ctx) const { ctx.drawRect(*this); }

Circle::Circle(Display& display, double r) : DisplayObject(display), radius(r) {}
void Circle::draw(DrawContext& ctx) const { ctx.drawCircle(*this); }

Line::Line(Display& display, std::vector<Point> pts) : DisplayObject(display), points(std::move(pts)) {
    anchorX = 0;
    anchorY = 0;
}

Rect Line::localBounds() const {
    if (points.empty()) return {};
    double l = points[0].x, r = l, t = points[0].y, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    double h = strokeWidth / 2;
    return {l - h, t - h, r - l + 2 * h, b - t + 2 * h};
}

Size Line::size() const {
    Rect b = localBounds();
    return {b.width, b.height};
}

void Line::draw(DrawContext& ctx) const { ctx.drawLine(*this); }

// --- Images ---

std::shared_ptr<ImageSheet> ImageSheet::grid(std::string path, double fw, double fh, int count, Size sheetSize) {
    auto sheet = std::make_shared<ImageSheet>();
    sheet->path = std::move(path);
    sheet->sheetSize = sheetSize;
    int perRow = std::max(1, static_cast<int>(std::floor(sheetSize.width / fw + 1e-9)));
    for (int i = 0; i < count; ++i) {
        sheet->frames.push_back({(i % perRow) * fw, (i / perRow) * fh, fw, fh});
    }
    return sheet;
}

Image::Image(Display& display, std::string path, double w, double h)
    : DisplayObject(display), width(w), height(h), path_(std::move(path)) {}

Image::Image(Display& display, std::shared_ptr<const ImageSheet> sheet, int frame, double w, double h)
    : DisplayObject(display), width(w), height(h), path_(sheet->path), sheet_(std::move(sheet)) {
    setFrame(frame);
}

void Image::setFrame(int frame) {
    assert(sheet_ && frame >= 1 && frame <= static_cast<int>(sheet_->frames.size()));
    frame_ = frame;
}

void Image::draw(DrawContext& ctx) const { ctx.drawImage(*this); }

}  // namespace engine
