// Hint rows and their conditions. The k-th hint row of `data` (the k-th row
// whose checkbox is true) belongs to the k-th condition that is not a
// question; rows are counted, the numbers written in them are never read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/riddles/RiddleRecord.hpp"

namespace riddles {

// For every hint row in order, the zero-based index of its condition, by the
// walk the readers use: a cursor skips question conditions before each hint
// row. A row without a condition (more hint rows than conditions) gets none.
std::vector<std::optional<std::size_t>> hintRowConditions(const std::vector<Row>& data, std::span<const Condition> conditions);

// The number of a hint row that begins with the four-byte number form "NN. ";
// nothing for a row that does not (a continuation row).
std::optional<int> hintNumber(std::string_view rowName);

// The four-byte prefix "NN. " of hint number n (1..99).
std::string hintPrefix(int n);

// Numbering of the hint rows of a library record: every hint row begins with
// "NN. ", numbered from 01 without gaps, except the rows listed in
// `continuationRows` (1-based hint row numbers), which continue the hint
// above without a number. Gives the first problem found.
std::optional<std::string> hintNumberingProblem(const std::vector<Row>& data, std::span<const int> continuationRows);

}  // namespace riddles
