// The play session: the open riddle's board, its undo history, the hint
// marks and solved state computed from the board, and tip mode. It changes
// only through moves (lib/play/moves.hpp) applied by `apply`, the one door
// for the player's taps and tips, the tests and the console's solver, and
// every application says what changed and what must be stored, so that the
// screen draws and stores exactly that. The session reads no file, draws
// nothing and reads no clock.
//
// A turn is the moves of one go: what the player did in one opening of the
// cell value chooser, one tip, one button. Its kinds, and what each stores:
//   edits (SetCell, StrikeValue, UseTip, any number, in order): one change,
//       Autosave, UndoStep, then, when a value was set, a check: TimeRecord.
//       The saved board and the step hold the hint marks from before the
//       change (a restore or a step applied evaluates again)
//   TickHint (any number)   nothing; the ticks travel with the next save or step
//   Undo, Redo              the step's board, a check: TimeRecord (nothing at
//                           either end of the history)
//   Restart                 an empty board as the new step 1: UndoStep,
//                           TimeRecord, Autosave
//   LoadBoard               the saved board: TimeRecord, Autosave, UndoStep
//   SetStrikes              the new switched-off values; nothing stored
// Autosave is named only while automatic saving is on. A turn that mixes
// kinds, or holds a move out of range, is refused whole and changes nothing.
#pragma once

#include "lib/play/boardState.hpp"
#include "lib/play/moves.hpp"
#include "lib/play/undoHistory.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace play {

// The settings the session works by (from the settings record, read when the
// play screen is built).
struct SessionOptions {
    bool autosave = true;       // changes name the automatic save
    bool autoCheckHint = true;  // the marks are written into riddleList (shown beside the hints)
};

class Session {
public:
    using LogSink = std::function<void(const std::string& line)>;

    // Opens `record` with the board of its automatic saved record, or an
    // empty one. A restored board that does not fit the riddle's rows is
    // refused (logged) and the board starts empty; `restoredFits()` tells.
    // The history starts with the board as step 1; for an empty board that
    // step holds empty cell lists, as stored.
    Session(const riddles::RiddleRecord& record, SessionOptions options, std::optional<BoardState> restored = {},
            LogSink logSink = {});

    // The one door: applies the moves of one turn.
    Outcome apply(std::span<const Move> moves);
    Outcome apply(const Move& move) { return apply(std::span<const Move>(&move, 1)); }

    const BoardState& board() const { return board_; }
    Cells cells() const { return board_.cells(); }
    int cell(int id) const { return board_.mas_index.at(static_cast<std::size_t>(id - 1)); }
    const DisableFlags& strikes(int id) const { return board_.disableValueList.at(static_cast<std::size_t>(id - 1)); }
    // `tableChecksHints`: the marks of the last evaluation, one per condition
    // that is not a question.
    const std::vector<int>& marks() const { return marks_; }
    // `correctResult`: the solved test on the board as it stands.
    bool solved() const { return solved_; }
    const UndoHistory& history() const { return history_; }
    bool restoredFits() const { return restoredFits_; }

    // Tip mode: the next tap on a cell spends a tip. Not part of the board.
    bool tipMode() const { return tipMode_; }
    void setTipMode(bool on) { tipMode_ = on; }

    // The chooser list of category row `row` (1..5): entry k has index k.
    std::array<riddles::CategoryEntry, ChooserSize> chooserList(int row) const;
    // The chooser index a tip puts into `cell`.
    int tipIndex(int cell) const;
    // The position of the correct value of `cell`.
    int correctPosition(int cell) const { return correct_.at(static_cast<std::size_t>(cell - 1)); }
    const riddles::CategoryTable& categoryes() const { return table_; }
    std::span<const riddles::Condition> conditions() const { return conditions_; }

private:
    enum class TurnKind { Edits, Ticks, Undo, Redo, Restart, Load, Strikes };
    std::optional<std::string> check(const Move& move) const;
    // Appends a riddle list entry for every data row that has none yet.
    void completeRiddleList();
    void evaluate(Outcome& out);
    void storeAutosave(Outcome& out) const;
    void replaceBoard(const BoardState& next, Outcome& out);
    void log(const std::string& line) const;

    Outcome edits(std::span<const Move> moves);
    Outcome step(bool back);
    Outcome restart();
    Outcome load(const BoardState& saved);

    std::vector<riddles::Condition> conditions_;
    riddles::CategoryTable table_;
    std::vector<bool> hintRows_;  // `checkbox` of every data row
    std::array<int, CellCount> correct_{};
    SessionOptions options_;
    LogSink log_;

    BoardState board_;
    UndoHistory history_;
    std::vector<int> marks_;
    bool solved_ = false;
    bool tipMode_ = false;
    bool restoredFits_ = true;
};

}  // namespace play
