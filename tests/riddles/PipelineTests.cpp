// The content pipeline: specs from the facts, the model maker, the realiser
// and its sentence patterns, and whole records that pass the checker.
#include <gtest/gtest.h>

#include <set>

#include "Deduction.hpp"
#include "Figures.hpp"
#include "Files.hpp"
#include "ModelMaker.hpp"
#include "Realiser.hpp"
#include "RecordBuilder.hpp"
#include "Sheet.hpp"
#include "lib/riddles/HintWording.hpp"
#include "lib/riddles/JsonText.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;
using namespace riddlemake;

namespace {

Sheet sheet(int fromNumber, int asNumber) {
    auto j = parseJsonText(files::read(std::filesystem::path(QF_SOURCE_DIR) / "content/sheets/en" / (std::to_string(fromNumber) + ".json"))).value();
    j["number"] = asNumber;
    j.erase("title");
    j.erase("hints");
    j.erase("model");
    auto s = decodeSheet(j);
    EXPECT_TRUE(s) << s.error();
    return s.value();
}

}  // namespace

TEST(ModelMaker, SpecsFollowTheFacts) {
    struct Case {
        int number;
        int conditions;
        std::vector<int> questionsAt;
        std::string algo;
    };
    const Case cases[] = {{1, 16, {1}, "head"}, {2, 20, {1, 2}, "head"}, {5, 17, {1}, "classic_v2_5x5"}, {43, 16, {12}, "classic_v1_5x5"},
                          {72, 18, {4}, "classic_v2_5x5"}, {221, 17, {17}, "classic_v2_5x5"}};
    for (const Case& tc : cases) {
        auto spec = specFor(files::facts(), tc.number, nlohmann::ordered_json::object());
        ASSERT_TRUE(spec) << tc.number << ": " << spec.error();
        EXPECT_EQ(spec.value().conditions, tc.conditions);
        EXPECT_EQ(spec.value().questionsAt, tc.questionsAt);
        EXPECT_EQ(spec.value().algo, tc.algo);
        int hints = 0;
        for (const auto& [a, n] : spec.value().actions) hints += n;
        EXPECT_EQ(hints, tc.conditions - static_cast<int>(tc.questionsAt.size())) << tc.number;
    }
    // A sheet may not contradict the facts, and must name numberRiddle where the facts fix none.
    EXPECT_FALSE(specFor(files::facts(), 24, nlohmann::ordered_json{{"actions", {{"inside", 8}}}}));
    EXPECT_FALSE(specFor(files::facts(), 150, nlohmann::ordered_json::object()));
    EXPECT_TRUE(specFor(files::facts(), 150, nlohmann::ordered_json{{"numberRiddle", 812}}));
}

TEST(ModelMaker, MadeRecordsPassTheCheckerForFixedNumbers) {
    // Numbers whose facts fix much: counts, fixed conditions, hint rows that
    // name a value, loose counts. Each with its own categories, which its
    // facts about value names fit.
    for (int number : {1, 2, 6, 8, 17, 21, 22, 43, 53, 72, 78, 145, 329}) {
        SCOPED_TRACE(number);
        Sheet s = sheet(number, number);
        if (number == 1) s.title = "Our first walk through the market, Riddle #1";
        auto spec = specFor(files::facts(), number, s.facts);
        ASSERT_TRUE(spec) << spec.error();
        spec.value().candidates = 3;
        std::mt19937 random(static_cast<unsigned>(number));
        auto made = makeModel(spec.value(), random);
        ASSERT_TRUE(made) << made.error();
        const auto& cs = made.value().model.conditions;
        EXPECT_EQ(countSolutions(cs, {.limit = 3}), spec.value().solutions);
        if (spec.value().solutions == 1) {
            EXPECT_TRUE(made.value().deduction.solved);
        }
        auto record = buildRecord(s, made.value().model, files::facts());
        ASSERT_TRUE(record) << record.error();
        const std::string name = "riddle_en_" + std::to_string(number) + ".json";
        for (const auto& p : checkLibrary({{name, writeJsonText(record.value())}}, files::facts())) ADD_FAILURE() << formatProblem(p);
    }
}

