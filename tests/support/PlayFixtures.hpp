// Small boards and records for the play tests (the session's and the screen's).
#pragma once

#include "support/CategoryTable.hpp"

#include "lib/play/boardState.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include "support/TestRecords.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fixtures {

using Json = nlohmann::ordered_json;

inline Json categoryTableJson() { return harness::categoryTableJson(); }

inline riddles::CategoryTable categoryTable() { return riddles::decodeCategoryTable(categoryTableJson(), false).value(); }

inline riddles::Condition condition(int a1, int v1, int a2, int v2, riddles::Action action) {
    return riddles::makeCondition(a1, v1, a2, v2, action);
}

// A board on `table` with items placed as {category, value, column}.
struct Placement {
    int category;
    int value;
    int column;
};
inline play::Cells board(const riddles::CategoryTable& table, const std::vector<Placement>& placements) {
    play::Cells cells;
    cells.fill(1);
    for (const auto& p : placements)
        cells[static_cast<std::size_t>((p.category - 1) * 5 + p.column - 1)] =
            riddles::resolveItem(table, p.category, p.value).index;
    return cells;
}

// The board of a complete arrangement.
inline play::Cells boardOf(const riddles::CategoryTable& table, const riddles::Arrangement& arrangement) {
    play::Cells cells{};
    for (int c = 1; c <= 5; ++c)
        for (int v = 1; v <= 5; ++v)
            cells[static_cast<std::size_t>((c - 1) * 5 + arrangement.house(c, v) - 1)] =
                riddles::resolveItem(table, c, v).index;
    return cells;
}

// The riddle tests' one-solution model and record form, on this table.
using testrecords::uniqueConditions;
inline Json conditionJson(int a1, int v1, int a2, int v2, const char* action) {
    return testrecords::condition(a1, v1, a2, v2, action);
}

// A filled board of three data rows with one value placed and one struck out.
inline play::BoardState sampleBoard(int firstCell = 3) {
    play::BoardState b;
    b.riddleList = {{false, false, 1}, {true, true, 2}, {true, false, 3}};
    b.fillEmptyLists();
    b.mas_index[0] = firstCell;
    b.disableValueList[4][2] = true;
    return b;
}

inline riddles::RiddleRecord record(const Json& conditions = uniqueConditions()) {
    return riddles::decodeLibraryRecord(testrecords::record(conditions, categoryTableJson())).value();
}

}  // namespace fixtures
