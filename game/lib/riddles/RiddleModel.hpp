// The riddle model: the logic of one riddle without its words. A model is an
// ordered list of conditions over items, an item being value number v (1..5)
// of category c (1..5). By the canonical solution value v of every category
// stands in house v (houses 1..5, counted from the left), so the value
// numbers a condition carries are also houses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace riddles {

inline constexpr int CategoryCount = 5;
inline constexpr int HouseCount = 5;

// The fourteen actions, spelled in records exactly as `actionName` gives them.
enum class Action : std::uint8_t {
    Inside,
    InsideNot,
    OneHouse,
    OneHouseNot,
    NextLeft,
    Left2n,
    Left3n,
    Left4n,
    NextRight,
    Right2n,
    Right3n,
    Right4n,
    Near,
    Question,
};

inline constexpr std::array<Action, 14> AllActions{
    Action::Inside,    Action::InsideNot, Action::OneHouse, Action::OneHouseNot, Action::NextLeft,
    Action::Left2n,    Action::Left3n,    Action::Left4n,   Action::NextRight,   Action::Right2n,
    Action::Right3n,   Action::Right4n,   Action::Near,     Action::Question,
};

std::string_view actionName(Action action);
std::optional<Action> actionFromName(std::string_view name);

// The eight actions that place B at an exact distance on one side of A.
bool isDirection(Action action);
// Actions whose second pair is an item (not a house, not absent).
bool isTwoItemAction(Action action);
// For a direction action, h(B) - h(A): -1 for "nextLeft", +4 for "right4n";
// 0 for every other action.
int directionOffset(Action action);
// "nextLeft" <-> "nextRight", "left3n" <-> "right3n", ...; other actions unchanged.
Action mirrorAction(Action action);
// The direction action with h(B) - h(A) = offset (offset in -4..-1 or 1..4).
Action directionForOffset(int offset);

// One element of `conditions`. `raw` is the stored object (key order and any
// unknown keys), empty for conditions made in memory.
struct Condition {
    int attribute1 = 0;
    int value1 = 0;
    int attribute2 = 0;
    int value2 = 0;
    Action action = Action::Question;
    nlohmann::ordered_json raw;

    // Field equality; `raw` is storage only.
    bool sameAs(const Condition& other) const;
};

Condition makeCondition(int attribute1, int value1, int attribute2, int value2, Action action);

// The value of `riddle_model`. `numberRiddle` is absent only in models that a
// generator hands over before they are numbered.
struct RiddleModel {
    std::string algo;
    std::optional<int> numberRiddle;
    std::vector<Condition> conditions;
    nlohmann::ordered_json raw;
};

// Where every item stands: house (1..5) of value v of category c at
// houseOf[c - 1][v - 1]. A complete arrangement puts the five values of each
// category into five different houses.
struct Arrangement {
    std::array<std::array<std::uint8_t, 5>, 5> houseOf{};

    int house(int category, int value) const { return houseOf[category - 1][value - 1]; }
    bool operator==(const Arrangement&) const = default;
};

// Value v of every category in house v.
Arrangement canonicalArrangement();

// Truth of a condition on a complete arrangement; no value for "question",
// which is never evaluated. Requires the fields to be in range
// (`conditionFieldsProblem` gives nothing).
//
// "near" holds when A and B stand in neighbouring houses, on either side:
// |h(A) - h(B)| = 1. It is symmetric and never a fixed offset: the canonical
// solution puts B at value2 - value1 from A, but another arrangement that
// satisfies the model may put B on the other side, so nothing may place B
// from A by that difference.
std::optional<bool> conditionHolds(const Condition& condition, const Arrangement& arrangement);

// Whether the fields of a condition have the form its action needs: attribute1
// and value1 in 1..5; for "question" attribute2 and value2 are 0; for
// "oneHouse" and "oneHouseNot" attribute2 is 0 and value2 a house 1..5; for
// every other action attribute2 and value2 are 1..5 and B differs from A.
std::optional<std::string> conditionFieldsProblem(const Condition& condition);
// Whether conditionFieldsProblem gives nothing, without forming a message:
// cheap enough for the assertions of the solution counter, and written
// without branches on the action, since models list their actions in no order.
inline bool conditionFieldsOk(const Condition& c) {
    const auto in = [](int x) { return static_cast<unsigned>(x - 1) < 5u; };
    const bool question = c.action == Action::Question;
    const bool house = (c.action == Action::OneHouse) | (c.action == Action::OneHouseNot);
    const bool twoItems = in(c.attribute2) & in(c.value2) & ((c.attribute1 != c.attribute2) | (c.value1 != c.value2));
    const bool second = question ? (c.attribute2 == 0) & (c.value2 == 0)
                        : house  ? (c.attribute2 == 0) & in(c.value2)
                                 : twoItems;
    return in(c.attribute1) & in(c.value1) & second;
}

// The well-formedness test of a model: every condition has the form its action
// needs and every condition but the questions holds in the canonical solution.
// Gives the first problem found ("condition 7: ..."), nothing when well-formed.
std::optional<std::string> wellFormednessProblem(std::span<const Condition> conditions);
inline bool isWellFormed(std::span<const Condition> conditions) { return !wellFormednessProblem(conditions); }

// The relation a condition states, written one way: "inside", "insideNot"
// and "near" with the smaller item first, a leftward direction as the
// rightward one from the other item. Two conditions state the same relation
// when their forms are the same (`sameAs`).
Condition relationForm(const Condition& condition);

// Whether a question has another answer in arrangement `b` than in `a`: its
// item stands in another house, and, unless it is a value of category 1, the
// value of category 1 beside it differs too.
bool answersDiffer(const Condition& question, const Arrangement& a, const Arrangement& b);

// Number of conditions that are not questions (the number of hint rows).
int nonQuestionCount(std::span<const Condition> conditions);

}  // namespace riddles
