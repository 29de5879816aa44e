// The fast solution counter against the plain reference counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "RandomModels.hpp"
#include "ReferenceCounter.hpp"
#include "support/TestRecords.hpp"
#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"
#include "lib/riddles/SolutionCounter.hpp"

using namespace riddles;

TEST(SolutionCounter, KnownCounts) {
    const auto unique = testrecords::typed(testrecords::uniqueConditions());
    EXPECT_EQ(countSolutions(unique), 1);
    EXPECT_EQ(reference::countSolutions(unique), 1);

    // No condition: every arrangement counts, up to the limit.
    EXPECT_EQ(countSolutions({}, {.limit = 7}), 7);

    // Without the two house conditions the rows of categories 1 and 2 may each
    // slide: value 1 in house 1 or 5 (the chain of four fills the rest).
    std::vector<Condition> loose(unique.begin() + 3, unique.end());
    EXPECT_EQ(countSolutions(loose, {.limit = 100}), reference::countSolutions(loose, {.limit = 100}));
    EXPECT_GT(countSolutions(loose, {.limit = 100}), 1);

    // A contradiction: two values of one category in one house.
    const Condition clash[] = {makeCondition(1, 1, 1, 2, Action::Inside)};
    EXPECT_EQ(countSolutions(clash), 0);
    const Condition outside[] = {makeCondition(1, 1, 2, 1, Action::Right4n), makeCondition(1, 1, 0, 2, Action::OneHouse)};
    EXPECT_EQ(countSolutions(outside), 0);
}

TEST(SolutionCounter, VisitsTheSolutionsItCounts) {
    const auto unique = testrecords::typed(testrecords::uniqueConditions());
    std::vector<Arrangement> seen;
    EXPECT_EQ(forEachSolution(unique, {}, [&](const Arrangement& a) { seen.push_back(a); }), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], canonicalArrangement());

    // Every visited arrangement satisfies every condition, and none repeats.
    std::mt19937 random(99);
    const auto model = randommodels::model(random, 9);
    std::vector<Arrangement> all;
    const int n = forEachSolution(model, {.limit = 50}, [&](const Arrangement& a) { all.push_back(a); });
    EXPECT_EQ(static_cast<std::size_t>(n), all.size());
    for (const auto& a : all)
        for (const auto& c : model) EXPECT_NE(conditionHolds(c, a), false);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(all[i] == all[j]);
}

TEST(SolutionCounter, LooseDirectionReading) {
    // Categories 3 to 5 follow category 1 house by house; value 1 of category 1
    // stands in house 4, and value 1 of category 1 is right of value 1 of category 2.
    std::vector<Condition> model;
    for (int c = 3; c <= 5; ++c)
        for (int v = 1; v <= 5; ++v) model.push_back(makeCondition(1, v, c, v, Action::Inside));
    model.push_back(makeCondition(1, 1, 0, 4, Action::OneHouse));
    model.push_back(makeCondition(2, 1, 1, 1, Action::NextRight));
    // Read exactly, value 1 of category 2 stands in house 3; read loosely in 1, 2 or 3.
    EXPECT_EQ(countSolutions(model, {.limit = 10000}), 24 * 24);
    EXPECT_EQ(countSolutions(model, {.limit = 10000, .reading = DirectionReading::AnySide}), 24 * 24 * 3);
    model.back() = makeCondition(1, 1, 2, 1, Action::NextLeft);  // the same relation seen from the other side
    EXPECT_EQ(countSolutions(model, {.limit = 10000, .reading = DirectionReading::AnySide}), 24 * 24 * 3);
}

TEST(SolutionCounter, AgreesWithReferenceOnGeneratedModels) {
    std::mt19937 random(20240611);
    int unique = 0;
    for (int i = 0; i < 3000; ++i) {
        const int size = randommodels::draw(random, 10, 30);
        const auto model = randommodels::model(random, size);
        const DirectionReading reading = i % 5 == 0 ? DirectionReading::AnySide : DirectionReading::Exact;
        const int fast = countSolutions(model, {.limit = 12, .reading = reading});
        const int plain = reference::countSolutions(model, {.limit = 12, .anySide = reading == DirectionReading::AnySide});
        ASSERT_EQ(fast, plain) << "model " << i;
        ASSERT_GE(fast, 1);  // the canonical solution always satisfies a well-formed model
        if (fast == 1) ++unique;
    }
    EXPECT_GT(unique, 100);  // the sample reaches the counts that matter
}

