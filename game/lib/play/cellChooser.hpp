// The cell value chooser's decisions: which rows are struck (their value
// already stands elsewhere in the row), the colour of each row's text, and
// whether a released row chooses its value.
#pragma once

#include "lib/play/boardState.hpp"

#include <array>

namespace play {

// Struck rows of the chooser of `cellId` (index k at [k - 1]): value k stands
// in some cell of the cell's category row and is not the cell's own value.
// The placeholder row is never struck.
std::array<bool, ChooserSize> struckRows(const Cells& masIndex, int cellId);

enum class ChooserTextColor {
    PlaceholderEmpty,   // RGB 227, 227, 227 at alpha 180/255
    PlaceholderFilled,  // RGB 57, 57, 57 at alpha 110/255
    White,              // the cell's current value
    Black,              // any other allowed value
    Blue,               // the current value, struck out in this cell
    Red,                // another value struck out in this cell, or a struck row
};

// The text colour of row `k` of a chooser whose cell holds `current`.
ChooserTextColor chooserTextColor(int k, int current, bool disabled, bool struck);

// Whether releasing row k chooses it: never after a swipe on it, never a
// value struck out in the cell or a struck row; the placeholder always.
bool releaseChooses(int k, bool releaseSuppressed, bool disabled, bool struck);

}  // namespace play
