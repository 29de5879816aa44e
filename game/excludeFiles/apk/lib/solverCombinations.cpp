#include "excludeFiles/apk/lib/solverCombinations.hpp"

#include <algorithm>

namespace console {

namespace {

using riddles::Action;
using riddles::Condition;

bool isLink(const Condition& c) {
    return c.action != Action::Question && c.action != Action::InsideNot && c.action != Action::OneHouseNot;
}

Item firstItem(const Condition& c) { return {c.attribute1, c.value1}; }
Item secondItem(const Condition& c) {
    return c.action == Action::OneHouse ? Item{0, c.value2} : Item{c.attribute2, c.value2};
}

bool inList(std::span<const Condition> conditions, const std::vector<std::size_t>& list, const Condition& c) {
    return std::any_of(list.begin(), list.end(), [&](std::size_t i) { return conditions[i].sameAs(c); });
}

// Gathers into `comb`, from `item`, every link reachable through shared items.
void gather(std::span<const Condition> conditions, Combination& comb, const Item& item) {
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        if (!isLink(c) || inList(conditions, comb.conditions, c)) continue;
        if (firstItem(c) == item) {
            comb.conditions.push_back(i);
            gather(conditions, comb, secondItem(c));
        } else if (secondItem(c) == item) {
            comb.conditions.push_back(i);
            gather(conditions, comb, firstItem(c));
        }
    }
}

bool onBoard(int a, int c) { return a >= 1 && a <= 5 && c >= 1 && c <= 5; }

std::size_t cellIndex(int a, int c) { return static_cast<std::size_t>((a - 1) * 5 + c - 1); }

// The strikes of one pass. Only entries 2..6 are ever written.
class Pass {
public:
    Pass(const PassBoard& board, std::vector<play::DisableFlags>& flags) : board_(board), flags_(flags) {}

    void clear() {
        for (auto& cell : flags_)
            for (std::size_t k = 1; k < cell.size(); ++k) cell[k] = false;
    }

    // The first entry of the cell whose position is v + 1 becomes struck.
    void strike(int a, int c, int v) {
        if (!onBoard(a, c)) return;
        const auto& positions = board_.positions[static_cast<std::size_t>(a - 1)];
        for (std::size_t k = 1; k < positions.size(); ++k) {
            if (positions[k] == v + 1) {
                flags_[cellIndex(a, c)][k] = true;
                return;
            }
        }
    }

    // Every other value of the cell struck, and value v in the rest of its row.
    void fix(int a, int c, int v) {
        if (!onBoard(a, c)) return;
        const auto& positions = board_.positions[static_cast<std::size_t>(a - 1)];
        for (std::size_t k = 1; k < positions.size(); ++k)
            if (positions[k] != v + 1) flags_[cellIndex(a, c)][k] = true;
        for (int other = 1; other <= 5; ++other)
            if (other != c) strike(a, other, v);
    }

    void combination(const Combination& comb) {
        struct Member {
            Item item;
            int offset = 0;
        };
        std::vector<Member> members;
        for (const Item& item : comb.cells)
            if (onBoard(item.a, item.v)) members.push_back({item, 0});
        if (members.empty()) return;
        const auto [lo, hi] = std::minmax_element(members.begin(), members.end(),
                                                  [](const Member& x, const Member& y) { return x.item.v < y.item.v; });
        const int m = lo->item.v;
        const int span = hi->item.v - m;
        for (Member& member : members) member.offset = member.item.v - m;
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& x, const Member& y) { return x.offset < y.offset; });

