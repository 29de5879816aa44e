// Counts the arrangements that satisfy a model's conditions (questions are no
// constraint), stopping at a limit. This is the oracle for all content: the
// content checker, the model maker, the console checker and the in-app
// generator ask it whether a model has one solution.
//
// How it works. "inside" and the exact directions fix one item's house from
// another's, so the items they tie together move as one rigid block: each
// item of a block stands at a fixed offset from the block's anchor, and a
// block is known by the anchors (houses) still open to it. The 25 cells of
// the board, a category and a house each, are one bit each; a placed block
// takes the cells of its items. Propagation drops every anchor whose cells are
// taken, places a block with one anchor left, gives a cell that only one
// block can still reach to that block, and narrows the two blocks of every
// remaining relation ("insideNot", "near", the directions read as either
// side). The search branches on the block with the fewest open anchors.
//
// Why it is fast. A typical model ties its 25 items into about twelve
// blocks, so most conditions vanish before the search starts; a block's five
// anchors are tried against the taken cells with a handful of word operations
// and no branch that depends on the data; and a pass looks again only at the
// blocks whose reach meets cells taken since it last looked.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "lib/riddles/RiddleModel.hpp"

namespace riddles {

// How "nextLeft" and "nextRight" are read. Exact: the neighbouring house, as
// every reader of the game reads them. AnySide: anywhere on that side, the
// loose reading of a sentence that names only the side; content checks use
// it to count what such wording would leave open.
enum class DirectionReading { Exact, AnySide };

struct CountOptions {
    int limit = 2;  // counting stops once this many solutions are found (>= 1)
    DirectionReading reading = DirectionReading::Exact;
};

// The number of arrangements satisfying every condition, at most
// `options.limit`. Conditions must have the form their action needs
// (`conditionFieldsProblem` gives nothing); they need not hold canonically.
int countSolutions(std::span<const Condition> conditions, const CountOptions& options = {});

// As countSolutions, calling `visit` with every solution found.
int forEachSolution(std::span<const Condition> conditions, const CountOptions& options,
                    const std::function<void(const Arrangement&)>& visit);

// A solution other than the canonical one, when the conditions admit one.
std::optional<Arrangement> otherSolution(std::span<const Condition> conditions);

}  // namespace riddles
