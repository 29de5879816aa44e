#include "lib/oldRelease.hpp"

#include "lib/utility.hpp"

#include <engine/log.hpp>

#include "lib/riddles/RiddleCodec.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <fstream>

namespace fs = std::filesystem;

fs::path OldRelease::resolve(const std::string& name, Base base) const {
    if (!isSafeRelativeName(name)) return {};
    return base == Base::Resources ? files_.resourcePath(name) : files_.documentsPath(name);
}

void OldRelease::createFoldersForGame() const {
    for (std::string_view folder : GameFolders) createFolder(std::string(folder));
}

void OldRelease::createFolder(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    if (!p.empty()) files_.makeDir(p);
}

bool OldRelease::checkFile(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    return !p.empty() && files_.exists(p);
}

bool OldRelease::doesFileExist(const std::string& name, Base base) const {
    fs::path p = resolve(name, base);
    if (p.empty()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) {
        engine::log::info("File error: " + p.string() + ": No such file");
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        engine::log::info("File error: " + p.string() + ": cannot be opened for reading");
        return false;
    }
    engine::log::info("File found: " + name);
    return true;
}

OldRelease::CopyResult OldRelease::copyFile(const std::string& source, Base sourceBase,
                                            const std::string& destination, Base destinationBase) const {
    if (!doesFileExist(source, sourceBase)) return CopyResult::SourceMissing;
    fs::path to = resolve(destination, destinationBase);
    if (to.empty() || destinationBase == Base::Resources) {
        engine::log::info("File error: " + destination + ": not a writable place");
        return CopyResult::Failed;
    }
    auto bytes = files_.readText(resolve(source, sourceBase));
    if (!bytes) {
        engine::log::info("Read error!");
        return CopyResult::Failed;
    }
    if (!files_.writeText(to, *bytes)) {
        engine::log::info("Write error!");
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

void OldRelease::deleteFolder(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    std::error_code ec;
    if (!p.empty() && !files_.isDirectory(p) && fs::remove(p, ec)) {
        engine::log::info("File removed");
    } else {
        engine::log::info(std::string("File does not exist\t") + (ec ? ec.message() : name));
    }
}

void OldRelease::deleteContent(const std::string& folder) const {
    fs::path dir = resolve(folder, Base::Documents);
    if (dir.empty()) return;
    for (const engine::DirEntry& e : files_.list(dir)) {
        if (e.isDirectory) continue;
        std::error_code ec;
        if (fs::remove(dir / e.name, ec)) {
            engine::log::info(e.name + " removed");
        } else {
            engine::log::info("Error removing file: " + e.name + ":" + (ec ? ec.message() : "not removed"));
        }
    }
}

// --- Release migrations ---

namespace {

constexpr const char* UsersRiddlesList = "usersRiddles/listUsersRiddles.json";

// "Cutting a level below": an old symbolic id (five digits of the source, five
// of the skeleton, as text or as a number without its leading zeros) becomes
// the number of its last five characters. Nothing when that is not a number.
std::optional<int> cutLevel(const engine::Json& level) {
    std::string text;
    if (level.is_string()) {
        text = level.get<std::string>();
    } else if (level.is_number_integer()) {
        text = std::to_string(level.get<long long>());
    } else {
        return std::nullopt;
    }
    if (text.size() > 5) text = text.substr(text.size() - 5);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(text);
}

std::string oldSymbolicId(int source, int skeleton) {
    char id[16];
    std::snprintf(id, sizeof id, "%05d%05d", source, skeleton);
    return id;
}

// A time record reduced to the three keys the current layout keeps.
engine::Json timeRecordOf(const engine::Json& old, std::optional<bool> complited) {
    engine::Json r = engine::Json::object();
    r["level"] = old.contains("level") ? old["level"] : engine::Json();
    r["seconds"] = old.contains("seconds") ? old["seconds"] : engine::Json();
    if (complited) {
        r["complited"] = *complited;
    } else {
        r["complited"] = old.contains("complited") ? old["complited"] : engine::Json(false);
    }
    return r;
}

engine::Json timeListOf(const engine::Json& table) {
    if (table.is_object() && table.contains("timeLevels") && table["timeLevels"].is_array()) {
        return table["timeLevels"];
    }
    return engine::Json::array();
}

}  // namespace

std::optional<engine::Json> OldRelease::loadDocument(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    if (p.empty()) return std::nullopt;
    return files_.loadJson(p);
}

bool OldRelease::saveDocument(const engine::Json& value, const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    return !p.empty() && files_.saveJson(p, value);
}

void OldRelease::updateToRelease28() const {
    engine::Json settings = loadDocument("generate/generationSettings.json").value_or(engine::Json());
    if (!settings.is_object()) {
        settings = engine::Json{{"numberCategory", 1}, {"numberAlgorithm", 1}, {"actuality", false}};
    }
    settings["timeLevels"] = engine::Json::array();
    // Nothing to write where the folder "generate" never was.
    if (checkFile("generate")) saveDocument(settings, "generate/generationSettings.json");

    engine::log::info("Update28: start");
    for (int source = 1; source <= 57; ++source) {
        for (int skeleton = 1; skeleton <= 200; ++skeleton) {
            const std::string id = oldSymbolicId(source, skeleton);
            const std::string number = std::to_string(source * 100000 + skeleton);
            for (const std::string& name : {"generate/riddleFile" + id + ".json", "savesRiddles/save" + number + ".json",
                                            "savesRiddles/autosave" + number + ".json"}) {
                if (checkFile(name)) {
                    engine::log::info("Update28: found " + name);
                    deleteFolder(name);
                }
            }
        }
    }
    engine::log::info("Update28: done");
}

void OldRelease::updateToRelease31() const {
    auto record = loadDocument("myData.json");
    if (!record || !record->is_object() || !record->contains("timeLevels") || !(*record)["timeLevels"].is_array()) {
        return;
    }
    engine::Json solved = engine::Json::array();
    for (const engine::Json& old : (*record)["timeLevels"]) {
        if (old.is_object()) solved.push_back(timeRecordOf(old, true));
    }
    (*record)["timeLevels"] = std::move(solved);
    saveDocument(*record, "myData.json");
}

bool OldRelease::mergeKindSettings(const std::string& name, const engine::Json& incoming) const {
    if (!checkFile(name)) return saveDocument(incoming, name);
    auto settings = loadDocument(name);
    if (!settings || !settings->is_object() ||
        (settings->contains("timeLevels") && !(*settings)["timeLevels"].is_array())) {
        engine::log::warn("Update: " + name + " does not decode to a kind settings file; left as it is");
        return false;
    }
    bool changed = false;
    for (auto it = incoming.begin(); it != incoming.end(); ++it) {
        if (settings->contains(it.key())) continue;
        (*settings)[it.key()] = it.value();
        changed = true;
    }
    engine::Json& list = (*settings)["timeLevels"];
    for (const engine::Json& r : timeListOf(incoming)) {
        const bool present = r.is_object() && r.contains("level") &&
                             std::any_of(list.begin(), list.end(), [&](const engine::Json& e) {
                                 return e.is_object() && e.contains("level") && e["level"] == r["level"];
                             });
        if (present) continue;
        list.push_back(r);
        changed = true;
    }
    return !changed || saveDocument(*settings, name);
}

void OldRelease::removeDocument(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    std::error_code ec;
    if (!p.empty() && fs::remove(p, ec)) {
        engine::log::info(name + " removed");
    } else {
        engine::log::info("Error removing file: " + name + ":" + (ec ? ec.message() : "not removed"));
    }
}

void OldRelease::release46() const {
    createFolder("usersRiddles");
    createFolder("usersRiddles/riddles");
    mergeKindSettings("usersRiddles/settings.json", engine::Json{{"timeLevels", engine::Json::array()}});
}

void OldRelease::moveOldSaves() const {
    if (!checkFile("savesRiddles")) {
        engine::log::info("Update51: not found <savesRiddles>");
        return;
    }
    for (const engine::DirEntry& e : files_.list(files_.documentsPath("savesRiddles"))) {
        if (e.isDirectory) continue;
        const std::string& name = e.name;
        std::size_t stem;  // just past the first "autosave", else the first "save"
        if (std::size_t a = name.find("autosave"); a != std::string::npos) {
            stem = a + 8;
        } else if (std::size_t b = name.find("save"); b != std::string::npos) {
            stem = b + 4;
        } else {
            continue;
        }
        if (name.size() < stem + 5) continue;
        const std::string id = name.substr(stem, name.size() - stem - 5);
        auto list = loadDocument("savesRiddles/" + name);
        if (!list || !list->is_array()) {
            engine::log::info("Update51: skipped " + name + ": not a list of saved boards");
            continue;
        }
        bool copied = false;
        if (id.size() <= 5) {
            copied = saveDocument(*list, "thematicRiddles/saves/" + name);
        } else if (id.size() <= 10) {
            auto cut = cutLevel(engine::Json(id));
            if (!cut) {
                engine::log::info("Update51: skipped " + name + ": not an old symbolic riddle id");
                continue;
            }
            for (engine::Json& r : *list) {
                if (!r.is_object() || !r.contains("level")) continue;
                if (auto level = cutLevel(r["level"])) r["level"] = *level;
            }
            copied = saveDocument(*list, "symbolicRiddles/saves/" + name.substr(0, stem) + std::to_string(*cut) + ".json");
        } else if (id.size() <= 32) {
            copied = saveDocument(*list, "usersRiddles/saves/" + name);
        }
        // The old file goes only once its copy is on the disk.
        if (copied) removeDocument("savesRiddles/" + name);
    }
}

void OldRelease::moveOldGeneratedRiddles(const SourceTable& sources) const {
    if (!checkFile("generate")) {
        engine::log::info("Update51: not found <generate>");
        return;
    }
    for (const engine::DirEntry& e : files_.list(files_.documentsPath("generate"))) {
        const std::size_t at = e.name.find("riddleFile");
        if (e.isDirectory || at == std::string::npos || e.name.size() < at + 10 + 5) continue;
        const std::string id = e.name.substr(at + 10, e.name.size() - at - 10 - 5);
        auto n = cutLevel(engine::Json(id));
        auto file = loadDocument("generate/" + e.name);
        // Only what later readers rely on is checked: the category table and the model.
        bool usable = n && file && file->is_object() && file->contains("riddleData") && (*file)["riddleData"].is_object();
        if (usable) {
            const engine::Json& data = (*file)["riddleData"];
            usable = data.contains("categoryes") && data.contains("riddle_model") &&
                     riddles::decodeCategoryTable(data["categoryes"], false).ok() &&
                     riddles::decodeRiddleModel(data["riddle_model"]).ok();
        }
        if (!usable) {
            engine::log::info("Update51: skipped generate/" + e.name + ": not an old generated riddle");
            continue;
        }
        engine::Json& data = (*file)["riddleData"];
        data["level"] = *n;
        const std::string target = "symbolicRiddles/riddles/" + std::to_string(*n) + ".json";
        if (!saveDocument(*file, target)) continue;
        removeDocument("generate/" + e.name);

        // Each value keeps the place of its name in the source riddle: the
        // entry of the same category with the same chooser index.
        auto stored = loadDocument(target);
        if (!stored) continue;
        std::optional<engine::Json> source;
        if ((*stored).contains("numberCategory") && (*stored)["numberCategory"].is_number_integer()) {
            source = sources((*stored)["numberCategory"].get<int>());
        }
        if (!source) {
            engine::log::info("Update51: no source riddle for " + target + "; kept without positionOriginal");
            continue;
        }
        engine::Json& table = (*stored)["riddleData"]["categoryes"];
        for (std::size_t c = 0; c < table.size() && c < source->size(); ++c) {
            for (engine::Json& entry : table[c]) {
                for (const engine::Json& from : (*source)[c]) {
                    if (from.value("index", -1) == entry.value("index", -2)) {
                        entry["positionOriginal"] = from["position"];
                        break;
                    }
                }
            }
        }
        saveDocument(*stored, target);
    }
    engine::Json settings = loadDocument("generate/generationSettings.json").value_or(engine::Json());
    if (!settings.is_object()) settings = engine::Json::object();
    engine::Json times = timeListOf(settings);
    for (engine::Json& r : times) {
        if (r.is_object() && r.contains("level")) {
            if (auto level = cutLevel(r["level"])) r["level"] = *level;
        }
    }
    settings["timeLevels"] = std::move(times);
    if (mergeKindSettings("symbolicRiddles/settings.json", settings) && checkFile("generate/generationSettings.json"))
        removeDocument("generate/generationSettings.json");
}

void OldRelease::updateToRelease51(const SourceTable& sources) const {
    createFoldersForGame();
    moveOldSaves();
    moveOldGeneratedRiddles(sources);

    // The thematic times leave the settings record for their kind's settings file.
    engine::Json times = engine::Json::array();
    for (const engine::Json& old : timeListOf(loadDocument("myData.json").value_or(engine::Json()))) {
        if (old.is_object()) times.push_back(timeRecordOf(old, std::nullopt));
    }
    // The old list is emptied only once the kind's file holds its records.
    if (!mergeKindSettings("thematicRiddles/settings.json", engine::Json{{"timeLevels", std::move(times)}})) return;
    if (auto record = loadDocument("myData.json"); record && record->is_object()) {
        (*record)["timeLevels"] = engine::Json::array();
        saveDocument(*record, "myData.json");
    }
}

namespace {

constexpr const char* ShippedUsersRiddlesList = "lib/usersRiddles/listUsersRiddles.json";

// The riddle files of a users' riddle list, by the hashes of its entries.
// The hash names files: only the exact form may reach a path.
std::vector<std::string> listedRiddleFiles(const engine::Json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const engine::Json& entry : list) {
        if (!entry.is_object() || !entry.contains("hash") || !entry["hash"].is_string()) continue;
        const std::string hash = entry["hash"].get<std::string>();
        if (!riddles::isUsersRiddleHash(hash)) {
            engine::log::info("Update123: skipped an entry whose hash is not 32 hexadecimal characters");
            continue;
        }
        out.push_back(hash + ".json");
    }
    return out;
}

}  // namespace

void OldRelease::updateToRelease123() const {
    auto shipped = files_.readResource(ShippedUsersRiddlesList);
    auto shippedList = shipped ? engine::parseJson(*shipped) : std::nullopt;
    if (!shippedList || !shippedList->is_array()) {
        engine::log::info("Update123: the users' riddles the program carries have no list");
        return;
    }
    // The riddles first: a list on the disk is the mark that every riddle it
    // names was copied. One already there is the player's and stays.
    bool complete = true;
    for (const std::string& file : listedRiddleFiles(*shippedList)) {
        if (checkFile("usersRiddles/riddles/" + file)) continue;
        if (copyFile("lib/usersRiddles/riddles/" + file, Base::Resources, "usersRiddles/riddles/" + file,
                     Base::Documents) == CopyResult::Failed)
            complete = false;
    }
    if (!complete) {
        engine::log::info("Update123: not every users' riddle was copied; the list waits for the next start");
        return;
    }
    if (!checkFile(UsersRiddlesList))
        copyFile(ShippedUsersRiddlesList, Base::Resources, UsersRiddlesList, Base::Documents);
}

bool OldRelease::usersRiddlesListMissing() const {
    auto list = loadDocument(UsersRiddlesList);
    if (!list) return true;
    for (const std::string& file : listedRiddleFiles(*list)) {
        if (!checkFile("usersRiddles/riddles/" + file) && files_.resourceExists("lib/usersRiddles/riddles/" + file))
            return true;
    }
    return false;
}

ReleaseMigrations ReleaseMigrations::of(const OldRelease& o, OldRelease::SourceTable sources) {
    return {[&o] { o.updateToRelease31(); }, [&o] { o.release46(); },
            [&o, sources = std::move(sources)] { o.updateToRelease51(sources); }, [&o] { o.updateToRelease123(); },
            [&o] { return o.usersRiddlesListMissing(); }};
}

void runReleaseMigrations(const ReleaseMigrations& migrations, const SettingsRecord& record, engine::Json& working) {
    using settings::isMissing;
    // The migrations write the record themselves; what they wrote is taken
    // back as the working record so no later write of it undoes their change.
    auto reread = [&] {
        if (auto fresh = record.load()) working = std::move(*fresh);
    };
    if (isMissing(working, "checkUpdateRelease31")) {
        migrations.updateToRelease31();
        reread();
        working["checkUpdateRelease31"] = true;
        record.save(working);
    }
    if (isMissing(working, "checkUpdateRelease46")) {
        migrations.release46();
        working["checkUpdateRelease46"] = true;
        record.save(working);
    }
    reread();
    if (isMissing(working, "checkUpdateRelease51")) {
        migrations.updateToRelease51();
        reread();
        working["checkUpdateRelease51"] = true;
    }
    if (isMissing(working, "checkUpdateRelease121")) {
        working["checkUpdateRelease121"] = false;
        engine::log::info("checkUpdateRelease121=nil");
    }
    if (isMissing(working, "checkUpdateRelease123")) {
        working["checkUpdateRelease123"] = true;
        migrations.updateToRelease123();
        engine::log::info("checkUpdateRelease123=nil");
    } else if (migrations.usersRiddlesListMissing && migrations.usersRiddlesListMissing()) {
        migrations.updateToRelease123();
    }
    record.save(working);
}
