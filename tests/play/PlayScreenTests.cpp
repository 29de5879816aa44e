// The play screen headless: a riddle played by taps alone, a board a tip
// spoiled, undo and redo, tips, time records and the automatic save, restore
// after leaving, the console solver's three calls, and no delayed action of
// the screen outliving it.
#include "support/Harness.hpp"
#include "support/PlayFixtures.hpp"
#include "support/DeepJson.hpp"

#include "lib/riddles/Items.hpp"
#include "lib/savedBoards.hpp"
#include "lib/timeRecords.hpp"
#include "scenes/result.hpp"
#include "scenes/shop.hpp"

#include <engine/log.hpp>
#include <engine/headless.hpp>

#include <gtest/gtest.h>

namespace {

using engine::Json;
using harness::setCell;
namespace testkit = engine::testkit;

int correctIndex(const riddles::RiddleRecord& r, int cell) {
    return riddles::correctEntry(r.categoryes, (cell - 1) / 5 + 1, (cell - 1) % 5 + 1).index;
}

std::vector<int> hintMarksShown(const Riddle& r) {
    std::vector<int> out;
    for (const auto& e : r.session().board().riddleList)
        if (e.checkbox) out.push_back(e.checkImageRect);
    return out;
}

play::SavedBoards savesOf(harness::Game& ph, const play::LevelKey& level) {
    return play::SavedBoards(ph.files(), ph.app().calendar, ph.files().documentsPath("thematicRiddles/saves/"), level);
}

std::optional<play::TimeRecord> timeRecordOf(harness::Game& ph, const play::LevelKey& level) {
    return play::KindSettingsFile(ph.files(), ph.app().calendar, ph.files().documentsPath("thematicRiddles/settings.json")).find(level);
}

// Taps a cell and, in the chooser, the row of chooser index `index`.
void chooseByTaps(harness::Game& ph, int cell, int index) {
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground" + std::to_string(cell)));
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
    ASSERT_TRUE(ph.rt().scenes().getVariable(Activity::OpenFlag));
    ASSERT_TRUE(testkit::tap(ph.host(), "activityRowText" + std::to_string(index)));
    ph.host().advance(100);
    ASSERT_FALSE(ph.rt().scenes().getVariable(Activity::OpenFlag));
}

void goToMenu(harness::Game& ph) {
    ph.rt().scenes().gotoScene("scenes.menu");
    ph.host().advance(100);
}

TEST(PlayScreen, ARiddlePlayedByTapsAloneEndsSolvedAndShowsTheResult) {
    harness::Game ph;
    ph.boot();
    ASSERT_TRUE(ph.rt().scenes().isRegistered(ResultOverlay::Name));
    auto params = ph.thematic(1);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    EXPECT_TRUE(ph.app().timers.hasTick());
    for (int cell = 1; cell <= 25; ++cell) {
        chooseByTaps(ph, cell, correctIndex(record, cell));
        EXPECT_EQ(r.session().cell(cell), correctIndex(record, cell));
        EXPECT_EQ(r.comboBoxs()[static_cast<std::size_t>(cell - 1)]->Txt->color(), (engine::Color{0.929f, 0.404f, 0.224f, 1}));
    }
    EXPECT_TRUE(r.correctResult());
    const std::vector<int> marks = hintMarksShown(r);
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int m) { return m == 2; }));
    // The clock was closed when the board was found solved.
    EXPECT_FALSE(ph.app().timers.hasTick());
    auto time = timeRecordOf(ph, params->level);
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->complited);
    ph.host().advance(200);
    EXPECT_EQ(ph.rt().scenes().overlayName(), ResultOverlay::Name);
}

