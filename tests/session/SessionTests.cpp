// The play session through its one door: a table of moves on real riddles
// with what each changes and must store; the solved test on a board a tip
// spoiled; every English riddle solved by its solution's moves; refused moves
// that change nothing; the saved and stepped boards; tip mode.
#include "LibraryRiddles.hpp"
#include "support/PlayFixtures.hpp"

#include "lib/play/hintMarks.hpp"
#include "lib/play/session.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/SolutionCounter.hpp"

#include <gtest/gtest.h>

namespace {

using play::Store;

int correctIndex(const riddles::RiddleRecord& r, int cell) {
    return riddles::correctEntry(r.categoryes, (cell - 1) / 5 + 1, (cell - 1) % 5 + 1).index;
}

// The chooser index of value v of category c.
int indexOf(const riddles::RiddleRecord& r, int category, int value) {
    return riddles::resolveItem(r.categoryes, category, value).index;
}

std::vector<play::Move> setCells(const riddles::RiddleRecord& r, const std::vector<int>& cells) {
    std::vector<play::Move> moves;
    for (int cell : cells) moves.push_back(play::SetCell{cell, correctIndex(r, cell)});
    return moves;
}

bool allMarks(const play::Session& s, int mark) {
    return std::all_of(s.marks().begin(), s.marks().end(), [mark](int m) { return m == mark; });
}

// Plays a whole board as a player would, one cell a turn, and gives the
// outcome of the last turn.
play::Outcome playBoard(play::Session& s, const play::Cells& cells) {
    play::Outcome last;
    for (int id = 1; id <= play::CellCount; ++id) {
        const int index = cells[static_cast<std::size_t>(id - 1)];
        if (s.cell(id) != index) last = s.apply(play::SetCell{id, index});
    }
    return last;
}

TEST(Session, AFreshRiddleOpensEmptyWithOneStepOfEmptyLists) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {});
    EXPECT_EQ(s.board().mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(s.board().disableValueList.size(), 25u);
    EXPECT_EQ(s.board().riddleList.size(), r.data.size());
    EXPECT_EQ(s.marks().size(), static_cast<std::size_t>(riddles::nonQuestionCount(r.riddle_model.conditions)));
    EXPECT_TRUE(allMarks(s, play::Undecided));
    EXPECT_FALSE(s.solved());
    EXPECT_FALSE(s.tipMode());
    ASSERT_EQ(s.history().steps().size(), 1u);
    EXPECT_EQ(s.history().thisStep(), 1);
    EXPECT_TRUE(s.history().steps()[0].board.mas_index.empty());
    EXPECT_TRUE(s.history().steps()[0].board.disableValueList.empty());
    EXPECT_EQ(s.history().steps()[0].board.riddleList.size(), r.data.size());
    EXPECT_EQ(s.history().buttons(), (play::StepButtonStates{false, false}));
}

// Riddle 1, move by move: the marks, the solved state and the stores.
TEST(Session, MovesOnRiddleOneTable) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {true, true});
    const int bernard = indexOf(r, 1, 3);  // value 3 of category 1: belongs in house 3
    std::vector<int> rest;
    for (int cell = 1; cell <= 25; ++cell)
        if (cell != 3 && cell != 4) rest.push_back(cell);
    const std::vector<Store> edit = {Store::Autosave, Store::UndoStep, Store::TimeRecord};

    struct Case {
        const char* name;
        std::function<std::vector<play::Move>()> moves;
        std::vector<Store> stores;
        bool solved;
        int thisStep;
        int steps;
    };
    const std::vector<Case> cases = {
        {"value 3 of category 1 in house 4", [&] { return std::vector<play::Move>{play::SetCell{4, bernard}}; }, edit, false, 2, 2},
        {"a tip on house 3", [&] { return std::vector<play::Move>{play::UseTip{3}}; }, edit, false, 3, 3},
        {"the rest correct: every hint holds, Agnes is crowded out", [&] { return setCells(r, rest); }, edit, false, 4, 4},
        {"a value struck out: saved and stepped, not checked",
         [&] { return std::vector<play::Move>{play::StrikeValue{4, 4, true}}; }, {Store::Autosave, Store::UndoStep}, false, 5, 5},
        {"undo", [&] { return std::vector<play::Move>{play::Undo{}}; }, {Store::TimeRecord}, false, 4, 5},
        {"undo again", [&] { return std::vector<play::Move>{play::Undo{}}; }, {Store::TimeRecord}, false, 3, 5},
        {"redo", [&] { return std::vector<play::Move>{play::Redo{}}; }, {Store::TimeRecord}, false, 4, 5},
        {"house 4 put right after the undo drops the redo tail",
         [&] { return setCells(r, {4}); }, edit, true, 5, 5},
        {"a tick travels with the next save", [&] { return std::vector<play::Move>{play::TickHint{6, true}}; }, {}, true, 5, 5},
        {"undo from the solved board", [&] { return std::vector<play::Move>{play::Undo{}}; }, {Store::TimeRecord}, false, 4, 5},
        {"redo into the solved board", [&] { return std::vector<play::Move>{play::Redo{}}; }, {Store::TimeRecord}, true, 5, 5},
        {"redo at the end does nothing", [&] { return std::vector<play::Move>{play::Redo{}}; }, {}, true, 5, 5},
        {"restart", [&] { return std::vector<play::Move>{play::Restart{}}; },
         {Store::UndoStep, Store::TimeRecord, Store::Autosave}, false, 1, 1},
        {"undo at step 1 does nothing", [&] { return std::vector<play::Move>{play::Undo{}}; }, {}, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const play::Outcome out = s.apply(c.moves());
        EXPECT_TRUE(out.refused.empty()) << out.refused;
        EXPECT_EQ(out.stores, c.stores);
        if (out.checked()) {
            EXPECT_EQ(out.solved, c.solved);
        }
        EXPECT_EQ(s.solved(), c.solved);
        EXPECT_EQ(s.history().thisStep(), c.thisStep);
        EXPECT_EQ(static_cast<int>(s.history().steps().size()), c.steps);
        // The marks shown are the marks computed from the board.
        std::size_t k = 0;
        for (const auto& e : s.board().riddleList)
            if (e.checkbox) {
                EXPECT_EQ(e.checkImageRect, s.marks().at(k++));
            }
    }
    EXPECT_EQ(s.board().mas_index, std::vector<int>(25, 1));
}

