#include "excludeFiles/apk/lib/generatorSklets.hpp"

#include "excludeFiles/apk/lib/classicAlgoritmCreateSkletsSolve.hpp"
#include "excludeFiles/apk/lib/translatorTables.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/utility.hpp"

#include <engine/log.hpp>

#include <algorithm>

namespace console::generator {

namespace fs = std::filesystem;

namespace {

// The largest batch one press makes: Create runs to its end before the
// screen reacts again.
constexpr int MaxCount = 10000;

std::string conditionKey(const riddles::Condition& c) {
    return std::to_string(c.attribute1) + ',' + std::to_string(c.value1) + ',' + std::to_string(c.attribute2) + ',' +
           std::to_string(c.value2) + ',' + std::string(riddles::actionName(c.action));
}

std::string conditionLine(const riddles::Condition& c) {
    return "\t\t\t{\"attribute1\": " + std::to_string(c.attribute1) + ", \"value1\": " + std::to_string(c.value1) +
           ", \"attribute2\": " + std::to_string(c.attribute2) + ", \"value2\": " + std::to_string(c.value2) +
           ", \"action\": " + engine::Json(std::string(riddles::actionName(c.action))).dump() + "}";
}

riddles::Result<int> typedNumber(const std::string& text, const char* what, int low, int high) {
    auto n = translator::fieldNumber(text);
    if (!n) return riddles::Failure{std::string(what) + ": " + n.error()};
    if (!n.value()) return riddles::Failure{std::string(what) + ": the field is empty"};
    const int v = *n.value();
    if (v < low || v > high)
        return riddles::Failure{std::string(what) + ": " + std::to_string(v) + " is not " + std::to_string(low) + ".." +
                                std::to_string(high)};
    return v;
}

JobOutcome failed(std::string message) {
    engine::log::warn("consoleGeneratorSklets: " + message);
    return {false, std::move(message)};
}

}  // namespace

std::string skletListFile(int count) { return std::string(SkletsFolder) + "/sklet_" + std::to_string(count) + ".json"; }
std::string thematicListFile(int count) { return "thematic_sklets_" + std::to_string(count) + ".json"; }

std::string skletListText(const std::vector<ListEntry>& entries) {
    std::string out = "[\n";
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const ListEntry& entry = entries[e];
        out += "\t{\n";
        out += "\t\t\"algo\": " + engine::Json(entry.model->algo).dump() + ",\n";
        out += "\t\t\"numberRiddle\": " + std::to_string(entry.number) + ",\n";
        if (entry.index) out += "\t\t\"index\": " + std::to_string(*entry.index) + ",\n";
        out += "\t\t\"conditions\": [\n";
        const auto& conditions = entry.model->conditions;
        for (std::size_t i = 0; i < conditions.size(); ++i)
            out += conditionLine(conditions[i]) + (i + 1 < conditions.size() ? ",\n" : "\n");
        out += "\t\t]\n";
        out += e + 1 < entries.size() ? "\t},\n" : "\t}\n";
    }
    return out + "]";
}

// --- the registry ---------------------------------------------------------

std::string DuplicateRegistry::identity(const std::vector<riddles::Condition>& conditions) {
    std::vector<std::string> keys;
    keys.reserve(conditions.size());
    for (const auto& c : conditions) keys.push_back(conditionKey(c));
    std::sort(keys.begin(), keys.end());
    std::string out;
    for (const auto& k : keys) out += k + ';';
    return out;
}

std::optional<DuplicateRegistry> DuplicateRegistry::fromJson(const std::optional<engine::Json>& json) {
    DuplicateRegistry r;
    if (!json) return r;
    if (!json->is_array()) return std::nullopt;
    r.json_ = *json;
    for (const auto& list : r.json_) {
        if (!list.is_array()) continue;
        std::vector<riddles::Condition> conditions;
        bool readable = true;
        for (const auto& c : list) {
            auto decoded = riddles::decodeCondition(c);
            if (!decoded) {
                readable = false;
                break;
            }
            conditions.push_back(std::move(decoded).value());
        }
        if (readable) r.identities_.insert(identity(conditions));
    }
    return r;
}

bool DuplicateRegistry::holds(const std::vector<riddles::Condition>& conditions) const {
    return identities_.count(identity(conditions)) > 0;
}

void DuplicateRegistry::add(const std::vector<riddles::Condition>& conditions) {
    engine::Json list = engine::Json::array();
    for (const auto& c : conditions)
        list.push_back({{"attribute1", c.attribute1},
                        {"value1", c.value1},
                        {"attribute2", c.attribute2},
                        {"value2", c.value2},
                        {"action", std::string(riddles::actionName(c.action))}});
    json_.push_back(std::move(list));
    identities_.insert(identity(conditions));
}

// --- the jobs -----------------------------------------------------------------

