// Moves: what a player, the console's automatic solver or a test does to the
// board of the open riddle, as data. Every move reaches the board through
// one door, Session::apply, which says what changed and what must be stored;
// nothing else writes the board. Cells are numbered 1..25, cell id =
// (category row - 1) * 5 + column; a chooser index is 1..6, 1 the
// placeholder (an empty cell).
#pragma once

#include "lib/play/boardState.hpp"

#include <string>
#include <variant>
#include <vector>

namespace play {

// Puts the value with chooser `index` into `cell`; index 1 empties it.
// Setting the value the cell already holds counts as a change.
struct SetCell {
    int cell = 0;
    int index = 1;
};

// Strikes the value with chooser `index` (2..6) out of `cell` (struck true),
// or lets it in again (struck false). A cell may keep a value struck out of it.
struct StrikeValue {
    int cell = 0;
    int index = 0;
    bool struck = true;
};

// The player's tick beside hint row `dataRow` (1-based row of the record's
// `data`, a hint row), while hints are marked by hand.
struct TickHint {
    int dataRow = 0;
    bool ticked = true;
};

// Puts the cell's correct value into it, whatever it held, and ends tip mode.
// The caller has already taken the tip from the balance.
struct UseTip {
    int cell = 0;
};

// Steps back or forward through the undo history.
struct Undo {};
struct Redo {};

// Empties the board and starts the undo history afresh.
struct Restart {};

// Replaces the board with a saved one (the saves overlay's load).
struct LoadBoard {
    BoardState board;
};

// The console solver's recomputed switched-off values of all 25 cells. Like
// the solver's own bookkeeping it is shown but stores nothing by itself.
struct SetStrikes {
    std::vector<DisableFlags> disableValueList;
};

using Move = std::variant<SetCell, StrikeValue, TickHint, UseTip, Undo, Redo, Restart, LoadBoard, SetStrikes>;

// What must be stored after a move, in the order named.
enum class Store {
    Autosave,    // the automatic saved board record of the board now
    UndoStep,    // the undo history, which has gained a step or started afresh
    TimeRecord,  // the time record, from the check of the result the move ran
};

// What one turn did.
struct Outcome {
    // --- What changed, for the screen to draw ---
    std::vector<int> cellsSet;        // cells given a value (or emptied), in move order
    std::vector<int> strikesChanged;  // cells whose switched-off values a move wrote
    std::vector<int> ticksChanged;    // data rows whose tick a move wrote
    bool boardReplaced = false;       // undo, redo, restart, load: the board is new as a whole
    bool marksEvaluated = false;      // the hints were evaluated anew
    bool tipModeEnded = false;

    // --- What must be stored, in this order ---
    std::vector<Store> stores;

    // The solved test's verdict when the turn ran a check of the result (the
    // stores name a TimeRecord then); a solved board opens the result overlay.
    bool solved = false;

    // Why nothing was applied (a move out of range, a board that does not fit
    // the riddle, a turn mixing moves that do not go together); empty when
    // the turn was applied.
    std::string refused;

    bool checked() const;
    bool names(Store store) const;
    bool changed() const;
};

}  // namespace play
