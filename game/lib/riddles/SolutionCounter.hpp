// Counts the arrangements that satisfy a model's conditions (questions are no
// constraint), stopping at a limit. This is the oracle for all content: the
// content checker, the model maker, the console checker and the in-app
// generator ask it whether a model has one solution.
//
// Every item keeps the set of houses still open to it as five bits.
// Propagation narrows the sets before and during the search: a house condition
// fixes or removes a house; "inside" and the direction actions keep on each
// side only the houses matching the other side's at the action's offset;
// "near" keeps the neighbours of the other side's houses; "insideNot" removes
// the house of a fixed partner; and within a category a fixed value leaves its
// house to no other value, while a house open to one value only goes to it.
// The search branches on the item with the fewest open houses.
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
