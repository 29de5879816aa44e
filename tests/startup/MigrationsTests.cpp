// Release migrations: an install from before release 28 ends in exactly the
// expected tree after one start, and a second start changes nothing; the
// single moves of release 51 on an install that already had release 28.
#include "startup_rig.hpp"
#include "support/DocumentsLayout.hpp"

#include "lib/settingsRecord.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::Json;

namespace {

const std::string UserHash = "0123456789abcdef0123456789abcdef";

// Every file below the documents folder with its bytes, by relative path;
// folders as "name/" with no bytes.
std::map<std::string, std::string> tree(rig::Boot& b) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(b.docs())) {
        std::string rel = fs::relative(e.path(), b.docs()).generic_string();
        out[e.is_directory() ? rel + "/" : rel] = e.is_directory() ? "" : b.read(rel);
    }
    return out;
}

// An old symbolic riddle that borrows the categories of riddle `source`, with
// the chooser indexes of its entries rotated so that positionOriginal differs
// from position.
Json oldGeneratedRiddle(rig::Boot& b, int source, const std::string& id) {
    Json src = Json::parse(b.host.files().readText(harness::shippedData() / ("lib/riddles/riddle_en_" + std::to_string(source) + ".json")).value());
    Json data = src;
    data["level"] = id;
    for (Json& list : data["categoryes"]) {
        for (Json& entry : list) {
            int index = entry["index"].get<int>();
            if (index >= 2) entry["index"] = 2 + (index - 2 + 1) % 5;
        }
    }
    return Json{{"numberCategory", source}, {"riddleData", data}};
}

Json oldRecordWithoutFlags() {
    Json r = settings::firstRunDefaults("en", "rec");
    for (const char* f : {"checkUpdateRelease28", "checkUpdateRelease31", "checkUpdateRelease46", "checkUpdateRelease51",
                          "checkUpdateRelease121", "checkUpdateRelease123"}) {
        r.erase(f);
    }
    r["timeLevels"] = Json::array({Json{{"level", 1}, {"seconds", 100}, {"complited", false}, {"stars", 3}},
                                   Json{{"level", 2}, {"seconds", 50}}});
    return r;
}

std::set<std::string> shippedUsersRiddleFiles() {
    std::set<std::string> out;
    auto list = Json::parse(engine::Files({}, harness::shippedData()).readResource("lib/usersRiddles/listUsersRiddles.json").value_or("[]"));
    for (const Json& e : list) out.insert("usersRiddles/riddles/" + e["hash"].get<std::string>() + ".json");
    return out;
}

}  // namespace

