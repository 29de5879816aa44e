// The riddle record: the one value that describes a riddle completely. Three
// stored forms share it: the library record (one per language and riddle
// number), the users' riddle file (adds `hash`, `author`, `version`) and the
// assembled record of a symbolic riddle (adds `id`, `level`,
// `flagGenerateTexts` and `positionOriginal` in every category entry).
//
// Every struct keeps the object it was decoded from in `raw`, so that keys the
// program does not know survive a round trip and known keys are written back
// in the order in which they were stored. Field names are the stored key names.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/RiddleModel.hpp"

namespace riddles {

// The name of the placeholder entry of every category list and the default
// category title.
inline constexpr std::string_view PlaceholderName = "------->";

// One element of `data`. category: 1 heading row, 0 text row; checkbox: true
// on hint rows only.
struct Row {
    std::string name;
    int category = 0;
    bool checkbox = false;
    nlohmann::ordered_json raw;
};

// One category entry. position - 1 is the value number (0 for the
// placeholder) and, by the canonical solution, the house; index is the row of
// the cell value chooser (1 the placeholder, 2..6 the values).
struct CategoryEntry {
    int category = 0;
    int index = 0;
    int position = 0;
    std::string name;
    std::optional<int> positionOriginal;  // assembled records only
    nlohmann::ordered_json raw;
};

// Place 1 holds the placeholder, place k (2..6) the entry with position k.
using CategoryList = std::array<CategoryEntry, 6>;
using CategoryTable = std::array<CategoryList, 5>;

struct PairPattern {
    int v1 = 0;
    int v2 = 0;
    std::string pattern;
    nlohmann::ordered_json raw;
};

struct CategoryPattern {
    int v1 = 0;
    std::string pattern;
    nlohmann::ordered_json raw;
};

// `generateTexts`: the wording from which hint sentences about the record's
// categories are built for symbolic riddles that borrow them. Only the form is
// checked when a record is decoded; `sentencePatternsProblems` tells whether
// the patterns are complete.
struct SentencePatterns {
    std::optional<bool> flagGenerateTexts;
    std::optional<std::string> patternNot;
    std::optional<std::vector<PairPattern>> insides;
    std::optional<std::vector<PairPattern>> directions;
    // Action word ("nextLeft", "left2n", ...) to phrase.
    std::optional<std::map<std::string, std::string>> directionsLeft;
    std::optional<std::map<std::string, std::string>> directionsRight;
    std::optional<std::vector<CategoryPattern>> oneHouses;
    std::optional<std::vector<CategoryPattern>> questions;
    nlohmann::ordered_json raw;
};

struct RiddleRecord {
    std::vector<Row> data;
    CategoryTable categoryes;
    std::optional<std::array<std::string, 5>> titleCategoryes;
    std::optional<int> price;
    std::optional<std::string> videoTutorialURL;
    std::optional<SentencePatterns> generateTexts;
    RiddleModel riddle_model;
    nlohmann::ordered_json raw;

    // Absent and 0 both mean free.
    int priceInEffect() const { return price.value_or(0); }
};

struct UsersRiddleFile {
    RiddleRecord record;
    std::string hash;  // 32 lower-case hexadecimal characters, the file's name
    std::optional<std::string> author;
    std::optional<std::string> version;
};

struct AssembledRecord {
    RiddleRecord record;
    std::string id;  // ten decimal digits: source number and riddle number, "%05d" each
    int level = 0;
    std::optional<bool> flagGenerateTexts;
};

// The five title, introduction, question and heading rows stand before the hint rows.
inline constexpr std::size_t FirstHintRow = 5;  // zero-based index of the first hint row

}  // namespace riddles
