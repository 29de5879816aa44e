// The solving-steps recorder on the play screen and its overlay.
#include "support/SolverRig.hpp"

#include "excludeFiles/apk/scenes/consoleSaveRiddleSolvingSteps.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Json;
namespace testkit = engine::testkit;

// Spells out all six fields, zeros included, so that comparing a whole file also catches a field
// that the recorder adds, drops or renames.
Json step(int number, int condition, int row, int column, int choice, const char* id) {
    return Json{{"numberStep", number}, {"condition", condition}, {"rowCell", row},
                {"colCell", column},    {"choiceValue", choice},  {"id", id}};
}

// Reads from disk at each call, so a test sees what has been written up to that moment. When
// loadJson gives nothing the result is an empty Json, and the caller's own expectation fails.
Json stepsFile(harness::Game& ph, int level) {
    return ph.files().loadJson(ph.files().documentsPath("riddleSolvingSteps/steps_for_riddle_" + std::to_string(level) + ".json"))
        .value_or(Json());
}

TEST(SolvingSteps, AScriptedSessionIsRecordedInOrder) {
    harness::Game ph;
    ph.boot();
    // Set before the riddle opens, because the opening itself is expected to start the file anew.
    ph.app().flagSaveRiddleSolvingSteps = true;
    // A file left from an earlier opening starts anew.
    ph.app().riddleSolvingSteps.addStep(SolvingStep{play::LevelKey::number(1).value(), 0, 1, 1, 2, "selectCell"});
    auto params = ph.thematic(1);
    Riddle& r = ph.open(params);
    EXPECT_EQ(stepsFile(ph, 1), (Json{{"level", 1}, {"steps", Json::array()}}));

    // The square of the first hint row marks condition 1.
    ASSERT_TRUE(testkit::tap(ph.host(), "solvingStepsCheckBox6"));
    // The hints follow five other entries in the riddle's list, so square 6 stands for hint 6 - 5
    // = 1. The mark is checked again below, as the condition of the step that places a value.
    EXPECT_EQ(ph.app().riddleSolvingSteps.currentCondition(), 1);
    // A tip on cell 7 (row 2, column 2), an undo, and a save made for the solver.
    r.updateObod();
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground7"));
    ph.host().advance(100);
    // The test doesn't fix which value the tip gives. It has to be read here, because the undo
    // that follows sets the cell back to 1, the empty entry.
    const int tipIndex = r.session().cell(7);
    ASSERT_TRUE(testkit::tap(ph.host(), "prevStepButton"));
    ph.host().advance(100);
    EXPECT_EQ(r.session().cell(7), 1);
    r.buttonLoadSaveRiddleHandler(false, true);
    ph.host().advance(1500);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");

    // Only the placing of a value carries details: condition 1 from the mark, and row 2, column 2
    // for cell (2 - 1) * 5 + 2 = 7. The undo and the save leave the other four numbers at 0, so
    // the undo doesn't say which cell it emptied.
    const Json expected{{"level", 1},
                        {"steps", Json::array({step(1, 0, 0, 0, 0, "checkTips"), step(2, 1, 2, 2, tipIndex, "selectCell"),
                                               step(3, 0, 0, 0, 0, "prevStep"), step(4, 0, 0, 0, 0, "saveRiddle")})}};
    EXPECT_EQ(stepsFile(ph, 1), expected);
    ph.app().flagSaveRiddleSolvingSteps = false;
}

