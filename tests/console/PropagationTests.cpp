// The solver's combinations and its candidate pass, on small boards written
// by value: every row uses one shuffled chooser, so that a value, its chooser
// index and its position differ and a mix-up of the three shows.
#include "excludeFiles/apk/lib/solverCombinations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

using riddles::Action;
using riddles::makeCondition;

// Chooser index k (1..6) of every row has this position; 1 is the placeholder.
constexpr std::array<int, 6> Positions{1, 3, 5, 2, 6, 4};

int indexOfValue(int v) {
    for (std::size_t k = 1; k < Positions.size(); ++k)
        if (Positions[k] == v + 1) return static_cast<int>(k) + 1;
    return 0;
}

int cellId(int row, int column) { return (row - 1) * 5 + column; }

struct Placed {
    int row, column, value;
};
using Strike = std::tuple<int, int, int>;  // row, column, value

console::PassBoard board(const std::vector<Placed>& placed) {
    console::PassBoard b;
    b.cells.fill(1);
    for (auto& row : b.positions) row = Positions;
    for (const Placed& p : placed) b.cells[static_cast<std::size_t>(cellId(p.row, p.column) - 1)] = indexOfValue(p.value);
    return b;
}

std::set<Strike> struckValues(const std::vector<play::DisableFlags>& flags) {
    std::set<Strike> out;
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            for (std::size_t k = 1; k < 6; ++k)
                if (flags[static_cast<std::size_t>(cellId(row, column) - 1)][k])
                    out.insert({row, column, Positions[k] - 1});
    return out;
}

std::set<Strike> valueInColumns(int row, int value, std::initializer_list<int> columns) {
    std::set<Strike> out;
    for (int c : columns) out.insert({row, c, value});
    return out;
}

