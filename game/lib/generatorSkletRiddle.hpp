// The riddles the generator console plays: a skeleton of the console's
// skeleton list with the value names of a thematic riddle shuffled over the
// houses. The first play of skeleton n shuffles and stores the record in
// generator/sklets/riddles/<n>.json; every later one keeps that arrangement
// and only takes the names again from the source riddle now chosen.
//
//   generator/sklets/settings.json        the console's choices and the time
//                                         records of these riddles
//   generator/sklets/riddles/<n>.json     skeleton n as last played
//   generator/sklets/saves/               saved boards (the play screen's)
//
// Hint rows read as sentences when the source riddle has sentence patterns
// and the console's symbolic switch is off; otherwise they read their
// numbers alone and the play screen shows the notation beside them. Every
// condition that is not a question gives exactly one hint row.
#pragma once

#include "lib/calendar.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"
#include "lib/sklets.hpp"
#include "lib/symbolicAssembly.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <optional>
#include <random>
#include <string>

namespace console::generator {

inline constexpr const char* SkletSettingsFile = "generator/sklets/settings.json";
inline constexpr const char* SkletRiddlesFolder = "generator/sklets/riddles";
inline constexpr const char* SkletSavesFolder = "generator/sklets/saves";
// The console's skeleton list, a data resource.
inline constexpr const char* SkletsGenResource = "excludeFiles/apk/lib/sklets_gen.json";

std::string storedSkletRiddleFile(int number);  // generator/sklets/riddles/<n>.json

// The console's choices, each read into its range (the skeleton number
// 1..the list's length, or 1 when the list is empty), and the time records.
struct SkletSettings {
    int numberCategory = 1;
    int numberAlgorithm = 1;
    int countColumns = 3;
    engine::Json timeLevels = engine::Json::array();
};
struct SkletRanges {
    int countRiddles = 331;
    int countColumnsMax = 5;
    int listLength = 0;
};
SkletSettings readSkletSettings(const std::optional<engine::Json>& file, const SkletRanges& ranges);
// True when `timeLevels` holds a completed record of `level`.
bool solved(const engine::Json& timeLevels, int level);

// Reads the settings file (a file that does not read is kept aside).
std::optional<engine::Json> loadSkletSettings(const engine::Files& files, const Calendar& calendar);
// Writes the three choices into the file as it now stands, so the time
// records the play screen wrote stay; false when it cannot be written.
bool storeChoices(const engine::Files& files, const Calendar& calendar, const SkletSettings& choices);
// The file with nothing but empty time records (after Clear); false when it
// cannot be written.
bool writeDefaultSettings(const engine::Files& files);

struct PlayChoice {
    int numberAlgorithm = 1;
    int numberCategory = 1;
    int countColumns = 3;
    bool symbolicHint = false;  // generatorSymbolicHint
};

struct PlayContext {
    const engine::Files& files;
    const Calendar& calendar;
    riddles::RiddleLibrary& library;
    const Sklets& list;
    std::mt19937& random;
    std::string language;  // the interface language; "" for English
    symbolic::RowLabels labels;
};

// Assembles skeleton `numberAlgorithm` with the names of thematic riddle
// `numberCategory` (in the interface language, else in English) and stores
// it. Fails when the list has no such entry or the source cannot be read.
riddles::Result<riddles::AssembledRecord> assembleSkletRiddle(const PlayChoice& choice, const PlayContext& context);

}  // namespace console::generator