// Riddle 1: value 3 of category 1 in house 4, a tip on house 3, the rest
// correct. Every hint holds, but the row holds that value twice.
TEST(PlayScreen, ABoardATipSpoiledIsNotSolved) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(1);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    const int value3 = riddles::resolveItem(record.categoryes, 1, 3).index;
    chooseByTaps(ph, 4, value3);
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    ASSERT_TRUE(r.tipMode());
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground3"));
    ph.host().advance(400);
    EXPECT_EQ(r.session().cell(3), value3);
    for (int cell = 1; cell <= 25; ++cell)
        if (cell != 3 && cell != 4) chooseByTaps(ph, cell, correctIndex(record, cell));
    const std::vector<int> marks = hintMarksShown(r);
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int m) { return m == 2; }));
    EXPECT_FALSE(r.correctResult());
    EXPECT_TRUE(ph.app().timers.hasTick());
    ph.host().advance(300);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_FALSE(timeRecordOf(ph, params->level)->complited);
}

TEST(PlayScreen, ChooserClosedWithoutAChangeLeavesNoTrace) {
    harness::Game ph;
    ph.boot();
    Riddle& r = ph.open(ph.thematic(2));
    const auto stepsBefore = r.session().history().thisStep();
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground3"));
    ph.host().advance(100);
    EXPECT_EQ(r.comboBoxs()[2]->background->fill.color.r, 0.565f);
    // Back key: subsystem 1 hides the open overlay.
    testkit::pressBack(ph.host());
    ph.host().advance(100);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(r.session().history().thisStep(), stepsBefore);
    EXPECT_EQ(r.comboBoxs()[2]->background->fill.color.r, 0.957f);
    EXPECT_FALSE(ph.files().exists(ph.files().documentsPath("thematicRiddles/saves/autosave2.json")));
}

TEST(PlayScreen, StrikingOutAValueIsSavedAndUndoneButNotEvaluated) {
    harness::Game ph;
    ph.boot();
    Riddle& r = ph.open(ph.thematic(2));
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground7"));
    ph.host().advance(100);
    ASSERT_TRUE(testkit::swipe(ph.host(), "activityRowText4", -80, 0));
    ph.host().advance(10);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);  // a swipe chooses nothing
    ASSERT_TRUE(testkit::tap(ph.host(), "activityBackground"));
    ph.host().advance(100);
    EXPECT_TRUE(r.session().strikes(7)[3]);
    EXPECT_EQ(r.session().cell(7), 1);
    EXPECT_EQ(r.session().history().thisStep(), 2);
    EXPECT_TRUE(r.session().history().buttons().undo);
    EXPECT_FALSE(timeRecordOf(ph, r.params().level)->complited);
    auto saved = savesOf(ph, r.params().level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->board.disableValueList[6][3]);
    // The dot of the struck value is grey in that cell only.
    EXPECT_EQ(r.comboBoxs()[6]->tablePoints[2]->fill.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_NE(r.comboBoxs()[7]->tablePoints[2]->fill.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
    // The stored undo history holds the step.
    EXPECT_EQ(ph.files().loadJson(ph.files().documentsPath("stepsRiddle.json"))->size(), 2u);
}

TEST(PlayScreen, UndoAndRedoThroughTheButtons) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(3);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    EXPECT_FALSE(r.session().history().buttons().undo);
    EXPECT_FALSE(r.session().history().buttons().redo);
    const int first = correctIndex(record, 1);
    const int second = correctIndex(record, 2);
    setCell(r, 1, first);
    setCell(r, 2, second);
    EXPECT_EQ(testkit::get(ph.rt(), "prevStepButton").alpha, 1);
    EXPECT_EQ(testkit::get(ph.rt(), "nextStepButton").alpha, 0.45);
    ASSERT_TRUE(testkit::tap(ph.host(), "prevStepButton"));
    ph.host().advance(20);
    EXPECT_EQ(r.session().cell(1), first);
    EXPECT_EQ(r.session().cell(2), 1);
    EXPECT_EQ(r.comboBoxs()[1]->Txt->color(), (engine::Color{0.224f, 0.224f, 0.224f, 0.353f}));
    EXPECT_TRUE(r.session().history().buttons().redo);
    ASSERT_TRUE(testkit::tap(ph.host(), "prevStepButton"));
    ph.host().advance(20);
    EXPECT_EQ(r.session().board().mas_index, std::vector<int>(25, 1));
    EXPECT_FALSE(r.session().history().buttons().undo);
    EXPECT_EQ(testkit::get(ph.rt(), "prevStepButton").alpha, 0.45);
    // An off button does nothing.
    testkit::tap(ph.host(), "prevStepButton");
    EXPECT_EQ(r.session().history().thisStep(), 1);
    ASSERT_TRUE(testkit::tap(ph.host(), "nextStepButton"));
    ph.host().advance(20);
    EXPECT_EQ(r.session().cell(1), first);
    // Undo does not rewrite the automatic record: it still holds the last change.
    auto saved = savesOf(ph, params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.mas_index[1], second);
    // A change after an undo drops the redo tail.
    setCell(r, 5, correctIndex(record, 5));
    EXPECT_FALSE(r.session().history().buttons().redo);
    EXPECT_EQ(r.session().history().thisStep(), 3);
    EXPECT_EQ(ph.files().loadJson(ph.files().documentsPath("stepsRiddle.json"))->size(), 3u);
}

