// Small records built in memory for the tests.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleModel.hpp"

namespace testrecords {

using json = nlohmann::ordered_json;

inline json condition(int a1, int v1, int a2, int v2, const char* action) {
    return json{{"attribute1", a1}, {"value1", v1}, {"attribute2", a2}, {"value2", v2}, {"action", action}};
}

// A table whose values are named "c<c>v<v>"; chooser order reversed except
// where `identityCategory` keeps index equal to position.
inline json categoryTable(int identityCategory = 0) {
    json table = json::array();
    for (int c = 1; c <= 5; ++c) {
        json list = json::array();
        list.push_back(json{{"category", c}, {"index", 1}, {"position", 1}, {"name", "------->"}});
        for (int p = 2; p <= 6; ++p) {
            const int index = c == identityCategory ? p : 8 - p;
            std::string name = "c";  // built in steps: g++ 12 warns falsely on chained literal + string
            name += std::to_string(c);
            name += 'v';
            name += std::to_string(p - 1);
            list.push_back(json{{"category", c}, {"index", index}, {"position", p}, {"name", name}});
        }
        table.push_back(list);
    }
    return table;
}

// A well-formed model with a unique solution: the first condition is a question.
inline json uniqueConditions() {
    json c = json::array();
    c.push_back(condition(5, 3, 0, 0, "question"));
    c.push_back(condition(1, 1, 0, 1, "oneHouse"));
    c.push_back(condition(2, 2, 0, 2, "oneHouse"));
    for (int v = 1; v <= 5; ++v) c.push_back(condition(1, v, 3, v, "inside"));
    for (int v = 1; v <= 5; ++v) c.push_back(condition(2, v, 4, v, "inside"));
    c.push_back(condition(1, 2, 1, 3, "nextRight"));
    c.push_back(condition(1, 4, 1, 3, "nextLeft"));
    c.push_back(condition(1, 4, 1, 5, "nextRight"));
    c.push_back(condition(2, 3, 2, 4, "nextRight"));
    c.push_back(condition(2, 5, 2, 4, "nextLeft"));
    c.push_back(condition(5, 1, 1, 1, "inside"));
    c.push_back(condition(5, 2, 2, 2, "inside"));
    c.push_back(condition(5, 4, 4, 4, "inside"));
    c.push_back(condition(5, 5, 3, 5, "inside"));
    return c;
}

// A library record around `conditions`, one numbered hint row per condition
// that is not a question.
inline json record(const json& conditions, json table = categoryTable()) {
    json data = json::array();
    data.push_back(json{{"name", "Riddle #1 Test"}, {"category", 1}, {"checkbox", false}});
    data.push_back(json{{"name", "Five houses stand in a row."}, {"category", 0}, {"checkbox", false}});
    data.push_back(json{{"name", "Question:"}, {"category", 1}, {"checkbox", false}});
    data.push_back(json{{"name", "Who?"}, {"category", 0}, {"checkbox", false}});
    data.push_back(json{{"name", "Hints:"}, {"category", 1}, {"checkbox", false}});
    int n = 0;
    for (const auto& c : conditions)
        if (c["action"] != "question")
            data.push_back(json{{"name", riddles::hintPrefix(++n) + "Hint."}, {"category", 0}, {"checkbox", true}});
    return json{{"data", data},
                {"categoryes", std::move(table)},
                {"titleCategoryes", json::array({"One", "Two", "Three", "Four", "Five"})},
                {"riddle_model", json{{"algo", "head"}, {"numberRiddle", 1}, {"conditions", conditions}}}};
}

inline std::vector<riddles::Condition> typed(const json& conditions) {
    std::vector<riddles::Condition> out;
    for (const auto& c : conditions)
        out.push_back(riddles::makeCondition(c["attribute1"], c["value1"], c["attribute2"], c["value2"],
                                             *riddles::actionFromName(c["action"].get<std::string>())));
    return out;
}

}  // namespace testrecords
