// Reading an English hint sentence back against its condition: whether the
// words say what the condition says, beyond naming its values.
//
// The reader knows the phrasings the library uses and nothing of grammar:
//
// - side: "left", "right", "left-hand", "right-hand", "west", "east",
//   "western", "eastern" (places numbered from the left, or from west to east), "lower", "higher" (of
//   place numbers) and "before", "after" (of places that follow each other). The value on that side is the one named before the side
//   word when nothing is named after it ("... side by side, Rosa on the
//   left"), the owner of a possessive just before it ("Rosa's neighbour on
//   the left" is left of Rosa), and otherwise the value the sentence does not
//   name first after it ("Rosa trades directly to the left of Samuel",
//   "Immediately to the left of Samuel trades Rosa");
// - distance: a count before the place noun ("two stalls to the left of",
//   "one bay west of", "two stalls apart", "three lower than"), a count of
//   places between ("with one stall between them" is two), or a word of
//   adjacency ("directly", "immediately", "next", "neighbour", "side by
//   side") for one;
// - house: an ordinal ("the third stall"), a number ("stall number 3", "bay
//   3"), "middle" for the third and "leftmost", "rightmost", "westernmost",
//   "easternmost", "far left", "far right", "last" for the ends;
// - negation: "not", "n't", "never", "neither", "nor".
//
// Value names are taken out of the sentence before it is read, so that a
// value such as "two sugars" or "No. 4" says nothing about distance or house.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/riddles/RiddleModel.hpp"

namespace riddles {

// What is wrong with `text` as the English wording of `condition`, whose
// values the grid names `nameA` (item A) and `nameB` (item B, empty for a
// house or a question); nothing when the words state the condition. Names
// are matched case aside, as whole words.
std::optional<std::string> englishWordingProblem(std::string_view text, const Condition& condition, std::string_view nameA,
                                                 std::string_view nameB);

}  // namespace riddles
