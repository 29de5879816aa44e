// Hint marks and the solved test: the rule table of every action, its edge
// cases, and two oracles from the riddle core's truth of a condition — on a
// complete board every mark is 2 exactly when the condition holds, and with
// one item placed the mark is 4 exactly when an empty cell is left where the
// other item would make the condition hold.
#include "support/PlayFixtures.hpp"

#include "lib/play/hintMarks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using fixtures::board;
using fixtures::condition;
using riddles::Action;
using A = riddles::Action;

struct MarkCase {
    const char* name;
    riddles::Condition condition;
    std::vector<fixtures::Placement> placed;
    int mark;
};

// A = value 1 of category 1, B = value 2 of category 2; "other" fills a cell
// with a value that is neither.
const fixtures::Placement OtherInRow2At(int column) { return {2, 5, column}; }
const fixtures::Placement OtherInRow1At(int column) { return {1, 5, column}; }

TEST(HintMarks, RuleTable) {
    const auto table = fixtures::categoryTable();
    const auto ab = [](Action a) { return condition(1, 1, 2, 2, a); };
    const std::vector<MarkCase> cases = {
        // one-item conditions
        {"oneHouse, not placed", condition(1, 1, 0, 3, A::OneHouse), {}, 1},
        {"oneHouse, in its house", condition(1, 1, 0, 3, A::OneHouse), {{1, 1, 3}}, 2},
        {"oneHouse, elsewhere", condition(1, 1, 0, 3, A::OneHouse), {{1, 1, 2}}, 3},
        {"oneHouse, twice: its own house counts", condition(1, 1, 0, 3, A::OneHouse), {{1, 1, 1}, {1, 1, 3}}, 2},
        {"oneHouseNot, not placed", condition(1, 1, 0, 3, A::OneHouseNot), {}, 1},
        {"oneHouseNot, in that house", condition(1, 1, 0, 3, A::OneHouseNot), {{1, 1, 3}}, 3},
        {"oneHouseNot, elsewhere", condition(1, 1, 0, 3, A::OneHouseNot), {{1, 1, 4}}, 2},
        {"oneHouseNot, twice: the leftmost counts", condition(1, 1, 0, 3, A::OneHouseNot), {{1, 1, 1}, {1, 1, 3}}, 2},
        // inside
        {"inside, neither", ab(A::Inside), {}, 1},
        {"inside, same house", ab(A::Inside), {{1, 1, 3}, {2, 2, 3}}, 2},
        {"inside, different houses", ab(A::Inside), {{1, 1, 3}, {2, 2, 4}}, 3},
        {"inside, only A, cell under it empty", ab(A::Inside), {{1, 1, 3}}, 4},
        {"inside, only A, cell under it taken", ab(A::Inside), {{1, 1, 3}, OtherInRow2At(3)}, 3},
        {"inside, only B, cell above it empty", ab(A::Inside), {{2, 2, 2}}, 4},
        {"inside, only B, cell above it taken", ab(A::Inside), {{2, 2, 2}, OtherInRow1At(2)}, 3},
        {"inside, A twice: leftmost counts", ab(A::Inside), {{1, 1, 2}, {1, 1, 4}, {2, 2, 4}}, 3},
        // insideNot
        {"insideNot, neither", ab(A::InsideNot), {}, 1},
        {"insideNot, different houses", ab(A::InsideNot), {{1, 1, 3}, {2, 2, 4}}, 2},
        {"insideNot, same house", ab(A::InsideNot), {{1, 1, 3}, {2, 2, 3}}, 3},
        {"insideNot, only A, B's row open elsewhere", ab(A::InsideNot), {{1, 1, 3}, OtherInRow2At(1)}, 4},
        {"insideNot, only A, B's row full except under A",
         ab(A::InsideNot),
         {{1, 1, 3}, {2, 1, 1}, {2, 3, 2}, {2, 4, 4}, {2, 5, 5}},
         3},
        {"insideNot, only B, A's row full except above B",
         ab(A::InsideNot),
         {{2, 2, 5}, {1, 2, 1}, {1, 3, 2}, {1, 4, 3}, {1, 5, 4}},
         3},
        // nextLeft: B directly left of A
        {"nextLeft, neither", ab(A::NextLeft), {}, 1},
        {"nextLeft, B left of A", ab(A::NextLeft), {{1, 1, 4}, {2, 2, 3}}, 2},
        {"nextLeft, B right of A", ab(A::NextLeft), {{1, 1, 4}, {2, 2, 5}}, 3},
        {"nextLeft, only B in column 5", ab(A::NextLeft), {{2, 2, 5}}, 3},
        {"nextLeft, only A in column 1", ab(A::NextLeft), {{1, 1, 1}}, 3},
        {"nextLeft, only A, cell left of it open", ab(A::NextLeft), {{1, 1, 3}}, 4},
        {"nextLeft, only A, cell left of it taken", ab(A::NextLeft), {{1, 1, 3}, OtherInRow2At(2)}, 3},
        {"nextLeft, only B, cell right of it open", ab(A::NextLeft), {{2, 2, 2}}, 4},
        // farther to the left
        {"left2n, exact", ab(A::Left2n), {{1, 1, 5}, {2, 2, 3}}, 2},
        {"left3n, one short", ab(A::Left3n), {{1, 1, 5}, {2, 2, 3}}, 3},
        {"left4n, only B in column 1, A's cell open", ab(A::Left4n), {{2, 2, 1}}, 4},
        {"left4n, only B in column 1, A's cell taken", ab(A::Left4n), {{2, 2, 1}, OtherInRow1At(5)}, 3},
        {"left4n, only B in column 2", ab(A::Left4n), {{2, 2, 2}}, 3},
        {"left4n, only A in column 4", ab(A::Left4n), {{1, 1, 4}}, 3},
        // to the right
        {"nextRight, B right of A", ab(A::NextRight), {{1, 1, 2}, {2, 2, 3}}, 2},
        {"nextRight, B left of A", ab(A::NextRight), {{1, 1, 3}, {2, 2, 2}}, 3},
        {"nextRight, only B in column 1", ab(A::NextRight), {{2, 2, 1}}, 3},
        {"right2n, only A in column 4", ab(A::Right2n), {{1, 1, 4}}, 3},
        {"right2n, only A in column 3, B's cell open", ab(A::Right2n), {{1, 1, 3}}, 4},
        {"right2n, exact", ab(A::Right2n), {{1, 1, 1}, {2, 2, 3}}, 2},
        {"right3n, exact", ab(A::Right3n), {{1, 1, 2}, {2, 2, 5}}, 2},
        {"right4n, only A in column 2", ab(A::Right4n), {{1, 1, 2}}, 3},
        {"right4n, only A in column 1", ab(A::Right4n), {{1, 1, 1}}, 4},
        // near
        {"near, neither", ab(A::Near), {}, 1},
        {"near, B right of A", ab(A::Near), {{1, 1, 2}, {2, 2, 3}}, 2},
        {"near, B left of A", ab(A::Near), {{1, 1, 3}, {2, 2, 2}}, 2},
        {"near, two apart", ab(A::Near), {{1, 1, 2}, {2, 2, 4}}, 3},
        {"near, same house", ab(A::Near), {{1, 1, 2}, {2, 2, 2}}, 3},
        {"near, only A in column 1, right cell open", ab(A::Near), {{1, 1, 1}}, 4},
        {"near, only A in column 1, right cell taken", ab(A::Near), {{1, 1, 1}, OtherInRow2At(2)}, 3},
        {"near, only A, left taken, right open", ab(A::Near), {{1, 1, 3}, OtherInRow2At(2)}, 4},
        {"near, only A, both neighbours taken", ab(A::Near), {{1, 1, 3}, OtherInRow2At(2), {2, 4, 4}}, 3},
        {"near, only B in column 5, left cell open", ab(A::Near), {{2, 2, 5}}, 4},
        // both items in one category
        {"nextRight within a row", condition(1, 2, 1, 3, A::NextRight), {{1, 2, 2}, {1, 3, 3}}, 2},
        {"nextRight within a row, only A at the right end", condition(1, 2, 1, 3, A::NextRight), {{1, 2, 5}}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play::hintMark(c.condition, table, board(table, c.placed)), c.mark) << c.name;
    }
}

