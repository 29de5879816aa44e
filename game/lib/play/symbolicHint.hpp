// The symbolic hint notation: the compact form of a model condition, one
// format for the play screen, the details screen, the PDF export and the
// coins overlay. A and B are the names of the condition's two items; for
// "oneHouse" and "oneHouseNot" B is the house number. The item written first
// stands to the left of the other; the number of "<" or ">" is the distance.
//   inside A ^ B        insideNot A ^<> B     oneHouse A = #h   oneHouseNot A =<> #h
//   nextLeft..left4n    B < A .. B <<<< A     nextRight..right4n A > B .. A >>>> B
//   near A <..> B       question: empty text
#pragma once

#include "lib/riddles/RiddleRecord.hpp"

#include <span>
#include <string>

namespace play {

// The notation of one condition; `table` in position order (the entry with
// position v + 1 names value v).
std::string symbolicNotation(const riddles::Condition& condition, const riddles::CategoryTable& table);

// The notation for the hint row at the caller's condition cursor (1-based,
// 1 before the first hint row). The cursor is first moved past every
// "question"; it is left on the condition it describes, and the caller adds 1
// after each hint row, so the k-th hint row gets the k-th condition that is
// not a question. A cursor past the end gives an empty text.
std::string formatSymbolicHint(std::span<const riddles::Condition> conditions, const riddles::CategoryTable& table,
                               int& cursor);

}  // namespace play
