// The play screen's overlays from the outside: the riddle menu's actions,
// each 120 ms after the menu closed; restart after its confirmation; the
// saves overlay (one add per opening, load, delete, the automatic row); the
// clock paused and resumed around every overlay; and the console's hooks,
// called only while their settings keys are on.
#include "support/Harness.hpp"

#include "lib/riddles/Items.hpp"
#include "lib/savedBoards.hpp"
#include "scenes/shop.hpp"

#include <engine/headless.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Json;
using harness::setCell;
namespace testkit = engine::testkit;


// Whether the play clock counts: its seconds move over the next 3 s.
bool clockRuns(harness::Game& ph) {
    // Advances the host by 3 s, so timers due within that time fire as well, among them the 120 ms
    // hand-back of an overlay just closed. secondsLeft grows while the clock runs, hence the
    // comparison with the earlier value.
    const auto before = ph.app().timers.secondsLeft;
    ph.host().advance(3000);
    return ph.app().timers.secondsLeft > before;
}

bool textShown(harness::Game& ph, const std::string& text) {
    // Matches a whole shown text exactly; a text that merely contains the wanted one does not
    // count.
    const auto texts = testkit::shownTexts(ph.rt());
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void openMenu(harness::Game& ph) {
    // A failed ASSERT here returns from this helper only, not from the test that called it. A
    // caller then goes on without an open menu and fails at its own checks.
    ASSERT_TRUE(testkit::tap(ph.host(), "menuButton"));
    ph.host().advance(100);
    // The open menu is visible in two places, the overlay name and the scene variable under
    // OpenFlag. The tests that close it rely on both being set here first.
    ASSERT_EQ(ph.rt().scenes().overlayName(), RiddleMenu::Name);
    ASSERT_TRUE(ph.rt().scenes().getVariable(RiddleMenu::OpenFlag));
}

TEST(RiddleMenu, EveryActionRuns120msAfterTheMenuClosed) {
    struct Case {
        const char* row;
        std::function<bool(harness::Game&)> done;  // the action's visible effect
    };
    // Offline, the tips, shop and pdf rows end in the same connection message, and the clean and
    // back rows both end in the confirmation dialog. These effects show that an action ran; they
    // do not tell rows with the same effect apart.
    const std::vector<Case> cases = {
        {"loadSaveButton", [](harness::Game& ph) { return ph.rt().scenes().overlayName() == LoadSaveRiddle::Name; }},
        {"youtubeButton", [](harness::Game& ph) { return textShown(ph, "In the process of development"); }},
        {"tipsForCellsButton", [](harness::Game& ph) { return textShown(ph, "Can't connect to the internet"); }},
        {"shopButton", [](harness::Game& ph) { return textShown(ph, "Can't connect to the internet"); }},
        {"pdfButton", [](harness::Game& ph) { return textShown(ph, "Can't connect to the internet"); }},
        {"cleanButton", [](harness::Game& ph) { return ph.rt().scenes().overlayName() == DialogOkBack::Name; }},
        {"backButton", [](harness::Game& ph) { return ph.rt().scenes().overlayName() == DialogOkBack::Name; }},
    };
    for (const auto& c : cases) {
        // A new game for each row, so that no message or overlay left by one case can satisfy the
        // next.
        harness::Game ph(harness::Setup{.profile = harness::offlineProfile()});
        ph.boot();
        // The clean and back rows need this scene; checking it first separates a missing
        // registration from an action that did not run.
        ASSERT_TRUE(ph.rt().scenes().isRegistered(DialogOkBack::Name));
        ph.open(ph.thematic(1));
        openMenu(ph);
        ASSERT_TRUE(testkit::tap(ph.host(), std::string("riddleMenuRowFill_") + c.row)) << c.row;
        // The menu hides at once.
        EXPECT_EQ(ph.rt().scenes().overlayName(), "") << c.row;
        EXPECT_FALSE(ph.rt().scenes().getVariable(RiddleMenu::OpenFlag));
        // Brackets the delay: at 119 ms nothing may have opened, and 2 ms later, at 121 ms, the
        // effect must be there. Changing the 120 ms delay means changing both advances.
        ph.host().advance(119);
        EXPECT_EQ(ph.rt().scenes().overlayName(), "") << c.row;
        EXPECT_FALSE(textShown(ph, "Can't connect to the internet")) << c.row;
        ph.host().advance(2);
        ph.host().flush();
        EXPECT_TRUE(c.done(ph)) << c.row;
    }
}

TEST(RiddleMenu, TheTipsAndShopRowsOnlineOpenTheMarket) {
    for (const char* row : {"tipsForCellsButton", "shopButton"}) {
        SCOPED_TRACE(row);
        harness::Game ph(harness::Setup{.profile = harness::offlineProfile()});
        ph.boot();
        ASSERT_TRUE(ph.rt().scenes().isRegistered(Shop::Name));
        // The offline profile is switched to online before the riddle opens, so the two rows that
        // gave the connection message offline now reach the market.
        ph.setOnline(true);
        ph.open(ph.thematic(1));
        openMenu(ph);
        ASSERT_TRUE(testkit::tap(ph.host(), std::string("riddleMenuRowFill_") + row));
        // 200 ms covers the 120 ms wait after the menu closed and leaves time for the market to
        // open.
        ph.host().advance(200);
        EXPECT_EQ(ph.rt().scenes().overlayName(), Shop::Name);
        // Exactly one network probe for the whole way from the menu row to the market; a second
        // check on the way would fail here.
        EXPECT_EQ(ph.host().network().probes.size(), 1u);
        EXPECT_TRUE(ph.rt().scenes().getVariable("thisOpenSceneShop"));
        EXPECT_FALSE(textShown(ph, "Can't connect to the internet"));
        EXPECT_FALSE(clockRuns(ph));  // paused again for the market
        // Closing the market has to resume the clock that was paused for it. The 200 ms that
        // follow let a delayed hand-back finish before the clock is measured.
        testkit::pressBack(ph.host());
        ph.host().advance(200);
        EXPECT_EQ(ph.rt().scenes().overlayName(), "");
        EXPECT_TRUE(clockRuns(ph));
    }
}

TEST(RiddleMenu, ClosingWithoutAChoiceOnlyResumesTheClock) {
    harness::Game ph;
    ph.boot();
    ph.open(ph.thematic(1));
    openMenu(ph);
    EXPECT_FALSE(clockRuns(ph));
    ASSERT_TRUE(testkit::tap(ph.host(), "riddleMenuBackground"));
    // At 119 ms the overlay is gone but the hand-back may still be pending. clockRuns then
    // advances another 3 s, so a resume at 120 ms is early enough for the seconds to move.
    ph.host().advance(119);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_TRUE(clockRuns(ph));
    // A riddle just opened stands at step 1, so this shows that opening and closing the menu added
    // no undo step.
    EXPECT_EQ(ph.riddle().session().history().thisStep(), 1);
}

TEST(RiddleMenu, ARowReleasedWhileADialogIsUpDoesNothing) {
    harness::Game ph;
    ph.boot();
    ph.open(ph.thematic(1));
    openMenu(ph);
    // Stands in for a real dialog: the menu reads this scene variable when a row is released and
    // ignores the release while it is true.
    ph.rt().scenes().setVariable("showDialog", true);
    testkit::tap(ph.host(), "riddleMenuRowFill_youtubeButton");
    // Waits past the 120 ms delay, so an action that was wrongly scheduled would have closed the
    // menu and shown by now.
    ph.host().advance(200);
    EXPECT_EQ(ph.rt().scenes().overlayName(), RiddleMenu::Name);
    ph.rt().scenes().setVariable("showDialog", false);
}

TEST(RiddleMenu, TheVideoRowOpensOnlyWebAddresses) {
    // An https address is handed to the platform. The mailto and file addresses are refused, and
    // the row then behaves as it does for a riddle without a video, showing the development
    // message.
    for (const auto& [url, opened] : std::vector<std::pair<std::string, bool>>{
             {"https://video.example/solution-1", true}, {"mailto:someone@example.com", false}, {"file:///etc/passwd", false}}) {
        harness::Game ph;
        ph.boot();
        auto params = ph.thematic(1);
        // The address must be in the parameters before open, since the riddle takes its record
        // from them.
        params->riddleData.videoTutorialURL = url;
        ph.open(params);
        openMenu(ph);
        testkit::tap(ph.host(), "riddleMenuRowFill_youtubeButton");
        ph.host().advance(150);
        EXPECT_EQ(ph.host().native().openedUrls.size(), opened ? 1u : 0u) << url;
        EXPECT_EQ(textShown(ph, "In the process of development"), !opened) << url;
        EXPECT_TRUE(clockRuns(ph)) << url;  // no pause for the video
    }
}

TEST(Restart, AfterItsConfirmation) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(2);
    Riddle& r = ph.open(params);
    // Fills cell 1 so that the restart has something to undo; on an untouched board the checks
    // below would hold without any restart.
    setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
    openMenu(ph);
    testkit::tap(ph.host(), "riddleMenuRowFill_cleanButton");
    ph.host().advance(200);
    ASSERT_TRUE(ph.rt().scenes().isRegistered(DialogOkBack::Name));
    ASSERT_EQ(ph.rt().scenes().overlayName(), DialogOkBack::Name);
    EXPECT_FALSE(clockRuns(ph));  // paused while the question stands
    ASSERT_TRUE(testkit::tap(ph.host(), "dialogOkBackOkButton"));
    ph.host().advance(100);
    // Asks for the riddle again instead of using r, because a restart may put a new scene object
    // in place of the one r refers to.
    Riddle& fresh = ph.riddle();
    // Index 1 is the placeholder, so 25 ones are an empty 5x5 board. The history is back at step 1
    // too, although setting cell 1 had taken it to step 2.
    EXPECT_EQ(fresh.session().board().mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(fresh.session().history().thisStep(), 1);
    EXPECT_TRUE(clockRuns(ph));
}

TEST(Restart, CancellingTheConfirmationOnlyResumesTheClock) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(2);
    Riddle& r = ph.open(params);
    setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
    // Pauses by hand and calls the handler directly with an empty answer, which is the path of a
    // dialog closed without OK. Without the pause the clock check below would prove nothing.
    ph.app().timers.pause();
    r.dialogOkBackHandler("");
    EXPECT_TRUE(clockRuns(ph));
    // Cell 1 still holds its value, so the cancelled question did not clear the board.
    EXPECT_NE(ph.riddle().session().cell(1), 1);
}

