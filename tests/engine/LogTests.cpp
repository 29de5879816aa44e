// The log: every line of the file carries its local time and level, and
// standard error shows only what needs a look.
#include "support/TempDir.hpp"

#include <engine/log.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
struct LogFolder {
    harness::TempDir folder{"log"};
    const std::filesystem::path& dir = folder.path();
    LogFolder() { engine::log::setFileFolder(dir); }
    ~LogFolder() { engine::log::setFileFolder({}); }
    std::vector<std::string> lines() const {
        std::ifstream in(dir / "quillfens.log");
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};
}  // namespace

TEST(Log, FileLinesCarryTimeAndLevelAndStandardErrorOnlyWarningsAndErrors) {
    LogFolder folder;
    testing::internal::CaptureStderr();
    engine::log::info("File found: lib/a.json");
    engine::log::warn("image not found: img/x.png");
    engine::log::error("cannot write myData.json");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrText, "warning: image not found: img/x.png\nerror: cannot write myData.json\n");

    const std::vector<std::string> lines = folder.lines();
    ASSERT_EQ(lines.size(), 3u);
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(stamp + "info File found: lib/a\\.json"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(stamp + "warning image not found: img/x\\.png"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(stamp + "error cannot write myData\\.json"))) << lines[2];
}

TEST(Log, SilencedStandardErrorStillFillsTheFile) {
    LogFolder folder;
    engine::log::setStderr(false);
    testing::internal::CaptureStderr();
    engine::log::warn("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    engine::log::setStderr(true);
    ASSERT_EQ(folder.lines().size(), 1u);
    EXPECT_NE(folder.lines()[0].find(" warning quiet"), std::string::npos);
}
