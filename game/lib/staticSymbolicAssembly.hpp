// The record of a static symbolic riddle: riddle L's model from the
// skeleton list with the categories, titles, introduction and wording of a
// source riddle chosen in the symbolic riddle settings (a thematic riddle,
// a users' riddle or a riddle template). The first assembly of L shuffles
// the source's values into new houses and stores the record in
// symbolicRiddles/riddles/<L>.json; every later one keeps those houses and
// only pulls the names again from the current source, so a new source or a
// new language changes the names, never the arrangement.
//
// Hint rows read, by source: the template's wording; the sentences built
// from a thematic or users' riddle's sentence patterns when it has usable
// ones; or only their numbers, the screens showing the notation beside them.
// A row whose sentence cannot be made (the wording lacks the condition, the
// builder refuses it) reads its number and the notation of its condition,
// and a log line says why.
#pragma once

#include "lib/calendar.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"
#include "lib/sklets.hpp"
#include "lib/symbolicAssembly.hpp"
#include "lib/symbolicSettings.hpp"
#include "lib/templater.hpp"
#include "lib/usersRiddlesList.hpp"

#include <engine/files.hpp>

#include <optional>
#include <random>
#include <string>

struct AppContext;

namespace symbolic {

// The stored record of riddle `level`, relative to the documents folder.
std::string storedRiddleFile(int level);

struct StaticAssemblyContext {
    const engine::Files& files;
    const Calendar& calendar;
    riddles::RiddleLibrary& library;
    const Sklets& sklets;
    Templater& templater;
    std::mt19937& random;
    // The interface language; "" when there is none (English).
    std::string language;
    RowLabels labels;
    int countRiddles = 331;
    int countColumnsMax = 5;
    int countTemplateRiddles = 4;
};

// The rows' texts above the hints in the interface language.
RowLabels rowLabels(const AppContext& app);

// The game's own sources, current language and row texts, with `templater`.
StaticAssemblyContext staticAssemblyContext(AppContext& app, Templater& templater);

// The riddle that lends a symbolic riddle its categories, as it was found.
struct SourceRiddle {
    // The type used: a users' source with no users' riddle to lend (an empty
    // or missing list, a missing or unreadable file) is read as thematic.
    SourceType type = SourceType::Thematic;
    // The number used: the thematic riddle's, the place in the users' list
    // (kept inside the list) or the template's.
    int number = 1;
    // Categories, titles, the introduction in its second row and, for a
    // thematic or users' riddle, its sentence patterns.
    riddles::RiddleRecord record;
};

// The users' riddle list as the settings and the assembly count it.
std::vector<users::ListEntry> usersRiddleList(const engine::Files& files);

// The source of `type` and `number` for riddle `level`. A template is read
// through the templater, so its names for `level` are drawn when there are
// none yet. Fails only when the thematic riddle cannot be read.
riddles::Result<SourceRiddle> loadSource(SourceType type, int number, int level, const StaticAssemblyContext& context,
                                         int thematicFallback = 1);

// Rows built by the hint-sentence builder from `patterns` over `table`; a
// condition it cannot word reads its number and its notation, and a log line
// naming `riddle` ("static symbolic riddle 7") says why. `table` and
// `patterns` must outlive the texts.
ConditionTexts sentenceTexts(const riddles::CategoryTable& table, const riddles::SentencePatterns& patterns,
                             const std::string& riddle);

// Assembles static symbolic riddle `params.level`, writes its stored record
// and the settings' template association, and sets `params.countColumns`
// from the settings. Fails when the level names no skeleton or the source
// cannot be read; nothing is then written but the template association.
riddles::Result<riddles::RiddleRecord> assembleStatic(details::DetailsParams& params, const StaticAssemblyContext& context);

}  // namespace symbolic
