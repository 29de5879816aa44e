#include "lib/classicAlgoritmCreateSklets.hpp"

using riddles::Action;
using riddles::Condition;
using riddles::makeCondition;

ClassicAlgoritmCreateSklets::ClassicAlgoritmCreateSklets(std::mt19937& random, LogSink log)
    : SkletRecipe(random, std::move(log)) {}

riddles::RiddleModel ClassicAlgoritmCreateSklets::execute(const riddles::SkletsOptions& options) {
    riddles::RiddleModel model;
    model.algo = std::string(name);
    model.numberRiddle = NumberRiddle;
    model.conditions = getHints(options);
    return model;
}

std::vector<Condition> ClassicAlgoritmCreateSklets::getHints(const riddles::SkletsOptions& options) {
    while (!attempt(options.printFlag)) {
    }
    return conditions_;
}

bool ClassicAlgoritmCreateSklets::attempt(bool print) {
    reset();
    hintsOneHouseNot_.clear();
    makeInsidePairs(print);
    if (print) printCoverage();
    makeQuestion(print);
    makeOneHouses(print);
    if (print) printCoverage();
    // A chain that finds no link makes nothing here; the counts below decide.
    makeLinkingDirections(print);
    // The second pair of house 3 (the sixth made) is always the one split.
    for (const Condition& d : splitInside(hintsInside_[5], print)) hintsDirection_.push_back(d);
    coverRemainingCells(print);
    if (print) printCoverage();

    if (hintsQuestion_.size() > MaxQuestions || hintsDirection_.size() < MinDirections ||
        conditions_.size() < MinConditions) {
        if (print) {
            log("another attempt: " + std::to_string(conditions_.size()) + " conditions, " +
                std::to_string(hintsDirection_.size()) + " directions, " + std::to_string(hintsQuestion_.size()) +
                " questions");
        }
        return false;
    }
    return true;
}

// A direction from cell (category, house) to a drawn category, any of the
// five, in the neighbour house on `side`; the edge houses turn to the side
// that exists.
void ClassicAlgoritmCreateSklets::direction(int category, int house, Action side, bool print) {
    if (house == 1) side = Action::NextRight;
    if (house == 5) side = Action::NextLeft;
    const int d = 1 + draw(5);
    const int neighbour = side == Action::NextLeft ? house - 1 : house + 1;
    ++cell(category, house);
    ++cell(d, neighbour);
    const Condition made = makeCondition(category, house, d, neighbour, side);
    hintsDirection_.push_back(made);
    add(made, print);
}

// Every cell still free, house by house and category by category, gets a lone
// direction (half the time) or a not-here condition followed by a direction.
void ClassicAlgoritmCreateSklets::coverRemainingCells(bool print) {
    for (int h = 1; h <= 5; ++h) {
        for (int c = 1; c <= 5; ++c) {
            if (cell(c, h) != 0) continue;
            switch (draw(4)) {
                case 0:
                    direction(c, h, Action::NextLeft, print);
                    break;
                case 1:
                    direction(c, h, Action::NextRight, print);
                    break;
                default: {
                    int x = 1 + draw(4);  // one of the four other houses
                    if (x >= h) ++x;
                    ++cell(c, h);
                    const Condition notHere = makeCondition(c, h, 0, x, Action::OneHouseNot);
                    hintsOneHouseNot_.push_back(notHere);
                    add(notHere, print);
                    direction(c, h, directionChoice(h).first, print);
                }
            }
        }
    }
}
