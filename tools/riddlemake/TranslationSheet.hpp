// The sheet of a riddle in a language other than English, and the record made
// from it. Such a sheet holds only texts, each written in full by a writer of
// the language: the title row, the introduction, the headings, the question
// row, the category titles, the value names (with the forms in which its
// hints name them) and one sentence per hint row. The riddle itself (the
// model, the chooser order, the rows' kinds) is taken from the English
// record of the same number each time the record is made, so a translation
// never holds a copy that could drift from its twin. README.md describes the
// format.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/LanguageWording.hpp"
#include "lib/riddles/Result.hpp"
#include "contentcheck/RiddleFacts.hpp"
#include "lib/riddles/RiddleRecord.hpp"

namespace riddlemake {

struct TranslationSheet {
    std::string language;
    int number = 0;
    std::string title;
    std::string introduction;
    std::optional<std::string> questionHeading;  // default: the language's first in the facts table
    std::optional<std::string> hintsHeading;
    std::string question;
    std::array<std::string, 5> categoryTitles;
    riddles::SheetValues values;     // value 1 first, as in the English sheet
    std::vector<std::string> hints;  // one per hint row, without the number
    std::optional<std::string> videoTutorialURL;
};

// Whether a sheet is one of another language: its "language" is given and is not "en".
bool isTranslationSheet(const nlohmann::ordered_json& sheet);

riddles::Result<TranslationSheet> decodeTranslationSheet(const nlohmann::ordered_json& sheet);

// The record in the library's stored form: the sheet's texts, the hint rows
// numbered "01. " on (the continuation rows of the number's facts carry no
// number), the twin's `index` column and model, the condition keys in the
// order of the language's records.
riddles::Result<nlohmann::ordered_json> buildTranslatedRecord(const TranslationSheet& sheet, const riddles::RiddleRecord& english,
                                                             const riddles::RiddleFacts& facts);

}  // namespace riddlemake
