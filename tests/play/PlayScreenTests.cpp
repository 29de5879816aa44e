// The play screen headless: every English library riddle solved through the
// screen's own operations, a riddle played by taps alone, undo and redo,
// tips, time records and the automatic save, restore after leaving, and the
// clock around every overlay.
#include "PlayFixtures.hpp"
#include "PlayHost.hpp"

#include "lib/hintMarks.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/SolutionCounter.hpp"
#include "lib/savedBoards.hpp"
#include "lib/timeRecords.hpp"

#include <engine/log.hpp>
#include <engine/testkit.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using engine::Json;
using fixtures::setCell;
namespace testkit = engine::testkit;



// Puts a whole board on the grid: every cell that differs gets its index and
// fields as the solver gives them, and the last one is handed back through
// the chooser's hand-backs, which evaluate the board.
void playBoard(Riddle& r, const play::Cells& cells) {
    int last = 0;
    for (int id = 1; id <= 25; ++id) {
        const int index = cells[static_cast<std::size_t>(id - 1)];
        if (r.board.mas_index.at(static_cast<std::size_t>(id - 1)) == index) continue;
        RiddleCell& cell = *r.comboBoxs.at(static_cast<std::size_t>(id - 1));
        r.setMasIndex(id, index);
        cell.activityCategory = index;
        cell.position = cell.categoryes.at(static_cast<std::size_t>(index - 1)).position;
        last = id;
    }
    if (!last) return;
    RiddleCell& cell = *r.comboBoxs.at(static_cast<std::size_t>(last - 1));
    r.disableValueListUpdate(cell, true, true);
    r.sceneActivityHandler(cell);
}

std::vector<int> englishRiddleNumbers() {
    std::vector<int> out;
    const std::regex form("riddle_en_([0-9]+)\\.json");
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QF_SOURCE_DIR) / "data/lib/riddles")) {
        std::smatch m;
        const std::string name = e.path().filename().string();
        if (std::regex_match(name, m, form)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> hintMarksShown(const Riddle& r) {
    std::vector<int> out;
    for (const auto& e : r.board.riddleList)
        if (e.checkbox) out.push_back(e.checkImageRect);
    return out;
}

TEST(PlayScreen, EveryEnglishRiddleIsSolvedByItsSolutionsAndNotByAWrongCell) {
    const auto numbers = englishRiddleNumbers();
    ASSERT_FALSE(numbers.empty());
    fixtures::PlayHost ph;
    for (int n : numbers) {
        auto params = ph.thematic(n);
        const riddles::RiddleRecord record = params->riddleData;
        std::vector<riddles::Arrangement> solutions;
        riddles::forEachSolution(record.riddle_model.conditions, {3},
                                 [&](const riddles::Arrangement& a) { solutions.push_back(a); });
        ASSERT_GE(solutions.size(), 1u) << n;
        ASSERT_LE(solutions.size(), 2u) << n;
        EXPECT_EQ(solutions.front(), riddles::canonicalArrangement()) << "riddle " << n << ": the first solution found";
        bool canonicalSeen = false;
        for (const auto& solution : solutions) {
            canonicalSeen = canonicalSeen || solution == riddles::canonicalArrangement();
            Riddle& r = ph.open(params);
            EXPECT_FALSE(r.correctResult) << n;
            playBoard(r, fixtures::boardOf(record.categoryes, solution));
            EXPECT_TRUE(r.correctResult) << "riddle " << n;
            const std::vector<int> marks = hintMarksShown(r);
            EXPECT_EQ(marks.size(), static_cast<std::size_t>(riddles::nonQuestionCount(record.riddle_model.conditions)));
            EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int m) { return m == 2; })) << "riddle " << n;
            // One wrong cell: two values of a row trade places.
            play::Cells wrong = fixtures::boardOf(record.categoryes, solution);
            std::swap(wrong[0], wrong[1]);
            playBoard(r, wrong);
            EXPECT_FALSE(r.correctResult) << "riddle " << n;
            ph.host().advance(200);
            // Start the next board from an empty screen and history.
            ph.rt().scenes().gotoScene("scenes.menu");
            ph.host().advance(100);
            ph.files().remove(ph.files().documentsPath("thematicRiddles/saves/autosave" + std::to_string(n) + ".json"));
        }
        EXPECT_TRUE(canonicalSeen) << n;
    }
}

