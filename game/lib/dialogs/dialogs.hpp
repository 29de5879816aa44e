// The modal dialog kit: one dialog at a time drawn in the top layer above
// every scene, so a change of scene neither hides nor removes it, with the
// scene variable `showDialog` true while a dialog is up; and the launch
// statistics record `statistics.json` that counts launches per day.
#pragma once

#include "lib/calendar.hpp"
#include "lib/utility.hpp"

#include <engine/json.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Group;
class Runtime;
class SceneManager;
}  // namespace engine

struct HideDialogParams {
    std::int64_t time = 300;  // ms
    // 1 or "alpha" fades out; 2 "up", 3 "down", 4 "left", 5 "right" slide
    // off that edge; anything else removes the dialog at once.
    std::variant<int, std::string> effect = 1;
};

class Dialogs {
public:
    // none: no dialog; show: one is being built (within one call); idle: one
    // is shown; hide: the shown one is going away.
    enum class Status { None, Show, Idle, Hide };

    Dialogs(engine::Runtime& runtime, const Utility& utility, const Calendar& calendar)
        : runtime_(runtime), utility_(utility), calendar_(calendar) {}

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
    // is none and `showDialog` false. Does nothing unless a dialog is shown,
    // so a second hide during the first one's animation changes nothing.
    void hideDialog(HideDialogParams params = {});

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
    // A record of the right form, or {"status": "idle", "table": []}.
    static engine::Json checkedStatistics(const std::optional<engine::Json>& loaded);

    static constexpr const char* StatisticsFile = "statistics.json";

private:
    void finishHide();

    engine::Runtime& runtime_;
    const Utility& utility_;
    const Calendar& calendar_;
    Status status_ = Status::None;
    engine::Group* dialog_ = nullptr;
    std::weak_ptr<void> dialogAlive_;
    engine::SceneManager* sceneManager_ = nullptr;
};
