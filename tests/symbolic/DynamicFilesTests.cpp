// The dynamic riddles' stored forms: the choices read from the kind settings,
// the generated riddle list, the creation date and the table's rows.
#include <gtest/gtest.h>

#include "lib/dynamicSymbolics.hpp"

using engine::Json;

TEST(DynamicChoices, AreReadWithTheirDefaultsAndClampedIntoTheirRanges) {
    struct Case {
        const char* what;
        Json settings;
        int usersCount;
        dynamic::Choices expected;
    };
    const Case cases[] = {
        {"the missing-file object", dynamic::settingsWhenMissing(), 3, {2, "thematicsRiddles", 1, 1, 0}},
        {"a file without the keys", Json::object(), 3, {1, "thematicsRiddles", 1, 1, 0}},
        {"stored choices",
         Json{{"countColumns", 4}, {"typeCategories", "usersRiddles"}, {"numberCategoryThematicsRiddles", 77},
              {"numberCategoryUsersRiddles", 2}, {"numberAlgorithm", 9}},
         3,
         {4, "usersRiddles", 77, 2, 9}},
        {"out of range",
         Json{{"countColumns", 9}, {"numberCategoryThematicsRiddles", 400}, {"numberCategoryUsersRiddles", 8}}, 3,
         {5, "thematicsRiddles", 331, 3, 0}},
        {"below range", Json{{"countColumns", 0}, {"numberCategoryThematicsRiddles", -4}}, 3,
         {1, "thematicsRiddles", 1, 1, 0}},
        {"wrong types", Json{{"countColumns", "3"}, {"typeCategories", 2}, {"numberAlgorithm", 1.5}}, 3,
         {1, "thematicsRiddles", 1, 1, 0}},
        {"the users' type without users' riddles",
         Json{{"typeCategories", "usersRiddles"}, {"numberCategoryUsersRiddles", 3}}, 0, {1, "thematicsRiddles", 1, 1, 0}},
        {"an unknown type", Json{{"typeCategories", "templateRiddles"}}, 3, {1, "thematicsRiddles", 1, 1, 0}},
        {"not an object", Json::array(), 3, {1, "thematicsRiddles", 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const dynamic::Choices got = dynamic::readChoices(c.settings, 5, 331, c.usersCount);
        EXPECT_EQ(got.countColumns, c.expected.countColumns);
        EXPECT_EQ(got.typeCategories, c.expected.typeCategories);
        EXPECT_EQ(got.thematic, c.expected.thematic);
        EXPECT_EQ(got.users, c.expected.users);
        EXPECT_EQ(got.numberAlgorithm, c.expected.numberAlgorithm);
    }
}

TEST(DynamicList, KeepsOnlyNumberedEntriesAndRoundTrips) {
    const Json stored = Json::parse(R"([
        {"numberAlgorithm": 1, "dateCreate": "01/02/2026 03:04:05", "countHints": 17},
        {"numberAlgorithm": 0, "dateCreate": "x", "countHints": 3},
        "not an entry",
        {"numberAlgorithm": 2},
        {"numberAlgorithm": 3, "dateCreate": 5, "countHints": "16"}
    ])");
    const std::vector<dynamic::ListEntry> list = dynamic::decodeList(stored);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].countHints, 17);
    EXPECT_EQ(list[1].dateCreate, "");
    EXPECT_EQ(list[2].countHints, 0);
    EXPECT_TRUE(dynamic::decodeList(std::nullopt).empty());
    EXPECT_TRUE(dynamic::decodeList(Json::object()).empty());
    EXPECT_EQ(dynamic::encodeList(list)[0], stored[0]);
    EXPECT_EQ(dynamic::decodeList(dynamic::encodeList(list)).size(), 3u);
}

TEST(DynamicList, DatesArePaddedAndRowsShowTheirOwnTimesNewestFirst) {
    EXPECT_EQ(dynamic::dateCreateText({2026, 3, 7, 9, 5, 4}), "07/03/2026 09:05:04");
    EXPECT_EQ(dynamic::dateCreateText({2026, 12, 31, 23, 59, 59}), "31/12/2026 23:59:59");

    const std::vector<dynamic::ListEntry> list{{1, "a", 16}, {2, "b", 17}, {3, "c", 18}};
    const Json settings = Json::parse(R"({"timeLevels": [
        {"level": 2, "seconds": 3723, "complited": true},
        {"level": 2, "seconds": 10, "complited": false},
        {"level": "1", "seconds": 99, "complited": true},
        {"level": 3, "seconds": 61, "complited": false}]})");
    const std::vector<dynamic::TableRow> rows = dynamic::tableRows(list, settings);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].number, 3);
    EXPECT_EQ(rows[0].seconds, 61);
    EXPECT_FALSE(rows[0].completed);
    EXPECT_EQ(rows[1].seconds, 3723) << "the first record of the level counts";
    EXPECT_TRUE(rows[1].completed);
    EXPECT_EQ(rows[2].seconds, 0) << "a text level is no riddle number";
    EXPECT_FALSE(rows[2].completed);
}
