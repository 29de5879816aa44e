// The solver's step engine on the play screen: its timings, its buttons and
// key, the ends of a run, and its timers, which end with the play screen.
#include "support/SolverRig.hpp"

#include "lib/riddles/Items.hpp"

#include <engine/log.hpp>
#include <engine/headless.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Json;
using harness::SolverRig;
namespace testkit = engine::testkit;

// The first English riddle with a house condition: its first step is a forced value.
int riddleWithAHouse(harness::Game& ph) {
    for (int n = 1; n <= 331; ++n) {
        const play::PlayParamsRef params = ph.thematic(n);  // held while its conditions are read
        const auto& conditions = params->riddleData.riddle_model.conditions;
        if (std::any_of(conditions.begin(), conditions.end(),
                        [](const riddles::Condition& c) { return c.action == riddles::Action::OneHouse; }))
            return n;
    }
    return 0;
}

int filledCells(const Riddle& r) {
    const play::Cells cells = r.session().cells();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int i) { return i != 1; }));
}

// Advances 1 ms at a time until `done`, `limit` ms at most; the ms taken.
template <class Done>
int advanceUntil(harness::Game& ph, Done done, int limit = 5000) {
    for (int t = 0; t < limit; ++t) {
        if (done()) return t;
        ph.host().advance(1);
    }
    return -1;
}

TEST(SolverSteps, TheTimingsOfAForcedValue) {
    SolverRig rig(Json{{"solverAutoNextStepOnShow", true}});
    const int number = riddleWithAHouse(rig.ph);
    ASSERT_NE(number, 0);
    rig.ph.open(rig.ph.thematic(number));
    console::Solver& s = rig.solver();
    // "ready" 300 ms after init; the automatic start 1000 ms after the screen showed.
    EXPECT_NE(s.status(), "ready");
    rig.ph.host().advance(300);
    EXPECT_EQ(s.status(), "ready");
    EXPECT_TRUE(s.pause());
    ASSERT_TRUE(testkit::isShown(rig.ph.rt(), "solverPlayButton"));
    EXPECT_FALSE(testkit::isShown(rig.ph.rt(), "solverPauseButton"));
    rig.ph.host().advance(750);
    EXPECT_FALSE(s.pause());
    EXPECT_TRUE(testkit::isShown(rig.ph.rt(), "solverPauseButton"));

    // The step: the cell blinks down to 144/255 over 500 ms and back, and
    // gets its value when the blink ends, 1000 ms after the step began.
    Riddle& r = rig.ph.riddle();
    ASSERT_GE(advanceUntil(rig.ph, [&] { return s.status() == "setCellOneValue"; }), 0);
    ASSERT_FALSE(s.lists().masOne.empty());
    const console::CellPlace place = s.lists().masOne.front();
    const int id = (place.a - 1) * 5 + place.v;
    RiddleCell& cell = *r.comboBoxs()[static_cast<std::size_t>(id - 1)];
    rig.ph.host().advance(500);
    EXPECT_NEAR(cell.group->alpha, 144.0 / 255, 0.01);
    // The next button does nothing while the step runs.
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverNextStepButton"));
    EXPECT_EQ(s.status(), "setCellOneValue");
    rig.ph.host().advance(440);  // 50 ms of the tap, 10 to go
    EXPECT_EQ(r.session().cell(id), 1);
    rig.ph.host().advance(10);
    EXPECT_EQ(r.session().correctPosition(id),
              r.session().chooserList(place.a)[static_cast<std::size_t>(r.session().cell(id) - 1)].position);
    EXPECT_NEAR(cell.group->alpha, 1.0, 0.01);
}

TEST(SolverSteps, AGuessWaitsForTheSavesOverlay) {
    // From asking for the save to the guess: twice the save delay and 360 ms.
    Json keys = harness::noDelays();
    keys["delaySolverSave"] = 500;
    keys["solverAutoNextStepOnShow"] = true;
    SolverRig rig(keys);
    Riddle& r = rig.ph.open(rig.ph.thematic(254));
    const console::Solver& s = rig.solver();
    for (int t = 0; t < 6000 && s.status() != "checkCellTwoValue"; ++t) rig.ph.host().advance(10);
    ASSERT_EQ(s.status(), "checkCellTwoValue");
    ASSERT_TRUE(s.save().empty());
    const int filled = filledCells(r);
    // The overlay adds the save after half the delay and closes after the other half.
    rig.ph.host().advance(400);
    EXPECT_EQ(rig.ph.rt().scenes().overlayName(), LoadSaveRiddle::Name);
    rig.ph.host().advance(945);
    EXPECT_EQ(rig.ph.rt().scenes().overlayName(), "");
    EXPECT_TRUE(s.save().empty());
    EXPECT_EQ(filledCells(r), filled);
    rig.ph.host().advance(20);
    ASSERT_EQ(s.save().size(), 1u);
    EXPECT_EQ(s.save().front().numberRowSave, 1);
    EXPECT_GT(filledCells(r), filled);
}

