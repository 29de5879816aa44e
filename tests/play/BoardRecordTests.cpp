// Stored board records: the undo history's stored form, time records with
// their rule table, and the saved boards of a riddle.
#include "support/PlayFixtures.hpp"
#include "support/TempDir.hpp"
#include "support/LogCapture.hpp"

#include "lib/savedBoards.hpp"
#include "lib/stepsRiddle.hpp"
#include "lib/timeRecords.hpp"

#include <engine/log.hpp>

#include <gtest/gtest.h>

namespace {

using fixtures::sampleBoard;
using engine::Json;

// Collects warnings and errors while alive.
struct LogCapture : harness::LogCapture {
    // Hides harness::LogCapture within this namespace, so the tests below get a capture built with
    // true without passing it themselves.
    LogCapture() : harness::LogCapture(true) {}
};

// --- the undo history's stored form ---

TEST(StepsRiddle, WritesTheHistoryWholeInItsStoredForm) {
    // Follows one file through a fresh history, two added steps, a change after undo and a clear,
    // comparing the stored JSON after each.
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto path = dir.path() / "stepsRiddle.json";
    play::StepsRiddle steps(files, path);
    play::UndoHistory history;
    play::BoardState fresh;  // step 1 of a fresh riddle: empty cell lists
    // The three values are checkbox, check and checkImageRect in that order, as the expected JSON
    // below shows.
    fresh.riddleList = {{false, false, 1}, {true, false, 1}};
    history.reset(fresh);
    ASSERT_TRUE(steps.write(history));
    Json file = *files.loadJson(path);
    ASSERT_EQ(file.size(), 1u);
    // Comparing the whole object also catches an extra or absent key. Empty cell lists must be
    // stored as empty arrays, not left out.
    EXPECT_EQ(file[0], (Json{{"step", 1},
                             {"mas_index", Json::array()},
                             {"riddleList", Json::array({Json{{"checkbox", false}, {"check", false}, {"checkImageRect", 1}},
                                                         Json{{"checkbox", true}, {"check", false}, {"checkImageRect", 1}}})},
                             {"disableValueList", Json::array()}}));
    // The argument of sampleBoard comes back as the first cell of mas_index, which is how these
    // tests tell one board from another in a file.
    history.add(sampleBoard(2));
    history.add(sampleBoard(3));
    ASSERT_TRUE(steps.write(history));
    file = *files.loadJson(path);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[2]["step"], 3);
    EXPECT_EQ(file[2]["mas_index"][0], 3);
    // Index 1 holds step 2; decoding it must give back the very board that was added, so nothing
    // is lost between the two forms.
    auto decoded = play::decodeBoardState(file[1], play::BoardForm::MaybeEmpty);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value(), sampleBoard(2));
    // A change after an undo drops the later steps; the file follows the
    // history even where a new step takes an old one's number.
    history.back();
    // Two steps back from step 3 lead to step 1, so the new board becomes step 2. A writer that
    // compared only step numbers would keep the old step 2, whose first cell is 2 instead of 5.
    history.back();
    history.add(sampleBoard(5));
    ASSERT_TRUE(steps.write(history));
    file = *files.loadJson(path);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1]["step"], 2);
    EXPECT_EQ(file[1]["mas_index"][0], 5);
    ASSERT_TRUE(steps.clear());
    // Clearing leaves a readable file with an empty array rather than deleting it.
    EXPECT_EQ(*files.loadJson(path), Json::array());
}

