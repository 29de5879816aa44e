#include "lib/timers/timers.hpp"

#include <engine/runtime.hpp>

#include <algorithm>
#include <cstdio>

std::string formatClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return buf;
}

std::array<int, 4> clockImageFrames(std::int64_t seconds) {
    seconds = std::clamp<std::int64_t>(seconds, 0, 99 * 60 + 59);
    const int minutes = static_cast<int>(seconds / 60), secs = static_cast<int>(seconds % 60);
    auto frame = [](int digit) { return digit == 0 ? 10 : digit; };
    return {frame(minutes / 10), frame(minutes % 10), frame(secs / 10), frame(secs % 10)};
}

std::shared_ptr<engine::ImageSheet> defaultClockSheet(const std::string& fileName) {
    return engine::ImageSheet::grid(fileName, 80, 150, 11, {880, 150});
}

engine::Group* PlayClock::group() const { return alive() ? group_ : nullptr; }
engine::Text* PlayClock::clockText() const { return alive() ? clockText_ : nullptr; }
engine::Image* PlayClock::image(Part part) const { return alive() ? images_[part] : nullptr; }

void PlayClock::init(const ClockParams& p) {
    engine::Display& display = runtime_.display();
    const engine::ScreenBounds& screen = runtime_.screen();
    secondsLeft = p.secondsLeft;
    typeOutput_ = p.typeOutput == "font";
    const double x = p.x.value_or(screen.centerX), y = p.y.value_or(screen.centerY);

    // Without a place of the caller's, the display floats above every screen;
    // it then goes with the next init, as nobody else holds it.
    if (engine::Group* previous = ownGroupAlive_.expired() ? nullptr : ownGroup_) previous->removeSelf();
    ownGroup_ = nullptr;
    ownGroupAlive_.reset();
    engine::Group& group = display.newGroup(p.sceneGroup ? *p.sceneGroup : runtime_.topLayer());
    group.name = "clock";
    if (!p.sceneGroup) {
        ownGroup_ = &group;
        ownGroupAlive_ = group.liveness();
    }
    group_ = &group;
    groupAlive_ = group.liveness();
    clockText_ = nullptr;
    images_ = {};
    if (!p.disableTap) {
        // Hidden, the group still takes taps, so a tap on the empty place brings it back.
        group.isHitTestable = true;
        group.addTapListener([this](const engine::TouchEvent&) {
            setVisible();
            return true;
        });
    }
    flagVisible_ = true;
    if (p.notVisible) setVisible();

    if (typeOutput_) {
        engine::TextOptions o;
        o.x = x;
        o.y = y;
        o.fontSize = p.fontSize;
        o.color = p.fontFillColor;
        o.align = engine::Align::Center;
        clockText_ = &display.newText(group, o);
        clockText_->name = "clockText";
        updateTimeFont(ClockUpdate::Init);
    } else {
        std::shared_ptr<const engine::ImageSheet> sheet = p.sheetOptions;
        if (!sheet) sheet = defaultClockSheet(p.fileName);
        const engine::Rect& f = sheet->frames.front();
        const double w = f.width * p.xScale;
        // Colon, minutes' units, minutes' tens, seconds' tens, seconds' units.
        const double offsets[5] = {0, -w, -2 * w, w, 2 * w};
        const char* names[5] = {"clockColon", "clockMinutesSingle", "clockMinutesDouble", "clockSecondsDouble",
                                "clockSecondsSingle"};
        for (int i = 0; i < 5; ++i) {
            engine::Image& img = display.newImage(group, sheet, i == Colon ? 11 : 10, x + offsets[i], y, f.width, f.height);
            img.xScale = p.xScale;
            img.yScale = p.yScale;
            img.name = names[i];
            images_[static_cast<std::size_t>(i)] = &img;
        }
        updateTimeImg(ClockUpdate::Init);
    }
}

void PlayClock::start() {
    if (tick_) runtime_.timers().cancel(tick_);
    tick_ = runtime_.timers().performWithDelay(
        1000,
        [this](const engine::TimerEvent&) {
            if (typeOutput_) updateTimeFont(ClockUpdate::Tick);
            else updateTimeImg(ClockUpdate::Tick);
        },
        engine::Timers::Forever);
}

void PlayClock::pause() {
    if (tick_) runtime_.timers().pause(tick_);
}

void PlayClock::resume() {
    if (tick_) runtime_.timers().resume(tick_);
}

void PlayClock::close() {
    if (tick_) runtime_.timers().cancel(tick_);
    tick_ = 0;
}

void PlayClock::updateTimeFont(ClockUpdate update) {
    if (update == ClockUpdate::Tick) ++secondsLeft;
    if (engine::Text* t = clockText()) t->setText(formatClockText(secondsLeft));
}

void PlayClock::updateTimeImg(ClockUpdate update) {
    if (update == ClockUpdate::Tick) ++secondsLeft;
    if (!alive() || !images_[MinutesDouble]) return;
    const std::array<int, 4> frames = clockImageFrames(secondsLeft);
    images_[MinutesDouble]->setFrame(frames[0]);
    images_[MinutesSingle]->setFrame(frames[1]);
    images_[SecondsDouble]->setFrame(frames[2]);
    images_[SecondsSingle]->setFrame(frames[3]);
}

void PlayClock::setVisible() {
    flagVisible_ = !flagVisible_;
    if (engine::Group* g = group()) g->isVisible = flagVisible_;
}