TEST(PlayScreen, ATipFillsTheCorrectValueAndSpendsOneTip) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(4);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    const auto before = ph.app().settings.balance(settings::Balance::Bonus);
    ASSERT_GT(before, 0);
    // Another cell of row 2 holds the value that belongs in column 4.
    const int target = correctIndex(record, 9);
    setCell(r, 6, target);
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    EXPECT_TRUE(r.tipMode());
    EXPECT_TRUE(testkit::isShown(ph.rt(), "obod"));
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground9"));
    ph.host().advance(400);
    EXPECT_FALSE(r.tipMode());
    EXPECT_FALSE(testkit::isShown(ph.rt(), "obod"));
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(r.session().cell(9), target);
    EXPECT_EQ(r.session().cell(6), target);  // the other cell keeps it
    EXPECT_EQ(ph.app().settings.balance(settings::Balance::Bonus), before - 1);
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), std::to_string(before - 1));
    EXPECT_DOUBLE_EQ(r.comboBoxs()[8]->Txt->xScale, 1);
    auto saved = savesOf(ph, params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.mas_index[8], target);
    EXPECT_EQ(r.session().history().thisStep(), 3);
}

TEST(PlayScreen, TipsSpentElsewhereAreNotSpentTwice) {
    harness::Game ph;
    ph.boot();
    Riddle& r = ph.open(ph.thematic(4));
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    ASSERT_TRUE(r.tipMode());
    // The balance drops to 0 in the file while the screen's copy still says 3.
    ph.setSettings(Json{{"countBonus", 0}});
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground1"));
    ph.host().advance(100);
    EXPECT_EQ(ph.app().settings.balance(settings::Balance::Bonus), 0);
    EXPECT_EQ(r.session().cell(1), 1);
    EXPECT_EQ(ph.rt().scenes().overlayName(), Activity::Name);  // the chooser, as outside tip mode
}

TEST(PlayScreen, NoTipsOfflineShowsTheNoInternetMessageOnly) {
    harness::Game ph(harness::Setup{.profile = harness::offlineProfile()});
    ph.boot();
    ph.setSettings(Json{{"countBonus", 0}});
    Riddle& r = ph.open(ph.thematic(4));
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), "+");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
        ph.host().advance(10);
    }
    EXPECT_FALSE(r.tipMode());
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    const auto texts = testkit::shownTexts(ph.rt());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Can't connect to the internet"), 1);
    EXPECT_TRUE(ph.app().timers.hasTick());
}