TEST(Session, ABoardWithAValueTwiceIsNotSolvedThoughEveryHintHolds) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {});
    s.apply(play::SetCell{4, indexOf(r, 1, 3)});
    s.setTipMode(true);
    const play::Outcome tip = s.apply(play::UseTip{3});
    EXPECT_EQ(tip.cellsSet, std::vector<int>{3});
    EXPECT_TRUE(tip.tipModeEnded);
    EXPECT_FALSE(s.tipMode());
    EXPECT_EQ(s.cell(3), indexOf(r, 1, 3));
    EXPECT_EQ(s.cell(4), indexOf(r, 1, 3));  // the tip leaves the other cell as it was
    std::vector<int> rest;
    for (int cell = 1; cell <= 25; ++cell)
        if (cell != 3 && cell != 4) rest.push_back(cell);
    const play::Outcome out = s.apply(setCells(r, rest));
    EXPECT_TRUE(allMarks(s, play::Satisfied));
    EXPECT_TRUE(out.checked());
    EXPECT_FALSE(out.solved);
    EXPECT_FALSE(s.solved());
    // Putting Agnes back in house 4 solves it.
    EXPECT_TRUE(s.apply(play::SetCell{4, indexOf(r, 1, 4)}).solved);
}

TEST(Session, EveryEnglishRiddleIsSolvedByItsSolutionsMovesAndNotByAWrongCell) {
    const auto numbers = fixtures::englishRiddleNumbers();
    ASSERT_FALSE(numbers.empty());
    for (int n : numbers) {
        const auto& r = fixtures::englishRiddle(n);
        std::vector<riddles::Arrangement> solutions;
        riddles::forEachSolution(r.riddle_model.conditions, {3}, [&](const riddles::Arrangement& a) { solutions.push_back(a); });
        ASSERT_EQ(solutions.size(), 1u) << "riddle " << n;
        EXPECT_EQ(solutions.front(), riddles::canonicalArrangement()) << "riddle " << n;
        for (const auto& solution : solutions) {
            play::Session s(r, {});
            const play::Cells solved = fixtures::boardOf(r.categoryes, solution);
            const play::Outcome last = playBoard(s, solved);
            EXPECT_TRUE(last.checked()) << "riddle " << n;
            EXPECT_TRUE(last.solved) << "riddle " << n;
            EXPECT_TRUE(allMarks(s, play::Satisfied)) << "riddle " << n;
            // One wrong cell: two values of a row trade places.
            play::Cells wrong = solved;
            std::swap(wrong[0], wrong[1]);
            EXPECT_FALSE(playBoard(s, wrong).solved) << "riddle " << n;
            EXPECT_FALSE(s.solved()) << "riddle " << n;
        }
    }
}

