// The documents folder layout and the file helpers of the migrations.
#include "startup_rig.hpp"

#include "support/DocumentsLayout.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FolderLayout, SeventeenFoldersParentsFirstAndExistingOnesKept) {
    rig::Boot b;
    using harness::DocumentsFolders;
    // The four-iterator form of std::equal also compares lengths, so an extra, missing or
    // reordered folder fails here, and a shorter list is not read past its end.
    EXPECT_TRUE(std::equal(OldRelease::GameFolders.begin(), OldRelease::GameFolders.end(), DocumentsFolders.begin(),
                           DocumentsFolders.end()));
    b.app.oldRelease.createFoldersForGame();
    for (std::string_view f : DocumentsFolders) EXPECT_TRUE(fs::is_directory(b.docs(std::string(f)))) << f;
    // Files put in between the two calls show that creating the layout again tolerates folders
    // that exist and leaves what they hold alone.
    b.write("usersRiddles/filters.json", "{}");
    b.write("thematicRiddles/saves/autosave3.json", "[]");
    b.app.oldRelease.createFoldersForGame();
    EXPECT_EQ(b.read("usersRiddles/filters.json"), "{}");
    EXPECT_EQ(b.read("thematicRiddles/saves/autosave3.json"), "[]");
    // None of the kind settings files is made.
    EXPECT_FALSE(fs::exists(b.docs("thematicRiddles/settings.json")));
}

TEST(FileHelpers, CheckDeleteAndEmpty) {
    rig::Boot b;
    rig::LogCapture log;
    OldRelease& o = b.app.oldRelease;
    b.write("usersRiddles/settings.json", "{}");
    b.write("usersRiddles/filters.json", "{}");
    b.write("usersRiddles/listUsersRiddles.json", "[]");
    b.write("usersRiddles/riddles/abc.json", "{}");
    b.write("usersRiddles/saves/save1.json", "[]");
    // checkFile answers true for a folder as well as for a file. A path that climbs above the
    // documents folder gets false.
    EXPECT_TRUE(o.checkFile("usersRiddles"));
    EXPECT_TRUE(o.checkFile("usersRiddles/filters.json"));
    EXPECT_FALSE(o.checkFile("generate"));
    EXPECT_FALSE(o.checkFile("../usersRiddles"));

    // Only the files directly inside the folder go. Subfolders and the files in them stay, so
    // clearing a parent does not cost the player riddles or saves.
    o.deleteContent("usersRiddles");
    EXPECT_FALSE(fs::exists(b.docs("usersRiddles/settings.json")));
    EXPECT_FALSE(fs::exists(b.docs("usersRiddles/filters.json")));
    EXPECT_FALSE(fs::exists(b.docs("usersRiddles/listUsersRiddles.json")));
    EXPECT_TRUE(fs::exists(b.docs("usersRiddles/riddles/abc.json")));
    EXPECT_TRUE(fs::exists(b.docs("usersRiddles/saves/save1.json")));
    EXPECT_TRUE(log.contains("filters.json removed"));
    // A trailing slash is accepted, and the emptied folder itself remains for later writes.
    o.deleteContent("usersRiddles/riddles/");
    EXPECT_FALSE(fs::exists(b.docs("usersRiddles/riddles/abc.json")));
    EXPECT_TRUE(fs::is_directory(b.docs("usersRiddles/riddles")));
    o.deleteContent("noSuchFolder");  // nothing, no line

    // Despite its name, deleteFolder removes a single file. The log line tells the outcomes apart:
    // the first call removes the file, the second finds it gone.
    o.deleteFolder("usersRiddles/saves/save1.json");
    EXPECT_FALSE(fs::exists(b.docs("usersRiddles/saves/save1.json")));
    EXPECT_TRUE(log.contains("File removed"));
    o.deleteFolder("usersRiddles/saves/save1.json");
    EXPECT_TRUE(log.contains("File does not exist"));
    o.deleteFolder("usersRiddles/saves");  // a folder is not a file
    EXPECT_TRUE(fs::is_directory(b.docs("usersRiddles/saves")));
}

TEST(FileHelpers, CopyReadsTheSourceBeforeItReplacesTheDestination) {
    rig::Boot b;
    rig::LogCapture log;
    OldRelease& o = b.app.oldRelease;
    using Base = OldRelease::Base;
    using R = OldRelease::CopyResult;
    // The old content has 25 characters and the new one 3, so a copy that overwrote without
    // truncating would show.
    b.write("usersRiddles/listUsersRiddles.json", "a much longer old content");
    b.write("short.json", "[1]");
    EXPECT_EQ(o.copyFile("short.json", Base::Documents, "usersRiddles/listUsersRiddles.json", Base::Documents),
              R::Copied);
    EXPECT_EQ(b.read("usersRiddles/listUsersRiddles.json"), "[1]");  // no tail of the old file
    // A source the app does not carry leaves the destination untouched.
    EXPECT_EQ(o.copyFile("lib/usersRiddles/none.json", Base::Resources, "usersRiddles/listUsersRiddles.json",
                         Base::Documents),
              R::SourceMissing);
    // Opening the destination before the source is known to exist would have emptied it here.
    EXPECT_EQ(b.read("usersRiddles/listUsersRiddles.json"), "[1]");
    // From the resources.
    EXPECT_EQ(o.copyFile("lib/languages/index.json", Base::Resources, "index.json", Base::Documents), R::Copied);
    EXPECT_EQ(b.json("index.json").size(), 12u);
    // A destination that cannot be written.
    EXPECT_EQ(o.copyFile("short.json", Base::Documents, "missing/folder.json", Base::Documents), R::Failed);
    // A destination outside the documents folder fails like one whose parent folder does not
    // exist. The same kind of path on the source side is reported as SourceMissing, so the result
    // tells which end was refused.
    EXPECT_EQ(o.copyFile("short.json", Base::Documents, "../out.json", Base::Documents), R::Failed);
    EXPECT_EQ(o.copyFile("../../etc/passwd", Base::Resources, "x.json", Base::Documents), R::SourceMissing);
    EXPECT_TRUE(o.doesFileExist("short.json", Base::Documents));
    // doesFileExist logs both answers, the path when found and an error line when not.
    EXPECT_TRUE(log.contains("File found: short.json"));
    EXPECT_FALSE(o.doesFileExist("nothing.json", Base::Documents));
    EXPECT_TRUE(log.contains("File error: "));
}