TEST(SolverSteps, ButtonsAndTheKey) {
    SolverRig rig(harness::noDelays());
    rig.ph.open(rig.ph.thematic(1));
    auto shown = [&](const char* name) { return testkit::isShown(rig.ph.rt(), name); };
    // Pressing "c" hides the three; again, the next button and one of play and pause come back.
    testkit::pressKey(rig.ph.host(), "c");
    EXPECT_FALSE(shown("solverNextStepButton") || shown("solverPlayButton") || shown("solverPauseButton"));
    testkit::pressKey(rig.ph.host(), "c");
    EXPECT_TRUE(shown("solverNextStepButton"));
    EXPECT_TRUE(shown("solverPlayButton"));
    EXPECT_FALSE(shown("solverPauseButton"));

    // One step with the next button, while paused.
    rig.ph.host().advance(300);
    const int before = filledCells(rig.ph.riddle());
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverNextStepButton"));
    rig.ph.host().advance(1000);
    EXPECT_GT(filledCells(rig.ph.riddle()), before);
    EXPECT_TRUE(rig.solver().pause());
    // Play and pause toggle; the tick then plays to the solution and ends.
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverPlayButton"));
    EXPECT_TRUE(shown("solverPauseButton"));
    EXPECT_TRUE(rig.playOut());
}

TEST(SolverSteps, NothingOfTheSolverFiresAfterThePlayScreenGoes) {
    SolverRig rig(Json{{"solverAutoNextStepOnShow", true}});
    rig.ph.open(rig.ph.thematic(5));
    rig.ph.host().advance(4000);
    ASSERT_GT(rig.ph.rt().timers().countOwnedBy(&rig.solver()), 0u);
    // A restart binds it again: only the new tick and "ready" wait.
    rig.ph.riddle().dialogOkBackHandler("cleans");
    EXPECT_EQ(rig.ph.rt().timers().countOwnedBy(&rig.solver()), 2u);
    EXPECT_EQ(filledCells(rig.ph.riddle()), 0);
    rig.ph.host().advance(300);
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverPlayButton"));
    rig.ph.host().advance(3000);
    EXPECT_GT(filledCells(rig.ph.riddle()), 0);

    rig.ph.rt().scenes().gotoScene("scenes.menu");
    rig.ph.host().advance(100);
    EXPECT_EQ(rig.ph.rt().timers().countOwnedBy(&rig.solver()), 0u);
    rig.ph.rt().scenes().removeScene(Riddle::Name);
    rig.ph.host().advance(20);
    EXPECT_FALSE(rig.solver().bound());
    const auto autosave = rig.ph.files().readText(rig.ph.files().documentsPath("thematicRiddles/saves/autosave5.json"));
    rig.ph.host().advance(20000);
    EXPECT_EQ(rig.ph.files().readText(rig.ph.files().documentsPath("thematicRiddles/saves/autosave5.json")), autosave);
}

TEST(SolverSteps, ARunThatCannotGoOnEndsWithAStatusAndALogLine) {
    // A riddle stripped of its hints: no rule strikes anything.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "a full board that is not solved" : "no cell with one or two values left");
        SolverRig rig(harness::noDelays());
        auto params = rig.ph.thematic(1);
        params->riddleData.riddle_model.conditions.clear();
        params->riddleData.data.resize(5);
        harness::LogCapture log;
        Riddle& r = rig.ph.open(params);
        if (full) {
            // Every row shifted one house: five different values a row, every house wrong.
            std::vector<play::Move> moves;
            for (int row = 1; row <= 5; ++row)
                for (int column = 1; column <= 5; ++column)
                    moves.push_back(play::SetCell{(row - 1) * 5 + column,
                                                  riddles::correctEntry(params->riddleData.categoryes, row, column % 5 + 1).index});
            ASSERT_TRUE(r.apply(moves).refused.empty());
            ASSERT_FALSE(r.correctResult());
        }
        const std::string reason = full ? "the board is full but not solved" : "no empty cell has one or two values left";
        rig.ph.host().advance(400);
        ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverNextStepButton"));
        rig.ph.host().advance(1000);
        EXPECT_EQ(rig.solver().stopped(), reason);
        EXPECT_EQ(rig.solver().status(), "process");
        EXPECT_TRUE(log.contains("solver: stopped: " + reason));
        // The next button does nothing after a stop.
        ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverNextStepButton"));
        rig.ph.host().advance(1000);
        EXPECT_EQ(rig.solver().status(), "process");
    }
}