TEST(Session, WithAutomaticSavingOffNoMoveNamesTheAutomaticSave) {
    const auto& r = fixtures::englishRiddle(2);
    play::Session s(r, {false, true});
    play::BoardState saved = s.board();
    saved.mas_index[0] = correctIndex(r, 1);
    const std::vector<std::vector<play::Move>> turns = {
        {play::SetCell{1, correctIndex(r, 1)}}, {play::StrikeValue{2, 3, true}}, {play::Restart{}}, {play::LoadBoard{saved}}};
    for (const auto& turn : turns) {
        const auto out = s.apply(turn);
        EXPECT_TRUE(out.refused.empty()) << out.refused;
        EXPECT_FALSE(out.names(Store::Autosave));
        EXPECT_TRUE(out.names(Store::UndoStep));
    }
}

TEST(Session, TheSaveAndTheStepOfAChangeHoldTheMarksFromBeforeIt) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {});
    // Riddle 1's first hint: value 3 of category 1 in house 3.
    const play::Outcome out = s.apply(play::SetCell{3, indexOf(r, 1, 3)});
    ASSERT_TRUE(out.names(Store::UndoStep));
    const play::BoardState& step = s.history().steps().back().board;
    EXPECT_EQ(step.mas_index, s.board().mas_index);
    const auto firstHint = std::find_if(step.riddleList.begin(), step.riddleList.end(), [](const auto& e) { return e.checkbox; });
    EXPECT_EQ(firstHint->checkImageRect, play::Undecided);
    EXPECT_EQ(s.marks().front(), play::Satisfied);
    // Stepping back and forth evaluates again.
    s.apply(play::Undo{});
    s.apply(play::Redo{});
    EXPECT_EQ(std::find_if(s.board().riddleList.begin(), s.board().riddleList.end(), [](const auto& e) { return e.checkbox; })
                  ->checkImageRect,
              play::Satisfied);
}

TEST(Session, WithoutAutomaticMarksTheTicksAreThePlayersAndSurviveAStep) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {true, false});
    const int hintRow = static_cast<int>(riddles::FirstHintRow) + 1;
    const play::Outcome tick = s.apply(play::TickHint{hintRow, true});
    EXPECT_EQ(tick.ticksChanged, std::vector<int>{hintRow});
    EXPECT_TRUE(tick.stores.empty());
    s.apply(play::SetCell{3, indexOf(r, 1, 3)});
    EXPECT_EQ(s.board().riddleList[static_cast<std::size_t>(hintRow - 1)].checkImageRect, 1);  // marks not shown
    s.apply(play::TickHint{hintRow, false});
    // Step 2 holds the tick made before it; step 1 none.
    s.apply(play::Undo{});
    EXPECT_FALSE(s.board().riddleList[static_cast<std::size_t>(hintRow - 1)].check);
    s.apply(play::Redo{});
    EXPECT_TRUE(s.board().riddleList[static_cast<std::size_t>(hintRow - 1)].check);
}

TEST(Session, ALoadedBoardReplacesTheBoardAndBecomesAStep) {
    const auto& r = fixtures::englishRiddle(3);
    play::Session s(r, {});
    s.apply(play::SetCell{1, correctIndex(r, 1)});
    play::BoardState saved;
    saved.mas_index = std::vector<int>(25, 1);
    saved.mas_index[2] = correctIndex(r, 3);  // no switched-off values stored
    const play::Outcome out = s.apply(play::LoadBoard{saved});
    EXPECT_TRUE(out.boardReplaced);
    EXPECT_EQ(out.stores, (std::vector<Store>{Store::TimeRecord, Store::Autosave, Store::UndoStep}));
    EXPECT_EQ(s.board().mas_index, saved.mas_index);
    EXPECT_EQ(s.board().disableValueList.size(), 25u);
    EXPECT_EQ(s.board().riddleList.size(), r.data.size());
    EXPECT_EQ(s.history().thisStep(), 3);
    EXPECT_EQ(s.history().steps().back().board.mas_index, saved.mas_index);
}

TEST(Session, TheSolversStrikesAreShownAndStoreNothing) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {});
    std::vector<play::DisableFlags> flags(25);
    flags[24][5] = true;
    flags[3][0] = true;  // the placeholder is never struck out
    const play::Outcome out = s.apply(play::SetStrikes{flags});
    EXPECT_EQ(out.strikesChanged, std::vector<int>{25});
    EXPECT_TRUE(out.stores.empty());
    EXPECT_TRUE(s.strikes(25)[5]);
    EXPECT_FALSE(s.strikes(4)[0]);
    EXPECT_EQ(s.history().thisStep(), 1);
}

