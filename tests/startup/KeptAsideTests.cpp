// Every file of the player's that does not decode is kept aside, byte for
// byte, before a new record takes its place.
#include "startup_rig.hpp"

#include "lib/keepAside.hpp"
#include "lib/savedBoards.hpp"
#include "lib/timeRecords.hpp"
#include "lib/usersRiddlesFiles.hpp"

#include <engine/files.hpp>

#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using engine::Json;

namespace {

const std::string UsersLevel = "0123456789abcdef0123456789abcdef";

play::SavedBoardRecord boardOf(const play::LevelKey& level) {
    play::BoardState board;
    board.fillEmptyLists();
    return {level, board, 12, "05/03/2024 14:07:09"};
}

TEST(KeptAside, EachFileOfThePlayersThatDoesNotDecodeIsKeptBeforeItIsReplaced) {
    struct Case {
        const char* file;
        // Reads the file and writes the new record, as the game does.
        std::function<void(AppContext&)> replace;
        // What the new file holds.
        std::function<bool(const Json&)> written;
    };
    auto timesIn = [](const char* file, play::LevelKey level) {
        return Case{file,
                    [file, level](AppContext& app) {
                        const engine::Files& f = app.runtime.files();
                        play::KindSettingsFile times(f, app.calendar, f.documentsPath(file));
                        EXPECT_FALSE(times.find(level));
                        EXPECT_TRUE(times.write(level, 30, true));
                    },
                    [](const Json& j) { return j["timeLevels"].size() == 1 && j["timeLevels"][0]["seconds"] == 30; }};
    };
    const auto five = *play::LevelKey::number(5);
    const Case cases[] = {
        timesIn("thematicRiddles/settings.json", five),
        timesIn("symbolicRiddles/settings.json", five),
        timesIn("usersRiddles/settings.json", *play::LevelKey::fromJson(Json(UsersLevel))),
        {"thematicRiddles/saves/save5.json",
         [five](AppContext& app) {
             const engine::Files& f = app.runtime.files();
             play::SavedBoards saves(f, app.calendar, f.documentsPath("thematicRiddles/saves"), five);
             EXPECT_TRUE(saves.rows(false).empty());
             EXPECT_EQ(saves.addManual(boardOf(five)), std::optional<int>(1));
         },
         [](const Json& j) { return j.is_array() && j.size() == 1; }},
        {"thematicRiddles/saves/autosave5.json",
         [five](AppContext& app) {
             const engine::Files& f = app.runtime.files();
             play::SavedBoards saves(f, app.calendar, f.documentsPath("thematicRiddles/saves"), five);
             EXPECT_FALSE(saves.restoreAutosave());
             EXPECT_TRUE(saves.autosaving(boardOf(five)));
         },
         [](const Json& j) { return j.is_array() && j.size() == 1; }},
        {"statistics.json", [](AppContext& app) { app.dialogs.updateStatistic(); },
         [](const Json& j) { return j["table"].size() == 1 && j["table"][0]["count"] == 1; }},
        {"usersRiddles/filters.json",
         [](AppContext& app) {
             users::UsersRiddlesFiles files(app.runtime.files(), app.calendar);
             users::FiltersRecord record = files.loadFilters({});
             record.hideComplited = true;
             EXPECT_TRUE(files.saveFilters(record));
         },
         [](const Json& j) { return j.value("hideComplited", false); }},
        {"usersRiddles/listUsersRiddles.json",
         [](AppContext& app) {
             EXPECT_TRUE(users::UsersRiddlesFiles(app.runtime.files(), app.calendar).loadList().empty());
         },
         nullptr},
    };
    // Cut off in the middle, the way a torn copy or a full disk leaves a file.
    const std::string damaged = "{\"timeLevels\": [{\"level\": 5, \"seconds\": 41, \"compl";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        rig::Boot b;
        b.start();
        b.write(c.file, damaged);
        rig::LogCapture log;
        c.replace(b.app);
        const std::string aside = std::string(c.file) + ".corrupt-20240517-101500";
        ASSERT_TRUE(fs::exists(b.docs(aside)));
        EXPECT_EQ(b.read(aside), damaged);
        EXPECT_TRUE(log.contains("kept as " + b.docs(aside).string()));
        // Kept once: the bad text is gone from its place, a new record stands there.
        EXPECT_FALSE(fs::exists(b.docs(aside + "-2")));
        if (c.written) {
            EXPECT_TRUE(c.written(b.json(c.file))) << b.read(c.file);
        } else {
            EXPECT_FALSE(fs::exists(b.docs(c.file)));
        }
    }
}

}  // namespace
