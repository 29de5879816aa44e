// riddlemake: the content pipeline. For each English sheet it finds a model
// when the sheet has none (or --new-model is given) and stores it in the
// sheet, then writes the finished record riddle_<lang>_<n>.json, checked by
// the content checker first. A sheet of another language holds texts only:
// its record takes the model and the chooser order from the English record of
// its number in FOLDER. README.md describes both kinds of sheet.
//
//   riddlemake [--facts FILE] [--words FOLDER] [--out FOLDER] [--new-model] [--show] SHEET...
//   riddlemake --report [FOLDER]
//
// FOLDER defaults to the source tree's data/lib/riddles, FILE to its
// content/riddle_facts.json, --words to its content/words (the word tables
// with which the checker reads hints of other languages). Exit status: 0 when
// every record was written, 1 when a sheet failed (its problems printed), 2
// on a usage error.
//
// --report prints what the English records of FOLDER ask of a reader, by
// bands of 50 numbers and for the hard section from 251: the riddles that
// need a what-if step, the rounds of propagation, the negative and the
// distance conditions.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "Figures.hpp"
#include "ModelMaker.hpp"
#include "Realiser.hpp"
#include "RecordBuilder.hpp"
#include "Sheet.hpp"
#include "FactsFile.hpp"
#include "ToolFiles.hpp"
#include "TranslationSheet.hpp"
#include "WordingFiles.hpp"
#include "lib/riddles/JsonText.hpp"
#include "contentcheck/RiddleCheck.hpp"
#include "lib/riddles/RiddleCodec.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

// The first number of the hard section.
constexpr int HardSection = 251;

// The new record first, with the records of its number in other languages,
// for the twin rule.
std::vector<riddles::RecordFile> withTwins(const std::string& fileName, const std::string& recordText, int number, const fs::path& outFolder) {
    std::vector<riddles::RecordFile> files{{fileName, recordText}};
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(outFolder, error)) {
        const std::string other = entry.path().filename().string();
        auto address = riddles::parseRecordFileName(other);
        if (!address || other == fileName || address->second != number) continue;
        if (auto t = toolfiles::readFile(entry.path())) files.push_back({other, *t});
    }
    return files;
}

// Writes the first of `files` when the checker finds no problem with them.
int checkAndWrite(const std::string& name, const std::vector<riddles::RecordFile>& files, const riddles::WordingAids& wording,
                  const riddles::RiddleFacts& facts, const fs::path& outFolder) {
    const auto problems = riddles::checkLibrary(files, facts, {.wording = &wording});
    for (const auto& p : problems) std::cout << name << ": " << riddles::formatProblem(p) << "\n";
    if (!problems.empty()) return 1;
    const fs::path target = outFolder / files.front().fileName;
    if (!toolfiles::writeFileAtomically(target, files.front().text)) {
        std::cout << name << ": " << target.string() << " could not be written\n";
        return 1;
    }
    std::cerr << name << ": wrote " << target.string() << "\n";
    return 0;
}

// A sheet of another language: its texts over the model and chooser order of
// the English record of its number.
int translate(const std::string& name, const json& parsed, const riddles::RiddleFacts& facts, riddles::WordingAids wording,
              const fs::path& outFolder, bool show) {
    auto sheet = riddlemake::decodeTranslationSheet(parsed);
    if (!sheet) {
        std::cout << name << ": " << sheet.error() << "\n";
        return 1;
    }
    const riddlemake::TranslationSheet& ts = sheet.value();
    const std::string englishName = "riddle_en_" + std::to_string(ts.number) + ".json";
    const auto englishText = toolfiles::readFile(outFolder / englishName);
    auto english = englishText ? riddles::decodeLibraryRecordText(*englishText)
                               : riddles::Result<riddles::RiddleRecord>(riddles::Failure{"cannot be read"});
    if (!english) {
        std::cout << name << ": the English twin " << (outFolder / englishName).string() << ": " << english.error() << "\n";
        return 1;
    }
    auto record = riddlemake::buildTranslatedRecord(ts, english.value(), facts);
    if (!record) {
        std::cout << name << ": " << record.error() << "\n";
        return 1;
    }
    const std::string fileName = "riddle_" + ts.language + "_" + std::to_string(ts.number) + ".json";
    const std::string recordText = riddles::writeJsonText(record.value());
    if (show) {
        // Each row with its English twin's row beneath, and the value names side by side.
        const auto& rows = record.value()["data"];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::cout << rows[i]["name"].get<std::string>() << "\n";
            if (i < english.value().data.size()) std::cout << "      en: " << english.value().data[i].name << "\n";
        }
        for (std::size_t c = 0; c < 5; ++c) {
            std::cout << ts.categoryTitles[c] << " (" << (*english.value().titleCategoryes)[c] << "):";
            for (std::size_t v = 0; v < 5; ++v)
                std::cout << (v ? ", " : " ") << ts.values.names[c][v] << " (" << english.value().categoryes[c][v + 1].name << ")";
            std::cout << "\n";
        }
    }
    // The forms this sheet declares, whether or not it lies among the content's sheets.
    wording.sheets[{ts.language, ts.number}] = ts.values;
    return checkAndWrite(name, withTwins(fileName, recordText, ts.number, outFolder), wording, facts, outFolder);
}

