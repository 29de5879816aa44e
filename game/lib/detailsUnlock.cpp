#include "lib/detailsUnlock.hpp"

#include "lib/settingsRecord.hpp"

#include <algorithm>

namespace details {

namespace {

std::int64_t coins(const engine::Json& record) { return settings::storedBalance(record, settings::Balance::Coins); }

}  // namespace

bool isUnlocked(const engine::Json& record, const play::LevelKey& key, std::int64_t price) {
    if (price <= 0) return true;
    if (!record.is_object() || !record.contains("buyRiddle") || !record["buyRiddle"].is_array()) return false;
    for (const engine::Json& entry : record["buyRiddle"]) {
        if (entry.is_object() && entry.contains("level") && key.matches(entry["level"])) return true;
    }
    return false;
}

UnlockOutcome applyUnlock(engine::Json& record, const play::LevelKey& key, std::int64_t price) {
    const std::int64_t balance = coins(record);
    if (balance < price) return {false, price - balance};
    record[settings::balanceKey(settings::Balance::Coins)] = balance - price;
    if (!record.contains("buyRiddle") || !record["buyRiddle"].is_array()) record["buyRiddle"] = engine::Json::array();
    engine::Json entry = engine::Json::object();
    entry["level"] = key.toJson();
    entry["price"] = price;
    record["buyRiddle"].push_back(std::move(entry));
    return {true, 0};
}

}  // namespace details