namespace {

using A = Action;

// Weighted action lists (an action listed twice is drawn twice as often).
constexpr Action Distances[] = {A::Left2n, A::Left3n, A::Left4n, A::Right2n, A::Right3n, A::Right4n,
                                A::Near,   A::Near,   A::Inside, A::Inside,  A::OneHouse};
constexpr Action LooseLinks[] = {A::InsideNot, A::InsideNot, A::OneHouseNot, A::OneHouseNot, A::Near,
                                 A::Near,      A::Inside,    A::Inside,      A::Inside,      A::Inside,
                                 A::Inside,    A::OneHouse,  A::OneHouse};
constexpr Action Sides[] = {A::NextLeft, A::NextLeft, A::NextRight, A::NextRight,   A::Inside,
                            A::Inside,   A::Inside,   A::Inside,    A::InsideNot,   A::OneHouse,
                            A::OneHouse, A::OneHouseNot, A::Near,   A::Left2n,      A::Right3n};

// One row of the agreement table: a seeded sample of models drawn one way,
// and what the sample must reach to be worth its time.
struct Sample {
    const char* name;
    unsigned seed;
    int models;
    int fewest;  // conditions per model
    int most;
    randommodels::Draw how{};
    int notHolding = 0;      // up to this many conditions of any fields added to each model
    bool skeletons = false;  // the console generator's models instead, shuffled as its console does
    DirectionReading reading = DirectionReading::Exact;
    int limit = 12;
    int unique = 0;   // at least this many models with one solution,
    int none = 0;     // with none,
    int between = 0;  // with more than two and fewer than the limit
};

const Sample Samples[] = {
    {.name = "DistancesTwoToFourAndNear", .seed = 3, .models = 1000, .fewest = 12, .most = 30,
     .how = {.actions = Distances}, .unique = 100, .between = 150},
    {.name = "InsideNotOneHouseNotAndNear", .seed = 4, .models = 1000, .fewest = 18, .most = 34,
     .how = {.actions = LooseLinks}, .unique = 30, .between = 150},
    {.name = "ValuesOfOneCategory", .seed = 5, .models = 2000, .fewest = 12, .most = 30,
     .how = {.sameCategoryPercent = 50}, .unique = 80, .between = 250},
    {.name = "EitherSideReading", .seed = 2, .models = 1000, .fewest = 14, .most = 30,
     .how = {.actions = Sides}, .reading = DirectionReading::AnySide, .unique = 35, .between = 130},
    {.name = "ConditionsThatNeedNotHold", .seed = 6, .models = 500, .fewest = 16, .most = 30,
     .notHolding = 1, .unique = 25, .none = 100, .between = 60},
    {.name = "ConditionsThatNeedNotHoldEitherSide", .seed = 7, .models = 500, .fewest = 16, .most = 30,
     .how = {.actions = Sides}, .notHolding = 1, .reading = DirectionReading::AnySide, .unique = 12, .none = 70, .between = 60},
    {.name = "CountsPastTwo", .seed = 8, .models = 300, .fewest = 11, .most = 16, .limit = 60, .between = 20},
    {.name = "ConsoleSkeletons", .seed = 9, .models = 500, .fewest = 0, .most = 0, .skeletons = true, .unique = 250, .between = 10},
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

std::string text(std::span<const Condition> model) {
    std::string out;
    for (const Condition& c : model)
        out += std::string(actionName(c.action)) + " " + std::to_string(c.attribute1) + "/" + std::to_string(c.value1) + " " +
               std::to_string(c.attribute2) + "/" + std::to_string(c.value2) + "; ";
    return out;
}

}  // namespace

class CounterAgreement : public testing::TestWithParam<Sample> {};

TEST_P(CounterAgreement, OnEveryModelOfTheSample) {
    const Sample& sample = GetParam();
    const bool anySide = sample.reading == DirectionReading::AnySide;
    std::mt19937 random(sample.seed);
    console::ClassicAlgoritmCreateSkletsV2 generator(random);
    std::map<int, int> models;  // by number of solutions
    for (int i = 0; i < sample.models; ++i) {
        std::vector<Condition> model;
        if (sample.skeletons) {
            model = generator.getHints();
        } else {
            model = randommodels::model(random, randommodels::draw(random, sample.fewest, sample.most), sample.how);
            const auto extra = randommodels::model(random, randommodels::draw(random, 0, sample.notHolding),
                                                   {.actions = sample.how.actions, .canonical = false});
            model.insert(model.end(), extra.begin(), extra.end());
        }
        std::shuffle(model.begin(), model.end(), random);

        const int fast = countSolutions(model, {.limit = sample.limit, .reading = sample.reading});
        const int plain = reference::countSolutions(model, {.limit = sample.limit, .anySide = anySide});
        ASSERT_EQ(fast, plain) << "model " << i << ": " << text(model);
        ++models[fast];

        // Every fifth model: the solutions visited are as many, all different,
        // and each satisfies every condition as the reading reads it.
        if (i % 5) continue;
        std::vector<Arrangement> seen;
        EXPECT_EQ(forEachSolution(model, {.limit = sample.limit, .reading = sample.reading},
                                  [&](const Arrangement& a) { seen.push_back(a); }),
                  fast);
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(fast)) << "model " << i << ": " << text(model);
        for (std::size_t j = 0; j < seen.size(); ++j) {
            std::array<std::array<int, 5>, 5> houseOf{};
            for (std::size_t c = 0; c < 5; ++c)
                for (std::size_t v = 0; v < 5; ++v) houseOf[c][v] = seen[j].houseOf[c][v];
            for (const Condition& c : model)
                ASSERT_TRUE(reference::holds(c, houseOf, anySide)) << "model " << i << ", " << actionName(c.action);
            for (std::size_t k = 0; k < j; ++k) ASSERT_FALSE(seen[j] == seen[k]) << "model " << i;
        }
    }
    int between = 0;
    for (const auto& [solutions, n] : models)
        if (solutions > 2 && solutions < sample.limit) between += n;
    EXPECT_GE(models[1], sample.unique);
    EXPECT_GE(models[0], sample.none);
    EXPECT_GE(between, sample.between);
}

INSTANTIATE_TEST_SUITE_P(SeededModels, CounterAgreement, testing::ValuesIn(Samples),
                         [](const testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });
