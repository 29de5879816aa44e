// The German library as a German player meets it, booted from the start-up
// road over the shipped data: the catalogue marks the numbers German lacks,
// riddle 6 plays with its continuation rows marked apart, and a board saved
// on a German riddle comes back under English with the same cells and marks.
#include "LibraryRoad.hpp"

#include "lib/riddles/HintRows.hpp"

#include <gtest/gtest.h>

namespace {

using rig::marks;
using rig::tapValue;

const harness::Resources& shipped() { return rig::shippedResources(); }

harness::Setup german() { return rig::speaking("de"); }

struct GermanLibrary : ::testing::Test {
    harness::TempDir documents{"documents"};

    Riddle& play(harness::Game& g, int n) { return rig::playRiddle(g, n); }
};

}  // namespace

TEST_F(GermanLibrary, TheCatalogueMarksEveryNumberGermanLacks) {
    harness::Game g(shipped(), documents.path(), german());
    g.start();
    g.tap("menuThematicRiddlesButton");
    ASSERT_EQ(g.current(), "scenes.levels");
    std::vector<int> teasers;
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) g.tap("levelsNextPage");
        for (int n = 15 * (page - 1) + 1; n <= 15 * page; ++n) {
            ASSERT_TRUE(g.shown("levelTileCard" + std::to_string(n))) << n;
            if (g.shown("levelTileTeaser" + std::to_string(n))) teasers.push_back(n);
        }
    }
    std::vector<int> expected;
    for (int n = 34; n <= 45; ++n) expected.push_back(n);
    EXPECT_EQ(teasers, expected);
    EXPECT_EQ(g.text("levelTileTeaser34"), "Teaser (En)");
    // 33 is the German record, 34 the English one.
    auto r33 = g.app().riddleLibrary.loadWithFallback("de", 33);
    auto r34 = g.app().riddleLibrary.loadWithFallback("de", 34);
    ASSERT_TRUE(r33 && r34);
    EXPECT_EQ(r33.value()->data.front().name.rfind("Rätsel #33 ", 0), 0u) << r33.value()->data.front().name;
    EXPECT_EQ(r34.value()->data.front().name.rfind("Riddle #34 ", 0), 0u) << r34.value()->data.front().name;
}

TEST_F(GermanLibrary, Riddle6MarksItsContinuationRowsApart) {
    harness::Game g(shipped(), documents.path(), german());
    g.start();
    Riddle& r = play(g, 6);
    const riddles::RiddleRecord& record = r.params().riddleData;
    ASSERT_EQ(record.data.at(5).name.rfind("01. ", 0), 0u);
    ASSERT_FALSE(riddles::hintNumber(record.data.at(6).name));  // "und der Bäcker ..."
    ASSERT_EQ(record.data.at(7).name.rfind("02. ", 0), 0u);
    ASSERT_FALSE(riddles::hintNumber(record.data.at(8).name));
    ASSERT_EQ(record.data.back().name.rfind("16. ", 0), 0u);
    const riddles::CategoryTable table = record.categoryes;
    ASSERT_EQ(marks(r).size(), 18u);
    EXPECT_EQ(marks(r), std::vector<int>(18, 1));

    // The baker (job 1) and Treptower Park (Sunday 1) in house 1: the
    // continuation row of hint 01 holds while hint 01's own row, about two
    // snacks, is still undecided.
    tapValue(g, table, 3, 1, 2);
    tapValue(g, table, 5, 1, 2);
    std::vector<int> m = marks(r);
    EXPECT_EQ(m[0], 1);  // potato pancakes right of falafel
    EXPECT_EQ(m[1], 2);  // and the baker spends Sundays at Treptower Park
    // Ole in the salmon house breaks the second continuation row only.
    tapValue(g, table, 1, 2, 2);
    tapValue(g, table, 2, 2, 3);
    m = marks(r);
    EXPECT_EQ(m[2], 1);  // the döner lover right of the zookeeper
    EXPECT_EQ(m[3], 3);  // and Ole lives in the cream house
    EXPECT_FALSE(r.correctResult());

    // Every cell by taps in its solution house (Ole's wrong house first, so
    // that the chooser offers him for his own): all 18 marks satisfied, solved.
    tapValue(g, table, 1, 2, 3);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            if (g.rt().scenes().overlayName() == "scenes.result") break;
            tapValue(g, table, row, column, column + 1);
        }
    EXPECT_EQ(marks(r), std::vector<int>(18, 2));
    EXPECT_TRUE(r.correctResult());
}

TEST_F(GermanLibrary, ABoardSavedOnAGermanRiddleRestoresUnderEnglish) {
    harness::Game g(shipped(), documents.path(), german());
    g.start();
    std::vector<int> cells;
    std::vector<int> before;
    {
        Riddle& r = play(g, 6);
        const riddles::CategoryTable table = r.params().riddleData.categoryes;
        ASSERT_EQ(r.params().riddleData.data.front().name, "Rätsel #6 Berliner Nachbarn");
        tapValue(g, table, 3, 1, 2);  // Bäcker
        tapValue(g, table, 5, 1, 2);  // Treptower Park
        tapValue(g, table, 4, 3, 3);  // Kartoffelpuffer, not in its solution house
        tapValue(g, table, 4, 4, 4);  // Döner
        cells = r.session().board().mas_index;
        before = marks(r);
    }
    ASSERT_NE(std::count(before.begin(), before.end(), 2), 0);
    ASSERT_NE(std::count(before.begin(), before.end(), 1), 0);
    g.rt().scenes().gotoScene("scenes.menu");
    g.host().advance(300);

    // The player turns the interface to English.
    g.app().thisLanguage = "en";
    g.app().settings.set("language", "en");
    Riddle& r = play(g, 6);
    ASSERT_EQ(r.params().riddleData.data.front().name.rfind("Riddle #6 ", 0), 0u);
    EXPECT_EQ(r.session().board().mas_index, cells);
    EXPECT_EQ(marks(r), before);
    // The cells show the English names of the same values.
    const auto& english = r.params().riddleData.categoryes;
    EXPECT_EQ(g.text("cellText11"), riddles::resolveItem(english, 3, 1).name);  // baker
    EXPECT_NE(g.text("cellText18"), "Kartoffelpuffer");
}
