// Checks the UI text table (data/lib/languages/) against its rules of form.
//
// The table is one file per entry, <id>.json, and index.json listing the ids
// in table order. Each entry is an object: "id", "label", "enable", then the
// sections in the English entry's order, each an object of key -> value.
// Every problem names the entry, section and key it was found at (empty where
// it concerns the entry or the whole table).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contentcheck/LanguageRules.hpp"

namespace langcheck {

using Json = nlohmann::ordered_json;

struct Problem {
    std::string entry;
    std::string section;
    std::string key;
    std::string message;
};

// "entry 'fr', section 'sceneShop', key 'pdf': missing key"
std::string describe(const Problem& problem);

struct Options {
    bool requireTranslatedTexts = RequireTranslatedTexts;
};

// The entries as read from a folder, in index order, and what went wrong
// reading them. An id is checked for its form before it names a file.
struct LoadedTable {
    std::vector<Json> entries;
    std::vector<Problem> problems;
};
LoadedTable loadLanguageFolder(const std::filesystem::path& folder);

// Checks a whole table (entries in table order) against the rules.
std::vector<Problem> checkLanguageTable(const std::vector<Json>& entries,
                                        const Options& options = {});

}  // namespace langcheck
