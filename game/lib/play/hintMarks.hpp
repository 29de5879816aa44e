// Hint evaluation and the solved test. The board is judged against the hints,
// never against the solution: every condition that is not a question gives a
// hint mark, and the riddle is solved when every mark is 2 and every category
// row holds its five values once each. The second half matters because a tip
// may put a value in a row that already holds it elsewhere: the marks judge
// a value by its leftmost cell, and a value no hint names can be crowded out
// without any mark turning red.
//
// Marks: 1 undecided (neither item placed; for a one-item condition its item
// not placed), 2 satisfied, 3 violated, 4 still possible (one item placed and a
// cell where the other may still go is empty).
//
// col(X) of item X = (category a, value v) is the leftmost column of row a
// whose cell holds X's chooser index, 0 when none does.
//
// "near" (A and B in neighbouring houses, |col(A) - col(B)| = 1, the same
// truth as riddles::conditionHolds) is judged like the direction actions with
// both sides open: both placed, 2 when they are neighbours, else 3; one placed,
// 4 when the other's row has an empty cell in a column next to it, else 3.
#pragma once

#include "lib/play/boardState.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <span>
#include <vector>

namespace play {

enum HintMark : int { Undecided = 1, Satisfied = 2, Violated = 3, StillPossible = 4 };

// The mark of one condition (not a question) on the board; `table` is the
// riddle's category table in position order.
int hintMark(const riddles::Condition& condition, const riddles::CategoryTable& table, const Cells& cells);

// `tableChecksHints`: one mark per condition that is not a question, in
// condition order.
std::vector<int> checkHints(std::span<const riddles::Condition> conditions, const riddles::CategoryTable& table,
                            const Cells& cells);

// Whether every category row holds five different values (no cell empty, no
// value twice): the board is a full arrangement.
bool rowsAreArrangements(const Cells& cells);

// The solved test: every mark 2 and the board a full arrangement. An empty
// mark list (a model with questions only) never passes; the session logs it
// as a programming error.
bool getCorrectResult(const std::vector<int>& tableChecksHints, const Cells& cells);

// Writes the k-th mark into the k-th hint row's entry of riddleList (entries
// with checkbox true, in order). Entries beyond the marks keep theirs.
void writeMarks(const std::vector<int>& tableChecksHints, std::vector<RiddleListEntry>& riddleList);

}  // namespace play
