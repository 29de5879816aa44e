#include "lib/riddles/SolutionCounter.hpp"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

namespace riddles {

namespace {

using Mask = std::uint8_t;  // bit h - 1 set: house h (of an item) or anchor h (of a block) still open
constexpr Mask AllHouses = 0x1F;
constexpr int ItemCount = 25;  // item (c, v) is number (c - 1) * 5 + (v - 1)

inline bool single(Mask m) { return (m & (m - 1)) == 0; }
inline Mask neighbours(Mask m) { return static_cast<Mask>(((m << 1) | (m >> 1)) & AllHouses); }
// Houses strictly below the highest open house of m, strictly above the lowest.
inline Mask belowHighest(Mask m) { return static_cast<Mask>((1u << (7 - std::countl_zero(m))) - 1u); }
inline Mask aboveLowest(Mask m) { return static_cast<Mask>(AllHouses & ~((2u << std::countr_zero(m)) - 1u)); }

constexpr std::array<std::uint8_t, 32> OpenCount = [] {
    std::array<std::uint8_t, 32> n{};
    for (unsigned m = 0; m < 32; ++m) n[m] = static_cast<std::uint8_t>(std::popcount(m));
    return n;
}();

// ---- Blocks ----------------------------------------------------------------

// Where an item stands in its block: h(item) = anchor + offset, the anchor
// being the house of the block's root item and the offset in -4..4. The
// item's open houses are the block's open anchors moved by the offset; `lift`
// = offset + 4 (0..8) makes that move two shifts without a branch.
struct Place {
    std::uint8_t block = 0;
    std::uint8_t lift = 4;
};

inline Mask housesAt(Mask anchors, Place p) { return static_cast<Mask>((anchors << p.lift) >> 4); }
// Exact for the houses that open anchors give, since every open anchor keeps
// every item of its block on the board.
inline Mask anchorsFor(Mask houses, Place p) { return static_cast<Mask>(((houses << 4) >> p.lift) & AllHouses); }

// The items that "inside" and the exact directions tie together. Each item
// knows the root of its block (an item of it, whose number names the block)
// and its offset h(item) - h(root); joining two blocks moves the members of
// one into the other.
class Joins {
public:
    Joins() : blocks_((1u << ItemCount) - 1u) {
        for (std::size_t i = 0; i < ItemCount; ++i) {
            root_[i] = static_cast<std::uint8_t>(i);
            members_[i] = 1u << i;
        }
    }

    // Records h(b) = h(a) + d; false when earlier joins say otherwise.
    bool join(int a, int b, int d) {
        const std::size_t ra = root_[static_cast<std::size_t>(a)];
        const std::size_t rb = root_[static_cast<std::size_t>(b)];
        const int shift = offset_[static_cast<std::size_t>(a)] + d - offset_[static_cast<std::size_t>(b)];  // h(rb) - h(ra)
        if (ra == rb) return shift == 0;
        for (std::uint32_t m = members_[rb]; m; m &= m - 1) {
            const auto j = static_cast<std::size_t>(std::countr_zero(m));
            root_[j] = static_cast<std::uint8_t>(ra);
            // A path of at most 24 joins of at most 4 houses: |offset| <= 96.
            offset_[j] = static_cast<std::int8_t>(offset_[j] + shift);
        }
        members_[ra] |= members_[rb];
        members_[rb] = 0;
        blocks_ &= ~(1u << rb);
        return true;
    }