TEST(Migrations, AnInstallFromBeforeRelease28EndsInTheExpectedTree) {
    rig::Boot b;
    b.write("myData.json", oldRecordWithoutFlags().dump());
    Json genSettings{{"numberCategory", 3}, {"numberAlgorithm", 12}, {"actuality", true},
                     {"timeLevels", Json::array({Json{{"level", "0000300012"}, {"seconds", 9}, {"complited", true}}})}};
    b.write("generate/generationSettings.json", genSettings.dump());
    // Source 3, skeleton 12 lies in the range release 28 deletes; source 58 does not.
    b.write("generate/riddleFile0000300012.json", oldGeneratedRiddle(b, 3, "0000300012").dump());
    b.write("generate/riddleFile0005800007.json", oldGeneratedRiddle(b, 4, "0005800007").dump());
    b.write("generate/notes.txt", "no copy of it is made, so it stays");
    Json board{{"level", 5800007}, {"mas_index", Json::array()}};
    b.write("savesRiddles/autosave7.json", Json::array({Json{{"level", 7}}}).dump());
    b.write("savesRiddles/save300012.json", Json::array({Json{{"level", 300012}}}).dump());
    b.write("savesRiddles/save5800007.json", Json::array({board}).dump());
    b.write("savesRiddles/save" + UserHash + ".json", Json::array({Json{{"level", UserHash}}}).dump());
    b.write("savesRiddles/broken.json", "{not json");

    b.start();
    auto first = tree(b);

    std::set<std::string> expected = {
        "myData.json", "statistics.json",
        "thematicRiddles/settings.json", "thematicRiddles/saves/autosave7.json",
        "symbolicRiddles/settings.json", "symbolicRiddles/riddles/7.json", "symbolicRiddles/saves/save7.json",
        "usersRiddles/settings.json", "usersRiddles/saves/save" + UserHash + ".json",
    };
    if (engine::Files({}, harness::shippedData()).resourceExists("lib/usersRiddles/listUsersRiddles.json")) {
        expected.insert("usersRiddles/listUsersRiddles.json");
    }
    for (const auto& f : shippedUsersRiddleFiles()) expected.insert(f);
    for (const char* folder : {"generate", "savesRiddles"}) expected.insert(std::string(folder) + "/");
    // What was not copied is not removed.
    expected.insert("generate/notes.txt");
    expected.insert("savesRiddles/broken.json");
    for (std::string_view folder : harness::DocumentsFolders) expected.insert(std::string(folder) + "/");
    std::set<std::string> got;
    for (const auto& [path, bytes] : first) got.insert(path);
    EXPECT_EQ(got, expected);

    Json r = b.record();
    for (const char* f : {"checkUpdateRelease28", "checkUpdateRelease31", "checkUpdateRelease46",
                          "checkUpdateRelease51", "checkUpdateRelease123"}) {
        EXPECT_EQ(r[f], true) << f;
    }
    EXPECT_EQ(r["timeLevels"], Json::array());
    // Release 31 ran before 51: every moved thematic time is solved, reduced to three keys.
    EXPECT_EQ(b.json("thematicRiddles/settings.json"),
              (Json{{"timeLevels", Json::array({Json{{"level", 1}, {"seconds", 100}, {"complited", true}},
                                                Json{{"level", 2}, {"seconds", 50}, {"complited", true}}})}}));
    // Release 28 emptied the old symbolic times before 51 moved the settings.
    Json sym = b.json("symbolicRiddles/settings.json");
    EXPECT_EQ(sym["timeLevels"], Json::array());
    EXPECT_EQ(sym["numberAlgorithm"], 12);
    EXPECT_EQ(b.json("symbolicRiddles/saves/save7.json")[0]["level"], 7);
    EXPECT_EQ(b.json("usersRiddles/settings.json"), (Json{{"timeLevels", Json::array()}}));

    // A second start on the same folder changes no byte (but the launch count).
    auto before = first;
    rig::Boot second;
    fs::remove_all(second.docs());
    fs::copy(b.docs(), second.docs(), fs::copy_options::recursive);
    second.start();
    auto after = tree(second);
    before.erase("statistics.json");
    after.erase("statistics.json");
    EXPECT_EQ(before, after);
}

TEST(Migrations, Release51MovesEachOldFileOnAnInstallThatHadRelease28) {
    rig::Boot b;
    Json record = oldRecordWithoutFlags();
    record["checkUpdateRelease28"] = true;
    record["checkUpdateRelease31"] = true;
    record.erase("timeLevels");
    b.write("myData.json", record.dump());
    b.write("savesRiddles/autosave7.json", Json::array({Json{{"level", 7}, {"x", 1}}}).dump());
    b.write("savesRiddles/save300012.json", Json::array({Json{{"level", 300012}}, Json{{"level", "0000300012"}}}).dump());
    b.write("savesRiddles/save" + UserHash + ".json", Json::array({Json{{"level", UserHash}}}).dump());
    b.write("generate/riddleFile0000300012.json", oldGeneratedRiddle(b, 3, "0000300012").dump());
    b.start();

    EXPECT_EQ(b.read("thematicRiddles/saves/autosave7.json"), Json::array({Json{{"level", 7}, {"x", 1}}}).dump());
    Json moved = b.json("symbolicRiddles/saves/save12.json");
    EXPECT_EQ(moved[0]["level"], 12);
    EXPECT_EQ(moved[1]["level"], 12);
    EXPECT_TRUE(fs::exists(b.docs("usersRiddles/saves/save" + UserHash + ".json")));

    Json riddle = b.json("symbolicRiddles/riddles/12.json");
    EXPECT_EQ(riddle["riddleData"]["level"], 12);
    Json source = Json::parse(b.host.files().readText(harness::shippedData() / "lib/riddles/riddle_en_3.json").value());
    for (size_t c = 0; c < 5; ++c) {
        for (const Json& entry : riddle["riddleData"]["categoryes"][c]) {
            ASSERT_TRUE(entry.contains("positionOriginal"));
            for (const Json& from : source["categoryes"][c]) {
                if (from["index"] == entry["index"]) {
                    EXPECT_EQ(entry["positionOriginal"], from["position"]);
                }
            }
        }
    }
    EXPECT_TRUE(b.host.files().list(b.docs("savesRiddles")).empty());
    EXPECT_TRUE(b.host.files().list(b.docs("generate")).empty());
    // Without the legacy generation settings, the symbolic settings file is still written empty.
    EXPECT_EQ(b.json("symbolicRiddles/settings.json")["timeLevels"], Json::array());
}

