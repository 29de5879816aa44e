#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"

#include <algorithm>
#include <cassert>

namespace console {

using riddles::Action;
using riddles::Condition;
using riddles::makeCondition;

namespace {

std::string conditionLine(const Condition& c) {
    return "house " + std::to_string(c.value1) + ": " + std::string(riddles::actionName(c.action)) + " " +
           std::to_string(c.attribute1) + "/" + std::to_string(c.value1) + " " + std::to_string(c.attribute2) + "/" +
           std::to_string(c.value2);
}

}  // namespace

ClassicAlgoritmCreateSkletsV2::ClassicAlgoritmCreateSkletsV2(std::mt19937& random, LogSink log)
    : random_(random), log_(std::move(log)) {}

int ClassicAlgoritmCreateSkletsV2::draw(int n) {
    assert(n > 0);
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

std::pair<Action, int> ClassicAlgoritmCreateSkletsV2::directionChoice(int h) {
    Action action;
    if (h == 1) action = Action::NextRight;
    else if (h == 5) action = Action::NextLeft;
    else action = draw(2) == 0 ? Action::NextLeft : Action::NextRight;
    return {action, action == Action::NextLeft ? h - 1 : h + 1};
}

void ClassicAlgoritmCreateSkletsV2::printCoverage() {
    if (!log_) return;
    for (int c = 1; c <= 5; ++c) {
        std::string line;
        for (int h = 1; h <= 5; ++h) line += "   " + std::to_string(cell(c, h));
        log_(line);
    }
}

void ClassicAlgoritmCreateSkletsV2::add(const Condition& c, bool print) {
    conditions_.push_back(c);
    if (print && log_) log_(conditionLine(c));
}

riddles::RiddleModel ClassicAlgoritmCreateSkletsV2::execute(const SkletsParams& params) {
    riddles::RiddleModel model;
    model.algo = std::string(name);
    model.conditions = getHints(params);
    return model;
}

std::vector<Condition> ClassicAlgoritmCreateSkletsV2::getHints(const SkletsParams& params) {
    // Only the five-by-five board is defined: the category set, the ten
    // category pairs and the acceptance bounds are those of that board, so
    // other sizes are not honoured.
    while (!attempt(params.printFlag)) {
    }
    return conditions_;
}

bool ClassicAlgoritmCreateSkletsV2::attempt(bool print) {
    coverage_ = {};
    conditions_.clear();
    hintsInside_.clear();
    hintsOneHouse_.clear();
    hintsQuestion_.clear();
    hintsDirection_.clear();
    if (print) printCoverage();

    while (!makeInsidePairs(print)) {
    }
    if (print) printCoverage();
    makeQuestion(print);
    makeOneHouses(print);
    if (print) printCoverage();
    if (!makeLinkingDirections(print)) return false;
    replaceOneInside(print);
    makeRemainingQuestions(print);
    if (print) printCoverage();

    if (conditions_.size() < 16) {
        if (print && log_) log_("another attempt: fewer than 16 conditions");
        return false;
    }
    if (hintsQuestion_.size() > 2) {
        if (print && log_) log_("another attempt: more than two questions");
        return false;
    }
    return true;
}

// Step 3: ten "inside" pairs, two per house, every pair of categories linked
// in exactly one house. Gives false when a drawn category finds no partner
// while others wait; the caller starts the step again at house 1.
bool ClassicAlgoritmCreateSkletsV2::makeInsidePairs(bool print) {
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

// Step 4: the question takes the one free cell of a random house.
std::vector<int> ClassicAlgoritmCreateSkletsV2::housesWithFreeCell() {
    std::vector<int> houses;
    for (int h = 1; h <= 5; ++h)
        for (int c = 1; c <= 5; ++c)
            if (cell(c, h) == 0) { houses.push_back(h); break; }
    return houses;
}

void ClassicAlgoritmCreateSkletsV2::makeQuestion(bool print) {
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

// Step 5: two "oneHouse" conditions on free cells; the second not in the
// category of the first.
void ClassicAlgoritmCreateSkletsV2::makeOneHouses(bool print) {
    for (int round = 0; round < 2; ++round) {
        const int skipCategory = round == 0 ? 0 : hintsOneHouse_[0].attribute1;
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

// Step 6: link the first oneHouse to a neighbouring cell, and that cell's
// category to one of its free cells by a direction within the category.
bool ClassicAlgoritmCreateSkletsV2::makeLinkingDirections(bool print) {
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
    if (print && log_) log_("no category to link the first oneHouse with");
    return false;
}

// Step 7: drop one of the ten insides and try a direction for each of its cells.
void ClassicAlgoritmCreateSkletsV2::replaceOneInside(bool print) {
    const std::size_t i = static_cast<std::size_t>(draw(static_cast<int>(hintsInside_.size())));
    const Condition dropped = hintsInside_[i];
    if (print && log_) log_("inside dropped: " + std::to_string(i + 1));
    conditions_.erase(std::find_if(conditions_.begin(), conditions_.end(), [&](const Condition& c) { return c.sameAs(dropped); }));
    --cell(dropped.attribute1, dropped.value1);
    --cell(dropped.attribute2, dropped.value2);
    makeDirectionFor(dropped.attribute1, dropped.value1, print);
    makeDirectionFor(dropped.attribute2, dropped.value2, print);
}

void ClassicAlgoritmCreateSkletsV2::makeDirectionFor(int category, int h, bool print) {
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
        if (print && log_) log_("no free cell on that side of house " + std::to_string(h) + ": trying the other side");
        action = riddles::mirrorAction(action);
        h2 = action == Action::NextLeft ? h - 1 : h + 1;
        d = pick(h2, 0);
        if (!d) d = pick(h2, 1);
    } else if (!d) {
        if (print && log_) log_("no free cell beside house " + std::to_string(h) + ": taking a cell named once");
        d = pick(h2, 1);
    }
    if (!d) {
        if (print && log_) log_("cell " + std::to_string(category) + "/" + std::to_string(h) + " gets no condition");
        return;
    }
    ++cell(category, h);
    ++cell(d, h2);
    add(makeCondition(category, h, d, h2, action), print);
}

// Step 8: every cell still free becomes a question, house by house.
void ClassicAlgoritmCreateSkletsV2::makeRemainingQuestions(bool print) {
    for (int h = 1; h <= 5; ++h)
        for (int c = 1; c <= 5; ++c)
            if (cell(c, h) == 0) {
                cell(c, h) = Asked;
                const Condition q = makeCondition(c, h, 0, 0, Action::Question);
                hintsQuestion_.push_back(q);
                add(q, print);
            }
}

std::vector<std::string> ClassicAlgoritmCreateSkletsV2::printHints(const std::vector<Condition>& conditions) {
    std::vector<std::string> lines{"", "attrb1 value1 attrb2 value2 action"};
    for (const Condition& c : conditions) {
        std::string line;
        for (int v : {c.attribute1, c.value1, c.attribute2, c.value2}) line += "   " + std::to_string(v) + "  ";
        line += "   " + std::string(riddles::actionName(c.action));
        lines.push_back(line);
    }
    if (log_)
        for (const auto& l : lines) log_(l);
    return lines;
}

}  // namespace console
