#include "test_support.hpp"

#include <engine/desktop.hpp>
#include <engine/headless.hpp>

#include <gtest/gtest.h>

namespace {

using harness::LogCapture;
using harness::TempDir;

class ShellTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Shell> shell = engine::makePosixShell();
};

TEST_F(ShellTest, ReportsTheProgramsExitStatus) {
    struct Case {
        std::string program;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"true", {}, 0},  // found on PATH
        {"false", {}, 1},
        {"/bin/ls", {"/no/such/folder/for/the/test"}, 2},
    };
    for (const Case& c : cases) {
        auto r = shell->run(c.program, c.args);
        EXPECT_TRUE(r.started) << c.program;
        EXPECT_EQ(r.exitStatus, c.status) << c.program;
    }
}

TEST_F(ShellTest, ArgumentsReachTheProgramAsTheyStand) {
    // No shell sits in between: spaces, quotes, semicolons and $ are plain text.
    for (const std::string arg : {"two words", "x; exit 3", "$(false)", "'quoted' \"twice\"", "*", ""}) {
        auto same = shell->run("/usr/bin/test", {arg, "=", arg});
        EXPECT_TRUE(same.started);
        EXPECT_EQ(same.exitStatus, 0) << arg;
        auto other = shell->run("/usr/bin/test", {arg, "=", arg + "!"});
        EXPECT_EQ(other.exitStatus, 1) << arg;
    }
    TempDir dir;
    auto odd = dir / "a b;c";
    auto r = shell->run("/usr/bin/touch", {odd.string()});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(odd));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(ShellTest, AProgramThatCannotStartIsReportedNotRun) {
    LogCapture log;
    auto r = shell->run("/no/such/program", {"x"});
    EXPECT_FALSE(r.started);
    EXPECT_NE(r.exitStatus, 0);
    EXPECT_FALSE(r.error.empty());
    auto empty = shell->run("", {});
    EXPECT_FALSE(empty.started);
}

TEST(FakeShell, RecordsCallsAndAnswersInOrder) {
    engine::FakeShell fake;
    fake.results.push_back({true, 3, ""});
    EXPECT_EQ(fake.run("wscript", {"StartVideo.vbs"}).exitStatus, 3);
    EXPECT_EQ(fake.run("wscript", {"FinishVideo.vbs"}).exitStatus, 0);
    ASSERT_EQ(fake.calls.size(), 2u);
    EXPECT_EQ(fake.calls[1].program, "wscript");
    EXPECT_EQ(fake.calls[1].args, std::vector<std::string>{"FinishVideo.vbs"});
}

}  // namespace