TEST(PlayScreen, NoTipsOnlineOpensTheMarketAndItsHandBackShowsTheNewCount) {
    harness::Game ph(harness::Setup{.profile = harness::offlineProfile()});
    ph.boot();
    ASSERT_TRUE(ph.rt().scenes().isRegistered(Shop::Name));
    ph.setSettings(Json{{"countBonus", 0}});
    ph.setOnline(true);
    Riddle& r = ph.open(ph.thematic(4));
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    ph.host().advance(100);
    EXPECT_FALSE(r.tipMode());
    EXPECT_EQ(ph.rt().scenes().overlayName(), Shop::Name);
    EXPECT_EQ(ph.host().network().probes.size(), 1u);
    const auto seconds = ph.app().timers.secondsLeft;
    ph.host().advance(3000);
    EXPECT_EQ(ph.app().timers.secondsLeft, seconds);  // paused while the market is open
    ph.setSettings(Json{{"countBonus", 4}});  // bought meanwhile
    testkit::pressBack(ph.host());
    ph.host().advance(200);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), "4");
    ph.host().advance(2000);
    EXPECT_GT(ph.app().timers.secondsLeft, seconds);
}

TEST(PlayScreen, RestoreAfterLeavingAndComingBack) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(5);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    ph.host().advance(65 * 1000);
    setCell(r, 1, correctIndex(record, 1));
    // A value struck out later: the automatic record's timeLevel takes 90 s,
    // but no check runs, so the time record keeps the 65 of the last check.
    ph.host().advance(25 * 1000);
    r.apply(play::StrikeValue{2, 3, true});
    ph.host().advance(30 * 1000);  // not counted: the hide writes the seconds of the last check
    goToMenu(ph);
    auto time = timeRecordOf(ph, params->level);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->seconds, 65);
    EXPECT_FALSE(time->complited);
    auto saved = savesOf(ph, params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->timeLevel, 90);
    EXPECT_EQ(*ph.files().loadJson(ph.files().documentsPath("stepsRiddle.json")), Json::array());

    Riddle& again = ph.open(params);
    EXPECT_EQ(again.session().cell(1), correctIndex(record, 1));
    EXPECT_TRUE(again.session().strikes(2)[2]);
    // The clock goes on from the time record's seconds, not from the record's timeLevel.
    EXPECT_EQ(ph.app().timers.secondsLeft, 65);
    EXPECT_EQ(again.session().history().thisStep(), 1);
    EXPECT_FALSE(again.session().history().buttons().undo);
    ph.host().advance(2000);
    EXPECT_EQ(ph.app().timers.secondsLeft, 67);
}

TEST(PlayScreen, CorruptAutomaticRecordIsIgnoredAndLogged) {
    for (const std::string& text : {std::string("{{{"), std::string("[{\"level\": 5, \"mas_index\": [1, 2], \"riddleList\": []}]"),
                                    std::string("[{\"level\": 5, \"mas_index\": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9]}]")}) {
        harness::Game ph;
        ph.boot();
        const auto path = ph.files().documentsPath("thematicRiddles/saves/autosave5.json");
        ASSERT_TRUE(ph.files().writeText(path, text));
        harness::LogCapture warnings(true);
        Riddle& r = ph.open(ph.thematic(5));
        EXPECT_EQ(r.session().board().mas_index, std::vector<int>(25, 1)) << text;
        EXPECT_EQ(ph.app().timers.secondsLeft, 0) << text;
        EXPECT_TRUE(warnings.contains("autosave5.json")) << text;
    }
}

TEST(PlayScreen, FilesOfTheRiddleNestedDeeperThanTheBoundReadAsAbsent) {
    const std::string tooDeep = harness::nestedArrays(engine::MaxJsonDepth + 1);
    for (const char* file : {"thematicRiddles/settings.json", "thematicRiddles/saves/autosave5.json",
                             "thematicRiddles/saves/save5.json"}) {
        harness::Game ph;
        ph.boot();
        ASSERT_TRUE(ph.files().writeText(ph.files().documentsPath(file), tooDeep));
        Riddle& r = ph.open(ph.thematic(5));
        EXPECT_EQ(r.session().board().mas_index, std::vector<int>(25, 1)) << file;
        EXPECT_EQ(ph.app().timers.secondsLeft, 0) << file;
        // The riddle plays on and its records are written.
        setCell(r, 1, 2);
        ph.host().advance(100);
        EXPECT_TRUE(savesOf(ph, *play::LevelKey::number(5)).restoreAutosave()) << file;
    }
}