    int root(int i) const { return root_[static_cast<std::size_t>(i)]; }
    int offset(int i) const { return offset_[static_cast<std::size_t>(i)]; }
    // Bit k set for every block k, that is for every root.
    std::uint32_t blocks() const { return blocks_; }

private:
    std::uint32_t blocks_;  // bit i set while item i is a root
    std::array<std::uint8_t, ItemCount> root_{};
    std::array<std::int8_t, ItemCount> offset_{};
    std::array<std::uint32_t, ItemCount> members_{};  // per root: bit j for every item j of its block
};

// ---- The compiled model ----------------------------------------------------

// The relations that leave B a choice of houses once A's house is known.
enum class Kind : std::uint8_t {
    Differ,  // h(B) != h(A)
    Near,    // |h(B) - h(A)| = 1
    Before,  // h(B) < h(A) ("nextLeft" read as either side)
    After,   // h(B) > h(A) ("nextRight" read as either side)
};

struct Link {
    Place a;
    Place b;
    Kind kind;
};

// Whether a relation holds between two items of one block, whose houses
// differ by d = h(B) - h(A) wherever the block stands.
bool holdsAtDistance(Kind kind, int d) {
    switch (kind) {
        case Kind::Differ: return d != 0;
        case Kind::Near: return d == 1 || d == -1;
        case Kind::Before: return d < 0;
        case Kind::After: return d > 0;
    }
    return false;
}

// Cells of the board: category c + 1 in byte c, house h in bit h - 1 of it.
using Cells = std::uint64_t;
constexpr Cells AllCells = 0x1F1F1F1F1F;

struct Problem {
    std::array<Place, ItemCount> place;  // per item
    // Per block: the cells of its items with the anchor in house 1, each moved
    // up by its lift, so by 4 bits more than its offset and never below bit 0.
    // Anchor house a + 1 takes (shape << a) >> 4. No two items share a bit:
    // those of one category have different offsets, and those of two
    // categories lie 8 bits apart less an offset span of at most 4.
    std::array<Cells, ItemCount> shape{};
    std::array<Mask, ItemCount> start;  // per block: the anchors open before the search
    std::uint32_t blocks = 0;           // bit k for every block k
    std::vector<Link> links;            // between two blocks