// A whole write goes through a temporary file and a rename, so counting renames tells it apart
// from a rewrite of the tail, which does none.
TEST(StepsRiddle, ALongGameRewritesOnlyTheTailAndTheFileStaysTheWholeEncoding) {
    harness::TempDir dir("play");
    engine::Files files = dir.files();
    int wholeWrites = 0;
    // The hook stands in for the real rename, so it must move the file itself; otherwise the
    // target would never appear. It is set before the writer is built from files.
    files.setRenameForTest([&wholeWrites](const std::filesystem::path& from, const std::filesystem::path& to) {
        ++wholeWrites;
        std::filesystem::rename(from, to);
        return true;
    });
    const auto path = dir.path() / "stepsRiddle.json";
    play::StepsRiddle steps(files, path);
    play::UndoHistory history;
    // Encodes the entire history afresh on each call, which gives a reference that does not depend
    // on the writer's tail handling.
    auto expected = [&history] {
        Json list = Json::array();
        for (const auto& s : history.steps()) list.push_back(play::encodeStep(s));
        return list;
    };
    history.reset(sampleBoard(1));
    ASSERT_TRUE(steps.write(history));
    EXPECT_EQ(wholeWrites, 1);
    for (int i = 0; i < 30; ++i) {
        // True for i = 3, 10, 17 and 24. At i = 3 the history holds 4 steps; two steps back and
        // one add leave 3, so the file has to shrink and not only grow.
        if (i % 7 == 3) {
            history.back();
            history.back();
        }
        history.add(sampleBoard(i % 5 + 2));
        ASSERT_TRUE(steps.write(history));
        // Checked after each change rather than once at the end, so that a failure names the
        // change that broke the file.
        ASSERT_EQ(*files.loadJson(path), expected()) << "after change " << i;
    }
    // Still the single rename from the first write: none of the thirty changes rewrote the file
    // whole, including the four that shortened it.
    EXPECT_EQ(wholeWrites, 1);
    // Stepping back and forth changes nothing stored.
    history.back();
    ASSERT_TRUE(steps.write(history));
    EXPECT_EQ(*files.loadJson(path), expected());
    // A file changed behind the writer's back is written whole again.
    ASSERT_TRUE(files.writeText(path, "[]"));
    // The writer has to notice that the file no longer holds what it last wrote. Adding only the
    // new step to an empty array would lose all the steps before it.
    history.add(sampleBoard(6));
    ASSERT_TRUE(steps.write(history));
    EXPECT_EQ(*files.loadJson(path), expected());
    // A new history starts with a whole write.
    const int before = wholeWrites;
    // The count is compared with a value taken just before, because the writes since the last
    // check may have added renames of their own.
    history.reset(sampleBoard(3));
    ASSERT_TRUE(steps.write(history));
    EXPECT_EQ(wholeWrites, before + 1);
    EXPECT_EQ(*files.loadJson(path), expected());
}

TEST(StepsRiddle, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    // The directory "missing" is never created, so the temporary file cannot be opened and the
    // write fails before any rename.
    play::StepsRiddle steps(files, dir.path() / "missing" / "stepsRiddle.json");
    play::UndoHistory history;
    history.reset(sampleBoard(2));
    LogCapture log;
    // A failed write is reported by the return value and the log, not by an exception, so a caller
    // must look at the result.
    EXPECT_FALSE(steps.write(history));
    // Two messages are expected: one with the path and the system's reason, and one saying what
    // was lost by it.
    EXPECT_TRUE(log.contains("could not write " + steps.path().string() + " (temporary file: No such file"));
    EXPECT_TRUE(log.contains("undo history not written"));
}

// --- time records ---

TEST(TimeRecord, RuleTable) {
    const auto L = *play::LevelKey::number(7);
    using TR = play::TimeRecord;
    struct Case {
        const char* name;
        // Empty when the level has no record yet.
        std::optional<TR> current;
        int seconds;
        bool solved;
        TR next;
    };
    // An open record takes the new seconds even if they are higher, as 100 becomes 300. Once
    // completed, only a faster solve changes it: 200 replaces 300, while a solve in 400 or an
    // unsolved check at 10 leaves 300 and the completed mark.
    const std::vector<Case> cases = {
        {"first check, unsolved", std::nullopt, 0, false, {L, 0, false}},
        {"first check, solved", std::nullopt, 30, true, {L, 30, true}},
        {"open, unsolved: the new seconds", TR{L, 500, false}, 120, false, {L, 120, false}},
        {"open, unsolved, more seconds", TR{L, 100, false}, 300, false, {L, 300, false}},
        {"first solve takes the solving time", TR{L, 100, false}, 140, true, {L, 140, true}},
        {"completed, solved faster", TR{L, 300, true}, 200, true, {L, 200, true}},
        {"completed, solved slower", TR{L, 300, true}, 400, true, {L, 300, true}},
        {"completed, solved in the same time", TR{L, 300, true}, 300, true, {L, 300, true}},
        {"completed, unsolved and shorter", TR{L, 300, true}, 10, false, {L, 300, true}},
    };
    // The rule is a plain function of the old record and the new result, so the table needs no
    // file.
    for (const auto& c : cases) EXPECT_EQ(play::nextTimeRecord(c.current, L, c.seconds, c.solved), c.next) << c.name;
}