TEST(PlayScreen, AnAutomaticRecordOfAnotherRiddlesRowsStartsEmptyWithTheClockAtZero) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(5);
    play::BoardState board;
    board.fillEmptyLists();
    board.mas_index[0] = correctIndex(params->riddleData, 1);
    board.riddleList.assign(params->riddleData.data.size() + 3, {true, false, 1});
    savesOf(ph, params->level).autosaving({params->level, board, 30, "d"});
    play::KindSettingsFile(ph.files(), ph.app().calendar, ph.files().documentsPath("thematicRiddles/settings.json")).write(params->level, 30, false);
    Riddle& r = ph.open(params);
    EXPECT_EQ(r.session().board().mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(ph.app().timers.secondsLeft, 0);
}

TEST(PlayScreen, ASolvedAutomaticRecordOpensTheResult120msAfterShowAndTheClockStaysStill) {
    harness::Game ph;
    ph.boot();
    ASSERT_TRUE(ph.rt().scenes().isRegistered(ResultOverlay::Name));
    auto params = ph.thematic(1);
    play::BoardState solved;
    solved.fillEmptyLists();
    const auto cells = fixtures::boardOf(params->riddleData.categoryes, riddles::canonicalArrangement());
    solved.mas_index.assign(cells.begin(), cells.end());
    savesOf(ph, params->level).autosaving({params->level, solved, 40, "d"});
    play::KindSettingsFile(ph.files(), ph.app().calendar, ph.files().documentsPath("thematicRiddles/settings.json")).write(params->level, 40, true);
    ph.rt().scenes().removeScene(Riddle::Name);
    engine::SceneOptions o;
    o.params = params;
    ph.rt().scenes().gotoScene(Riddle::Name, std::move(o));
    ph.host().flush();  // the screen has appeared
    Riddle& r = ph.riddle();
    EXPECT_TRUE(r.correctResult());
    EXPECT_FALSE(ph.app().timers.hasTick());
    ph.host().advance(119);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    ph.host().advance(1);
    ph.host().flush();
    EXPECT_EQ(ph.rt().scenes().overlayName(), ResultOverlay::Name);
    ph.host().advance(2000);
    EXPECT_EQ(ph.app().timers.secondsLeft, 40);
}

TEST(PlayScreen, RestartKeepsTheClockAndEmptiesBoardAndHistory) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(2);
    Riddle& r = ph.open(params);
    setCell(r, 3, correctIndex(params->riddleData, 3));
    ph.host().advance(5000);
    r.dialogOkBackHandler("cleans");
    ph.host().advance(50);
    EXPECT_EQ(r.session().board().mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(r.session().history().thisStep(), 1);
    EXPECT_EQ(r.comboBoxs().size(), 25u);
    EXPECT_TRUE(ph.app().timers.hasTick());
    EXPECT_EQ(ph.app().timers.secondsLeft, 5);
    auto saved = savesOf(ph, params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.mas_index, std::vector<int>(25, 1));
    const auto marks = hintMarksShown(r);
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int m) { return m == 1; }));
    const Json steps = *ph.files().loadJson(ph.files().documentsPath("stepsRiddle.json"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["mas_index"], Json::array());
}

// --- the console's solver plays through the screen's named operations ---

TEST(PlayScreen, TheSolversThreeCallsMakeOneMove) {
    harness::Game ph;
    ph.boot();
    auto params = ph.thematic(3);
    Riddle& r = ph.open(params);
    RiddleCell& cell = *r.comboBoxs()[6];
    const int index = correctIndex(params->riddleData, 7);
    r.setMasIndex(7, index);
    EXPECT_EQ(r.session().cell(7), 1);  // staged, not yet on the board
    r.disableValueListUpdate(cell, true, true);
    r.sceneActivityHandler(cell);
    EXPECT_EQ(r.session().cell(7), index);
    EXPECT_EQ(r.session().history().thisStep(), 2);
    EXPECT_EQ(savesOf(ph, params->level).restoreAutosave()->board.mas_index[6], index);
    EXPECT_TRUE(timeRecordOf(ph, params->level));
    // Closing without a change applies nothing.
    r.disableValueListUpdate(cell, false, false);
    EXPECT_EQ(r.session().history().thisStep(), 2);
}

