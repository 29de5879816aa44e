// The reset of progress on a documents folder that holds something of every
// kind: exactly the files of the riddle kinds' folders go, every other file
// and key stays, a second reset changes nothing more, and the next start
// installs the shipped users' riddles again.
#include "SideRig.hpp"
#include "support/DocumentsLayout.hpp"

#include "lib/resetProgress.hpp"

#include <fstream>
#include <map>
#include <sstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Json;
using Tree = std::map<std::string, std::string>;  // relative path -> contents

// Every file below `root`, with its contents.
Tree tree(const fs::path& root) {
    // Paths are relative and written with "/", so they can be compared with the fixture's keys.
    // Folders themselves are left out, so a folder that vanished or became empty doesn't show here
    // and needs a check of its own.
    Tree out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        // Binary mode keeps line endings as they are, so two trees are equal when the files are
        // the same byte for byte.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[fs::relative(e.path(), root).generic_string()] = text.str();
    }
    return out;
}

// The same value stands in the users' riddle list and in the names of the riddle and save files,
// so the three belong to one riddle.
constexpr const char* Hash = "0123456789abcdef0123456789abcdef";

// What a player who has played every kind of riddle leaves behind.
const std::map<std::string, std::string>& fixtureFiles() {
    static const std::map<std::string, std::string> files = {
        {"thematicRiddles/settings.json", R"({"timeLevels":[{"level":1,"seconds":90,"complited":true}]})"},
        {"thematicRiddles/setThematicRiddleRating.json", R"({"error":0})"},
        {"thematicRiddles/saves/autosave1.json", "[]"},
        {"thematicRiddles/saves/save1.json", "[]"},
        {"symbolicRiddles/settings.json", R"({"numberCategoryThematicsRiddles":4,"timeLevels":[]})"},
        {"symbolicRiddles/riddles/7.json", R"({"riddleData":{}})"},
        {"symbolicRiddles/riddles/7_CatIndexes.json", "[]"},
        {"symbolicRiddles/saves/autosave7.json", "[]"},
        {"dynamicSymbolicRiddles/settings.json", R"({"countColumns":2})"},
        {"dynamicSymbolicRiddles/tableRiddles.json", "[]"},
        {"dynamicSymbolicRiddles/riddles/sklet_1.json", "{}"},
        {"dynamicSymbolicRiddles/saves/save1.json", "[]"},
        {"usersRiddles/listUsersRiddles.json", std::string(R"([{"number":1,"hash":")") + Hash + R"("}])"},
        {"usersRiddles/filters.json", R"({"sortList":3})"},
        {"usersRiddles/settings.json", R"({"timeLevels":[],"contentPositionAllRiddle":-120})"},
        {std::string("usersRiddles/riddles/") + Hash + ".json", "{}"},
        {std::string("usersRiddles/saves/autosave") + Hash + ".json", "[]"},
        // Kept: the console's folders, files at the root, and a folder inside a kind's folder.
        {"riddleSolvingSteps/steps_for_riddle_3.json", R"({"level":3,"steps":[]})"},
        {"generator/sklets/settings.json", R"({"timeLevels":[]})"},
        {"generator/sklets/riddles/2.json", "{}"},
        {"statistics.json", R"({"status":"leave","table":[]})"},
        {"clientMessage.json", R"({"id":3,"message":[]})"},
        {"stepsRiddle.json", "[]"},
        {"thematicRiddles/old/keep.json", "kept"},
    };
    return files;
}

// The time list is not empty and the upload date differs from the one a reset writes, so both
// changes can be seen. The other keys hold values of their own, so that losing one would show.
Json fixtureRecord() {
    return Json::parse(R"({"musicOn":true,"language":"de","countCoins":417,"countBonus":6,"countPDF":2,
        "buyRiddle":[251,260],"numberPage":4,"numberPageSymbolicRiddle":2,"idMessageLast":3,"autosave":false,
        "symbolicHint":3,"timeLevels":[{"level":9,"seconds":12,"complited":true}],"valuesList":2,
        "dateUploadRiddleUsers":{"year":2023,"month":2,"day":11},"checkUpdateRelease123":true,"gdprResult":true,
        "removeBanner":false,"delaySolverSave":700})");
}

}  // namespace

