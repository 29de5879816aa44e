#include "test_support.hpp"

#include <engine/standins.hpp>
#include <engine/files.hpp>

#include <gtest/gtest.h>

namespace {

TEST(LocalLogAnalytics, AppendsOneLinePerEventOnceStarted) {
    harness::TempDir docs;
    engine::Files files(docs.path(), docs.path());
    engine::LocalLogAnalytics analytics(docs / "analytics.log");

    analytics.logEvent("menu", "Press button Play", "menu_PlayButton");  // before init: dropped
    EXPECT_FALSE(analytics.isStarted());
    analytics.init();
    EXPECT_TRUE(analytics.isStarted());
    analytics.logEvent("menu", "Press button Play", "menu_PlayButton");
    // A field may not break the one-line form.
    analytics.logEvent("result", "Press button Next:\n12 riddle", "result_NextButton_12\t_riddle");

    EXPECT_EQ(files.readText(docs / "analytics.log"),
              "menu\tPress button Play\tmenu_PlayButton\n"
              "result\tPress button Next: 12 riddle\tresult_NextButton_12 _riddle\n");
}

}  // namespace
