// The rows of the play screen's hint list, worked out from the riddle record:
// which data rows share a list row, which rows are headings, and the text of
// every hint row (the sentence, the symbolic notation, or both, as the riddle
// kind and the `symbolicHint` setting ask). Measuring and drawing are the
// screen's.
#pragma once

#include "lib/play/riddleKind.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <string>
#include <vector>

namespace play {

struct HintTextSettings {
    int symbolicHint = 1;                // 1 sentence (notation), 2 sentence, 3 number and notation
    bool generatorSymbolicHint = false;  // console key, generator-skeleton riddles only
    bool flagGenerateTexts = false;      // the record's own flag (static symbolic riddles)
};

// The text of a hint row: T the row's sentence, N the notation of its
// condition. Cuts of T to its four-byte number prefix ("01. ") stop at a
// character boundary.
std::string hintRowText(const std::string& t, const std::string& n, RiddleKind kind, const HintTextSettings& settings);

struct HintListItem {
    std::string text;
    bool checkbox = false;  // a hint item: carries a mark or a tick box
    int dataRow = 0;        // 1-based row of `data`
};

struct HintListRow {
    std::vector<HintListItem> items;
    bool heading = false;  // its first data row is a heading: accent background
    int shares = 1;        // the row width is divided into this many item shares
};

// `countColumns` groups the hint rows of the two symbolic kinds, that many to
// a list row; every other row stands alone.
std::vector<HintListRow> hintListRows(const riddles::RiddleRecord& record, RiddleKind kind, int countColumns,
                                      const HintTextSettings& settings);

}  // namespace play