TEST(Session, RefusedTurnsChangeNothing) {
    const auto& r = fixtures::englishRiddle(1);
    std::vector<std::string> log;
    play::Session s(r, {}, std::nullopt, [&log](const std::string& line) { log.push_back(line); });
    s.apply(play::SetCell{1, correctIndex(r, 1)});
    play::BoardState short24 = s.board();
    short24.mas_index.pop_back();
    play::BoardState otherRows = s.board();
    otherRows.riddleList[0].checkbox = true;
    play::BoardState badIndex = s.board();
    badIndex.mas_index[7] = 9;
    struct Case {
        const char* name;
        std::vector<play::Move> moves;
    };
    const std::vector<Case> cases = {
        {"cell 0", {play::SetCell{0, 2}}},
        {"cell 26", {play::UseTip{26}}},
        {"index 7", {play::SetCell{5, 7}}},
        {"the placeholder struck out", {play::StrikeValue{5, 1, true}}},
        {"a tick on the title row", {play::TickHint{1, true}}},
        {"a tick past the rows", {play::TickHint{static_cast<int>(r.data.size()) + 1, true}}},
        {"a board of 24 cells", {play::LoadBoard{short24}}},
        {"a board of another riddle's rows", {play::LoadBoard{otherRows}}},
        {"a board with index 9", {play::LoadBoard{badIndex}}},
        {"24 strike lists", {play::SetStrikes{std::vector<play::DisableFlags>(24)}}},
        {"a change and an undo in one turn", {play::SetCell{5, 2}, play::Undo{}}},
        {"two undos in one turn", {play::Undo{}, play::Undo{}}},
        {"a good move beside a bad one", {play::SetCell{5, 2}, play::SetCell{6, 0}}},
    };
    const play::BoardState before = s.board();
    for (const auto& c : cases) {
        log.clear();
        const play::Outcome out = s.apply(c.moves);
        EXPECT_FALSE(out.refused.empty()) << c.name;
        EXPECT_TRUE(out.stores.empty()) << c.name;
        EXPECT_FALSE(out.changed()) << c.name;
        EXPECT_EQ(s.board(), before) << c.name;
        EXPECT_EQ(s.history().thisStep(), 2) << c.name;
        EXPECT_EQ(log.size(), 1u) << c.name;
    }
    EXPECT_FALSE(s.apply(std::span<const play::Move>{}).changed());
}

TEST(Session, ARestoredBoardIsStepOneAndOneThatDoesNotFitIsDropped) {
    const auto& r = fixtures::englishRiddle(4);
    play::BoardState restored;
    restored.mas_index = std::vector<int>(25, 1);
    restored.mas_index[0] = correctIndex(r, 1);
    {
        play::Session s(r, {}, restored);
        EXPECT_TRUE(s.restoredFits());
        EXPECT_EQ(s.board().mas_index, restored.mas_index);
        // Step 1 keeps the restored cells and the record's empty switched-off list.
        EXPECT_EQ(s.history().steps()[0].board.mas_index, restored.mas_index);
        EXPECT_TRUE(s.history().steps()[0].board.disableValueList.empty());
        EXPECT_EQ(s.board().disableValueList.size(), 25u);
    }
    restored.riddleList.assign(r.data.size() + 1, {false, false, 1});
    std::vector<std::string> log;
    play::Session s(r, {}, restored, [&log](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(s.restoredFits());
    EXPECT_EQ(s.board().mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(log.size(), 1u);
}

TEST(Session, AModelWithQuestionsOnlyIsNeverSolvedAndSaysSo) {
    auto record = fixtures::record();
    std::vector<riddles::Condition> questions;
    for (const auto& c : record.riddle_model.conditions)
        if (c.action == riddles::Action::Question) questions.push_back(c);
    record.riddle_model.conditions = questions;
    std::vector<std::string> log;
    play::Session s(record, {}, std::nullopt, [&log](const std::string& line) { log.push_back(line); });
    log.clear();
    const auto out = playBoard(s, fixtures::boardOf(record.categoryes, riddles::canonicalArrangement()));
    EXPECT_FALSE(out.solved);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("таблица автоотметок пустая"), std::string::npos);
}

TEST(Session, TipModeIsNotPartOfTheBoard) {
    const auto& r = fixtures::englishRiddle(1);
    play::Session s(r, {});
    s.setTipMode(true);
    s.apply(play::SetCell{1, 2});
    s.apply(play::Undo{});
    EXPECT_TRUE(s.tipMode());
    // A tip outside tip mode leaves it off.
    s.setTipMode(false);
    EXPECT_FALSE(s.apply(play::UseTip{1}).tipModeEnded);
    EXPECT_EQ(s.cell(1), correctIndex(r, 1));
    EXPECT_EQ(s.tipIndex(9), correctIndex(r, 9));
}

}  // namespace
