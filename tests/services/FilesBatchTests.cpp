// Writes grouped in a batch: replaced on the disk only when the batch ends,
// seen at once by this object's reads, and never torn.
#include "test_support.hpp"

#include <engine/files.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::Files;
using harness::LogCapture;
using harness::TempDir;

// Reads with a plain stream, because a Files object answers from its open batch and would hide
// what the target really holds. A file that cannot be opened gives an empty string.
std::string onDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class FilesBatch : public ::testing::Test {
protected:
    TempDir docs;
    TempDir data;
    Files files{docs.path(), data.path()};

    // Goes through files.list, so it shows the folder as this object sees it, pending writes
    // included.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : files.list(docs.path())) out.push_back(e.name);
        return out;
    }
};

TEST_F(FilesBatch, TargetsChangeWhenTheBatchEndsAndReadsSeeTheNewTextMeanwhile) {
    const auto saves = docs / "autosave1.json";
    const auto steps = docs / "stepsRiddle.json";
    ASSERT_TRUE(files.writeText(saves, "old"));
    {
        // The batch commits when it is destroyed, so the closing brace of this block is the moment
        // the targets change.
        Files::Batch batch(files);
        ASSERT_TRUE(files.writeText(saves, "new"));
        ASSERT_TRUE(files.writeText(steps, "first"));
        ASSERT_TRUE(files.writeText(steps, "second"));  // the later text wins
        EXPECT_EQ(onDisk(saves), "old");
        EXPECT_FALSE(std::filesystem::exists(steps));
        EXPECT_EQ(files.readText(saves), "new");
        EXPECT_EQ(files.readText(steps), "second");
        EXPECT_TRUE(files.exists(steps));
        EXPECT_EQ(names(), (std::vector<std::string>{"autosave1.json", "stepsRiddle.json"}));
    }
    EXPECT_EQ(onDisk(saves), "new");
    EXPECT_EQ(onDisk(steps), "second");
    // No temporary file is left behind.
    std::size_t entries = 0;
    // Counted on the disk itself, where hidden files show up as well.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(docs.path())) ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST_F(FilesBatch, AMissingFolderStillFailsAtTheCall) {
    Files::Batch batch(files);
    // The end of a batch has no return value, so a failure known now has to be reported now.
    EXPECT_FALSE(files.writeText(docs / "missing/settings.json", "{}"));
}

TEST_F(FilesBatch, NestedBatchesCommitWithTheOutermost) {
    const auto target = docs / "settings.json";
    {
        Files::Batch outer(files);
        {
            Files::Batch inner(files);
            ASSERT_TRUE(files.writeText(target, "x"));
        }
        // inner has ended, yet its write is still pending because outer is open.
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_EQ(onDisk(target), "x");
}

TEST_F(FilesBatch, ARenameThatFailsAtTheEndKeepsTheOldFileAndIsLogged) {
    LogCapture log;
    const auto target = docs / "myData.json";
    ASSERT_TRUE(files.writeText(target, "kept"));
    // Set after the first write, which needs a rename that works.
    files.setRenameForTest([](const std::filesystem::path&, const std::filesystem::path&) { return false; });
    {
        Files::Batch batch(files);
        // Still true, since the rename is tried only when the batch ends; the log then tells of
        // the failure.
        ASSERT_TRUE(files.writeText(target, "lost"));
    }
    EXPECT_EQ(onDisk(target), "kept");
    EXPECT_TRUE(log.contains("could not write"));
    EXPECT_EQ(names(), std::vector<std::string>{"myData.json"});
}

}  // namespace
