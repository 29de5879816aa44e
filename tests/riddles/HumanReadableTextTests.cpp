// The hint-sentence builder: pair lookup in either order, filling of the
// placeholders, the phrase of a direction by which value the sentence names
// first, the capital letter, and the developer's errors.
#include <gtest/gtest.h>

#include "Files.hpp"
#include "support/TestRecords.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/humanReadableText.hpp"

#include <string>
#include <vector>

using namespace riddles;
namespace hrt = humanReadableText;

namespace {

// Values are named "c<c>v<v>" (category, value).
CategoryTable table() { return decodeCategoryTable(testrecords::categoryTable(), false).value(); }

PairPattern pair(int v1, int v2, std::string pattern) {
    PairPattern p;
    p.v1 = v1;
    p.v2 = v2;
    p.pattern = std::move(pattern);
    return p;
}

CategoryPattern single(int v1, std::string pattern) {
    CategoryPattern p;
    p.v1 = v1;
    p.pattern = std::move(pattern);
    return p;
}

SentencePatterns patterns() {
    SentencePatterns s;
    s.flagGenerateTexts = true;
    s.patternNot = "does not live with";
    s.insides = std::vector<PairPattern>{pair(2, 1, "#value1 #not #value2."), pair(1, 2, "never read: #value1 #value2."),
                                         pair(3, 4, "#value1 #not shares with #value2."), pair(4, 5, "#value1 #not#value2.")};
    s.directions = std::vector<PairPattern>{pair(1, 2, "#value1 #direction #value2."), pair(3, 3, "#value1 lives #direction #value2."),
                                            pair(4, 2, "the #value2 is #direction the #value1 (#direction)."),
                                            pair(5, 5, "#value1 #direction #value1 and #value2.")};
    s.directionsLeft = std::map<std::string, std::string>{{"nextLeft", "left of"}, {"left2n", "two left of"}};
    s.directionsRight = std::map<std::string, std::string>{{"nextRight", "right of"}, {"right2n", "two right of"}};
    s.oneHouses = std::vector<CategoryPattern>{single(1, "#value1 is #not in house #value2."), single(2, "ж #value1 #not у #value2."),
                                               single(3, "#value1 #not#value2")};
    s.questions = std::vector<CategoryPattern>{single(1, "who owns #value1"), single(2, "где #value1 и #value1")};
    return s;
}

}  // namespace

TEST(HumanReadableText, SentencesOfEveryOperation) {
    const CategoryTable t = table();
    const SentencePatterns s = patterns();
    const struct {
        const char* what;
        Condition condition;
        std::string sentence;
    } cases[] = {
        // Pair (1, 2) is found reversed in the first entry (2, 1): "#value1" names the category-2 value.
        {"inside reversed", makeCondition(1, 3, 2, 4, Action::Inside), "C2v4 c1v3."},
        {"insideNot reversed", makeCondition(1, 3, 2, 4, Action::InsideNot), "C2v4 does not live with c1v3."},
        {"inside straight", makeCondition(2, 1, 1, 5, Action::Inside), "C2v1 c1v5."},
        {"inside, #not mid-sentence", makeCondition(3, 2, 4, 2, Action::Inside), "C3v2 shares with c4v2."},
        {"insideNot, #not mid-sentence", makeCondition(4, 2, 3, 2, Action::InsideNot), "C3v2 does not live with shares with c4v2."},
        // Without a blank behind it "#not" is no place of the positive sentence and stays.
        {"#not without blank stays", makeCondition(4, 1, 5, 1, Action::Inside), "C4v1 #notc5v1."},
        {"oneHouse", makeCondition(1, 3, 0, 3, Action::OneHouse), "C1v3 is in house 3."},
        {"oneHouseNot", makeCondition(1, 3, 0, 2, Action::OneHouseNot), "C1v3 is does not live with in house 2."},
        // A Cyrillic first letter stays as it is.
        {"oneHouse cyrillic", makeCondition(2, 5, 0, 5, Action::OneHouse), "ж c2v5 у 5."},
        {"question", makeCondition(1, 4, 0, 0, Action::Question), "Who owns c1v4"},
        {"question fills its first placeholder only", makeCondition(2, 1, 0, 0, Action::Question), "где c2v1 и #value1"},
        // nextLeft straight: A named first, so the mirrored phrase of directionsRight.
        {"nextLeft straight", makeCondition(1, 3, 2, 2, Action::NextLeft), "C1v3 right of c2v2."},
        // The same pair reversed names B first: the action's own phrase.
        {"nextLeft reversed", makeCondition(2, 3, 1, 2, Action::NextLeft), "C1v2 left of c2v3."},
        {"nextRight straight", makeCondition(1, 2, 2, 3, Action::NextRight), "C1v2 left of c2v3."},
        {"left2n", makeCondition(1, 4, 2, 2, Action::Left2n), "C1v4 two right of c2v2."},
        {"right2n reversed", makeCondition(2, 1, 1, 3, Action::Right2n), "C1v3 two right of c2v1."},
        {"same category", makeCondition(3, 2, 3, 1, Action::NextLeft), "C3v2 lives right of c3v1."},
        // "#value2" stands first in the pattern: with the entry straight that is B.
        {"placeholder order decides", makeCondition(4, 3, 2, 2, Action::NextLeft), "The c2v2 is left of the c4v3 (left of)."},
        {"value1 twice", makeCondition(5, 3, 5, 2, Action::NextLeft), "C5v3 right of #value1 and c5v2."},
    };
    for (const auto& c : cases) {
        auto made = hrt::sentence(c.condition, t, s);
        ASSERT_TRUE(made) << c.what << ": " << made.error();
        EXPECT_EQ(made.value(), c.sentence) << c.what;
    }
}

