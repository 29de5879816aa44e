// Riddle records built in memory for the catalogue and details tests.
#pragma once

#include "support/CategoryTable.hpp"

#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/json.hpp>

#include <set>
#include <string>

namespace fixtures {

using engine::Json;

inline Json condition(int a1, int v1, int a2, int v2, const char* action) {
    return Json{{"attribute1", a1}, {"value1", v1}, {"attribute2", a2}, {"value2", v2}, {"action", action}};
}

inline Json categoryTable() { return harness::categoryTableJson(); }

// Sixteen hint conditions, all true in the canonical solution: five
// "inside" of categories 1 and 2, five of 3 and 4, five houses of category
// 5, and one neighbour; question conditions stand before the hint
// conditions whose 1-based numbers `questionsBefore` lists (17: at the end).
inline Json conditions(std::multiset<int> questionsBefore = {}) {
    Json hints = Json::array();
    for (int v = 1; v <= 5; ++v) hints.push_back(condition(1, v, 2, v, "inside"));
    for (int v = 1; v <= 5; ++v) hints.push_back(condition(3, v, 4, v, "inside"));
    for (int v = 1; v <= 5; ++v) hints.push_back(condition(5, v, 0, v, "oneHouse"));
    hints.push_back(condition(1, 1, 1, 2, "nextRight"));
    Json all = Json::array();
    for (int k = 1; k <= 17; ++k) {
        for (std::size_t q = 0; q < questionsBefore.count(k); ++q) all.push_back(condition(2, 3, 0, 0, "question"));
        if (k <= 16) all.push_back(hints[static_cast<std::size_t>(k - 1)]);
    }
    return all;
}

// A library record around `conditions`: one hint row "NN. Hint NN." per
// condition that is not a question, titles "One".."Five".
inline Json recordJson(const Json& conditions, std::optional<int> price = std::nullopt) {
    Json data = Json::array();
    data.push_back(Json{{"name", "Riddle #7 The tea party"}, {"category", 1}, {"checkbox", false}});
    data.push_back(Json{{"name", "Five neighbours meet."}, {"category", 0}, {"checkbox", false}});
    data.push_back(Json{{"name", "Question:"}, {"category", 1}, {"checkbox", false}});
    data.push_back(Json{{"name", "Who keeps the cat?"}, {"category", 0}, {"checkbox", false}});
    data.push_back(Json{{"name", "Hints:"}, {"category", 1}, {"checkbox", false}});
    int n = 0;
    for (const auto& c : conditions) {
        if (c["action"] == "question") continue;
        ++n;
        data.push_back(Json{{"name", riddles::hintPrefix(n) + "Hint " + std::to_string(n) + "."}, {"category", 0},
                            {"checkbox", true}});
    }
    Json record{{"data", data},
                {"categoryes", categoryTable()},
                {"titleCategoryes", Json::array({"One", "Two", "Three", "Four", "Five"})},
                {"riddle_model", Json{{"algo", "head"}, {"numberRiddle", 7}, {"conditions", conditions}}}};
    if (price) record["price"] = *price;
    return record;
}

inline riddles::RiddleRecord record(const Json& conditions, std::optional<int> price = std::nullopt) {
    auto decoded = riddles::decodeLibraryRecord(recordJson(conditions, price));
    if (!decoded) throw std::runtime_error("fixture record: " + decoded.error());
    return std::move(decoded).value();
}

}  // namespace fixtures