    Cells cells(int block, int anchor) const { return (shape[static_cast<std::size_t>(block)] << anchor) >> 4; }
};

// Compiles the conditions into `p` (default-constructed); false when they
// contradict each other already.
bool compile(std::span<const Condition> conditions, DirectionReading reading, Problem& p) {
    std::array<Mask, ItemCount> open;  // per item, from the house conditions
    open.fill(AllHouses);
    Joins joins;
    struct Loose {
        int a;
        int b;
        Kind kind;
    };
    std::vector<Loose> loose;
    for (const Condition& c : conditions) {
        assert(conditionFieldsOk(c));
        const int a = (c.attribute1 - 1) * 5 + c.value1 - 1;
        // Models list their actions in no order, so the house conditions are
        // applied without a branch: every other action keeps all houses.
        const auto house = static_cast<Mask>((2u << c.value2) >> 2);  // house value2; none for 0
        open[static_cast<std::size_t>(a)] &= c.action == Action::OneHouse      ? house
                                             : c.action == Action::OneHouseNot ? static_cast<Mask>(~house)
                                                                               : AllHouses;
        if (!isTwoItemAction(c.action)) continue;
        const int b = (c.attribute2 - 1) * 5 + c.value2 - 1;
        if (c.action == Action::InsideNot) loose.push_back({a, b, Kind::Differ});
        else if (c.action == Action::Near) loose.push_back({a, b, Kind::Near});
        else if (reading == DirectionReading::AnySide && c.action == Action::NextLeft) loose.push_back({a, b, Kind::Before});
        else if (reading == DirectionReading::AnySide && c.action == Action::NextRight) loose.push_back({a, b, Kind::After});
        else if (!joins.join(a, b, directionOffset(c.action))) return false;  // "inside": offset 0
    }

    p.start.fill(AllHouses);
    for (int i = 0; i < ItemCount; ++i) {
        const int offset = joins.offset(i);
        if (offset < -4 || offset > 4) return false;  // it and its root never both fit the board
        const auto k = static_cast<std::size_t>(joins.root(i));
        const Place place{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(offset + 4)};
        p.place[static_cast<std::size_t>(i)] = place;
        // Two values of one category at one offset would share a house.
        const Cells bit = Cells{1} << (8 * (i / 5) + place.lift);
        if (p.shape[k] & bit) return false;
        p.shape[k] |= bit;
        // The anchors that put this item in one of its open houses.
        p.start[k] &= anchorsFor(open[static_cast<std::size_t>(i)], place);
        if (!p.start[k]) return false;
    }
    p.blocks = joins.blocks();

    for (const Loose& l : loose) {
        const Place a = p.place[static_cast<std::size_t>(l.a)];
        const Place b = p.place[static_cast<std::size_t>(l.b)];
        if (a.block != b.block) p.links.push_back({a, b, l.kind});
        else if (!holdsAtDistance(l.kind, b.lift - a.lift)) return false;
    }
    return true;
}

// ---- Propagation -----------------------------------------------------------

// The anchors still open to every block, and the blocks placed with the cells
// they take. A placed block has one anchor, and no two placed blocks share a
// cell.
struct State {
    std::array<Mask, ItemCount> anchors;  // per block
    std::uint32_t placed = 0;             // bit k: block k stands at its one open anchor
    Cells taken = 0;                      // the cells of the placed blocks
};

// Places block k at its one open anchor, whose cells are free.
inline void place(const Problem& p, State& s, int k) {
    s.taken |= p.cells(k, std::countr_zero(s.anchors[static_cast<std::size_t>(k)]));
    s.placed |= 1u << k;
}

// The open anchors of block k whose cells are free, and the cells they reach.
// The five anchors are tried side by side, without a branch on the data.
inline Mask freeAnchors(const Problem& p, const State& s, int k, Cells& reach) {
    const Cells shape = p.shape[static_cast<std::size_t>(k)];
    const unsigned open = s.anchors[static_cast<std::size_t>(k)];
    const Cells taken = s.taken << 4;  // moved up as the shape is
    unsigned keep = 0;
    Cells moved = 0;
#pragma GCC unroll 5
    for (int a = 0; a < HouseCount; ++a) {
        const Cells c = shape << a;
        const unsigned fits = (open >> a) & static_cast<unsigned>((c & taken) == 0) & 1u;
        keep |= fits << a;
        moved |= c & (Cells{0} - fits);
    }
    reach = moved >> 4;
    return static_cast<Mask>(keep);
}

// The open anchors of block k that take every cell of `need`.
inline Mask anchorsTaking(const Problem& p, const State& s, int k, Cells need) {
    Mask keep = 0;
    for (Mask m = s.anchors[static_cast<std::size_t>(k)]; m; m = static_cast<Mask>(m & (m - 1))) {
        const int a = std::countr_zero(m);
        if ((p.cells(k, a) & need) == need) keep |= static_cast<Mask>(1u << a);
    }
    return keep;
}

// Narrows the anchors of the linked blocks, setting `changed` when it drops
// one; false when a block has none left. It places nothing: a block left with
// one anchor is placed by the next pass.
bool applyLinks(const Problem& p, State& s, bool& changed) {
    auto narrow = [&](Place at, Mask to) {
        Mask& m = s.anchors[at.block];
        const Mask n = m & anchorsFor(to, at);
        if (n != m) changed = true;
        m = n;
        return n != 0;
    };
    for (const Link& l : p.links) {
        const Mask a = housesAt(s.anchors[l.a.block], l.a);
        const Mask b = housesAt(s.anchors[l.b.block], l.b);
        Mask na = a;
        Mask nb = b;
        switch (l.kind) {
            case Kind::Differ:
                if (single(a)) nb = b & static_cast<Mask>(~a);
                if (single(nb)) na = a & static_cast<Mask>(~nb);
                break;
            case Kind::Near:
                nb = b & neighbours(a);
                na = a & neighbours(nb);
                break;
            case Kind::Before:
                nb = b & belowHighest(a);
                if (nb) na = a & aboveLowest(nb);
                break;
            case Kind::After:
                nb = b & aboveLowest(a);
                if (nb) na = a & belowHighest(nb);
                break;
        }
        if (!narrow(l.a, na) || !narrow(l.b, nb)) return false;
    }
    return true;
}

// Narrows until nothing changes: an anchor whose cells are taken is dropped,
// a block with one anchor left is placed, a cell that one block alone still
// reaches goes to that block, and the links narrow their blocks. False when a
// block has no anchor left or some cell can be taken by none.
bool propagate(const Problem& p, State& s) {
    // Per block, the cells its anchors reached when last looked at; they stay
    // right until a block placed since takes one of them.
    std::array<Cells, ItemCount> reaches;
    reaches.fill(AllCells);
    Cells fresh = AllCells;  // the cells taken since the last look
    for (;;) {
        // The cells that unplaced blocks reach: one block at least, two at
        // least. A block placed on the way leaves the reaches of the blocks
        // looked at before it too large, never too small, and only where
        // they meet its cells; then another pass follows.
        Cells once = 0;
        Cells twice = 0;
        Cells placedNow = 0;  // the cells of the blocks placed on the way
        Cells reachLeft = 0;  // the cells that the blocks left unplaced reach
        for (std::uint32_t open = p.blocks & ~s.placed; open; open &= open - 1) {
            const int k = std::countr_zero(open);
            Cells& reach = reaches[static_cast<std::size_t>(k)];
            if (reach & fresh) {
                const Mask keep = freeAnchors(p, s, k, reach);
                if (!keep) return false;
                s.anchors[static_cast<std::size_t>(k)] = keep;
                if (single(keep)) {
                    place(p, s, k);
                    placedNow |= reach;
                    continue;
                }
            }
            twice |= once & reach;
            once |= reach;
            reachLeft |= reach;
        }
        if ((s.taken | once) != AllCells) return false;
        bool changed = (placedNow & reachLeft) != 0;
        fresh = placedNow;

        // A cell that one block alone reaches is that block's: it keeps the
        // anchors that take it.
        if (const Cells alone = once & ~twice & ~s.taken) {
            for (std::uint32_t open = p.blocks & ~s.placed; open; open &= open - 1) {
                const int k = std::countr_zero(open);
                Cells& reach = reaches[static_cast<std::size_t>(k)];
                if (!(reach & alone)) continue;
                Mask& anchors = s.anchors[static_cast<std::size_t>(k)];
                const Mask taking = anchorsTaking(p, s, k, reach & alone);
                if (taking == anchors) continue;
                anchors = taking;
                anchors = freeAnchors(p, s, k, reach);
                if (!anchors) return false;
                if (single(anchors)) {
                    place(p, s, k);
                    fresh |= reach;
                }
                changed = true;
            }
        }

        if (!p.links.empty()) {
            bool linked = false;
            if (!applyLinks(p, s, linked)) return false;
            if (linked) {
                fresh = AllCells;  // the narrowed blocks' reaches are too large
                changed = true;
            }
        }
        if (!changed) return true;
    }
}

// ---- Search ----------------------------------------------------------------

// The arrangement of a state with every block placed.
Arrangement arrangement(const Problem& p, const State& s) {
    Arrangement a;
    for (std::size_t i = 0; i < ItemCount; ++i)
        a.houseOf[i / 5][i % 5] = static_cast<std::uint8_t>(std::countr_zero(housesAt(s.anchors[p.place[i].block], p.place[i])) + 1);
    return a;
}

template <typename Visit>
struct Search {
    const Problem& problem;
    int limit;
    Visit& visit;
    int count = 0;