int make(const fs::path& sheetPath, const riddles::RiddleFacts& facts, const riddles::WordingAids& wording, const fs::path& outFolder,
         bool newModel, bool show) {
    const std::string name = sheetPath.string();
    const auto text = toolfiles::readFile(sheetPath);
    if (!text) {
        std::cout << name << ": cannot be read\n";
        return 1;
    }
    auto parsed = riddles::parseJsonText(*text);
    if (!parsed) {
        std::cout << name << ": " << parsed.error() << "\n";
        return 1;
    }
    if (riddlemake::isTranslationSheet(parsed.value())) {
        if (newModel) {
            std::cout << name << ": --new-model: a sheet of another language takes its model from its English twin\n";
            return 1;
        }
        return translate(name, parsed.value(), facts, wording, outFolder, show);
    }
    auto sheet = riddlemake::decodeSheet(parsed.value());
    if (!sheet) {
        std::cout << name << ": " << sheet.error() << "\n";
        return 1;
    }
    if (!sheet.value().model || newModel) {
        auto spec = riddlemake::specFor(facts, sheet.value().number, sheet.value().facts);
        if (!spec) {
            std::cout << name << ": " << spec.error() << "\n";
            return 1;
        }
        std::mt19937 random(sheet.value().seed);
        auto made = riddlemake::makeModel(spec.value(), random, [&](const std::string& line) { std::cerr << name << ": " << line << "\n"; });
        if (!made) {
            std::cout << name << ": " << made.error() << "\n";
            return 1;
        }
        sheet.value().model = made.value().model;
        if (!toolfiles::writeFileAtomically(sheetPath, riddles::writeJsonText(riddlemake::withModel(parsed.value(), made.value().model)))) {
            std::cout << name << ": the model could not be stored in the sheet\n";
            return 1;
        }
        const auto& d = made.value().deduction;
        std::cerr << name << ": kept a model of difficulty " << d.difficulty() << " (target " << spec.value().difficulty << ")\n";
    }
    auto record = riddlemake::buildRecord(sheet.value(), *sheet.value().model, facts);
    if (!record) {
        std::cout << name << ": " << record.error() << "\n";
        return 1;
    }
    const std::string fileName = "riddle_" + sheet.value().language + "_" + std::to_string(sheet.value().number) + ".json";
    const std::string recordText = riddles::writeJsonText(record.value());

    const std::vector<riddles::RecordFile> files = withTwins(fileName, recordText, sheet.value().number, outFolder);
    // Shown before the check, so that a writer sees the rows a problem is about.
    if (show) {
        for (const auto& r : record.value()["data"]) std::cout << r["name"].get<std::string>() << "\n";
        // How a symbolic riddle borrowing these categories words the same conditions.
        auto decoded = riddles::decodeLibraryRecord(record.value());
        if (decoded && decoded.value().generateTexts) {
            std::cout << "-- from the sentence patterns:\n";
            for (const auto& c : decoded.value().riddle_model.conditions)
                if (auto sentence = riddlemake::patternSentence(c, decoded.value().categoryes, *decoded.value().generateTexts))
                    std::cout << *sentence << (c.action == riddles::Action::Question ? "?" : "") << "\n";
        }
    }
    return checkAndWrite(name, files, wording, facts, outFolder);
}

int report(const fs::path& folder) {
    std::vector<riddlemake::RiddleFigures> figures;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto address = riddles::parseRecordFileName(entry.path().filename().string());
        if (!address || address->first != "en") continue;
        const auto text = toolfiles::readFile(entry.path());
        auto record = text ? riddles::decodeLibraryRecordText(*text) : riddles::Result<riddles::RiddleRecord>(riddles::Failure{"cannot be read"});
        if (!record) {
            std::cerr << entry.path().string() << ": " << record.error() << "\n";
            return 1;
        }
        figures.push_back(riddlemake::figuresOf(address->second, record.value().riddle_model.conditions));
    }
    if (error || figures.empty()) {
        std::cerr << folder.string() << ": no English record\n";
        return 2;
    }
    std::cout << riddlemake::bandTable(riddlemake::bandFigures(figures, 50, HardSection));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path factsPath = fs::path(QF_SOURCE_DIR) / "content/riddle_facts.json";
    fs::path outFolder = fs::path(QF_SOURCE_DIR) / "data/lib/riddles";
    fs::path wordsFolder = fs::path(QF_SOURCE_DIR) / "content/words";
    bool newModel = false;
    bool show = false;
    std::vector<fs::path> sheets;
    if (argc >= 2 && std::string(argv[1]) == "--report") {
        if (argc > 3) {
            std::cerr << "usage: riddlemake --report [FOLDER]\n";
            return 2;
        }
        return report(argc == 3 ? fs::path(argv[2]) : outFolder);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--facts" && i + 1 < argc) factsPath = argv[++i];
        else if (arg == "--out" && i + 1 < argc) outFolder = argv[++i];
        else if (arg == "--words" && i + 1 < argc) wordsFolder = argv[++i];
        else if (arg == "--new-model") newModel = true;
        else if (arg == "--show") show = true;
        else if (!arg.empty() && arg[0] != '-') sheets.emplace_back(arg);
        else {
            std::cerr << "usage: riddlemake [--facts FILE] [--words FOLDER] [--out FOLDER] [--new-model] [--show] SHEET...\n";
            return 2;
        }
    }
    if (sheets.empty()) {
        std::cerr << "usage: riddlemake [--facts FILE] [--words FOLDER] [--out FOLDER] [--new-model] [--show] SHEET...\n";
        return 2;
    }
    auto facts = toolfiles::loadFacts(factsPath);
    if (!facts) return 2;
    // The declared forms of the content's sheets, for the twins of a record made here.
    const auto wording = toolfiles::loadWording(wordsFolder, fs::path(QF_SOURCE_DIR) / "content/sheets");
    if (!wording) return 2;
    int status = 0;
    for (const auto& sheet : sheets) status = std::max(status, make(sheet, facts.value(), *wording, outFolder, newModel, show));
    return status;
}
