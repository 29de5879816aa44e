// Random models for the tests, drawn from a chosen set of actions: each
// condition holds in the canonical solution (a well-formed model), or, when
// asked, has only the form its action needs and may hold nowhere.
#pragma once

#include <random>
#include <span>
#include <vector>

#include "lib/riddles/RiddleModel.hpp"

namespace randommodels {

inline int draw(std::mt19937& r, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }

// The thirteen actions that state something.
inline constexpr std::array<riddles::Action, 13> StatingActions{
    riddles::Action::Inside,  riddles::Action::InsideNot, riddles::Action::OneHouse,  riddles::Action::OneHouseNot,
    riddles::Action::NextLeft, riddles::Action::Left2n,   riddles::Action::Left3n,    riddles::Action::Left4n,
    riddles::Action::NextRight, riddles::Action::Right2n, riddles::Action::Right3n,   riddles::Action::Right4n,
    riddles::Action::Near,
};

struct Draw {
    std::span<const riddles::Action> actions = StatingActions;  // drawn evenly
    bool canonical = true;         // false: any fields of the action's form, true or not
    int sameCategoryPercent = 0;   // share of two-item conditions made to relate two values of one category
                                   // (besides those that do so by chance)
};

// One condition as `how` asks (never "question").
inline riddles::Condition condition(std::mt19937& r, const Draw& how = {}) {
    using riddles::Action;
    for (;;) {
        const Action action = how.actions[static_cast<std::size_t>(draw(r, 0, static_cast<int>(how.actions.size()) - 1))];
        const int a1 = draw(r, 1, 5);
        const int v1 = draw(r, 1, 5);
        if (action == Action::OneHouse || action == Action::OneHouseNot) {
            const int h = how.canonical && action == Action::OneHouse ? v1 : draw(r, 1, 5);
            if (how.canonical && action == Action::OneHouseNot && h == v1) continue;
            return riddles::makeCondition(a1, v1, 0, h, action);
        }
        const int a2 = how.sameCategoryPercent > 0 && draw(r, 1, 100) <= how.sameCategoryPercent ? a1 : draw(r, 1, 5);
        int v2 = 0;
        if (!how.canonical) v2 = draw(r, 1, 5);
        else switch (action) {
            case Action::Inside: v2 = v1; break;
            case Action::InsideNot: v2 = draw(r, 1, 5); if (v2 == v1) continue; break;
            case Action::Near: v2 = v1 + (draw(r, 0, 1) ? 1 : -1); break;
            default: v2 = v1 + riddles::directionOffset(action); break;
        }
        if (v2 < 1 || v2 > 5 || (a1 == a2 && (v1 == v2 || (how.canonical && action == Action::Inside)))) continue;
        return riddles::makeCondition(a1, v1, a2, v2, action);
    }
}

inline std::vector<riddles::Condition> model(std::mt19937& r, int count, const Draw& how = {}) {
    std::vector<riddles::Condition> out;
    for (int i = 0; i < count; ++i) out.push_back(condition(r, how));
    return out;
}

}  // namespace randommodels
