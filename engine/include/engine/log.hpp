// The one logger: once a folder is set, a log file there that is rotated when
// it grows large, each line with its local time and level
// ("2024-05-17 10:15:00.250 warning text"); warnings and errors also go to
// standard error ("warning: text"). Developer diagnostics only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine::log {

enum class Level { Info, Warning, Error };

void info(const std::string& text);
void warn(const std::string& text);
void error(const std::string& text);
void write(Level level, const std::string& text);

// Starts writing `quillfens.log` into `folder` (rotated to `quillfens.log.1`).
void setFileFolder(const std::filesystem::path& folder);
// Silences standard error altogether (tools and tests that capture lines).
void setStderr(bool enabled);

// Test hook: every line also goes to `sink` while it is set.
using Sink = std::function<void(Level, const std::string&)>;
void setSink(Sink sink);

}  // namespace engine::log