TEST(Clock, PausedAndResumedAroundEveryOverlay) {
    harness::Game ph;
    ph.boot();
    Riddle& r = ph.open(ph.thematic(3));
    EXPECT_TRUE(clockRuns(ph));
    // The chooser does not pause it.
    testkit::tap(ph.host(), "cellBackground1");
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
    EXPECT_TRUE(clockRuns(ph));
    testkit::tap(ph.host(), "activityBackground");
    ph.host().advance(100);
    // The saves overlay pauses it; closed without a load, it resumes 120 ms later.
    testkit::tap(ph.host(), "buttonLoadSaveRiddle");
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), LoadSaveRiddle::Name);
    EXPECT_FALSE(clockRuns(ph));
    testkit::tap(ph.host(), "loadSaveRiddleBack");
    ph.host().advance(150);
    EXPECT_TRUE(clockRuns(ph));
    // The market's hand-back resumes it 120 ms later and shows the new count.
    ph.app().timers.pause();
    // The new count is stored before the hand-back, so the old text seen at 119 ms shows that the
    // screen waits for the delay. One more millisecond, 120 in all, brings both the new text and
    // the clock.
    ph.setSettings(Json{{"countBonus", 13}});
    r.shopHandler();
    ph.host().advance(119);
    EXPECT_NE(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), "13");
    ph.host().advance(1);
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), "13");
    EXPECT_TRUE(clockRuns(ph));
    // The console's solving-steps overlay hands back the same way.
    ph.app().timers.pause();
    r.saveRiddleSolvingStepsHandler();
    // 130 ms is just past the same 120 ms delay.
    ph.host().advance(130);
    EXPECT_TRUE(clockRuns(ph));
}

