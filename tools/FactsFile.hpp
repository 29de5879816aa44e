// Reading the facts table for the content tools.
#pragma once

#include "ToolFiles.hpp"
#include "contentcheck/RiddleFacts.hpp"

#include <filesystem>
#include <iostream>
#include <optional>

namespace toolfiles {

// The facts table of `path`; nothing (and a line on standard error) when it
// cannot be read or does not decode.
inline std::optional<riddles::RiddleFacts> loadFacts(const std::filesystem::path& path) {
    const auto text = readFile(path);
    if (!text) {
        std::cerr << path.string() << ": cannot be read\n";
        return std::nullopt;
    }
    auto facts = riddles::RiddleFacts::fromJsonText(*text);
    if (!facts) {
        std::cerr << path.string() << ": " << facts.error() << "\n";
        return std::nullopt;
    }
    return std::move(facts).value();
}

}  // namespace toolfiles