TEST(ResetOfProgress, RemovesExactlyTheKindsFilesKeepsTheRestAndASecondRunChangesNothing) {
    side::Booted b;
    const engine::Files& files = b.host().files();
    const fs::path root = files.documentsDir();
    for (const auto& [path, text] : fixtureFiles()) b.game.writeDocument(path, text);
    ASSERT_TRUE(b.app().settings.save(fixtureRecord()));
    // Taken after the fixture and the settings record are written, so it holds these together with
    // whatever the start of the game put in the folder.
    const Tree before = tree(root);

    ASSERT_TRUE(resetProgress(b.app().oldRelease, b.app().utility, b.app().settings));
    const Tree after = tree(root);

    // Every file directly in one of the eleven folders is gone or written afresh; nothing else changed.
    auto inResetFolder = [](const std::string& path) {
        // The folder directly above the file must match. For "thematicRiddles/old/keep.json" that
        // is "thematicRiddles/old", so the file counts as kept, whereas comparing the start of the
        // path would wrongly expect it to be gone.
        const std::string folder = fs::path(path).parent_path().generic_string();
        return std::find(ResetFolders.begin(), ResetFolders.end(), folder) != ResetFolders.end();
    };
    for (const auto& [path, text] : before) {
        SCOPED_TRACE(path);
        // The settings record changes in part, so neither "gone" nor "unchanged" fits it; its keys
        // are compared further down.
        if (path == "myData.json") continue;
        const bool kindSettings = std::find(ResetKindSettingsFiles.begin(), ResetKindSettingsFiles.end(), path) !=
                                  ResetKindSettingsFiles.end();
        // Asked before the folder, because these settings files lie in the emptied folders too and
        // would otherwise be expected to be gone. They are compared as parsed JSON, so spacing
        // doesn't matter.
        if (kindSettings) {
            ASSERT_TRUE(after.count(path));
            EXPECT_EQ(Json::parse(after.at(path)), Json::parse(R"({"timeLevels":[]})"));
        } else if (inResetFolder(path)) {
            EXPECT_FALSE(after.count(path));
        } else {
            ASSERT_TRUE(after.count(path));
            EXPECT_EQ(after.at(path), text);
        }
    }
    // The loop above can't see files that weren't there before. This one goes the other way and
    // allows new files only among the kinds' settings, which the reset may create.
    for (const auto& [path, text] : after) {
        const bool kindSettings = std::find(ResetKindSettingsFiles.begin(), ResetKindSettingsFiles.end(), path) !=
                                  ResetKindSettingsFiles.end();
        EXPECT_TRUE(before.count(path) || kindSettings) << "new file " << path;
    }
    // The 17 folders stand.
    for (std::string_view folder : harness::DocumentsFolders) EXPECT_TRUE(fs::is_directory(root / folder)) << folder;

    // Of the settings record only the time list and the upload date change.
    Json expected = fixtureRecord();
    expected["timeLevels"] = Json::array();
    // The upload date is not removed but set back to a fixed day, 1 July 2020. Comparing the whole
    // record also proves that the 417 coins and the bought riddles 251 and 260 are still there.
    expected["dateUploadRiddleUsers"] = Json{{"year", 2020}, {"month", 7}, {"day", 1}};
    EXPECT_EQ(b.record(), expected);

    ASSERT_TRUE(resetProgress(b.app().oldRelease, b.app().utility, b.app().settings));
    // The second run must leave the same bytes in every file, the settings record included, so a
    // reset may be repeated without harm to what the first one kept.
    EXPECT_EQ(tree(root), after);
}

TEST(ResetOfProgress, TheShippedUsersRiddlesComeBackAtTheNextStart) {
    harness::TempDir documents("documents");
    const fs::path dir = documents.path();
    std::string shippedList;
    {
        // The first start on an empty folder installs the shipped riddles, and the list is read
        // before anything is reset. The block ends this game before the next one opens the same
        // folder.
        side::Booted b(&dir, side::landscape());
        shippedList = b.game.readDocument("usersRiddles/listUsersRiddles.json");
        // Without this an empty list at both starts would pass the final comparison.
        ASSERT_FALSE(shippedList.empty());
        b.app().settings.set("countCoins", 77);
        ASSERT_TRUE(resetProgress(b.app().oldRelease, b.app().utility, b.app().settings));
        EXPECT_FALSE(fs::exists(dir / "usersRiddles/listUsersRiddles.json"));
        // The files have gone but the folder itself must remain, as is_empty throws for a path
        // that doesn't exist.
        EXPECT_TRUE(fs::is_empty(dir / "usersRiddles/riddles"));
    }
    side::Booted next(&dir, side::landscape());
    // The start finds no list and installs it again, with exactly the text of the first time.
    EXPECT_EQ(next.game.readDocument("usersRiddles/listUsersRiddles.json"), shippedList);
    EXPECT_FALSE(fs::is_empty(dir / "usersRiddles/riddles"));
    // The coins set before the reset are read by a new game from disk, so they have survived both
    // the reset and the restart.
    EXPECT_EQ(next.app().settings.balance(settings::Balance::Coins), 77);
}
