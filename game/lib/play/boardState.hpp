// The board state of the play screen: what a save holds, an undo step brings
// back and a restore puts on the grid. Three lists, always kept together:
//   mas_index         25 chooser indexes by cell id - 1 (cell id = (row - 1) * 5
//                     + column); 1 is the placeholder, an empty cell
//   riddleList        one entry per data row of the riddle: the row's hint
//                     flag, the player's tick and the hint mark shown (1..4)
//   disableValueList  25 lists of six flags by chooser index - 1; true = the
//                     value is struck out in that cell (index 1 never is)
// Both cell lists are empty before the grid is first built (step 1 of a fresh
// riddle); building the grid fills them.
//
// The saved board record adds the level, the clock's seconds and the date of
// writing. Records read from files pass `decodeBoardState` /
// `decodeSavedBoardRecord`, which check every size, range and type.
#pragma once

#include "lib/play/levelKey.hpp"
#include "lib/riddles/Result.hpp"


#include <array>
#include <string>
#include <vector>

namespace play {

inline constexpr int CellCount = 25;
inline constexpr int ChooserSize = 6;  // chooser indexes 1..6, 1 the placeholder

struct RiddleListEntry {
    bool checkbox = false;   // copied from the data row: true on hint rows
    bool check = false;      // the player's tick (marking hints by hand)
    int checkImageRect = 1;  // hint mark 1..4
    friend bool operator==(const RiddleListEntry&, const RiddleListEntry&) = default;
};

using DisableFlags = std::array<bool, ChooserSize>;
using Cells = std::array<int, CellCount>;

struct BoardState {
    std::vector<int> mas_index;
    std::vector<RiddleListEntry> riddleList;
    std::vector<DisableFlags> disableValueList;

    // What building the grid does: an empty mas_index becomes 25 empty cells,
    // an empty disableValueList 25 lists of six false flags.
    void fillEmptyLists();
    // The 25 chooser indexes; the lists must be filled.
    Cells cells() const;
    bool isCellEmpty(int cellId) const { return mas_index.at(static_cast<std::size_t>(cellId - 1)) == 1; }

    friend bool operator==(const BoardState&, const BoardState&) = default;
};

// Which mas_index sizes a stored board may have.
enum class BoardForm {
    Filled,      // saved board records: exactly 25 cells
    MaybeEmpty,  // undo steps: 25 cells, or empty lists (a fresh riddle's step 1)
};

// Reads the three board keys of a stored object. A missing riddleList or
// disableValueList reads as an empty list; a riddleList entry without
// checkImageRect reads as mark 1.
riddles::Result<BoardState> decodeBoardState(const Json& object, BoardForm form);
// Writes the three keys into `object` (keeping its other keys).
void encodeBoardState(const BoardState& board, Json& object);

// Whether a decoded board can stand on this riddle's screen: a riddleList of
// at most `dataRows` entries whose hint flags follow the riddle's rows.
bool boardFitsRiddle(const BoardState& board, const std::vector<bool>& hintRowFlags);

struct SavedBoardRecord {
    LevelKey level;
    BoardState board;
    int timeLevel = 0;  // the clock's seconds when written
    std::string date;   // "dd/mm/yyyy HH:MM:SS", local time; may be empty
};

riddles::Result<SavedBoardRecord> decodeSavedBoardRecord(const Json& object);
// Keys in stored order: level, mas_index, riddleList, timeLevel, date, disableValueList.
Json encodeSavedBoardRecord(const SavedBoardRecord& record);
// Overwrites the six fields of a stored record, keeping any other keys.
void overwriteSavedBoardRecord(const SavedBoardRecord& record, Json& object);

// "05/03/2024 14:07:09": two digits each, the year with four.
std::string formatSaveDate(int year, int month, int day, int hour, int minute, int second);

}  // namespace play
