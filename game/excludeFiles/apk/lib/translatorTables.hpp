// The translator's two tables, without files: the translation key file made
// from riddle records (one "key;value" line per text, riddle after riddle),
// and the way back — a translated key table read row by row into translated
// riddles, each checked against the source riddle of its number and written
// as a riddle module text that the riddle library reads as it stands.
#pragma once

#include "lib/riddles/Result.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace console::translator {

// Hint rows beyond this many are not exported.
inline constexpr int MaxHints = 30;

// One line of a key file; an absent value is written as the key and an empty
// value, so the key survives the way through a translation tool.
struct KeyEntry {
    std::string key;
    std::optional<std::string> value;
};

// The key file entries of one riddle, in file order: number, language, the
// five text rows, up to 30 hints, each category title followed by its six
// entries in stored order, and the closing line of forty "#".
std::vector<KeyEntry> createDictionary(const riddles::RiddleRecord& record, int number, const std::string& lang);

// The key file text: "key;value" and a line feed per entry. Fails, naming
// the key, on a value holding a line end, which the unquoted form cannot carry.
riddles::Result<std::string> keyFileText(const std::vector<std::vector<KeyEntry>>& riddles, char separator = ';');

// "riddles_<start>-<finish>_<lang>.csv": the key file's name, and the name of
// the translated table made from it with the target language in its place.
std::string tableFileName(int start, int finish, const std::string& lang);
// "riddle_<lang>_<number>.json".
std::string moduleFileName(const std::string& lang, int number);

struct TranslatedRiddle {
    std::string no;
    std::string lang;
    std::string title, intro, questionLabel, question, hintsLabel;
    std::vector<std::string> hints;
    std::vector<std::string> categories;
    std::array<std::vector<std::string>, 5> values;  // placeholder entry first
    // Added from the source riddle.
    riddles::RiddleModel riddle_model;
    std::array<std::array<int, 6>, 5> indexes{};
};

// The translated riddles of a table given as its header and rows, in row
// order; `targetLang` becomes every riddle's language. Fails when the header
// lacks KEY_ID or TRG_LNG. A riddle counts only once its RDL_BR row is read.
riddles::Result<std::vector<TranslatedRiddle>> parseTable(const std::vector<std::string>& header,
                                                          const std::vector<std::vector<std::string>>& rows,
                                                          const std::string& targetLang);

// Adds the source riddle's model and chooser indexes, after checking that the
// translation is of that riddle: its number is `number`, it has one hint per
// non-question condition of the source model, five titles and six values in
// every category.
riddles::Result<TranslatedRiddle> mergeMyRiddleEnRiddle(TranslatedRiddle translated, const riddles::RiddleRecord& source,
                                                        int number);

// The riddle module text of a merged riddle: one library record (data,
// categoryes, titleCategoryes, riddle_model and nothing else), one value per
// line, indented by four blanks a level.
std::string moduleText(const TranslatedRiddle& riddle);

// A whole number typed into a field: digits only, blanks around allowed;
// nothing for an empty text; a failure for anything else.
riddles::Result<std::optional<int>> fieldNumber(const std::string& text);

}  // namespace console::translator
