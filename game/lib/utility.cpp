#include "lib/utility.hpp"

#include <engine/native.hpp>

#include <cctype>

#include <engine/runtime.hpp>
#include <engine/utf8.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>

bool isSafeRelativeName(std::string_view name) {
    if (name.empty()) return false;
    std::filesystem::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

namespace {

// Room kept between a moved message and the screen's edge, content units:
// enough for the light plate some screens lay under a message.
constexpr double EdgeRoom = 4;

// A message stands centred on its y. One that wraps to several lines (a long
// translation) grows about that centre, and near the top or the bottom of
// the screen it would run off the edge; it is moved just far enough to stand
// inside the visible area. A message taller than the area stays where it is.
void keepInsideVisibleArea(engine::Text& text, const engine::ScreenBounds& screen) {
    const engine::Group* parent = text.parent();
    if (!parent) return;
    const engine::Rect box = text.contentBounds();
    const double top = screen.minY + EdgeRoom, bottom = screen.maxY - EdgeRoom;
    if (box.empty() || box.height > bottom - top) return;
    double shift = 0;
    if (box.y < top) shift = top - box.y;
    else if (box.bottom() > bottom) shift = bottom - box.bottom();
    if (shift == 0) return;
    // The shift is measured on the screen; the text moves in its parent's units.
    const engine::Point from = parent->contentToLocal({box.x, box.y});
    const engine::Point to = parent->contentToLocal({box.x, box.y + shift});
    text.y += to.y - from.y;
}

}  // namespace

void fadeAndRemove(engine::Runtime& runtime, engine::DisplayObject& object, std::int64_t delayMs, std::int64_t timeMs,
                   double alpha) {
    engine::TransitionParams fade;
    fade.delay = std::max<std::int64_t>(0, delayMs);
    fade.time = std::max<std::int64_t>(0, timeMs);
    fade.alpha = alpha;
    std::weak_ptr<void> alive = object.liveness();
    engine::DisplayObject* target = &object;
    fade.onComplete = [alive, target] {
        if (!alive.expired()) target->removeSelf();
    };
    runtime.transitions().to(object, std::move(fade));
}

std::optional<engine::Json> Utility::loadTable(const std::string& name) const {
    if (!isSafeRelativeName(name)) {
        engine::log::warn("loadTable: refused the name " + name);
        return std::nullopt;
    }
    engine::Files& files = runtime_.files();
    auto text = files.readText(files.documentsPath(name));
    if (!text) {
        engine::log::info(name + "\tfile not found");
        return std::nullopt;
    }
    auto value = engine::parseJson(*text);
    if (!value || value->is_null()) return std::nullopt;
    return value;
}

bool Utility::saveTable(const engine::Json& table, const std::string& name) const {
    if (!isSafeRelativeName(name)) {
        engine::log::warn("saveTable: refused the name " + name);
        return false;
    }
    engine::Files& files = runtime_.files();
    return files.saveJson(files.documentsPath(name), table);
}

engine::Text& Utility::showMessage(const MessageParams& p) const {
    engine::Display& display = runtime_.display();
    const engine::ScreenBounds& screen = runtime_.screen();
    engine::Group* parent = p.parent;
    engine::Group* own = nullptr;
    if (!parent) {
        own = &display.newGroup(runtime_.topLayer());
        own->name = "message";
        parent = own;
    }
    engine::TextOptions o;
    o.text = p.text;
    o.x = p.x.value_or(screen.centerX);
    o.y = p.y.value_or(screen.centerY);
    o.width = p.width.value_or(screen.contentWidth / 2);
    o.font = p.font;
    o.fontSize = p.fontSize;
    o.align = p.align;
    o.color = p.colors;
    engine::Text& text = display.newText(*parent, o);
    text.name = "messageText";
    keepInsideVisibleArea(text, screen);

    fadeAndRemove(runtime_, text, p.delay, p.time, p.alpha);
    if (own) {
        // The message's own group goes when the fade is over, also when the
        // caller removed the text before that.
        std::weak_ptr<void> ownAlive = own->liveness();
        runtime_.timers().performWithDelay(
            std::max<std::int64_t>(0, p.delay) + std::max<std::int64_t>(0, p.time),
            [ownAlive, own](const engine::TimerEvent&) {
                if (!ownAlive.expired()) own->removeSelf();
            });
    }
    return text;
}

bool Utility::testNetworkConnection() const {
    const engine::Installation& inst = runtime_.installation();
    const std::string url = inst.text("probeUrl");
    std::int64_t timeoutMs = inst.number("probeTimeoutMs", 4000);
    if (timeoutMs <= 0 || timeoutMs > 60000) timeoutMs = 4000;
    // An installation that names no probe page has nothing to probe: online.
    if (url.empty()) return true;
    if (!isWebAddress(url)) {
        engine::log::warn("testNetworkConnection: the installation's probeUrl is not an http or https address");
        return false;
    }
    engine::ProbeResult r = runtime_.http().probe(url, timeoutMs);
    if (!r.ok) engine::log::info("testNetworkConnection: offline (" + r.errorText + ")");
    return r.ok;
}

void Utility::createFolder(const std::string& name) const {
    if (!isSafeRelativeName(name)) return;
    engine::Files& files = runtime_.files();
    files.makeDir(files.documentsPath(name));
}

void Utility::shuffleTable(engine::Json& list, std::mt19937& random) {
    assert(list.is_array() && "shuffleTable() expected a table");
    for (std::size_t i = list.size(); i >= 2; --i) {
        std::uniform_int_distribution<std::size_t> pick(1, i);
        std::size_t j = pick(random);
        std::swap(list[i - 1], list[j - 1]);
    }
}

namespace {

std::string identity(const engine::Json& v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(&v));
    return buf;
}

std::string scalarText(const engine::Json& v) {
    if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
    if (v.is_null()) return "nil";
    return v.dump();
}

void dumpEntries(const engine::Json& table, const std::string& indent, std::vector<std::string>& out) {
    auto entry = [&](const std::string& key, const engine::Json& val) {
        if (val.is_structured()) {
            out.push_back(indent + "[" + key + "] => " + identity(val) + " {");
            dumpEntries(val, indent + std::string(key.size() + 8, ' '), out);
            out.push_back(indent + std::string(key.size() + 6, ' ') + "}");
        } else {
            out.push_back(indent + "[" + key + "] => " + scalarText(val));
        }
    };
    if (table.is_array()) {
        for (std::size_t i = 0; i < table.size(); ++i) entry(std::to_string(i + 1), table[i]);
    } else {
        for (const auto& [key, val] : table.items()) entry(key, val);
    }
}

}  // namespace

