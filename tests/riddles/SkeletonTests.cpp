// The console's skeleton generator and backtracking checker.
#include <gtest/gtest.h>

#include <set>

#include "ReferenceCounter.hpp"
#include "excludeFiles/apk/lib/classicAlgoritmCreateSkletsSolve.hpp"
#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;
using console::ClassicAlgoritmCreateSkletsSolve;
using console::ClassicAlgoritmCreateSkletsV2;

namespace {

int count(const std::vector<Condition>& cs, Action a) {
    return static_cast<int>(std::count_if(cs.begin(), cs.end(), [&](const Condition& c) { return c.action == a; }));
}

}  // namespace

TEST(SkeletonGenerator, ModelsHaveTheGeneratorsForm) {
    std::mt19937 random(2019);
    ClassicAlgoritmCreateSkletsV2 generator(random);
    std::set<std::string> distinct;
    for (int i = 0; i < 400; ++i) {
        const RiddleModel model = generator.execute();
        const auto& cs = model.conditions;
        SCOPED_TRACE(i);
        EXPECT_EQ(model.algo, "classic_v2_5x5");
        EXPECT_FALSE(model.numberRiddle);
        ASSERT_TRUE(cs.size() == 16 || cs.size() == 17) << cs.size();
        EXPECT_FALSE(wellFormednessProblem(cs));
        EXPECT_EQ(count(cs, Action::Inside), 9);
        EXPECT_EQ(count(cs, Action::OneHouse), 2);
        const int questions = count(cs, Action::Question);
        EXPECT_TRUE(questions == 1 || questions == 2);
        EXPECT_EQ(count(cs, Action::NextLeft) + count(cs, Action::NextRight), static_cast<int>(cs.size()) - 11 - questions);
        for (const Condition& c : cs) {
            const bool allowed = c.action == Action::Inside || c.action == Action::Question || c.action == Action::OneHouse ||
                                 c.action == Action::NextLeft || c.action == Action::NextRight;
            EXPECT_TRUE(allowed);
            if (c.action == Action::NextLeft) { EXPECT_NE(c.value1, 1); }
            if (c.action == Action::NextRight) { EXPECT_NE(c.value1, 5); }
        }
        // Working lists: all ten insides (the dropped one too), the two linking directions.
        EXPECT_EQ(generator.hintsInside().size(), 10u);
        ASSERT_EQ(generator.hintsDirection().size(), 2u);
        EXPECT_EQ(generator.hintsDirection()[1].attribute1, generator.hintsDirection()[1].attribute2);
        EXPECT_EQ(generator.hintsOneHouse().size(), 2u);
        EXPECT_NE(generator.hintsOneHouse()[0].attribute1, generator.hintsOneHouse()[1].attribute1);
        // The insides pair every two categories exactly once.
        std::set<std::pair<int, int>> pairs;
        for (const Condition& c : generator.hintsInside()) pairs.insert({std::min(c.attribute1, c.attribute2), std::max(c.attribute1, c.attribute2)});
        EXPECT_EQ(pairs.size(), 10u);
        // The questions of the last step come in house order, after the first one.
        const auto& qs = generator.hintsQuestion();
        for (std::size_t q = 2; q < qs.size(); ++q)
            EXPECT_LT(std::pair(qs[q - 1].value1, qs[q - 1].attribute1), std::pair(qs[q].value1, qs[q].attribute1));
        std::string key;
        for (const Condition& c : cs) key += std::to_string(c.attribute1) + std::to_string(c.value1) + std::to_string(c.attribute2) +
                                             std::to_string(c.value2) + std::string(actionName(c.action));
        distinct.insert(key);
    }
    EXPECT_GT(distinct.size(), 390u);  // drawn from one source, models made back to back differ
}

TEST(SkeletonGenerator, SameSourceSameModel) {
    std::mt19937 a(5);
    std::mt19937 b(5);
    ClassicAlgoritmCreateSkletsV2 ga(a);
    ClassicAlgoritmCreateSkletsV2 gb(b);
    const auto ma = ga.getHints();
    const auto mb = gb.getHints();
    ASSERT_EQ(ma.size(), mb.size());
    for (std::size_t i = 0; i < ma.size(); ++i) EXPECT_TRUE(ma[i].sameAs(mb[i]));
}

TEST(SkeletonGenerator, PrintsItsWorkingAndTheListing) {
    std::mt19937 random(1);
    std::vector<std::string> log;
    ClassicAlgoritmCreateSkletsV2 generator(random, [&](const std::string& l) { log.push_back(l); });
    const auto cs = generator.getHints({.printFlag = true});
    EXPECT_FALSE(log.empty());
    const auto lines = generator.printHints(cs);
    ASSERT_EQ(lines.size(), cs.size() + 2);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "attrb1 value1 attrb2 value2 action");
    const Condition& first = cs[0];
    EXPECT_EQ(lines[2], "   " + std::to_string(first.attribute1) + "     " + std::to_string(first.value1) + "     " +
                            std::to_string(first.attribute2) + "     " + std::to_string(first.value2) + "     inside");
}

