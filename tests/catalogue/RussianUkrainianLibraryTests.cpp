// The Russian and Ukrainian libraries as their players meet them, booted from
// the start-up road over the shipped data: the catalogue marks every number
// the language lacks, a riddle of each plays to its result, a priced riddle
// opens for coins in every language at once, and a board saved under one of
// the two languages comes back under the other with the same cells and marks.
#include "LibraryRoad.hpp"

#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/Items.hpp"

#include <engine/headless.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_table.hpp>

#include <set>
#include <gtest/gtest.h>

namespace {

const harness::Resources& shipped() {
    static const harness::Resources r;
    return r;
}

harness::Setup speaking(const std::string& language) {
    harness::Setup o;
    o.language = language;
    return o;
}

constexpr int Pages = (331 + rig::TilesPerPage - 1) / rig::TilesPerPage;

using rig::marks;
using rig::playRiddle;
using rig::tapValue;

struct Library {
    std::string language;
    std::set<int> numbers;
    std::string titlePrefix;  // of the language's own records
};

const Library Russian{"ru", {24, 35, 43, 53, 68, 69, 72, 74, 78, 79, 85, 211}, "Загадка #"};
const Library Ukrainian{"uk", {24, 43, 53, 68, 69, 72, 74, 78, 79, 85, 188, 211, 221, 328, 329}, "Загадка "};

struct LanguageLibrary : ::testing::Test {
    // Every text row of the details list, scrolled into view one after another.
    static std::vector<std::string> listedRows(harness::Game& g) {
        auto& table = dynamic_cast<engine::TableView&>(engine::testkit::get(g.rt(), "detailsTable"));
        std::vector<std::string> out;
        for (int i = 1; i <= table.getNumRows(); ++i) {
            table.scrollToIndex(i);
            g.host().advance(50);
            for (const std::string& t : g.shownTextsNamed("detailsRowText"))
                if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        }
        table.scrollToIndex(1);
        g.host().advance(50);
        return out;
    }

    // The hint rows that a locked riddle shows as their number and asterisks.
    static std::vector<std::string> masked(harness::Game& g) {
        std::vector<std::string> out;
        for (const std::string& t : listedRows(g))
            if (t.size() > 10 && t.compare(t.size() - 10, 10, "**********") == 0) out.push_back(t);
        return out;
    }

    // A cell shows its value's name, cut short with ".." where the cell is too narrow.
    static void expectCellShows(harness::Game& g, int id, const std::string& name) {
        std::string shown = g.text("cellText" + std::to_string(id));
        if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, "..") == 0) shown.resize(shown.size() - 2);
        EXPECT_FALSE(shown.empty()) << id;
        EXPECT_EQ(name.rfind(shown, 0), 0u) << id << ": " << shown << " of " << name;
    }

    static void switchTo(harness::Game& g, const std::string& language) {
        g.rt().scenes().gotoScene("scenes.menu");
        g.host().advance(300);
        g.app().thisLanguage = language;
        g.app().settings.set("language", language);
    }
};

}  // namespace

TEST_F(LanguageLibrary, TheCatalogueMarksEveryNumberTheLanguageLacks) {
    for (const Library& lib : {Russian, Ukrainian}) {
        SCOPED_TRACE(lib.language);
        harness::TempDir docs{"documents-" + lib.language};
        harness::Game g(shipped(), docs.path(), speaking(lib.language));
        g.start();
        ASSERT_EQ(g.app().thisLanguage.value_or(""), lib.language);
        g.tap("menuThematicRiddlesButton");
        ASSERT_EQ(g.current(), "scenes.levels");
        std::set<int> own;
        for (int page = 1; page <= Pages; ++page) {
            if (page > 1) g.tap("levelsNextPage");
            for (int n = rig::TilesPerPage * (page - 1) + 1; n <= std::min(331, rig::TilesPerPage * page); ++n) {
                ASSERT_TRUE(g.shown("levelTileCard" + std::to_string(n))) << n;
                if (g.shown("levelTileTeaser" + std::to_string(n))) {
                    EXPECT_EQ(g.text("levelTileTeaser" + std::to_string(n)), "Тизер (En)") << n;
                } else {
                    own.insert(n);
                }
            }
        }
        EXPECT_EQ(own, lib.numbers);

        // Its own numbers open in the language, every other one in English.
        for (int n : {24, 211, 35, 221, 330}) {
            auto r = g.app().riddleLibrary.loadWithFallback(lib.language, n);
            ASSERT_TRUE(r) << n;
            const std::string& title = r.value()->data.front().name;
            const std::string prefix = lib.numbers.count(n) ? lib.titlePrefix : "Riddle #";
            EXPECT_EQ(title.rfind(prefix, 0), 0u) << n << ": " << title;
        }
    }
}