        for (int s = 1 - span; s <= 5 + span; ++s) {
            if (s < 1 || (span > 0 && s > 5 - span)) {
                // Some member would stand outside the board: none can stand here.
                for (const Member& member : members) {
                    const int column = member.offset + s;
                    if (column >= 1 && column <= 5) strike(member.item.a, column, member.item.v);
                }
                continue;
            }
            for (const Member& member : members) {
                const int shown = board_.position(member.item.a, member.offset + s);
                if (shown == 1) continue;
                const bool own = shown == member.item.v + 1;
                for (const Member& each : members) {
                    if (own)
                        fix(each.item.a, each.offset + s, each.item.v);
                    else
                        strike(each.item.a, each.offset + s, each.item.v);
                }
                break;
            }
        }
    }

    void condition(const Condition& c) {
        switch (c.action) {
            case Action::OneHouse: fix(c.attribute1, c.value1, c.value2); break;
            case Action::OneHouseNot: strike(c.attribute1, c.value2, c.value1); break;
            case Action::InsideNot:
                for (int column = 1; column <= 5; ++column) {
                    const int first = board_.position(c.attribute1, column);
                    const int second = board_.position(c.attribute2, column);
                    if (first == c.value1 + 1 && second == 1)
                        strike(c.attribute2, column, c.value2);
                    else if (second == c.value2 + 1 && first == 1)
                        strike(c.attribute1, column, c.value1);
                }
                break;
            default: break;
        }
    }

    void rows() {
        for (int a = 1; a <= 5; ++a)
            for (int c = 1; c <= 5; ++c) {
                const int shown = board_.position(a, c);
                if (shown == 1) continue;
                for (int other = 1; other <= 5; ++other)
                    if (other != c) strike(a, other, shown - 1);
            }
    }

    void singlePlaces() {
        for (int a = 1; a <= 5; ++a)
            for (std::size_t k = 1; k < play::ChooserSize; ++k) {
                int count = 0, place = 0;
                for (int c = 1; c <= 5; ++c)
                    if (!flags_[cellIndex(a, c)][k]) {
                        ++count;
                        place = c;
                    }
                if (count != 1 || board_.position(a, place) != 1) continue;
                auto& cell = flags_[cellIndex(a, place)];
                for (std::size_t j = 1; j < cell.size(); ++j)
                    if (j != k) cell[j] = true;
            }
    }

private:
    const PassBoard& board_;
    std::vector<play::DisableFlags>& flags_;
};

}  // namespace

bool Combination::contains(const Item& item) const { return std::find(cells.begin(), cells.end(), item) != cells.end(); }

void CandidateLists::clear() {
    masNul.clear();
    masOne.clear();
    masTwo.clear();
}

int PassBoard::position(int a, int c) const {
    if (!onBoard(a, c)) return 1;
    const int index = cells[cellIndex(a, c)];
    if (index < 1 || index > play::ChooserSize) return 1;
    return positions[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(index - 1)];
}

Combinations buildCombs(std::span<const Condition> conditions) {
    Combinations combs;
    std::vector<std::size_t> gathered;
    for (const Condition& c : conditions) {
        if (c.action == Action::Question || inList(conditions, gathered, c)) continue;
        Combination comb;
        gather(conditions, comb, firstItem(c));
        if (c.action != Action::OneHouse && c.action != Action::OneHouseNot) gather(conditions, comb, secondItem(c));
        for (std::size_t i : comb.conditions) {
            const Condition& member = conditions[i];
            auto add = [&comb](const Item& item) {
                if (!comb.contains(item)) comb.cells.push_back(item);
            };
            add(firstItem(member));
            if (member.action != Action::OneHouse) add(secondItem(member));
        }
        gathered.insert(gathered.end(), comb.conditions.begin(), comb.conditions.end());
        combs.push_back(std::move(comb));
    }
    return combs;
}

void checkAllHintsAndUpdateDisableValuesToCombinations(const Combinations& combs,
                                                      std::span<const Condition> conditions, const PassBoard& board,
                                                      std::vector<play::DisableFlags>& flags, CandidateLists& lists) {
    flags.resize(play::CellCount, play::DisableFlags{});
    Pass pass(board, flags);
    pass.clear();
    for (const Combination& comb : combs) pass.combination(comb);
    for (const Condition& c : conditions) pass.condition(c);
    pass.rows();
    pass.singlePlaces();
    getMasCells(board, flags, lists);
}

void getMasCells(const PassBoard& board, const std::vector<play::DisableFlags>& flags, CandidateLists& lists) {
    lists.masNul.clear();
    lists.masTwo.clear();
    for (int a = 1; a <= 5; ++a)
        for (int c = 1; c <= 5; ++c) {
            const CellPlace place{a, c};
            auto queued = std::find(lists.masOne.begin(), lists.masOne.end(), place);
            if (board.position(a, c) != 1) {
                if (queued != lists.masOne.end()) lists.masOne.erase(queued);
                continue;
            }
            const auto& cell = flags.at(cellIndex(a, c));
            const auto left = std::count(cell.begin() + 1, cell.end(), false);
            if (left == 0)
                lists.masNul.push_back(place);
            else if (left == 1 && queued == lists.masOne.end())
                lists.masOne.push_back(place);
            else if (left == 2)
                lists.masTwo.push_back(place);
        }
}

}  // namespace console
