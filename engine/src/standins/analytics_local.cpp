// Analytics into a local log file: one line per event, appended. The file is
// a developer's record, not a table the game reads back, so it is appended to
// rather than replaced whole.
#include <engine/standins.hpp>
#include <engine/log.hpp>

#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Rotation keeps one previous file, so the log stays below about 2 MB.
constexpr std::uintmax_t MaxBytes = 1 << 20;

// Tabs separate the fields and a line end ends the event, so neither may
// appear inside a field.
std::string field(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

}  // namespace

LocalLogAnalytics::LocalLogAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void LocalLogAnalytics::init() { started_ = true; }

void LocalLogAnalytics::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    if (!started_) return;
    std::error_code ec;
    if (std::filesystem::file_size(file_, ec) > MaxBytes && !ec) {
        std::filesystem::path old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << field(category) << '\t' << field(action) << '\t' << field(label) << '\n';
    out.flush();
    if (!out) log::warn("analytics event not written to " + file_.string());
}

}  // namespace engine
