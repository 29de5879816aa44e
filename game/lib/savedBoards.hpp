// The saved boards of one riddle in its kind's saves folder:
//   autosave<level>.json  a list holding the one automatic record
//   save<level>.json      the player's manual saves, in the order made
// Both are lists of saved board records. Every record read passes its check
// and must carry the riddle's own level; one that does not is treated as
// absent and logged. Missing files read as empty lists; writes are whole and
// atomic, and a failed write leaves the old file.
#pragma once

#include "lib/calendar.hpp"
#include "lib/play/boardState.hpp"

#include <engine/files.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace play {

// One row of the saves overlay.
struct SaveRow {
    bool automatic = false;
    int position = 0;  // 1-based place of the record in its file
    std::string text;  // "Level 12 | 05/03/2024 14:07:09 | save 2"
};

class SavedBoards {
public:
    // `savesDir` is the kind's saves folder (absolute); the level's form was
    // checked when the key was made, so it can stand in a file name.
    // A file that does not decode is kept aside (dated by `calendar`) and
    // read as an empty list, so the next save does not destroy it.
    SavedBoards(const engine::Files& files, Calendar calendar, std::filesystem::path savesDir, LevelKey level);

    std::filesystem::path autosaveFile() const { return dir_ / ("autosave" + level_.text() + ".json"); }
    std::filesystem::path savesFile() const { return dir_ / ("save" + level_.text() + ".json"); }

    // The first automatic record of this level, nothing when there is none.
    std::optional<SavedBoardRecord> restoreAutosave() const;
    // Writes the automatic record: a new one when the list is empty, else the
    // six fields of the first record are overwritten (other records stay).
    bool autosaving(const SavedBoardRecord& record) const;

    // The overlay's rows: the automatic row first when `showAutosave` and its
    // file holds exactly one (valid) record, then one row per manual save.
    std::vector<SaveRow> rows(bool showAutosave) const;
    // The record behind a row, checked.
    std::optional<SavedBoardRecord> load(const SaveRow& row) const;
    // Removes the row's record from its file (the automatic file is left
    // holding an empty list).
    bool remove(const SaveRow& row) const;
    // Appends a manual save; gives the new number of manual saves, nothing
    // when the write failed.
    std::optional<int> addManual(const SavedBoardRecord& record) const;
    // Manual save number n (1-based, counted in the file).
    std::optional<SavedBoardRecord> manualSave(int n) const;

private:
    engine::Json readList(const std::filesystem::path& file) const;
    std::optional<SavedBoardRecord> check(const engine::Json& record, const std::filesystem::path& file) const;

    const engine::Files& files_;
    Calendar calendar_;
    std::filesystem::path dir_;
    LevelKey level_;
};

// "Level " (the same word in every language), the first five characters of
// the level, " | ", the date, and the tail (" | autosave" or " | save <i>").
std::string saveRowText(const LevelKey& level, const std::string& date, const std::string& tail);

}  // namespace play
