// The content checker: every record of a folder of library records, in every
// language, against the record's form (the codec), the rules of the content
// (keys, texts, hint numbering, the usual form of a model, one solution, and
// hints that name both values of each condition and state its relation), the
// facts table, and the twin rule across languages. Each problem is one line
// naming the file and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/riddles/LanguageWording.hpp"
#include "contentcheck/RiddleFacts.hpp"

namespace riddles {

struct RecordFile {
    std::string fileName;  // "riddle_<lang>_<n>.json"
    std::string text;
};

struct CheckProblem {
    std::string file;
    std::string message;
};

struct CheckOptions {
    bool requireComplete = false;  // report every number a language should hold and lacks
    // The word tables and the sheets' declared forms. With them the hints and
    // the question row of every language but English are read back against
    // their conditions, as English hints always are, and a language that has
    // records and no word table is reported. Without them only English is read.
    const WordingAids* wording = nullptr;
};

// The language id and number of a record file name, when it has the form
// riddle_<lang>_<n>.json with one of the twelve ids and n in 1..331 written
// without leading zeros.
std::optional<std::pair<std::string, int>> parseRecordFileName(std::string_view fileName);

std::vector<CheckProblem> checkLibrary(const std::vector<RecordFile>& files, const RiddleFacts& facts,
                                       const CheckOptions& options = {});

// Where an English sentence uses "left" or "right" for anything but a place
// (a side, a direction along the row, an end of it): the word with its
// neighbours in quotes, as "\"left on the\"". Nothing when every use is a
// place: "to the left of", "on her right", "left of", "from left to right",
// "the left end", "further right", "leftmost", "left-hand".
std::optional<std::string> nonPlaceSideWord(std::string_view sentence);

// "file: message".
std::string formatProblem(const CheckProblem& problem);

}  // namespace riddles