TEST(Clock, ASolvedBoardIsNotPausedOrResumed) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(1);
    Riddle& r = ph.open(params);
    // Cell ids run row by row from 1: row 2, column 3 is (2 - 1) * 5 + 3 = 8, and the last cell is
    // 25. Setting the last correct value solves the riddle.
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            setCell(r, (row - 1) * 5 + column, riddles::correctEntry(params->riddleData.categoryes, row, column).index);
    ASSERT_TRUE(r.correctResult());
    ph.host().advance(300);
    // Solving may bring up an overlay of its own. It is hidden here because the tap on the menu
    // button below has to reach the play screen.
    if (!ph.rt().scenes().overlayName().empty()) {
        ph.rt().scenes().hideOverlay();
        ph.host().advance(300);
    }
    // Read only after the solved overlay is dealt with, so the comparison covers just the menu's
    // opening and closing.
    const auto seconds = ph.app().timers.secondsLeft;
    testkit::tap(ph.host(), "menuButton");
    ph.host().advance(100);
    testkit::tap(ph.host(), "riddleMenuBackground");
    ph.host().advance(3000);
    EXPECT_EQ(ph.app().timers.secondsLeft, seconds);
    // Equal seconds alone could mean a paused clock; this also requires that no tick is left that
    // a later resume could continue.
    EXPECT_FALSE(ph.app().timers.hasTick());
}