TEST(SolverSteps, AWrongValueOfThePlayerStopsTheRun) {
    SolverRig rig(harness::noDelays());
    auto params = rig.ph.thematic(1);
    Riddle& r = rig.ph.open(params);
    const int wrong = riddles::correctEntry(params->riddleData.categoryes, 1, 2).index;
    r.activityHandler(1, {play::SetCell{1, wrong}});
    rig.ph.host().advance(400);
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverPlayButton"));
    EXPECT_FALSE(rig.playOut());
    EXPECT_FALSE(rig.solver().stopped().empty());
    EXPECT_EQ(rig.solver().status(), "process");
}

TEST(SolverSteps, SortedGuessesTakeTheColumnWithTheFewestEmptyCells) {
    Json keys = harness::noDelays();
    keys["sortMasTwoSolver"] = true;
    keys["solverAutoNextStepOnShow"] = true;
    keys["delaySolverBlinkCell"] = 1000;
    SolverRig rig(keys);
    int checked = 0;
    // Riddles that need guesses.
    for (const int number : {254, 259, 264}) {
        Riddle& r = rig.ph.open(rig.ph.thematic(number));
        const console::Solver& s = rig.solver();
        // In steps shorter than the blink, so the guessed cell is still empty.
        for (int t = 0; t < 1200 && s.save().empty() && !r.correctResult() && s.stopped().empty(); ++t)
            rig.ph.host().advance(50);
        if (s.save().empty()) continue;
        // The guessed cell still waits for its value: the board is as the guess saw it.
        auto empties = [&](int column) {
            int n = 0;
            for (int row = 1; row <= 5; ++row) n += r.session().cell((row - 1) * 5 + column) == 1;
            return n;
        };
        int fewest = 5;
        for (const console::CellPlace& p : s.lists().masTwo) fewest = std::min(fewest, empties(p.v));
        EXPECT_EQ(empties(s.save().front().cellCol), fewest) << "riddle " << number;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST(SolverSteps, AGuessKeepsTheNumberOfTheSaveActuallyAppended) {
    Json keys = harness::noDelays();
    keys["showShortCorrectResult"] = false;
    SolverRig rig(keys);
    // Two saves the player made earlier: the solver's first is the third in the file.
    Riddle& r = rig.ph.open(rig.ph.thematic(254));
    for (int i = 0; i < 2; ++i) {
        r.buttonLoadSaveRiddleHandler(false, true);
        rig.ph.host().advance(400);
    }
    rig.ph.host().advance(300);
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverPlayButton"));
    ASSERT_TRUE(rig.playOut());
    const auto& records = rig.solver().save();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().numberRowSave, 3);
    // A wrong first value was taken back by loading that save.
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const console::BranchRecord& b) { return b.loaded; }));
    EXPECT_EQ(rig.solver().countSaveRiddle(), static_cast<int>(rig.ph.files()
                                                                     .loadJson(rig.ph.files().documentsPath("thematicRiddles/saves/save254.json"))
                                                                     .value_or(Json::array())
                                                                     .size()) - 2);
}

TEST(SolverSteps, TheHintListFollowsOnlyAListOfOneHintARow) {
    for (const int columns : {1, 2}) {
        SCOPED_TRACE(columns);
        Json keys = harness::noDelays();
        keys["solverShowHintInList"] = true;
        keys["solverAutoNextStepOnShow"] = true;
        SolverRig rig(keys);
        auto params = rig.ph.thematic(1);
        params->countColumns = columns;
        rig.ph.open(params);
        double furthest = 0;
        for (int t = 0; t < 40 && !rig.ph.riddle().correctResult(); ++t) {
            rig.ph.host().advance(100);
            furthest = std::max(furthest, std::abs(rig.ph.riddle().dataRiddleList()->getContentPosition()));
        }
        if (columns == 1)
            EXPECT_GT(furthest, 0);
        else
            EXPECT_EQ(furthest, 0);
    }
}

}  // namespace
