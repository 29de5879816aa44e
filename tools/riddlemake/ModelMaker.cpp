#include "ModelMaker.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "lib/riddles/SolutionCounter.hpp"

namespace riddlemake {

using riddles::Action;
using riddles::Condition;
using riddles::ConditionPattern;
using riddles::Failure;
using json = nlohmann::ordered_json;

namespace {

std::optional<int> sheetInt(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

int itemOf(int c, int v) { return (c - 1) * 5 + v - 1; }

struct Slot {
    Action action = Action::Question;
    ConditionPattern pattern;
    std::optional<bool> sameCategory;
    std::vector<Condition> options;  // every condition the slot may hold
};

std::vector<Condition> optionsFor(const Slot& slot, const std::set<int>& banned, const std::optional<riddles::Arrangement>& second) {
    std::vector<Condition> out;
    const Action a = slot.action;
    for (int c1 = 1; c1 <= 5; ++c1)
        for (int v1 = 1; v1 <= 5; ++v1) {
            if (banned.count(itemOf(c1, v1))) continue;
            if (a == Action::OneHouse) {
                Condition c = riddles::makeCondition(c1, v1, 0, v1, a);
                if (slot.pattern.matches(c) && (!second || riddles::conditionHolds(c, *second) == true)) out.push_back(c);
                continue;
            }
            if (a == Action::OneHouseNot) {
                for (int h = 1; h <= 5; ++h) {
                    Condition c = riddles::makeCondition(c1, v1, 0, h, a);
                    if (h != v1 && slot.pattern.matches(c) && (!second || riddles::conditionHolds(c, *second) == true)) out.push_back(c);
                }
                continue;
            }
            for (int c2 = 1; c2 <= 5; ++c2)
                for (int v2 = 1; v2 <= 5; ++v2) {
                    if (banned.count(itemOf(c2, v2)) || (c1 == c2 && v1 == v2)) continue;
                    const bool same = c1 == c2;
                    if ((a == Action::Inside || a == Action::InsideNot) && same) continue;
                    if (slot.sameCategory && *slot.sameCategory != same) continue;
                    Condition c = riddles::makeCondition(c1, v1, c2, v2, a);
                    if (riddles::conditionHolds(c, riddles::canonicalArrangement()) != true) continue;
                    if (second && riddles::conditionHolds(c, *second) != true) continue;
                    if (slot.pattern.matches(c)) out.push_back(c);
                }
        }
    return out;
}

bool droppable(const std::vector<Condition>& cs, int solutions) {
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].action == Action::Question) continue;
        std::vector<Condition> fewer = cs;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        if (riddles::countSolutions(fewer, {.limit = solutions + 1}) == solutions) return true;
    }
    return false;
}

}  // namespace

