// Coin-priced riddles: whether a riddle is unlocked and the unlock itself,
// over a settings record. `buyRiddle` lists every unlock as {level, price};
// an entry unlocks its riddle for good, in every language.
//
// The key of an unlock is the riddle's key: a thematic riddle's number, a
// users' riddle's hash. Users' riddles are keyed by hash because their list
// number is only their place in the users' list, which the thematic numbers
// share: keyed by number, buying thematic riddle 5 would unlock the users'
// riddle that happens to stand fifth.
#pragma once

#include "lib/play/levelKey.hpp"

#include <engine/json.hpp>

#include <cstdint>

namespace details {

// True when `price` is 0 or less, or `buyRiddle` of the record holds an entry
// whose `level` is `key`.
bool isUnlocked(const engine::Json& settingsRecord, const play::LevelKey& key, std::int64_t price);

struct UnlockOutcome {
    bool unlocked = false;
    std::int64_t shortfall = 0;  // coins missing when not unlocked
};

// The unlock on a record read right before it: with `countCoins` at least
// `price`, the coins are taken and {level, price} is appended to `buyRiddle`
// (made a list first when absent or not a list); otherwise the record stays
// as it is and the outcome names the missing coins. A missing or malformed
// balance counts as 0 coins.
UnlockOutcome applyUnlock(engine::Json& settingsRecord, const play::LevelKey& key, std::int64_t price);

}  // namespace details
