// Dynamic symbolic riddles: riddles whose model the app's generator makes on
// the device and whose value names a source riddle lends (a thematic riddle or
// a users' riddle). This module owns their files in the documents folder and
// the rules the generator screen follows: its choices as stored in the kind
// settings, the generated riddle list, Create and Delete, the table's rows and
// the assembly and storage of a riddle at its start.
//
//   dynamicSymbolicRiddles/settings.json        the kind settings (choices, times)
//   dynamicSymbolicRiddles/tableRiddles.json    the generated riddle list
//   dynamicSymbolicRiddles/riddles/sklet_<n>.json  riddle n's generated model
//   dynamicSymbolicRiddles/riddles/<n>.json     riddle n as last started
//   dynamicSymbolicRiddles/saves/               saved boards (the play screen's)
#pragma once

#include "lib/calendar.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"

#include <engine/json.hpp>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Utility;
class OldRelease;

namespace dynamic {

inline constexpr const char* SettingsFile = "dynamicSymbolicRiddles/settings.json";
inline constexpr const char* ListFile = "dynamicSymbolicRiddles/tableRiddles.json";
inline constexpr const char* RiddlesFolder = "dynamicSymbolicRiddles/riddles";
inline constexpr const char* SavesFolder = "dynamicSymbolicRiddles/saves";
std::string skletFile(int number);   // dynamicSymbolicRiddles/riddles/sklet_<n>.json
std::string storedFile(int number);  // dynamicSymbolicRiddles/riddles/<n>.json

// The two source types, as stored in `typeCategories`.
inline constexpr const char* ThematicType = "thematicsRiddles";
inline constexpr const char* UsersType = "usersRiddles";

// The settings the screen starts from while the file is missing; they reach
// the file at the first start of a riddle.
engine::Json settingsWhenMissing();

// The screen's choices as read from the kind settings, each clamped into its
// range: columns 1..columnsMax, the thematic number 1..thematicCount, the
// users' place 1..max(1, usersCount). A users' type with no users' riddles
// reads as the thematic type.
struct Choices {
    int countColumns = 1;
    std::string typeCategories = ThematicType;
    int thematic = 1;
    int users = 1;
    int numberAlgorithm = 0;  // the riddle last created or started; 0 for none
};
Choices readChoices(const engine::Json& settings, int columnsMax, int thematicCount, int usersCount);

// One entry of the generated riddle list.
struct ListEntry {
    int numberAlgorithm = 0;
    std::string dateCreate;
    int countHints = 0;
};
// The list as stored; an entry that is not an object with a positive
// `numberAlgorithm` is left out, a missing date or count reads as empty or 0.
std::vector<ListEntry> decodeList(const std::optional<engine::Json>& json);
engine::Json encodeList(const std::vector<ListEntry>& list);

// "DD/MM/YYYY hh:mm:ss", every part zero-padded, 24-hour clock.
std::string dateCreateText(const LocalTime& time);

// A row of the generated riddle table, newest first.
struct TableRow {
    int number = 0;
    std::string dateCreate;
    int countHints = 0;
    std::int64_t seconds = 0;  // 0 when the riddle has no time record
    bool completed = false;
};
std::vector<TableRow> tableRows(const std::vector<ListEntry>& list, const engine::Json& settings);

// The source riddle that lends its names, as the screen's state names it.
struct SourceChoice {
    std::string typeCategories = ThematicType;
    int thematic = 1;
    int users = 1;
};

// What the dynamic kind needs from the rest of the app.
struct Services {
    const Utility& utility;
    const OldRelease& files;
    const Calendar& calendar;
    std::mt19937& random;
    // Thematic riddle s in the current language, else in English; nothing
    // when neither loads.
    std::function<std::optional<riddles::RiddleRecord>(int number)> thematic;
    // The users' riddle at 1-based place u of the users' list; nothing when
    // the place is beyond the list or its file is missing or does not decode.
    std::function<std::optional<riddles::RiddleRecord>(int place)> users;
};

// The source record and the number that goes into the riddle id. A users'
// choice whose riddle cannot be read lends the thematic choice's names (and
// number) instead, and says so in the log; a thematic riddle that cannot be
// read is a failure.
struct Source {
    riddles::RiddleRecord record;
    int number = 1;
    bool users = false;
};
riddles::Result<Source> resolveSource(const SourceChoice& choice, const Services& services);

// Create: a new model from the generator, its conditions shuffled, written as
// the next riddle's model file with `dateCreate` and `countHints`, then
// listed. Gives the new riddle's number; fails when a file cannot be written
// (nothing is listed then).
riddles::Result<int> createRiddle(const Services& services, std::function<riddles::RiddleModel()> generate);

// Delete: every file of the riddles and saves folders goes, the time records
// are emptied and the list is written empty. Gives the settings as written
// (the screen's new copy).
engine::Json deleteRiddles(const Services& services);

// The labels of the rows above the hints.
struct Labels {
    std::string riddle;
    std::string question;
    std::string hints;
};

// The start of riddle n: the record assembled from n's model and the chosen
// source (keeping the arrangement, and the names when the id is unchanged, of
// the record stored at its last start), the settings copy updated with the
// choices and written, and the stored riddle written. Gives the record read
// back from the stored file, as play receives it.
struct StartChoices {
    SourceChoice source;
    int countColumns = 1;
};
riddles::Result<riddles::AssembledRecord> createRiddles(int number, const StartChoices& choices, engine::Json& settings,
                                                        const Labels& labels, const Services& services);

}  // namespace dynamic
