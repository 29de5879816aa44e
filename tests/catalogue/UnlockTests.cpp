// The unlock of a coin-priced riddle on a settings record.
#include <gtest/gtest.h>

#include "lib/detailsUnlock.hpp"

using engine::Json;

namespace {
play::LevelKey number(long long n) { return play::LevelKey::number(n).value(); }
}  // namespace

TEST(RiddleUnlock, CoinsDecideAndOnlyASuccessChangesTheRecord) {
    struct Case {
        const char* what;
        Json before;
        std::int64_t price;
        bool unlocked;
        std::int64_t shortfall;
        Json after;  // null: unchanged
    };
    const Case cases[] = {
        {"one coin short", {{"countCoins", 9}, {"language", "en"}}, 10, false, 1, nullptr},
        {"seven coins for ten", {{"countCoins", 7}}, 10, false, 3, nullptr},
        {"exactly enough",
         {{"countCoins", 10}, {"language", "en"}},
         10,
         true,
         0,
         {{"countCoins", 0}, {"language", "en"}, {"buyRiddle", Json::array({{{"level", 12}, {"price", 10}}})}}},
        {"a second purchase is appended",
         {{"buyRiddle", Json::array({{{"level", 3}, {"price", 30}}})}, {"countCoins", 45}},
         30,
         true,
         0,
         {{"buyRiddle", Json::array({{{"level", 3}, {"price", 30}}, {{"level", 12}, {"price", 30}}})}, {"countCoins", 15}}},
        {"a balance that is no number counts as none", {{"countCoins", "100"}}, 10, false, 10, nullptr},
        {"no balance", Json::object(), 10, false, 10, nullptr},
        {"a buyRiddle that is no list is started afresh",
         {{"countCoins", 20}, {"buyRiddle", "x"}},
         20,
         true,
         0,
         {{"countCoins", 0}, {"buyRiddle", Json::array({{{"level", 12}, {"price", 20}}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json record = c.before;
        const auto outcome = details::applyUnlock(record, number(12), c.price);
        EXPECT_EQ(outcome.unlocked, c.unlocked);
        EXPECT_EQ(outcome.shortfall, c.shortfall);
        EXPECT_EQ(record.dump(), (c.after.is_null() ? c.before : c.after).dump());
        EXPECT_EQ(details::isUnlocked(record, number(12), c.price), c.unlocked);
    }
}

TEST(RiddleUnlock, AnEntryUnlocksOnlyItsOwnRiddle) {
    const std::string hash = "0123456789abcdef0123456789abcdef";
    Json record{{"buyRiddle", Json::array({{{"level", 12}, {"price", 10}}, {{"level", hash}, {"price", 20}}})}};
    EXPECT_TRUE(details::isUnlocked(record, number(12), 10));
    EXPECT_FALSE(details::isUnlocked(record, number(13), 10));
    EXPECT_TRUE(details::isUnlocked(record, play::LevelKey::hash(hash).value(), 20));
    // A users' riddle standing twelfth in its list is not the thematic riddle 12.
    EXPECT_FALSE(details::isUnlocked(record, play::LevelKey::hash("ffffffffffffffffffffffffffffffff").value(), 20));
    EXPECT_FALSE(details::isUnlocked(Json{{"buyRiddle", Json::array({{{"level", "12"}}})}}, number(12), 10));
    // Free riddles need no entry.
    EXPECT_TRUE(details::isUnlocked(Json::object(), number(13), 0));
}
