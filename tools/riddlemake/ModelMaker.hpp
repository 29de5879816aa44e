// The model maker: finds well-formed models for a sheet of facts (counts per
// action, question places, fixed conditions, the number of hint rows) whose
// conditions leave exactly the required number of arrangements, that name no
// question item in any hint, and that a reader can solve by reasoning alone:
// by propagation, or where the sheet asks for it with exactly one what-if.
// Among the models it finds it keeps the one whose difficulty lies nearest
// the target: later riddles rest less on plain chains from a placed value and
// more on eliminations.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Deduction.hpp"
#include "contentcheck/RiddleFacts.hpp"
#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/Result.hpp"

namespace riddlemake {

struct ModelSpec {
    int number = 0;
    std::string algo = "classic_v2_5x5";
    int numberRiddle = 0;
    int conditions = 16;
    std::vector<int> questionsAt;                 // 1-based places of the questions
    std::map<riddles::Action, int> actions;       // counts of the conditions that are not questions
    int sameCategoryDirections = 1;               // directions joining two values of one category
    std::vector<riddles::ConditionPattern> fixed; // by place
    std::vector<riddles::ConditionPattern> firstHints;
    std::optional<std::vector<int>> oneHouseHouses;
    bool oneHouseHousesOrdered = true;
    std::vector<riddles::ConditionPattern> questionItems;  // attribute1/value1 of each question, where fixed
    int solutions = 1;
    std::vector<riddles::ValueSwap> secondSolutionSwaps;  // the second arrangement, where two are required
    bool questionsDifferInSecond = false;                 // every question has another answer there
    std::optional<int> looseSolutions;  // arrangements left with nextLeft/nextRight read as anywhere on their side
    std::optional<bool> minimal;
    int whatIf = 0;           // what-if steps a reader needs: 0 propagation alone, 1 exactly one
    double difficulty = 0.2;  // target, 0 easy .. 1 hard
    int candidates = 16;      // models compared before the nearest is kept
};

// What the maker must meet for a number: the facts table's facts, completed from the sheet's
// "facts" object and the usual form. Fails when they contradict each other.
riddles::Result<ModelSpec> specFor(const riddles::RiddleFacts& facts, int number, const nlohmann::ordered_json& sheetFacts);

struct MadeModel {
    riddles::RiddleModel model;
    Deduction deduction;
};

riddles::Result<MadeModel> makeModel(const ModelSpec& spec, std::mt19937& random,
                                     const std::function<void(const std::string&)>& log = {});

}  // namespace riddlemake