TEST(SolvingSteps, TheOverlayListsAndDeletesStepsWhichKeepTheirNumbers) {
    harness::Game ph;
    ph.boot();
    ph.app().flagSaveRiddleSolvingSteps = true;
    Riddle& r = ph.open(ph.thematic(2));
    // Three values chosen, as the chooser hands them back.
    for (int cell = 1; cell <= 3; ++cell) r.activityHandler(cell, {play::SetCell{cell, 2}});
    ASSERT_TRUE(testkit::tap(ph.host(), "solvingStepsEditButton"));
    ph.host().advance(200);
    ASSERT_EQ(ph.rt().scenes().overlayName(), ConsoleSaveRiddleSolvingSteps::Name);
    EXPECT_TRUE(ph.rt().scenes().getVariable(ConsoleSaveRiddleSolvingSteps::OpenFlag));
    // The clock stands while the overlay is open.
    const auto seconds = ph.app().timers.secondsLeft;
    ph.host().advance(2000);
    EXPECT_EQ(ph.app().timers.secondsLeft, seconds);
    auto text = [&](const std::string& name) { return dynamic_cast<engine::Text&>(testkit::get(ph.rt(), name)).text(); };
    EXPECT_EQ(text("solvingStepsTitle"), "Save Riddle Solving Steps");
    // Names are built as row, then column. Row 1 is the header, so step n stands in row n + 1:
    // cell 3_6 below is the id of step 2, and solvingStepsDelete3 deletes step 2.
    EXPECT_EQ(text("solvingStepsCell1_1"), "numberStep");
    EXPECT_EQ(text("solvingStepsCell1_6"), "id");
    EXPECT_EQ(text("solvingStepsCell3_6"), "selectCell");

    // Deleting step 2 of three leaves 1 and 3.
    ASSERT_TRUE(testkit::tap(ph.host(), "solvingStepsDelete3"));
    ph.host().advance(50);
    const Json steps = stepsFile(ph, 2)["steps"];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["numberStep"], 1);
    EXPECT_EQ(steps[1]["numberStep"], 3);
    // The rows close up while the numbers stay: row 3 now shows step 3. Two steps fill rows 2 and
    // 3, so row 4 must have lost its delete button.
    EXPECT_EQ(text("solvingStepsCell3_1"), "3");
    EXPECT_EQ(testkit::find(ph.rt(), "solvingStepsDelete4"), nullptr);

    ASSERT_TRUE(testkit::tap(ph.host(), "solvingStepsBack"));
    ph.host().advance(300);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_FALSE(ph.rt().scenes().getVariable(ConsoleSaveRiddleSolvingSteps::OpenFlag));
    ph.host().advance(2000);
    EXPECT_GT(ph.app().timers.secondsLeft, seconds);
    // The next step is numbered 3 again.
    r.activityHandler(4, {play::SetCell{4, 2}});
    // The two steps left and the new one make three, so the file now holds the numbers 1, 3 and 3.
    // After a deletion a number no longer identifies a single step.
    EXPECT_EQ(stepsFile(ph, 2)["steps"].back()["numberStep"], 3);
    ph.app().flagSaveRiddleSolvingSteps = false;
}

TEST(SolvingSteps, TheSolverPlacesAndSavesAsAPlayerWould) {
    Json keys = harness::noDelays();
    // With the correct value tried first, a guess doesn't have to be taken back, which the count
    // of placed values below relies on.
    keys["showShortCorrectResult"] = true;
    harness::SolverRig rig(keys);
    rig.ph.app().flagSaveRiddleSolvingSteps = true;
    rig.ph.open(rig.ph.thematic(1));
    rig.ph.host().advance(400);
    ASSERT_TRUE(testkit::tap(rig.ph.host(), "solverPlayButton"));
    ASSERT_TRUE(rig.playOut());
    const Json steps = stepsFile(rig.ph, 1)["steps"];
    int placed = 0, saved = 0;
    for (const Json& s : steps) {
        if (s["id"] == "selectCell") ++placed;
        if (s["id"] == "saveRiddle") ++saved;
        // The solver's loads are not recorded.
        EXPECT_NE(s["id"], "loadRiddle");
    }
    // One placing for each of the 5 * 5 cells. A value taken back and set again would raise the
    // count above 25.
    EXPECT_EQ(placed, 25);
    EXPECT_EQ(saved, rig.solver().countSaveRiddle());
    rig.ph.app().flagSaveRiddleSolvingSteps = false;
}

}  // namespace
