// Solving a model by reasoning alone, the way a reader of the hints would,
// without ever guessing. Propagation takes two kinds of step:
//  - direct: a house condition places its value; a value whose partner is
//    placed follows it ("inside" into the same house, a direction into the
//    house at its distance); a value placed in a house leaves it to no other
//    value of its category; a house open to one value of a category only
//    takes it.
//  - elimination: a value is ruled out of a house because its partner could
//    not then stand where the condition puts it (the partner's open houses,
//    shifted by the condition's distance, or beside them for "near"; a placed
//    partner's house for "insideNot").
// Direct steps run to a standstill before each round of eliminations, so the
// number of rounds measures how far a reader must look beyond plain chains.
//
// Where propagation comes to a standstill, a reader may try a what-if: put
// one value in one of its open houses, propagate, and strike the house out
// when that ends in a contradiction. Of the hypotheses that fail, the one
// that lets propagation place the most values is taken. A what-if is the one
// step beyond propagation that the hardest riddles ask for; nothing deeper
// (a hypothesis inside a hypothesis) is ever needed.
#pragma once

#include <span>

#include "lib/riddles/RiddleModel.hpp"

namespace riddlemake {

struct Deduction {
    bool solved = false;   // every value placed, with at most the what-if steps allowed
    int directItems = 0;   // values placed before the first elimination
    int rounds = 0;        // elimination rounds of propagation, over the whole solve
    int whatIfSteps = 0;   // refuted hypotheses the solve needed
    // Solved by propagation alone.
    bool byPropagation() const { return solved && whatIfSteps == 0; }
    // 0 (easy) to 1 (hard): few values reached by plain chains, many rounds.
    double difficulty() const;
};

// `whatIfAllowed`: how many what-if steps the reader may take (0: propagation
// alone, as for every riddle below the hard section).
Deduction deduce(std::span<const riddles::Condition> conditions, int whatIfAllowed = 0);

}  // namespace riddlemake
