// What the library asks of its readers, number by number and in bands of
// numbers: how many need a what-if step, how many rounds of propagation they
// take, and how many negative and distance conditions they hold. The model
// maker's report and the tests of the hard section read the same figures.
#pragma once

#include <string>
#include <vector>

#include "Deduction.hpp"

namespace riddlemake {

struct RiddleFigures {
    int number = 0;
    Deduction deduction;  // with one what-if step allowed
    int negatives = 0;    // "insideNot" and "oneHouseNot" conditions
    int distances = 0;    // direction conditions two to four places apart
};

RiddleFigures figuresOf(int number, std::span<const riddles::Condition> conditions);

struct BandFigures {
    int from = 0;
    int to = 0;
    int riddles = 0;
    int whatIf = 0;          // riddles that need a what-if step
    int unsolved = 0;        // riddles that one what-if step does not solve
    int rounds = 0;          // propagation rounds, summed
    int mostRounds = 0;
    int negatives = 0;
    int withNegatives = 0;   // riddles holding one
    int distances = 0;
    int withDistances = 0;
};

// Bands of `width` numbers from 1 (the last one shorter), then one band from
// `section` to the last number.
std::vector<BandFigures> bandFigures(const std::vector<RiddleFigures>& riddles, int width, int section);

// The bands as a table, one line each.
std::string bandTable(const std::vector<BandFigures>& bands);

}  // namespace riddlemake
