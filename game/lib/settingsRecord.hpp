// The settings record `myData.json` of the documents folder: the player's
// settings, coin balances, catalogue pages, advert and consent flags, release
// flags and developer-console settings, in one JSON object.
//
// The object is kept as loaded (ordered, unknown keys included): every writer
// re-reads the file, changes its own keys and writes the whole object back,
// so keys it does not know survive and a copy held by a screen never undoes
// another screen's change. Balances are changed only through credit() and
// spend(), which re-read the balance right before they change it.
#pragma once

#include "lib/calendar.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace settings {

inline constexpr const char* FileName = "myData.json";

// A key that is absent or null counts as missing.
bool isMissing(const engine::Json& record, const std::string& key);

// Typed reads for the screens: the stored value when it has the right type
// (and range), else `fallback`.
bool readBool(const engine::Json& record, const std::string& key, bool fallback);
std::int64_t readInt(const engine::Json& record, const std::string& key, std::int64_t fallback);
std::string readText(const engine::Json& record, const std::string& key, const std::string& fallback);
// The record's `language` when it is one of the twelve interface languages.
std::optional<std::string> readLanguage(const engine::Json& record);

// The record of a first start, keys in their stored order.
engine::Json firstRunDefaults(const std::string& language, const std::string& recorderPath);

// What the repairs need from outside: the users' riddles filter file (an
// empty object when it is missing), the release-28 migration, and the
// installation's recorder path.
struct RepairContext {
    std::function<engine::Json()> loadFilters;
    std::function<void()> updateToRelease28;
    std::string recorderPath;
};

// Fills missing keys with their repair defaults, in the fixed order, with the
// release-28 step between the filter-file repair and `valuesList`, and turns
// a boolean `symbolicHint` into 1 (true) or 2 (false). A value of the wrong
// type or range counts as missing. Logs "<key>=nil" per repaired key where
// the order says so, and every wrong value.
void applyRepairs(engine::Json& record, const RepairContext& context);

enum class Balance { Coins, Bonus, PDF };
// "countCoins", "countBonus", "countPDF".
const char* balanceKey(Balance b);

// Every balance stays within 0 and this: far more than a player can earn,
// and far from where adding a reward could overflow.
inline constexpr std::int64_t MaxBalance = 1'000'000'000;
// A balance as `record` holds it: 0 when missing or not a whole number >= 0,
// MaxBalance when above it.
std::int64_t storedBalance(const engine::Json& record, Balance b);

}  // namespace settings

class SettingsRecord {
public:
    SettingsRecord(const engine::Files& files, const Calendar& calendar) : files_(files), calendar_(calendar) {}

    enum class StartState { Loaded, Missing, Corrupt };
    struct StartRead {
        StartState state = StartState::Missing;
        engine::Json record;                // the loaded object when Loaded
        std::filesystem::path movedAside;   // where a corrupt file went (empty when it could not be moved)
    };
    // The start-up read: the object, a missing file, or a file that does not
    // decode to an object, which is moved aside to
    // "myData.json.corrupt-<date>" (and logged) so that defaults can take its
    // place without losing it.
    StartRead readAtStart() const;

    // The whole record; nothing when the file is missing or not an object.
    std::optional<engine::Json> load() const;
    // Writes the whole record atomically; false when it could not be written.
    bool save(const engine::Json& record) const;
    // Re-reads the record, lets `change` alter it and writes it back. False
    // (and nothing written) when the record cannot be read or written.
    bool update(const std::function<void(engine::Json&)>& change) const;
    bool set(const std::string& key, engine::Json value) const;

    // The balance as stored now (storedBalance of the record on the disk).
    std::int64_t balance(settings::Balance b) const;
    // Adds `amount` (>= 0) to the stored balance, which stops at MaxBalance;
    // the new balance, or nothing when the record could not be read or written.
    std::optional<std::int64_t> credit(settings::Balance b, std::int64_t amount) const;
    // Takes `amount` (>= 0) from the stored balance when it holds that much;
    // false when it does not (nothing changes) or on a failed read or write.
    bool spend(settings::Balance b, std::int64_t amount) const;

    std::filesystem::path path() const { return files_.documentsPath(settings::FileName); }

private:
    const engine::Files& files_;
    const Calendar& calendar_;
};