TEST(BacktrackingChecker, EdgeCases) {
    ClassicAlgoritmCreateSkletsSolve checker;
    // An empty list is satisfiable with value h in house h.
    ASSERT_TRUE(checker.start({.hints = std::vector<Condition>{}}));
    for (int h = 0; h < 5; ++h)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(checker.s()[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)], h + 1);
    // No list: false, and the grid is empty.
    EXPECT_FALSE(checker.start({}));
    EXPECT_EQ(checker.s()[0][0], -1);

    struct Case {
        std::vector<Condition> hints;
        bool satisfiable;
    };
    const Case cases[] = {
        // "nextLeft" with A forced into house 1 is violated whatever B holds.
        {{makeCondition(1, 1, 0, 1, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::NextLeft)}, false},
        {{makeCondition(1, 1, 0, 5, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::NextRight)}, false},
        // "right2n": A in 3 and B in 5 holds, A in 4 cannot.
        {{makeCondition(1, 1, 0, 3, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::Right2n), makeCondition(2, 1, 0, 5, Action::OneHouse)}, true},
        {{makeCondition(1, 1, 0, 4, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::Right2n)}, false},
        // "near" on either side.
        {{makeCondition(1, 1, 0, 4, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::Near), makeCondition(2, 1, 0, 5, Action::OneHouse)}, true},
        {{makeCondition(1, 1, 0, 2, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::Near), makeCondition(2, 1, 0, 1, Action::OneHouse)}, true},
        {{makeCondition(1, 1, 0, 2, Action::OneHouse), makeCondition(1, 1, 2, 1, Action::Near), makeCondition(2, 1, 0, 4, Action::OneHouse)}, false},
        // The house form with attribute1 0: {0, house, category, value}.
        {{makeCondition(0, 3, 2, 4, Action::OneHouse), makeCondition(2, 4, 0, 2, Action::OneHouse)}, false},
        {{makeCondition(0, 3, 2, 4, Action::OneHouseNot), makeCondition(2, 4, 0, 3, Action::OneHouse)}, false},
        {{makeCondition(1, 2, 3, 2, Action::InsideNot), makeCondition(1, 2, 3, 2, Action::Inside)}, false},
    };
    for (const Case& tc : cases) EXPECT_EQ(checker.start({.hints = tc.hints}), tc.satisfiable);

    // The house form is counted like its usual form.
    const std::vector<Condition> clash{makeCondition(0, 3, 2, 4, Action::OneHouse), makeCondition(2, 4, 0, 4, Action::OneHouse)};
    const std::vector<Condition> agree{makeCondition(0, 4, 2, 4, Action::OneHouse), makeCondition(2, 4, 0, 4, Action::OneHouse)};
    EXPECT_EQ(ClassicAlgoritmCreateSkletsSolve::countSolutions(clash, 10), 0);
    EXPECT_EQ(ClassicAlgoritmCreateSkletsSolve::countSolutions(agree, 10), 10);

    // Several solutions: the first in search order (category 1 first, values upward).
    ASSERT_TRUE(checker.start({.hints = std::vector<Condition>{makeCondition(1, 1, 0, 2, Action::OneHouse)}}));
    EXPECT_EQ(checker.s()[0][0], 2);
    EXPECT_EQ(checker.s()[1][0], 1);
    EXPECT_EQ(checker.s()[2][0], 3);
}

TEST(BacktrackingChecker, AcceptsEveryGeneratedModelAndCounts) {
    std::mt19937 random(77);
    ClassicAlgoritmCreateSkletsV2 generator(random);
    ClassicAlgoritmCreateSkletsSolve checker;
    for (int i = 0; i < 300; ++i) {
        auto cs = generator.getHints();
        std::shuffle(cs.begin(), cs.end(), random);  // as the generator console does
        ASSERT_TRUE(checker.start({.hints = cs}));
        // The grid found satisfies every condition.
        Arrangement a;
        for (int h = 0; h < 5; ++h)
            for (int c = 0; c < 5; ++c) a.houseOf[static_cast<std::size_t>(c)][static_cast<std::size_t>(checker.s()[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] - 1)] = static_cast<std::uint8_t>(h + 1);
        for (const Condition& c : cs) EXPECT_NE(conditionHolds(c, a), false);
        // The counter and the reference agree on the generator's models.
        EXPECT_EQ(ClassicAlgoritmCreateSkletsSolve::countSolutions(cs, 10), reference::countSolutions(cs, {.limit = 10}));
    }
}

TEST(BacktrackingChecker, PrintsTheResult) {
    std::vector<std::string> log;
    ClassicAlgoritmCreateSkletsSolve checker([&](const std::string& l) { log.push_back(l); });
    ASSERT_TRUE(checker.start({.hints = std::vector<Condition>{makeCondition(1, 1, 0, 2, Action::OneHouse)}, .printStep = true}));
    EXPECT_EQ(log[0], std::string(36, '*'));
    auto at = std::find(log.begin(), log.end(), "----------- Finality Result -----------");
    ASSERT_NE(at, log.end());
    auto values = std::find(log.begin(), log.end(), "-------- Finality Result Value --------");
    ASSERT_NE(values, log.end());
    EXPECT_EQ(*(values + 1), "green red white yellow blue ");
    log.clear();
    EXPECT_FALSE(checker.start({.hints = std::vector<Condition>{makeCondition(1, 1, 1, 2, Action::Inside)}, .printStep = true}));
    EXPECT_EQ(log.back(), "No solution");
}
