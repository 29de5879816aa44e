// The Spanish, French, Italian, Polish and Portuguese libraries as their
// players meet them, booted from the start-up road over the shipped data: the
// catalogue marks every number the language lacks and no other, one riddle of
// each language plays to the result in its language, and a board saved under
// one language comes back under another with the same cells and marks.
#include "LibraryRoad.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

using rig::marks;
using rig::openCatalogueAt;
using rig::pageOf;
using rig::playRiddle;
using rig::speaking;
using rig::switchLanguage;
using rig::tapValue;

constexpr int Riddles = rig::CatalogueRiddles;
constexpr int TilesPerPage = rig::TilesPerPage;

const harness::Resources& shipped() { return rig::shippedResources(); }

// Whether a cell's text shows `name`: whole, or shortened to its opening and "..".
bool showsName(const std::string& cell, const std::string& name) {
    if (cell == name) return true;
    const std::string mark = "..";
    if (cell.size() <= mark.size() || cell.compare(cell.size() - mark.size(), mark.size(), mark) != 0) return false;
    return name.rfind(cell.substr(0, cell.size() - mark.size()), 0) == 0;
}

struct Library {
    std::string language;
    std::set<int> numbers;     // the numbers it holds
    std::string teaser;        // the marker on the tiles it lacks
    int played;                // a riddle played to the result
    std::string titleOpening;  // the opening of that riddle's title row
    std::string questionHeading;
    std::string hintsHeading;
};

const std::vector<Library>& libraries() {
    static const std::vector<Library> all{
        {"es", {24, 43, 53, 68, 72, 74, 78, 79}, "Teaser (En)", 72, "Acertijo # 72 ", "La pregunta es:", "Sugerencias:"},
        {"fr", {72, 145}, "Teaser (En)", 145, "5 Vikings", "Question", "Indices"},
        {"it", {24, 27, 43, 53, 68, 72, 74, 78, 79}, "Teaser (En)", 27, "Riddle # 27", "Domanda:", "suggerimenti:"},
        {"pl", {24, 43, 53, 68, 72, 74, 78, 79}, "Teaser (en)", 43, "Zagadka # 43 ", "Pytanie:", "Wskazówki:"},
        {"pt", {24, 27}, "Teaser (En)", 24, "Enigma # 24 ", "Pergunta:", "Dicas:"},
    };
    return all;
}

void PrintTo(const Library& lib, std::ostream* os) { *os << lib.language; }

struct LibraryCase : ::testing::TestWithParam<Library> {
    harness::TempDir documents{"documents"};
};

std::string languageName(const ::testing::TestParamInfo<Library>& info) { return info.param.language; }

}  // namespace

TEST_P(LibraryCase, TheCatalogueMarksExactlyTheNumbersTheLanguageLacks) {
    const Library& lib = GetParam();
    harness::Game g(shipped(), documents.path(), speaking(lib.language));
    g.start();
    ASSERT_EQ(g.app().thisLanguage, lib.language);
    openCatalogueAt(g, 1);
    std::vector<int> own;
    std::vector<std::string> labels;
    for (int page = 1; page <= pageOf(Riddles); ++page) {
        if (page > 1) g.tap("levelsNextPage");
        for (int n = TilesPerPage * (page - 1) + 1; n <= std::min(TilesPerPage * page, Riddles); ++n) {
            ASSERT_TRUE(g.shown("levelTileCard" + std::to_string(n))) << n;
            const std::string teaser = "levelTileTeaser" + std::to_string(n);
            if (g.shown(teaser)) labels.push_back(g.text(teaser));
            else own.push_back(n);
        }
    }
    EXPECT_EQ(own, std::vector<int>(lib.numbers.begin(), lib.numbers.end()));
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(Riddles) - lib.numbers.size());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), lib.teaser), static_cast<std::ptrdiff_t>(labels.size())) << labels.front();

    // A marked number opens as the English record, an own one in the language.
    for (int n : {1, *lib.numbers.begin(), *lib.numbers.rbegin(), 331}) {
        auto mine = g.app().riddleLibrary.loadWithFallback(lib.language, n);
        auto english = g.app().riddleLibrary.loadWithFallback("en", n);
        ASSERT_TRUE(mine && english) << n;
        const bool own = lib.numbers.count(n) != 0;
        EXPECT_EQ(mine.value()->data.front().name == english.value()->data.front().name, !own) << mine.value()->data.front().name;
    }
}

