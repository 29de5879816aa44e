// riddlecheck: checks every riddle record of a folder, in every language,
// against the record's form, the content rules, the facts table and the twin
// rule. Prints one line per problem ("file: what is wrong") and exits with
// status 1 when there is any, 2 when the folder, the facts, a word table or a
// sheet cannot be read.
//
//   riddlecheck [--facts FILE] [--words FOLDER] [--sheets FOLDER] [--complete] [FOLDER]
//
// FOLDER defaults to the source tree's data/lib/riddles, FILE to its
// content/riddle_facts.json; the hints of languages other than English are
// read with the word tables of --words (content/words) and the value forms
// declared by the sheets of --sheets (content/sheets); --complete also
// reports every record a language should hold and lacks.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "FactsFile.hpp"
#include "ToolFiles.hpp"
#include "WordingFiles.hpp"
#include "contentcheck/RiddleCheck.hpp"

namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: riddlecheck [--facts FILE] [--words FOLDER] [--sheets FOLDER] [--complete] [FOLDER]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder = fs::path(QF_SOURCE_DIR) / "data/lib/riddles";
    fs::path factsPath = fs::path(QF_SOURCE_DIR) / "content/riddle_facts.json";
    fs::path wordsFolder = fs::path(QF_SOURCE_DIR) / "content/words";
    fs::path sheetsFolder = fs::path(QF_SOURCE_DIR) / "content/sheets";
    riddles::CheckOptions options;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--facts" && i + 1 < argc) factsPath = argv[++i];
        else if (arg == "--words" && i + 1 < argc) wordsFolder = argv[++i];
        else if (arg == "--sheets" && i + 1 < argc) sheetsFolder = argv[++i];
        else if (arg == "--complete") options.requireComplete = true;
        else if (!arg.empty() && arg[0] != '-' && !folderGiven) { folder = arg; folderGiven = true; }
        else return usage();
    }

    auto facts = toolfiles::loadFacts(factsPath);
    if (!facts) return 2;
    const auto wording = toolfiles::loadWording(wordsFolder, sheetsFolder);
    if (!wording) return 2;
    options.wording = &*wording;

    std::error_code error;
    std::vector<riddles::RecordFile> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        auto text = toolfiles::readFile(entry.path());
        if (!text) {
            std::cerr << entry.path().filename().string() << ": cannot be read\n";
            return 2;
        }
        files.push_back({entry.path().filename().string(), std::move(*text)});
    }
    if (error) {
        std::cerr << folder.string() << ": " << error.message() << "\n";
        return 2;
    }

    const auto problems = riddles::checkLibrary(files, facts.value(), options);
    for (const auto& p : problems) std::cout << riddles::formatProblem(p) << "\n";
    if (problems.empty()) std::cerr << files.size() << " records, no problem\n";
    return problems.empty() ? 0 : 1;
}