riddles::Arrangement randomArrangement(std::mt19937& random) {
    riddles::Arrangement a;
    for (auto& houses : a.houseOf) {
        std::array<std::uint8_t, 5> h{1, 2, 3, 4, 5};
        std::shuffle(h.begin(), h.end(), random);
        houses = h;
    }
    return a;
}

// Every two-item condition and every one-item condition of the board's size.
std::vector<riddles::Condition> allConditions() {
    std::vector<riddles::Condition> out;
    for (Action action : riddles::AllActions) {
        if (action == A::Question) continue;
        for (int a1 = 1; a1 <= 5; ++a1)
            for (int v1 = 1; v1 <= 5; ++v1) {
                if (!riddles::isTwoItemAction(action)) {
                    for (int h = 1; h <= 5; ++h) out.push_back(condition(a1, v1, 0, h, action));
                    continue;
                }
                for (int a2 = 1; a2 <= 5; ++a2)
                    for (int v2 = 1; v2 <= 5; ++v2)
                        if (a1 != a2 || v1 != v2) out.push_back(condition(a1, v1, a2, v2, action));
            }
    }
    return out;
}

TEST(HintMarks, CompleteBoardMarksFollowTheCoreTruth) {
    const auto table = fixtures::categoryTable();
    const auto conditions = allConditions();
    std::mt19937 random(20240305);
    for (int round = 0; round < 20; ++round) {
        const riddles::Arrangement arrangement = randomArrangement(random);
        const play::Cells cells = fixtures::boardOf(table, arrangement);
        for (const auto& c : conditions) {
            const bool holds = *riddles::conditionHolds(c, arrangement);
            ASSERT_EQ(play::hintMark(c, table, cells), holds ? 2 : 3)
                << riddles::actionName(c.action) << " " << c.attribute1 << "," << c.value1 << " " << c.attribute2 << ","
                << c.value2;
        }
    }
}

