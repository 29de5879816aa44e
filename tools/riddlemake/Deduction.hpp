// Solving a model by reasoning alone, the way a reader of the hints would,
// without ever guessing. Two kinds of step:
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
#pragma once

#include <span>

#include "lib/riddles/RiddleModel.hpp"

namespace riddlemake {

struct Deduction {
    bool solved = false;   // every value placed without guessing
    int directItems = 0;   // values placed before the first elimination
    int rounds = 0;        // elimination rounds needed
    // 0 (easy) to 1 (hard): few values reached by plain chains, many rounds.
    double difficulty() const;
};

Deduction deduce(std::span<const riddles::Condition> conditions);

}  // namespace riddlemake