TEST_P(LibraryCase, ARiddleOfTheLanguagePlaysToTheResultInThatLanguage) {
    const Library& lib = GetParam();
    harness::Game g(shipped(), documents.path(), speaking(lib.language));
    g.start();
    Riddle& r = playRiddle(g, lib.played);
    const riddles::RiddleRecord& record = r.params().riddleData;
    ASSERT_EQ(record.data.at(0).name.rfind(lib.titleOpening, 0), 0u) << record.data.at(0).name;
    EXPECT_EQ(record.data.at(2).name, lib.questionHeading);
    EXPECT_EQ(record.data.at(4).name, lib.hintsHeading);
    const riddles::CategoryTable table = record.categoryes;
    const std::size_t hints = record.data.size() - 5;
    ASSERT_EQ(marks(r), std::vector<int>(hints, 1));

    // Every cell in its solution house, by taps: every mark is satisfied and
    // the result comes up.
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            if (g.rt().scenes().overlayName() == "scenes.result") break;
            tapValue(g, table, row, column, column + 1);
        }
    EXPECT_EQ(marks(r), std::vector<int>(hints, 2));
    EXPECT_TRUE(r.correctResult());
    g.host().advance(3000);
    EXPECT_EQ(g.rt().scenes().overlayName(), "scenes.result");
    // The cells show the language's value names.
    for (int row = 1; row <= 5; ++row)
        EXPECT_TRUE(showsName(g.text("cellText" + std::to_string((row - 1) * 5 + 2)), riddles::resolveItem(table, row, 2).name)) << row;
}

INSTANTIATE_TEST_SUITE_P(EsFrItPlPtLibrary, LibraryCase, ::testing::ValuesIn(libraries()), languageName);

namespace {

struct Switch {
    std::string from;
    std::string to;
    int number;
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.from << " to " << s.to << ", riddle " << s.number; }

struct SwitchCase : ::testing::TestWithParam<Switch> {
    harness::TempDir documents{"documents"};
};

std::string switchName(const ::testing::TestParamInfo<Switch>& info) {
    return info.param.from + "_to_" + info.param.to + "_" + std::to_string(info.param.number);
}

std::string titleOf(const std::string& language, int number) {
    static const std::map<std::string, std::string> prefix{{"en", "Riddle #"}, {"es", "Acertijo # "}, {"it", "Riddle # "},
                                                            {"pl", "Zagadka # "}, {"pt", "Enigma # "}};
    return prefix.at(language) + std::to_string(number);
}

}  // namespace

TEST_P(SwitchCase, ABoardSavedUnderOneLanguageRestoresUnderTheOther) {
    const Switch& s = GetParam();
    harness::Game g(shipped(), documents.path(), speaking(s.from));
    g.start();
    std::vector<int> cells;
    std::vector<int> before;
    {
        Riddle& r = playRiddle(g, s.number);
        const riddles::CategoryTable table = r.params().riddleData.categoryes;
        if (s.from != "fr") {
            ASSERT_EQ(r.params().riddleData.data.front().name.rfind(titleOf(s.from, s.number), 0), 0u);
        }
        // Houses 1 and 2 complete and one value out of its house.
        for (int row = 1; row <= 5; ++row)
            for (int column = 1; column <= 2; ++column) tapValue(g, table, row, column, column + 1);
        tapValue(g, table, 3, 4, 6);
        cells = r.session().board().mas_index;
        before = marks(r);
    }
    ASSERT_NE(std::count(before.begin(), before.end(), 2), 0);
    ASSERT_NE(std::count(before.begin(), before.end(), 1), 0);

    switchLanguage(g, s.to);
    Riddle& r = playRiddle(g, s.number);
    if (s.to != "fr") {
        ASSERT_EQ(r.params().riddleData.data.front().name.rfind(titleOf(s.to, s.number), 0), 0u);
    }
    EXPECT_EQ(r.session().board().mas_index, cells);
    EXPECT_EQ(marks(r), before);
    // The same value, under the other language's name.
    for (int row = 1; row <= 5; ++row)
        EXPECT_TRUE(showsName(g.text("cellText" + std::to_string((row - 1) * 5 + 1)), riddles::resolveItem(r.params().riddleData.categoryes, row, 1).name))
            << row;
}

INSTANTIATE_TEST_SUITE_P(EsFrItPlPtLibrary, SwitchCase,
                         ::testing::Values(Switch{"it", "pl", 43}, Switch{"es", "pt", 24}, Switch{"pt", "it", 27},
                                           Switch{"fr", "en", 145}, Switch{"en", "fr", 72}, Switch{"pl", "es", 79}),
                         switchName);