    void run(State s) {
        if (!propagate(problem, s)) return;
        int best = -1;
        int bestOpen = HouseCount + 1;
        for (std::uint32_t open = problem.blocks & ~s.placed; open; open &= open - 1) {
            const int k = std::countr_zero(open);
            const int n = OpenCount[s.anchors[static_cast<std::size_t>(k)]];
            if (n < bestOpen) {
                best = k;
                bestOpen = n;
                if (n == 2) break;
            }
        }
        if (best < 0) {
            ++count;
            visit(problem, s);
            return;
        }
        // After propagation every open anchor's cells are free.
        for (Mask open = s.anchors[static_cast<std::size_t>(best)]; open; open = static_cast<Mask>(open & (open - 1))) {
            State next = s;
            next.anchors[static_cast<std::size_t>(best)] = static_cast<Mask>(open & (~open + 1));  // the lowest open anchor
            place(problem, next, best);
            run(next);
            if (count >= limit) return;
        }
    }
};

template <typename Visit>
int search(std::span<const Condition> conditions, const CountOptions& options, Visit visit) {
    assert(options.limit >= 1);
    Problem problem;
    if (!compile(conditions, options.reading, problem)) return 0;
    State start;
    start.anchors = problem.start;
    // The blocks that a house condition fixes stand before the first pass,
    // so that it drops the anchors they block from every other block.
    for (std::uint32_t open = problem.blocks; open; open &= open - 1) {
        const int k = std::countr_zero(open);
        if (!single(start.anchors[static_cast<std::size_t>(k)])) continue;
        if (problem.cells(k, std::countr_zero(start.anchors[static_cast<std::size_t>(k)])) & start.taken) return 0;
        place(problem, start, k);
    }
    Search<Visit> s{problem, options.limit, visit};
    s.run(start);
    return s.count;
}

}  // namespace

int forEachSolution(std::span<const Condition> conditions, const CountOptions& options,
                    const std::function<void(const Arrangement&)>& visit) {
    return search(conditions, options, [&](const Problem& p, const State& s) {
        if (visit) visit(arrangement(p, s));
    });
}

int countSolutions(std::span<const Condition> conditions, const CountOptions& options) {
    return search(conditions, options, [](const Problem&, const State&) {});
}

std::optional<Arrangement> otherSolution(std::span<const Condition> conditions) {
    const Arrangement canonical = canonicalArrangement();
    std::optional<Arrangement> other;
    forEachSolution(conditions, {.limit = 2}, [&](const Arrangement& a) {
        if (!(a == canonical)) other = a;
    });
    return other;
}

}  // namespace riddles
