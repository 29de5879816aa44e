// What the users' riddles list computes, apart from any screen: the list
// entries of usersRiddles/listUsersRiddles.json, checked; the filters record
// usersRiddles/filters.json with its sort codes and its two choice lists; the
// time records of usersRiddles/settings.json; and from these the rows the
// list shows, in order, with their numbers, zebra shading, time texts, solved
// stamps and ratings. The screen (scenes.usersRiddles) only draws the rows,
// and the filter overlays only change the record through this codec.
//
// Numbers: a riddle's list number keys its time record, its saves and its
// unlock, so it must not depend on the order the player picks. An entry
// without `number` takes its place in the list file (from 1, counting every
// element of the file), and when the file's first entry has none, every entry
// takes its place, whatever number it holds.
#pragma once

#include "lib/timeRecords.hpp"

#include <engine/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace users {

// --- List entries -----------------------------------------------------------

struct ListEntry {
    long long number = 0;  // the list number (see above)
    std::string lang;
    std::string title;
    std::string author;
    std::string hash;      // 32 lower-case hexadecimal characters: names usersRiddles/riddles/<hash>.json
    std::string version;   // a stored number is written in its shortest decimal form
    std::optional<std::string> edit_url;
    double rating_avg = 0;     // 0..5; a missing or unusable average counts as 0
    long long rating_qty = 0;  // a missing or unusable count counts as 0
    engine::Json level;        // carried along as stored; nothing reads them
    engine::Json status;
    std::size_t place = 0;     // 1-based place in the list file, skipped entries counted
};

struct DecodedList {
    std::vector<ListEntry> entries;     // in file order
    std::vector<std::string> problems;  // one line per entry skipped or value ignored
};

// The entries of the list file's value. An entry that is no object, lacks one
// of its texts or whose hash is not of its exact form is skipped; a value of a
// wrong type or range (number, ratings, edit_url) is ignored. A value that is
// no list gives no entries.
DecodedList decodeList(const engine::Json& list);

// --- Filters record -----------------------------------------------------------

enum class ChoiceKind { Languages, Authors };

// The stored keys of a filter choice list: "languages" of {"lang", "choice"},
// "authors" of {"author", "choice"}.
struct ChoiceKeys {
    const char* list;
    const char* value;
};
ChoiceKeys choiceKeys(ChoiceKind kind);

// One element of a choice list. `raw` is the element as stored, so keys this
// codec does not know survive; an element without a text value keeps its
// place but never matches and is never shown.
struct ChoiceElement {
    std::optional<std::string> value;
    bool choice = true;  // only a stored `true` is true
    engine::Json raw = engine::Json::object();
};

// Sort codes of `sortList`: 1 number ascending, 2 number descending, 3 rating
// ascending, 4 rating descending (ties of the average broken by the count
// the same way). Earlier versions stored texts that order the list as
// "numberDown" 1, "numberUp" 2, "ratingDown" 3, "ratingUp" 4.
enum class SortOrder { FileOrder, NumberAscending, NumberDescending, RatingAscending, RatingDescending };
SortOrder sortOrderOf(const engine::Json& sortList);
// The radio of the filters overlay that is on for a stored `sortList`: the
// code itself, or the radio whose id is the stored text ("numberUp" 1,
// "numberDown" 2, "ratingUp" 3, "ratingDown" 4; the opposite pairing of the
// list's, kept as earlier versions showed it); 0 when no radio is.
int radioIndexOf(const engine::Json& sortList);
// The radios' ids by index 1..4.
const char* radioId(int index);

// The filters record. Each key is held when the stored object holds it (or a
// default record was asked for) and only held keys are written, so that a
// record made by a choice overlay from nothing holds only its list. `raw` is
// the object as read: every key this codec does not know ("email",
// "loadToStart", anything newer) is written back unchanged, and so is a
// known key whose stored value is unusable until a change replaces it.
struct FiltersRecord {
    std::optional<std::vector<ChoiceElement>> languages;
    std::optional<std::vector<ChoiceElement>> authors;
    std::optional<bool> hideComplited;
    std::optional<bool> showOnlyMyRiddle;
    std::optional<engine::Json> sortList;  // a code, a legacy text or whatever was stored
    engine::Json raw = engine::Json::object();

    // {languages [], authors [], hideComplited false, showOnlyMyRiddle false, sortList 1}.
    static FiltersRecord defaults();

    // The choice list, made (empty) when the record does not hold it.
    std::vector<ChoiceElement>& choices(ChoiceKind kind);
    // The choice list as held; nothing when the record does not hold it.
    const std::vector<ChoiceElement>* choiceList(ChoiceKind kind) const;
    bool hidesComplited() const { return hideComplited.value_or(false); }
    SortOrder order() const;
};

// Problems are values of a known key that are ignored (logged by the caller).
FiltersRecord decodeFilters(const engine::Json& object, std::vector<std::string>& problems);
engine::Json encodeFilters(const FiltersRecord& record);

// Whether a value passes a choice list: an absent or empty list lets every
// value through; otherwise the first element holding the value decides, and
// a value no element holds is hidden.
bool passes(const std::vector<ChoiceElement>* list, const std::string& value);

// Appends {value, true} for every value of `values` (in their order) that no
// element holds yet; the number appended.
int fillChoices(std::vector<ChoiceElement>& list, const std::vector<std::string>& values);

// --- Time records -----------------------------------------------------------

// The checked records of a kind settings file's `timeLevels`, in stored
// order; records that do not pass their check are left out.
std::vector<play::TimeRecord> decodeTimeLevels(const engine::Json& settings);

// The first record whose level is the entry's hash or its number.
std::optional<play::TimeRecord> findTime(const std::vector<play::TimeRecord>& times, const ListEntry& entry);

// --- Rows -------------------------------------------------------------------

// The filled-star picture: five 51-unit stars side by side, drawn over the
// empty strip of five 15-unit stars.
inline constexpr double StarsPictureStar = 51;
inline constexpr double StarsStripStar = 15;

struct ListRow {
    ListEntry entry;
    int seconds = 0;
    bool complited = false;
    std::string timeText;     // "%02d:%02d:%02d", hours unlimited
    double zebraAlpha = 0.1;  // black at 0.1 for the 1st, 3rd ... shown row, 0.2 for the others
    std::string ratingText;   // average " / " count
    double starsCut = 0;      // width cut from the filled-star picture, 51 x average
    double starsWidth = 0;    // width it is drawn at over the strip, 15 x average
};

// A number in its shortest form with up to 14 significant digits ("4.4", "4").
std::string formatNumber(double value);

// The entries sorted by the record's order (stable: equal entries keep their
// file order), the hidden ones left out.
std::vector<ListRow> buildRows(std::vector<ListEntry> entries, const FiltersRecord& filters,
                               const std::vector<play::TimeRecord>& times);

}  // namespace users
