// A category table for tests: values named "c<c>v<v>", and the chooser order
// reversed against the positions (index = 8 - position), so that code that
// mixes up an entry's index and its position puts values in the wrong houses.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace harness {

inline nlohmann::ordered_json categoryTableJson() {
    using Json = nlohmann::ordered_json;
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

}  // namespace harness
