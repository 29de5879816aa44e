// The one logger: once a folder is set, a log file there that is rotated when
// it grows large, each line with its local time and level
// ("2024-05-17 10:15:00.250 warning text"); warnings and errors also go to
// standard error ("warning: text"). Developer diagnostics only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::log {

enum class Level { Info, Warning, Error };

void info(const std::string& text);
void warn(const std::string& text);
void error(const std::string& text);
// Writes one line. A line longer than MaxLineBytes is cut there (at a
// character boundary) and says how long it was, so that no value dumped into
// it can swell the log.
void write(Level level, const std::string& text);

inline constexpr std::size_t MaxLineBytes = 2000;
// Values shown in a line (a stored value of the wrong type and the like) are
// cut to this many bytes.
inline constexpr std::size_t MaxValueBytes = 300;
// `text` cut to `maxBytes` at a character boundary, with "... (<n> bytes)"
// after it when it was longer.
std::string cut(const std::string& text, std::size_t maxBytes = MaxValueBytes);

// Starts writing `quillfens.log` into `folder` (rotated to `quillfens.log.1`).
void setFileFolder(const std::filesystem::path& folder);
// Silences standard error altogether (tools and tests that capture lines);
// returns whether it was on.
bool setStderr(bool enabled);

// Test hook: every line also goes to `sink` while it is set; returns the
// sink it replaces.
using Sink = std::function<void(Level, const std::string&)>;
Sink setSink(Sink sink);

}  // namespace engine::log