riddles::Result<ModelSpec> specFor(const riddles::RiddleFacts& facts, int number, const json& sheet) {
    const riddles::ModelFacts m = facts.forNumber(number);
    const riddles::RecordFacts english = facts.forRecord("en", number);
    ModelSpec spec;
    spec.number = number;

    std::string sheetAlgo = sheet.value("algo", std::string());
    if (m.algo && !sheetAlgo.empty() && sheetAlgo != *m.algo) return Failure{"the sheet's algo contradicts the facts of the number"};
    spec.algo = m.algo ? *m.algo : !sheetAlgo.empty() ? sheetAlgo : english.usualAlgos.empty() ? "classic_v2_5x5" : english.usualAlgos.front();

    const auto sheetNumber = sheetInt(sheet, "numberRiddle");
    if (m.numberRiddle && sheetNumber && *sheetNumber != *m.numberRiddle) return Failure{"the sheet's numberRiddle contradicts the facts"};
    if (!m.numberRiddle && !sheetNumber) return Failure{"the sheet must give numberRiddle: the facts table fixes none for this number"};
    spec.numberRiddle = m.numberRiddle ? *m.numberRiddle : *sheetNumber;

    const int askedCount = m.questionsAt ? static_cast<int>(m.questionsAt->size()) : m.questions.value_or(sheetInt(sheet, "questions").value_or(1));
    // Usually fifteen hint rows.
    spec.conditions = m.conditions.value_or(sheetInt(sheet, "conditions").value_or(std::max(16, askedCount + 15)));
    if (m.questionsAt) {
        spec.questionsAt = *m.questionsAt;
    } else if (auto q = sheet.find("questionsAt"); q != sheet.end() && q->is_array()) {
        for (const json& x : *q) spec.questionsAt.push_back(x.get<int>());
    } else {
        for (int k = 1; k <= askedCount; ++k) spec.questionsAt.push_back(std::max(1, spec.conditions * k / (askedCount + 1)));
    }
    const int slots = spec.conditions - static_cast<int>(spec.questionsAt.size());

    std::map<Action, int> counts;
    for (const auto& [a, n] : m.actions)
        if (a != Action::Question) counts[a] = n;
    if (m.uncommonActions)
        for (const auto& [a, n] : *m.uncommonActions)
            if (n) counts[a] = n;
    if (auto sa = sheet.find("actions"); sa != sheet.end() && sa->is_object()) {
        for (auto it = sa->begin(); it != sa->end(); ++it) {
            auto a = riddles::actionFromName(it.key());
            if (!a || *a == Action::Question || !it.value().is_number_integer()) return Failure{"facts.actions: \"" + it.key() + "\" is no hint action with a count"};
            const int n = it.value().get<int>();
            if (counts.count(*a) && counts[*a] != n) return Failure{"facts.actions: the count of \"" + it.key() + "\" contradicts the facts table"};
            if (m.uncommonActions && *a != Action::Inside && *a != Action::OneHouse && *a != Action::NextLeft && *a != Action::NextRight &&
                !m.uncommonActions->count(*a) && n)
                return Failure{"facts.actions: \"" + it.key() + "\" is an action the number never holds"};
            counts[*a] = n;
        }
    }
    if (!m.allActionsListed) {
        if (!counts.count(Action::OneHouse)) counts[Action::OneHouse] = 2;
        int used = 0;
        for (const auto& [a, n] : counts) used += n;
        if (!counts.count(Action::Inside)) {
            // Nine, or as near nine as keeps the directions in their usual range.
            const auto& ranges = facts.general().actionRanges;
            const auto insideRange = ranges.count("inside") ? ranges.at("inside") : std::pair(9, 9);
            const auto directionRange = ranges.count("directions") ? ranges.at("directions") : std::pair(0, 99);
            int directionsKnown = 0;
            for (const auto& [a, k] : counts)
                if (riddles::isDirection(a)) directionsKnown += k;
            int inside = 9;
            const int others = used - directionsKnown;  // house conditions and the like
            while (inside < insideRange.second && slots - others - inside > directionRange.second) ++inside;
            while (inside > insideRange.first && slots - others - inside < directionRange.first) --inside;
            counts[Action::Inside] = inside;
            used += inside;
        }
        const int rest = slots - used;
        auto absent = [&](Action a) { return std::find(m.absentActions.begin(), m.absentActions.end(), a) != m.absentActions.end(); };
        const bool left = !counts.count(Action::NextLeft) && !absent(Action::NextLeft);
        const bool right = !counts.count(Action::NextRight) && !absent(Action::NextRight);
        if (rest < 0) return Failure{"the action counts exceed the " + std::to_string(slots) + " hint rows"};
        if (left && right) {
            counts[Action::NextLeft] = rest / 2;
            counts[Action::NextRight] = rest - rest / 2;
        } else if (left) {
            counts[Action::NextLeft] = rest;
        } else if (right) {
            counts[Action::NextRight] = rest;
        } else if (rest) {
            return Failure{"the action counts leave " + std::to_string(rest) + " hint rows without an action"};
        }
    }
    int total = 0;
    for (const auto& [a, n] : counts) total += n;
    if (total != slots) return Failure{"the action counts give " + std::to_string(total) + " hints for " + std::to_string(slots) + " hint rows"};
    for (Action a : m.presentActions)
        if (!counts[a]) return Failure{std::string("the number needs a \"") + std::string(riddles::actionName(a)) + "\" condition"};
    if (auto allowed = facts.general().algorithms.find(spec.algo); allowed != facts.general().algorithms.end())
        for (const auto& [a, n] : counts)
            if (n && std::find(allowed->second.begin(), allowed->second.end(), a) == allowed->second.end())
                return Failure{std::string("\"") + spec.algo + "\" models hold no \"" + std::string(riddles::actionName(a)) + "\""};
    spec.actions = counts;

    spec.sameCategoryDirections = m.sameCategoryDirections.value_or(sheetInt(sheet, "sameCategoryDirections").value_or(1));
    spec.fixed = m.fixed;
    spec.firstHints = m.firstHints;
    spec.oneHouseHouses = m.oneHouseHouses;
    spec.oneHouseHousesOrdered = m.oneHouseHousesOrdered;
    spec.solutions = m.solutions;
    spec.secondSolutionSwaps = m.secondSolutionSwaps;
    spec.questionsDifferInSecond = m.questionsDifferInSecond;
    spec.looseSolutions = m.looseSolutions;
    spec.minimal = m.minimal;
    // Unique models that reasoning solves lie between about 0.38 (ten values
    // reached by plain chains, one elimination round) and 0.75.
    spec.difficulty = sheet.value("difficulty", 0.38 + 0.35 * (number - 1) / 330.0);
    spec.candidates = sheetInt(sheet, "candidates").value_or(16);
    spec.whatIf = sheetInt(sheet, "whatIf").value_or(0);
    if (spec.whatIf < 0 || spec.whatIf > 1) return Failure{"facts.whatIf: a model needs no what-if step or exactly one"};
    if (spec.whatIf && spec.solutions != 1) return Failure{"facts.whatIf: only a model with one solution can need a what-if step"};
    return spec;
}

