// usersriddles: makes the users' riddles that the program ships with, from
// their sheets. Every sheet of the sheets folder becomes one users' riddle
// file riddles/<hash>.json and one entry of listUsersRiddles.json in the
// output folder; riddlemake's model maker finds the model of a sheet that has
// none and stores it in the sheet. README.md describes the sheet's own keys.
//
//   usersriddles [--facts FILE] [--sheets FOLDER] [--out FOLDER] [--installation FILE] [--show] [--new-model SHEET]...
//
// FILE defaults to the source tree's content/riddle_facts.json (only its
// general facts apply), FOLDER to content/sheets/users and data/lib/usersRiddles;
// the installation settings (data/installation.json) give the edit links' address.
// Nothing is written unless every sheet gives a file that may ship. Exit
// status: 0 when written, 1 when a sheet failed (its problems printed), 2 on
// a usage error.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "ModelMaker.hpp"
#include "RecordBuilder.hpp"
#include "Sheet.hpp"
#include "ToolFiles.hpp"
#include "UsersSheet.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr const char* Usage =
    "usage: usersriddles [--facts FILE] [--sheets FOLDER] [--out FOLDER] [--installation FILE] [--show] [--new-model SHEET]...\n";

struct Made {
    usersriddles::UsersPart part;
    std::string hash;
    json file;
};