// --- the saves overlay ---

play::SavedBoards savesOf(harness::Game& ph, int level) {
    // A second SavedBoards over the same files and folder as the game's, so tests see what the
    // game really wrote and can plant records for it. The level key is dereferenced unchecked, so
    // level must be one that LevelKey::number accepts.
    return play::SavedBoards(ph.files(), ph.app().calendar, ph.files().documentsPath("thematicRiddles/saves/"), *play::LevelKey::number(level));
}

void openSaves(harness::Game& ph) {
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonLoadSaveRiddle"));
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), LoadSaveRiddle::Name);
    ASSERT_TRUE(ph.rt().scenes().getVariable(LoadSaveRiddle::OpenFlag));
}

void closeSaves(harness::Game& ph) {
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleBack"));
    // 200 ms is longer than the 120 ms hand-back, so the clock is running again when this helper
    // returns.
    ph.host().advance(200);
    ASSERT_EQ(ph.rt().scenes().overlayName(), "");
}

TEST(SavesOverlay, OneAddPerOpening) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(4);
    Riddle& r = ph.open(params);
    // A change to the board writes the automatic record; this is what puts the first row in the
    // overlay.
    setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
    openSaves(ph);
    ASSERT_EQ(dynamic_cast<LoadSaveRiddle*>(ph.rt().scenes().overlay())->rows().size(), 1u);  // the automatic row
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleAdd"));
    ph.host().advance(10);
    // The second tap in the same opening must add nothing. Its result is not asserted, since the
    // button may refuse the touch altogether.
    testkit::tap(ph.host(), "loadSaveRiddleAdd");
    ph.host().advance(10);
    // rows(false) leaves out the automatic record, so one manual save counts as 1 here while the
    // overlay lists two rows.
    EXPECT_EQ(savesOf(ph, 4).rows(false).size(), 1u);
    EXPECT_EQ(testkit::get(ph.rt(), "loadSaveRiddleAdd").alpha, 0.5);
    // Row 2, because the automatic record holds row 1. The numbering of saves counts manual ones
    // only, hence "save 1".
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "loadSaveRiddleRowText2")).text(),
              "Level 4 | 17/05/2024 10:15:00 | save 1");
    closeSaves(ph);
    // Opening the overlay anew allows one more add, which brings the manual saves to two.
    openSaves(ph);
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleAdd"));
    ph.host().advance(10);
    EXPECT_EQ(savesOf(ph, 4).rows(false).size(), 2u);
    closeSaves(ph);
}

TEST(SavesOverlay, LoadReplacesTheBoardAddsAStepSavesAndStartsTheClock) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(4);
    const auto& table = params->riddleData.categoryes;
    Riddle& r = ph.open(params);
    setCell(r, 1, riddles::correctEntry(table, 1, 1).index);
    openSaves(ph);
    testkit::tap(ph.host(), "loadSaveRiddleAdd");
    ph.host().advance(10);
    closeSaves(ph);
    // Makes the current board differ from the save in both cells: the save has cell 1 filled and
    // cell 2 empty, the board now has cell 1 empty and cell 2 filled. A load that merged instead
    // of replacing would leave cell 2 filled.
    setCell(ph.riddle(), 2, riddles::correctEntry(table, 1, 2).index);
    setCell(ph.riddle(), 1, 1);
    const int stepsBefore = ph.riddle().session().history().thisStep();
    // Lets the clock move on after the save, so that its seconds differ from those in the record
    // and the last comparison can tell the two apart.
    ph.host().advance(4000);
    const auto seconds = ph.app().timers.secondsLeft;
    openSaves(ph);
    // Row 1 is the automatic record, row 2 the manual save.
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleLoad2"));
    ph.host().advance(119);
    // Still the old board, with the placeholder in cell 1: the load takes effect with the delayed
    // hand-back, not at the tap.
    EXPECT_EQ(ph.riddle().session().cell(1), 1);
    ph.host().advance(2);
    Riddle& loaded = ph.riddle();
    EXPECT_EQ(loaded.session().cell(1), riddles::correctEntry(table, 1, 1).index);
    EXPECT_EQ(loaded.session().cell(2), 1);
    // A load counts as one more step in the running history, which is neither reset nor taken from
    // the record.
    EXPECT_EQ(loaded.session().history().thisStep(), stepsBefore + 1);
    // The automatic record must already hold the loaded board without a further move, or reopening
    // the riddle would bring back the board from before the load.
    auto autosave = savesOf(ph, 4).restoreAutosave();
    ASSERT_TRUE(autosave);
    EXPECT_EQ(autosave->board.mas_index, loaded.session().board().mas_index);
    // The count goes on from where it stood, not from the record's seconds.
    EXPECT_EQ(ph.app().timers.secondsLeft, seconds);
    EXPECT_TRUE(clockRuns(ph));
}