Batch makeBatch(int count, const std::function<riddles::RiddleModel()>& generate, DuplicateRegistry& registry,
                std::mt19937& random, const LogSink& log, long long maxPasses) {
    if (maxPasses <= 0) maxPasses = 1000LL * (count + 1);
    Batch batch;
    for (long long pass = 0; static_cast<int>(batch.models.size()) < count; ++pass) {
        if (pass >= maxPasses) {
            batch.complete = false;
            break;
        }
        riddles::RiddleModel model = generate();
        if (registry.holds(model.conditions)) {
            ++batch.duplicates;
            continue;
        }
        registry.add(model.conditions);
        Utility::shuffleTable(model.conditions, random);
        if (ClassicAlgoritmCreateSkletsSolve::countSolutions(model.conditions, 2) != 1) {
            ++batch.notUnique;
            continue;
        }
        batch.models.push_back(std::move(model));
        if (log) {
            log("");
            log("Сформовано скелет для загадки № " + std::to_string(batch.models.size()));
        }
    }
    return batch;
}

JobOutcome create(const std::string& firstText, const std::string& countText, const engine::Files& files,
                  const std::function<riddles::RiddleModel()>& generate, std::mt19937& random, const LogSink& log) {
    auto first = typedNumber(firstText, "first number", 1, 99999);
    if (!first) return failed(first.error() + "; nothing made");
    auto count = typedNumber(countText, "number of skeletons", 0, MaxCount);
    if (!count) return failed(count.error() + "; nothing made");

    const fs::path registryPath = files.documentsPath(RegistryFile);
    std::optional<engine::Json> stored;
    if (files.exists(registryPath)) {
        stored = files.loadJson(registryPath);
        if (!stored) return failed(std::string(RegistryFile) + " does not read as JSON; left as it is, nothing made");
    }
    auto registry = DuplicateRegistry::fromJson(stored);
    if (!registry) return failed(std::string(RegistryFile) + " is not a list; left as it is, nothing made");

    Batch batch = makeBatch(count.value(), generate, *registry, random, log);
    std::vector<ListEntry> entries;
    for (std::size_t p = 0; p < batch.models.size(); ++p)
        entries.push_back({&batch.models[p], first.value() + static_cast<int>(p), std::nullopt});
    const int made = static_cast<int>(entries.size());

    files.makeDir(files.documentsPath("generator"));
    files.makeDir(files.documentsPath(SkletsFolder));
    const fs::path target = files.documentsPath(skletListFile(made));
    WriteOutcome w = writeRegistered({{target, skletListText(entries)}}, files, WrittenList, "");
    if (!w.ok) {
        engine::log::warn("File error: " + w.message);
        return {false, "File error: " + w.message + "; the registry is left as it was"};
    }
    if (!files.saveJson(registryPath, registry->json()))
        return failed("written " + skletListFile(made) + ", but " + RegistryFile + " could not be written");

    const std::string name = skletListFile(made);
    std::string message = "Written: " + name + " (" + std::to_string(made) + " skeletons, " +
                          std::to_string(first.value()) + " to " + std::to_string(first.value() + made - 1) + "; " +
                          std::to_string(batch.duplicates) + " repeated, " + std::to_string(batch.notUnique) +
                          " without one solution)";
    if (made == 0) message = "Written: " + name + " (no skeletons)";
    if (!batch.complete) return failed(message + "; the generator gave no new model for too long");
    engine::log::info("consoleGeneratorSklets: " + message);
    return {true, message};
}

JobOutcome exportThematic(riddles::RiddleLibrary& library, int countRiddles, const engine::Files& files) {
    std::vector<riddles::RiddleModel> models;
    models.reserve(static_cast<std::size_t>(countRiddles));
    for (int n = 1; n <= countRiddles; ++n) {
        auto record = library.load("en", n);
        if (!record) return failed("riddle_en_" + std::to_string(n) + ": " + record.error() + "; nothing written");
        models.push_back(record.value()->riddle_model);
    }
    std::vector<ListEntry> entries;
    for (std::size_t p = 0; p < models.size(); ++p)
        entries.push_back({&models[p], models[p].numberRiddle.value_or(0), static_cast<int>(p) + 1});
    const fs::path target = files.documentsPath(thematicListFile(static_cast<int>(models.size())));
    WriteOutcome w = writeRegistered({{target, skletListText(entries)}}, files, WrittenList,
                                     "Written: " + thematicListFile(static_cast<int>(models.size())) + " (" +
                                         std::to_string(models.size()) + " models, each with its index)");
    if (!w.ok) {
        engine::log::warn("File error: " + w.message);
        return {false, "File error: " + w.message};
    }
    engine::log::info("consoleGeneratorSklets: " + w.message);
    return {true, w.message};
}

}  // namespace console::generator
