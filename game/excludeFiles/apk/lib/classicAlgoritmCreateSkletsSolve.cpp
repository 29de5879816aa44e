#include "excludeFiles/apk/lib/classicAlgoritmCreateSkletsSolve.hpp"

#include "lib/riddles/SolutionCounter.hpp"

namespace console {

using riddles::Action;
using riddles::Condition;

namespace {

constexpr int Empty = -1;

ClassicAlgoritmCreateSkletsSolve::Grid emptyGrid() {
    ClassicAlgoritmCreateSkletsSolve::Grid g;
    for (auto& row : g) row.fill(Empty);
    return g;
}

}  // namespace

ClassicAlgoritmCreateSkletsSolve::ClassicAlgoritmCreateSkletsSolve(LogSink log) : log_(std::move(log)), s_(emptyGrid()) {}

std::vector<CategoryRecord> ClassicAlgoritmCreateSkletsSolve::getCategoriesDefault() {
    return {
        {"colour", {"red", "green", "white", "yellow", "blue"}, "The owner of the #value house", "Who lives in the #value house?"},
        {"drink", {"tea", "coffee", "milk", "juice", "water"}, "The one who drinks #value", "Who drinks #value?"},
        {"animal", {"dog", "birds", "cats", "horse", "fish"}, "The keeper of the #value", "Who keeps the #value?"},
        {"cigarettes", {"Harbour Mild", "Northgate", "Blue Fern", "Old Mill", "Kestrel"}, "The smoker of #value",
         "Who smokes #value?"},
        {"nationality", {"Englishman", "Swede", "Dane", "Norwegian", "German"}, "The #value", "Who is the #value?"},
    };
}

std::vector<std::vector<std::string>> ClassicAlgoritmCreateSkletsSolve::getValuesCategories(
    const std::vector<CategoryRecord>& categories) {
    std::vector<std::vector<std::string>> out;
    for (const CategoryRecord& c : categories) out.push_back(c.value);
    return out;
}

int ClassicAlgoritmCreateSkletsSolve::countSolutions(std::span<const Condition> hints, int limit) {
    // The house form {0, house, category, value} becomes {category, value, 0, house}.
    std::vector<Condition> standard(hints.begin(), hints.end());
    for (Condition& c : standard)
        if ((c.action == Action::OneHouse || c.action == Action::OneHouseNot) && c.attribute1 == 0)
            c = riddles::makeCondition(c.attribute2, c.value2, 0, c.value1, c.action);
    return riddles::countSolutions(standard, {.limit = limit});
}

// The relation tests look only from A's side, over every house where A
// stands; on a complete grid that decides every condition exactly.
bool ClassicAlgoritmCreateSkletsSolve::violated(const Condition& c) const {
    auto at = [&](int category, int house) { return s_[static_cast<std::size_t>(house - 1)][static_cast<std::size_t>(category - 1)]; };
    if (c.action == Action::OneHouse || c.action == Action::OneHouseNot) {
        const bool firstForm = c.attribute1 == 0;  // {0, house, category, value}
        const int category = firstForm ? c.attribute2 : c.attribute1;
        const int house = firstForm ? c.value1 : c.value2;
        const int value = firstForm ? c.value2 : c.value1;
        if (category < 1 || category > 5 || house < 1 || house > 5) return false;
        const int held = at(category, house);
        if (c.action == Action::OneHouse) return held != Empty && held != value;
        return held == value;
    }
    if (c.action == Action::Question || c.attribute1 < 1 || c.attribute1 > 5 || c.attribute2 < 1 || c.attribute2 > 5) return false;
    for (int h = 1; h <= 5; ++h) {
        if (at(c.attribute1, h) != c.value1) continue;
        auto wrongAt = [&](int house) {
            const int held = at(c.attribute2, house);
            return held != Empty && held != c.value2;
        };
        switch (c.action) {
            case Action::Inside:
                if (wrongAt(h)) return true;
                break;
            case Action::InsideNot:
                if (at(c.attribute2, h) == c.value2) return true;
                break;
            case Action::Near: {
                const bool left = h > 1 && !wrongAt(h - 1);
                const bool right = h < 5 && !wrongAt(h + 1);
                if (!left && !right) return true;
                break;
            }
            default: {
                const int target = h + riddles::directionOffset(c.action);
                if (target < 1 || target > 5 || wrongAt(target)) return true;
                break;
            }
        }
    }
    return false;
}

bool ClassicAlgoritmCreateSkletsSolve::consistent(std::span<const Condition> hints) const {
    for (int category = 0; category < 5; ++category) {
        std::array<bool, 6> seen{};
        for (int h = 0; h < 5; ++h) {
            const int v = s_[static_cast<std::size_t>(h)][static_cast<std::size_t>(category)];
            if (v == Empty) continue;
            if (seen[static_cast<std::size_t>(v)]) return false;
            seen[static_cast<std::size_t>(v)] = true;
        }
    }
    for (const Condition& c : hints)
        if (violated(c)) return false;
    return true;
}

void ClassicAlgoritmCreateSkletsSolve::printGrid() {
    if (!log_) return;
    for (const auto& row : s_) {
        std::string line;
        for (int v : row) line += "   " + std::to_string(v);
        log_(line);
    }
}

bool ClassicAlgoritmCreateSkletsSolve::search(std::span<const Condition> hints, int house, int category, bool print) {
    if (print && log_) {
        log_(std::string(36, '*'));
        printGrid();
    }
    auto& slot = s_[static_cast<std::size_t>(house - 1)][static_cast<std::size_t>(category - 1)];
    const int previous = slot;
    for (int value = 1; value <= 5; ++value) {
        slot = value;
        if (!consistent(hints)) continue;
        if (house == 5 && category == 5) return true;
        const int nextHouse = house == 5 ? 1 : house + 1;
        const int nextCategory = house == 5 ? category + 1 : category;
        if (search(hints, nextHouse, nextCategory, print)) return true;
    }
    slot = previous;
    return false;
}

bool ClassicAlgoritmCreateSkletsSolve::start(const SolveParams& params) {
    s_ = emptyGrid();
    bool found = false;
    if (params.hints) found = search(*params.hints, 1, 1, params.printStep);
    if (params.printStep && log_) {
        if (found) {
            log_("");
            log_("");
            log_("----------- Finality Result -----------");
            printGrid();
            log_("-------- Finality Result Value --------");
            const auto categories = params.categories.empty() ? getCategoriesDefault() : params.categories;
            const auto values = getValuesCategories(categories);
            for (std::size_t c = 0; c < 5 && c < values.size(); ++c) {
                std::string line;
                for (int h = 0; h < 5; ++h) {
                    const int v = s_[static_cast<std::size_t>(h)][c];
                    if (v >= 1 && static_cast<std::size_t>(v) <= values[c].size()) line += values[c][static_cast<std::size_t>(v - 1)] + " ";
                }
                log_(line);
            }
        } else {
            log_("No solution");
        }
    }
    return found;
}

}  // namespace console
