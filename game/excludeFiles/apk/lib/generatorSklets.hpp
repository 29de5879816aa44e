// The generator console's jobs that need no screen: making a batch of new
// riddle models, the registry of every model it ever found new, the skeleton
// list text it writes and the export of the thematic riddles' models.
//
//   uniqueRiddles.json                   the registry: every new condition
//                                        list, in the order it was made
//   generator/sklets/sklet_<count>.json  a batch as a skeleton list
//   thematic_sklets_<count>.json         the thematic riddles' models
//
// A skeleton list text is JSON laid out one line per field: "[" opens the
// list, an entry opens with one tab, its `algo`, `numberRiddle` (and, in the
// thematic export, `index`) and `conditions` stand on lines of two tabs, each
// condition record on a line of three tabs, and "]" closes the list with no
// line break behind it. The text can be placed into the build unchanged as a
// skeleton list.
//
// A batch is written before the registry: when the list text cannot be
// written the registry stays as it was, so no model of the failed run is
// refused later.
#pragma once

#include "excludeFiles/apk/lib/consoleWritten.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/RiddleModel.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace console::generator {

inline constexpr const char* RegistryFile = "uniqueRiddles.json";
inline constexpr const char* SkletsFolder = "generator/sklets";
// The console's register of the list texts it wrote (see consoleWritten.hpp).
inline constexpr const char* WrittenList = "console/generatorWritten.json";

std::string skletListFile(int count);     // generator/sklets/sklet_<count>.json
std::string thematicListFile(int count);  // thematic_sklets_<count>.json

// One entry of a skeleton list text: the model, the number written with it
// and, for the thematic export, its place in the list.
struct ListEntry {
    const riddles::RiddleModel* model = nullptr;
    int number = 0;
    std::optional<int> index;
};
std::string skletListText(const std::vector<ListEntry>& entries);

// Every condition list found new so far. Two lists are the same model when
// they hold the same conditions (all five fields) in any order. Entries of
// the file that do not read as condition lists are kept as they are.
class DuplicateRegistry {
public:
    // Nothing when the file holds something other than a list.
    static std::optional<DuplicateRegistry> fromJson(const std::optional<engine::Json>& json);

    bool holds(const std::vector<riddles::Condition>& conditions) const;
    void add(const std::vector<riddles::Condition>& conditions);
    std::size_t size() const { return json_.size(); }
    const engine::Json& json() const { return json_; }

private:
    static std::string identity(const std::vector<riddles::Condition>& conditions);
    engine::Json json_ = engine::Json::array();
    std::set<std::string> identities_;
};

using LogSink = std::function<void(const std::string& line)>;

// Asks `generate` for models until `count` of them are new to `registry` and
// have exactly one solution once their conditions are shuffled. Every new
// model goes into the registry (also one refused for its solutions); the
// accepted ones, shuffled, are given in order. Stops short after `maxPasses`
// models, so a generator that repeats itself cannot hang the console.
struct Batch {
    std::vector<riddles::RiddleModel> models;
    int duplicates = 0;
    int notUnique = 0;
    bool complete = true;
};
Batch makeBatch(int count, const std::function<riddles::RiddleModel()>& generate, DuplicateRegistry& registry,
                std::mt19937& random, const LogSink& log, long long maxPasses = 0);

struct JobOutcome {
    bool ok = false;
    std::string message;  // one line for the screen and the log
};

// Create: `count` new models numbered from `first`, both as typed into the
// console's fields, written as generator/sklets/sklet_<count>.json and then
// the registry.
JobOutcome create(const std::string& firstText, const std::string& countText, const engine::Files& files,
                  const std::function<riddles::RiddleModel()>& generate, std::mt19937& random, const LogSink& log);

// The models of the thematic riddles 1..countRiddles in English, each with
// its own `numberRiddle` and its `index` in the list; nothing is written when
// one of them is missing.
JobOutcome exportThematic(riddles::RiddleLibrary& library, int countRiddles, const engine::Files& files);

}  // namespace console::generator
