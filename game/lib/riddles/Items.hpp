// Items, the canonical solution and the symbolic shuffle on a category table.
// An item (c, v) names the entry of list c with position v + 1, which by the
// canonical solution stands in house v. Tables handed in satisfy the
// invariants that the codecs check.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "lib/riddles/RiddleRecord.hpp"

namespace riddles {

// The entry of item (category 1..5, value 1..5): place value + 1 of its list.
const CategoryEntry& resolveItem(const CategoryTable& table, int category, int value);

// The entry that belongs in grid cell (category row c, house column h).
const CategoryEntry& correctEntry(const CategoryTable& table, int category, int house);

// The 25 correct positions in cell-id order, cell id = (c - 1) * 5 + h.
std::array<int, 25> correctPositions(const CategoryTable& table);

// The chooser index of the first entry of `list` whose position is `position`.
std::optional<int> chooserIndexOfPosition(std::span<const CategoryEntry> list, int position);

// The entry of `list` with chooser index `index`, nothing when none has it.
const CategoryEntry* entryOfChooserIndex(std::span<const CategoryEntry> list, int index);

// The column (1..5) of item (c, v) on a board of 25 chooser indexes in
// cell-id order: the first column of row c holding the item's index; 0 when
// no cell of the row holds it.
int itemColumn(const CategoryTable& table, const std::array<int, 25>& masIndex, int category, int value);

// The symbolic shuffle: each list's five values copied with positionOriginal
// set to their source position, put in a uniformly random order, renumbered
// 2..6, with a fresh placeholder in front. Indexes are kept, so the chooser
// offers the values in the source's order while they stand in new houses.
CategoryTable symbolicShuffle(const CategoryTable& source, std::mt19937& random);

// Mapping back: the source entry an assembled entry was made from (place
// positionOriginal of the same category's source list).
const CategoryEntry& sourceEntryOf(const CategoryTable& source, const CategoryEntry& assembled);

// A stored assembled table with every name (placeholder included) read again
// from `source` through positionOriginal; positions, indexes and the
// permutation stay, and every entry keeps exactly its five fields.
CategoryTable reReadNames(const CategoryTable& stored, const CategoryTable& source);

// For an assembled table stored without positionOriginal: each entry takes the
// position of the source entry of its category with the same index.
CategoryTable derivePositionOriginal(const CategoryTable& stored, const CategoryTable& source);

// Each list's five value names in a fresh random order (nothing is stored).
std::array<std::array<std::string, 5>, 5> randomListing(const CategoryTable& table, std::mt19937& random);

// A uniformly random index 0..n-1 (n > 0) drawn from `random`.
int randomBelow(std::mt19937& random, int n);

}  // namespace riddles
