// A record the player owns that does not decode is kept, not overwritten:
// before the defaults take its place it is renamed, in its own folder, to
// "<name>.corrupt-<YYYYMMDD-HHMMSS>" ("-2", "-3" ... added when that name is
// taken), or copied there when it cannot be renamed, and logged. Each bad
// text is kept once, since the file is gone afterwards.
#pragma once

#include "lib/calendar.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

// Where the file went; nothing (logged) when it could neither be moved nor
// copied, and then it stays where it was.
std::optional<std::filesystem::path> keepAside(const engine::Files& files, const Calendar& calendar,
                                               const std::filesystem::path& path);

enum class JsonShape { Object, List };

// A stored JSON document of the shape: nothing when the file is missing;
// nothing, after keeping it aside, when it is there but cannot be read or is
// not of that shape. `what` names the record in the log line ("users'
// riddles filters").
std::optional<engine::Json> loadKeptAside(const engine::Files& files, const Calendar& calendar,
                                          const std::filesystem::path& path, const std::string& what, JsonShape shape);

inline std::optional<engine::Json> loadObjectKeptAside(const engine::Files& files, const Calendar& calendar,
                                                       const std::filesystem::path& path, const std::string& what) {
    return loadKeptAside(files, calendar, path, what, JsonShape::Object);
}

// Keeps the file aside, logged with `what` and `why`, when it exists; for a
// record that decodes but fails its own checks.
void keepAsideAsUnreadable(const engine::Files& files, const Calendar& calendar, const std::filesystem::path& path,
                           const std::string& what, const std::string& why);
