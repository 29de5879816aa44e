// The one count-up clock of the process. The play screen measures solving
// time with it (start, pause while an overlay covers the board, close when
// solved); list screens use it to turn stored seconds into "hh:mm:ss".
// Each init replaces the clock's display with a new one; the state (the
// seconds, the held tick) is shared by every caller.
#pragma once

#include <engine/display.hpp>
#include <engine/timer.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

// Hours, minutes and seconds as "%02d:%02d:%02d"; hours are not limited
// (360000 s is "100:00:00").
std::string formatClockText(std::int64_t seconds);

// The image sheet frames of the image form's four digits, left to right
// (minutes' tens and units, seconds' tens and units): frame d for a digit
// 1..9, frame 10 for 0. The four places hold 99:59 at most; from 100 minutes
// on they show 99:59.
std::array<int, 4> clockImageFrames(std::int64_t seconds);

// The digit sheet: eleven frames of 80 x 150 on a sheet of 880 x 150, frames
// 1..9 the digits 1..9, frame 10 the digit 0, frame 11 the colon.
std::shared_ptr<engine::ImageSheet> defaultClockSheet(const std::string& fileName);

struct ClockParams {
    std::optional<double> x;  // text form: the text's centre; image form: the colon's centre
    std::optional<double> y;  // none: the centre of the content area
    std::string typeOutput;   // "font" gives the text form, anything else the image form
    double xScale = 0.5;      // of each image of the image form
    double yScale = 0.5;
    engine::Group* sceneGroup = nullptr;  // none: a group of its own above every screen
    double fontSize = 30;
    engine::Color fontFillColor{1.0f, 0.4f, 0.0f, 1.0f};
    std::string fileName = "img/timers/timer-digits.png";
    std::shared_ptr<const engine::ImageSheet> sheetOptions;  // none: defaultClockSheet(fileName)
    bool disableTap = false;  // true: a tap does nothing
    bool notVisible = false;  // true: the clock starts hidden
    std::int64_t secondsLeft = 0;
};

enum class ClockUpdate { Init, Tick };  // Init redraws, Tick adds a second first

class PlayClock {
public:
    explicit PlayClock(engine::Runtime& runtime) : runtime_(runtime) {}
    PlayClock(const PlayClock&) = delete;
    PlayClock& operator=(const PlayClock&) = delete;

    // Elapsed seconds (it counts up); read and set by callers.
    std::int64_t secondsLeft = 0;

    // Builds a new display and shows `secondsLeft` at once; leaves a held tick alone.
    void init(const ClockParams& params = {});
    // A repeating tick every 1000 ms in place of any earlier one.
    void start();
    void pause();
    void resume();
    // Cancels the held tick; the seconds stay.
    void close();
    void updateTimeFont(ClockUpdate update);
    void updateTimeImg(ClockUpdate update);
    // Toggles between shown and hidden; hidden, the clock's place still takes taps.
    void setVisible();

    bool flagVisible() const { return flagVisible_; }
    bool typeOutput() const { return typeOutput_; }  // true: text form
    bool hasTick() const { return tick_ != 0; }
    // The current display's parts; null once removed with their scene.
    engine::Group* group() const;
    engine::Text* clockText() const;
    enum Part { Colon, MinutesSingle, MinutesDouble, SecondsDouble, SecondsSingle };
    engine::Image* image(Part part) const;

private:
    bool alive() const { return !groupAlive_.expired(); }

    engine::Runtime& runtime_;
    bool flagVisible_ = true;
    bool typeOutput_ = false;
    engine::Group* group_ = nullptr;
    std::weak_ptr<void> groupAlive_;
    engine::Group* ownGroup_ = nullptr;  // the group made without a caller's place
    std::weak_ptr<void> ownGroupAlive_;
    engine::Text* clockText_ = nullptr;
    std::array<engine::Image*, 5> images_{};
    engine::TimerId tick_ = 0;
};
