// Reading English hint sentences back against their conditions: the side,
// the distance, the house and the negation that the words state.
#include <gtest/gtest.h>

#include "lib/riddles/HintWording.hpp"

using namespace riddles;

namespace {

// Item A is Samuel (category 1, value 3), item B the cheese seller (category 2).
Condition beside(int offset) { return makeCondition(1, 3, 2, 3 + offset, directionForOffset(offset)); }

}  // namespace

TEST(HintWording, ReadsSideAndDistanceOfEveryPhrasingTheLibraryUses) {
    struct Case {
        const char* text;
        int offset;  // where the cheese seller stands as seen from Samuel
        const char* problem;  // nullptr: the words state the condition
    };
    const Case cases[] = {
        {"The cheese seller trades directly to the left of Samuel.", -1, nullptr},
        {"Samuel trades immediately to the right of the cheese seller.", -1, nullptr},
        {"Immediately to the left of Samuel trades the cheese seller.", -1, nullptr},
        {"The stallholder to the immediate left of Samuel sells cheese.", -1, nullptr},
        {"The stallholder one stall to the right of the cheese seller is Samuel.", -1, nullptr},
        {"The left-hand neighbour of Samuel sells cheese.", -1, nullptr},
        {"Samuel's left-hand neighbour sells cheese.", -1, nullptr},
        {"Samuel’s neighbour on the left sells cheese.", -1, nullptr},
        {"The cheese seller is Samuel's neighbour to the west.", -1, nullptr},
        {"The cheese seller is the western neighbour of Samuel.", -1, nullptr},
        {"Samuel and the cheese seller trade side by side, Samuel on the right.", -1, nullptr},
        {"The cheese seller's stall number is one lower than Samuel's.", -1, nullptr},
        {"Samuel's stall number is one higher than the cheese seller's.", -1, nullptr},
        {"Samuel's stall is the right-hand neighbour of the cheese seller's.", -1, nullptr},
        {"Samuel's left-hand neighbour is the seller of cheese.", -1, nullptr},
        {"The cheese seller's right-hand neighbour is Samuel.", -1, nullptr},
        {"The cheese seller opened immediately before Samuel.", -1, nullptr},
        {"The cheese seller trades two stalls to the left of Samuel.", -2, nullptr},
        {"Samuel and the cheese seller trade with one stall between them, Samuel on the right.", -2, nullptr},
        {"The cheese seller and Samuel trade three stalls apart, the cheese seller on the right.", 3, nullptr},
        {"The cheese seller trades four lamp posts further east than Samuel.", 4, nullptr},
        // Faults.
        {"The cheese seller trades directly to the right of Samuel.", -1, "puts \"cheese\" on the right of \"Samuel\", where it stands on the left"},
        {"Samuel's right-hand neighbour sells cheese.", -1, "puts \"cheese\" on the right"},
        {"Samuel and the cheese seller trade side by side, Samuel on the left.", -1, "puts \"cheese\" on the right"},
        {"The cheese seller trades next to Samuel.", -1, "does not say on which side \"cheese\" stands"},
        {"The cheese seller trades to the left of Samuel.", -1, "does not say how far apart the two stand"},
        {"The cheese seller trades two stalls to the left of Samuel.", -1, "states a distance of 2 where it is 1"},
        {"The cheese seller trades directly to the left of Samuel.", -3, "states a distance of 1 where it is 3"},
        {"The cheese seller, on the left, and Samuel, on the left, trade side by side.", -1, "names two sides that disagree"},
        {"The cheese seller does not trade directly to the left of Samuel.", -1, "reads as a negation"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        const auto problem = englishWordingProblem(tc.text, beside(tc.offset), "Samuel", "cheese");
        if (!tc.problem) EXPECT_FALSE(problem) << *problem;
        else if (!problem) ADD_FAILURE() << "no problem found";
        else EXPECT_NE(problem->find(tc.problem), std::string::npos) << *problem;
    }
}

TEST(HintWording, ValueNamesSayNothingOfPlacesOrDistances) {
    // "two sugars" and "No. 4" are values, not a distance or a house.
    const Condition near = makeCondition(1, 2, 3, 1, Action::NextLeft);
    EXPECT_FALSE(englishWordingProblem("The tea drinker with two sugars sits directly to the left of Hana.", near, "Hana", "two sugars"));
    EXPECT_TRUE(englishWordingProblem("The tea drinker with two sugars sits to the left of Hana.", near, "Hana", "two sugars"));
    const Condition house = makeCondition(2, 4, 0, 2, Action::OneHouse);
    EXPECT_FALSE(englishWordingProblem("The player wearing No. 4 dresses at the second locker.", house, "No. 4", ""));
    EXPECT_TRUE(englishWordingProblem("The player wearing No. 4 dresses at a locker.", house, "No. 4", ""));
    // A left wing plays no side: the name is taken out before the side is read.
    const Condition wing = makeCondition(1, 2, 2, 3, Action::NextRight);
    EXPECT_FALSE(englishWordingProblem("The left wing dresses one locker to the right of Anton.", wing, "Anton", "left wing"));
    // A value inside quotation marks is still a whole word.
    EXPECT_FALSE(englishWordingProblem("The traveller directly to the right of the one who answers “echo” has brought a lyre.",
                                       makeCondition(4, 4, 3, 3, Action::NextLeft), "lyre", "echo"));
}

TEST(HintWording, ReadsHousesAndNegations) {
    struct Case {
        const char* text;
        Condition condition;
        bool sound;
    };
    const Case cases[] = {
        {"Rosa trades at the third stall.", makeCondition(1, 3, 0, 3, Action::OneHouse), true},
        {"Rosa trades at the middle stall.", makeCondition(1, 3, 0, 3, Action::OneHouse), true},
        {"Rosa trades at stall number 3.", makeCondition(1, 3, 0, 3, Action::OneHouse), true},
        {"Rosa trades at the leftmost stall.", makeCondition(1, 1, 0, 1, Action::OneHouse), true},
        {"Rosa trades at the stall on the far right.", makeCondition(1, 5, 0, 5, Action::OneHouse), true},
        {"Rosa trades at the westernmost stall.", makeCondition(1, 1, 0, 1, Action::OneHouse), true},
        {"Rosa trades at the fourth stall.", makeCondition(1, 3, 0, 3, Action::OneHouse), false},
        {"Rosa trades at the end stall.", makeCondition(1, 5, 0, 5, Action::OneHouse), false},
        {"Rosa does not sell cheese.", makeCondition(1, 3, 2, 1, Action::InsideNot), true},
        {"Rosa doesn't sell cheese.", makeCondition(1, 3, 2, 1, Action::InsideNot), true},
        {"Rosa sells cheese.", makeCondition(1, 3, 2, 1, Action::InsideNot), false},
        {"Rosa does not sell cheese.", makeCondition(1, 3, 2, 3, Action::Inside), false},
        // A liking, not a negation.
        {"Rosa can't wait to taste cheese.", makeCondition(1, 3, 2, 3, Action::Inside), true},
        {"The patient who cannot stop humming is Rosa.", makeCondition(1, 3, 2, 3, Action::Inside), true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        const auto problem = englishWordingProblem(tc.text, tc.condition, "Rosa", tc.condition.attribute2 ? "cheese" : "");
        EXPECT_EQ(!problem, tc.sound) << problem.value_or("");
    }
}
