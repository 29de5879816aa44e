// The one form of the developer console's screens: the game's background, a
// title at the top, the settings screen's back button at its left (back to a
// fresh main menu with a 60 ms cross-fade), and below them a vertical scroll
// view of rows, each a label on the left and its control on the right, 60
// apart. Console screens log no analytics events; their labels are fixed
// texts, not the UI text table's.
#pragma once

#include <engine/display.hpp>
#include <engine/widget_scroll.hpp>
#include <engine/widget_switch.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace console {

class ConsoleFrame {
public:
    static constexpr double RowStep = 60;
    static constexpr double HeaderHeight = 90;
    static constexpr double LabelSize = 24;
    static constexpr double SwitchSize = 46;

    // `prefix` names the parts ("<prefix>Title", "<prefix>BackButton", "<prefix>Rows").
    ConsoleFrame(engine::Runtime& runtime, engine::Group& view, const std::string& prefix, const std::string& title);

    engine::Group& rows() { return rows_->content(); }
    double rowWidth() const { return rowWidth_; }
    // The centre height of row n (1-based) in the rows' group.
    static double rowY(int n) { return RowStep / 2 + RowStep * (n - 1); }
    // The x of a right-hand control of the given width.
    double controlX(double width) const { return rowWidth_ - 15 - width / 2; }

    // A label at the left of row `n`, set smaller until it fits `maxWidth`.
    engine::Text& label(int n, const std::string& name, const std::string& text, double maxWidth);
    // A checkbox switch at the right of row `n` (the settings screen's look).
    engine::Switch& switchControl(int n, const std::string& id, bool on, engine::SwitchHandler onRelease);
    // Room below row `n`, the last, so that it scrolls clear of the screen's
    // edge; the labels then all take the smallest size any of them needed,
    // so that the rows read as one list.
    void endAfter(int n);

private:
    engine::Runtime& runtime_;
    engine::ScrollView* rows_ = nullptr;
    double rowWidth_ = 0;
    struct Label {
        engine::Text* text;
        double maxWidth;
        double size;
    };
    std::vector<Label> labels_;
};

// Removes the console screen `name` and goes to it with a 60 ms cross-fade;
// a screen not there yet says, as the main menu does, that it is in the
// process of development (`message` shows it).
void openConsoleScreen(engine::Runtime& runtime, const std::string& name,
                       const std::function<void()>& inDevelopment);

}  // namespace console
