// The users' riddles files of the documents folder as the list screen and
// its filter overlays read and write them: the list (read only), the filters
// record, the kind settings file (the list's scroll offset beside the play
// screen's time records) and the users' riddle files a row opens. Every
// write loads the file whole and writes it back whole, so keys that another
// screen or an earlier version owns survive; a filters or settings file that
// does not decode is kept aside before anything replaces it.
#pragma once

#include "lib/calendar.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"
#include "lib/usersRiddlesList.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace users {

inline constexpr const char* ListFile = "usersRiddles/listUsersRiddles.json";
inline constexpr const char* FiltersFile = "usersRiddles/filters.json";
inline constexpr const char* SettingsFile = "usersRiddles/settings.json";

// The values a choice list is filled from: each entry's `lang` or `author`
// in list order, every value once.
std::vector<std::string> listValues(const std::vector<ListEntry>& entries, ChoiceKind kind);

// The scroll offset stored in a settings object, when it is a number.
std::optional<double> contentPosition(const engine::Json& settings);

class UsersRiddlesFiles {
public:
    UsersRiddlesFiles(const engine::Files& files, const Calendar& calendar) : files_(files), calendar_(calendar) {}

    // The checked entries in file order; none when the list is missing or
    // does not decode. Skipped entries and ignored values are logged.
    std::vector<ListEntry> loadList() const;

    // The filters record; `whenMissing` when there is no file, or none that
    // decodes (kept aside first). Ignored values are logged.
    FiltersRecord loadFilters(const FiltersRecord& whenMissing) const;
    bool saveFilters(const FiltersRecord& record) const;

    // The kind settings object; an empty one when it is missing or does not
    // decode (kept aside first).
    engine::Json loadSettings() const;
    // Stores `contentPositionAllRiddle`, keeping every other key.
    bool storeContentPosition(double position) const;

    // Sets `lang` of the entry at a 1-based place of the list file and writes
    // the list back whole, every other value as it was read. Writes nothing
    // and says why when the list is missing, does not decode or holds no
    // object at that place.
    riddles::Status setLanguage(std::size_t place, const std::string& lang) const;

    // The users' riddle file of a hash, for a hash of its exact form only:
    // it must exist, decode as a users' riddle file and hold data rows.
    riddles::Result<riddles::UsersRiddleFile> loadRiddle(const std::string& hash) const;

private:
    const engine::Files& files_;
    const Calendar& calendar_;
};

}  // namespace users
