#include "lib/dynamicSymbolics.hpp"

#include "lib/oldRelease.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/timeRecords.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/symbolicAssembly.hpp"
#include "lib/utility.hpp"

#include <engine/log.hpp>

#include <algorithm>
#include <cstdio>

namespace dynamic {

namespace {

int intOr(const engine::Json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<long long>();
    if (v < -1000000000LL || v > 1000000000LL) return fallback;
    return static_cast<int>(v);
}

}  // namespace

std::string skletFile(int number) { return std::string(RiddlesFolder) + "/sklet_" + std::to_string(number) + ".json"; }
std::string storedFile(int number) { return std::string(RiddlesFolder) + "/" + std::to_string(number) + ".json"; }

engine::Json settingsWhenMissing() {
    return engine::Json{{"numberCategory", 1}, {"numberAlgorithm", 0}, {"timeLevels", engine::Json::array()},
                        {"countColumns", 2}};
}

Choices readChoices(const engine::Json& settings, int columnsMax, int thematicCount, int usersCount) {
    Choices c;
    c.countColumns = std::clamp(intOr(settings, "countColumns", 1), 1, std::max(1, columnsMax));
    c.thematic = std::clamp(intOr(settings, "numberCategoryThematicsRiddles", 1), 1, std::max(1, thematicCount));
    c.users = std::clamp(intOr(settings, "numberCategoryUsersRiddles", 1), 1, std::max(1, usersCount));
    c.numberAlgorithm = std::max(0, intOr(settings, "numberAlgorithm", 0));
    auto type = settings.is_object() ? settings.find("typeCategories") : settings.end();
    const bool users = settings.is_object() && type != settings.end() && type->is_string() && *type == UsersType;
    // Without users' riddles there is nothing to choose among them.
    c.typeCategories = users && usersCount > 0 ? UsersType : ThematicType;
    return c;
}

std::vector<ListEntry> decodeList(const std::optional<engine::Json>& json) {
    std::vector<ListEntry> list;
    if (!json || !json->is_array()) return list;
    for (const engine::Json& e : *json) {
        const int n = intOr(e, "numberAlgorithm", 0);
        if (n <= 0) continue;
        ListEntry entry;
        entry.numberAlgorithm = n;
        if (auto d = e.find("dateCreate"); d != e.end() && d->is_string()) entry.dateCreate = d->get<std::string>();
        entry.countHints = std::max(0, intOr(e, "countHints", 0));
        list.push_back(std::move(entry));
    }
    return list;
}

engine::Json encodeList(const std::vector<ListEntry>& list) {
    engine::Json out = engine::Json::array();
    for (const ListEntry& e : list)
        out.push_back({{"numberAlgorithm", e.numberAlgorithm}, {"dateCreate", e.dateCreate}, {"countHints", e.countHints}});
    return out;
}

std::string dateCreateText(const LocalTime& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return text;
}

std::vector<TableRow> tableRows(const std::vector<ListEntry>& list, const engine::Json& settings) {
    std::vector<play::TimeRecord> times;
    if (settings.is_object())
        if (auto it = settings.find("timeLevels"); it != settings.end() && it->is_array())
            for (const engine::Json& t : *it)
                if (auto r = play::decodeTimeRecord(t)) times.push_back(*r);
    std::vector<TableRow> rows;
    for (auto e = list.rbegin(); e != list.rend(); ++e) {
        TableRow row{e->numberAlgorithm, e->dateCreate, e->countHints};
        const auto key = play::LevelKey::number(e->numberAlgorithm);
        auto t = std::find_if(times.begin(), times.end(), [&](const play::TimeRecord& r) { return key && r.level == *key; });
        if (t != times.end()) {
            row.seconds = t->seconds;
            row.completed = t->complited;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

riddles::Result<Source> resolveSource(const SourceChoice& choice, const Services& services) {
    if (choice.typeCategories == UsersType) {
        if (auto record = services.users(choice.users)) return Source{std::move(*record), choice.users, true};
        engine::log::warn("dynamicSymbolicsRiddles: users' riddle " + std::to_string(choice.users) +
                          " cannot be read; thematic riddle " + std::to_string(choice.thematic) + " lends the names");
    }
    if (auto record = services.thematic(choice.thematic)) return Source{std::move(*record), choice.thematic, false};
    return riddles::Failure{"thematic riddle " + std::to_string(choice.thematic) + " cannot be read"};
}

riddles::Result<int> createRiddle(const Services& services, std::function<riddles::RiddleModel()> generate) {
    std::vector<ListEntry> list = decodeList(services.utility.loadTable(ListFile));
    const int n = static_cast<int>(list.size()) + 1;
    riddles::RiddleModel model = generate();
    Utility::shuffleTable(model.conditions, services.random);
    engine::Json json = riddles::encodeRiddleModel(model);
    json["dateCreate"] = dateCreateText(services.calendar.localTime());
    json["countHints"] = model.conditions.size();
    if (!services.utility.saveTable(json, skletFile(n)))
        return riddles::Failure{"the model of riddle " + std::to_string(n) + " could not be written"};
    // The list copies what the model file holds.
    const engine::Json written = services.utility.loadTable(skletFile(n)).value_or(engine::Json::object());
    ListEntry entry;
    entry.numberAlgorithm = n;
    if (auto d = written.find("dateCreate"); d != written.end() && d->is_string()) entry.dateCreate = d->get<std::string>();
    entry.countHints = std::max(0, intOr(written, "countHints", 0));
    list.push_back(std::move(entry));
    if (!services.utility.saveTable(encodeList(list), ListFile))
        return riddles::Failure{"the generated riddle list could not be written"};
    return n;
}

engine::Json deleteRiddles(const Services& services) {
    services.files.deleteContent(RiddlesFolder);
    services.files.deleteContent(SavesFolder);
    engine::Json settings = services.utility.loadTable(SettingsFile).value_or(engine::Json::object());
    if (!settings.is_object()) settings = engine::Json::object();
    settings["timeLevels"] = engine::Json::array();
    if (!services.utility.saveTable(settings, SettingsFile))
        engine::log::warn("dynamicSymbolicsRiddles: the settings could not be written");
    if (!services.utility.saveTable(engine::Json::array(), ListFile))
        engine::log::warn("dynamicSymbolicsRiddles: the generated riddle list could not be written");
    return settings;
}

riddles::Result<riddles::AssembledRecord> createRiddles(int n, const StartChoices& choices, engine::Json& settings,
                                                        const Labels& labels, const Services& services) {
    auto resolved = resolveSource(choices.source, services);
    if (!resolved) return riddles::Failure{resolved.error()};
    const Source& source = resolved.value();
    const std::string id = symbolic::riddleId(source.number, n);

    // The record as stored at the last start, when there is one that reads.
    std::optional<riddles::AssembledRecord> stored;
    if (auto file = services.utility.loadTable(storedFile(n)); file && file->is_object() && file->contains("riddleData")) {
        auto decoded = riddles::decodeAssembledRecord((*file)["riddleData"]);
        if (decoded) stored = std::move(decoded).value();
        else engine::log::warn("dynamicSymbolicsRiddles: stored riddle " + std::to_string(n) + ": " + decoded.error());
    }

    auto modelJson = services.utility.loadTable(skletFile(n));
    if (!modelJson) return riddles::Failure{"the model of riddle " + std::to_string(n) + " is missing"};
    auto model = riddles::decodeRiddleModel(*modelJson);
    if (!model) return riddles::Failure{"the model of riddle " + std::to_string(n) + ": " + model.error()};

    riddles::AssembledRecord assembled = stored.value_or(riddles::AssembledRecord{});
    riddles::RiddleRecord& record = assembled.record;
    if (stored && stored->id == id) {
        // Same source: the names stay as stored, whatever the language now.
    } else if (stored) {
        record.categoryes = riddles::reReadNames(stored->record.categoryes, source.record.categoryes);
    } else {
        record.categoryes = riddles::symbolicShuffle(source.record.categoryes, services.random);
    }
    record.riddle_model = std::move(model).value();
    record.data = symbolic::assembleRows(id, "-", {labels.riddle, labels.question, labels.hints}, record.riddle_model,
                                         symbolic::numbersOnly(record.categoryes));
    record.titleCategoryes = symbolic::titlesOf(source.record);
    record.price.reset();
    record.generateTexts.reset();
    assembled.flagGenerateTexts.reset();
    assembled.id = id;
    assembled.level = n;
    auto checked = symbolic::finish(assembled);
    if (!checked) return riddles::Failure{"riddle " + std::to_string(n) + ": " + checked.error()};
    riddles::AssembledRecord finished = std::move(checked).value();

    settings["numberCategoryThematicsRiddles"] = choices.source.thematic;
    settings["numberCategoryUsersRiddles"] = choices.source.users;
    settings["typeCategories"] = choices.source.typeCategories;
    settings["numberAlgorithm"] = n;
    settings["countColumns"] = choices.countColumns;
    if (!services.utility.saveTable(settings, SettingsFile))
        engine::log::warn("dynamicSymbolicsRiddles: the settings could not be written");

    engine::Json file = {{"numberCategoryThematicsRiddles", choices.source.thematic},
                         {"numberCategoryUsersRiddles", choices.source.users},
                         {"typeCategories", choices.source.typeCategories},
                         {"numberAlgorithm", n},
                         {"riddleData", riddles::encodeAssembledRecord(finished)},
                         {"countColumns", choices.countColumns}};
    if (!services.utility.saveTable(file, storedFile(n))) {
        engine::log::warn("dynamicSymbolicsRiddles: riddle " + std::to_string(n) + " could not be stored");
        return finished;
    }
    // Play receives the record as the file holds it.
    if (auto back = services.utility.loadTable(storedFile(n)); back && back->contains("riddleData"))
        if (auto read = riddles::decodeAssembledRecord((*back)["riddleData"])) return read;
    return finished;
}

}  // namespace dynamic
