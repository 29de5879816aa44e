#include "lib/riddles/Items.hpp"

#include <cassert>

namespace riddles {

int randomBelow(std::mt19937& random, int n) {
    assert(n > 0);
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

const CategoryEntry& resolveItem(const CategoryTable& table, int category, int value) {
    assert(category >= 1 && category <= 5 && value >= 1 && value <= 5);
    return table[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value)];
}

const CategoryEntry& correctEntry(const CategoryTable& table, int category, int house) {
    return resolveItem(table, category, house);
}

std::array<int, 25> correctPositions(const CategoryTable& table) {
    std::array<int, 25> out{};
    std::size_t k = 0;
    for (const CategoryList& list : table)
        for (std::size_t place = 1; place < list.size(); ++place) out[k++] = list[place].position;
    return out;
}

std::optional<int> chooserIndexOfPosition(std::span<const CategoryEntry> list, int position) {
    for (const CategoryEntry& e : list)
        if (e.position == position) return e.index;
    return std::nullopt;
}

const CategoryEntry* entryOfChooserIndex(std::span<const CategoryEntry> list, int index) {
    for (const CategoryEntry& e : list)
        if (e.index == index) return &e;
    return nullptr;
}

int itemColumn(const CategoryTable& table, const std::array<int, 25>& masIndex, int category, int value) {
    const int index = resolveItem(table, category, value).index;
    for (int h = 1; h <= 5; ++h)
        if (masIndex[static_cast<std::size_t>((category - 1) * 5 + h - 1)] == index) return h;
    return 0;
}

namespace {

CategoryEntry plainEntry(int category, int index, int position, std::string name, std::optional<int> positionOriginal) {
    CategoryEntry e;
    e.category = category;
    e.index = index;
    e.position = position;
    e.name = std::move(name);
    e.positionOriginal = positionOriginal;
    return e;
}

template <class T>
void shuffle(std::span<T> items, std::mt19937& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(randomBelow(random, static_cast<int>(i)))]);
}

}  // namespace

CategoryTable symbolicShuffle(const CategoryTable& source, std::mt19937& random) {
    CategoryTable out;
    for (std::size_t c = 0; c < 5; ++c) {
        std::array<CategoryEntry, 5> values;
        for (std::size_t k = 0; k < 5; ++k) {
            const CategoryEntry& s = source[c][k + 1];
            values[k] = plainEntry(s.category, s.index, s.position, s.name, s.position);
        }
        shuffle(std::span<CategoryEntry>(values), random);
        const int category = static_cast<int>(c) + 1;
        out[c][0] = plainEntry(category, 1, 1, std::string(PlaceholderName), 1);
        for (std::size_t k = 0; k < 5; ++k) {
            values[k].position = static_cast<int>(k) + 2;
            out[c][k + 1] = std::move(values[k]);
        }
    }
    return out;
}

const CategoryEntry& sourceEntryOf(const CategoryTable& source, const CategoryEntry& assembled) {
    assert(assembled.positionOriginal && *assembled.positionOriginal >= 1 && *assembled.positionOriginal <= 6);
    return source[static_cast<std::size_t>(assembled.category - 1)][static_cast<std::size_t>(*assembled.positionOriginal - 1)];
}

CategoryTable reReadNames(const CategoryTable& stored, const CategoryTable& source) {
    CategoryTable out;
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k < 6; ++k) {
            const CategoryEntry& e = stored[c][k];
            out[c][k] = plainEntry(e.category, e.index, e.position, sourceEntryOf(source, e).name, e.positionOriginal);
        }
    return out;
}

CategoryTable derivePositionOriginal(const CategoryTable& stored, const CategoryTable& source) {
    CategoryTable out = stored;
    for (std::size_t c = 0; c < 5; ++c)
        for (CategoryEntry& e : out[c]) {
            const CategoryEntry* match = entryOfChooserIndex(source[c], e.index);
            assert(match);
            e.positionOriginal = match->position;
        }
    return out;
}

std::array<std::array<std::string, 5>, 5> randomListing(const CategoryTable& table, std::mt19937& random) {
    const CategoryTable shuffled = symbolicShuffle(table, random);
    std::array<std::array<std::string, 5>, 5> out;
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t k = 0; k < 5; ++k) out[c][k] = shuffled[c][k + 1].name;
    return out;
}

}  // namespace riddles