TEST(HumanReadableText, ANameIsInsertedLiterally) {
    CategoryTable t = table();
    t[0][2].name = "#value2 of #not the hills";  // value 2 of category 1
    SentencePatterns s = patterns();
    auto made = hrt::inside(makeCondition(2, 4, 1, 2, Action::Inside), t, s);
    ASSERT_TRUE(made);
    EXPECT_EQ(made.value(), "C2v4 #value2 of #not the hills.");
}

TEST(HumanReadableText, ErrorsNameTheCondition) {
    const CategoryTable t = table();
    SentencePatterns s = patterns();
    SentencePatterns noNegation = s;
    noNegation.patternNot.reset();
    SentencePatterns noLeftPhrases = s;
    noLeftPhrases.directionsLeft.reset();
    SentencePatterns noMirror = s;
    noMirror.directionsRight->erase("right2n");
    SentencePatterns emptyInsides = s;
    emptyInsides.insides->clear();
    const struct {
        const char* what;
        hrt::Operation operation;
        Condition condition;
        const SentencePatterns* patterns;
        std::string error;
    } cases[] = {
        {"inside given insideNot", &hrt::inside, makeCondition(1, 1, 2, 1, Action::InsideNot), &s,
         "Wrong condition !!! insideNot need \"inside\""},
        {"question given oneHouse", &hrt::question, makeCondition(1, 1, 0, 1, Action::OneHouse), &s,
         "Wrong condition !!! oneHouse need \"question\""},
        {"anyLeft given nextRight", &hrt::anyLeft, makeCondition(1, 1, 2, 2, Action::NextRight), &s,
         "Wrong condition action !!! nextRight"},
        {"anyRight given inside", &hrt::anyRight, makeCondition(1, 1, 2, 1, Action::Inside), &s,
         "Wrong condition action !!! inside"},
        {"no directionsLeft", &hrt::anyLeft, makeCondition(1, 2, 2, 1, Action::NextLeft), &noLeftPhrases,
         "Wrong condition action !!! nextLeft"},
        {"mirror without phrase", &hrt::anyLeft, makeCondition(1, 3, 2, 1, Action::Left2n), &noMirror,
         "Wrong condition action !!! left2n"},
        {"left3n has no phrase", &hrt::anyLeft, makeCondition(1, 4, 2, 1, Action::Left3n), &s,
         "Wrong condition action !!! left3n"},
        {"no insides entry", &hrt::inside, makeCondition(1, 1, 5, 1, Action::Inside), &s,
         "ERROR!!! Не получено описание для типа условия inside по значениям: 1, 5."},
        {"empty insides", &hrt::insideNot, makeCondition(2, 1, 1, 2, Action::InsideNot), &emptyInsides,
         "ERROR!!! Не получено описание для типа условия inside по значениям: 2, 1."},
        {"no directions entry", &hrt::anyRight, makeCondition(1, 1, 5, 2, Action::NextRight), &s,
         "ERROR!!! Не получено описание для типа условия direction по значениям: 1, 5."},
    };
    for (const auto& c : cases) {
        auto made = c.operation(c.condition, t, *c.patterns, {});
        ASSERT_FALSE(made) << c.what << " gave " << made.value();
        EXPECT_EQ(made.error(), c.error) << c.what;
    }
    // Patterns the builder cannot use fail too, rather than state the opposite or less.
    EXPECT_FALSE(hrt::insideNot(makeCondition(1, 1, 2, 2, Action::InsideNot), t, noNegation));
    EXPECT_FALSE(hrt::oneHouse(makeCondition(5, 1, 0, 1, Action::OneHouse), t, s));  // no fifth entry
    SentencePatterns bareNegative = s;
    bareNegative.insides = std::vector<PairPattern>{pair(1, 2, "#value1 lives with #value2.")};
    EXPECT_FALSE(hrt::insideNot(makeCondition(1, 1, 2, 2, Action::InsideNot), t, bareNegative));
    SentencePatterns oneSided = s;
    oneSided.directions = std::vector<PairPattern>{pair(1, 2, "#value1 is #direction somebody.")};
    EXPECT_FALSE(hrt::anyLeft(makeCondition(1, 2, 2, 1, Action::NextLeft), t, oneSided));
    EXPECT_FALSE(hrt::sentence(makeCondition(1, 2, 2, 1, Action::Near), t, s));
}