TEST(ModelMaker, LaterNumbersAreHarder) {
    auto made = [](int number) {
        auto spec = specFor(files::facts(), number, nlohmann::ordered_json{{"numberRiddle", number}});
        EXPECT_TRUE(spec);
        spec.value().candidates = 6;
        std::mt19937 random(5);
        return makeModel(spec.value(), random).value().deduction;
    };
    const Deduction early = made(7);
    const Deduction late = made(320);
    EXPECT_LT(early.difficulty(), late.difficulty());
    EXPECT_GT(early.directItems, late.directItems);  // more values by plain chains early on
}

TEST(Deduction, SolvesByReasoningOrSaysItCannot) {
    // Category 1 in a chain from a house condition: plain chains place everything.
    std::vector<Condition> chain;
    chain.push_back(makeCondition(1, 1, 0, 1, Action::OneHouse));
    for (int v = 1; v < 5; ++v) chain.push_back(makeCondition(1, v, 1, v + 1, Action::NextRight));
    for (int c = 2; c <= 5; ++c)
        for (int v = 1; v <= 5; ++v) chain.push_back(makeCondition(1, v, c, v, Action::Inside));
    const Deduction d = deduce(chain);
    EXPECT_TRUE(d.solved);
    EXPECT_EQ(d.directItems, 25);
    EXPECT_EQ(d.rounds, 0);
    // Without the house condition the chain still fixes everything, by elimination.
    chain.erase(chain.begin());
    const Deduction e = deduce(chain);
    EXPECT_TRUE(e.solved);
    EXPECT_GT(e.rounds, 0);
    EXPECT_GT(e.difficulty(), d.difficulty());
    // Two arrangements: no reasoning can decide, a what-if neither.
    const Condition loose[] = {makeCondition(1, 1, 1, 2, Action::Near)};
    EXPECT_FALSE(deduce(loose).solved);
    EXPECT_FALSE(deduce(loose, 1).solved);
}

TEST(Deduction, AWhatIfStepTakesOverWherePropagationStops) {
    // A model with one solution on which propagation comes to a standstill;
    // one hypothesis, refuted by propagation, opens the rest.
    struct C {
        int a1, v1, a2, v2;
        Action action;
    };
    const C model[] = {{2, 4, 2, 5, Action::NextRight}, {2, 3, 1, 2, Action::NextLeft}, {5, 3, 2, 3, Action::Inside}, {5, 4, 1, 4, Action::Inside},
                       {1, 5, 4, 5, Action::Inside},    {3, 1, 5, 1, Action::Inside},   {2, 4, 1, 5, Action::NextRight}, {3, 2, 5, 2, Action::Inside},
                       {2, 2, 3, 1, Action::NextLeft},  {1, 3, 3, 3, Action::Inside},   {3, 5, 0, 5, Action::OneHouse}, {5, 5, 3, 5, Action::Inside},
                       {2, 1, 0, 0, Action::Question},  {3, 1, 4, 1, Action::Inside},   {4, 3, 5, 4, Action::InsideNot}, {4, 2, 0, 2, Action::OneHouse}};
    std::vector<Condition> cs;
    for (const C& c : model) cs.push_back(makeCondition(c.a1, c.v1, c.a2, c.v2, c.action));
    ASSERT_EQ(countSolutions(cs, {.limit = 2}), 1);
    const Deduction alone = deduce(cs);
    EXPECT_FALSE(alone.solved);
    EXPECT_FALSE(alone.byPropagation());
    const Deduction withOne = deduce(cs, 1);
    EXPECT_TRUE(withOne.solved);
    EXPECT_EQ(withOne.whatIfSteps, 1);
    EXPECT_FALSE(withOne.byPropagation());
    EXPECT_GE(withOne.rounds, alone.rounds);
    // A riddle that propagation solves takes no what-if even where one is allowed.
    auto easy = decodeLibraryRecordText(files::read(files::library() / "riddle_en_4.json"));
    ASSERT_TRUE(easy);
    const Deduction d = deduce(easy.value().riddle_model.conditions, 1);
    EXPECT_TRUE(d.byPropagation());
}

