// The settings of the static symbolic riddles, symbolicRiddles/settings.json:
// where their categories come from (the source type and the thematic, users'
// and template numbers), hints per list row, and the template each riddle
// number uses. The same file is the kind settings file of the static
// symbolic riddles (their time records), so it is read and written whole and
// every key not named here survives as stored.
//
// Numbers are read as whole numbers; a key that is absent or holds anything
// else reads as its default. The details screen and the settings screen read
// an absent source type differently (thematic and template riddles), so the
// default is the caller's.
#pragma once

#include <engine/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace symbolic {

inline constexpr const char* SettingsFile = "symbolicRiddles/settings.json";

enum class SourceType { Thematic, Users, Template };

// "thematicsRiddles", "usersRiddles", "templateRiddles".
std::string_view sourceTypeName(SourceType type);
// The type of a stored name; nothing for any other value.
std::optional<SourceType> sourceTypeOf(const engine::Json& stored);

// The value under `key` of an object; null when `object` is no object or lacks it.
const engine::Json& member(const engine::Json& object, const char* key);

class SymbolicSettings {
public:
    // `stored` is the file's object; anything else (a missing file) reads as
    // an empty object.
    explicit SymbolicSettings(engine::Json stored = engine::Json::object());

    const engine::Json& json() const { return json_; }

    // The stored source type, nothing when absent or unknown.
    std::optional<SourceType> typeCategories() const { return sourceTypeOf(member(json_, "typeCategories")); }
    void setTypeCategories(SourceType type);

    int numberCategoryThematicsRiddles() const { return number("numberCategoryThematicsRiddles", 1); }
    int numberCategoryUsersRiddles() const { return number("numberCategoryUsersRiddles", 1); }
    int numberCategoryTemplateRiddles() const { return number("numberCategoryTemplateRiddles", 1); }
    int typeSelectTemplateRiddles() const { return number("typeSelectTemplateRiddles", 1); }
    int countColumns() const { return number("countColumns", 1); }
    int numberAlgorithm() const { return number("numberAlgorithm", 1); }

    // Writes a whole number under `key`.
    void setNumber(const char* key, int value) { json_[key] = value; }

    // Whether `numbersRiddlesTemplates` is a list (an empty one included).
    bool hasTemplateList() const { return member(json_, "numbersRiddlesTemplates").is_array(); }
    // Makes `numbersRiddlesTemplates` an empty list.
    void clearTemplateAssociations() { json_["numbersRiddlesTemplates"] = engine::Json::array(); }
    // The place (from 1) of the first association of riddle `level`, 0 when none.
    int indexOfTemplateAssociation(int level) const;
    // The template number associated with `level`, nothing when none.
    std::optional<int> templateOf(int level) const;
    // Riddle `level` uses template `number`: its association is changed, or
    // appended (the list made first when absent or no list).
    void associateTemplate(int level, int number);

private:
    int number(const char* key, int fallback) const;

    engine::Json json_;
};

// What the settings screen edits: one choice for every static symbolic
// riddle (columns, source type, thematic and users' numbers) and the
// template of the riddle being edited.
struct SettingsChoice {
    int countColumns = 1;
    SourceType type = SourceType::Template;
    int thematic = 1;
    int users = 1;
    int templateNumber = 1;
};

struct SettingsRanges {
    int countColumnsMax = 5;
    int countRiddles = 331;
    int countTemplateRiddles = 4;
    int usersCount = 0;  // riddles in the users' list
};

// The users' numbers a slider can offer: 1 to the list's length, and just 1
// while the list is empty.
inline int usersMaximum(const SettingsRanges& r) { return r.usersCount > 0 ? r.usersCount : 1; }

// The choice the settings screen opens with: an absent (or unknown) source
// type shows riddle templates; a users' type with no users' riddle to lend
// shows the thematic source the riddles are then made from; every number
// is brought inside its range.
SettingsChoice choiceOf(const SymbolicSettings& settings, const SettingsRanges& ranges);

// The settings as the screen leaves them: the three numbers, the source type
// and the columns of `choice`; `typeSelectTemplateRiddles` as read (1 when
// absent); and, when that is 1, riddle `level`'s template association.
void storeChoice(SymbolicSettings& settings, const SettingsChoice& choice, int level);

// A stored value as a whole number: an integer, or a floating number that is
// whole; nothing for anything else.
std::optional<int> wholeNumber(const engine::Json& value);

}  // namespace symbolic
