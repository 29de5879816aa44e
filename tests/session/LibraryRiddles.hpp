// The shipped English riddles, read from the source tree's data folder with
// the riddle core alone (no engine), for tests that play real riddles.
#pragma once

#include "lib/riddles/RiddleLibrary.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {

inline std::filesystem::path shippedData() { return std::filesystem::path(QF_SOURCE_DIR) / "data"; }

inline riddles::RiddleLibrary& library() {
    static riddles::RiddleLibrary lib(
        [](const std::string& relative) -> std::optional<std::string> {
            std::ifstream in(shippedData() / relative, std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        },
        [](const std::string&) {});
    return lib;
}

inline const riddles::RiddleRecord& englishRiddle(int number) {
    auto record = library().load("en", number);
    if (!record) throw std::runtime_error("riddle " + std::to_string(number) + ": " + record.error());
    return *record.value();
}

// The numbers of every English riddle shipped.
inline std::vector<int> englishRiddleNumbers() {
    std::vector<int> out;
    const std::regex form("riddle_en_([0-9]+)\\.json");
    for (const auto& e : std::filesystem::directory_iterator(shippedData() / "lib/riddles")) {
        std::smatch m;
        const std::string name = e.path().filename().string();
        if (std::regex_match(name, m, form)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace fixtures