TEST(Migrations, Release31WithoutTimesWritesNothing) {
    rig::Boot b;
    Json record{{"language", "en"}};
    b.write("myData.json", record.dump());
    OldRelease(b.host.files()).updateToRelease31();
    EXPECT_EQ(b.read("myData.json"), record.dump());
}

TEST(Migrations, AnOldRiddleWithoutItsSourceMovesWithoutPositionOriginal) {
    rig::Boot b;
    rig::LogCapture log;
    b.write("generate/riddleFile0005800009.json", oldGeneratedRiddle(b, 3, "0005800009").dump());
    OldRelease o(b.host.files());
    o.createFoldersForGame();
    o.updateToRelease51([](int) { return std::optional<Json>{}; });
    Json riddle = b.json("symbolicRiddles/riddles/9.json");
    EXPECT_FALSE(riddle["riddleData"]["categoryes"][0][0].contains("positionOriginal"));
    EXPECT_TRUE(log.contains("kept without positionOriginal"));
}

TEST(Migrations, MalformedLegacyFilesAreSkipped) {
    rig::Boot b;
    rig::LogCapture log;
    b.write("generate/riddleFile0005800001.json", R"({"numberCategory": 3, "riddleData": {"categoryes": 5}})");
    b.write("savesRiddles/save5800002.json", R"({"not": "a list"})");
    OldRelease o(b.host.files());
    o.updateToRelease51([](int) { return std::optional<Json>{}; });
    EXPECT_FALSE(fs::exists(b.docs("symbolicRiddles/riddles/1.json")));
    EXPECT_FALSE(fs::exists(b.docs("symbolicRiddles/saves/save2.json")));
    EXPECT_TRUE(log.contains("skipped"));
}

TEST(Migrations, UsersRiddlesAreInstalledWheneverTheirListIsMissing) {
    rig::Boot fresh;
    fresh.start();
    EXPECT_EQ(fresh.json("usersRiddles/settings.json"), (Json{{"timeLevels", Json::array()}}));
    for (const auto& f : shippedUsersRiddleFiles()) EXPECT_TRUE(fs::exists(fresh.docs(f))) << f;
    // After a reset of progress removed them, the next start brings them back.
    fs::remove(fresh.docs("usersRiddles/listUsersRiddles.json"));
    rig::Boot next;
    fs::remove_all(next.docs());
    fs::copy(fresh.docs(), next.docs(), fs::copy_options::recursive);
    next.start();
    EXPECT_EQ(fs::exists(next.docs("usersRiddles/listUsersRiddles.json")),
              engine::Files({}, harness::shippedData()).resourceExists("lib/usersRiddles/listUsersRiddles.json"));
}

TEST(Migrations, A123ListEntryWhoseHashIsNotAHashNamesNoFile) {
    const harness::TempDir folder("res");
    const fs::path& res = folder.path();
    fs::create_directories(res / "lib/usersRiddles/riddles");
    std::ofstream(res / "lib/usersRiddles/listUsersRiddles.json")
        << R"([{"hash":"../../myData"},{"hash":")" << UserHash << R"("},{"title":"no hash"}])";
    std::ofstream(res / ("lib/usersRiddles/riddles/" + UserHash + ".json")) << "{}";
    rig::Boot b;
    engine::Files files(b.docs(), res);
    OldRelease o(files);
    o.createFoldersForGame();
    o.updateToRelease123();
    EXPECT_TRUE(fs::exists(b.docs("usersRiddles/riddles/" + UserHash + ".json")));
    EXPECT_EQ(files.list(b.docs("usersRiddles/riddles")).size(), 1u);
}