// --- nothing of the screen outlives it ---

// The main menu greets a fresh installation with the makers' announcement;
// these tests look for what the play screen itself leaves behind.
void seenTheAnnouncement(harness::Game& ph) { ph.app().settings.set("checkUpdateRelease122", true); }

TEST(PlayScreen, SaveAndDownloadThenTheBackKeyLeavesTheMainMenuBare) {
    harness::Game ph;
    ph.boot();
    seenTheAnnouncement(ph);
    Riddle& r = ph.open(ph.thematic(1));
    ASSERT_TRUE(testkit::tap(ph.host(), "menuButton"));
    ph.host().advance(100);
    ASSERT_EQ(ph.rt().scenes().overlayName(), RiddleMenu::Name);
    ASSERT_TRUE(testkit::tap(ph.host(), "riddleMenuRowFill_loadSaveButton"));
    ph.host().advance(50);
    testkit::pressBack(ph.host());
    ph.host().advance(500);
    EXPECT_EQ(ph.rt().scenes().currentSceneName(), "scenes.menu");
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(ph.rt().timers().countOwnedBy(static_cast<engine::Scene*>(&r)), 0u);
}

TEST(PlayScreen, ASolvedBoardThenTheBackKeyLeavesTheMainMenuBare) {
    harness::Game ph;
    ph.boot();
    seenTheAnnouncement(ph);
    auto params = ph.thematic(1);
    Riddle& r = ph.open(params);
    for (int cell = 1; cell < 25; ++cell) setCell(r, cell, correctIndex(params->riddleData, cell));
    chooseByTaps(ph, 25, correctIndex(params->riddleData, 25));
    ASSERT_TRUE(r.correctResult());
    testkit::pressBack(ph.host());
    ph.host().advance(500);
    EXPECT_EQ(ph.rt().scenes().currentSceneName(), "scenes.menu");
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
}

TEST(PlayScreen, NoHandBackOfTheScreenFiresAfterItHides) {
    harness::Game ph;
    ph.boot();
    seenTheAnnouncement(ph);
    auto params = ph.thematic(1);
    Riddle& r = ph.open(params);
    for (int cell = 1; cell <= 25; ++cell) setCell(r, cell, correctIndex(params->riddleData, cell));
    ASSERT_TRUE(r.correctResult());  // the result overlay is due in 120 ms
    r.riddleMenuHandler("loadSaveButton");
    r.shopHandler();
    r.sceneResultHandler(true);
    r.loadSaveRiddleHandler({});
    r.saveRiddleSolvingStepsHandler();
    EXPECT_GE(ph.rt().timers().countOwnedBy(static_cast<engine::Scene*>(&r)), 6u);
    ph.rt().scenes().gotoScene("scenes.menu");
    ph.host().flush();
    EXPECT_EQ(ph.rt().timers().countOwnedBy(static_cast<engine::Scene*>(&r)), 0u);
    ph.host().advance(500);
    EXPECT_EQ(ph.rt().scenes().currentSceneName(), "scenes.menu");
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
}

}  // namespace

namespace {
// The play screen standing still: its clock's tick each second is the only
// frame it runs, and (the clock counting unseen here) it draws none.
TEST(PlayScreen, StandingStillItRunsOnlyTheClocksTickEachSecond) {
    harness::Game ph;
    ph.boot();
    seenTheAnnouncement(ph);
    ph.open(ph.thematic(1));
    ph.host().runFrameLoop(3000);
    ASSERT_TRUE(ph.app().timers.hasTick());
    const int seconds = ph.app().timers.secondsLeft;
    const auto report = ph.host().runFrameLoop(10000);
    EXPECT_EQ(ph.app().timers.secondsLeft, seconds + 10);
    EXPECT_EQ(report.frames, 10);
    EXPECT_TRUE(report.drawn.empty());
}
}  // namespace
