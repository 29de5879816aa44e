#include "lib/riddles/SkletRecipe.hpp"

#include <algorithm>
#include <cassert>

namespace riddles {

namespace {

std::string conditionLine(const Condition& c) {
    return "house " + std::to_string(c.value1) + ": " + std::string(actionName(c.action)) + " " +
           std::to_string(c.attribute1) + "/" + std::to_string(c.value1) + " " + std::to_string(c.attribute2) + "/" +
           std::to_string(c.value2);
}

}  // namespace

SkletRecipe::SkletRecipe(std::mt19937& random, LogSink log) : random_(random), log_(std::move(log)) {}

int SkletRecipe::draw(int n) {
    assert(n > 0);
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

std::pair<Action, int> SkletRecipe::directionChoice(int h) {
    Action action;
    if (h == 1) action = Action::NextRight;
    else if (h == 5) action = Action::NextLeft;
    else action = draw(2) == 0 ? Action::NextLeft : Action::NextRight;
    return {action, action == Action::NextLeft ? h - 1 : h + 1};
}

void SkletRecipe::log(const std::string& line) const {
    if (log_) log_(line);
}

void SkletRecipe::printCoverage() {
    if (!log_) return;
    for (int c = 1; c <= 5; ++c) {
        std::string line;
        for (int h = 1; h <= 5; ++h) line += "   " + std::to_string(cell(c, h));
        log_(line);
    }
}

void SkletRecipe::add(const Condition& c, bool print) {
    conditions_.push_back(c);
    if (print) log(conditionLine(c));
}

void SkletRecipe::reset() {
    coverage_ = {};
    conditions_.clear();
    hintsInside_.clear();
    hintsOneHouse_.clear();
    hintsQuestion_.clear();
    hintsDirection_.clear();
}

void SkletRecipe::makeInsidePairs(bool print) {
    while (!tryInsidePairs(print)) {
    }
}

// Gives false when a drawn category finds no partner while others still wait
// in its house: the pairs made so far cannot be completed.
bool SkletRecipe::tryInsidePairs(bool print) {
    coverage_ = {};
    conditions_.clear();
    hintsInside_.clear();
    std::array<std::array<bool, 6>, 6> paired{};
    int pairs = 0;
    for (int h = 1; h <= 5 && pairs < 10; ++h) {
        std::vector<int> list{1, 2, 3, 4, 5};
        while (pairs < 10) {
            const std::size_t i = static_cast<std::size_t>(draw(static_cast<int>(list.size())));
            const int c = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            std::vector<int> partners;
            for (int d : list)
                if (!paired[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)]) partners.push_back(d);
            if (partners.empty()) {
                list.push_back(c);
                if (list.size() == 1) break;  // the house is done
                return false;
            }
            const int d = partners[static_cast<std::size_t>(draw(static_cast<int>(partners.size())))];
            list.erase(std::find(list.begin(), list.end(), d));
            paired[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)] = true;
            paired[static_cast<std::size_t>(d)][static_cast<std::size_t>(c)] = true;
            ++pairs;
            ++cell(c, h);
            ++cell(d, h);
            const Condition inside = makeCondition(c, h, d, h, Action::Inside);
            hintsInside_.push_back(inside);
            add(inside, print);
        }
    }
    return true;
}

std::vector<int> SkletRecipe::housesWithFreeCell() {
    std::vector<int> houses;
    for (int h = 1; h <= 5; ++h)
        for (int c = 1; c <= 5; ++c)
            if (cell(c, h) == 0) {
                houses.push_back(h);
                break;
            }
    return houses;
}

