#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"

#include <algorithm>
#include <cassert>

namespace console {

using riddles::Action;
using riddles::Condition;
using riddles::makeCondition;

ClassicAlgoritmCreateSkletsV2::ClassicAlgoritmCreateSkletsV2(std::mt19937& random, LogSink log)
    : SkletRecipe(random, std::move(log)) {}

riddles::RiddleModel ClassicAlgoritmCreateSkletsV2::execute(const SkletsParams& params) {
    riddles::RiddleModel model;
    model.algo = std::string(name);
    model.conditions = getHints(params);
    return model;
}

std::vector<Condition> ClassicAlgoritmCreateSkletsV2::getHints(const SkletsParams& params) {
    // Only the five-by-five board is defined: the category set, the ten
    // category pairs and the acceptance bounds are those of that board, so
    // other sizes are not honoured.
    while (!attempt(params.printFlag)) {
    }
    return conditions_;
}

bool ClassicAlgoritmCreateSkletsV2::attempt(bool print) {
    reset();
    if (print) printCoverage();
    makeInsidePairs(print);
    if (print) printCoverage();
    makeQuestion(print);
    makeOneHouses(print);
    if (print) printCoverage();
    if (!makeLinkingDirections(print)) return false;
    replaceOneInside(print);
    makeRemainingQuestions(print);
    if (print) printCoverage();

    if (conditions_.size() < 16) {
        if (print) log("another attempt: fewer than 16 conditions");
        return false;
    }
    if (hintsQuestion_.size() > 2) {
        if (print) log("another attempt: more than two questions");
        return false;
    }
    return true;
}

// One of the ten insides, drawn, is split into directions.
void ClassicAlgoritmCreateSkletsV2::replaceOneInside(bool print) {
    const std::size_t i = static_cast<std::size_t>(draw(static_cast<int>(hintsInside_.size())));
    if (print) log("inside dropped: " + std::to_string(i + 1));
    splitInside(hintsInside_[i], print);
}

// Step 8: every cell still free becomes a question, house by house.
void ClassicAlgoritmCreateSkletsV2::makeRemainingQuestions(bool print) {
    for (int h = 1; h <= 5; ++h)
        for (int c = 1; c <= 5; ++c)
            if (cell(c, h) == 0) {
                cell(c, h) = Asked;
                const Condition q = makeCondition(c, h, 0, 0, Action::Question);
                hintsQuestion_.push_back(q);
                add(q, print);
            }
}

std::vector<std::string> ClassicAlgoritmCreateSkletsV2::printHints(const std::vector<Condition>& conditions) {
    std::vector<std::string> lines{"", "attrb1 value1 attrb2 value2 action"};
    for (const Condition& c : conditions) {
        std::string line;
        for (int v : {c.attribute1, c.value1, c.attribute2, c.value2}) line += "   " + std::to_string(v) + "  ";
        line += "   " + std::string(riddles::actionName(c.action));
        lines.push_back(line);
    }
    for (const auto& l : lines) log(l);
    return lines;
}

}  // namespace console
