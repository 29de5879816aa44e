#include "lib/play/session.hpp"

#include "lib/play/gridCells.hpp"
#include "lib/play/hintMarks.hpp"
#include "lib/riddles/Items.hpp"

#include <algorithm>
#include <type_traits>

namespace play {

namespace {

bool cellInRange(int cell) { return cell >= 1 && cell <= CellCount; }
bool indexInRange(int index) { return index >= 1 && index <= ChooserSize; }

template <class... F>
struct Visitor : F... {
    using F::operator()...;
};

void addOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

bool Outcome::names(Store store) const { return std::find(stores.begin(), stores.end(), store) != stores.end(); }

bool Outcome::checked() const { return names(Store::TimeRecord); }

bool Outcome::changed() const {
    return !cellsSet.empty() || !strikesChanged.empty() || !ticksChanged.empty() || boardReplaced || tipModeEnded;
}

Session::Session(const riddles::RiddleRecord& record, SessionOptions options, std::optional<BoardState> restored,
                 LogSink logSink)
    : conditions_(record.riddle_model.conditions),
      table_(record.categoryes),
      correct_(riddles::correctPositions(record.categoryes)),
      options_(options),
      log_(std::move(logSink)) {
    for (const auto& row : record.data) hintRows_.push_back(row.checkbox);
    BoardState start;
    if (restored) {
        if (auto problem = check(LoadBoard{*restored})) {
            log("the automatic record does not fit this riddle (" + *problem + "); the board starts empty");
            restoredFits_ = false;
        } else {
            start = std::move(*restored);
        }
    }
    Outcome ignored;
    replaceBoard(start, ignored);
    // Step 1 is the board as the hint list left it, before the grid filled
    // the cell lists: a fresh riddle's step 1 holds empty lists.
    BoardState first = board_;
    if (start.mas_index.empty()) first.mas_index.clear();
    if (start.disableValueList.empty()) first.disableValueList.clear();
    history_.reset(first);
}

void Session::log(const std::string& line) const {
    if (log_) log_(line);
}

std::array<riddles::CategoryEntry, ChooserSize> Session::chooserList(int row) const {
    return play::chooserList(table_, row);
}

int Session::tipIndex(int cell) const {
    return tipChooserIndex(chooserList((cell - 1) / 5 + 1), correctPosition(cell));
}

std::optional<std::string> Session::check(const Move& move) const {
    return std::visit(
        Visitor{
            [](const SetCell& m) -> std::optional<std::string> {
                if (!cellInRange(m.cell)) return "no cell " + std::to_string(m.cell);
                if (!indexInRange(m.index)) return "no chooser index " + std::to_string(m.index);
                return std::nullopt;
            },
            [](const StrikeValue& m) -> std::optional<std::string> {
                if (!cellInRange(m.cell)) return "no cell " + std::to_string(m.cell);
                if (m.index < 2 || m.index > ChooserSize) return "no value with chooser index " + std::to_string(m.index);
                return std::nullopt;
            },
            [this](const TickHint& m) -> std::optional<std::string> {
                if (m.dataRow < 1 || m.dataRow > static_cast<int>(hintRows_.size()) ||
                    !hintRows_[static_cast<std::size_t>(m.dataRow - 1)])
                    return "row " + std::to_string(m.dataRow) + " is not a hint row";
                return std::nullopt;
            },
            [](const UseTip& m) -> std::optional<std::string> {
                if (!cellInRange(m.cell)) return "no cell " + std::to_string(m.cell);
                return std::nullopt;
            },
            [this](const LoadBoard& m) -> std::optional<std::string> {
                const BoardState& b = m.board;
                if (b.mas_index.size() != CellCount) return std::string("the board does not hold 25 cells");
                if (!std::all_of(b.mas_index.begin(), b.mas_index.end(), indexInRange))
                    return std::string("a cell holds no chooser index");
                if (!b.disableValueList.empty() && b.disableValueList.size() != CellCount)
                    return std::string("the switched-off values are not 25 lists");
                if (!boardFitsRiddle(b, hintRows_)) return std::string("its hint rows are not this riddle's");
                return std::nullopt;
            },
            [](const SetStrikes& m) -> std::optional<std::string> {
                if (m.disableValueList.size() != CellCount) return std::string("the switched-off values are not 25 lists");
                return std::nullopt;
            },
            [](const auto&) -> std::optional<std::string> { return std::nullopt; },
        },
        move);
}

Outcome Session::apply(std::span<const Move> moves) {
    if (moves.empty()) return {};
    auto kindOf = [](const Move& m) {
        return std::visit(Visitor{
                              [](const SetCell&) { return TurnKind::Edits; },
                              [](const StrikeValue&) { return TurnKind::Edits; },
                              [](const UseTip&) { return TurnKind::Edits; },
                              [](const TickHint&) { return TurnKind::Ticks; },
                              [](const Undo&) { return TurnKind::Undo; },
                              [](const Redo&) { return TurnKind::Redo; },
                              [](const Restart&) { return TurnKind::Restart; },
                              [](const LoadBoard&) { return TurnKind::Load; },
                              [](const SetStrikes&) { return TurnKind::Strikes; },
                          },
                          m);
    };
    const TurnKind kind = kindOf(moves.front());
    auto refuse = [this](std::string reason) {
        log("a move was refused: " + reason);
        Outcome out;
        out.refused = std::move(reason);
        return out;
    };
    const bool many = kind == TurnKind::Edits || kind == TurnKind::Ticks;
    if (moves.size() > 1 && !many) return refuse("this move stands alone in its turn");
    for (const Move& m : moves) {
        if (kindOf(m) != kind) return refuse("the turn mixes moves of different kinds");
        if (auto problem = check(m)) return refuse(*problem);
    }

    switch (kind) {
        case TurnKind::Edits: return edits(moves);
        case TurnKind::Ticks: {
            Outcome out;
            for (const Move& m : moves) {
                const auto& tick = std::get<TickHint>(m);
                board_.riddleList.at(static_cast<std::size_t>(tick.dataRow - 1)).check = tick.ticked;
                addOnce(out.ticksChanged, tick.dataRow);
            }
            return out;
        }
        case TurnKind::Undo: return step(true);
        case TurnKind::Redo: return step(false);
        case TurnKind::Restart: return restart();
        case TurnKind::Load: return load(std::get<LoadBoard>(moves.front()).board);
        case TurnKind::Strikes: {
            Outcome out;
            const auto& next = std::get<SetStrikes>(moves.front()).disableValueList;
            for (int id = 1; id <= CellCount; ++id) {
                DisableFlags flags = next[static_cast<std::size_t>(id - 1)];
                flags[0] = false;  // the placeholder is never struck out
                DisableFlags& now = board_.disableValueList[static_cast<std::size_t>(id - 1)];
                if (flags == now) continue;
                now = flags;
                out.strikesChanged.push_back(id);
            }
            return out;
        }
    }
    return {};
}

Outcome Session::edits(std::span<const Move> moves) {
    Outcome out;
    bool valueSet = false;
    auto put = [&](int cell, int index) {
        board_.mas_index[static_cast<std::size_t>(cell - 1)] = index;
        out.cellsSet.push_back(cell);
        valueSet = true;
    };
    for (const Move& m : moves) {
        std::visit(Visitor{
                       [&](const SetCell& s) { put(s.cell, s.index); },
                       [&](const StrikeValue& s) {
                           board_.disableValueList[static_cast<std::size_t>(s.cell - 1)][static_cast<std::size_t>(
                               s.index - 1)] = s.struck;
                           addOnce(out.strikesChanged, s.cell);
                       },
                       [&](const UseTip& t) {
                           put(t.cell, tipIndex(t.cell));
                           if (tipMode_) out.tipModeEnded = true;
                           tipMode_ = false;
                       },
                       [](const auto&) {},
                   },
                   m);
    }
    // Saved and stepped before the change is evaluated.
    storeAutosave(out);
    history_.add(board_);
    out.stores.push_back(Store::UndoStep);
    if (valueSet) {
        evaluate(out);
        out.stores.push_back(Store::TimeRecord);
        out.solved = solved_;
    }
    return out;
}

Outcome Session::step(bool back) {
    const BoardState* next = back ? history_.back() : history_.forward();
    if (!next) return {};
    Outcome out;
    replaceBoard(*next, out);
    out.stores.push_back(Store::TimeRecord);
    out.solved = solved_;
    return out;
}

Outcome Session::restart() {
    Outcome out;
    replaceBoard({}, out);
    BoardState first = board_;
    first.mas_index.clear();
    first.disableValueList.clear();
    history_.reset(first);
    out.stores.push_back(Store::UndoStep);
    out.stores.push_back(Store::TimeRecord);
    out.solved = solved_;
    storeAutosave(out);
    return out;
}

Outcome Session::load(const BoardState& saved) {
    Outcome out;
    replaceBoard(saved, out);
    out.stores.push_back(Store::TimeRecord);
    out.solved = solved_;
    storeAutosave(out);
    history_.add(board_);
    out.stores.push_back(Store::UndoStep);
    return out;
}

void Session::replaceBoard(const BoardState& next, Outcome& out) {
    board_ = next;
    completeRiddleList();
    board_.fillEmptyLists();
    for (auto& flags : board_.disableValueList) flags[0] = false;
    evaluate(out);
    out.boardReplaced = true;
}

void Session::completeRiddleList() {
    for (std::size_t i = board_.riddleList.size(); i < hintRows_.size(); ++i)
        board_.riddleList.push_back({hintRows_[i], false, 1});
}

void Session::evaluate(Outcome& out) {
    const Cells cells = board_.cells();
    marks_ = checkHints(conditions_, table_, cells);
    if (options_.autoCheckHint) writeMarks(marks_, board_.riddleList);
    if (marks_.empty()) log("Ошибка программирования: таблица автоотметок пустая!");
    solved_ = getCorrectResult(marks_, cells);
    out.marksEvaluated = true;
}

void Session::storeAutosave(Outcome& out) const {
    if (options_.autosave) out.stores.push_back(Store::Autosave);
}

}  // namespace play
