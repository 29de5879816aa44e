// Reading what the content checker needs to read hints of languages other
// than English: the word tables content/words/<lang>.json and the value forms
// declared by the sheets content/sheets/<lang>/<n>.json.
#pragma once

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "ToolFiles.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/LanguageWording.hpp"
#include "lib/riddles/RiddleLibrary.hpp"

namespace toolfiles {

// The word tables of `wordsFolder` and the sheets of every language but
// English under `sheetsFolder`; nothing (and a line on standard error for
// each file) when a file cannot be read or does not decode. A sheet is filed
// under the language and number it names.
inline std::optional<riddles::WordingAids> loadWording(const std::filesystem::path& wordsFolder, const std::filesystem::path& sheetsFolder) {
    namespace fs = std::filesystem;
    riddles::WordingAids aids;
    bool failed = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(wordsFolder, error)) {
        if (entry.path().extension() != ".json") continue;
        const auto text = readFile(entry.path());
        auto table = text ? riddles::decodeWordTableText(*text) : riddles::Result<riddles::WordTable>(riddles::Failure{"cannot be read"});
        if (!table) {
            std::cerr << entry.path().string() << ": " << table.error() << "\n";
            failed = true;
            continue;
        }
        if (table.value().language != entry.path().stem().string()) {
            std::cerr << entry.path().string() << ": the word table of \"" << table.value().language << "\" must be named "
                      << table.value().language << ".json\n";
            failed = true;
            continue;
        }
        std::string language = table.value().language;
        aids.wordTables.emplace(std::move(language), std::move(table).value());
    }
    if (error) {
        std::cerr << wordsFolder.string() << ": " << error.message() << "\n";
        return std::nullopt;
    }
    for (const auto& languageDir : fs::directory_iterator(sheetsFolder, error)) {
        if (!languageDir.is_directory() || languageDir.path().filename() == "en" || !riddles::isLanguageId(languageDir.path().filename().string()))
            continue;
        for (const auto& entry : fs::directory_iterator(languageDir.path())) {
            if (entry.path().extension() != ".json") continue;
            const auto text = readFile(entry.path());
            auto parsed = text ? riddles::parseJsonText(*text) : riddles::Result<nlohmann::ordered_json>(riddles::Failure{"cannot be read"});
            if (!parsed || !parsed.value().is_object() || !parsed.value().contains("number") || !parsed.value()["number"].is_number_integer()) {
                std::cerr << entry.path().string() << ": " << (parsed ? std::string("not a sheet with a number") : parsed.error()) << "\n";
                failed = true;
                continue;
            }
            auto values = riddles::sheetValuesOf(parsed.value());
            if (!values) {
                std::cerr << entry.path().string() << ": " << values.error() << "\n";
                failed = true;
                continue;
            }
            aids.sheets[{languageDir.path().filename().string(), parsed.value()["number"].get<int>()}] = std::move(values).value();
        }
    }
    if (error) {
        std::cerr << sheetsFolder.string() << ": " << error.message() << "\n";
        return std::nullopt;
    }
    if (failed) return std::nullopt;
    return aids;
}

}  // namespace toolfiles