std::set<Strike> operator+(std::set<Strike> a, const std::set<Strike>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Every value of the cell but `value`, and `value` in the rest of the row.
std::set<Strike> fixed(int row, int column, int value) {
    std::set<Strike> out;
    for (int v = 1; v <= 5; ++v)
        if (v != value) out.insert({row, column, v});
    for (int c = 1; c <= 5; ++c)
        if (c != column) out.insert({row, c, value});
    return out;
}

struct Case {
    const char* name;
    std::vector<riddles::Condition> conditions;
    std::vector<Placed> placed;
    std::vector<Strike> strikesBefore;  // set by the player before the pass
    std::vector<std::vector<console::Item>> combCells;
    std::set<Strike> struck;
    std::vector<console::CellPlace> masOne;
};

TEST(SolverPropagation, OnePassOverSmallBoards) {
    const Case cases[] = {
        {"on an empty board, B two houses right of A is struck near the edges",
         {makeCondition(1, 3, 2, 5, Action::Right2n)},
         {},
         {},
         {{{1, 3}, {2, 5}}},
         valueInColumns(1, 3, {4, 5}) + valueInColumns(2, 5, {1, 2}),
         {}},
        {"two house conditions naming one house form one combination",
         {makeCondition(1, 3, 0, 3, Action::OneHouse), makeCondition(2, 3, 0, 3, Action::OneHouse)},
         {},
         {},
         {{{1, 3}, {2, 3}}},
         fixed(1, 3, 3) + fixed(2, 3, 3),
         {{1, 3}, {2, 3}}},
        {"an insideNot condition merges the groups of its two items",
         {makeCondition(1, 2, 2, 3, Action::NextRight), makeCondition(3, 4, 4, 5, Action::NextRight),
          makeCondition(2, 3, 3, 4, Action::InsideNot)},
         {},
         {},
         {{{1, 2}, {2, 3}}, {{3, 4}, {4, 5}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}},
         valueInColumns(1, 2, {3, 4, 5}) + valueInColumns(2, 3, {1, 4, 5}) + valueInColumns(3, 4, {1, 2, 5}) +
             valueInColumns(4, 5, {1, 2, 3}),
         {}},
        {"a strike the player set is gone after the pass",
         {},
         {},
         {{2, 2, 4}, {5, 5, 1}},
         {},
         {},
         {}},
        {"a wrong value drives the rules as a right one would",
         {makeCondition(1, 2, 2, 3, Action::NextRight)},
         {{1, 4, 5}},
         {},
         {{{1, 2}, {2, 3}}},
         // The row strikes the shown 5 elsewhere; the combination at the
         // shift that puts A on it strikes A there and B beside it.
         valueInColumns(1, 5, {1, 2, 3, 5}) + valueInColumns(1, 2, {4, 5}) + valueInColumns(2, 3, {1, 5}),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const console::Combinations combs = console::buildCombs(c.conditions);
        ASSERT_EQ(combs.size(), c.combCells.size());
        for (std::size_t i = 0; i < combs.size(); ++i) EXPECT_EQ(combs[i].cells, c.combCells[i]) << "combination " << i;

        std::vector<play::DisableFlags> flags(25, play::DisableFlags{});
        for (const auto& [row, column, value] : c.strikesBefore)
            flags[static_cast<std::size_t>(cellId(row, column) - 1)][static_cast<std::size_t>(indexOfValue(value) - 1)] = true;
        // The placeholder's flag is never the pass's to write.
        flags[0][0] = true;
        console::CandidateLists lists;
        console::checkAllHintsAndUpdateDisableValuesToCombinations(combs, c.conditions, board(c.placed), flags, lists);

        EXPECT_EQ(struckValues(flags), c.struck);
        EXPECT_TRUE(flags[0][0]);
        EXPECT_TRUE(lists.masNul.empty());
        EXPECT_EQ(lists.masOne, c.masOne);
    }
}

TEST(SolverPropagation, CombinationsOfConditionsThatLinkNothing) {
    // Questions start none; insideNot and oneHouseNot start one each, empty
    // when their items take part in no link; a repeated link starts none.
    const std::vector<riddles::Condition> conditions{
        makeCondition(1, 1, 0, 0, Action::Question),      makeCondition(2, 2, 3, 4, Action::InsideNot),
        makeCondition(4, 5, 0, 2, Action::OneHouseNot),   makeCondition(5, 1, 5, 2, Action::NextRight),
        makeCondition(5, 1, 5, 2, Action::NextRight),     makeCondition(5, 2, 0, 3, Action::OneHouseNot),
    };
    const console::Combinations combs = console::buildCombs(conditions);
    ASSERT_EQ(combs.size(), 4u);
    EXPECT_TRUE(combs[0].cells.empty());
    EXPECT_TRUE(combs[1].cells.empty());
    EXPECT_EQ(combs[2].cells, (std::vector<console::Item>{{5, 1}, {5, 2}}));
    EXPECT_EQ(combs[2].conditions, std::vector<std::size_t>{3});
    // The oneHouseNot repeats its first item's group.
    EXPECT_EQ(combs[3].cells, combs[2].cells);
}

TEST(SolverPropagation, SinglePlacesAndTheLists) {
    // Row 1 holds 1, 2, 3 in its first columns: 4 and 5 are left to the last two.
    const console::PassBoard filled = board({{1, 1, 1}, {1, 2, 2}, {1, 3, 3}});
    std::vector<play::DisableFlags> flags(25, play::DisableFlags{});
    console::CandidateLists lists;
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, {}, filled, flags, lists);
    EXPECT_EQ(lists.masTwo, (std::vector<console::CellPlace>{{1, 4}, {1, 5}}));
    EXPECT_TRUE(lists.masOne.empty());
    // Empty cells with three or more values left are in no list.
    EXPECT_TRUE(lists.masNul.empty());

    // Value 4 struck out of (1, 5) by a house condition leaves it one value.
    // (1, 4) keeps two: 4 is still unstruck in the filled cells, which keeps
    // it from being the single place of 4.
    const std::vector<riddles::Condition> notFive{makeCondition(1, 4, 0, 5, Action::OneHouseNot)};
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, notFive, filled, flags, lists);
    EXPECT_EQ(lists.masOne, (std::vector<console::CellPlace>{{1, 5}}));
    EXPECT_EQ(lists.masTwo, (std::vector<console::CellPlace>{{1, 4}}));

    // The queue outlives passes: with every value back in the cell it stays...
    const std::vector<riddles::Condition> none;
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, none, board({}), flags, lists);
    EXPECT_EQ(lists.masOne, (std::vector<console::CellPlace>{{1, 5}}));
    // ...until the cell is filled.
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, none, board({{1, 5, 4}}), flags, lists);
    EXPECT_TRUE(lists.masOne.empty());

    // An empty cell with no value left is a contradiction.
    const std::vector<riddles::Condition> pinned{makeCondition(2, 1, 0, 1, Action::OneHouse),
                                                 makeCondition(2, 1, 0, 1, Action::OneHouseNot)};
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, pinned, board({}), flags, lists);
    EXPECT_EQ(lists.masNul, (std::vector<console::CellPlace>{{2, 1}}));
}

TEST(SolverPropagation, InsideNotStrikesOnlyBesideAPlacedItem) {
    const std::vector<riddles::Condition> apart{makeCondition(1, 2, 3, 4, Action::InsideNot)};
    std::vector<play::DisableFlags> flags(25, play::DisableFlags{});
    console::CandidateLists lists;
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, apart, board({{1, 2, 2}}), flags, lists);
    EXPECT_TRUE(struckValues(flags).count({3, 2, 4}));
    // With the other cell filled, nothing of the condition's strikes it.
    console::checkAllHintsAndUpdateDisableValuesToCombinations({}, apart, board({{1, 2, 2}, {3, 2, 1}}), flags, lists);
    EXPECT_FALSE(struckValues(flags).count({3, 2, 4}));
}

}  // namespace