TEST(PlayScreen, ARiddlePlayedByTapsAloneEndsSolved) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(1);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle* r = &ph.open(params);
    EXPECT_TRUE(ph.app().timers.hasTick());
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            const int id = (row - 1) * 5 + column;
            const int index = riddles::correctEntry(record.categoryes, row, column).index;
            ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground" + std::to_string(id)));
            ph.host().advance(100);
            ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);
            EXPECT_TRUE(ph.rt().scenes().getVariable(Activity::OpenFlag));
            ASSERT_TRUE(testkit::tap(ph.host(), "activityRowText" + std::to_string(index)));
            ph.host().advance(100);
            EXPECT_FALSE(ph.rt().scenes().getVariable(Activity::OpenFlag));
            r = &ph.riddle();
            EXPECT_EQ(r->board.mas_index[static_cast<std::size_t>(id - 1)], index);
        }
    EXPECT_TRUE(r->correctResult);
    // The clock was closed when the board was found solved.
    EXPECT_FALSE(ph.app().timers.hasTick());
    auto time = play::KindSettingsFile(ph.files(), ph.files().documentsPath("thematicRiddles/settings.json")).find(params->level);
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->complited);
    ph.host().advance(200);
    if (ph.rt().scenes().isRegistered(ResultOverlay::Name)) {
        EXPECT_EQ(ph.rt().scenes().overlayName(), ResultOverlay::Name);
    } else {
        EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    }
}

TEST(PlayScreen, ChooserClosedWithoutAChangeLeavesNoTrace) {
    fixtures::PlayHost ph;
    Riddle& r = ph.open(ph.thematic(2));
    const auto stepsBefore = r.steps().thisStep();
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground3"));
    ph.host().advance(100);
    EXPECT_EQ(r.comboBoxs[2]->background->fill.color.r, 0.565f);
    // Back key: subsystem 1 hides the open overlay.
    testkit::pressBack(ph.host());
    ph.host().advance(100);
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(r.steps().thisStep(), stepsBefore);
    EXPECT_EQ(r.comboBoxs[2]->background->fill.color.r, 0.957f);
    EXPECT_FALSE(ph.files().exists(ph.files().documentsPath("thematicRiddles/saves/autosave2.json")));
}

TEST(PlayScreen, StrikingOutAValueIsSavedAndUndoneButNotEvaluated) {
    fixtures::PlayHost ph;
    Riddle& r = ph.open(ph.thematic(2));
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground7"));
    ph.host().advance(100);
    ASSERT_TRUE(testkit::swipe(ph.host(), "activityRowText4", -80, 0));
    ph.host().advance(10);
    ASSERT_EQ(ph.rt().scenes().overlayName(), Activity::Name);  // a swipe chooses nothing
    ASSERT_TRUE(testkit::tap(ph.host(), "activityBackground"));
    ph.host().advance(100);
    EXPECT_TRUE(r.board.disableValueList[6][3]);
    EXPECT_EQ(r.board.mas_index[6], 1);
    EXPECT_EQ(r.steps().thisStep(), 2);
    EXPECT_TRUE(r.steps().buttonStates().undo);
    auto saved = play::SavedBoards(ph.files(), ph.files().documentsPath("thematicRiddles/saves/"), r.params().level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->board.disableValueList[6][3]);
    // The dot of the struck value is grey in that cell only.
    EXPECT_EQ(r.comboBoxs[6]->tablePoints[2]->fill.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_NE(r.comboBoxs[7]->tablePoints[2]->fill.color, (engine::Color{0.8f, 0.8f, 0.8f, 1}));
}

TEST(PlayScreen, UndoAndRedoThroughTheButtons) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(3);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    EXPECT_FALSE(r.steps().buttonStates().undo);
    EXPECT_FALSE(r.steps().buttonStates().redo);
    const int first = riddles::correctEntry(record.categoryes, 1, 1).index;
    const int second = riddles::correctEntry(record.categoryes, 1, 2).index;
    setCell(r, 1, first);
    setCell(r, 2, second);
    ASSERT_TRUE(testkit::tap(ph.host(), "prevStepButton"));
    ph.host().advance(20);
    Riddle& back = ph.riddle();
    EXPECT_EQ(back.board.mas_index[0], first);
    EXPECT_EQ(back.board.mas_index[1], 1);
    EXPECT_EQ(back.comboBoxs[1]->activityCategory, 1);
    EXPECT_TRUE(back.steps().buttonStates().redo);
    ASSERT_TRUE(testkit::tap(ph.host(), "prevStepButton"));
    ph.host().advance(20);
    EXPECT_EQ(ph.riddle().board.mas_index, std::vector<int>(25, 1));
    EXPECT_FALSE(ph.riddle().steps().buttonStates().undo);
    // An off button does nothing.
    testkit::tap(ph.host(), "prevStepButton");
    EXPECT_EQ(ph.riddle().steps().thisStep(), 1);
    ASSERT_TRUE(testkit::tap(ph.host(), "nextStepButton"));
    ph.host().advance(20);
    EXPECT_EQ(ph.riddle().board.mas_index[0], first);
    // Undo does not rewrite the automatic record: it still holds the last change.
    auto saved = play::SavedBoards(ph.files(), ph.files().documentsPath("thematicRiddles/saves/"), params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.mas_index[1], second);
    // A change after an undo drops the redo tail.
    setCell(ph.riddle(), 5, riddles::correctEntry(record.categoryes, 1, 5).index);
    EXPECT_FALSE(ph.riddle().steps().buttonStates().redo);
    EXPECT_EQ(ph.riddle().steps().thisStep(), 3);
}

