// The automatic solver on the play screen, headless on the virtual clock.
#include "support/SolverRig.hpp"

#include "lib/riddles/Items.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Json;
using harness::SolverRig;

// A part of the English library, played from empty boards to the solutions
// with one order of a guess's values. The library is split in three so that
// the parts run side by side.
struct LibraryPart {
    bool shortResult;  // a guess tries the cell's correct value first
    int first, last;
    // Whether some riddle of the part needs a guess whose first value fails
    // (the library's riddles need guesses only from number 254 on).
    bool reloads;
};

void PrintTo(const LibraryPart& part, std::ostream* os) {
    *os << (part.shortResult ? "correct value first, " : "wrong value first, ") << part.first << " to " << part.last;
}

class SolverOverTheLibrary : public ::testing::TestWithParam<LibraryPart> {};

TEST_P(SolverOverTheLibrary, SolvesEveryRiddleFromAnEmptyBoard) {
    const LibraryPart part = GetParam();
    Json keys = harness::noDelays();
    keys["solverAutoNextStepOnShow"] = true;
    keys["showShortCorrectResult"] = part.shortResult;
    SolverRig rig(keys);
    int reloaded = 0;
    for (int number = part.first; number <= part.last; ++number) {
        SCOPED_TRACE(number);
        rig.ph.open(rig.ph.thematic(number));
        const bool solved = rig.playOut();
        ASSERT_TRUE(solved) << rig.solver().stopped() << " status " << rig.solver().status();
        const auto& records = rig.solver().save();
        if (std::any_of(records.begin(), records.end(), [](const console::BranchRecord& r) { return r.loaded; }))
            ++reloaded;
    }
    // With the correct value first, each guessed cell still holds it among its two: no load.
    EXPECT_EQ(reloaded > 0, part.reloads);
}

INSTANTIATE_TEST_SUITE_P(EnglishRiddles, SolverOverTheLibrary,
                         ::testing::Values(LibraryPart{true, 1, 110, false}, LibraryPart{true, 111, 220, false},
                                           LibraryPart{true, 221, 331, false}, LibraryPart{false, 1, 110, false},
                                           LibraryPart{false, 111, 220, false}, LibraryPart{false, 221, 331, true}),
                         [](const ::testing::TestParamInfo<LibraryPart>& info) {
                             return std::string(info.param.shortResult ? "CorrectFirst" : "WrongFirst") + "_" +
                                    std::to_string(info.param.first) + "to" + std::to_string(info.param.last);
                         });

}  // namespace
