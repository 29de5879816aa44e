// The app's riddle generator over thousands of seeds: the form of every model,
// its truth in the canonical solution, the three counts it must reach, and how
// many of its models the solution counter finds to have one solution.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <set>

#include "lib/classicAlgoritmCreateSklets.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;

namespace {

constexpr int Seeds = 5000;

// Every property a model of this generator has, whatever the draws.
void expectGeneratorForm(const RiddleModel& model) {
    const auto& cs = model.conditions;
    EXPECT_EQ(model.algo, "classic_v3");
    EXPECT_EQ(model.numberRiddle, 99999);
    ASSERT_FALSE(wellFormednessProblem(cs)) << *wellFormednessProblem(cs);

    std::array<int, 16> byAction{};
    for (const Condition& c : cs) ++byAction[static_cast<std::size_t>(c.action)];
    auto n = [&](Action a) { return byAction[static_cast<std::size_t>(a)]; };
    // The three counts.
    EXPECT_LE(n(Action::Question), 2);
    EXPECT_GE(n(Action::NextLeft) + n(Action::NextRight), 4);
    EXPECT_GE(cs.size(), 16u);
    // The recipe's shape.
    EXPECT_EQ(n(Action::Question), 1);
    EXPECT_EQ(n(Action::Inside), 9);
    EXPECT_EQ(n(Action::OneHouse), 2);
    EXPECT_EQ(static_cast<int>(cs.size()),
              9 + 1 + 2 + n(Action::NextLeft) + n(Action::NextRight) + n(Action::OneHouseNot))
        << "no other action occurs";

    // Order: nine insides in house order, the question, the two oneHouses.
    ASSERT_GE(cs.size(), 12u);
    std::set<std::pair<int, int>> pairs;
    std::array<int, 6> insidesPerHouse{};
    for (std::size_t i = 0; i < 9; ++i) {
        ASSERT_EQ(cs[i].action, Action::Inside) << i;
        if (i > 0) {
            EXPECT_LE(cs[i - 1].value1, cs[i].value1);
        }
        ++insidesPerHouse[static_cast<std::size_t>(cs[i].value1)];
        pairs.insert(std::minmax(cs[i].attribute1, cs[i].attribute2));
    }
    EXPECT_EQ(pairs.size(), 9u) << "the category pairs of the insides are all different";
    EXPECT_EQ(insidesPerHouse, (std::array<int, 6>{0, 2, 2, 1, 2, 2})) << "house 3 keeps one inside";
    const Condition& question = cs[9];
    EXPECT_EQ(question.action, Action::Question);
    EXPECT_EQ(cs[10].action, Action::OneHouse);
    EXPECT_EQ(cs[11].action, Action::OneHouse);
    EXPECT_NE(cs[10].attribute1, cs[11].attribute1);

    std::array<std::array<bool, 5>, 5> named{};
    for (const Condition& c : cs) {
        named[static_cast<std::size_t>(c.attribute1 - 1)][static_cast<std::size_t>(c.value1 - 1)] = true;
        if (c.attribute2 != 0)
            named[static_cast<std::size_t>(c.attribute2 - 1)][static_cast<std::size_t>(c.value2 - 1)] = true;
        if (c.action == Action::Inside) {
            EXPECT_FALSE(c.attribute1 == question.attribute1 && c.value1 == question.value1);
            EXPECT_FALSE(c.attribute2 == question.attribute1 && c.value2 == question.value1);
        }
        if (c.action == Action::OneHouse) {
            EXPECT_EQ(c.value2, c.value1);
        }
        EXPECT_FALSE(c.action == Action::NextLeft && c.value1 == 1);
        EXPECT_FALSE(c.action == Action::NextRight && c.value1 == 5);
    }
    for (const auto& category : named)
        for (bool cell : category) EXPECT_TRUE(cell) << "every cell is named by some condition";
}

}  // namespace

TEST(InAppGenerator, EveryModelOverThousandsOfSeedsHasTheFormAndTheCounts) {
    int unique = 0;
    int conditionsTotal = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        ClassicAlgoritmCreateSklets generator(random);
        const RiddleModel model = generator.execute({.controlOfUniquenessOfRiddle = true});
        expectGeneratorForm(model);
        if (testing::Test::HasFailure()) return;
        // The working lists describe the passing attempt.
        int directions = 0;
        for (const Condition& c : model.conditions) directions += isDirection(c.action);
        EXPECT_EQ(static_cast<int>(generator.hintsDirection().size()), directions);
        EXPECT_EQ(generator.hintsInside().size(), 10u);
        EXPECT_EQ(generator.hintsInside()[5].value1, 3) << "the split pair is house 3's second";
        EXPECT_EQ(generator.hintsQuestion().size(), 1u);
        EXPECT_EQ(generator.hintsOneHouse().size(), 2u);
        const int solutions = countSolutions(model.conditions, {.limit = 2});
        EXPECT_GE(solutions, 1) << "the canonical solution satisfies every model";
        unique += solutions == 1;
        conditionsTotal += static_cast<int>(model.conditions.size());
    }
    const double share = 100.0 * unique / Seeds;
    std::cout << "[ generator ] " << unique << " of " << Seeds << " models (" << share
              << " %) have exactly one solution; " << static_cast<double>(conditionsTotal) / Seeds
              << " conditions on average\n";
    RecordProperty("oneSolutionShare", std::to_string(share));
}

TEST(InAppGenerator, DrawsOnlyFromTheSourceItIsGiven) {
    std::mt19937 a(77), b(77);
    ClassicAlgoritmCreateSklets first(a), second(b);
    const RiddleModel one = first.execute();
    const RiddleModel two = second.execute();
    ASSERT_EQ(one.conditions.size(), two.conditions.size());
    for (std::size_t i = 0; i < one.conditions.size(); ++i)
        EXPECT_TRUE(one.conditions[i].sameAs(two.conditions[i])) << "the same seed gives the same model";

    // Calls in a row continue the sequence, so they do not repeat a model
    // (the clock plays no part: two models made in one second differ).
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string key;
        for (const Condition& c : first.getHints())
            key += std::to_string(c.attribute1) + std::to_string(c.value1) + std::to_string(c.attribute2) +
                   std::to_string(c.value2) + std::string(actionName(c.action)) + ";";
        seen.insert(key);
    }
    EXPECT_GT(seen.size(), 45u);
}

TEST(InAppGenerator, PrintFlagWritesTheGridAndEveryConditionToTheLog) {
    std::mt19937 random(5);
    std::vector<std::string> lines;
    ClassicAlgoritmCreateSklets generator(random, [&](const std::string& line) { lines.push_back(line); });
    generator.execute();
    EXPECT_TRUE(lines.empty()) << "nothing is written without the flag";
    const RiddleModel model = generator.execute({.printFlag = true});
    int conditionLines = 0;
    for (const std::string& l : lines) conditionLines += l.rfind("house ", 0) == 0;
    EXPECT_GE(conditionLines, static_cast<int>(model.conditions.size()));
    EXPECT_GE(lines.size(), model.conditions.size() + 5) << "and the coverage grid's five rows";
}
