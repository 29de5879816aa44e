// Reading a hint sentence of a language other than English back against its
// condition, with the language's word table (content/words/<lang>.json) and
// the forms of the value names that the riddle's sheet declares.
//
// Where English has one phrasing per relation and a reader that knows it
// (HintWording), the other languages inflect: a value stands in the case its
// sentence needs ("dem Bäcker", "des Bäckers", "im grünen Haus"), and side,
// distance and house words decline with it. So the reader knows no grammar
// and only words:
//
// - a value is named by its grid name or by a form its sheet declares, as a
//   whole word, case aside; a name or form followed by one of the language's
//   possessive endings ("Friedas") names it too and owns what follows;
// - side: a word of the `left` or `right` list. The value on that side is the
//   one before the side word when nothing is named after it ("..., Frieda
//   links"), the possessive owner just before it ("Friedas linker Nachbar":
//   the neighbour is left of Frieda), and otherwise the value the sentence does
//   not name first after it ("Frieda wohnt links neben dem Bäcker", "Links neben
//   dem Bäcker wohnt Frieda");
// - distance: a word of `counts` followed within three words by a side word
//   or a word of `countHeads` ("zwei Häuser weiter links"), a count before a
//   word of `between` ("ein Stand dazwischen" is two), or, for one, a word of
//   `adjacent`;
// - house: a word of `houses` or a digit 1 to 5;
// - negation: a word of `negations`.
//
// List entries may be phrases of several words ("ganz links"). Values are
// taken out of the sentence before it is read, so a value such as "2 Kriege"
// says nothing about distance.
//
// The English reader is kept apart on purpose, though the two read sides and
// distances the same way: it knows English phrasings that no table holds
// ("'s" on any noun, "before" and "after" only beside a word of distance,
// "n't", "cannot stop"), and its names are matched as the realiser writes
// them, where here a name is a whole word or a declared form.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/Result.hpp"
#include "lib/riddles/RiddleModel.hpp"

namespace riddles {

// One language's words for places in hint sentences. Every entry is kept
// case-folded, as the reader compares it.
struct WordTable {
    std::string language;
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::vector<std::string> adjacent;
    std::map<int, std::vector<std::string>> counts;  // 1..4
    std::vector<std::string> countHeads;
    std::vector<std::string> between;
    std::map<int, std::vector<std::string>> houses;  // 1..5
    std::vector<std::string> negations;
    std::vector<std::string> possessiveEndings;   // "s": "Friedas"
    std::vector<std::string> possessiveBetween;   // words between an owner and its side word ("Friedas direkter linker")
};

Result<WordTable> decodeWordTable(const nlohmann::ordered_json& json);
Result<WordTable> decodeWordTableText(std::string_view text);

// The value names of one riddle as its sheet writes them, and the other forms
// the sheet declares for each: [category - 1][value - 1].
struct SheetValues {
    std::array<std::array<std::string, 5>, 5> names;
    std::array<std::array<std::vector<std::string>, 5>, 5> forms;
};

// The values of a sheet of another language: "categories", each with five
// "values", a value being its grid name or {"name", "forms"}.
Result<SheetValues> sheetValuesOf(const nlohmann::ordered_json& sheet);

// What the content checker reads besides the records: the word table of each
// language and the declared forms of each sheet.
struct WordingAids {
    std::map<std::string, WordTable, std::less<>> wordTables;
    std::map<std::pair<std::string, int>, SheetValues> sheets;  // by language and number
};

// A value as a hint may name it: the grid name and the declared forms.
struct ValueWords {
    std::string name;
    std::vector<std::string> forms;
};

// Whether `text` names the value, by a whole word, case aside.
bool namesValue(const WordTable& table, std::string_view text, const ValueWords& value);

// What is wrong with `text` as the wording of `condition` (item A `a`, item
// B `b`, unused for a house or a question) beyond naming its values: the
// negation, the house, the side and the distance. Nothing when the words state
// the condition.
std::optional<std::string> wordingProblem(const WordTable& table, std::string_view text, const Condition& condition, const ValueWords& a,
                                          const ValueWords& b);

// `text` with letters folded to lower case: ASCII, Latin-1, Latin Extended-A
// and Cyrillic; the typographic apostrophe made plain.
std::string foldCase(std::string_view text);

}  // namespace riddles
