// The modal dialog kit: one dialog at a time drawn in the top layer above
// every scene, so a change of scene neither hides nor removes it, with the
// scene variable `showDialog` true while a dialog is up; and the launch
// statistics record `statistics.json` that counts launches per day.
#pragma once

#include "lib/calendar.hpp"
#include "lib/utility.hpp"

#include <engine/json.hpp>

#include <engine/display.hpp>
#include <engine/timer.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Group;
class Image;
class Runtime;
class SceneManager;
class Text;
}  // namespace engine

struct HideDialogParams {
    std::int64_t time = 300;  // ms
    // 1 or "alpha" fades out; 2 "up", 3 "down", 4 "left", 5 "right" slide
    // off that edge; anything else removes the dialog at once.
    std::variant<int, std::string> effect = 1;
};

// A tap handler of a kit button: true takes the tap, false lets it go on to
// what lies beneath (within a dialog, the layer that swallows every tap).
using DialogTapListener = std::function<bool()>;

// One image button of the kit. The image's left edge stands at x and its
// vertical centre at y (content coordinates); with a `name` other than "_"
// a single-line label is centred on it.
struct ImageRectParams {
    engine::Group* parent = nullptr;  // none: a group of its own in the top layer
    std::string filename = "lib/dialogs/res/stars2.png";
    double width = 100;
    double height = 50;
    std::optional<double> x;  // none: the content centre
    std::optional<double> y;
    double alpha = 1;
    bool focus = false;
    DialogTapListener listener;  // none: takes the tap and does nothing
    std::string name = "_";
    std::string Font = engine::SystemFont;
    double FontSize = 20;
    engine::Color Color = engine::colors::White;
    std::string id = "id";
};

// A dialog of the kit: the panel, a title, a long text and image buttons.
// Every field left empty takes its default, named beside it.
struct ShowDialogParams {
    // When given, `showDialog` is set true on it once the dialog is built,
    // and false when the dialog is gone.
    engine::SceneManager* sceneManager = nullptr;
    std::optional<double> backgroundX;       // the content centre
    std::optional<double> backgroundY;
    std::optional<double> backgroundWidth;   // half the content width
    std::optional<double> backgroundHeight;  // half the content height
    std::string titleText;
    std::string titleFont = engine::SystemFontBold;
    double titleFontSize = 30;
    engine::Color titleColor = engine::colors::White;
    std::optional<double> titleX;  // the content centre
    std::optional<double> titleY;  // the panel's top edge plus half the title's font size
    double titleDeltaX = 0;
    double titleDeltaY = 5;
    std::string longText;
    std::optional<double> longX;  // the content centre
    std::optional<double> longY;
    std::string longFont = engine::SystemFont;
    double longFontSize = 20;
    engine::Color longColor = engine::colors::White;
    engine::Align longAlign = engine::Align::Left;
    std::optional<double> longWidth;   // the panel width less 50
    std::optional<double> longHeight;  // the panel height less the title's font size less 50
    double longDeltaX = 0;
    double longDeltaY = 0;
    // Made with createImageRect in list order, inside the dialog.
    std::vector<ImageRectParams> buttons;
};

class Dialogs {
public:
    // none: no dialog; show: one is being built (within one call); idle: one
    // is shown; hide: the shown one is going away.
    enum class Status { None, Show, Idle, Hide };

    Dialogs(engine::Runtime& runtime, const Utility& utility, const Calendar& calendar)
        : runtime_(runtime), utility_(utility), calendar_(calendar) {}
    ~Dialogs();
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;

    Status status() const { return status_; }
    engine::Group* dialog() const;

    // The frame every dialog of the kit is built in: starts a build when no
    // dialog exists and gives its group (in the top layer, its bottom child
    // a full-screen layer that swallows taps), or gives nothing while a
    // dialog exists. The caller adds its panel, texts and buttons, then calls
    // finishDialog.
    engine::Group* beginDialog();
    // Ends the build: the dialog is shown; with a scene manager, `showDialog`
    // becomes true and the manager is remembered for the hide.
    void finishDialog(engine::SceneManager* sceneManager);

    // Takes the shown dialog away with the effect; when it is gone the status
    // is none, the buttons are forgotten and `showDialog` is false. Does
    // nothing unless a dialog is shown, so a second hide during the first
    // one's animation changes nothing (and cannot remove a dialog that a
    // waiting request builds after the first hide has ended).
    void hideDialog(HideDialogParams params = {});

    // Builds a dialog while no dialog exists and gives its group (its parts
    // named "dialogBackground", "dialogTitle", "dialogText"); gives nothing
    // and leaves the current dialog untouched in every other state. Callers
    // that ask for a dialog go through requestDialog.
    engine::Group* showDialog(const ShowDialogParams& params);

    // The request rule of every operation that asks for a dialog: with no
    // dialog, `build` runs at once; while one fades out, a 100 ms poll runs
    // `build` once the kit is free again (waiting requests are served one
    // after the other); while one is being built or shown the request is
    // dropped. True when it ran or will run.
    bool requestDialog(std::function<void()> build);
    std::size_t waitingRequests() const { return waiting_.size(); }

    // An image button, appended to `buttons`.
    engine::Image& createImageRect(const ImageRectParams& params);
    // Highlights the button with that id and clears every other one's highlight.
    void setFocusImageRect(const std::string& id);

    struct KitButton {
        std::string id;
        engine::Image* image = nullptr;
        engine::Text* label = nullptr;
        bool focus = false;
        std::weak_ptr<void> alive;
    };
    // The buttons made since the last hide ended, in the order made.
    const std::vector<KitButton>& buttons() const { return buttons_; }
    // The image of a button of the current list, or null.
    engine::Image* button(const std::string& id) const;

    // The brightness filter of the focused button.
    static constexpr double FocusBrightness = 0.18;

    // Counts this launch in statistics.json: today's entry gains one (a new
    // entry with count 1 when there is none), entries are kept in date order
    // and the oldest dropped while more than 10 remain. Nothing is counted
    // while the status is "leave", "rateMax" or "rateGood"; the file is
    // written back in every case.
    void updateStatistic();

    // The launch statistics record's pieces, on a `table` list of
    // {year, month, day, count}.
    static void addStatistic(engine::Json& table, const LocalTime& today);
    static void sortStatistics(engine::Json& table);
    static void outDeadRecords(engine::Json& table, std::size_t keep = 10);
    // A new record: {"status": "idle", "table": []}.
    static engine::Json removeStatistics();
    // The sum of `count` over the record's table.
    static std::int64_t getCountFromStatistics(const engine::Json& record);
    // A record of the right form, or {"status": "idle", "table": []}.
    static engine::Json checkedStatistics(const std::optional<engine::Json>& loaded);

    static constexpr const char* StatisticsFile = "statistics.json";

private:
    void finishHide();
    void applyFocus(KitButton& b, bool focus);

    engine::Runtime& runtime_;
    const Utility& utility_;
    const Calendar& calendar_;
    Status status_ = Status::None;
    engine::Group* dialog_ = nullptr;
    std::weak_ptr<void> dialogAlive_;
    engine::SceneManager* sceneManager_ = nullptr;
    std::vector<KitButton> buttons_;
    // Poll timers of requests that wait for a fading dialog, oldest first.
    std::vector<engine::TimerId> waiting_;
};