// Riddle 79 asks about its first condition, so every hint row states the
// condition after its own number; riddle 43 measures distances of three.
TEST_F(LanguageLibrary, ARiddleOfEachLanguagePlaysToItsResult) {
    struct Case {
        std::string language;
        int number;
        std::string title;
    };
    const Case cases[] = {
        {"ru", 79, "Загадка #79 Города небоскребов"},
        {"uk", 43, "Загадка #43 Суперяхти в бухті"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        harness::TempDir docs{"documents-" + c.language};
        harness::Game g(shipped(), docs.path(), speaking(c.language));
        g.start();
        Riddle& r = playRiddle(g, c.number);
        const riddles::RiddleRecord& record = r.params().riddleData;
        ASSERT_EQ(record.data.front().name, c.title);
        const riddles::CategoryTable table = record.categoryes;
        const std::size_t hints = marks(r).size();
        ASSERT_EQ(hints, 15u);
        EXPECT_EQ(marks(r), std::vector<int>(hints, 1));
        // The empty cells show the category titles in the language.
        expectCellShows(g, 1, (*record.titleCategoryes)[0]);

        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 5; ++column) {
                ASSERT_FALSE(r.correctResult()) << row << "," << column;
                tapValue(g, table, row, column, column + 1);
            }
        EXPECT_EQ(marks(r), std::vector<int>(hints, 2));
        EXPECT_TRUE(r.correctResult());
        g.host().advance(300);  // the result overlay opens 120 ms after the check
        EXPECT_EQ(g.rt().scenes().overlayName(), "scenes.result");
    }
}

TEST_F(LanguageLibrary, APricedRiddleOpensForCoinsInEveryLanguage) {
    struct Case {
        std::string language;
        int number;
        std::vector<std::string> laterLanguages;
    };
    const Case cases[] = {
        {"ru", 211, {"uk", "en"}},
        {"uk", 328, {"en", "ru"}},
    };
    auto button = [](harness::Game& g, const std::string& name) -> engine::Button& {
        return dynamic_cast<engine::Button&>(engine::testkit::get(g.rt(), name));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        harness::TempDir docs{"documents-" + c.language};
        {
            harness::Game g(shipped(), docs.path(), speaking(c.language));
            g.start();
            g.app().settings.set("countCoins", 12);
            rig::openDetails(g, c.number);
            EXPECT_TRUE(g.shown("detailsLock"));
            EXPECT_EQ(g.text("detailsPrice"), "10");
            EXPECT_FALSE(button(g, "detailsPlayButton").isEnabled());
            // A masked row keeps its whole number and cuts no letter: four
            // ASCII bytes before the asterisks, whatever the script after them.
            const std::vector<std::string> rows = masked(g);
            ASSERT_FALSE(rows.empty());
            for (const std::string& row : rows) {
                ASSERT_EQ(row.size(), 14u) << row;
                EXPECT_TRUE(riddles::hintNumber(row)) << row;
            }

            g.tap("detailsLock");
            EXPECT_FALSE(g.shown("detailsLock"));
            EXPECT_TRUE(masked(g).empty());
            EXPECT_TRUE(button(g, "detailsPlayButton").isEnabled());
            const engine::Json record = g.record();
            EXPECT_EQ(record["countCoins"], 2);
            EXPECT_EQ(record["buyRiddle"].dump(), R"([{"level":)" + std::to_string(c.number) + R"(,"price":10}])");
        }
        // The purchase belongs to the number: it holds in the other languages.
        for (const std::string& later : c.laterLanguages) {
            SCOPED_TRACE(later);
            harness::Game g(shipped(), docs.path(), speaking(c.language));
            g.start();
            g.app().thisLanguage = later;
            g.app().settings.set("language", later);
            rig::openDetails(g, c.number);
            EXPECT_FALSE(g.shown("detailsLock"));
            EXPECT_TRUE(masked(g).empty());
            EXPECT_TRUE(button(g, "detailsPlayButton").isEnabled());
            EXPECT_EQ(g.record()["countCoins"], 2);
        }
    }
}

TEST_F(LanguageLibrary, ABoardSavedUnderOneLanguageRestoresUnderTheOther) {
    struct Case {
        std::string from, to;
        int number;
    };
    const Case cases[] = {{"ru", "uk", 43}, {"uk", "ru", 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " to " + c.to);
        harness::TempDir docs{"documents-" + c.from};
        harness::Game g(shipped(), docs.path(), speaking(c.from));
        g.start();
        std::vector<int> cells;
        std::vector<int> before;
        {
            Riddle& r = playRiddle(g, c.number);
            ASSERT_EQ(r.params().riddleData.data.front().name.rfind("Загадка #" + std::to_string(c.number) + " ", 0), 0u);
            const riddles::CategoryTable table = r.params().riddleData.categoryes;
            // Three cells of house 1 in their solution house (a hint of
            // each riddle pairs two of them), one value in a wrong house.
            tapValue(g, table, 5, 1, 2);
            tapValue(g, table, 2, 1, 2);
            tapValue(g, table, 3, 1, 2);
            tapValue(g, table, 4, 2, 4);
            cells = r.session().board().mas_index;
            before = marks(r);
        }
        ASSERT_NE(std::count(before.begin(), before.end(), 2) + std::count(before.begin(), before.end(), 3), 0);

        switchTo(g, c.to);
        Riddle& r = playRiddle(g, c.number);
        const riddles::RiddleRecord& record = r.params().riddleData;
        ASSERT_EQ(record.data.front().name.rfind("Загадка #" + std::to_string(c.number) + " ", 0), 0u);
        EXPECT_EQ(r.session().board().mas_index, cells);
        EXPECT_EQ(marks(r), before);
        // The cells show the names of the same values in the new language.
        expectCellShows(g, 21, riddles::resolveItem(record.categoryes, 5, 1).name);
        expectCellShows(g, 6, riddles::resolveItem(record.categoryes, 2, 1).name);
        expectCellShows(g, 17, riddles::resolveItem(record.categoryes, 4, 3).name);
    }
}