TEST(PlayScreen, ATipFillsTheCorrectValueAndSpendsOneTip) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(4);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    const auto before = ph.app().settings.balance(settings::Balance::Bonus);
    ASSERT_GT(before, 0);
    // Another cell of row 2 holds the value that belongs in column 4.
    const int target = riddles::correctEntry(record.categoryes, 2, 4).index;
    setCell(r, 6, target);
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    EXPECT_TRUE(r.tipMode());
    EXPECT_TRUE(r.grpComboBoxs != nullptr);
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground9"));
    ph.host().advance(400);
    EXPECT_FALSE(r.tipMode());
    EXPECT_EQ(ph.rt().scenes().overlayName(), "");
    EXPECT_EQ(r.board.mas_index[8], target);
    EXPECT_EQ(r.board.mas_index[5], target);  // the other cell keeps it
    EXPECT_EQ(ph.app().settings.balance(settings::Balance::Bonus), before - 1);
    EXPECT_EQ(dynamic_cast<engine::Text&>(testkit::get(ph.rt(), "txtBonus")).text(), std::to_string(before - 1));
    EXPECT_DOUBLE_EQ(r.comboBoxs[8]->Txt->xScale, 1);
}

TEST(PlayScreen, TipsSpentElsewhereAreNotSpentTwice) {
    fixtures::PlayHost ph;
    Riddle& r = ph.open(ph.thematic(4));
    ASSERT_TRUE(testkit::tap(ph.host(), "buttonBonus"));
    ASSERT_TRUE(r.tipMode());
    // The balance drops to 0 in the file while the screen's copy still says 3.
    ph.setSettings(Json{{"countBonus", 0}});
    ASSERT_TRUE(testkit::tap(ph.host(), "cellBackground1"));
    ph.host().advance(100);
    EXPECT_EQ(ph.app().settings.balance(settings::Balance::Bonus), 0);
    EXPECT_EQ(r.board.mas_index[0], 1);
    EXPECT_EQ(ph.rt().scenes().overlayName(), Activity::Name);  // the chooser, as outside tip mode
}

