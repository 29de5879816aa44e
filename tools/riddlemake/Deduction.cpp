#include "Deduction.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace riddlemake {

using riddles::Action;
using riddles::Condition;

namespace {

using Mask = std::uint8_t;
constexpr Mask All = 0x1F;
using Masks = std::array<Mask, 25>;

Mask shift(Mask m, int d) { return d >= 0 ? static_cast<Mask>((m << d) & All) : static_cast<Mask>(m >> -d); }
bool single(Mask m) { return m && (m & (m - 1)) == 0; }
int item(int c, int v) { return (c - 1) * 5 + v - 1; }

struct Board {
    Masks m;
    bool broken = false;

    bool set(int i, Mask to) {
        if (to == m[static_cast<std::size_t>(i)]) return false;
        if (!to) broken = true;
        m[static_cast<std::size_t>(i)] = to;
        return true;
    }
    int placed() const {
        return static_cast<int>(std::count_if(m.begin(), m.end(), [](Mask x) { return single(x); }));
    }
};

// Direct steps to a standstill.
void direct(std::span<const Condition> cs, Board& b) {
    bool changed = true;
    while (changed && !b.broken) {
        changed = false;
        for (const Condition& c : cs) {
            if (!riddles::isTwoItemAction(c.action) || c.action == Action::InsideNot || c.action == Action::Near) continue;
            const int a = item(c.attribute1, c.value1);
            const int o = item(c.attribute2, c.value2);
            const int d = riddles::directionOffset(c.action);
            const Mask ma = b.m[static_cast<std::size_t>(a)];
            const Mask mo = b.m[static_cast<std::size_t>(o)];
            if (single(ma) && !single(mo)) changed |= b.set(o, mo & shift(ma, d));
            else if (single(mo) && !single(ma)) changed |= b.set(a, ma & shift(mo, -d));
            else if (single(ma) && single(mo) && shift(ma, d) != mo) b.broken = true;
        }
        for (int c = 0; c < 5 && !b.broken; ++c) {
            Mask fixed = 0;
            for (int v = 0; v < 5; ++v) {
                const Mask x = b.m[static_cast<std::size_t>(c * 5 + v)];
                if (!single(x)) continue;
                if (fixed & x) b.broken = true;  // two values of one category in one house
                fixed |= x;
            }
            for (int v = 0; v < 5; ++v) {
                const Mask x = b.m[static_cast<std::size_t>(c * 5 + v)];
                if (!single(x)) changed |= b.set(c * 5 + v, x & static_cast<Mask>(~fixed));
            }
            for (int h = 0; h < 5; ++h) {
                const Mask bit = static_cast<Mask>(1u << h);
                int only = -1;
                int open = 0;
                for (int v = 0; v < 5; ++v)
                    if (b.m[static_cast<std::size_t>(c * 5 + v)] & bit) { only = v; ++open; }
                if (open == 0) b.broken = true;
                else if (open == 1) changed |= b.set(c * 5 + only, bit);
            }
        }
    }
}

// One round of eliminations over every condition; true when anything changed.
bool eliminate(std::span<const Condition> cs, Board& b) {
    bool changed = false;
    for (const Condition& c : cs) {
        if (!riddles::isTwoItemAction(c.action)) continue;
        const int a = item(c.attribute1, c.value1);
        const int o = item(c.attribute2, c.value2);
        const Mask ma = b.m[static_cast<std::size_t>(a)];
        const Mask mo = b.m[static_cast<std::size_t>(o)];
        Mask na = ma;
        Mask no = mo;
        if (c.action == Action::InsideNot) {
            if (single(ma)) no = mo & static_cast<Mask>(~ma);
            if (single(mo)) na = ma & static_cast<Mask>(~mo);
        } else if (c.action == Action::Near) {
            no = mo & (shift(ma, 1) | shift(ma, -1));
            na = ma & (shift(mo, 1) | shift(mo, -1));
        } else {
            const int d = riddles::directionOffset(c.action);
            no = mo & shift(ma, d);
            na = ma & shift(mo, -d);
        }
        changed |= b.set(a, na);
        changed |= b.set(o, no);
    }
    return changed;
}

// Propagation to a standstill: direct steps, then rounds of eliminations,
// each followed by direct steps again. Gives the rounds taken.
int propagate(std::span<const Condition> cs, Board& b) {
    int rounds = 0;
    direct(cs, b);
    while (!b.broken && b.placed() < 25) {
        if (!eliminate(cs, b)) break;
        ++rounds;
        direct(cs, b);
    }
    return rounds;
}

// The refuted hypothesis after whose removal propagation places the most
// values; false when no hypothesis fails.
bool whatIf(std::span<const Condition> cs, Board& b, int& rounds) {
    bool found = false;
    Board best;
    int bestRounds = 0;
    for (int i = 0; i < 25; ++i) {
        const Mask open = b.m[static_cast<std::size_t>(i)];
        if (single(open)) continue;
        for (int h = 0; h < 5; ++h) {
            const Mask bit = static_cast<Mask>(1u << h);
            if (!(open & bit)) continue;
            Board trial = b;
            trial.set(i, bit);
            propagate(cs, trial);
            if (!trial.broken) continue;
            Board after = b;
            after.set(i, static_cast<Mask>(open & ~bit));
            const int r = propagate(cs, after);
            if (!found || (!after.broken && (best.broken || after.placed() > best.placed()))) {
                best = after;
                bestRounds = r;
                found = true;
            }
        }
    }
    if (found) {
        b = best;
        rounds += bestRounds;
    }
    return found;
}

}  // namespace

double Deduction::difficulty() const {
    const double chains = 1.0 - std::min(directItems, 25) / 25.0;
    const double depth = std::min(rounds, 8) / 8.0;
    return 0.55 * chains + 0.45 * depth;
}

Deduction deduce(std::span<const Condition> cs, int whatIfAllowed) {
    Board b;
    b.m.fill(All);
    for (const Condition& c : cs) {
        const int a = item(c.attribute1, c.value1);
        if (c.action == Action::OneHouse) b.set(a, b.m[static_cast<std::size_t>(a)] & static_cast<Mask>(1u << (c.value2 - 1)));
        if (c.action == Action::OneHouseNot) b.set(a, b.m[static_cast<std::size_t>(a)] & static_cast<Mask>(~(1u << (c.value2 - 1))));
    }
    Deduction out;
    direct(cs, b);
    out.directItems = b.placed();
    out.rounds = propagate(cs, b);
    while (!b.broken && b.placed() < 25 && out.whatIfSteps < whatIfAllowed && whatIf(cs, b, out.rounds)) ++out.whatIfSteps;
    out.solved = !b.broken && b.placed() == 25;
    return out;
}

}  // namespace riddlemake