std::vector<std::string> Utility::formatTable(const engine::Json& value) {
    std::vector<std::string> out;
    if (value.is_structured()) {
        out.push_back(identity(value) + " {");
        dumpEntries(value, "  ", out);
        out.push_back("}");
    } else {
        out.push_back("  " + scalarText(value));
    }
    out.push_back("");
    return out;
}

void Utility::printTable(const engine::Json& value) {
    for (const auto& line : formatTable(value)) engine::log::info(line);
}

std::string cutText(std::string_view text, long i, long j, std::string_view suffix) {
    const long len = static_cast<long>(text.size());
    if (j >= len) return std::string(text);
    long from = i < 0 ? len + i + 1 : i;
    long to = j < 0 ? len + j + 1 : j;
    from = std::max(1L, from);
    to = std::min(len, to);
    std::string out;
    if (from <= to) {
        // 0-based [start, end): the end moves back to a boundary, the start on.
        std::size_t start = static_cast<std::size_t>(from - 1);
        std::size_t end = static_cast<std::size_t>(to);
        end = engine::utf8::prefixBytes(text, end).size();
        while (start < end && engine::utf8::isContinuation(static_cast<unsigned char>(text[start]))) ++start;
        if (start < end) out.assign(text.substr(start, end - start));
    }
    out.append(suffix);
    return out;
}

bool hasUrlScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

bool isWebAddress(const std::string& url) { return engine::urlKind(url) == engine::UrlKind::Web; }