TEST(TimeRecord, FileKeepsOtherKeysAndOtherLevels) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto path = dir.path() / "settings.json";
    // The two records differ in the type of their level, number 3 and text "3", to show that
    // lookup does not mix them. The key "complited" is spelled as it is stored; another spelling
    // would not match the file.
    files.saveJson(path, Json{{"contentPositionAllRiddle", -120},
                              {"timeLevels", Json::array({Json{{"level", 3}, {"seconds", 50}, {"complited", true}},
                                                          Json{{"level", "3"}, {"seconds", 9}, {"complited", false}}})}});
    play::KindSettingsFile kind(files, Calendar::system(), path);
    const auto three = *play::LevelKey::number(3);
    const auto four = *play::LevelKey::number(4);
    // 50 comes from the number record; 9 would mean that the text record had been taken.
    EXPECT_EQ(kind.find(three)->seconds, 50);
    EXPECT_FALSE(kind.find(four));
    ASSERT_TRUE(kind.write(four, 12, false));
    // 40 beats the completed 50, so the record is updated where it stands instead of being added
    // again.
    ASSERT_TRUE(kind.write(three, 40, true));
    Json back = *files.loadJson(path);
    EXPECT_EQ(back["contentPositionAllRiddle"], -120);
    // The two records from the start plus the one appended for level 4.
    ASSERT_EQ(back["timeLevels"].size(), 3u);
    EXPECT_EQ(back["timeLevels"][0]["seconds"], 40);
    EXPECT_EQ(back["timeLevels"][1]["level"], "3");  // a text level is another riddle
    EXPECT_EQ(back["timeLevels"][2], (Json{{"level", 4}, {"seconds", 12}, {"complited", false}}));
}

TEST(TimeRecord, MissingFileIsCreatedAndAMalformedRecordIsReplaced) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto path = dir.path() / "settings.json";
    play::KindSettingsFile kind(files, Calendar::system(), path);
    const auto five = *play::LevelKey::number(5);
    // There is no file yet, and zero seconds is a valid time: the write creates a file that holds
    // just this record.
    ASSERT_TRUE(kind.write(five, 0, false));
    EXPECT_EQ(*files.loadJson(path), (Json{{"timeLevels", Json::array({Json{{"level", 5}, {"seconds", 0}, {"complited", false}}})}}));
    // Seconds given as text make the record unreadable, though its level can still be matched.
    files.saveJson(path, Json{{"timeLevels", Json::array({Json{{"level", 5}, {"seconds", "many"}, {"complited", true}}})}});
    LogCapture log;
    EXPECT_FALSE(kind.find(five));
    // The broken record says completed, yet this unsolved time is stored: it counts as no record
    // at all. A readable completed record would have refused the 8 seconds.
    ASSERT_TRUE(kind.write(five, 8, false));
    // Still one record, so the broken one was replaced and not left beside a new one.
    EXPECT_EQ(files.loadJson(path)->at("timeLevels").size(), 1u);
    EXPECT_EQ(kind.find(five)->seconds, 8);
    // The find and the write that met the broken record account for the two lines; the last find
    // reads the repaired one and adds nothing.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(TimeRecord, ARecordThatStaysAsStoredIsNotWrittenAgain) {
    harness::TempDir dir("play");
    engine::Files files = dir.files();
    int writes = 0;
    // Each save ends in a rename, so this counts real writes. The hook has to do the rename itself
    // for the file to change.
    files.setRenameForTest([&writes](const std::filesystem::path& from, const std::filesystem::path& to) {
        ++writes;
        std::filesystem::rename(from, to);
        return true;
    });
    play::KindSettingsFile kind(files, Calendar::system(), dir.path() / "settings.json");
    const auto level = *play::LevelKey::number(9);
    ASSERT_TRUE(kind.write(level, 30, false));
    ASSERT_TRUE(kind.write(level, 30, false));
    EXPECT_EQ(writes, 1);
    ASSERT_TRUE(kind.write(level, 31, false));
    EXPECT_EQ(writes, 2);
    ASSERT_TRUE(kind.write(level, 20, true));
    ASSERT_TRUE(kind.write(level, 25, true));  // slower solve: the completed record stays
    // Shorter than the stored 20 but unsolved, so the completed record stays.
    ASSERT_TRUE(kind.write(level, 5, false));
    // The three writes are 30, 31 and the solve in 20. The other calls still returned true: having
    // nothing to store counts as success.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(kind.find(level)->seconds, 20);
}

