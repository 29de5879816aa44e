#include "lib/generatorSkletRiddle.hpp"

#include "lib/keepAside.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/staticSymbolicAssembly.hpp"

#include <engine/log.hpp>

#include <algorithm>

namespace console::generator {

namespace {

int intOr(const engine::Json& file, const char* key, int fallback) {
    const auto it = file.find(key);
    return it != file.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// The record stored at the last play of `number`, when there is one that
// reads; one that does not is kept aside and the skeleton is shuffled anew.
std::optional<riddles::AssembledRecord> readStored(const PlayContext& c, int number) {
    const auto path = c.files.documentsPath(storedSkletRiddleFile(number));
    auto file = loadObjectKeptAside(c.files, c.calendar, path, "stored generator skeleton riddle");
    if (!file) return std::nullopt;
    const auto data = file->find("riddleData");
    auto decoded = data != file->end() ? riddles::decodeAssembledRecord(*data)
                                       : riddles::Result<riddles::AssembledRecord>(riddles::Failure{"no riddleData"});
    if (decoded) return std::move(decoded).value();
    const auto kept = keepAside(c.files, c.calendar, path);
    engine::log::warn(storedSkletRiddleFile(number) + ": " + decoded.error() + "; the skeleton is shuffled anew" +
                      (kept ? " (the old file is kept as " + kept->string() + ")" : ""));
    return std::nullopt;
}

}  // namespace

std::string storedSkletRiddleFile(int number) {
    return std::string(SkletRiddlesFolder) + "/" + std::to_string(number) + ".json";
}

SkletSettings readSkletSettings(const std::optional<engine::Json>& file, const SkletRanges& r) {
    SkletSettings s;
    if (!file || !file->is_object()) return s;
    s.numberCategory = std::clamp(intOr(*file, "numberCategory", 1), 1, std::max(1, r.countRiddles));
    s.numberAlgorithm = std::clamp(intOr(*file, "numberAlgorithm", 1), 1, std::max(1, r.listLength));
    s.countColumns = std::clamp(intOr(*file, "countColumns", 3), 1, std::max(1, r.countColumnsMax));
    if (auto t = file->find("timeLevels"); t != file->end() && t->is_array()) s.timeLevels = *t;
    return s;
}

bool solved(const engine::Json& timeLevels, int level) {
    if (!timeLevels.is_array()) return false;
    for (const auto& record : timeLevels) {
        if (!record.is_object()) continue;
        const auto l = record.find("level");
        const auto done = record.find("complited");
        if (l != record.end() && l->is_number_integer() && l->get<int>() == level && done != record.end() &&
            done->is_boolean() && done->get<bool>())
            return true;
    }
    return false;
}

std::optional<engine::Json> loadSkletSettings(const engine::Files& files, const Calendar& calendar) {
    return loadObjectKeptAside(files, calendar, files.documentsPath(SkletSettingsFile), "generator skeleton settings");
}

bool storeChoices(const engine::Files& files, const Calendar& calendar, const SkletSettings& choices) {
    engine::Json file = loadSkletSettings(files, calendar).value_or(engine::Json::object());
    file["numberCategory"] = choices.numberCategory;
    file["numberAlgorithm"] = choices.numberAlgorithm;
    file["countColumns"] = choices.countColumns;
    if (!file.contains("timeLevels") || !file["timeLevels"].is_array()) file["timeLevels"] = engine::Json::array();
    files.makeDir(files.documentsPath("generator"));
    files.makeDir(files.documentsPath("generator/sklets"));
    return files.saveJson(files.documentsPath(SkletSettingsFile), file);
}

bool writeDefaultSettings(const engine::Files& files) {
    const SkletSettings d;
    const engine::Json file = {{"numberCategory", d.numberCategory},
                               {"numberAlgorithm", d.numberAlgorithm},
                               {"countColumns", d.countColumns},
                               {"timeLevels", engine::Json::array()}};
    files.makeDir(files.documentsPath("generator"));
    files.makeDir(files.documentsPath("generator/sklets"));
    return files.saveJson(files.documentsPath(SkletSettingsFile), file);
}

riddles::Result<riddles::AssembledRecord> assembleSkletRiddle(const PlayChoice& choice, const PlayContext& c) {
    const int n = choice.numberAlgorithm;
    const riddles::RiddleModel* model = c.list.entry(n);
    if (!model) return riddles::Failure{"the skeleton list has no skeleton " + std::to_string(n)};
    auto loaded = c.library.loadWithFallback(c.language, choice.numberCategory);
    if (!loaded)
        return riddles::Failure{"thematic riddle " + std::to_string(choice.numberCategory) + ": " + loaded.error()};
    const riddles::RiddleRecord& source = *loaded.value();
    const std::string id = symbolic::riddleId(choice.numberCategory, n);

    std::optional<riddles::AssembledRecord> stored = readStored(c, n);
    riddles::AssembledRecord a = stored.value_or(riddles::AssembledRecord{});
    riddles::RiddleRecord& record = a.record;
    record.categoryes = stored ? symbolic::reReadNames(stored->record.categoryes, source.categoryes)
                               : symbolic::symbolicShuffle(source.categoryes, c.random);
    record.riddle_model = *model;
    const riddles::SentencePatterns patterns = source.generateTexts.value_or(riddles::SentencePatterns{});
    a.flagGenerateTexts = patterns.flagGenerateTexts.value_or(false);
    const riddles::CategoryTable& table = record.categoryes;
    if (choice.symbolicHint) {
        record.data = symbolic::assembleRows(id, "", c.labels, *model, symbolic::numbersOnly(table));
    } else if (*a.flagGenerateTexts) {
        const std::string riddle = "generator skeleton riddle " + std::to_string(n);
        record.data = symbolic::assembleRows(id, symbolic::introductionOf(source), c.labels, *model,
                                             symbolic::sentenceTexts(table, patterns, riddle));
    } else {
        record.data = symbolic::assembleRows(id, symbolic::introductionOf(source), c.labels, *model,
                                             symbolic::numbersOnly(table));
    }
    record.titleCategoryes = symbolic::titlesOf(source);
    a.id = id;
    a.level = n;
    auto finished = symbolic::finish(a);
    if (!finished) return riddles::Failure{"generator skeleton riddle " + std::to_string(n) + ": " + finished.error()};

    const engine::Json file = {{"numberCategoryThematicsRiddles", choice.numberCategory},
                               {"numberCategoryUsersRiddles", 1},
                               {"numberCategoryTemplateRiddles", 1},
                               {"typeCategories", "symbolicRiddles"},
                               {"riddleData", riddles::encodeAssembledRecord(finished.value())},
                               {"countColumns", choice.countColumns}};
    c.files.makeDir(c.files.documentsPath("generator"));
    c.files.makeDir(c.files.documentsPath("generator/sklets"));
    c.files.makeDir(c.files.documentsPath(SkletRiddlesFolder));
    if (!c.files.saveJson(c.files.documentsPath(storedSkletRiddleFile(n)), file))
        engine::log::warn(storedSkletRiddleFile(n) + ": could not be written; the next play shuffles anew");
    return finished;
}

}  // namespace console::generator