void SkletRecipe::makeQuestion(bool print) {
    std::vector<int> houses = housesWithFreeCell();
    while (!houses.empty()) {
        const std::size_t i = static_cast<std::size_t>(draw(static_cast<int>(houses.size())));
        const int h = houses[i];
        std::vector<int> free;
        for (int c = 1; c <= 5; ++c)
            if (cell(c, h) == 0) free.push_back(c);
        if (free.size() == 1) {
            cell(free[0], h) = Asked;
            const Condition q = makeCondition(free[0], h, 0, 0, Action::Question);
            hintsQuestion_.push_back(q);
            add(q, print);
            return;
        }
        houses.erase(houses.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SkletRecipe::makeOneHouses(bool print) {
    for (int round = 0; round < 2; ++round) {
        const int skipCategory = round == 0 || hintsOneHouse_.empty() ? 0 : hintsOneHouse_[0].attribute1;
        std::vector<int> houses = housesWithFreeCell();
        while (!houses.empty()) {
            const std::size_t i = static_cast<std::size_t>(draw(static_cast<int>(houses.size())));
            const int h = houses[i];
            std::vector<int> counting;
            for (int c = 1; c <= 5; ++c)
                if (cell(c, h) == 0 && c != skipCategory) counting.push_back(c);
            if (!counting.empty()) {
                const int c = counting[static_cast<std::size_t>(draw(static_cast<int>(counting.size())))];
                ++cell(c, h);
                const Condition one = makeCondition(c, h, 0, h, Action::OneHouse);
                hintsOneHouse_.push_back(one);
                add(one, print);
                break;
            }
            houses.erase(houses.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool SkletRecipe::makeLinkingDirections(bool print) {
    if (hintsOneHouse_.empty()) return false;
    const int c1 = hintsOneHouse_[0].attribute1;
    const int h1 = hintsOneHouse_[0].value1;
    const auto [action, h2] = directionChoice(h1);
    for (int b = 1; b <= 5; ++b) {
        if (b == c1 || cell(b, h2) != 1) continue;
        int x = 0;
        for (int h = 1; h <= 5 && !x; ++h)
            if (cell(b, h) == 0) x = h;
        if (!x) continue;
        ++cell(c1, h1);
        ++cell(b, h2);
        const Condition first = makeCondition(c1, h1, b, h2, action);
        hintsDirection_.push_back(first);
        add(first, print);
        const auto [action2, x2] = directionChoice(x);
        ++cell(b, x);
        ++cell(b, x2);
        const Condition second = makeCondition(b, x, b, x2, action2);
        hintsDirection_.push_back(second);
        add(second, print);
        return true;
    }
    if (print) log("no category to link the first oneHouse with");
    return false;
}

std::vector<Condition> SkletRecipe::splitInside(const Condition& pair, bool print) {
    auto it = std::find_if(conditions_.begin(), conditions_.end(), [&](const Condition& c) { return c.sameAs(pair); });
    assert(it != conditions_.end());
    conditions_.erase(it);
    --cell(pair.attribute1, pair.value1);
    --cell(pair.attribute2, pair.value2);
    std::vector<Condition> made;
    for (auto [category, house] : {std::pair{pair.attribute1, pair.value1}, std::pair{pair.attribute2, pair.value2}})
        if (auto d = makeDirectionFor(category, house, print)) made.push_back(*d);
    return made;
}

std::optional<Condition> SkletRecipe::makeDirectionFor(int category, int h, bool print) {
    auto [action, h2] = directionChoice(h);
    auto pick = [&](int house, int coverage) -> int {
        std::vector<int> found;
        for (int d = 1; d <= 5; ++d)
            if (d != category && cell(d, house) == coverage) found.push_back(d);
        if (found.empty()) return 0;
        return found[static_cast<std::size_t>(draw(static_cast<int>(found.size())))];
    };
    int d = pick(h2, 0);
    if (!d && h >= 2 && h <= 4) {
        if (print) log("no free cell on that side of house " + std::to_string(h) + ": trying the other side");
        action = mirrorAction(action);
        h2 = action == Action::NextLeft ? h - 1 : h + 1;
        d = pick(h2, 0);
        if (!d) d = pick(h2, 1);
    } else if (!d) {
        if (print) log("no free cell beside house " + std::to_string(h) + ": taking a cell named once");
        d = pick(h2, 1);
    }
    if (!d) {
        if (print) log("cell " + std::to_string(category) + "/" + std::to_string(h) + " gets no condition");
        return std::nullopt;
    }
    ++cell(category, h);
    ++cell(d, h2);
    const Condition made = makeCondition(category, h, d, h2, action);
    add(made, print);
    return made;
}

}  // namespace riddles