// --- saved boards ---

play::SavedBoardRecord saved(const play::LevelKey& level, int firstCell, std::string date) {
    // Each record gets 60 seconds; tests tell records apart by the first cell. The date is plain
    // text here, so "second" or an empty string will do.
    return {level, sampleBoard(firstCell), 60, std::move(date)};
}

TEST(SavedBoards, AutosaveOverwritesOnlyTheFirstRecordAndRestoresIt) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto level = *play::LevelKey::number(12);
    play::SavedBoards saves(files, Calendar::system(), dir.path(), level);
    // With no file yet there is simply nothing to restore.
    EXPECT_FALSE(saves.restoreAutosave());
    ASSERT_TRUE(saves.autosaving(saved(level, 2, "01/01/2024 10:00:00")));
    Json list = *files.loadJson(saves.autosaveFile());
    ASSERT_EQ(list.size(), 1u);
    // An unknown key and a second record are put in by hand, to show what the next autosave must
    // leave alone.
    list[0]["extra"] = "kept";
    list.push_back(encodeSavedBoardRecord(saved(level, 4, "second")));
    files.saveJson(saves.autosaveFile(), list);
    ASSERT_TRUE(saves.autosaving(saved(level, 5, "02/01/2024 10:00:00")));
    list = *files.loadJson(saves.autosaveFile());
    ASSERT_EQ(list.size(), 2u);
    // The first cell went from 2 to 5 in the same record, so the save replaces its own fields and
    // keeps the others, such as "extra".
    EXPECT_EQ(list[0]["mas_index"][0], 5);
    EXPECT_EQ(list[0]["extra"], "kept");
    EXPECT_EQ(list[1]["mas_index"][0], 4);
    auto restored = saves.restoreAutosave();
    ASSERT_TRUE(restored);
    // Restoring reads the first record, 5, and not the later one, 4.
    EXPECT_EQ(restored->board.mas_index[0], 5);
    EXPECT_EQ(saves.autosaveFile().filename(), "autosave12.json");
}

TEST(SavedBoards, CorruptAutosaveIsIgnoredAndLogged) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto level = *play::LevelKey::number(12);
    play::SavedBoards saves(files, Calendar::system(), dir.path(), level);
    // Three kinds of damage: text that is not JSON, an object where a list belongs, and a list
    // whose record has unusable board data.
    for (const std::string& text :
         {std::string("{not json"), std::string("{\"level\": 12}"),
          std::string("[{\"level\": 12, \"mas_index\": [1,2,3], \"riddleList\": []}]")}) {
        // Written as raw text, because saveJson could not produce the first, unparsable case.
        files.writeText(saves.autosaveFile(), text);
        // A new capture for each text, so that every kind of damage has to log a line of its own.
        LogCapture log;
        EXPECT_FALSE(saves.restoreAutosave()) << text;
        EXPECT_FALSE(log.lines.empty()) << text;
        // The list must agree with the restore and not offer a row that could not be loaded.
        EXPECT_TRUE(saves.rows(true).empty()) << text;
    }
}

