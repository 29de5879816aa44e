// What the grid shows, worked out from the board: the short names that fit a
// cell, the candidate dots of a cell, and the value a tip puts in a cell.
#pragma once

#include "lib/play/boardState.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <array>
#include <functional>
#include <string>

namespace play {

// Shortens `text` until `width(text)` is at most `maxWidth`: each step drops
// the last three characters and appends "..", so after the first step every
// step takes one more character of the name. Characters are whole code
// points. Stops at ".." even when that does not fit (a one-character name
// too wide for its cell becomes "..").
std::string shortenToFit(const std::string& text, double maxWidth, const std::function<double(const std::string&)>& width);

// The five candidate dots of a cell (dot k for chooser index k + 1); true =
// grey. A dot is grey when its value is struck out in the cell or stands in
// another cell of the row; the dot of the cell's own value is always coloured,
// also when the same value stands in another cell of the row too.
std::array<bool, 5> greyDots(const BoardState& board, int cellId);

// The chooser list of a cell in category row `row` (1..5): the row's entries
// in chooser order, entry k with index k.
std::array<riddles::CategoryEntry, 6> chooserList(const riddles::CategoryTable& table, int row);

// The chooser index a tip gives the cell: that of the entry whose position is
// the cell's correct position, or `correct` itself when none has it.
int tipChooserIndex(const std::array<riddles::CategoryEntry, 6>& chooser, int correct);

}  // namespace play