TEST(ModelMaker, MakesAModelThatNeedsOneWhatIfWhereTheSheetAsksForIt) {
    auto spec = specFor(files::facts(), 262, nlohmann::ordered_json{{"numberRiddle", 1274}, {"whatIf", 1}, {"actions", {{"insideNot", 1}, {"inside", 8}}}});
    ASSERT_TRUE(spec) << spec.error();
    spec.value().candidates = 2;
    std::mt19937 random(262);
    auto made = makeModel(spec.value(), random);
    ASSERT_TRUE(made) << made.error();
    const auto& cs = made.value().model.conditions;
    EXPECT_EQ(countSolutions(cs, {.limit = 2}), 1);
    EXPECT_FALSE(deduce(cs).solved);
    EXPECT_EQ(deduce(cs, 1).whatIfSteps, 1);
    EXPECT_TRUE(deduce(cs, 1).solved);
    EXPECT_EQ(std::count_if(cs.begin(), cs.end(), [](const Condition& c) { return c.action == Action::InsideNot; }), 1);
    // Only a model with one solution can need one, and never more than one.
    EXPECT_FALSE(specFor(files::facts(), 262, nlohmann::ordered_json{{"numberRiddle", 1274}, {"whatIf", 2}}));
}

TEST(Library, TheHardSectionNeedsWhatIfStepsAndNothingElseDoes) {
    // The figures the model maker reports: riddle by riddle, and by bands of 50.
    std::vector<RiddleFigures> figures;
    for (int n = 1; n <= 331; ++n) {
        auto record = decodeLibraryRecordText(files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json")));
        ASSERT_TRUE(record) << n;
        figures.push_back(figuresOf(n, record.value().riddle_model.conditions));
    }
    for (const RiddleFigures& f : figures) {
        SCOPED_TRACE(f.number);
        // Every riddle falls to reasoning: propagation, and at most one what-if from 251 on.
        EXPECT_TRUE(f.deduction.solved);
        if (f.number < 251) {
            EXPECT_EQ(f.deduction.whatIfSteps, 0);
        }
        EXPECT_LE(f.deduction.rounds, 8);
    }
    const auto bands = bandFigures(figures, 50, 251);
    ASSERT_EQ(bands.size(), 8u);
    const BandFigures& hard = bands.back();
    EXPECT_EQ(hard.from, 251);
    EXPECT_EQ(hard.riddles, 81);
    EXPECT_GE(hard.whatIf * 5, hard.riddles);  // at least one riddle in five
    EXPECT_GT(hard.distances, 0);
    // Propagation takes more rounds band after band.
    for (std::size_t b = 1; b + 1 < bands.size(); ++b)
        EXPECT_GT(bands[b].rounds * bands[b - 1].riddles, bands[b - 1].rounds * bands[b].riddles) << bands[b].from;
    // The hard section holds more negatives than it did before it was remodelled (10) and distances, which it held none of.
    EXPECT_GE(hard.withNegatives, 15);
    EXPECT_GE(hard.withDistances, 8);
    const std::string table = bandTable(bands);
    EXPECT_NE(table.find("251-331"), std::string::npos);
}

TEST(Realiser, EverySentenceStatesItsConditionAsTheCheckerReadsIt) {
    // Every condition of every kind between every pair of categories, many
    // times over so that every wording comes up, on a sheet whose places run
    // from the left and on one whose places run from west to east.
    Sheet compass = sheet(1, 1);
    compass.place.compass = true;
    for (const Sheet& s : {sheet(1, 1), sheet(3, 3), compass}) {
        Realiser realiser(s, 1);
        auto name = [&](int c, int v) { return s.categories[static_cast<std::size_t>(c - 1)].values[static_cast<std::size_t>(v - 1)].name; };
        std::set<std::string> seen;
        for (int round = 0; round < 12; ++round)
            for (int a = 1; a <= 5; ++a)
                for (int b = 1; b <= 5; ++b)
                    for (int offset : {-4, -3, -2, -1, 1, 2, 3, 4}) {
                        const int va = offset < 0 ? 5 : 1;
                        const int vb = va + offset;
                        std::vector<Condition> cs{makeCondition(a, va, b, vb, directionForOffset(offset)), makeCondition(a, 2, 0, 2, Action::OneHouse)};
                        if (a != b) {
                            cs.push_back(makeCondition(a, 3, b, 3, Action::Inside));
                            cs.push_back(makeCondition(a, 3, b, 4, Action::InsideNot));
                        }
                        for (const Condition& c : cs) {
                            const std::string text = realiser.hint(c);
                            seen.insert(text);
                            const std::string nameB = isTwoItemAction(c.action) ? name(c.attribute2, c.value2) : "";
                            const auto problem = englishWordingProblem(text, c, name(c.attribute1, c.value1), nameB);
                            EXPECT_FALSE(problem) << text << ": " << problem.value_or("");
                            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[0]))) << text;
                            EXPECT_EQ(text.back(), '.') << text;
                        }
                    }
        // Neighbours are not told one way: no side phrase carries most of them.
        int plain = 0, neighbours = 0;
        for (const std::string& t : seen)
            if (t.find("directly ") != std::string::npos || t.find("immediately ") != std::string::npos) ++plain;
            else if (t.find("neighbour") != std::string::npos || t.find("side by side") != std::string::npos) ++neighbours;
        EXPECT_GT(neighbours, 0);
        EXPECT_LT(plain, static_cast<int>(seen.size()) / 2);
        if (s.place.compass) {
            for (const std::string& t : seen) EXPECT_EQ(t.find("left"), std::string::npos) << t;
        }
    }
    const Sheet s = sheet(1, 1);
    Realiser realiser(s, 1);
    EXPECT_EQ(realiser.question(makeCondition(3, 5, 0, 0, Action::Question)), "Who drinks coffee?");
    // The sheet's own question template of the category wins over the default.
    EXPECT_EQ(realiser.question(makeCondition(1, 2, 0, 0, Action::Question)), "What does Edith drink?");
}

