// Truth of every action on complete arrangements, and the well-formedness test.
#include <gtest/gtest.h>

#include "lib/riddles/RiddleModel.hpp"

using namespace riddles;

namespace {

// An arrangement where item (1, 1) stands in house `a` and item (2, 1) in house `b`
// (the other values fill the remaining houses in order).
Arrangement withHouses(int a, int b) {
    Arrangement arr = canonicalArrangement();
    auto place = [&](int category, int house) {
        std::uint8_t next = 1;
        auto& row = arr.houseOf[static_cast<std::size_t>(category - 1)];
        row[0] = static_cast<std::uint8_t>(house);
        for (std::size_t v = 1; v < 5; ++v) {
            if (next == house) ++next;
            row[v] = next++;
        }
    };
    place(1, a);
    place(2, b);
    return arr;
}

struct TruthCase {
    const char* action;
    int hA;
    int hB;  // for oneHouse/oneHouseNot the house named by value2
    bool holds;
};

}  // namespace

TEST(ActionTruth, EveryActionOnCompleteArrangements) {
    const TruthCase cases[] = {
        {"inside", 3, 3, true},      {"inside", 3, 4, false},
        {"insideNot", 3, 4, true},   {"insideNot", 2, 2, false},
        {"oneHouse", 4, 4, true},    {"oneHouse", 4, 3, false},
        {"oneHouseNot", 4, 3, true}, {"oneHouseNot", 4, 4, false},
        {"nextLeft", 3, 2, true},    {"nextLeft", 3, 4, false},   {"nextLeft", 1, 5, false}, {"nextLeft", 3, 1, false},
        {"left2n", 3, 1, true},      {"left2n", 2, 1, false},     {"left2n", 3, 5, false},
        {"left3n", 4, 1, true},      {"left3n", 5, 2, true},      {"left3n", 5, 1, false},
        {"left4n", 5, 1, true},      {"left4n", 4, 1, false},     {"left4n", 1, 5, false},
        {"nextRight", 2, 3, true},   {"nextRight", 5, 4, false},  {"nextRight", 2, 4, false},
        {"right2n", 3, 5, true},     {"right2n", 4, 5, false},    {"right2n", 3, 1, false},
        {"right3n", 1, 4, true},     {"right3n", 2, 5, true},     {"right3n", 1, 5, false},
        {"right4n", 1, 5, true},     {"right4n", 2, 5, false},    {"right4n", 5, 1, false},
        {"near", 3, 2, true},        {"near", 3, 4, true},        {"near", 3, 3, false},     {"near", 3, 5, false},
        {"near", 4, 5, true},        {"near", 2, 1, true},        {"near", 1, 5, false},
    };
    for (const TruthCase& tc : cases) {
        SCOPED_TRACE(std::string(tc.action) + " A=" + std::to_string(tc.hA) + " B=" + std::to_string(tc.hB));
        const Action action = *actionFromName(tc.action);
        const bool oneItem = action == Action::OneHouse || action == Action::OneHouseNot;
        // A is (1, 1); B is (2, 1), or for house actions the house value2.
        const Condition c = oneItem ? makeCondition(1, 1, 0, tc.hB, action) : makeCondition(1, 1, 2, 1, action);
        const Arrangement arr = oneItem ? withHouses(tc.hA, 1) : withHouses(tc.hA, tc.hB);
        EXPECT_EQ(conditionHolds(c, arr), tc.holds);
    }
}

TEST(ActionTruth, QuestionHasNoTruthAndDirectionsJoinValuesOfOneCategory) {
    EXPECT_FALSE(conditionHolds(makeCondition(2, 3, 0, 0, Action::Question), canonicalArrangement()).has_value());
    // Two values of category 1: value 4 stands directly right of value 3 canonically.
    EXPECT_EQ(conditionHolds(makeCondition(1, 3, 1, 4, Action::NextRight), canonicalArrangement()), true);
    EXPECT_EQ(conditionHolds(makeCondition(1, 3, 1, 4, Action::NextLeft), canonicalArrangement()), false);
}