TEST(HintMarks, OneItemPlacedIsStillPossibleExactlyWhenAHoldingCellIsOpen) {
    const auto table = fixtures::categoryTable();
    std::mt19937 random(77);
    for (const auto& c : allConditions()) {
        if (!riddles::isTwoItemAction(c.action)) continue;
        for (int placedSide = 0; placedSide < 2; ++placedSide)
            for (int column = 1; column <= 5; ++column) {
                // The placed item, then random other values of the other item's row.
                const int pa = placedSide == 0 ? c.attribute1 : c.attribute2;
                const int pv = placedSide == 0 ? c.value1 : c.value2;
                const int oa = placedSide == 0 ? c.attribute2 : c.attribute1;
                const int ov = placedSide == 0 ? c.value2 : c.value1;
                play::Cells cells;
                cells.fill(1);
                cells[static_cast<std::size_t>((pa - 1) * 5 + column - 1)] = riddles::resolveItem(table, pa, pv).index;
                for (int col = 1; col <= 5; ++col) {
                    auto& cell = cells[static_cast<std::size_t>((oa - 1) * 5 + col - 1)];
                    if (cell != 1 || random() % 2) continue;
                    int filler = 1 + static_cast<int>(random() % 5);
                    if (filler == ov) continue;
                    if (oa == pa && filler == pv) continue;
                    cell = riddles::resolveItem(table, oa, filler).index;
                }
                if (riddles::itemColumn(table, cells, oa, ov) != 0) continue;
                bool open = false;
                for (int col = 1; col <= 5; ++col) {
                    if (cells[static_cast<std::size_t>((oa - 1) * 5 + col - 1)] != 1) continue;
                    riddles::Arrangement a;
                    a.houseOf[static_cast<std::size_t>(pa - 1)][static_cast<std::size_t>(pv - 1)] =
                        static_cast<std::uint8_t>(column);
                    a.houseOf[static_cast<std::size_t>(oa - 1)][static_cast<std::size_t>(ov - 1)] =
                        static_cast<std::uint8_t>(col);
                    if (*riddles::conditionHolds(c, a)) open = true;
                }
                ASSERT_EQ(play::hintMark(c, table, cells), open ? 4 : 3)
                    << riddles::actionName(c.action) << " placed side " << placedSide << " column " << column;
            }
    }
}

TEST(HintMarks, EmptyBoardIsUndecidedEverywhere) {
    const auto table = fixtures::categoryTable();
    play::Cells empty;
    empty.fill(1);
    for (const auto& c : allConditions()) ASSERT_EQ(play::hintMark(c, table, empty), 1) << riddles::actionName(c.action);
}

