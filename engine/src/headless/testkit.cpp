#include <engine/headless.hpp>

#include <stdexcept>

namespace engine::testkit {

DisplayObject* find(Runtime& rt, const std::string& name) { return rt.display().stage().find(name); }

DisplayObject& get(Runtime& rt, const std::string& name) {
    DisplayObject* o = find(rt, name);
    if (!o) throw std::runtime_error("no display object named \"" + name + "\"");
    return *o;
}

bool isShown(Runtime& rt, const std::string& name) {
    DisplayObject* o = find(rt, name);
    return o && o->isShown();
}

namespace {
Point centreOf(Runtime& rt, const std::string& name) {
    DisplayObject& o = get(rt, name);
    if (!o.isShown() && !o.isHitTestable) throw std::runtime_error("display object \"" + name + "\" is not shown");
    Rect b = o.contentBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}
}  // namespace

bool tapAt(HeadlessHost& host, Point p) {
    Runtime& rt = host.runtime();
    bool a = rt.dispatchTouch(TouchPhase::Began, p);
    host.advance(50);
    bool b = rt.dispatchTouch(TouchPhase::Ended, p);
    host.flush();
    return a || b;
}

bool tap(HeadlessHost& host, const std::string& name) { return tapAt(host, centreOf(host.runtime(), name)); }

bool swipeAt(HeadlessHost& host, Point from, double dx, double dy, std::int64_t durationMs, int steps) {
    Runtime& rt = host.runtime();
    steps = std::max(1, steps);
    bool consumed = rt.dispatchTouch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        host.advance(durationMs / steps);
        Point p{from.x + dx * i / steps, from.y + dy * i / steps};
        consumed = rt.dispatchTouch(TouchPhase::Moved, p) || consumed;
    }
    consumed = rt.dispatchTouch(TouchPhase::Ended, {from.x + dx, from.y + dy}) || consumed;
    host.flush();
    return consumed;
}

bool swipe(HeadlessHost& host, const std::string& name, double dx, double dy, std::int64_t durationMs, int steps) {
    return swipeAt(host, centreOf(host.runtime(), name), dx, dy, durationMs, steps);
}

void typeText(HeadlessHost& host, const std::string& text) {
    host.runtime().textInput(text);
    host.flush();
}

bool pressKey(HeadlessHost& host, const std::string& keyName) {
    Runtime& rt = host.runtime();
    bool a = rt.dispatchKey({keyName, KeyPhase::Down});
    bool b = rt.dispatchKey({keyName, KeyPhase::Up});
    host.flush();
    return a || b;
}

bool pressBack(HeadlessHost& host) { return pressKey(host, "back"); }

namespace {
void collectTexts(const DisplayObject& o, std::vector<std::string>& out) {
    if (!o.isVisible || o.alpha <= 0) return;
    if (o.kind() == ObjectKind::Text) out.push_back(static_cast<const Text&>(o).text());
    if (o.kind() == ObjectKind::Group) {
        const auto& g = static_cast<const Group&>(o);
        for (int i = 0; i < g.numChildren(); ++i) collectTexts(g.child(i), out);
    }
}

const char* kindName(ObjectKind k) {
    switch (k) {
        case ObjectKind::Group: return "group";
        case ObjectKind::Rect: return "rect";
        case ObjectKind::Circle: return "circle";
        case ObjectKind::Line: return "line";
        case ObjectKind::Text: return "text";
        case ObjectKind::Image: return "image";
    }
    return "?";
}

Json dumpObject(const DisplayObject& o) {
    Json j = Json::object();
    j["kind"] = kindName(o.kind());
    if (!o.name.empty()) j["name"] = o.name;
    j["x"] = o.x;
    j["y"] = o.y;
    Size s = o.size();
    j["width"] = s.width;
    j["height"] = s.height;
    if (!o.isVisible) j["visible"] = false;
    if (o.alpha != 1) j["alpha"] = o.alpha;
    if (o.kind() == ObjectKind::Text) j["text"] = static_cast<const Text&>(o).text();
    if (o.kind() == ObjectKind::Image) {
        const auto& img = static_cast<const Image&>(o);
        j["image"] = img.path();
        if (img.frame()) j["frame"] = img.frame();
    }
    if (o.kind() == ObjectKind::Group) {
        const auto& g = static_cast<const Group&>(o);
        Json children = Json::array();
        for (int i = 0; i < g.numChildren(); ++i) children.push_back(dumpObject(g.child(i)));
        j["children"] = children;
    }
    return j;
}
}  // namespace

std::vector<std::string> shownTexts(Runtime& rt) {
    std::vector<std::string> out;
    collectTexts(rt.display().stage(), out);
    return out;
}

Json dumpTree(Runtime& rt) { return dumpObject(rt.display().stage()); }

}  // namespace engine::testkit
