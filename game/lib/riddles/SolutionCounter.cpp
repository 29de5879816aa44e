#include "lib/riddles/SolutionCounter.hpp"

#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

namespace riddles {

namespace {

using Mask = std::uint8_t;  // bit h - 1 set: house h still open
constexpr Mask AllHouses = 0x1F;
using Masks = std::array<Mask, 25>;  // per item (c - 1) * 5 + (v - 1)

enum class Kind : std::uint8_t {
    Offset,  // h(B) = h(A) + offset ("inside" and the exact directions)
    Differ,  // h(B) != h(A)
    Near,    // |h(B) - h(A)| = 1
    Before,  // h(B) < h(A) (loosely read "nextLeft")
    After,   // h(B) > h(A) (loosely read "nextRight")
};

struct Link {
    std::uint8_t a;
    std::uint8_t b;
    Kind kind;
    std::int8_t offset;
};

struct Compiled {
    Masks start;
    std::vector<Link> links;
    bool impossible = false;
};

inline Mask shift(Mask m, int d) { return d >= 0 ? static_cast<Mask>((m << d) & AllHouses) : static_cast<Mask>(m >> -d); }
inline bool single(Mask m) { return (m & (m - 1)) == 0; }
inline Mask neighbours(Mask m) { return static_cast<Mask>(shift(m, 1) | shift(m, -1)); }
// Houses strictly below the highest open house of m, strictly above the lowest.
inline Mask belowHighest(Mask m) { return static_cast<Mask>((1u << (7 - std::countl_zero(m))) - 1u); }
inline Mask aboveLowest(Mask m) { return static_cast<Mask>(AllHouses & ~((2u << std::countr_zero(m)) - 1u)); }

std::uint8_t item(int category, int value) { return static_cast<std::uint8_t>((category - 1) * 5 + value - 1); }

Compiled compile(std::span<const Condition> conditions, DirectionReading reading) {
    Compiled p;
    p.start.fill(AllHouses);
    p.links.reserve(conditions.size());
    for (const Condition& c : conditions) {
        assert(!conditionFieldsProblem(c));
        const std::uint8_t a = item(c.attribute1, c.value1);
        switch (c.action) {
            case Action::Question: continue;
            case Action::OneHouse: p.start[a] &= static_cast<Mask>(1u << (c.value2 - 1)); continue;
            case Action::OneHouseNot: p.start[a] &= static_cast<Mask>(~(1u << (c.value2 - 1))); continue;
            default: break;
        }
        const std::uint8_t b = item(c.attribute2, c.value2);
        Link link{a, b, Kind::Offset, 0};
        if (c.action == Action::InsideNot) link.kind = Kind::Differ;
        else if (c.action == Action::Near) link.kind = Kind::Near;
        else if (reading == DirectionReading::AnySide && c.action == Action::NextLeft) link.kind = Kind::Before;
        else if (reading == DirectionReading::AnySide && c.action == Action::NextRight) link.kind = Kind::After;
        else link.offset = static_cast<std::int8_t>(directionOffset(c.action));
        p.links.push_back(link);
    }
    for (Mask m : p.start)
        if (!m) p.impossible = true;
    return p;
}

// Narrows `m` to a fixed point; false when some item has no house left.
bool propagate(const Compiled& p, Masks& m) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Link& l : p.links) {
            const Mask a = m[l.a];
            const Mask b = m[l.b];
            Mask na = a;
            Mask nb = b;
            switch (l.kind) {
                case Kind::Offset:
                    nb = b & shift(a, l.offset);
                    na = a & shift(nb, -l.offset);
                    break;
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
            if (!na || !nb) return false;
            if (na != a || nb != b) {
                m[l.a] = na;
                m[l.b] = nb;
                changed = true;
            }
        }
        for (std::size_t c = 0; c < 25; c += 5) {
            Mask* v = &m[c];
            Mask fixed = 0;
            for (int i = 0; i < 5; ++i)
                if (single(v[i])) {
                    if (fixed & v[i]) return false;
                    fixed |= v[i];
                }
            Mask once = 0;
            Mask twice = 0;
            for (int i = 0; i < 5; ++i) {
                if (!single(v[i]) && (v[i] & fixed)) {
                    v[i] &= static_cast<Mask>(~fixed);
                    if (!v[i]) return false;
                    changed = true;
                }
                twice |= once & v[i];
                once |= v[i];
            }
            if (once != AllHouses) return false;
            const Mask only = once & static_cast<Mask>(~twice);
            if (!only) continue;
            for (int i = 0; i < 5; ++i) {
                const Mask u = v[i] & only;
                if (!u) continue;
                if (!single(u)) return false;  // one value would need two houses
                if (v[i] != u) {
                    v[i] = u;
                    changed = true;
                }
            }
        }
    }
    return true;
}

struct Search {
    const Compiled& problem;
    int limit;
    const std::function<void(const Arrangement&)>* visit;
    int count = 0;

    void run(Masks m) {
        if (!propagate(problem, m)) return;
        int best = -1;
        int bestOpen = 6;
        for (int i = 0; i < 25; ++i) {
            const int open = std::popcount(m[static_cast<std::size_t>(i)]);
            if (open > 1 && open < bestOpen) {
                best = i;
                bestOpen = open;
                if (open == 2) break;
            }
        }
        if (best < 0) {
            ++count;
            if (visit && *visit) {
                Arrangement a;
                for (std::size_t i = 0; i < 25; ++i)
                    a.houseOf[i / 5][i % 5] = static_cast<std::uint8_t>(std::countr_zero(m[i]) + 1);
                (*visit)(a);
            }
            return;
        }
        const Mask open = m[static_cast<std::size_t>(best)];
        for (Mask bit = 1; bit <= AllHouses; bit = static_cast<Mask>(bit << 1)) {
            if (!(open & bit)) continue;
            Masks next = m;
            next[static_cast<std::size_t>(best)] = bit;
            run(next);
            if (count >= limit) return;
        }
    }
};

}  // namespace

int forEachSolution(std::span<const Condition> conditions, const CountOptions& options,
                    const std::function<void(const Arrangement&)>& visit) {
    assert(options.limit >= 1);
    const Compiled problem = compile(conditions, options.reading);
    if (problem.impossible) return 0;
    Search search{problem, options.limit, &visit};
    search.run(problem.start);
    return search.count;
}

int countSolutions(std::span<const Condition> conditions, const CountOptions& options) {
    assert(options.limit >= 1);
    const Compiled problem = compile(conditions, options.reading);
    if (problem.impossible) return 0;
    Search search{problem, options.limit, nullptr};
    search.run(problem.start);
    return search.count;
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