TEST(HumanReadableText, AMissingListGivesTheEmptySentenceAndALogLine) {
    const CategoryTable t = table();
    SentencePatterns s;
    s.flagGenerateTexts = true;
    s.directionsLeft = std::map<std::string, std::string>{{"nextLeft", "left of"}};
    s.directionsRight = std::map<std::string, std::string>{{"nextRight", "right of"}};
    const Condition conditions[] = {makeCondition(1, 1, 2, 1, Action::Inside), makeCondition(1, 1, 0, 1, Action::OneHouseNot),
                                    makeCondition(1, 1, 0, 0, Action::Question), makeCondition(1, 2, 2, 1, Action::NextLeft)};
    for (const Condition& c : conditions) {
        std::vector<std::string> lines;
        auto made = hrt::sentence(c, t, s, [&](const std::string& l) { lines.push_back(l); });
        ASSERT_TRUE(made) << made.error();
        EXPECT_EQ(made.value(), "");
        EXPECT_EQ(lines, std::vector<std::string>{hrt::MissingListLine});
    }
}

TEST(HumanReadableText, PrintAllConditionsWordsEveryPatternOrRefuses) {
    const CategoryTable t = table();
    std::vector<std::string> lines;
    auto sink = [&](const std::string& l) { lines.push_back(l); };
    EXPECT_TRUE(hrt::printAllConditions(t, patterns(), sink));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01. C2v1 c1v2."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "question:"), lines.end());
    EXPECT_EQ(lines.back(), "24. где c2v1 и #value1?");

    lines.clear();
    SentencePatterns off = patterns();
    off.flagGenerateTexts = false;
    EXPECT_FALSE(hrt::printAllConditions(t, off, sink));
    EXPECT_EQ(lines, std::vector<std::string>{"Для переданной структуры печать условий не возможна"});
}

// --- patterns taken from a riddle's own texts ---


namespace {

using json = nlohmann::ordered_json;

json row(const std::string& name, int category, bool checkbox) {
    return json{{"name", name}, {"category", category}, {"checkbox", checkbox}};
}

}  // namespace