TEST(ActionNames, RoundTripOffsetsAndMirrors) {
    for (Action a : AllActions) EXPECT_EQ(actionFromName(actionName(a)), a);
    EXPECT_FALSE(actionFromName("Inside").has_value());  // case matters
    EXPECT_FALSE(actionFromName("besides").has_value());
    EXPECT_EQ(directionOffset(Action::NextLeft), -1);
    EXPECT_EQ(directionOffset(Action::Right3n), 3);
    EXPECT_EQ(directionOffset(Action::Near), 0);
    EXPECT_EQ(mirrorAction(Action::Left4n), Action::Right4n);
    EXPECT_EQ(mirrorAction(Action::NextRight), Action::NextLeft);
    EXPECT_EQ(mirrorAction(Action::Inside), Action::Inside);
}

TEST(WellFormedness, FormsAndCanonicalTruth) {
    struct Case {
        Condition condition;
        const char* problem;  // substring of the reason; nullptr when well-formed
    };
    const Case cases[] = {
        {makeCondition(1, 2, 3, 2, Action::Inside), nullptr},
        {makeCondition(1, 2, 3, 3, Action::Inside), "does not hold in the canonical solution"},
        {makeCondition(1, 2, 3, 2, Action::InsideNot), "does not hold"},
        {makeCondition(1, 2, 3, 4, Action::InsideNot), nullptr},
        {makeCondition(2, 4, 0, 4, Action::OneHouse), nullptr},
        {makeCondition(2, 4, 0, 3, Action::OneHouse), "does not hold"},
        {makeCondition(2, 4, 1, 4, Action::OneHouse), "attribute2 0"},
        {makeCondition(2, 4, 0, 6, Action::OneHouse), "not a house"},
        {makeCondition(2, 4, 0, 3, Action::OneHouseNot), nullptr},
        {makeCondition(3, 4, 1, 3, Action::NextLeft), nullptr},
        {makeCondition(3, 4, 1, 5, Action::NextLeft), "does not hold"},
        {makeCondition(3, 5, 1, 1, Action::Left4n), nullptr},
        {makeCondition(3, 1, 1, 4, Action::Right3n), nullptr},
        {makeCondition(3, 1, 1, 2, Action::Near), nullptr},
        {makeCondition(3, 3, 1, 2, Action::Near), nullptr},
        {makeCondition(3, 3, 1, 5, Action::Near), "does not hold"},
        {makeCondition(3, 3, 3, 3, Action::Near), "item B is item A"},
        {makeCondition(4, 2, 0, 0, Action::Question), nullptr},
        {makeCondition(4, 2, 1, 0, Action::Question), "attribute2 and value2 0"},
        {makeCondition(0, 2, 1, 2, Action::Inside), "attribute1 0"},
        {makeCondition(1, 6, 2, 6, Action::Inside), "value1 6"},
    };
    for (const Case& tc : cases) {
        const Condition list[] = {makeCondition(5, 5, 0, 0, Action::Question), tc.condition};
        const auto problem = wellFormednessProblem(list);
        SCOPED_TRACE(std::string(actionName(tc.condition.action)));
        if (!tc.problem) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find("condition 2 ("), std::string::npos) << *problem;
            EXPECT_NE(problem->find(tc.problem), std::string::npos) << *problem;
        }
    }
}

TEST(WellFormedness, TheQuickFormTestAgreesWithTheReasonedOne) {
    // Every action with every field from -1 to 6, in range and out of it.
    int formed = 0;
    for (Action action : AllActions)
        for (int a1 = -1; a1 <= 6; ++a1)
            for (int v1 = -1; v1 <= 6; ++v1)
                for (int a2 = -1; a2 <= 6; ++a2)
                    for (int v2 = -1; v2 <= 6; ++v2) {
                        const Condition c = makeCondition(a1, v1, a2, v2, action);
                        const bool ok = conditionFieldsOk(c);
                        ASSERT_EQ(ok, !conditionFieldsProblem(c))
                            << actionName(action) << " " << a1 << "/" << v1 << " " << a2 << "/" << v2;
                        formed += ok;
                    }
    // 25 questions; 2 x 25 x 5 house conditions; 11 x 25 x 24 two-item conditions.
    EXPECT_EQ(formed, 25 + 250 + 11 * 25 * 24);
}
