// What every symbolic riddle's record is made of, whichever screen assembles
// it (the details screen for the static riddles of the skeleton list, the
// generator screen for the dynamic ones): the riddle id, the category table
// (a fresh symbolic shuffle of the source riddle's table, or a stored table
// whose names are pulled again from the source), the five rows above the
// hints with the question slot, one numbered hint row per condition that is
// not a question, and the finished record, checked by the assembled record's
// codec before anyone uses it.
//
// How a condition reads (a sentence, a template's wording or only its
// number) is the caller's: it hands in a ConditionTexts.
#pragma once

#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace symbolic {

// The symbolic riddle id: the source number (a thematic riddle's number, a
// place in the users' list or a template number) and the riddle's own
// number, each written with at least five digits ("%05d"): 7 and 3 give
// "0000700003".
std::string riddleId(int sourceNumber, int level);

// The symbolic shuffle (each category's five values get new houses, keep
// their chooser index and remember their source position in
// `positionOriginal`) and the name re-pull (a stored table takes the names of
// the current source through `positionOriginal`; houses, indexes and order
// stay). Both live with the riddle core's items.
using riddles::reReadNames;
using riddles::symbolicShuffle;

// The source's five category titles, or five placeholders when it has none.
std::array<std::string, 5> titlesOf(const riddles::RiddleRecord& source);

// The introduction a source lends: the text of its second row, "" when it has none.
std::string introductionOf(const riddles::RiddleRecord& source);

// A preview of the categories a source lends: per category its title, ": "
// and its five value names in a fresh random order, joined by "; ". The
// order is no riddle's; the source is not changed.
std::array<std::string, 5> previewLines(const riddles::RiddleRecord& source, std::mt19937& random);

// The interface texts of the rows above the hints.
struct RowLabels {
    std::string riddle;    // "Riddle", followed by " # " and the id
    std::string question;  // "Question:"
    std::string hints;     // "Hints:"
};

// The running number of a hint row, "%02d": 1 gives "01".
std::string hintNumber(int number);

// How the conditions read. `question` gives what a question condition adds
// to the question slot (trailing blank or "? " included); `hint` gives the
// whole name of the hint row of a condition that is not a question, numbered
// `number` (1 for the first hint row; questions are not counted).
struct ConditionTexts {
    std::function<std::string(const riddles::Condition&)> question;
    std::function<std::string(const riddles::Condition&, int number)> hint;
};

// Rows without sentences: a question adds the asked value's name (the value
// of category `attribute1` standing in house `value1` of `table`) and "? ";
// a hint row reads its number and "." alone ("01."), the notation being
// shown beside it by the screens. `table` must outlive the texts.
ConditionTexts numbersOnly(const riddles::CategoryTable& table);

// The rows of `data`: the title ("<riddle> # <id>", heading), the
// introduction, the question heading, the question slot, the hints heading,
// then the conditions of `model` in order, a question adding to the slot and
// every other condition giving one hint row.
std::vector<riddles::Row> assembleRows(const std::string& id, const std::string& introduction, const RowLabels& labels,
                                       const riddles::RiddleModel& model, const ConditionTexts& texts);

// The record made whole: `assembled` (its `raw`, when it came from a stored
// record, keeps the keys the program does not know) written by the assembled
// record's codec and read back, so the record handed on carries `id`,
// `level` and `flagGenerateTexts` in its `raw` as the screens read them and
// has passed every check of a stored record.
riddles::Result<riddles::AssembledRecord> finish(const riddles::AssembledRecord& assembled);

}  // namespace symbolic