TEST(HumanReadableText, PatternsTakenFromARiddleGiveItsOwnSentencesBack) {
    // Values "c<c>v<v>"; a hint and its negation one word apart, a direction,
    // a house in digits and one in words, a question.
    json r = testrecords::record(json::array({
        {{"attribute1", 2}, {"value1", 1}, {"attribute2", 1}, {"value2", 1}, {"action", "inside"}},
        {{"attribute1", 1}, {"value1", 2}, {"attribute2", 2}, {"value2", 3}, {"action", "insideNot"}},
        {{"attribute1", 3}, {"value1", 2}, {"attribute2", 4}, {"value2", 1}, {"action", "nextLeft"}},
        {{"attribute1", 5}, {"value1", 4}, {"attribute2", 0}, {"value2", 4}, {"action", "oneHouse"}},
        {{"attribute1", 4}, {"value1", 5}, {"attribute2", 0}, {"value2", 5}, {"action", "oneHouse"}},
        {{"attribute1", 1}, {"value1", 3}, {"attribute2", 0}, {"value2", 0}, {"action", "question"}},
    }));
    json data = json::array({r["data"][0], r["data"][1], r["data"][2], row("Who keeps c1v3?", 0, false), r["data"][4]});
    for (const char* h : {"01. The c2v1 goes with the c1v1.", "02. The c2v3 goes never with the c1v2.",
                          "03. The c3v2 stands just left of the c4v1.", "04. The c5v4 is in house 4.",
                          "05. The c4v5 is in the fifth house."})
        data.push_back(row(h, 0, true));
    r["data"] = data;
    auto decoded = decodeLibraryRecord(r);
    ASSERT_TRUE(decoded) << decoded.error();
    const RiddleRecord record = decoded.value();
    const hrt::DerivedPatterns d = hrt::createTextToRiddle(record);
    EXPECT_EQ(d.patterns.patternNot, "never");
    ASSERT_EQ(d.patterns.insides->size(), 10u);
    EXPECT_EQ(d.patterns.insides->front().pattern, "The #value2 goes #not with the #value1.");
    // Named first, the left one is worded by the mirror phrase.
    EXPECT_EQ((*d.patterns.directionsRight).at("nextRight"), "stands just left of the");
    EXPECT_EQ(d.patterns.questions->front().pattern, "Who keeps #value1");
    // Worded back by the builder, every hint the patterns came from reads as it stands.
    const char* expected[] = {"The c2v1 goes with the c1v1.", "The c2v3 goes never with the c1v2.",
                              "The c3v2 stands just left of the c4v1.", "The c5v4 is in house 4."};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto s = hrt::sentence(record.riddle_model.conditions[i], record.categoryes, d.patterns);
        ASSERT_TRUE(s) << s.error();
        EXPECT_EQ(s.value(), expected[i]);
    }
    auto q = hrt::sentence(record.riddle_model.conditions[5], record.categoryes, d.patterns);
    EXPECT_EQ(q.value(), "Who keeps c1v3");
    // What the texts do not tell is said.
    const auto said = [&](const std::string& part) {
        return std::any_of(d.notes.begin(), d.notes.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said("hint 5: the house is not written in digits"));
    EXPECT_TRUE(said("directionsLeft nextLeft: no hint"));
    EXPECT_FALSE(said("negative word"));
}

TEST(HumanReadableText, EveryEnglishRiddleLendsPatternsThatRewordItsPairHints) {
    riddles::RiddleLibrary library([](const std::string& path) -> std::optional<std::string> {
        const auto p = files::library().parent_path().parent_path() / path;
        if (!std::filesystem::exists(p)) return std::nullopt;
        return files::read(p);
    }, {});
    std::size_t worded = 0, pairHints = 0;
    for (int n = 1; n <= CountRiddles; ++n) {
        SCOPED_TRACE(n);
        RiddleRecord& record = *library.load("en", n).value();
        const hrt::DerivedPatterns d = hrt::createTextToRiddle(record);
        std::size_t hint = 0;
        for (const Condition& c : record.riddle_model.conditions) {
            if (c.action == Action::Question) continue;
            const std::string own = record.data[5 + hint++].name.substr(4);
            if (c.action != Action::Inside && c.action != Action::NextLeft && c.action != Action::NextRight) continue;
            // A hint rewords exactly when its pair's pattern (and phrase) came from it.
            auto s = hrt::sentence(c, record.categoryes, d.patterns);
            ASSERT_TRUE(s) << s.error();
            if (s.value() == own) ++worded;
            ++pairHints;
        }
    }
    // Pairs met again in a riddle take the first hint's wording, so not all.
    EXPECT_GT(worded, pairHints / 2) << worded << " of " << pairHints;
    std::vector<std::string> log;
    EXPECT_TRUE(hrt::createTextToRiddle(library, json{{"lang", "en"}, {"numberRiddle", 5}}, [&](const std::string& l) { log.push_back(l); }));
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(decodeSentencePatterns(json::parse(log.front())));
}