TEST(Realiser, SentencePatternsAreCompleteAndTheBuilderReadsThemRight) {
    const Sheet s = sheet(4, 4);
    Realiser realiser(s, 4);
    const SentencePatterns patterns = realiser.patterns();
    EXPECT_EQ(patterns.insides->size(), 10u);
    EXPECT_EQ(patterns.directions->size(), 15u);
    EXPECT_EQ(patterns.oneHouses->size(), 5u);
    EXPECT_EQ(patterns.questions->size(), 5u);
    auto record = decodeLibraryRecordText(files::read(files::library() / "riddle_en_4.json"));
    ASSERT_TRUE(record);
    const CategoryTable& table = record.value().categoryes;
    EXPECT_TRUE(patternProblems(patterns, table).empty());
    // nextLeft found straight names A first, as standing to the right of B.
    EXPECT_EQ(*patternSentence(makeCondition(2, 3, 4, 2, Action::NextLeft), table, patterns),
              "The passenger bound for Zurich travels directly to the right of the passenger with the hatbox.");
    // The same relation written from the other side reads the same way round.
    EXPECT_EQ(*patternSentence(makeCondition(4, 2, 2, 3, Action::NextRight), table, patterns),
              "The passenger bound for Zurich travels directly to the right of the passenger with the hatbox.");
    EXPECT_EQ(*patternSentence(makeCondition(5, 1, 1, 1, Action::InsideNot), table, patterns),
              "Miss Dunmore is not the passenger drinking lemon tea.");
    EXPECT_EQ(*patternSentence(makeCondition(3, 2, 0, 2, Action::OneHouse), table, patterns),
              "The passenger reading the detective novel is the one in compartment number 2.");
    EXPECT_FALSE(patternSentence(makeCondition(1, 1, 1, 2, Action::Near), table, patterns));
    // An incomplete record is reported.
    SentencePatterns missing = patterns;
    missing.directionsRight->erase("right3n");
    EXPECT_FALSE(patternProblems(missing, table).empty());
}

TEST(RecordBuilder, SheetsRebuildTheShippedRecords) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto path = std::filesystem::path(QF_SOURCE_DIR) / "content/sheets/en" / (std::to_string(n) + ".json");
        auto s = decodeSheet(parseJsonText(files::read(path)).value());
        ASSERT_TRUE(s) << s.error();
        ASSERT_TRUE(s.value().model);
        auto record = buildRecord(s.value(), *s.value().model, files::facts());
        ASSERT_TRUE(record) << record.error();
        EXPECT_EQ(writeJsonText(record.value()), files::read(files::library() / ("riddle_en_" + std::to_string(n) + ".json")));
    }
}
