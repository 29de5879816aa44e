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

#include <array>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"

namespace console {

struct SkletsParams {
    int housesCount = 5;      // only the five-by-five board is defined
    int propertiesCount = 5;
    bool printFlag = false;   // write the working to the log
};

class ClassicAlgoritmCreateSkletsV2 {
public:
    using LogSink = std::function<void(const std::string& line)>;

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

    // Working lists of the last attempt.
    const std::vector<riddles::Condition>& hintsInside() const { return hintsInside_; }       // all ten, the dropped one included
    const std::vector<riddles::Condition>& hintsOneHouse() const { return hintsOneHouse_; }
    const std::vector<riddles::Condition>& hintsQuestion() const { return hintsQuestion_; }
    const std::vector<riddles::Condition>& hintsDirection() const { return hintsDirection_; }  // the two linking ones

private:
    // Coverage of cell (category c, house h) at [c - 1][h - 1]: 0 free, 9 asked,
    // otherwise the number of conditions naming the cell.
    using Coverage = std::array<std::array<int, 5>, 5>;
    static constexpr int Asked = 9;

    bool attempt(bool print);
    bool makeInsidePairs(bool print);
    void makeQuestion(bool print);
    void makeOneHouses(bool print);
    bool makeLinkingDirections(bool print);
    void replaceOneInside(bool print);
    void makeDirectionFor(int category, int house, bool print);
    void makeRemainingQuestions(bool print);

    int draw(int n);                                         // 0..n-1
    std::pair<riddles::Action, int> directionChoice(int h);  // the action and its neighbour house
    int& cell(int category, int house) { return coverage_[category - 1][house - 1]; }
    // Houses that still have a cell no condition has taken, in house order.
    std::vector<int> housesWithFreeCell();
    void printCoverage();
    void add(const riddles::Condition& c, bool print);

    std::mt19937& random_;
    LogSink log_;
    Coverage coverage_{};
    std::vector<riddles::Condition> conditions_;
    std::vector<riddles::Condition> hintsInside_;
    std::vector<riddles::Condition> hintsOneHouse_;
    std::vector<riddles::Condition> hintsQuestion_;
    std::vector<riddles::Condition> hintsDirection_;
};

}  // namespace console
