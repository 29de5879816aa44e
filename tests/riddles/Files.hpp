// Reading fixture and library folders for the tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "contentcheck/RiddleCheck.hpp"
#include "contentcheck/RiddleFacts.hpp"

namespace files {

inline std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<riddles::RecordFile> folder(const std::filesystem::path& dir) {
    std::vector<riddles::RecordFile> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) out.push_back({e.path().filename().string(), read(e.path())});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fileName < b.fileName; });
    return out;
}

inline const std::filesystem::path& library() {
    static const std::filesystem::path p = std::filesystem::path(QF_SOURCE_DIR) / "data/lib/riddles";
    return p;
}

inline const riddles::RiddleFacts& facts() {
    static const riddles::RiddleFacts f = [] {
        auto parsed = riddles::RiddleFacts::fromJsonText(read(std::filesystem::path(QF_SOURCE_DIR) / "content/riddle_facts.json"));
        if (!parsed) throw std::runtime_error(parsed.error());
        return parsed.value();
    }();
    return f;
}

}  // namespace files
