// The symbolic hint notation and the hint list's rows and texts.
#include "support/PlayFixtures.hpp"

#include "lib/play/hintList.hpp"
#include "lib/play/symbolicHint.hpp"

#include <gtest/gtest.h>

namespace {

using fixtures::Json;
using fixtures::condition;
using A = riddles::Action;

// Each row passes two pairs of numbers, and the expected text shows which pair is printed first.
// The left-hand actions swap them: condition(1, 2, 3, 1, A::NextLeft) gives "c3v1 < c1v2", with
// the second pair in front, while NextRight keeps the order given. For OneHouse the fourth number
// is a house, so (2, 5, 0, 3) ends in "#3". A question has no notation and gives an empty text.
TEST(SymbolicHint, NotationOfEveryAction) {
    const auto table = fixtures::categoryTable();
    struct Case {
        riddles::Condition condition;
        const char* text;
    };
    const std::vector<Case> cases = {
        {condition(1, 2, 3, 4, A::Inside), "c1v2 ^ c3v4"},
        {condition(1, 2, 3, 4, A::InsideNot), "c1v2 ^<> c3v4"},
        {condition(2, 5, 0, 3, A::OneHouse), "c2v5 = #3"},
        {condition(2, 5, 0, 1, A::OneHouseNot), "c2v5 =<> #1"},
        {condition(1, 2, 3, 1, A::NextLeft), "c3v1 < c1v2"},
        {condition(1, 3, 3, 1, A::Left2n), "c3v1 << c1v3"},
        {condition(1, 4, 3, 1, A::Left3n), "c3v1 <<< c1v4"},
        {condition(1, 5, 3, 1, A::Left4n), "c3v1 <<<< c1v5"},
        {condition(1, 1, 3, 2, A::NextRight), "c1v1 > c3v2"},
        {condition(1, 1, 3, 3, A::Right2n), "c1v1 >> c3v3"},
        {condition(1, 1, 3, 4, A::Right3n), "c1v1 >>> c3v4"},
        {condition(1, 1, 3, 5, A::Right4n), "c1v1 >>>> c3v5"},
        {condition(4, 2, 5, 3, A::Near), "c4v2 <..> c5v3"},
        {condition(4, 2, 0, 0, A::Question), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::symbolicNotation(c.condition, table), c.text) << riddles::actionName(c.condition.action);
}

// The cursor counts from one and is passed by reference. From 1 it skips the question in first
// place and stops at 2. After the caller's step to 3 it passes two more questions and stops at 5.
// At 6 it is past the last condition, and the result is an empty text.
TEST(SymbolicHint, CursorSkipsQuestionsAndStaysOnItsCondition) {
    const auto table = fixtures::categoryTable();
    const std::vector<riddles::Condition> conditions = {
        condition(5, 1, 0, 0, A::Question), condition(1, 1, 2, 1, A::Inside), condition(5, 2, 0, 0, A::Question),
        condition(5, 3, 0, 0, A::Question), condition(1, 2, 0, 2, A::OneHouse)};
    int cursor = 1;
    EXPECT_EQ(play::formatSymbolicHint(conditions, table, cursor), "c1v1 ^ c2v1");
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(play::formatSymbolicHint(conditions, table, cursor), "c1v1 ^ c2v1");  // the caller moves it on
    ++cursor;
    EXPECT_EQ(play::formatSymbolicHint(conditions, table, cursor), "c1v2 = #2");
    EXPECT_EQ(cursor, 5);
    ++cursor;
    EXPECT_EQ(play::formatSymbolicHint(conditions, table, cursor), "");
}

TEST(HintText, KindAndSettingTable) {
    const std::string t = "03. The red house stands first.";
    const std::string n = "Red = #1";
    using K = play::RiddleKind;
    // The two flags stand here in the opposite order to HintTextSettings, so a row can't be copied
    // straight into that struct.
    struct Case {
        K kind;
        int symbolicHint;
        bool flagGenerateTexts;
        bool generatorSymbolicHint;
        std::string text;
    };
    // With symbolicHint 1 the notation follows in brackets, with 2 the text stays bare, and with 3
    // only the number prefix "03. " is kept before the notation. An unlisted number such as 7
    // behaves like 2. StaticSymbolic without generated texts appends the bare notation instead.
    const std::vector<Case> cases = {
        {K::Thematic, 1, false, false, t + " (" + n + ")"},
        {K::Thematic, 2, false, false, t},
        {K::Thematic, 3, false, false, "03. " + n},
        {K::Thematic, 7, false, false, t},
        {K::Users, 3, false, false, "03. " + n},
        {K::None, 1, false, false, t + " (" + n + ")"},
        {K::StaticSymbolic, 2, false, false, t + " " + n},
        {K::StaticSymbolic, 2, true, false, t},
        {K::StaticSymbolic, 1, true, false, t + " (" + n + ")"},
        {K::DynamicSymbolic, 2, true, false, t + " " + n},
        {K::DynamicSymbolic, 3, false, false, t + " " + n},
        // skeleton riddles of the console are rewritten once more
        {K::GeneratorSklet, 2, true, true, "03. " + n},
        {K::GeneratorSklet, 1, true, false, t + " (" + n + ") (" + n + ")"},
        {K::GeneratorSklet, 2, true, false, t},
        {K::GeneratorSklet, 3, true, false, "03. " + n},
        {K::GeneratorSklet, 2, false, false, t + " " + n},
    };
    for (const auto& c : cases) {
        // The settings take generatorSymbolicHint before flagGenerateTexts. Both are bool, so
        // swapping them would compile and quietly test the wrong combination.
        play::HintTextSettings s{c.symbolicHint, c.generatorSymbolicHint, c.flagGenerateTexts};
        EXPECT_EQ(play::hintRowText(t, n, c.kind, s), c.text)
            << static_cast<int>(c.kind) << " symbolicHint " << c.symbolicHint;
    }
}

TEST(HintText, NumberPrefixIsCutOnACharacterBoundary) {
    // A hint row whose text begins with a multi-byte letter within four bytes.
    const std::string t = "1\xE0\xA4\x95\xE0\xA4\xBE rest";  // "1" then two Devanagari code points
    // Setting 3 keeps the first four bytes: the digit takes one and the first letter three, so the
    // cut falls exactly between the two code points. The prefix is counted in bytes, since four
    // characters would also have kept the second code point and the space.
    play::HintTextSettings s{3, false, false};
    EXPECT_EQ(play::hintRowText(t, "N", play::RiddleKind::Thematic, s), "1\xE0\xA4\x95N");
}

TEST(HintList, SymbolicRowsGroupCountColumnsHints) {
    // 17 conditions (one question) give 16 hint rows: five rows of three and one of one.
    Json conditions = Json::array();
    // The first 17 conditions are taken and the rest passed over. The row numbers below hold only
    // if exactly one of them is a question, which the count of 16 asserts.
    for (const auto& c : fixtures::uniqueConditions())
        if (conditions.size() < 17) conditions.push_back(c);
    const auto record = fixtures::record(conditions);
    ASSERT_EQ(riddles::nonQuestionCount(record.riddle_model.conditions), 16);
    const auto rows = play::hintListRows(record, play::RiddleKind::StaticSymbolic, 3, {});
    // Five rows come before the hints, then six hint rows: 16 hints in threes make five full rows
    // and one left over.
    ASSERT_EQ(rows.size(), 5u + 6u);
    for (std::size_t r = 5; r < 10; ++r) {
        EXPECT_EQ(rows[r].items.size(), 3u);
        EXPECT_EQ(rows[r].shares, 3);
    }
    EXPECT_EQ(rows[10].items.size(), 1u);
    // The last row holds one hint but still has three shares, like the full rows.
    EXPECT_EQ(rows[10].shares, 3);
    // dataRow counts from one: five leading rows plus the sixteenth hint give 21.
    EXPECT_EQ(rows[10].items[0].dataRow, 21);
    // Headings: title, question heading, hints heading.
    EXPECT_TRUE(rows[0].heading);
    EXPECT_FALSE(rows[1].heading);
    EXPECT_TRUE(rows[2].heading);
    EXPECT_TRUE(rows[4].heading);
    EXPECT_FALSE(rows[5].heading);
}

TEST(HintList, ThematicRowsStandAloneAndGetTheirConditionsNotation) {
    // A question between hint conditions: the hint rows around it receive the
    // neighbouring conditions.
    Json conditions = Json::array();
    conditions.push_back(fixtures::conditionJson(1, 1, 0, 1, "oneHouse"));
    conditions.push_back(fixtures::conditionJson(5, 3, 0, 0, "question"));
    // The first condition was already added by hand, so its copy is left out here and it occurs
    // only once in the record.
    for (const auto& c : fixtures::uniqueConditions())
        if (c["action"] != "question" && c != conditions[0]) conditions.push_back(c);
    const auto record = fixtures::record(conditions);
    // The column count of 3 has no effect on a thematic riddle: there are as many rows as data
    // entries. Setting 3 replaces each hint's words with its notation, which makes the condition a
    // row received visible in its text.
    const auto rows = play::hintListRows(record, play::RiddleKind::Thematic, 3, {3, false, false});
    ASSERT_EQ(rows.size(), record.data.size());
    EXPECT_EQ(rows[5].items[0].text, "01. c1v1 = #1");
    // The second condition is the question, so the second hint row takes the third condition.
    // Pairing rows and conditions by plain index would put an empty notation here.
    EXPECT_EQ(rows[6].items[0].text, "02. c2v2 = #2");
    EXPECT_EQ(rows[7].items[0].text, "03. c1v1 ^ c3v1");
    EXPECT_EQ(rows[1].items[0].text, "Five houses stand in a row.");
    EXPECT_FALSE(rows[1].items[0].checkbox);
    EXPECT_TRUE(rows[5].items[0].checkbox);
}

}  // namespace
