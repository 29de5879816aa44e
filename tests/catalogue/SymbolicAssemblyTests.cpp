// The parts every symbolic riddle's record is made of: the riddle id, the
// rows with the question slot and the numbered hint rows, and the finished
// record as the codec of stored records reads it.
#include <gtest/gtest.h>

#include "CatalogueFixtures.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/symbolicAssembly.hpp"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

using riddles::Action;
using riddles::makeCondition;

const symbolic::RowLabels Labels{"Riddle", "Question:", "Hints:"};

riddles::RiddleModel model(std::vector<riddles::Condition> conditions) {
    riddles::RiddleModel m;
    m.algo = "classic_v2_5x5";
    m.numberRiddle = 4;
    m.conditions = std::move(conditions);
    return m;
}

}  // namespace

TEST(SymbolicAssembly, RiddleIdWritesBothNumbersWithFiveDigits) {
    const struct {
        int source, level;
        const char* id;
    } cases[] = {{7, 3, "0000700003"}, {12, 3, "0001200003"}, {331, 210, "0033100210"}, {1, 1, "0000100001"}};
    for (const auto& c : cases) EXPECT_EQ(symbolic::riddleId(c.source, c.level), c.id);
}

TEST(SymbolicAssembly, RowsPutQuestionsInTheSlotInOrderAndNumberOnlyTheHints) {
    const riddles::RiddleRecord source = fixtures::record(fixtures::conditions());
    std::mt19937 random(11);
    const riddles::CategoryTable table = symbolic::symbolicShuffle(source.categoryes, random);
    // Two questions first, one between the hints.
    const riddles::RiddleModel m = model({makeCondition(2, 3, 0, 0, Action::Question), makeCondition(4, 1, 0, 0, Action::Question),
                                          makeCondition(1, 1, 2, 1, Action::Inside), makeCondition(5, 2, 0, 0, Action::Question),
                                          makeCondition(3, 4, 0, 4, Action::OneHouse), makeCondition(1, 2, 1, 1, Action::NextLeft)});
    const auto rows = symbolic::assembleRows("0000700004", "Five neighbours meet.", Labels, m, symbolic::numbersOnly(table));

    ASSERT_EQ(rows.size(), 8u);
    const struct {
        std::string name;
        int category;
        bool checkbox;
    } expected[] = {
        {"Riddle # 0000700004", 1, false},
        {"Five neighbours meet.", 0, false},
        {"Question:", 1, false},
        // The asked values by house in the shuffled table, not the source's.
        {riddles::resolveItem(table, 2, 3).name + "? " + riddles::resolveItem(table, 4, 1).name + "? " +
             riddles::resolveItem(table, 5, 2).name + "? ",
         0, false},
        {"Hints:", 1, false},
        {"01.", 0, true},
        {"02.", 0, true},
        {"03.", 0, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].category, expected[i].category);
        EXPECT_EQ(rows[i].checkbox, expected[i].checkbox);
    }
    EXPECT_NE(riddles::resolveItem(table, 2, 3).name + riddles::resolveItem(table, 4, 1).name,
              riddles::resolveItem(source.categoryes, 2, 3).name + riddles::resolveItem(source.categoryes, 4, 1).name)
        << "seed 11 moves the asked values; pick another seed if the shuffle changes";

    // The caller's wording reaches each hint row with its running number.
    symbolic::ConditionTexts worded{[](const riddles::Condition&) { return std::string("Who? "); },
                                    [](const riddles::Condition& c, int n) {
                                        return symbolic::hintNumber(n) + ". " + std::string(riddles::actionName(c.action));
                                    }};
    const auto sentences = symbolic::assembleRows("0000700004", "", Labels, m, worded);
    EXPECT_EQ(sentences[3].name, "Who? Who? Who? ");
    EXPECT_EQ(sentences[5].name, "01. inside");
    EXPECT_EQ(sentences[7].name, "03. nextLeft");
}

TEST(SymbolicAssembly, TitlesAndIntroductionOfASource) {
    riddles::RiddleRecord source = fixtures::record(fixtures::conditions());
    EXPECT_EQ(symbolic::titlesOf(source)[4], "Five");
    EXPECT_EQ(symbolic::introductionOf(source), "Five neighbours meet.");
    source.titleCategoryes.reset();
    source.data.clear();
    for (const std::string& t : symbolic::titlesOf(source)) EXPECT_EQ(t, "------->");
    EXPECT_EQ(symbolic::introductionOf(source), "");
}

TEST(SymbolicAssembly, FinishedRecordCarriesItsKeysAndFailsWhereAStoredOneWould) {
    const riddles::RiddleRecord source = fixtures::record(fixtures::conditions({1}));
    std::mt19937 random(3);
    riddles::AssembledRecord a;
    a.record.categoryes = symbolic::symbolicShuffle(source.categoryes, random);
    a.record.titleCategoryes = symbolic::titlesOf(source);
    a.record.riddle_model = source.riddle_model;
    a.record.data = symbolic::assembleRows(symbolic::riddleId(7, 4), "intro", Labels, a.record.riddle_model,
                                           symbolic::numbersOnly(a.record.categoryes));
    a.id = symbolic::riddleId(7, 4);
    a.level = 4;
    a.flagGenerateTexts = false;
    // What a stored record held besides: unknown keys stay, a price goes.
    a.record.raw = engine::Json{{"note", "kept"}, {"price", 20}, {"id", "0000100004"}};

    auto done = symbolic::finish(a);
    ASSERT_TRUE(done) << done.error();
    const engine::Json& raw = done.value().record.raw;
    EXPECT_EQ(raw["id"], "0000700004");
    EXPECT_EQ(raw["level"], 4);
    EXPECT_EQ(raw["flagGenerateTexts"], false);
    EXPECT_EQ(raw["note"], "kept");
    EXPECT_FALSE(raw.contains("price"));
    EXPECT_EQ(done.value().record.data.size(), riddles::FirstHintRow + 16);

    // A hint row short of the conditions, or an id that outgrows ten digits, is refused.
    riddles::AssembledRecord shortRows = a;
    shortRows.record.data.pop_back();
    EXPECT_FALSE(symbolic::finish(shortRows));
    riddles::AssembledRecord longId = a;
    longId.id = symbolic::riddleId(123456, 4);
    EXPECT_FALSE(symbolic::finish(longId));
}

TEST(SymbolicAssembly, PreviewLinesListEachCategorysNamesOnceUnderItsTitle) {
    const riddles::RiddleRecord source = fixtures::record(fixtures::conditions());
    std::mt19937 random(2);
    const auto lines = symbolic::previewLines(source, random);
    const char* const titles[] = {"One", "Two", "Three", "Four", "Five"};
    for (std::size_t c = 0; c < 5; ++c) {
        const std::string head = std::string(titles[c]) + ": ";
        ASSERT_EQ(lines[c].rfind(head, 0), 0u) << lines[c];
        std::vector<std::string> names;
        std::stringstream rest(lines[c].substr(head.size()));
        for (std::string name; std::getline(rest, name, ';');) names.push_back(name.front() == ' ' ? name.substr(1) : name);
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (int v = 1; v <= 5; ++v) expected.push_back(riddles::resolveItem(source.categoryes, static_cast<int>(c) + 1, v).name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << lines[c];
    }
}
