#include "lib/play/hintMarks.hpp"

#include "lib/riddles/Items.hpp"

#include <cstdlib>

namespace play {

using riddles::Action;

namespace {

struct Board {
    const riddles::CategoryTable& table;
    const Cells& cells;

    int column(int category, int value) const { return riddles::itemColumn(table, cells, category, value); }
    bool empty(int row, int column) const {
        if (column < 1 || column > 5) return false;
        return cells[static_cast<std::size_t>((row - 1) * 5 + column - 1)] == 1;
    }
    bool holds(int row, int column, int category, int value) const {
        return cells[static_cast<std::size_t>((row - 1) * 5 + column - 1)] ==
               riddles::resolveItem(table, category, value).index;
    }
    bool rowHasEmptyOutside(int row, int column) const {
        for (int c = 1; c <= 5; ++c)
            if (c != column && empty(row, c)) return true;
        return false;
    }
};

// B stands `shift` houses to the left of A: col(A) = col(B) + shift.
int shiftedMark(const Board& b, const riddles::Condition& c, int shift) {
    const int colA = b.column(c.attribute1, c.value1);
    const int colB = b.column(c.attribute2, c.value2);
    if (colA && colB) return colA == colB + shift ? Satisfied : Violated;
    if (colA) return b.empty(c.attribute2, colA - shift) ? StillPossible : Violated;
    if (colB) return b.empty(c.attribute1, colB + shift) ? StillPossible : Violated;
    return Undecided;
}

int nearMark(const Board& b, const riddles::Condition& c) {
    const int colA = b.column(c.attribute1, c.value1);
    const int colB = b.column(c.attribute2, c.value2);
    if (colA && colB) return std::abs(colA - colB) == 1 ? Satisfied : Violated;
    if (colA) return b.empty(c.attribute2, colA - 1) || b.empty(c.attribute2, colA + 1) ? StillPossible : Violated;
    if (colB) return b.empty(c.attribute1, colB - 1) || b.empty(c.attribute1, colB + 1) ? StillPossible : Violated;
    return Undecided;
}

}  // namespace

int hintMark(const riddles::Condition& c, const riddles::CategoryTable& table, const Cells& cells) {
    const Board b{table, cells};
    switch (c.action) {
        case Action::OneHouse: {
            if (b.holds(c.attribute1, c.value2, c.attribute1, c.value1)) return Satisfied;
            return b.column(c.attribute1, c.value1) ? Violated : Undecided;
        }
        case Action::OneHouseNot: {
            const int colA = b.column(c.attribute1, c.value1);
            if (!colA) return Undecided;
            return colA == c.value2 ? Violated : Satisfied;
        }
        case Action::Inside:
            return shiftedMark(b, c, 0);
        case Action::InsideNot: {
            const int colA = b.column(c.attribute1, c.value1);
            const int colB = b.column(c.attribute2, c.value2);
            if (colA && colB) return colA != colB ? Satisfied : Violated;
            if (colA) return b.rowHasEmptyOutside(c.attribute2, colA) ? StillPossible : Violated;
            if (colB) return b.rowHasEmptyOutside(c.attribute1, colB) ? StillPossible : Violated;
            return Undecided;
        }
        case Action::Near:
            return nearMark(b, c);
        case Action::Question:
            break;
        default:
            // Direction actions: directionOffset is h(B) - h(A), the shift its negative.
            return shiftedMark(b, c, -riddles::directionOffset(c.action));
    }
    return Undecided;
}

std::vector<int> checkHints(std::span<const riddles::Condition> conditions, const riddles::CategoryTable& table,
                            const Cells& cells) {
    std::vector<int> marks;
    marks.reserve(conditions.size());
    for (const auto& c : conditions)
        if (c.action != Action::Question) marks.push_back(hintMark(c, table, cells));
    return marks;
}

bool rowsAreArrangements(const Cells& cells) {
    for (int row = 0; row < 5; ++row) {
        std::array<bool, ChooserSize + 1> seen{};
        for (int column = 0; column < 5; ++column) {
            const int v = cells[static_cast<std::size_t>(row * 5 + column)];
            if (v < 2 || v > ChooserSize || seen[static_cast<std::size_t>(v)]) return false;
            seen[static_cast<std::size_t>(v)] = true;
        }
    }
    return true;
}

bool getCorrectResult(const std::vector<int>& tableChecksHints, const Cells& cells) {
    if (tableChecksHints.empty()) return false;
    for (int m : tableChecksHints)
        if (m != Satisfied) return false;
    return rowsAreArrangements(cells);
}

void writeMarks(const std::vector<int>& tableChecksHints, std::vector<RiddleListEntry>& riddleList) {
    std::size_t k = 0;
    for (auto& entry : riddleList) {
        if (!entry.checkbox) continue;
        if (k >= tableChecksHints.size()) break;
        entry.checkImageRect = tableChecksHints[k++];
    }
}

}  // namespace play
