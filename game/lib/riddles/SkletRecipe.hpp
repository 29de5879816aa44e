// The steps the two constructive skeleton generators share (the console's and
// the app's): a 5 x 5 coverage grid of categories by houses, ten "inside"
// pairs, the question on the one free cell of a house, two "oneHouse"
// conditions, the chain of directions from the first of them, and a direction
// for one end of a split inside pair. Each generator adds its own last steps
// and its own acceptance test.
//
// Randomness comes from the source handed in, never from the clock; every draw
// picks uniformly among its candidates. The order of the draws is part of the
// recipe: the same seed gives the same model.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"

namespace riddles {

struct SkletsOptions {
    int housesCount = 5;  // only the five-by-five board is defined; other sizes are not honoured
    int propertiesCount = 5;
    bool printFlag = false;  // write the working to the log
    // Taken for the callers' sake and not used: neither generator checks that
    // a model has one solution (see the solution counter).
    bool controlOfUniquenessOfRiddle = false;
};

class SkletRecipe {
public:
    using LogSink = std::function<void(const std::string& line)>;

    // Working lists of the last attempt.
    const std::vector<Condition>& hintsInside() const { return hintsInside_; }  // all ten, a split one included
    const std::vector<Condition>& hintsOneHouse() const { return hintsOneHouse_; }
    const std::vector<Condition>& hintsQuestion() const { return hintsQuestion_; }
    const std::vector<Condition>& hintsDirection() const { return hintsDirection_; }

protected:
    SkletRecipe(std::mt19937& random, LogSink log);

    // Coverage of cell (category c, house h) at [c - 1][h - 1]: 0 free, Asked
    // for the question cell, otherwise the number of conditions naming it.
    using Coverage = std::array<std::array<int, 5>, 5>;
    static constexpr int Asked = 9;

    // Empties the grid, the condition list and every working list.
    void reset();
    // Ten "inside" pairs, two per house in house order, every pair of
    // categories linked in exactly one house; repeats from house 1 until the
    // pairs come out.
    void makeInsidePairs(bool print);
    // The question takes the only free cell of a drawn house.
    void makeQuestion(bool print);
    // Two "oneHouse" conditions on free cells, the second not in the first's category.
    void makeOneHouses(bool print);
    // From the first oneHouse cell to a neighbour cell named once, then from
    // that category's first free cell to its neighbour. False when no
    // category offers such a link (nothing is made then).
    bool makeLinkingDirections(bool print);
    // Takes an inside pair out of the conditions (it stays in hintsInside)
    // and gives each of its two cells at most one direction to a neighbour.
    // Gives the directions made.
    std::vector<Condition> splitInside(const Condition& pair, bool print);

    int draw(int n);                                // 0..n-1
    std::pair<Action, int> directionChoice(int h);  // "nextRight" from house 1, "nextLeft" from 5, else either
    int& cell(int category, int house) { return coverage_[category - 1][house - 1]; }
    // Houses that still have a free cell, in house order.
    std::vector<int> housesWithFreeCell();
    void printCoverage();
    void add(const Condition& c, bool print);
    void log(const std::string& line) const;

    std::mt19937& random_;
    LogSink log_;
    Coverage coverage_{};
    std::vector<Condition> conditions_;
    std::vector<Condition> hintsInside_;
    std::vector<Condition> hintsOneHouse_;
    std::vector<Condition> hintsQuestion_;
    std::vector<Condition> hintsDirection_;

private:
    bool tryInsidePairs(bool print);
    std::optional<Condition> makeDirectionFor(int category, int house, bool print);
};

}  // namespace riddles
