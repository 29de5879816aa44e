// Random well-formed models for the tests: conditions of every action drawn
// so that each holds in the canonical solution.
#pragma once

#include <random>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"

namespace randommodels {

inline int draw(std::mt19937& r, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }

// One canonical-true condition of a random action other than "question".
inline riddles::Condition condition(std::mt19937& r) {
    using riddles::Action;
    for (;;) {
        const Action action = riddles::AllActions[static_cast<std::size_t>(draw(r, 0, 12))];
        const int a1 = draw(r, 1, 5);
        const int v1 = draw(r, 1, 5);
        if (action == Action::OneHouse) return riddles::makeCondition(a1, v1, 0, v1, action);
        if (action == Action::OneHouseNot) {
            const int h = draw(r, 1, 5);
            if (h != v1) return riddles::makeCondition(a1, v1, 0, h, action);
            continue;
        }
        const int a2 = draw(r, 1, 5);
        int v2 = 0;
        switch (action) {
            case Action::Inside: v2 = v1; break;
            case Action::InsideNot: v2 = draw(r, 1, 5); if (v2 == v1) continue; break;
            case Action::Near: v2 = v1 + (draw(r, 0, 1) ? 1 : -1); break;
            default: v2 = v1 + riddles::directionOffset(action); break;
        }
        if (v2 < 1 || v2 > 5) continue;
        if (a1 == a2 && (v1 == v2 || action == Action::Inside)) continue;
        return riddles::makeCondition(a1, v1, a2, v2, action);
    }
}

inline std::vector<riddles::Condition> model(std::mt19937& r, int count) {
    std::vector<riddles::Condition> out;
    for (int i = 0; i < count; ++i) out.push_back(condition(r));
    return out;
}

}  // namespace randommodels
