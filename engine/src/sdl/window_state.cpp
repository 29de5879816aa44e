#include <engine/desktop.hpp>

#include <engine/device.hpp>
#include <engine/log.hpp>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

// Coordinates and sizes beyond these are taken for a damaged file.
constexpr std::int64_t MaxCoordinate = 100000;
// The default window and its share of the display it may take.
constexpr int DefaultWidth = 1280;
constexpr double ComfortableShare = 0.9;
// A window counts as on a display when this much of it lies there (or all
// of it, when it is smaller): enough to see it and grab it.
constexpr double VisibleWidth = 100;
constexpr double VisibleHeight = 50;

Rect toRect(const WindowFrame& f) { return {double(f.x), double(f.y), double(f.width), double(f.height)}; }

WindowFrame centredOn(const Rect& d, int width, int height) {
    return {static_cast<int>(std::lround(d.x + (d.width - width) / 2)),
            static_cast<int>(std::lround(d.y + (d.height - height) / 2)), width, height};
}

bool onDisplay(const WindowFrame& f, const Rect& display) {
    const Rect seen = toRect(f).intersect(display);
    return seen.width >= std::min<double>(f.width, VisibleWidth) && seen.height >= std::min<double>(f.height, VisibleHeight);
}

// The size scaled down uniformly (the proportions decide the content area)
// until it fits `room`; never below the smallest side.
std::pair<int, int> shrinkToFit(double width, double height, double roomWidth, double roomHeight) {
    const double k = std::min({1.0, roomWidth / width, roomHeight / height});
    return {std::max(WindowKeeper::MinSide, static_cast<int>(std::floor(width * k))),
            std::max(WindowKeeper::MinSide, static_cast<int>(std::floor(height * k)))};
}

std::optional<std::int64_t> integerField(const Json& record, const char* key, std::int64_t low, std::int64_t high) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    if (v < low || v > high) return std::nullopt;
    return v;
}

}  // namespace

WindowKeeper::WindowKeeper(const Files& files, std::filesystem::path file) : files_(files), file_(std::move(file)) {}

std::filesystem::path WindowKeeper::defaultFile() {
    const std::filesystem::path folder = Installation::userConfigDir();
    return folder.empty() ? folder : folder / "window.json";
}

std::optional<WindowState> WindowKeeper::load() const {
    if (file_.empty()) return std::nullopt;
    const std::optional<Json> record = files_.loadJson(file_);
    if (!record) return std::nullopt;
    const auto ignored = [this](const std::string& why) {
        log::warn("ignored window state " + file_.string() + ": " + why);
        return std::nullopt;
    };
    if (!record->is_object()) return ignored("not a JSON object");
    WindowState s;
    const auto x = integerField(*record, "x", -MaxCoordinate, MaxCoordinate);
    const auto y = integerField(*record, "y", -MaxCoordinate, MaxCoordinate);
    const auto width = integerField(*record, "width", MinSide, MaxCoordinate);
    const auto height = integerField(*record, "height", MinSide, MaxCoordinate);
    if (!x) return ignored("x is not a position");
    if (!y) return ignored("y is not a position");
    if (!width) return ignored("width is not a window width");
    if (!height) return ignored("height is not a window height");
    const auto fullscreen = record->find("fullscreen");
    if (fullscreen == record->end() || !fullscreen->is_boolean()) return ignored("fullscreen is not true or false");
    s.frame = {static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width), static_cast<int>(*height)};
    s.fullscreen = fullscreen->get<bool>();
    return s;
}

WindowState WindowKeeper::launchState(const std::vector<Rect>& displays, std::optional<Size> deviceScreen) {
    const std::vector<Rect> known = displays.empty() ? std::vector<Rect>{{0, 0, 1280, 800}} : displays;
    const Rect& primary = known.front();
    const double roomWidth = ComfortableShare * primary.width, roomHeight = ComfortableShare * primary.height;

    if (deviceScreen && deviceScreen->width > 0 && deviceScreen->height > 0) {
        // A device profile: the device's screen, shrunk to fit the desktop.
        const auto [w, h] = shrinkToFit(deviceScreen->width, deviceScreen->height, roomWidth, roomHeight);
        state_ = {centredOn(primary, w, h), false};
        return state_;
    }
    if (const std::optional<WindowState> saved = load()) {
        const auto home = std::find_if(known.begin(), known.end(),
                                       [&](const Rect& d) { return onDisplay(saved->frame, d); });
        const Rect& display = home == known.end() ? primary : *home;
        const auto [w, h] = shrinkToFit(saved->frame.width, saved->frame.height, display.width, display.height);
        WindowFrame f{saved->frame.x, saved->frame.y, w, h};
        if (home == known.end()) {
            log::info("the saved window place lies off every display; the window opens centred");
            f = centredOn(primary, w, h);
        } else {
            // Shrunk or not, the whole window stands on its display.
            f.x = std::clamp(f.x, static_cast<int>(display.x), static_cast<int>(display.right()) - w);
            f.y = std::clamp(f.y, static_cast<int>(display.y), static_cast<int>(display.bottom()) - h);
        }
        state_ = {f, saved->fullscreen};
        return state_;
    }
    // 16:9, in whole steps of 16 x 9 so that the proportions are exact.
    const double widest = std::min({double(DefaultWidth), roomWidth, roomHeight * 16 / 9});
    const int steps = std::max(1, static_cast<int>(std::floor(widest / 16)));
    const int w = std::max(MinSide, steps * 16), h = std::max(MinSide, steps * 9);
    state_ = {centredOn(primary, w, h), false};
    return state_;
}

void WindowKeeper::attach(KeptWindow& window) {
    window_ = &window;
    windowChanged();
}

void WindowKeeper::windowChanged() {
    if (!window_) return;
    state_.fullscreen = window_->fullscreen();
    if (!state_.fullscreen && !window_->maximized()) state_.frame = window_->frame();
}

void WindowKeeper::toggleFullscreen() {
    if (!window_) return;
    windowChanged();
    const bool on = !window_->fullscreen();
    window_->setFullscreen(on);
    state_.fullscreen = on;
}

bool WindowKeeper::save() const {
    if (file_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const Json record{{"x", state_.frame.x},
                      {"y", state_.frame.y},
                      {"width", state_.frame.width},
                      {"height", state_.frame.height},
                      {"fullscreen", state_.fullscreen}};
    if (files_.writeText(file_, record.dump(2) + "\n")) return true;
    log::warn("the window state could not be saved: " + file_.string());
    return false;
}

}  // namespace engine
