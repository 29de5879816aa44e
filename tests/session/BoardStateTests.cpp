// The board state as stored: the codec's checks of every size, range and
// type, the saved board record's level and date, and the undo history in
// memory with its button table.
#include "support/PlayFixtures.hpp"

#include "lib/play/boardState.hpp"
#include "lib/play/undoHistory.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fixtures::sampleBoard;
using fixtures::Json;

Json encoded(const play::BoardState& b) {
    Json j = Json::object();
    play::encodeBoardState(b, j);
    return j;
}

TEST(BoardCodec, RoundTripKeepsTheBoard) {
    const auto board = sampleBoard();
    auto back = play::decodeBoardState(encoded(board), play::BoardForm::Filled);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), board);
}

TEST(BoardCodec, RejectsBoardsOutOfForm) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    const std::vector<Case> cases = {
        {"24 cells", [](Json& j) { j["mas_index"].erase(j["mas_index"].begin()); }},
        {"26 cells", [](Json& j) { j["mas_index"].push_back(1); }},
        {"index 7", [](Json& j) { j["mas_index"][3] = 7; }},
        {"index 0", [](Json& j) { j["mas_index"][3] = 0; }},
        {"index as text", [](Json& j) { j["mas_index"][3] = "2"; }},
        {"index as a fraction", [](Json& j) { j["mas_index"][3] = 2.5; }},
        {"mas_index missing", [](Json& j) { j.erase("mas_index"); }},
        {"five flags", [](Json& j) { j["disableValueList"][2].erase(j["disableValueList"][2].begin()); }},
        {"24 flag lists", [](Json& j) { j["disableValueList"].erase(j["disableValueList"].begin()); }},
        {"a flag as number", [](Json& j) { j["disableValueList"][2][3] = 1; }},
        {"mark 5", [](Json& j) { j["riddleList"][1]["checkImageRect"] = 5; }},
        {"checkbox missing", [](Json& j) { j["riddleList"][1].erase("checkbox"); }},
        {"riddleList not a list", [](Json& j) { j["riddleList"] = Json::object(); }},
    };
    for (const auto& c : cases) {
        Json j = encoded(sampleBoard());
        c.spoil(j);
        EXPECT_FALSE(play::decodeBoardState(j, play::BoardForm::Filled).ok()) << c.name;
    }
}

TEST(BoardCodec, AbsentListsAndMarksReadAsEmptyAndOne) {
    Json j = encoded(sampleBoard());
    j.erase("disableValueList");
    j["riddleList"][2].erase("checkImageRect");
    auto b = play::decodeBoardState(j, play::BoardForm::Filled);
    ASSERT_TRUE(b.ok()) << b.error();
    EXPECT_TRUE(b.value().disableValueList.empty());
    EXPECT_EQ(b.value().riddleList[2].checkImageRect, 1);
    // An empty board is an undo step 1, never a saved board.
    Json empty = Json{{"mas_index", Json::array()}, {"riddleList", Json::array()}, {"disableValueList", Json::array()}};
    EXPECT_TRUE(play::decodeBoardState(empty, play::BoardForm::MaybeEmpty).ok());
    EXPECT_FALSE(play::decodeBoardState(empty, play::BoardForm::Filled).ok());
}

TEST(SavedBoardRecord, LevelMustBeANumberOrAHash) {
    auto record = play::encodeSavedBoardRecord({*play::LevelKey::number(12), sampleBoard(), 40, "05/03/2024 14:07:09"});
    EXPECT_EQ(record.begin().key(), "level");
    ASSERT_TRUE(play::decodeSavedBoardRecord(record).ok());
    for (Json bad : {Json("../x"), Json("12"), Json(-1), Json(1.5), Json("0123456789ABCDEF0123456789abcdef"), Json()}) {
        record["level"] = bad;
        EXPECT_FALSE(play::decodeSavedBoardRecord(record).ok()) << bad.dump();
    }
    record["level"] = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(play::decodeSavedBoardRecord(record).ok());
}

TEST(SavedBoardRecord, DateForm) {
    EXPECT_EQ(play::formatSaveDate(2024, 3, 5, 14, 7, 9), "05/03/2024 14:07:09");
    EXPECT_EQ(play::formatSaveDate(987, 12, 31, 0, 0, 0), "31/12/0987 00:00:00");
}

// --- the undo history ---

TEST(StepButtons, Table) {
    struct Case {
        int count;
        int thisStep;
        play::StepButtonStates states;
    };
    const std::vector<Case> cases = {
        {0, 0, {false, false}}, {1, 1, {false, false}}, {3, 3, {true, false}},
        {3, 1, {false, true}},  {3, 2, {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::stepButtonStates(c.count, c.thisStep), c.states) << c.count << " steps at " << c.thisStep;
}

TEST(UndoHistory, BackForwardAndTheDroppedTail) {
    play::UndoHistory history;
    EXPECT_EQ(history.thisStep(), 0);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{false, false}));
    play::BoardState fresh;  // step 1 of a fresh riddle: empty lists
    fresh.riddleList = {{false, false, 1}, {true, false, 1}};
    history.reset(fresh);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{false, false}));
    history.add(sampleBoard(2));
    history.add(sampleBoard(3));
    EXPECT_EQ(history.thisStep(), 3);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{true, false}));

    const play::BoardState* back = history.back();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mas_index[0], 2);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{true, true}));
    back = history.back();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, fresh);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{false, true}));
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.thisStep(), 1);

    const play::BoardState* forward = history.forward();
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->mas_index[0], 2);
    // A change after an undo drops every later step.
    history.add(sampleBoard(5));
    EXPECT_EQ(history.thisStep(), 3);
    EXPECT_EQ(history.buttons(), (play::StepButtonStates{true, false}));
    EXPECT_FALSE(history.forward());
    ASSERT_EQ(history.steps().size(), 3u);
    EXPECT_EQ(history.steps()[2].step, 3);
    EXPECT_EQ(history.steps()[2].board.mas_index[0], 5);
    // Every step ever added has a serial of its own, a replaced one too.
    EXPECT_NE(history.steps()[2].serial, 3u);

    history.clear();
    EXPECT_EQ(history.thisStep(), 0);
    EXPECT_TRUE(history.steps().empty());
}

TEST(UndoHistory, StepsHoldCopiesOfTheBoard) {
    play::UndoHistory history;
    auto board = sampleBoard(2);
    history.reset(board);
    board.mas_index[0] = 6;
    history.add(board);
    EXPECT_EQ(history.back()->mas_index[0], 2);
}

}  // namespace
