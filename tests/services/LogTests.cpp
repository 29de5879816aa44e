// The logger: lines reach the sink, standard error and the log file, and no
// line, whatever value it carries, grows past its bound.
#include "test_support.hpp"

#include <engine/log.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace log = engine::log;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Log, LongLinesAndValuesAreCutAtACharacterBoundary) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    const std::string umlauts = "\xc3\xa4\xc3\xb6\xc3\xbc";  // three two-byte characters
    const Case cases[] = {
        {"short", 10, "short"},
        {"0123456789", 10, "0123456789"},
        {"0123456789A", 10, "0123456789... (11 bytes)"},
        // Five bytes would split the third character: it is left out whole.
        {umlauts, 5, "\xc3\xa4\xc3\xb6... (6 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(log::cut(c.text, c.maxBytes), c.expected) << c.text;
    EXPECT_EQ(log::cut(std::string(5000, 'x')).size(), log::MaxValueBytes + std::string("... (5000 bytes)").size());
}

TEST(Log, NoLineInTheFileOrTheSinkExceedsTheBound) {
    harness::TempDir dir;
    log::setFileFolder(dir.path());
    harness::LogCapture capture;
    const std::string huge = "value: " + std::string(4 << 20, 'v');
    log::warn(huge);
    log::info("after");
    log::setFileFolder({});

    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_LE(capture.lines[0].size(), log::MaxLineBytes + 32);
    EXPECT_EQ(capture.lines[0].rfind("value: vvv", 0), 0u);
    std::string length = std::to_string(huge.size());
    length += " bytes)";
    EXPECT_NE(capture.lines[0].find(length), std::string::npos);
    // Each line of the file: its time and level, then the cut text.
    std::istringstream written(fileText(dir / "quillfens.log"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(written, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].size(), log::MaxLineBytes + 64);
    EXPECT_NE(lines[1].find(" after"), std::string::npos);
}

}  // namespace