TEST(SavedBoards, RowsAddLoadAndDelete) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto level = *play::LevelKey::hash("0123456789abcdef0123456789abcdef");
    play::SavedBoards saves(files, Calendar::system(), dir.path(), level);
    EXPECT_TRUE(saves.rows(true).empty());
    ASSERT_TRUE(saves.autosaving(saved(level, 2, "01/01/2024 10:00:00")));
    // Returns the new save's number, counted from 1. The autosave lives in another file and is not
    // counted.
    EXPECT_EQ(saves.addManual(saved(level, 3, "02/01/2024 11:00:00")), 1);
    EXPECT_EQ(saves.addManual(saved(level, 4, "03/01/2024 12:00:00")), 2);
    EXPECT_EQ(saves.addManual(saved(level, 5, "")), 3);

    auto rows = saves.rows(true);
    ASSERT_EQ(rows.size(), 4u);
    // The autosave comes first and the manual saves follow in the order they were added, so
    // rows[2] is save 2. The level's hash is cut to 01234.
    EXPECT_EQ(rows[0].text, "Level 01234 | 01/01/2024 10:00:00 | autosave");
    EXPECT_EQ(rows[2].text, "Level 01234 | 03/01/2024 12:00:00 | save 2");
    // An empty date leaves its place between the bars empty; the row is still listed.
    EXPECT_EQ(rows[3].text, "Level 01234 |  | save 3");
    EXPECT_EQ(saves.load(rows[2])->board.mas_index[0], 4);
    // Without automatic saving the automatic record is not listed.
    auto manual = saves.rows(false);
    ASSERT_EQ(manual.size(), 3u);
    // Without the autosave row the first entry is save 1, whose first cell is 3; loading follows
    // the row itself and not its place in the full list.
    EXPECT_EQ(saves.load(manual[0])->board.mas_index[0], 3);

    // Deleting a manual save renumbers the ones after it.
    ASSERT_TRUE(saves.remove(rows[1]));
    // A save's number is its position, so rows fetched before a removal are out of date and must
    // be read again. The date shows that the former save 2 is now save 1.
    rows = saves.rows(true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "Level 01234 | 03/01/2024 12:00:00 | save 1");
    // Deleting the automatic row leaves its file holding an empty list.
    ASSERT_TRUE(saves.remove(rows[0]));
    EXPECT_EQ(*files.loadJson(saves.autosaveFile()), Json::array());
    EXPECT_EQ(saves.rows(true).size(), 2u);
    // The saves with first cells 4 and 5 are left, so number 2 now gives 5 and number 3 is past
    // the end and gives nothing.
    EXPECT_EQ(saves.manualSave(2)->board.mas_index[0], 5);
    EXPECT_FALSE(saves.manualSave(3));
}

TEST(SavedBoards, ARecordOfAnotherLevelIsNotLoaded) {
    harness::TempDir dir("play");
    const auto files = dir.files();
    const auto level = *play::LevelKey::number(12);
    play::SavedBoards saves(files, Calendar::system(), dir.path(), level);
    // The file belongs to level 12 but its record says 13. The record's own level decides, so it
    // is neither listed nor loaded by number.
    files.saveJson(saves.savesFile(), Json::array({encodeSavedBoardRecord(saved(*play::LevelKey::number(13), 2, "x"))}));
    LogCapture log;
    EXPECT_TRUE(saves.rows(false).empty());
    EXPECT_FALSE(saves.manualSave(1));
}

TEST(SavedBoards, LongLevelsShowTheirFirstFiveCharacters) {
    // The cut to five characters applies to numbers as well as hashes, 1234567 becoming 12345; a
    // shorter level such as 7 is shown whole and without padding.
    EXPECT_EQ(play::saveRowText(*play::LevelKey::number(1234567), "d", " | save 1"), "Level 12345 | d | save 1");
    EXPECT_EQ(play::saveRowText(*play::LevelKey::number(7), "d", " | autosave"), "Level 7 | d | autosave");
}

}  // namespace
