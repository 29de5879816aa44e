#include <engine/log.hpp>
#include <engine/utf8.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine::log {

namespace {
// Rotation keeps one previous file; a log never grows past about 2 MB.
constexpr std::uintmax_t MaxBytes = 1 << 20;

struct State {
    std::filesystem::path file;
    bool toStderr = true;
    Sink sink;
};

State& state() {
    static State s;
    return s;
}

const char* levelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}

// Local time to the millisecond: "2024-05-17 10:15:00.250".
std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}
}  // namespace

std::string cut(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::string out(utf8::prefixBytes(text, maxBytes));
    out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void write(Level level, const std::string& full) {
    State& s = state();
    const std::string text = cut(full, MaxLineBytes);
    if (s.sink) s.sink(level, text);
    // Standard error is for what needs a look; the file keeps everything.
    if (s.toStderr && level != Level::Info) std::fputs((std::string(levelName(level)) + ": " + text + "\n").c_str(), stderr);
    if (s.file.empty()) return;
    const std::string line = timestamp() + " " + levelName(level) + " " + text + "\n";
    std::error_code ec;
    if (std::filesystem::exists(s.file, ec) && std::filesystem::file_size(s.file, ec) > MaxBytes) {
        std::filesystem::path old = s.file;
        old += ".1";
        std::filesystem::rename(s.file, old, ec);
    }
    std::ofstream out(s.file, std::ios::app);
    out << line;
}

void info(const std::string& text) { write(Level::Info, text); }
void warn(const std::string& text) { write(Level::Warning, text); }
void error(const std::string& text) { write(Level::Error, text); }

void setFileFolder(const std::filesystem::path& folder) {
    state().file = folder.empty() ? std::filesystem::path{} : folder / "quillfens.log";
}

bool setStderr(bool enabled) { return std::exchange(state().toStderr, enabled); }

Sink setSink(Sink sink) { return std::exchange(state().sink, std::move(sink)); }

}  // namespace engine::log
