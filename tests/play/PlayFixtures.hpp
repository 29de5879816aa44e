// Small boards and records for the play tests.
#pragma once

#include "lib/boardState.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/json.hpp>

#include <string>
#include <vector>

namespace fixtures {

using engine::Json;

// A category table whose values are named "c<c>v<v>". The chooser order is
// reversed against the positions (index = 8 - position), so code that mixes
// up an entry's index and its position puts values in the wrong houses.
inline Json categoryTableJson() {
    Json table = Json::array();
    for (int c = 1; c <= 5; ++c) {
        Json list = Json::array();
        list.push_back(Json{{"category", c}, {"index", 1}, {"position", 1}, {"name", "------->"}});
        for (int p = 2; p <= 6; ++p) {
            std::string name = "c";
            name += std::to_string(c);
            name += 'v';
            name += std::to_string(p - 1);
            list.push_back(Json{{"category", c}, {"index", 8 - p}, {"position", p}, {"name", name}});
        }
        table.push_back(list);
    }
    return table;
}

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
inline play::Cells board(const riddles::CategoryTable& table, std::initializer_list<Placement> placements) {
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

inline Json conditionJson(int a1, int v1, int a2, int v2, const char* action) {
    return Json{{"attribute1", a1}, {"value1", v1}, {"attribute2", a2}, {"value2", v2}, {"action", action}};
}

// A well-formed model with one solution; its first condition is a question.
inline Json uniqueConditions() {
    Json c = Json::array();
    c.push_back(conditionJson(5, 3, 0, 0, "question"));
    c.push_back(conditionJson(1, 1, 0, 1, "oneHouse"));
    c.push_back(conditionJson(2, 2, 0, 2, "oneHouse"));
    for (int v = 1; v <= 5; ++v) c.push_back(conditionJson(1, v, 3, v, "inside"));
    for (int v = 1; v <= 5; ++v) c.push_back(conditionJson(2, v, 4, v, "inside"));
    c.push_back(conditionJson(1, 2, 1, 3, "nextRight"));
    c.push_back(conditionJson(1, 4, 1, 3, "nextLeft"));
    c.push_back(conditionJson(1, 4, 1, 5, "nextRight"));
    c.push_back(conditionJson(2, 3, 2, 4, "nextRight"));
    c.push_back(conditionJson(2, 5, 2, 4, "nextLeft"));
    c.push_back(conditionJson(5, 1, 1, 1, "inside"));
    c.push_back(conditionJson(5, 2, 2, 2, "inside"));
    c.push_back(conditionJson(5, 4, 4, 4, "inside"));
    c.push_back(conditionJson(5, 5, 3, 5, "inside"));
    return c;
}

// A library record around `conditions`: one numbered hint row per condition
// that is not a question.
inline Json recordJson(const Json& conditions, Json table = categoryTableJson()) {
    Json data = Json::array();
    data.push_back(Json{{"name", "Riddle #1 Test"}, {"category", 1}, {"checkbox", false}});
    data.push_back(Json{{"name", "Five houses stand in a row."}, {"category", 0}, {"checkbox", false}});
    data.push_back(Json{{"name", "Question:"}, {"category", 1}, {"checkbox", false}});
    data.push_back(Json{{"name", "Who?"}, {"category", 0}, {"checkbox", false}});
    data.push_back(Json{{"name", "Hints:"}, {"category", 1}, {"checkbox", false}});
    int n = 0;
    for (const auto& c : conditions)
        if (c["action"] != "question")
            data.push_back(Json{{"name", riddles::hintPrefix(++n) + "Hint."}, {"category", 0}, {"checkbox", true}});
    return Json{{"data", data},
                {"categoryes", std::move(table)},
                {"titleCategoryes", Json::array({"One", "Two", "Three", "Four", "Five"})},
                {"riddle_model", Json{{"algo", "head"}, {"numberRiddle", 1}, {"conditions", conditions}}}};
}

inline riddles::RiddleRecord record(const Json& conditions = uniqueConditions()) {
    return riddles::decodeLibraryRecord(recordJson(conditions)).value();
}

}  // namespace fixtures