TEST(HintMarks, CheckHintsSkipsQuestionsAndKeepsConditionOrder) {
    const auto table = fixtures::categoryTable();
    const std::vector<riddles::Condition> conditions = {
        condition(1, 1, 0, 1, A::OneHouse), condition(5, 3, 0, 0, A::Question), condition(1, 2, 0, 2, A::OneHouse),
        condition(1, 3, 0, 3, A::OneHouseNot)};
    const auto cells = board(table, {{1, 1, 1}, {1, 2, 4}});
    EXPECT_EQ(play::checkHints(conditions, table, cells), (std::vector<int>{2, 3, 1}));
}

TEST(SolvedTest, NeedsEveryMarkSatisfiedAndAFullArrangement) {
    const auto table = fixtures::categoryTable();
    const play::Cells full = fixtures::boardOf(table, riddles::canonicalArrangement());
    play::Cells oneEmpty = full;
    oneEmpty[7] = 1;
    // Row 1 with its third value twice: the fourth crowded out.
    play::Cells twice = full;
    twice[3] = twice[2];
    struct Case {
        const char* name;
        std::vector<int> marks;
        play::Cells cells;
        bool solved;
    };
    const std::vector<Case> cases = {
        {"all satisfied, full", {2, 2, 2}, full, true},
        {"one violated", {2, 3, 2}, full, false},
        {"one still possible", {2, 4, 2}, full, false},
        {"one undecided", {1, 2, 2}, full, false},
        {"all satisfied, a cell empty", {2, 2, 2}, oneEmpty, false},
        {"all satisfied, a value twice in a row", {2, 2, 2}, twice, false},
    };
    for (const auto& c : cases) EXPECT_EQ(play::getCorrectResult(c.marks, c.cells), c.solved) << c.name;
}

TEST(SolvedTest, EmptyMarkListNeverPasses) {
    const auto table = fixtures::categoryTable();
    EXPECT_FALSE(play::getCorrectResult({}, fixtures::boardOf(table, riddles::canonicalArrangement())));
}

TEST(SolvedTest, ARowIsAnArrangementWhenItHoldsFiveDifferentValues) {
    play::Cells cells;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) cells[static_cast<std::size_t>(row * 5 + column)] = column + 2;
    EXPECT_TRUE(play::rowsAreArrangements(cells));
    play::Cells shuffled = cells;
    std::swap(shuffled[10], shuffled[14]);
    EXPECT_TRUE(play::rowsAreArrangements(shuffled));
    for (std::size_t cell : {0u, 12u, 24u}) {
        play::Cells spoiled = cells;
        spoiled[cell] = 1;
        EXPECT_FALSE(play::rowsAreArrangements(spoiled)) << "cell " << cell + 1 << " empty";
        spoiled[cell] = cells[cell % 5 == 4 ? cell - 1 : cell + 1];
        EXPECT_FALSE(play::rowsAreArrangements(spoiled)) << "cell " << cell + 1 << " repeats its neighbour";
    }
}

TEST(SolvedTest, AnotherArrangementThatSatisfiesEveryHintCounts) {
    // inside-only hints hold whenever the two rows agree column by column.
    const auto table = fixtures::categoryTable();
    std::vector<riddles::Condition> conditions;
    for (int v = 1; v <= 5; ++v) conditions.push_back(condition(1, v, 2, v, A::Inside));
    riddles::Arrangement shifted = riddles::canonicalArrangement();
    for (int c = 1; c <= 5; ++c)
        for (int v = 1; v <= 5; ++v) shifted.houseOf[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(v - 1)] = static_cast<std::uint8_t>(v % 5 + 1);
    const auto cells = fixtures::boardOf(table, shifted);
    EXPECT_TRUE(play::getCorrectResult(play::checkHints(conditions, table, cells), cells));
}

TEST(HintMarks, WriteMarksFillsHintRowsInOrder) {
    std::vector<play::RiddleListEntry> list = {{false, false, 1}, {true, false, 1}, {false, false, 1}, {true, true, 1}, {true, false, 1}};
    play::writeMarks({2, 3}, list);
    EXPECT_EQ(list[1].checkImageRect, 2);
    EXPECT_EQ(list[3].checkImageRect, 3);
    EXPECT_TRUE(list[3].check);
    EXPECT_EQ(list[4].checkImageRect, 1);
    EXPECT_EQ(list[0].checkImageRect, 1);
}

}  // namespace
