// The app's riddle generator (`lib.classicAlgoritmCreateSklets`): a new riddle
// model for five categories of five values in five houses, every condition of
// which holds in the canonical solution (value v of each category in house v).
// Constructive: it covers every cell of a 5 x 5 grid by a fixed recipe and
// then checks three counts; it tests neither solvability nor uniqueness, and
// the play screen accepts any filled grid that satisfies every hint.
//
// Randomness comes from the source handed in (the engine's, seeded once at
// start-up), never from the clock, so two models made in the same second
// differ and every later draw of the app simply continues the sequence.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/SkletRecipe.hpp"

class ClassicAlgoritmCreateSklets : public riddles::SkletRecipe {
public:
    static constexpr std::string_view name = "classic_v3";
    static constexpr std::string_view version = "2020-09-22";
    // Every model of this generator carries this number.
    static constexpr int NumberRiddle = 99999;
    // What an attempt must reach to be kept.
    static constexpr std::size_t MaxQuestions = 2;
    static constexpr std::size_t MinDirections = 4;
    static constexpr std::size_t MinConditions = 16;

    explicit ClassicAlgoritmCreateSklets(std::mt19937& random, LogSink log = {});

    // {algo "classic_v3", numberRiddle 99999, conditions = getHints(options)}.
    riddles::RiddleModel execute(const riddles::SkletsOptions& options = {});
    // The condition list of one passing attempt, in the order made: nine
    // insides in house order, the question, two oneHouses, then the
    // directions and not-here conditions. Only the five-by-five board is
    // defined, so other sizes in the options are not honoured.
    std::vector<riddles::Condition> getHints(const riddles::SkletsOptions& options = {});

    // hintsDirection() holds every "nextLeft" and "nextRight" made.
    const std::vector<riddles::Condition>& hintsOneHouseNot() const { return hintsOneHouseNot_; }

private:
    bool attempt(bool print);
    void coverRemainingCells(bool print);
    void direction(int category, int house, riddles::Action side, bool print);

    std::vector<riddles::Condition> hintsOneHouseNot_;
};
