// The details screen's list: hint texts by the notation setting, the masked
// hints of a locked priced riddle, the hint columns of a static symbolic
// riddle, the category rows and the users' riddle rows.
#include <gtest/gtest.h>

#include "CatalogueFixtures.hpp"
#include "lib/detailsList.hpp"
#include "lib/play/symbolicHint.hpp"

using details::ListOptions;
using details::ListRow;
using play::RiddleKind;

namespace {

// The hint texts of the list in order (every column of every row).
std::vector<std::string> hintTexts(const riddles::RiddleRecord& record, const ListOptions& options) {
    std::vector<std::string> texts;
    const auto rows = details::buildList(record, options);
    // The record's first five rows are title, introduction and headings.
    for (std::size_t i = 5; i < rows.size() && rows[i].look != ListRow::Look::Heading; ++i)
        for (const auto& t : rows[i].columns) texts.push_back(t);
    return texts;
}

// The notation of the k-th hint (1-based) of a record.
std::string notationOfHint(const riddles::RiddleRecord& record, int k) {
    int cursor = 1;
    std::string n;
    for (int i = 1; i <= k; ++i, ++cursor) n = play::formatSymbolicHint(record.riddle_model.conditions, record.categoryes, cursor);
    return n;
}

}  // namespace

TEST(DetailsList, LockedPricedRiddleShowsOnlyItsFirstHints) {
    struct Case {
        const char* what;
        std::multiset<int> questionsBefore;
        int symbolicHint;
        int readable;
    };
    const Case cases[] = {
        {"sentences only", {}, 2, 6},
        // Without notation the cursor does not skip questions.
        {"sentences only, question first", {1}, 2, 6},
        {"with notation, one question first", {1}, 1, 5},
        {"with notation, two questions first", {1, 1}, 1, 4},
        {"notation only, one question first", {1}, 3, 5},
        {"with notation, a question after hint 5's condition", {6}, 1, 6},
        {"with notation, a question before hint 4", {4}, 1, 5},
        {"with notation, questions at the end", {17}, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const riddles::RiddleRecord record = fixtures::record(fixtures::conditions(c.questionsBefore), 10);
        ListOptions options;
        options.symbolicHint = c.symbolicHint;
        options.unlocked = false;
        const auto texts = hintTexts(record, options);
        ASSERT_EQ(texts.size(), 16u);
        for (int k = 1; k <= 16; ++k) {
            const std::string number = riddles::hintPrefix(k);
            const std::string sentence = number + "Hint " + std::to_string(k) + ".";
            std::string expected;
            if (k > c.readable) expected = number + "**********";
            else if (c.symbolicHint == 1) expected = sentence + " (" + notationOfHint(record, k) + ")";
            else if (c.symbolicHint == 3) expected = number + notationOfHint(record, k);
            else expected = sentence;
            EXPECT_EQ(texts[static_cast<std::size_t>(k - 1)], expected) << "hint " << k;
        }
        // Unlocked, every hint shows in full.
        options.unlocked = true;
        const auto open = hintTexts(record, options);
        for (const auto& t : open) EXPECT_EQ(t.find("*"), std::string::npos) << t;
    }
}

TEST(DetailsList, HintTextFollowsTheNotationSettingForFreeRiddles) {
    const riddles::RiddleRecord record = fixtures::record(fixtures::conditions({3}));
    struct Case {
        RiddleKind kind;
        int symbolicHint;
        std::string first;  // hint 1: c1v1 and c2v1 in one house
        std::string third;  // hint 3, after the question
    };
    const Case cases[] = {
        {RiddleKind::Thematic, 1, "01. Hint 1. (c1v1 ^ c2v1)", "03. Hint 3. (c1v3 ^ c2v3)"},
        {RiddleKind::Thematic, 2, "01. Hint 1.", "03. Hint 3."},
        {RiddleKind::Thematic, 3, "01. c1v1 ^ c2v1", "03. c1v3 ^ c2v3"},
        {RiddleKind::Thematic, 7, "01. Hint 1.", "03. Hint 3."},
        {RiddleKind::Users, 3, "01. c1v1 ^ c2v1", "03. c1v3 ^ c2v3"},
    };
    for (const Case& c : cases) {
        ListOptions options;
        options.kind = c.kind;
        options.symbolicHint = c.symbolicHint;
        const auto texts = hintTexts(record, options);
        ASSERT_EQ(texts.size(), 16u);
        EXPECT_EQ(texts[0], c.first) << c.symbolicHint;
        EXPECT_EQ(texts[2], c.third) << c.symbolicHint;
        EXPECT_EQ(texts[15], c.symbolicHint == 2 || c.symbolicHint == 7 ? "16. Hint 16." : texts[15]);
    }
    // A price does not hide anything once the riddle is unlocked, nor on a
    // users' riddle, whose hints are never masked.
    const riddles::RiddleRecord priced = fixtures::record(fixtures::conditions(), 30);
    ListOptions users;
    users.kind = RiddleKind::Users;
    users.unlocked = false;
    users.symbolicHint = 2;
    EXPECT_EQ(hintTexts(priced, users)[15], "16. Hint 16.");
}

TEST(DetailsList, StaticSymbolicHintsStandInColumns) {
    struct Case {
        int countColumns;
        std::multiset<int> questionsBefore;
        std::vector<std::size_t> widths;
    };
    const Case cases[] = {
        {3, {}, {3, 3, 3, 3, 3, 1}},
        {5, {1}, {5, 5, 5, 1}},
        {1, {}, std::vector<std::size_t>(16, 1)},
        // A question after the last hint: the last row still ends with the data.
        {4, {17}, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("countColumns " + std::to_string(c.countColumns));
        engine::Json json = fixtures::recordJson(fixtures::conditions(c.questionsBefore));
        for (auto& row : json["data"])
            if (row["checkbox"] == true) row["name"] = row["name"].get<std::string>().substr(0, 3);  // "01."
        riddles::RiddleRecord record = riddles::decodeLibraryRecord(json).value();
        ListOptions options;
        options.kind = RiddleKind::StaticSymbolic;
        options.countColumns = c.countColumns;
        options.flagGenerateTexts = false;
        options.symbolicHint = 2;  // no effect without sentences
        const auto rows = details::buildList(record, options);
        std::vector<std::size_t> widths;
        for (std::size_t i = 5; i < rows.size() && rows[i].look != ListRow::Look::Heading; ++i) {
            widths.push_back(rows[i].columns.size());
            EXPECT_EQ(rows[i].shares, c.countColumns);
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(rows[0].shares, 1);
        EXPECT_EQ(rows[5].columns[0], "01. " + notationOfHint(record, 1));
        // The category list follows: its heading and five rows.
        ASSERT_GE(rows.size(), 6u);
        EXPECT_EQ(rows[rows.size() - 6].look, ListRow::Look::Heading);
    }
}

TEST(DetailsList, CategoryRowsListValuesInChooserOrder) {
    engine::Json json = fixtures::recordJson(fixtures::conditions());
    // Category 2 by house: indexes 4, 2, 6, 3, 5.
    const int indexes[] = {4, 2, 6, 3, 5};
    for (int h = 0; h < 5; ++h) json["categoryes"][1][static_cast<std::size_t>(h + 1)]["index"] = indexes[h];
    const riddles::RiddleRecord record = riddles::decodeLibraryRecord(json).value();
    const auto lines = details::categoryLines(record);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "One: c1v5; c1v4; c1v3; c1v2; c1v1");
    EXPECT_EQ(lines[1], "Two: c2v2; c2v4; c2v1; c2v5; c2v3");

    ListOptions options;
    options.categoryesHeading = "Categories:";
    const auto rows = details::buildList(record, options);
    ASSERT_EQ(rows.size(), 5u + 16u + 1u + 5u);
    EXPECT_EQ(rows[21].look, ListRow::Look::Heading);
    EXPECT_EQ(rows[21].columns, std::vector<std::string>{"Categories:"});
    EXPECT_EQ(rows[23].look, ListRow::Look::Category);
    EXPECT_EQ(rows[23].columns[0], lines[1]);
    // Headings of the record are headings of the list.
    EXPECT_EQ(rows[0].look, ListRow::Look::Heading);
    EXPECT_EQ(rows[1].look, ListRow::Look::Text);
    EXPECT_EQ(rows[2].look, ListRow::Look::Heading);
}

TEST(DetailsList, UsersRiddleRowsStandAboveTheTitle) {
    riddles::RiddleRecord record = fixtures::record(fixtures::conditions());
    details::insertUsersRows(record, {"Mira", "en", "3"}, {"Author", "Language", "Version"});
    ASSERT_EQ(record.data.size(), 23u);
    EXPECT_EQ(record.data[0].name, "Author: Mira");
    EXPECT_EQ(record.data[0].category, 1);
    EXPECT_FALSE(record.data[0].checkbox);
    EXPECT_EQ(record.data[1].name, "Language: en    Version: 3");
    EXPECT_EQ(record.data[1].category, 0);
    EXPECT_EQ(record.data[2].name, "Riddle #7 The tea party");
    // The hint rows still pair with their conditions.
    ListOptions options;
    options.kind = RiddleKind::Users;
    options.symbolicHint = 3;
    const auto rows = details::buildList(record, options);
    EXPECT_EQ(rows[7].columns[0], "01. c1v1 ^ c2v1");
}