// One sheet to its users' riddle file; the problems printed and nothing on failure.
std::optional<Made> make(const fs::path& sheetPath, const riddles::RiddleFacts& facts, bool newModel, bool show) {
    const std::string name = sheetPath.string();
    auto fail = [&](const std::string& problem) {
        std::cout << name << ": " << problem << "\n";
        return std::nullopt;
    };
    const auto text = toolfiles::readFile(sheetPath);
    if (!text) return fail("cannot be read");
    auto parsed = riddles::parseJsonText(*text);
    if (!parsed) return fail(parsed.error());
    auto part = usersriddles::decodeUsersPart(parsed.value());
    if (!part) return fail(part.error());
    auto prepared = usersriddles::riddlemakeSheet(parsed.value(), part.value());
    if (!prepared) return fail(prepared.error());
    auto sheet = riddlemake::decodeSheet(prepared.value());
    if (!sheet) return fail(sheet.error());

    if (!sheet.value().model || newModel) {
        auto spec = riddlemake::specFor(facts, sheet.value().number, sheet.value().facts);
        if (!spec) return fail(spec.error());
        std::mt19937 random(sheet.value().seed);
        auto made = riddlemake::makeModel(spec.value(), random, [&](const std::string& line) { std::cerr << name << ": " << line << "\n"; });
        if (!made) return fail(made.error());
        sheet.value().model = made.value().model;
        if (!toolfiles::writeFileAtomically(sheetPath, riddles::writeJsonText(riddlemake::withModel(parsed.value(), made.value().model))))
            return fail("the model could not be stored in the sheet");
        std::cerr << name << ": kept a model of difficulty " << made.value().deduction.difficulty() << "\n";
    }
    auto record = riddlemake::buildRecord(sheet.value(), *sheet.value().model, facts);
    if (!record) return fail(record.error());

    Made m{part.value(), usersriddles::usersRiddleHash(part.value()), json()};
    m.file = usersriddles::usersRiddleFile(record.value(), m.part, m.hash);
    // Shown before the checks, so that a draft's rows can be read against their conditions.
    if (show) {
        const auto decoded = riddles::decodeUsersRiddleFile(m.file);
        if (!decoded) return fail(decoded.error());
        const riddles::RiddleRecord& r = decoded.value().record;
        std::cout << "== " << m.part.number << " [" << m.part.lang << "] " << m.hash << ".json\n";
        std::size_t condition = 0;
        for (const riddles::Row& row : r.data) {
            std::cout << row.name << "\n";
            if (!row.checkbox) continue;
            while (r.riddle_model.conditions[condition].action == riddles::Action::Question) ++condition;
            std::cout << "      = " << usersriddles::describeCondition(r.riddle_model.conditions[condition++], r.categoryes) << "\n";
        }
        for (const riddles::Condition& c : r.riddle_model.conditions)
            if (c.action == riddles::Action::Question) std::cout << "      ? " << usersriddles::describeCondition(c, r.categoryes) << "\n";
    }
    const auto problems = usersriddles::fileProblems(m.file, sheet.value());
    for (const auto& p : problems) std::cout << name << ": " << p << "\n";
    if (!problems.empty()) return std::nullopt;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path factsPath = fs::path(QF_SOURCE_DIR) / "content/riddle_facts.json";
    fs::path sheetsFolder = fs::path(QF_SOURCE_DIR) / "content/sheets/users";
    fs::path outFolder = fs::path(QF_SOURCE_DIR) / "data/lib/usersRiddles";
    fs::path installationPath = fs::path(QF_SOURCE_DIR) / "data/installation.json";
    bool show = false;
    std::set<std::string> newModels;  // sheet file names
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--facts" && i + 1 < argc) factsPath = argv[++i];
        else if (arg == "--sheets" && i + 1 < argc) sheetsFolder = argv[++i];
        else if (arg == "--out" && i + 1 < argc) outFolder = argv[++i];
        else if (arg == "--installation" && i + 1 < argc) installationPath = argv[++i];
        else if (arg == "--new-model" && i + 1 < argc) newModels.insert(fs::path(argv[++i]).filename().string());
        else if (arg == "--show") show = true;
        else {
            std::cerr << Usage;
            return 2;
        }
    }
    const auto factsText = toolfiles::readFile(factsPath);
    if (!factsText) {
        std::cerr << factsPath.string() << ": cannot be read\n";
        return 2;
    }
    auto factsJson = riddles::parseJsonText(*factsText);
    if (!factsJson) {
        std::cerr << factsPath.string() << ": " << factsJson.error() << "\n";
        return 2;
    }
    auto facts = usersriddles::usersFacts(factsJson.value());
    if (!facts) {
        std::cerr << factsPath.string() << ": " << facts.error() << "\n";
        return 2;
    }

    // The edit links point at the maker's home page.
    std::string editUrl;
    if (const auto installation = toolfiles::readFile(installationPath)) {
        auto parsed = riddles::parseJsonText(*installation);
        if (parsed && parsed.value().is_object()) editUrl = parsed.value().value("homePageUrl", std::string());
    }
    if (editUrl.rfind("https://", 0) != 0 && editUrl.rfind("http://", 0) != 0) {
        std::cerr << installationPath.string() << ": no homePageUrl of the web for the edit links\n";
        return 2;
    }

    std::vector<fs::path> sheets;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(sheetsFolder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") sheets.push_back(entry.path());
    if (error || sheets.empty()) {
        std::cerr << sheetsFolder.string() << ": no sheets\n";
        return 2;
    }
    std::sort(sheets.begin(), sheets.end());
    for (const std::string& n : newModels)
        if (std::none_of(sheets.begin(), sheets.end(), [&](const fs::path& p) { return p.filename() == n; })) {
            std::cerr << n << ": no such sheet in " << sheetsFolder.string() << "\n";
            return 2;
        }

    bool failed = false;
    std::map<int, Made> byNumber;
    std::set<std::string> hashes;
    for (const fs::path& sheet : sheets) {
        auto made = make(sheet, facts.value(), newModels.count(sheet.filename().string()) > 0, show);
        if (!made) {
            failed = true;
            continue;
        }
        if (byNumber.count(made->part.number)) {
            std::cout << sheet.string() << ": list number " << made->part.number << " is taken by another sheet\n";
            failed = true;
        } else if (!hashes.insert(made->hash).second) {
            std::cout << sheet.string() << ": another sheet has the same author and title\n";
            failed = true;
        } else {
            byNumber.emplace(made->part.number, std::move(*made));
        }
    }
    if (failed) return 1;
    // The list is numbered 1, 2, 3 ... in file order.
    int expected = 1;
    for (const auto& [number, made] : byNumber)
        if (number != expected++) {
            std::cout << "list numbers run 1 to " << byNumber.size() << " without gaps; " << number << " is out of place\n";
            failed = true;
            break;
        }
    if (failed) return 1;

    const fs::path riddlesFolder = outFolder / "riddles";
    fs::create_directories(riddlesFolder, error);
    json list = json::array();
    for (const auto& [number, made] : byNumber) {
        const fs::path path = riddlesFolder / (made.hash + ".json");
        if (!toolfiles::writeFileAtomically(path, riddles::writeJsonText(made.file))) {
            std::cout << path.string() << ": could not be written\n";
            return 1;
        }
        list.push_back(usersriddles::listEntry(made.part, made.hash, editUrl));
    }
    const fs::path listPath = outFolder / "listUsersRiddles.json";
    if (!toolfiles::writeFileAtomically(listPath, riddles::writeJsonText(list))) {
        std::cout << listPath.string() << ": could not be written\n";
        return 1;
    }
    // Files of riddles no longer listed would ship for nothing.
    for (const auto& entry : fs::directory_iterator(riddlesFolder, error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && riddles::isUsersRiddleHash(stem) && !hashes.count(stem)) {
            fs::remove(entry.path(), error);
            std::cerr << "removed " << entry.path().string() << "\n";
        }
    }
    std::cerr << "wrote " << listPath.string() << " and " << byNumber.size() << " riddle files\n";
    return 0;
}