TEST(SavesOverlay, DeleteAndTheAutomaticRow) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(4);
    Riddle& r = ph.open(params);
    setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
    auto saves = savesOf(ph, 4);
    // Planted directly in storage with the date texts "a" and "b", which makes the two saves easy
    // to tell apart in the row texts.
    saves.addManual({params->level, r.session().board(), 1, "a"});
    saves.addManual({params->level, r.session().board(), 2, "b"});
    openSaves(ph);
    // This pointer is used again after both deletes, which works only because a delete changes the
    // rows and keeps the overlay open.
    auto* overlay = dynamic_cast<LoadSaveRiddle*>(ph.rt().scenes().overlay());
    ASSERT_EQ(overlay->rows().size(), 3u);
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleDelete2"));  // manual save 1
    ph.host().advance(10);
    ASSERT_EQ(overlay->rows().size(), 2u);
    // The remaining save was the second and is now called "save 1": the number follows from its
    // place in the list and is not stored with the record.
    EXPECT_EQ(overlay->rows()[1].text, "Level 4 | b | save 1");
    ASSERT_TRUE(testkit::tap(ph.host(), "loadSaveRiddleDelete1"));  // the automatic record
    ph.host().advance(10);
    // Deleting the automatic record leaves its file in place with an empty array, so a reader has
    // to take an empty array as no record.
    EXPECT_EQ(*ph.files().loadJson(saves.autosaveFile()), Json::array());
    EXPECT_EQ(ph.rt().scenes().overlayName(), LoadSaveRiddle::Name);  // deletes leave it open
    closeSaves(ph);
    // The next change writes a new automatic record.
    setCell(ph.riddle(), 2, riddles::correctEntry(params->riddleData.categoryes, 1, 2).index);
    EXPECT_TRUE(saves.restoreAutosave());
    // With automatic saving off the automatic record is not listed.
    ph.setSettings(Json{{"autosave", false}});
    // Opens the riddle again under the changed setting. Turning automatic saving off hides the
    // record in the overlay but does not stop it from being restored.
    Riddle& again = ph.open(params);
    EXPECT_EQ(again.session().cell(2), riddles::correctEntry(params->riddleData.categoryes, 1, 2).index);  // restored all the same
    openSaves(ph);
    ASSERT_EQ(dynamic_cast<LoadSaveRiddle*>(ph.rt().scenes().overlay())->rows().size(), 1u);
    EXPECT_EQ(dynamic_cast<LoadSaveRiddle*>(ph.rt().scenes().overlay())->rows()[0].text, "Level 4 | b | save 1");
    closeSaves(ph);
}

TEST(SavesOverlay, BackKeyHandsBackNothing) {
    harness::Game ph;
    ph.boot();
    ph.open(ph.thematic(4));
    openSaves(ph);
    testkit::pressBack(ph.host());
    ph.host().advance(200);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    // The Back key has to clear the flag as the back button does; a flag left set would report an
    // overlay that is gone.
    EXPECT_FALSE(ph.rt().scenes().getVariable(LoadSaveRiddle::OpenFlag));
    EXPECT_TRUE(clockRuns(ph));
}

// --- the console's hooks ---