namespace {

// A time record of every kind, each file with a key of its own beside the list.
const std::map<std::string, Json> KindTimes = {
    {"thematicRiddles/settings.json",
     Json{{"timeLevels", Json::array({Json{{"level", 4}, {"seconds", 71}, {"complited", true}}})}, {"own", 1}}},
    {"symbolicRiddles/settings.json",
     Json{{"timeLevels", Json::array({Json{{"level", 12}, {"seconds", 33}, {"complited", false}}})}, {"numberAlgorithm", 2}}},
    {"dynamicSymbolicRiddles/settings.json",
     Json{{"timeLevels", Json::array({Json{{"level", 9}, {"seconds", 8}, {"complited", true}}})}}},
    {"usersRiddles/settings.json",
     Json{{"timeLevels", Json::array({Json{{"level", UserHash}, {"seconds", 600}, {"complited", true}}})},
          {"contentPositionAllRiddle", 120}}},
};

}  // namespace

TEST(Migrations, NoStartOfAnyRecordTouchesTheTimeRecordsOfAnyKind) {
    struct Case {
        const char* what;
        std::optional<std::string> record;  // the text of myData.json; none: missing
    };
    Json withoutFlag46 = settings::firstRunDefaults("en", "rec");
    Json withoutFlag51 = withoutFlag46;
    Json nullFlag51 = withoutFlag46;
    Json withoutFlag28 = withoutFlag46;
    withoutFlag28.erase("checkUpdateRelease28");
    withoutFlag51.erase("checkUpdateRelease51");
    nullFlag51["checkUpdateRelease51"] = nullptr;
    const Case cases[] = {
        {"settings missing", std::nullopt},
        {"settings not decoding", std::string("{\"countCoins\": 4")},
        {"without flag 46", withoutFlag46.dump()},
        {"without flag 51", withoutFlag51.dump()},
        {"with flag 51 null", nullFlag51.dump()},
        {"without flag 28", withoutFlag28.dump()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig::Boot b;
        rig::LogCapture log;
        if (c.record) b.write("myData.json", *c.record);
        for (const auto& [file, times] : KindTimes) b.write(file, times.dump());
        b.start();
        b.host.advance(2100);
        for (const auto& [file, times] : KindTimes) EXPECT_EQ(b.json(file), times) << file;
        // Every write the start made went through.
        EXPECT_TRUE(b.host.native().alerts.empty());
        EXPECT_FALSE(log.contains("could not write"));
        EXPECT_EQ(b.record()["checkUpdateRelease46"], true);
        EXPECT_EQ(b.record()["checkUpdateRelease51"], true);
    }
}

TEST(Migrations, Release51JoinsOldTimesToTheKindsFilesAndLeavesOneItCannotRead) {
    rig::Boot b;
    b.write("myData.json", Json{{"timeLevels", Json::array({Json{{"level", 4}, {"seconds", 5}, {"complited", true}},
                                                            Json{{"level", 6}, {"seconds", 7}, {"complited", true}}})}}
                               .dump());
    b.write("thematicRiddles/settings.json", KindTimes.at("thematicRiddles/settings.json").dump());
    b.write("generate/generationSettings.json", R"({"timeLevels": [{"level": "0000300012", "seconds": 9}]})");
    b.write("symbolicRiddles/settings.json", "{\"timeLevels\": [");
    OldRelease(b.host.files()).updateToRelease51([](int) { return std::optional<Json>{}; });
    // The stored record of level 4 stays; level 6 joins it; the other key stays.
    EXPECT_EQ(b.json("thematicRiddles/settings.json"),
              (Json{{"timeLevels", Json::array({Json{{"level", 4}, {"seconds", 71}, {"complited", true}},
                                                Json{{"level", 6}, {"seconds", 7}, {"complited", true}}})},
                    {"own", 1}}));
    EXPECT_EQ(b.record()["timeLevels"], Json::array());
    // A kind file that does not decode is neither replaced nor is its source removed.
    EXPECT_EQ(b.read("symbolicRiddles/settings.json"), "{\"timeLevels\": [");
    EXPECT_TRUE(fs::exists(b.docs("generate/generationSettings.json")));
}

TEST(Migrations, Release51RemovesAnOldFileOnlyOnceItsCopyIsWritten) {
    struct Case {
        const char* failingTarget;  // the copy whose write fails
        const char* source;         // what must stay
    };
    const Case cases[] = {
        {"thematicRiddles/saves/autosave7.json", "savesRiddles/autosave7.json"},
        {"symbolicRiddles/saves/save12.json", "savesRiddles/save300012.json"},
        {"usersRiddles/saves/save0123456789abcdef0123456789abcdef.json",
         "savesRiddles/save0123456789abcdef0123456789abcdef.json"},
        {"symbolicRiddles/riddles/12.json", "generate/riddleFile0000300012.json"},
        {"symbolicRiddles/settings.json", "generate/generationSettings.json"},
        {"thematicRiddles/settings.json", "myData.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingTarget);
        rig::Boot b;
        const Json oldTimes = Json::array({Json{{"level", 3}, {"seconds", 5}, {"complited", true}}});
        b.write("myData.json", Json{{"timeLevels", oldTimes}}.dump());
        b.write("savesRiddles/autosave7.json", Json::array({Json{{"level", 7}}}).dump());
        b.write("savesRiddles/save300012.json", Json::array({Json{{"level", 300012}}}).dump());
        b.write("savesRiddles/save" + UserHash + ".json", Json::array({Json{{"level", UserHash}}}).dump());
        b.write("generate/riddleFile0000300012.json", oldGeneratedRiddle(b, 3, "0000300012").dump());
        b.write("generate/generationSettings.json", R"({"timeLevels": [{"level": "0000300012", "seconds": 9}]})");
        const fs::path failing = b.docs(c.failingTarget);
        b.host.files().setRenameForTest([failing](const fs::path& from, const fs::path& to) {
            return to != failing && ::rename(from.c_str(), to.c_str()) == 0;
        });
        OldRelease o(b.host.files());
        o.createFoldersForGame();
        o.updateToRelease51([](int) { return std::optional<Json>{}; });
        ASSERT_TRUE(fs::exists(b.docs(c.source)));
        if (std::string(c.source) == "myData.json") {
            EXPECT_EQ(b.record()["timeLevels"], oldTimes);
        }
        // Every other source went, its copy written.
        for (const char* other : {"savesRiddles/autosave7.json", "savesRiddles/save300012.json",
                                  "generate/riddleFile0000300012.json", "generate/generationSettings.json"}) {
            if (std::string(other) != c.source) {
                EXPECT_FALSE(fs::exists(b.docs(other))) << other;
            }
        }
    }
}

TEST(Migrations, AFirstStartCutOffAfterAnyWriteEndsWithEveryListedUsersRiddleAtTheNext) {
    const std::set<std::string> shipped = shippedUsersRiddleFiles();
    ASSERT_FALSE(shipped.empty());
    // The start is cut off after k files are in place: every write after them fails.
    for (int k : {0, 3, 8, 12, 15, 20, 40}) {
        SCOPED_TRACE(k);
        rig::Boot first;
        {
            int renamed = 0;
            first.host.files().setRenameForTest([&renamed, k](const fs::path& from, const fs::path& to) {
                return renamed++ < k && ::rename(from.c_str(), to.c_str()) == 0;
            });
            (void)first.game.tryBoot();
            first.host.files().setRenameForTest(nullptr);
        }
        rig::Boot next;
        fs::remove_all(next.docs());
        fs::copy(first.docs(), next.docs(), fs::copy_options::recursive);
        next.start();
        ASSERT_TRUE(fs::exists(next.docs("usersRiddles/listUsersRiddles.json")));
        for (const auto& f : shipped) EXPECT_TRUE(fs::exists(next.docs(f))) << f;
    }
}
