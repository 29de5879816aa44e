// The fast solution counter against the plain reference counter.
#include <gtest/gtest.h>

#include "RandomModels.hpp"
#include "ReferenceCounter.hpp"
#include "TestRecords.hpp"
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
