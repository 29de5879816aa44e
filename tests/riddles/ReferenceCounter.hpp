// A deliberately plain solution counter for the tests: it tries every
// permutation of houses for one category after another and checks each
// condition once both of its items have houses. It shares nothing with the
// library's counter but the condition type, so the two can vouch for each
// other.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "lib/riddles/RiddleModel.hpp"

namespace reference {

struct Options {
    int limit = 2;
    bool anySide = false;  // "nextLeft"/"nextRight" read as anywhere on that side
};

inline bool holds(const riddles::Condition& c, const std::array<std::array<int, 5>, 5>& houseOf, bool anySide) {
    using riddles::Action;
    const int a = houseOf[c.attribute1 - 1][c.value1 - 1];
    if (c.action == Action::Question) return true;
    if (c.action == Action::OneHouse) return a == c.value2;
    if (c.action == Action::OneHouseNot) return a != c.value2;
    const int b = houseOf[c.attribute2 - 1][c.value2 - 1];
    switch (c.action) {
        case Action::Inside: return a == b;
        case Action::InsideNot: return a != b;
        case Action::Near: return std::abs(a - b) == 1;
        case Action::NextLeft: return anySide ? b < a : b == a - 1;
        case Action::Left2n: return b == a - 2;
        case Action::Left3n: return b == a - 3;
        case Action::Left4n: return b == a - 4;
        case Action::NextRight: return anySide ? b > a : b == a + 1;
        case Action::Right2n: return b == a + 2;
        case Action::Right3n: return b == a + 3;
        case Action::Right4n: return b == a + 4;
        default: return false;
    }
}

inline int countSolutions(std::span<const riddles::Condition> conditions, Options options = {}) {
    // The category whose permutation completes a condition: the later of its two.
    std::array<std::vector<const riddles::Condition*>, 5> due;
    for (const auto& c : conditions) {
        const int last = std::max(c.attribute1, c.attribute2 == 0 ? c.attribute1 : c.attribute2);
        due[static_cast<std::size_t>(last - 1)].push_back(&c);
    }
    std::array<std::array<int, 5>, 5> houseOf{};
    int count = 0;
    auto place = [&](auto&& self, int category) -> void {
        if (category == 5) {
            ++count;
            return;
        }
        std::array<int, 5> perm{1, 2, 3, 4, 5};
        do {
            houseOf[static_cast<std::size_t>(category)] = perm;
            bool ok = true;
            for (const auto* c : due[static_cast<std::size_t>(category)])
                if (!holds(*c, houseOf, options.anySide)) { ok = false; break; }
            if (ok) self(self, category + 1);
            if (count >= options.limit) return;
        } while (std::next_permutation(perm.begin(), perm.end()));
    };
    place(place, 0);
    return count;
}

}  // namespace reference
