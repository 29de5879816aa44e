// What the grid and the cell value chooser show: short names, candidate
// dots, the value of a tip, struck rows and row colours.
#include "support/PlayFixtures.hpp"

#include "lib/play/cellChooser.hpp"
#include "lib/play/gridCells.hpp"


#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Ten units a character (a byte that does not continue a UTF-8 character starts one).
double width(const std::string& s) {
    return 10.0 * static_cast<double>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(ShortName, DropsThreeCharactersThenOneAtATime) {
    struct Case {
        std::string text;
        double maxWidth;
        std::string shortName;
    };
    const std::vector<Case> cases = {
        {"Coffee", 60, "Coffee"},
        {"Coffee", 50, "Cof.."},
        {"Coffee", 40, "Co.."},
        {"Coffee", 30, "C.."},
        {"Coffee", 20, ".."},
        {"Coffee", 5, ".."},  // stops at ".." even when that does not fit
        {"Ab", 5, ".."},
        {"A", 5, ".."},
        {"", 0, ""},
        // Multi-byte letters are dropped whole.
        {"Кофеварка", 60, "Кофе.."},
        {"\xE0\xA4\x95\xE0\xA4\xBE\xE0\xA4\xAB\xE0\xA5\x80\xE0\xA4\x9A", 40, "\xE0\xA4\x95\xE0\xA4\xBE.."},
    };
    for (const auto& c : cases) EXPECT_EQ(play::shortenToFit(c.text, c.maxWidth, width), c.shortName) << c.text;
}

play::BoardState emptyBoard() {
    play::BoardState b;
    b.fillEmptyLists();
    return b;
}

TEST(CandidateDots, FreshBoardIsAllColoured) {
    const auto b = emptyBoard();
    for (int id = 1; id <= 25; ++id) EXPECT_EQ(play::greyDots(b, id), (std::array<bool, 5>{})) << id;
}

TEST(CandidateDots, AChosenValueGreysItsDotInTheRowOnly) {
    auto b = emptyBoard();
    b.mas_index[6] = 4;  // cell 7: row 2, column 2 holds chooser index 4 (dot 3)
    for (int id = 6; id <= 10; ++id) {
        const auto dots = play::greyDots(b, id);
        EXPECT_EQ(dots[2], id != 7) << id;
        EXPECT_EQ(std::count(dots.begin(), dots.end(), true), id != 7 ? 1 : 0) << id;
    }
    EXPECT_EQ(play::greyDots(b, 2), (std::array<bool, 5>{}));
    EXPECT_EQ(play::greyDots(b, 12), (std::array<bool, 5>{}));
}

TEST(CandidateDots, StruckOutValueGreysOnlyThatCellAndTheCellsOwnValueStaysColoured) {
    auto b = emptyBoard();
    b.disableValueList[0][5] = true;  // chooser index 6 struck out in cell 1
    b.disableValueList[1][2] = true;  // index 3 struck out in cell 2 ...
    b.mas_index[1] = 3;               // ... which still holds it
    EXPECT_EQ(play::greyDots(b, 1), (std::array<bool, 5>{false, true, false, false, true}));
    EXPECT_EQ(play::greyDots(b, 2), (std::array<bool, 5>{}));
    EXPECT_EQ(play::greyDots(b, 3), (std::array<bool, 5>{false, true, false, false, false}));
}

TEST(CandidateDots, TheSameValueTwiceInARowIsColouredInBothCells) {
    auto b = emptyBoard();
    b.mas_index[0] = 2;
    b.mas_index[3] = 2;
    EXPECT_FALSE(play::greyDots(b, 1)[0]);
    EXPECT_FALSE(play::greyDots(b, 4)[0]);
    EXPECT_TRUE(play::greyDots(b, 2)[0]);
}

TEST(Tip, GivesTheChooserIndexOfTheCorrectValue) {
    const auto table = fixtures::categoryTable();
    const auto chooser = play::chooserList(table, 2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(chooser[static_cast<std::size_t>(k - 1)].index, k);
    // Row 2, column 4: the value with position 5, which the fixture's reversed order puts at index 3.
    const auto correct = riddles::correctPositions(table)[(2 - 1) * 5 + 4 - 1];
    EXPECT_EQ(correct, 5);
    EXPECT_EQ(play::tipChooserIndex(chooser, correct), 3);
    EXPECT_EQ(play::tipChooserIndex(chooser, 9), 9);
}

TEST(Chooser, StruckRowsComeFromTheCellsRow) {
    play::Cells mas;
    mas.fill(1);
    mas[5] = 2;   // row 2
    mas[7] = 4;
    mas[9] = 4;   // the same value twice
    mas[12] = 5;  // row 3
    auto struck = play::struckRows(mas, 8);  // row 2, holds 4
    EXPECT_EQ(struck, (std::array<bool, 6>{false, true, false, false, false, false}));
    struck = play::struckRows(mas, 7);  // row 2, empty
    EXPECT_EQ(struck, (std::array<bool, 6>{false, true, false, true, false, false}));
}

TEST(Chooser, TextColourTable) {
    using C = play::ChooserTextColor;
    struct Case {
        int k, current;
        bool disabled, struck;
        C color;
    };
    const std::vector<Case> cases = {
        {1, 1, false, false, C::PlaceholderEmpty}, {1, 3, false, false, C::PlaceholderFilled},
        {3, 3, false, false, C::White},            {4, 3, false, false, C::Black},
        {3, 3, true, false, C::Blue},              {4, 3, true, false, C::Red},
        {4, 3, false, true, C::Red},               {4, 1, true, true, C::Red},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::chooserTextColor(c.k, c.current, c.disabled, c.struck), c.color) << c.k << " " << c.current;
}

TEST(Chooser, ReleaseRules) {
    EXPECT_TRUE(play::releaseChooses(1, false, false, false));
    EXPECT_TRUE(play::releaseChooses(1, false, true, true));  // the placeholder is never struck or off
    EXPECT_FALSE(play::releaseChooses(1, true, false, false));
    EXPECT_TRUE(play::releaseChooses(3, false, false, false));
    EXPECT_FALSE(play::releaseChooses(3, true, false, false));
    EXPECT_FALSE(play::releaseChooses(3, false, true, false));
    EXPECT_FALSE(play::releaseChooses(3, false, false, true));
}

}  // namespace
