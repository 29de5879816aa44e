#include "lib/keepAside.hpp"

#include <engine/log.hpp>

#include <cstdio>

namespace {

std::string stamp(const LocalTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

}  // namespace

std::optional<std::filesystem::path> keepAside(const engine::Files& files, const Calendar& calendar,
                                               const std::filesystem::path& path) {
    const std::string base = path.filename().string() + ".corrupt-" + stamp(calendar.localTime());
    std::filesystem::path target = path.parent_path() / base;
    for (int n = 2; files.exists(target); ++n) target = path.parent_path() / (base + "-" + std::to_string(n));
    bool kept = files.rename(path, target);
    if (!kept) {
        // Another file system or a locked entry: keep a copy instead.
        auto text = files.readText(path);
        kept = text && files.writeText(target, *text);
    }
    if (!kept) {
        engine::log::error(path.string() + " could not be kept aside");
        return std::nullopt;
    }
    return target;
}

void keepAsideAsUnreadable(const engine::Files& files, const Calendar& calendar, const std::filesystem::path& path,
                           const std::string& what, const std::string& why) {
    if (!files.exists(path)) return;
    if (auto kept = keepAside(files, calendar, path))
        engine::log::warn(what + ": " + path.string() + " " + why + "; kept as " + kept->string() + " and read as missing");
    else
        engine::log::warn(what + ": " + path.string() + " " + why + "; read as missing");
}

std::optional<engine::Json> loadKeptAside(const engine::Files& files, const Calendar& calendar,
                                          const std::filesystem::path& path, const std::string& what, JsonShape shape) {
    if (!files.exists(path)) return std::nullopt;
    if (auto text = files.readText(path)) {
        auto value = engine::parseJson(*text);
        if (value && (shape == JsonShape::Object ? value->is_object() : value->is_array())) return value;
    }
    keepAsideAsUnreadable(files, calendar, path, what,
                          shape == JsonShape::Object ? "does not decode to a record" : "does not decode to a list");
    return std::nullopt;
}