struct FakeSolver : RiddleSolver {
    // Only a reference: the list must outlive the solver, and so the game that owns it. That is
    // why the test declares the list outside the block that holds the game.
    std::vector<std::string>& calls;
    explicit FakeSolver(std::vector<std::string>& c) : calls(c) {}
    void init(Riddle&, const std::vector<riddles::Condition>& conditions, const play::LevelKey& level,
              const SolverOptions& o) override {
        // Writes the number of conditions, the level and the sort option into one line, so a
        // single string comparison checks the three arguments.
        calls.push_back("init " + std::to_string(conditions.size()) + " " + level.text() + (o.sortMasTwoSolver ? " sort" : ""));
    }
    void activityAutoNextStepOnShow() override { calls.push_back("auto"); }
    void cancelTimer() override { calls.push_back("cancel"); }
    void checkAllHintsAndUpdateDisableValuesToCombinations(int rows, int columns, std::vector<play::DisableFlags>& list) override {
        calls.push_back("combinations " + std::to_string(rows) + "x" + std::to_string(columns));
        // Strikes a value for the play screen to pick up. Flags are counted from 0, so list[24][5]
        // is value 6 in cell 25. The size check keeps the write inside a list that has all 25
        // cells.
        if (list.size() == 25) list[24][5] = true;  // changed in place
    }
    void loadSaveSceneClean() override { calls.push_back("clean"); }
    void buttonsToFront() override { calls.push_back("front"); }
};

TEST(ConsoleHooks, TheSolverIsCalledOnlyWhileItsKeyIsOn) {
    std::vector<std::string> calls;
    {
        harness::Game ph;
        ph.boot();
        RiddleHooks hooks;
        hooks.makeSolver = [&calls] { return std::make_unique<FakeSolver>(calls); };
        // The hooks must be in place before a riddle opens, because the solver is set up while the
        // play screen is created.
        ph.setRiddleHooks(hooks);
        ph.open(ph.thematic(1));
        // Leaving the screen is part of the check: with the keys off, not even the cancel call may
        // be made.
        ph.rt().scenes().gotoScene("scenes.menu");
        ph.host().advance(100);
        EXPECT_TRUE(calls.empty());

        ph.setSettings(Json{{"checkAllHintsAndUpdateDisableValues", true}, {"solverAutoNextStepOnShow", true}, {"sortMasTwoSolver", true}});
        auto params = ph.thematic(1);
        Riddle& r = ph.open(params);
        const auto conditions = std::to_string(params->riddleData.riddle_model.conditions.size());
        ASSERT_GE(calls.size(), 3u);
        // The order matters: the solver is initialised before it is asked for combinations, and
        // the automatic next step comes after that check, so it can use the struck values.
        EXPECT_EQ(calls[0], "init " + conditions + " 1 sort");
        EXPECT_EQ(calls[1], "combinations 5x5");  // the check when the screen appeared
        EXPECT_EQ(calls[2], "auto");
        EXPECT_TRUE(r.session().strikes(25)[5]);
        // The flag the fake solver set reaches the cell's dots. Dots leave out the placeholder, so
        // value 6 is tablePoints[4], one place lower than its flag at index 5.
        EXPECT_EQ(r.comboBoxs()[24]->tablePoints[4]->fill.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
        calls.clear();
        setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
        // A single change causes exactly one check; a longer list would mean the solver ran twice
        // for the same board.
        EXPECT_EQ(calls, (std::vector<std::string>{"combinations 5x5"}));
        calls.clear();
        r.prevStep();
        // An undo repeats the check for the restored board first and only then brings the
        // console's buttons to the front.
        EXPECT_EQ(calls, (std::vector<std::string>{"combinations 5x5", "front"}));
        calls.clear();
        ph.rt().scenes().gotoScene("scenes.menu");
        ph.host().advance(100);
        // Leaving the play screen cancels the solver's timer once, so that it cannot fire for a
        // riddle no longer shown.
        EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
    }
}

TEST(ConsoleHooks, SwitchesOnWithoutAConsoleLeavePlayWorking) {
    harness::Game ph;
    ph.boot();
    ph.setSettings(Json{{"checkAllHintsAndUpdateDisableValues", true}});
    // Switches on step recording as well, still with no hooks set. The play screen has to check
    // for a hook besides the setting before it calls one.
    ph.app().flagSaveRiddleSolvingSteps = true;
    auto params = ph.thematic(1);
    Riddle& r = ph.open(params);
    setCell(r, 1, riddles::correctEntry(params->riddleData.categoryes, 1, 1).index);
    // Step 2 shows that the change was recorded and not cut short by the absent solver.
    EXPECT_EQ(r.session().history().thisStep(), 2);
    ph.app().flagSaveRiddleSolvingSteps = false;
}

}  // namespace

