// Items, the canonical solution, and the symbolic shuffle with its mapping back.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/TestRecords.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

using namespace riddles;

namespace {

CategoryTable table() {
    auto t = decodeCategoryTable(testrecords::categoryTable(3), false);
    EXPECT_TRUE(t) << t.error();
    return t.value();
}

}  // namespace

TEST(Items, ResolveCorrectEntryAndChooserIndexes) {
    const CategoryTable t = table();
    EXPECT_EQ(resolveItem(t, 2, 4).name, "c2v4");
    EXPECT_EQ(resolveItem(t, 2, 4).position, 5);
    EXPECT_EQ(correctEntry(t, 5, 1).name, "c5v1");
    const auto positions = correctPositions(t);
    for (int c = 1; c <= 5; ++c)
        for (int h = 1; h <= 5; ++h) EXPECT_EQ(positions[static_cast<std::size_t>((c - 1) * 5 + h - 1)], h + 1);
    // Category 1 lists its chooser order reversed, category 3 in house order.
    EXPECT_EQ(chooserIndexOfPosition(t[0], 2), 6);
    EXPECT_EQ(chooserIndexOfPosition(t[2], 2), 2);
    EXPECT_EQ(entryOfChooserIndex(t[0], 6)->name, "c1v1");
    EXPECT_EQ(entryOfChooserIndex(t[0], 7), nullptr);

    std::array<int, 25> board{};
    board.fill(1);
    board[3] = resolveItem(t, 1, 2).index;  // row 1, column 4
    board[4] = resolveItem(t, 1, 2).index;  // and again in column 5: the first column counts
    EXPECT_EQ(itemColumn(t, board, 1, 2), 4);
    EXPECT_EQ(itemColumn(t, board, 1, 3), 0);
}

TEST(SymbolicShuffle, KeepsInvariantsIndexesAndMapsBack) {
    const CategoryTable source = table();
    std::mt19937 random(7);
    bool moved = false;
    for (int round = 0; round < 50; ++round) {
        const CategoryTable shuffled = symbolicShuffle(source, random);
        // The result is a valid assembled table.
        ASSERT_TRUE(decodeCategoryTable(encodeCategoryTable(shuffled), true));
        for (std::size_t c = 0; c < 5; ++c) {
            EXPECT_EQ(shuffled[c][0].positionOriginal, 1);
            for (std::size_t k = 1; k < 6; ++k) {
                const CategoryEntry& e = shuffled[c][k];
                const CategoryEntry& from = sourceEntryOf(source, e);
                EXPECT_EQ(from.name, e.name);
                EXPECT_EQ(from.index, e.index);  // the chooser order survives
                if (from.position != e.position) moved = true;
            }
        }
    }
    EXPECT_TRUE(moved);
}

TEST(SymbolicShuffle, UniformOverPermutations) {
    const CategoryTable source = table();
    std::mt19937 random(11);
    std::map<std::vector<int>, int> seen;
    const int rounds = 12000;
    for (int i = 0; i < rounds; ++i) {
        const CategoryTable s = symbolicShuffle(source, random);
        std::vector<int> order;
        for (std::size_t k = 1; k < 6; ++k) order.push_back(*s[0][k].positionOriginal);
        ++seen[order];
    }
    EXPECT_EQ(seen.size(), 120u);
    for (const auto& [order, n] : seen) {
        EXPECT_GT(n, 50);  // expected 100 each
        EXPECT_LT(n, 160);
    }
}

TEST(SymbolicShuffle, ReReadNamesAndDerivePositionOriginal) {
    const CategoryTable source = table();
    std::mt19937 random(3);
    CategoryTable stored = symbolicShuffle(source, random);
    stored[1][2].raw = nlohmann::ordered_json{{"extra", true}};

    // The source in another language: same columns, other names.
    CategoryTable translated = source;
    for (auto& list : translated)
        for (std::size_t k = 1; k < 6; ++k) list[k].name = "x-" + list[k].name;
    const CategoryTable reread = reReadNames(stored, translated);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(reread[c][k].position, stored[c][k].position);
            EXPECT_EQ(reread[c][k].index, stored[c][k].index);
            EXPECT_EQ(reread[c][k].positionOriginal, stored[c][k].positionOriginal);
            EXPECT_EQ(reread[c][k].name, k == 0 ? std::string(PlaceholderName) : "x-" + stored[c][k].name);
        }
    // Exactly the five fields are written.
    EXPECT_EQ(encodeCategoryTable(reread)[1][2].size(), 5u);

    CategoryTable old = stored;
    for (auto& list : old)
        for (auto& e : list) e.positionOriginal.reset();
    const CategoryTable derived = derivePositionOriginal(old, source);
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(derived[c][k].positionOriginal, stored[c][k].positionOriginal);
}

TEST(SymbolicShuffle, RandomListingNamesEveryValueOnce) {
    std::mt19937 random(5);
    const auto listing = randomListing(table(), random);
    for (std::size_t c = 0; c < 5; ++c) {
        std::set<std::string> names(listing[c].begin(), listing[c].end());
        EXPECT_EQ(names.size(), 5u);
        std::string third = "c";
        third += std::to_string(c + 1);
        third += "v3";
        EXPECT_TRUE(names.count(third));
    }
}
