#include "lib/riddles/RiddleModel.hpp"

#include <cassert>
#include <cstdlib>

namespace riddles {

namespace {

constexpr std::array<std::string_view, 14> ActionNames{
    "inside",    "insideNot", "oneHouse", "oneHouseNot", "nextLeft", "left2n",  "left3n",
    "left4n",    "nextRight", "right2n",  "right3n",     "right4n",  "near",    "question",
};

bool inRange(int x) { return x >= 1 && x <= 5; }

}  // namespace

std::string_view actionName(Action action) { return ActionNames[static_cast<std::size_t>(action)]; }

std::optional<Action> actionFromName(std::string_view name) {
    for (std::size_t i = 0; i < ActionNames.size(); ++i)
        if (ActionNames[i] == name) return static_cast<Action>(i);
    return std::nullopt;
}

bool isDirection(Action action) { return directionOffset(action) != 0; }

bool isTwoItemAction(Action action) {
    return action != Action::OneHouse && action != Action::OneHouseNot && action != Action::Question;
}

int directionOffset(Action action) {
    switch (action) {
        case Action::NextLeft: return -1;
        case Action::Left2n: return -2;
        case Action::Left3n: return -3;
        case Action::Left4n: return -4;
        case Action::NextRight: return 1;
        case Action::Right2n: return 2;
        case Action::Right3n: return 3;
        case Action::Right4n: return 4;
        default: return 0;
    }
}

Action mirrorAction(Action action) {
    const int offset = directionOffset(action);
    return offset == 0 ? action : directionForOffset(-offset);
}

Action directionForOffset(int offset) {
    switch (offset) {
        case -1: return Action::NextLeft;
        case -2: return Action::Left2n;
        case -3: return Action::Left3n;
        case -4: return Action::Left4n;
        case 1: return Action::NextRight;
        case 2: return Action::Right2n;
        case 3: return Action::Right3n;
        case 4: return Action::Right4n;
        default: assert(false && "direction offset out of range"); return Action::NextRight;
    }
}

bool Condition::sameAs(const Condition& other) const {
    return attribute1 == other.attribute1 && value1 == other.value1 && attribute2 == other.attribute2 &&
           value2 == other.value2 && action == other.action;
}

Condition makeCondition(int attribute1, int value1, int attribute2, int value2, Action action) {
    Condition c;
    c.attribute1 = attribute1;
    c.value1 = value1;
    c.attribute2 = attribute2;
    c.value2 = value2;
    c.action = action;
    return c;
}

Arrangement canonicalArrangement() {
    Arrangement a;
    for (int c = 0; c < 5; ++c)
        for (int v = 0; v < 5; ++v) a.houseOf[c][v] = static_cast<std::uint8_t>(v + 1);
    return a;
}

std::optional<bool> conditionHolds(const Condition& condition, const Arrangement& arrangement) {
    assert(conditionFieldsOk(condition));
    const int hA = arrangement.house(condition.attribute1, condition.value1);
    switch (condition.action) {
        case Action::Question: return std::nullopt;
        case Action::OneHouse: return hA == condition.value2;
        case Action::OneHouseNot: return hA != condition.value2;
        default: break;
    }
    const int hB = arrangement.house(condition.attribute2, condition.value2);
    switch (condition.action) {
        case Action::Inside: return hB == hA;
        case Action::InsideNot: return hB != hA;
        case Action::Near: return std::abs(hB - hA) == 1;
        default: return hB - hA == directionOffset(condition.action);
    }
}

std::optional<std::string> conditionFieldsProblem(const Condition& c) {
    if (!inRange(c.attribute1)) return "attribute1 " + std::to_string(c.attribute1) + " is not a category 1..5";
    if (!inRange(c.value1)) return "value1 " + std::to_string(c.value1) + " is not a value 1..5";
    switch (c.action) {
        case Action::Question:
            if (c.attribute2 != 0 || c.value2 != 0) return std::string("a question has attribute2 and value2 0");
            return std::nullopt;
        case Action::OneHouse:
        case Action::OneHouseNot:
            if (c.attribute2 != 0) return std::string(actionName(c.action)) + " has attribute2 0";
            if (!inRange(c.value2)) return "value2 " + std::to_string(c.value2) + " is not a house 1..5";
            return std::nullopt;
        default:
            if (!inRange(c.attribute2)) return "attribute2 " + std::to_string(c.attribute2) + " is not a category 1..5";
            if (!inRange(c.value2)) return "value2 " + std::to_string(c.value2) + " is not a value 1..5";
            if (c.attribute1 == c.attribute2 && c.value1 == c.value2)
                return std::string("item B is item A");
            return std::nullopt;
    }
}

std::optional<std::string> wellFormednessProblem(std::span<const Condition> conditions) {
    const Arrangement canonical = canonicalArrangement();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        const std::string where = "condition " + std::to_string(i + 1) + " (" + std::string(actionName(c.action)) + "): ";
        if (auto problem = conditionFieldsProblem(c)) return where + *problem;
        if (conditionHolds(c, canonical) == false) return where + "does not hold in the canonical solution";
    }
    return std::nullopt;
}

Condition relationForm(const Condition& c) {
    Condition n = makeCondition(c.attribute1, c.value1, c.attribute2, c.value2, c.action);
    auto swapItems = [&] {
        std::swap(n.attribute1, n.attribute2);
        std::swap(n.value1, n.value2);
    };
    if (c.action == Action::Inside || c.action == Action::InsideNot || c.action == Action::Near) {
        if (std::pair(n.attribute2, n.value2) < std::pair(n.attribute1, n.value1)) swapItems();
    } else if (directionOffset(c.action) < 0) {
        swapItems();
        n.action = mirrorAction(c.action);
    }
    return n;
}

bool answersDiffer(const Condition& q, const Arrangement& a, const Arrangement& b) {
    const int ha = a.house(q.attribute1, q.value1);
    const int hb = b.house(q.attribute1, q.value1);
    if (ha == hb) return false;
    if (q.attribute1 == 1) return true;
    auto firstAt = [](const Arrangement& arr, int house) {
        for (int v = 1; v <= 5; ++v)
            if (arr.house(1, v) == house) return v;
        return 0;
    };
    return firstAt(a, ha) != firstAt(b, hb);
}

int nonQuestionCount(std::span<const Condition> conditions) {
    int n = 0;
    for (const Condition& c : conditions)
        if (c.action != Action::Question) ++n;
    return n;
}

}  // namespace riddles
