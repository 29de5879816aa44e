// The console's skeleton generator: random riddle models for five houses by
// five categories, 16 or 17 conditions of the actions "inside", "question",
// "oneHouse", "nextLeft" and "nextRight", every one of which holds in the
// canonical solution. Whether a model has no other solution is not its
// concern; the generator console checks that.
//
// Randomness comes from the source handed in (the engine's, seeded once at
// start-up), never from the clock, so two models made in the same second
// differ.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/SkletRecipe.hpp"

namespace console {

using SkletsParams = riddles::SkletsOptions;

class ClassicAlgoritmCreateSkletsV2 : public riddles::SkletRecipe {
public:
    static constexpr std::string_view name = "classic_v2_5x5";
    static constexpr std::string_view version = "2019-01-19";

    ClassicAlgoritmCreateSkletsV2(std::mt19937& random, LogSink log = {});

    // {algo "classic_v2_5x5", conditions}; no numberRiddle (the console numbers models).
    riddles::RiddleModel execute(const SkletsParams& params = {});
    // The condition list of one accepted attempt, in the order the steps made it.
    std::vector<riddles::Condition> getHints(const SkletsParams& params = {});

    // Writes to the log an empty line, the header "attrb1 value1 attrb2 value2
    // action" and one line per condition; gives the lines written.
    std::vector<std::string> printHints(const std::vector<riddles::Condition>& conditions);

    // hintsDirection() holds the two linking directions only.

private:
    bool attempt(bool print);
    void replaceOneInside(bool print);
    void makeRemainingQuestions(bool print);
};

}  // namespace console
