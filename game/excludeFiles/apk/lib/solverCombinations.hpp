// What the console's automatic solver knows about a riddle: the rigid
// combinations it builds once from the model's conditions, and the candidate
// pass that recomputes, from nothing, which values are struck out of every
// cell and sorts the empty cells by the number of values left to them.
//
// Every model stands in its canonical solution (value v of every category in
// house v), so the column difference of two items is the difference of their
// value numbers: a combination is a set of items with fixed column offsets.
//
// The pass reads the board only as the cells show it (their values) and its
// own flags, never the solution: a wrong value drives the rules exactly like
// a right one, and a contradiction shows only as an empty cell with no value
// left (`masNul`). It is pure: no engine, no screen.
#pragma once

#include "lib/play/boardState.hpp"
#include "lib/riddles/RiddleModel.hpp"

#include <array>
#include <span>
#include <vector>

namespace console {

// An item: category a (1..5, the board's row) and value number v (1..5); a
// house h of a oneHouse condition is the item (0, h).
struct Item {
    int a = 0;
    int v = 0;
    friend bool operator==(const Item&, const Item&) = default;
};

// A combination: the linking conditions gathered into it (indexes into the
// model's conditions, in the order gathered) and their distinct items.
struct Combination {
    std::vector<std::size_t> conditions;
    std::vector<Item> cells;
    bool contains(const Item& item) const;
};
using Combinations = std::vector<Combination>;

// Builds the combinations from the model's conditions, in model order: the
// first link of every group of linked items starts the group's combination;
// an insideNot condition starts one that joins the groups of both its items,
// a oneHouseNot condition one that repeats its first item's group.
Combinations buildCombs(std::span<const riddles::Condition> conditions);

// An empty cell, by row and column (`v` is a column here).
struct CellPlace {
    int a = 0;
    int v = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// The empty cells with no, one and two values left. masNul and masTwo are
// rebuilt by every pass; masOne is a queue that keeps a cell from the pass
// that first found it with one value left until the cell is filled or the
// lists are emptied.
struct CandidateLists {
    std::vector<CellPlace> masNul;
    std::vector<CellPlace> masOne;
    std::vector<CellPlace> masTwo;
    void clear();
};

// The board as the pass reads it: the chooser index shown in every cell
// (by cell id - 1; 1 = empty) and, per category row, the position of each
// chooser entry (by chooser index - 1; entry 1 is the placeholder, a value's
// position is its value number + 1).
struct PassBoard {
    play::Cells cells{};
    std::array<std::array<int, play::ChooserSize>, 5> positions{};
    // The position shown in the cell of row `a`, column `c` (1 when empty).
    int position(int a, int c) const;
};

// One pass: clears entries 2..6 of every cell's flags, strikes and fixes from
// the combinations, the conditions, the rows and the single places, in that
// order, then rebuilds the lists (getMasCells). `flags` holds 25 lists of six
// flags by cell id - 1 and is changed in place; entry 1 is never touched.
void checkAllHintsAndUpdateDisableValuesToCombinations(const Combinations& combs,
                                                      std::span<const riddles::Condition> conditions,
                                                      const PassBoard& board,
                                                      std::vector<play::DisableFlags>& flags, CandidateLists& lists);

// The pass's last step on its own: masNul and masTwo anew, masOne kept as a
// queue (new cells with one value left appended, filled cells removed).
void getMasCells(const PassBoard& board, const std::vector<play::DisableFlags>& flags, CandidateLists& lists);

}  // namespace console
