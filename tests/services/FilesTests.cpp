/*
 * Exercises reading, writing, listing and locating files against two temporary folders, one for
 * documents and one for resources. The writing tests share one rule: a write either replaces the
 * whole target or leaves the old file as it was, with no temporary file remaining, whether the
 * rename fails, the size limit is hit or the parent folder is missing. Others check the bound on
 * JSON nesting, the sweep of left-over temporary files, the refusal of names that leave the
 * resource folder, and the environment variables that choose the default folders.
 */
#include "test_support.hpp"

#include "support/DeepJson.hpp"

#include <engine/files.hpp>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using engine::Files;
using engine::Json;
using harness::LogCapture;
using qftest::ScopedEnv;
using harness::TempDir;

class FilesTest : public ::testing::Test {
protected:
    TempDir docs;
    TempDir data;
    // Built from the paths of docs and data, so both have to be declared before it: members are
    // initialised in the order of their declaration.
    Files files{docs.path(), data.path()};

    std::vector<std::string> names(const std::filesystem::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : files.list(folder)) out.push_back(e.name);
        return out;
    }
};

TEST_F(FilesTest, WriteReplacesTheWholeFile) {
    auto target = docs / "myData.json";
    ASSERT_TRUE(files.writeText(target, "a long first version of the record"));
    ASSERT_TRUE(files.writeText(target, "short"));
    EXPECT_EQ(files.readText(target), "short");
    // Only the target remains: no temporary file is left behind.
    EXPECT_EQ(names(docs.path()), std::vector<std::string>{"myData.json"});
}