riddles::Result<MadeModel> makeModel(const ModelSpec& spec, std::mt19937& random, const std::function<void(const std::string&)>& log) {
    auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int n = spec.conditions;
    std::vector<bool> isQuestion(static_cast<std::size_t>(n), false);
    for (int q : spec.questionsAt) {
        if (q < 1 || q > n) return Failure{"a question place lies outside the conditions"};
        isQuestion[static_cast<std::size_t>(q - 1)] = true;
    }

    std::vector<MadeModel> found;
    int attempts = 0;
    while (static_cast<int>(found.size()) < spec.candidates && attempts < 600) {
        ++attempts;
        std::vector<Slot> slots(static_cast<std::size_t>(n));
        std::vector<std::size_t> hintPlaces;
        std::vector<std::size_t> questionPlaces;
        for (std::size_t i = 0; i < slots.size(); ++i) (isQuestion[i] ? questionPlaces : hintPlaces).push_back(i);
        // Actions and patterns of the places the facts fix: by place, by hint row or as a question.
        std::vector<std::size_t> anyOfPlaces;
        for (const ConditionPattern& p : spec.fixed) {
            const std::vector<std::size_t>& counted = p.question ? questionPlaces : hintPlaces;
            const int k = p.hint ? *p.hint : p.question ? *p.question : *p.condition;
            const int limit = p.condition ? n : static_cast<int>(counted.size());
            if (k < 1 || k > limit) return Failure{"the fixed " + p.place() + " lies outside the model"};
            Slot& s = slots[p.condition ? static_cast<std::size_t>(k - 1) : counted[static_cast<std::size_t>(k - 1)]];
            s.pattern = p;
            if (p.action) s.action = *p.action;
            if (p.sameCategory) s.sameCategory = p.sameCategory;
            if (p.attribute1 && p.attribute2) s.sameCategory = *p.attribute1 == *p.attribute2;
            if (!p.action && !p.anyOf.empty()) anyOfPlaces.push_back(static_cast<std::size_t>(&s - slots.data()));
        }
        for (std::size_t k = 0; k < spec.firstHints.size() && k < hintPlaces.size(); ++k) {
            Slot& s = slots[hintPlaces[k]];
            s.pattern = spec.firstHints[k];
            if (spec.firstHints[k].action) s.action = *spec.firstHints[k].action;
        }
        // A place open to one of several actions takes one still to give; the
        // remaining actions go to the remaining places in a random order.
        std::map<Action, int> left = spec.actions;
        for (std::size_t i : hintPlaces)
            if (slots[i].pattern.action) --left[slots[i].action];
        for (std::size_t i : anyOfPlaces) {
            std::vector<Action> possible;
            for (Action a : slots[i].pattern.anyOf)
                if (left[a] > 0) possible.push_back(a);
            if (possible.empty()) return Failure{"no action is left for " + slots[i].pattern.place()};
            slots[i].action = possible[static_cast<std::size_t>(draw(static_cast<int>(possible.size())))];
            slots[i].pattern.action = slots[i].action;
            --left[slots[i].action];
        }
        std::vector<std::size_t> open;
        for (std::size_t i : hintPlaces)
            if (!slots[i].pattern.action) open.push_back(i);
        std::vector<Action> pool;
        for (const auto& [a, k] : left) {
            if (k < 0) return Failure{"the fixed conditions hold more \"" + std::string(riddles::actionName(a)) + "\" than the counts allow"};
            for (int j = 0; j < k; ++j) pool.push_back(a);
        }
        if (pool.size() != open.size()) return Failure{"the action counts do not fill the hint rows"};
        std::shuffle(pool.begin(), pool.end(), random);
        for (std::size_t j = 0; j < open.size(); ++j) slots[open[j]].action = pool[j];
        // House conditions on the houses the facts name.
        if (spec.oneHouseHouses) {
            std::vector<int> houses = *spec.oneHouseHouses;
            if (!spec.oneHouseHousesOrdered) std::shuffle(houses.begin(), houses.end(), random);
            std::size_t k = 0;
            for (std::size_t i : hintPlaces)
                if (slots[i].action == Action::OneHouse && k < houses.size()) slots[i].pattern.value2 = houses[k++];
        }
        // Exactly the required number of directions within one category.
        std::vector<std::size_t> directions;
        int same = 0;
        for (std::size_t i : hintPlaces)
            if (riddles::isDirection(slots[i].action)) {
                if (slots[i].sameCategory) same += *slots[i].sameCategory ? 1 : 0;
                else directions.push_back(i);
            }
        std::shuffle(directions.begin(), directions.end(), random);
        for (std::size_t i : directions) slots[i].sameCategory = same++ < spec.sameCategoryDirections;
        if (same < spec.sameCategoryDirections) return Failure{"too few direction conditions for the directions within one category"};

        // Question items: different categories and houses; they stay out of every hint.
        std::set<int> banned;
        std::vector<Condition> cs(static_cast<std::size_t>(n));
        std::set<int> usedCategories;
        std::set<int> usedHouses;
        bool ok = true;
        for (std::size_t i = 0; i < slots.size() && ok; ++i) {
            if (!isQuestion[i]) continue;
            std::vector<std::pair<int, int>> items;
            for (int c = 1; c <= 5; ++c)
                for (int v = 1; v <= 5; ++v) {
                    Condition q = riddles::makeCondition(c, v, 0, 0, Action::Question);
                    if (!usedCategories.count(c) && !usedHouses.count(v) && slots[i].pattern.matches(q)) items.push_back({c, v});
                }
            if (items.empty()) { ok = false; break; }
            const auto [c, v] = items[static_cast<std::size_t>(draw(static_cast<int>(items.size())))];
            usedCategories.insert(c);
            usedHouses.insert(v);
            banned.insert(itemOf(c, v));
            cs[i] = riddles::makeCondition(c, v, 0, 0, Action::Question);
        }
        if (!ok) return Failure{"no question item fits the fixed questions"};
        // Where the second of two arrangements is given, every condition holds in both.
        std::optional<riddles::Arrangement> second;
        if (spec.solutions == 2 && !spec.secondSolutionSwaps.empty()) {
            riddles::Arrangement other = riddles::canonicalArrangement();
            for (const riddles::ValueSwap& w : spec.secondSolutionSwaps)
                std::swap(other.houseOf[static_cast<std::size_t>(w.category - 1)][static_cast<std::size_t>(w.value1 - 1)],
                          other.houseOf[static_cast<std::size_t>(w.category - 1)][static_cast<std::size_t>(w.value2 - 1)]);
            second = other;
        }
        for (std::size_t i : hintPlaces) {
            slots[i].options = optionsFor(slots[i], banned, second);
            if (slots[i].options.empty()) { ok = false; break; }
        }
        if (!ok) continue;

        auto redraw = [&](std::size_t i) -> bool {
            std::vector<Condition> taken;
            for (std::size_t j : hintPlaces)
                if (j != i && cs[j].action != Action::Question) taken.push_back(riddles::relationForm(cs[j]));
            std::vector<const Condition*> free;
            for (const Condition& o : slots[i].options)
                if (std::none_of(taken.begin(), taken.end(), [&](const Condition& t) { return t.sameAs(riddles::relationForm(o)); }))
                    free.push_back(&o);
            if (free.empty()) return false;
            cs[i] = *free[static_cast<std::size_t>(draw(static_cast<int>(free.size())))];
            return true;
        };
        for (std::size_t i : hintPlaces)
            if (!redraw(i)) { ok = false; break; }
        if (!ok) continue;

        // Climb towards the required number of solutions.
        const int target = spec.solutions;
        auto distance = [&](int count) { return std::abs(count - target); };
        int count = riddles::countSolutions(cs, {.limit = 60});
        for (int step = 0; step < 4000 && count != target; ++step) {
            const std::size_t i = hintPlaces[static_cast<std::size_t>(draw(static_cast<int>(hintPlaces.size())))];
            if (slots[i].options.size() < 2) continue;
            const Condition old = cs[i];
            if (!redraw(i)) continue;
            const int next = riddles::countSolutions(cs, {.limit = 60});
            if (distance(next) <= distance(count)) count = next;
            else cs[i] = old;
        }
        if (count != target) continue;
        // Then walk, keeping the solution count, towards a model that reasoning
        // solves, whose neighbour conditions read loosely leave the required
        // number of arrangements, and whose difficulty lies near the target.
        struct Score {
            int unsolved = 0;  // reasoning does not solve it, or the second arrangement is not the one required
            int looseGap = 0;
            double difficultyGap = 0;
            bool operator<(const Score& o) const {
                return std::tie(unsolved, looseGap, difficultyGap) < std::tie(o.unsolved, o.looseGap, o.difficultyGap);
            }
            bool done() const { return unsolved == 0 && looseGap == 0 && difficultyGap <= 0.02; }
        };
        // Every question has another answer in the second arrangement.
        auto secondAnswersDiffer = [&]() {
            const riddles::Arrangement canonical = riddles::canonicalArrangement();
            const riddles::Arrangement other = riddles::otherSolution(cs).value_or(canonical);
            return std::all_of(cs.begin(), cs.end(), [&](const Condition& q) {
                return q.action != Action::Question || riddles::answersDiffer(q, canonical, other);
            });
        };
        auto score = [&]() -> std::optional<Score> {
            if (riddles::countSolutions(cs, {.limit = target + 1}) != target) return std::nullopt;
            Score sc;
            const Deduction d = deduce(cs, spec.whatIf);
            sc.unsolved = target == 1 ? !d.solved || d.whatIfSteps != spec.whatIf : spec.questionsDifferInSecond && !secondAnswersDiffer();
            if (spec.looseSolutions)
                sc.looseGap = std::abs(riddles::countSolutions(cs, {.limit = *spec.looseSolutions + 1, .reading = riddles::DirectionReading::AnySide}) -
                                       *spec.looseSolutions);
            sc.difficultyGap = target == 1 ? std::abs(d.difficulty() - spec.difficulty) : 0;
            return sc;
        };
        Score best = *score();
        for (int step = 0; step < 3000 && !best.done(); ++step) {
            const std::size_t i = hintPlaces[static_cast<std::size_t>(draw(static_cast<int>(hintPlaces.size())))];
            if (slots[i].options.size() < 2) continue;
            const Condition old = cs[i];
            if (!redraw(i)) continue;
            const auto next = score();
            if (next && !(best < *next)) best = *next;
            else cs[i] = old;
        }
        if (best.unsolved || best.looseGap) continue;
        if (spec.minimal && droppable(cs, target) == *spec.minimal) continue;
        const Deduction d = deduce(cs, spec.whatIf);
        MadeModel made;
        made.model.algo = spec.algo;
        made.model.numberRiddle = spec.numberRiddle;
        made.model.conditions = cs;
        made.deduction = d;
        found.push_back(made);
        if (log)
            log("model " + std::to_string(found.size()) + ": difficulty " + std::to_string(d.difficulty()).substr(0, 4) + ", " +
                std::to_string(d.directItems) + " values by plain chains, " + std::to_string(d.rounds) + " elimination rounds" +
                (d.whatIfSteps ? ", " + std::to_string(d.whatIfSteps) + " what-if" : std::string()));
    }
    if (found.empty()) return Failure{"no model found that meets the facts; loosen the sheet's facts or try another seed"};
    auto nearest = std::min_element(found.begin(), found.end(), [&](const MadeModel& a, const MadeModel& b) {
        return std::abs(a.deduction.difficulty() - spec.difficulty) < std::abs(b.deduction.difficulty() - spec.difficulty);
    });
    return *nearest;
}

}  // namespace riddlemake
