// The launch statistics that start-up counts, and the dialog kit's hide.
#include "startup_rig.hpp"

#include <engine/headless.hpp>
#include <gtest/gtest.h>

using engine::Json;

namespace {

Json day(int y, int m, int d, int count) { return Json{{"year", y}, {"month", m}, {"day", d}, {"count", count}}; }

Json countOnce(const std::optional<std::string>& stored, LocalTime today) {
    rig::Boot b(engine::Json::object(), today);
    if (stored) b.write("statistics.json", *stored);
    b.app.dialogs.updateStatistic();
    return b.json("statistics.json");
}

}  // namespace

TEST(LaunchStatistics, Table) {
    const LocalTime today{2024, 5, 17, 9, 0, 0};
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        Json expected;
    };
    Json eleven = Json::array();
    for (int d = 1; d <= 11; ++d) eleven.push_back(day(2024, 4, d, 1));
    Json tenNewest = Json::array();
    for (int d = 3; d <= 11; ++d) tenNewest.push_back(day(2024, 4, d, 1));
    tenNewest.push_back(day(2024, 5, 17, 1));
    const Case cases[] = {
        {"first launch ever", std::nullopt, Json{{"status", "idle"}, {"table", Json::array({day(2024, 5, 17, 1)})}}},
        {"again today", R"({"status":"idle","table":[{"year":2024,"month":5,"day":17,"count":4}]})",
         Json{{"status", "idle"}, {"table", Json::array({day(2024, 5, 17, 5)})}}},
        {"a handicap counts on", R"({"status":"idle","table":[{"year":2024,"month":5,"day":17,"count":-20}]})",
         Json{{"status", "idle"}, {"table", Json::array({day(2024, 5, 17, -19)})}}},
        {"eleven days keep the ten newest", Json{{"status", "idle"}, {"table", eleven}}.dump(),
         Json{{"status", "idle"}, {"table", tenNewest}}},
        {"entries sorted by date",
         R"({"status":"idle","table":[{"year":2024,"month":5,"day":2,"count":1},{"year":2023,"month":12,"day":31,"count":2}]})",
         Json{{"status", "idle"},
              {"table", Json::array({day(2023, 12, 31, 2), day(2024, 5, 2, 1), day(2024, 5, 17, 1)})}}},
        {"leave stops counting", R"({"status":"leave","table":[]})", Json{{"status", "leave"}, {"table", Json::array()}}},
        {"rateGood stops counting", R"({"status":"rateGood","table":[{"year":2024,"month":5,"day":17,"count":2}]})",
         Json{{"status", "rateGood"}, {"table", Json::array({day(2024, 5, 17, 2)})}}},
        {"rateMax stops counting", R"({"status":"rateMax","table":[]})",
         Json{{"status", "rateMax"}, {"table", Json::array()}}},
        {"an unknown status still counts", R"({"status":"odd","table":[]})",
         Json{{"status", "odd"}, {"table", Json::array({day(2024, 5, 17, 1)})}}},
        {"a record of another form starts afresh", R"({"status":"idle","table":[{"year":"x"}]})",
         Json{{"status", "idle"}, {"table", Json::array({day(2024, 5, 17, 1)})}}},
        {"not JSON starts afresh", "{oops", Json{{"status", "idle"}, {"table", Json::array({day(2024, 5, 17, 1)})}}},
    };
    for (const Case& c : cases) EXPECT_EQ(countOnce(c.stored, today).dump(), c.expected.dump()) << c.name;
}

TEST(LaunchStatistics, TheOldestDayGoesWhenAnEleventhDayCounts) {
    Json table = Json::array();
    for (int d = 10; d >= 1; --d) Dialogs::addStatistic(table, {2024, 1, d, 0, 0, 0});
    Dialogs::outDeadRecords(table);
    EXPECT_EQ(table.size(), 10u);
    EXPECT_EQ(table.front()["day"], 1);
    Dialogs::addStatistic(table, {2024, 2, 1, 0, 0, 0});
    Dialogs::outDeadRecords(table);
    EXPECT_EQ(table.size(), 10u);
    EXPECT_EQ(table.front()["day"], 2);
    EXPECT_EQ(table.back(), day(2024, 2, 1, 1));
}

TEST(DialogKit, OneDialogAtATimeAndEveryHideEffect) {
    rig::Boot b;
    Dialogs& kit = b.app.dialogs;
    engine::SceneManager& scenes = b.rt().scenes();
    struct Case {
        std::variant<int, std::string> effect;
        std::int64_t time;
        bool animated;
    };
    const Case cases[] = {{1, 300, true},       {std::string("alpha"), 300, true}, {2, 300, true},
                          {std::string("up"), 300, true}, {3, 300, true}, {std::string("down"), 300, true},
                          {4, 300, true},       {5, 300, true}, {std::string("right"), 300, true},
                          {0, 300, false},      {std::string("spin"), 300, false}, {1, 0, false}};
    for (const Case& c : cases) {
        engine::Group* g = kit.beginDialog();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(kit.status(), Dialogs::Status::Show);
        EXPECT_EQ(kit.beginDialog(), nullptr);  // one at a time
        kit.finishDialog(&scenes);
        EXPECT_EQ(kit.status(), Dialogs::Status::Idle);
        EXPECT_EQ(kit.beginDialog(), nullptr);
        EXPECT_TRUE(scenes.getVariable("showDialog"));
        // A tap anywhere stops at the dialog.
        EXPECT_TRUE(engine::testkit::tapAt(b.host, {10, 10}));
        kit.hideDialog({c.time, c.effect});
        if (c.animated) {
            EXPECT_EQ(kit.status(), Dialogs::Status::Hide);
            EXPECT_EQ(kit.beginDialog(), nullptr);
            b.host.advance(c.time / 2);
            EXPECT_TRUE(scenes.getVariable("showDialog"));
            b.host.advance(c.time);
        }
        b.host.flush();
        EXPECT_EQ(kit.status(), Dialogs::Status::None);
        EXPECT_FALSE(scenes.getVariable("showDialog"));
        EXPECT_EQ(engine::testkit::find(b.rt(), "dialog"), nullptr);
    }
    // A hide with no dialog shown does nothing.
    kit.hideDialog();
    EXPECT_EQ(kit.status(), Dialogs::Status::None);
}