TEST_F(FilesTest, RewriteTailReplacesTheEndOfAFileOfTheExpectedSizeOnly) {
    auto target = docs / "stepsRiddle.json";
    ASSERT_TRUE(files.writeText(target, "[1,2,3]"));
    // size is the length the caller believes the file has, offset is how many bytes to keep, and
    // after is the whole text expected whether or not the call wrote.
    struct Case {
        const char* name;
        std::uint64_t size, offset;
        std::string tail;
        bool written;
        std::string after;
    };
    // Each case starts from the text the one before it left. [1,2,3] has 7 bytes; keeping 6 and
    // adding ,4,5] makes 11. Keeping the first 4 of those, [1,2 and adding 9] gives [1,29], which
    // has 6. The two refused cases leave it at 6, so the last one may name that size.
    const std::vector<Case> cases = {
        {"a longer tail", 7, 6, ",4,5]", true, "[1,2,3,4,5]"},
        {"a shorter tail", 11, 4, "9]", true, "[1,29]"},
        {"the size is not the file's", 11, 4, "]", false, "[1,29]"},
        {"an offset past the end", 6, 7, "]", false, "[1,29]"},
        {"everything", 6, 0, "[]", true, "[]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.rewriteTail(target, c.size, c.offset, c.tail), c.written) << c.name;
        EXPECT_EQ(files.readText(target), c.after) << c.name;
    }
    EXPECT_FALSE(files.rewriteTail(docs / "missing.json", 0, 0, "[]"));
    // A refused call must not create the file either.
    EXPECT_FALSE(files.exists(docs / "missing.json"));
    // A write of a batch still pending is not cut into.
    {
        Files::Batch batch(files);
        ASSERT_TRUE(files.writeText(target, "[7]"));
        // The file on the disk is still [] with 2 bytes, so the size given is right for it; the
        // refusal comes from the pending write alone.
        EXPECT_FALSE(files.rewriteTail(target, 2, 1, "]"));
    }
    EXPECT_EQ(files.readText(target), "[7]");
}

TEST_F(FilesTest, FailedRenameKeepsTheOldFileAndReportsFailure) {
    auto target = docs / "myData.json";
    ASSERT_TRUE(files.writeText(target, "old"));
    int renames = 0;
    // Takes the place of the step that moves the finished temporary file onto the target, and
    // counts how often it is reached.
    files.setRenameForTest([&](const std::filesystem::path&, const std::filesystem::path&) {
        ++renames;
        return false;
    });
    LogCapture log;
    EXPECT_FALSE(files.writeText(target, "new"));
    EXPECT_FALSE(files.saveJson(target, Json{{"language", "de"}}));
    // Both calls got as far as the rename, so the failures above come from there and not from an
    // earlier step.
    EXPECT_EQ(renames, 2);
    EXPECT_EQ(files.readText(target), "old");
    EXPECT_EQ(names(docs.path()), std::vector<std::string>{"myData.json"});
    EXPECT_TRUE(log.contains("could not write"));
}

TEST_F(FilesTest, AWritePastTheFileSizeLimitFailsAndLeavesTheOldFile) {
    const auto target = docs / "record.json";
    ASSERT_TRUE(files.writeText(target, "old"));
    // In a child of its own, since the limit and the signal are process-wide;
    // without the signal ignored the child is killed by it.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Keeps the child's report of the expected failure out of the test output.
        engine::log::setStderr(false);
        // Passing RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. Once it is
        // ignored, the write call returns an error instead and writeText can answer false.
        Files::failWritesPastTheFileSizeLimit();
        // The limit is half of the 8192 bytes written below, so the failure can come after part of
        // the text is already out.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The answer travels back as the exit status, 0 for the expected failure and 2 for a write
        // that went through. _exit ends the child at once, so it does not go on to run the rest of
        // the test as a second copy.
        const bool written = files.writeText(target, std::string(8192, 'x'));
        ::_exit(written ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal end, so this check has to stop the test
    // before it is read.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(files.readText(target), "old");
    EXPECT_EQ(names(docs.path()), std::vector<std::string>{"record.json"});
}

TEST_F(FilesTest, LeftOverTemporaryFilesAreRemovedAndNothingElse) {
    struct Case {
        const char* name;
        bool removed;
    };
    // Two forms count as left-overs, both with a leading dot: .tmp- followed by exactly six
    // letters or digits, and .tmp- followed by two numbers joined by a dash. Three or seven
    // characters, a character such as ! or a missing second number keep the file.
    const Case cases[] = {
        {".myData.json.tmp-Ab12Cd", true},
        {"thematicRiddles/saves/.save5.json.tmp-zz09ZZ", true},
        {"myData.json", false},
        {".hidden", false},
        {"x.tmp-abcdef", false},        // not hidden
        {".a.json.tmp-abc", false},     // too short a suffix
        {".a.json.tmp-ab!cde", false},  // not a suffix mkstemp makes
        {".a.json.tmp-abcdefg", false},
        // A reply the HTTP client was saving.
        {"thematicRiddles/.setPDFToURL.json.tmp-4242-7", true},
        {".setPDFToURL.json.tmp-4242-", false},
    };
    for (const Case& c : cases) docs.write(c.name, "x");
    // A link out of the folder is not followed.
    TempDir outside;
    // Has the full form of a left-over, so it would be removed if the sweep went through the link.
    outside.write(".other.json.tmp-AAAAAA", "x");
    std::filesystem::create_directory_symlink(outside.path(), docs / "link");

    LogCapture log;
    // Two of the three lie in subfolders, so the sweep has to go down into real folders.
    EXPECT_EQ(files.removeLeftOverTemporaryFiles(docs.path()), 3);
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(docs / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::exists(outside / ".other.json.tmp-AAAAAA"));
    EXPECT_TRUE(log.contains("removed 3 left-over temporary files"));

    // The temporary file of a batch still open is not a left-over.
    {
        Files::Batch batch(files);
        ASSERT_TRUE(files.writeText(docs / "myData.json", "new"));
        // If the sweep took the pending file, the batch would have nothing to move into place and
        // the new text would be lost.
        EXPECT_EQ(files.removeLeftOverTemporaryFiles(docs.path()), 0);
    }
    EXPECT_EQ(files.readText(docs / "myData.json"), "new");
}

TEST_F(FilesTest, SaveIntoAMissingFolderFailsAndCreatesNothing) {
    LogCapture log;
    // Saving does not make folders; a caller has to use makeDir first.
    EXPECT_FALSE(files.saveJson(docs / "thematicRiddles" / "settings.json", Json::object()));
    EXPECT_FALSE(files.exists(docs / "thematicRiddles"));
}

TEST_F(FilesTest, WritesKeepTheTargetsPermissionsAndGiveNewFilesTheUsualOnes) {
    auto fresh = docs / "fresh.json";
    ASSERT_TRUE(files.writeText(fresh, "{}"));
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    // A file from mkstemp starts out as 0600, readable by its owner alone, so the usual mode has
    // to be set on purpose.
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    ASSERT_EQ(::chmod(fresh.c_str(), 0600), 0);
    // The write puts a new file in the place of the old one, so the 0600 set above survives only
    // if it is carried over.
    ASSERT_TRUE(files.writeText(fresh, "[]"));
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, LoadJsonGivesNothingForMissingCorruptAndNullFiles) {
    docs.write("corrupt.json", "{\"countCoins\": 30,");
    docs.write("null.json", "null");
    docs.write("empty-list.json", "[]");
    docs.write("record.json", "{\"b\": 1, \"a\": [true]}");

    LogCapture log;
    EXPECT_FALSE(files.loadJson(docs / "missing.json"));
    EXPECT_FALSE(files.loadJson(docs / "corrupt.json"));
    EXPECT_TRUE(log.contains("corrupt.json"));
    // A file that holds just null counts as no document, while an empty list is a value and is
    // returned.
    EXPECT_FALSE(files.loadJson(docs / "null.json"));
    EXPECT_EQ(files.loadJson(docs / "empty-list.json"), Json::array());
    auto record = files.loadJson(docs / "record.json");
    ASSERT_TRUE(record);
    // Stored key order survives a load and a save.
    ASSERT_TRUE(files.saveJson(docs / "copy.json", *record));
    EXPECT_EQ(files.readText(docs / "copy.json"), "{\"b\":1,\"a\":[true]}");
}

TEST(JsonNesting, DocumentsDeeperThanTheBoundAreRefusedWithoutBuildingThem) {
    using harness::nestedArrays;
    using harness::nestedObjects;
    struct Case {
        std::string text;
        bool parses;
    };
    // The bound is inclusive and counts arrays and objects alike. In the case with a later member,
    // the object around the arrays adds one level to a depth that is already full.
    const Case cases[] = {
        {nestedArrays(engine::MaxJsonDepth), true},
        {nestedObjects(engine::MaxJsonDepth), true},
        {nestedArrays(engine::MaxJsonDepth + 1), false},
        {nestedObjects(engine::MaxJsonDepth + 1), false},
        // An object whose deep part sits in a later member.
        {"{\"ok\": 1, \"deep\": " + nestedArrays(engine::MaxJsonDepth) + "}", false},
        // Far deeper than any stack: copying or writing it would recurse per level.
        {nestedObjects(100000), false},
        {nestedArrays(100000), false},
    };
    for (const Case& c : cases) {
        auto value = engine::parseJson(c.text);
        // Prints the length on failure, since the text itself can be very long.
        EXPECT_EQ(value.has_value(), c.parses) << c.text.size();
        if (value) {
            // What is accepted survives a copy and a write unchanged.
            Json copy = *value;
            EXPECT_EQ(engine::parseJson(copy.dump()), value);
        }
    }
}

TEST_F(FilesTest, SaveJsonWritesInvalidUtf8AsReplacementCharacters) {
    // \xC3 opens a two-byte character whose second byte is missing. The length of 4 covers c, a, f
    // and that byte.
    Json j{{"name", std::string("caf\xC3", 4)}};
    ASSERT_TRUE(files.saveJson(docs / "text.json", j));
    auto back = files.loadJson(docs / "text.json");
    ASSERT_TRUE(back);
    // EF BF BD is U+FFFD in UTF-8: the one bad byte becomes one replacement character and the
    // letters before it stay.
    EXPECT_EQ((*back)["name"], "caf\xEF\xBF\xBD");
}

TEST_F(FilesTest, ListIsSortedByNameAndMarksFolders) {
    docs.write("usersRiddles/settings.json", "{}");
    docs.write("usersRiddles/filters.json", "{}");
    ASSERT_TRUE(files.makeDir(docs / "usersRiddles" / "saves"));
    ASSERT_TRUE(files.makeDir(docs / "usersRiddles" / "riddles"));
    docs.write("usersRiddles/listUsersRiddles.json", "[]");

    auto entries = files.list(docs / "usersRiddles");
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& e : entries) got.emplace_back(e.name, e.isDirectory);
    // Files and folders are sorted together by name and not grouped, although they were created in
    // another order.
    std::vector<std::pair<std::string, bool>> want = {
        {"filters.json", false}, {"listUsersRiddles.json", false}, {"riddles", true},
        {"saves", true},         {"settings.json", false}};
    EXPECT_EQ(got, want);
    // A missing folder lists as empty, so the caller cannot tell it from an empty one by this
    // call.
    EXPECT_TRUE(files.list(docs / "nothing-here").empty());
}

TEST_F(FilesTest, MakeDirNeedsItsParentAndAcceptsAnExistingFolder) {
    // The parent does not exist yet. The same call succeeds at the end, after generator has been
    // made.
    EXPECT_FALSE(files.makeDir(docs / "generator" / "sklets"));
    EXPECT_TRUE(files.makeDir(docs / "generator"));
    EXPECT_TRUE(files.makeDir(docs / "generator"));
    EXPECT_TRUE(files.makeDir(docs / "generator" / "sklets"));
}

TEST_F(FilesTest, RemoveAndRenameReportWhetherTheyActed) {
    docs.write("a.json", "1");
    EXPECT_TRUE(files.rename(docs / "a.json", docs / "b.json"));
    // The first rename used up a.json, so there is no source left to act on.
    EXPECT_FALSE(files.rename(docs / "a.json", docs / "c.json"));
    EXPECT_TRUE(files.remove(docs / "b.json"));
    EXPECT_FALSE(files.remove(docs / "b.json"));
    EXPECT_FALSE(files.exists(docs / "b.json"));
}

TEST_F(FilesTest, ResourcesAreReadByRelativeNameAndAMissingOneIsLogged) {
    data.write("lib/usersRiddles/listUsersRiddles.json", "[]");
    docs.write("outside.txt", "private");

    EXPECT_EQ(files.readResource("lib/usersRiddles/listUsersRiddles.json"), "[]");
    EXPECT_TRUE(files.resourceExists("lib/usersRiddles/listUsersRiddles.json"));

    LogCapture log;
    EXPECT_FALSE(files.readResource("lib/usersRiddles/riddles/0123.json"));
    EXPECT_TRUE(log.contains("resource not found: lib/usersRiddles/riddles/0123.json"));
    EXPECT_FALSE(files.resourceExists("lib/usersRiddles"));  // a folder is no resource

    // Names that would leave the resource folder are refused.
    std::string escape = "../" + docs.path().filename().string() + "/outside.txt";
    // The file exists in docs, a neighbour of the resource folder, so the refusal is about the
    // path. The next check tries the same file by its absolute path.
    EXPECT_FALSE(files.readResource(escape));
    EXPECT_FALSE(files.readResource((docs / "outside.txt").string()));
    EXPECT_FALSE(files.resourceExists(escape));
}

TEST(FilesDefaults, DocumentsFolderFollowsItsOverrideThenXdgThenHome) {
    struct Case {
        std::optional<std::string> own, xdg, home;
        std::string want;
    };
    // The program's own variable is used as it stands, while the other two get a folder name
    // added. An empty override counts as unset, and a relative XDG path is passed over in favour
    // of HOME.
    const Case cases[] = {
        {"/tmp/qf-docs", "/xdg/data", "/home/p", "/tmp/qf-docs"},
        {std::nullopt, "/xdg/data", "/home/p", "/xdg/data/quillfens-riddles"},
        {"", "/xdg/data", "/home/p", "/xdg/data/quillfens-riddles"},
        {std::nullopt, "relative/data", "/home/p", "/home/p/.local/share/quillfens-riddles"},
        {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/quillfens-riddles"},
    };
    for (const Case& c : cases) {
        ScopedEnv own("QUILLFENS_DOCUMENTS_DIR", c.own);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Files::defaultDocumentsDir(), std::filesystem::path(c.want)) << c.want;
    }
}

TEST(FilesDefaults, ResourceFolderIsTheOverrideOrTheDataFolderBesideTheProgram) {
    {
        ScopedEnv own("QUILLFENS_DATA_DIR", "/opt/qf/data");
        EXPECT_EQ(Files::defaultResourceDir(), std::filesystem::path("/opt/qf/data"));
    }
    // Cleared explicitly, so a value set outside the tests cannot decide the result.
    ScopedEnv own("QUILLFENS_DATA_DIR", std::nullopt);
    // Test programs land in the build root, where data/ links to the sources.
    std::filesystem::path exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // /proc/self/exe links to the running program, so the expected folder follows the program and
    // not the current directory.
    EXPECT_EQ(Files::defaultResourceDir(), exeDir / "data");
}

}  // namespace