TEST(PlayScreen, NoTipsOfflineShowsTheNoInternetMessageOnly) {
    fixtures::PlayHost ph("en", fixtures::offlinePlayHostOptions());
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

TEST(PlayScreen, RestoreAfterLeavingAndComingBack) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(5);
    const riddles::RiddleRecord record = params->riddleData;
    Riddle& r = ph.open(params);
    ph.host().advance(65 * 1000);
    setCell(r, 1, riddles::correctEntry(record.categoryes, 1, 1).index);
    ph.host().advance(30 * 1000);  // not counted: the hide writes the seconds of the last check
    ph.rt().scenes().gotoScene("scenes.menu");
    ph.host().advance(100);
    auto time = play::KindSettingsFile(ph.files(), ph.files().documentsPath("thematicRiddles/settings.json")).find(params->level);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->seconds, 65);
    EXPECT_FALSE(time->complited);
    EXPECT_EQ(*ph.files().loadJson(ph.files().documentsPath("stepsRiddle.json")), Json::array());

    Riddle& again = ph.open(params);
    EXPECT_EQ(again.board.mas_index[0], riddles::correctEntry(record.categoryes, 1, 1).index);
    EXPECT_EQ(ph.app().timers.secondsLeft, 65);
    EXPECT_EQ(again.steps().thisStep(), 1);
    EXPECT_FALSE(again.steps().buttonStates().undo);
    ph.host().advance(2000);
    EXPECT_EQ(ph.app().timers.secondsLeft, 67);
}

TEST(PlayScreen, CorruptAutomaticRecordIsIgnoredAndLogged) {
    for (const std::string& text : {std::string("{{{"), std::string("[{\"level\": 5, \"mas_index\": [1, 2], \"riddleList\": []}]"),
                                    std::string("[{\"level\": 5, \"mas_index\": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9]}]")}) {
        fixtures::PlayHost ph;
        const auto path = ph.files().documentsPath("thematicRiddles/saves/autosave5.json");
        ASSERT_TRUE(ph.files().writeText(path, text));
        std::vector<std::string> warnings;
        engine::log::setSink([&](engine::log::Level level, const std::string& line) {
            if (level != engine::log::Level::Info) warnings.push_back(line);
        });
        Riddle& r = ph.open(ph.thematic(5));
        engine::log::setSink(nullptr);
        EXPECT_EQ(r.board.mas_index, std::vector<int>(25, 1)) << text;
        EXPECT_EQ(ph.app().timers.secondsLeft, 0) << text;
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [](const std::string& w) { return w.find("autosave5.json") != std::string::npos; }))
            << text;
    }
}

TEST(PlayScreen, ASolvedAutomaticRecordOpensSolvedAndTheClockStaysStill) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(1);
    play::BoardState solved;
    solved.fillEmptyLists();
    const auto cells = fixtures::boardOf(params->riddleData.categoryes, riddles::canonicalArrangement());
    solved.mas_index.assign(cells.begin(), cells.end());
    play::SavedBoards(ph.files(), ph.files().documentsPath("thematicRiddles/saves/"), params->level)
        .autosaving({params->level, solved, 40, "d"});
    play::KindSettingsFile(ph.files(), ph.files().documentsPath("thematicRiddles/settings.json")).write(params->level, 40, true);
    Riddle& r = ph.open(params);
    EXPECT_TRUE(r.correctResult);
    EXPECT_FALSE(ph.app().timers.hasTick());
    ph.host().advance(2000);
    EXPECT_EQ(ph.app().timers.secondsLeft, 40);
}

TEST(PlayScreen, RestartKeepsTheClockAndEmptiesBoardAndHistory) {
    fixtures::PlayHost ph;
    auto params = ph.thematic(2);
    Riddle& r = ph.open(params);
    setCell(r, 3, riddles::correctEntry(params->riddleData.categoryes, 1, 3).index);
    ph.host().advance(5000);
    r.dialogOkBackHandler("cleans");
    ph.host().advance(50);
    Riddle& fresh = ph.riddle();
    EXPECT_EQ(fresh.board.mas_index, std::vector<int>(25, 1));
    EXPECT_EQ(fresh.steps().thisStep(), 1);
    EXPECT_TRUE(ph.app().timers.hasTick());
    EXPECT_EQ(ph.app().timers.secondsLeft, 5);
    auto saved = play::SavedBoards(ph.files(), ph.files().documentsPath("thematicRiddles/saves/"), params->level).restoreAutosave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->board.mas_index, std::vector<int>(25, 1));
    const auto marks = hintMarksShown(fresh);
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](int m) { return m == 1; }));
}

}  // namespace