namespace {

// --- the cell value chooser ---

void openChooser(harness::Game& ph, int cellId) {
    // cellId counts row by row from 1 to 25.
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground" + std::to_string(cellId)));
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
}

TEST(Chooser, StruckRowsIgnoreAReleaseThePlaceholderEmptiesAndTheCurrentValueCountsAgain) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(1);
    const auto& table = params->riddleData.categoryes;
    Riddle& r = ph.open(params);
    const int first = riddles::correctEntry(table, 1, 1).index;
    setCell(r, 1, first);
    // In cell 2 the value of cell 1 is struck and cannot be chosen.
    openChooser(ph, 2);
    // Cells 1 and 2 share row 1, so a value placed in one is struck in the other's list.
    EXPECT_TRUE(testkit::isShown(ph.rt(), "activityStrike" + std::to_string(first)));
    testkit::tap(ph.host(), "activityRowText" + std::to_string(first));
    ph.host().advance(100);
    // The ignored release also leaves the chooser open, so the player can pick another row at
    // once.
    EXPECT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
    EXPECT_EQ(r.session().cell(2), 1);
    testkit::tap(ph.host(), "activityBackground");
    ph.host().advance(100);
    // Choosing the current value again is a change: a new undo step.
    const int steps = r.session().history().thisStep();
    openChooser(ph, 1);
    testkit::tap(ph.host(), "activityRowText" + std::to_string(first));
    ph.host().advance(100);
    EXPECT_EQ(r.session().history().thisStep(), steps + 1);
    // The placeholder row empties the cell.
    openChooser(ph, 1);
    // The placeholder is row 1 of the list. Choosing it stores index 1, and the cell's text takes
    // the faint grey checked below.
    testkit::tap(ph.host(), "activityRowText1");
    ph.host().advance(100);
    EXPECT_EQ(r.session().cell(1), 1);
    EXPECT_EQ(r.comboBoxs()[0]->Txt->color(), (engine::Color{0.224f, 0.224f, 0.224f, 0.353f}));
}

TEST(Chooser, CheckboxStrikesOutAndAStruckOutCurrentValueStays) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(1);
    const int value = riddles::correctEntry(params->riddleData.categoryes, 1, 3).index;
    Riddle& r = ph.open(params);
    setCell(r, 3, value);
    openChooser(ph, 3);
    // The checkbox strikes the value by hand but leaves the cell's content alone, so a cell can
    // hold a value that is struck out in its own list.
    ASSERT_TRUE(testkit::tap(ph.host(), "activityCheckbox" + std::to_string(value)));
    ph.host().advance(200);
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "activityRowText" + std::to_string(value))).color(),
              (engine::Color{0, 0, 1, 1}));
    // A struck-out value cannot be chosen, even the cell's own.
    testkit::tap(ph.host(), "activityRowText" + std::to_string(value));
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
    testkit::pressBack(ph.host());
    ph.host().advance(100);
    EXPECT_EQ(r.session().cell(3), value);
    // Strikes are indexed from 0 and values from 1, hence value - 1: value 4 would be strike 3.
    EXPECT_TRUE(r.session().strikes(3)[static_cast<std::size_t>(value - 1)]);
}

TEST(Chooser, AtSizeTwoTheListIsCentred) {
    harness::Game ph;
    ph.boot();
    // The stored setting 3 is the size the test name calls two; it goes with the row height of 64
    // and the font size of 48 checked below.
    ph.setSettings(Json{{"valuesList", 3}});
    ph.open(ph.thematic(1));
    openChooser(ph, 1);
    auto& list = dynamic_cast<engine::TableView&>(testkit::get(ph.rt(), "activityList"));
    EXPECT_DOUBLE_EQ(list.row(1).rowHeight(), 64);
    const engine::ScreenBounds& screen = ph.rt().screen();
    const engine::Rect box = list.contentBounds();
    // Compares midpoints, allowing 1 unit for rounding: a box at x = 100 with width 300 has its
    // middle at 250. The vertical middle comes from minY and maxY, so it stays right when the
    // screen does not start at 0.
    EXPECT_NEAR(box.x + box.width / 2, screen.centerX, 1);
    EXPECT_NEAR(box.y + box.height / 2, (screen.minY + screen.maxY) / 2, 1);
    EXPECT_DOUBLE_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "activityRowText1")).style().fontSize, 48);
}

}  // namespace
