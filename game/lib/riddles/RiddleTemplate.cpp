#include "lib/riddles/RiddleTemplate.hpp"

#include <algorithm>
#include <limits>

namespace riddles {

namespace {

using json = nlohmann::ordered_json;

std::optional<std::string> text(const json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end()) return std::string(key) + " is missing";
    if (!it->is_string()) return std::string(key) + " is not a text";
    out = it->get<std::string>();
    return std::nullopt;
}

// "<where>: <problem>"; kept out of line, which also keeps a false alarm of
// the optimiser's string checks away.
[[gnu::noinline]] std::string within(const char* where, const std::string& problem) {
    std::string out(where);
    out += ": ";
    out += problem;
    return out;
}

// "c<n><suffix>" for n in 0..9.
std::string categoryKey(int n, const char* suffix) {
    std::string key(1, 'c');
    key.push_back(static_cast<char>('0' + n));
    key.append(suffix);
    return key;
}

// A category id must have a placeholder: at least its two framing characters.
std::optional<std::string> categoryId(const json& object, const char* key, std::string& out) {
    if (auto p = text(object, key, out)) return p;
    if (out.size() < 2) return std::string(key) + " \"" + out + "\" is too short for a placeholder";
    return std::nullopt;
}

std::optional<std::string> decode(const json& j, RiddleTemplate& t) {
    if (!j.is_object()) return std::string("is not an object");

    const auto params = j.find("riddleParams");
    if (params == j.end() || !params->is_object()) return std::string("riddleParams is missing or not an object");
    if (auto p = text(*params, "title", t.title)) return within("riddleParams", *p);
    if (auto p = text(*params, "intro", t.intro)) return within("riddleParams", *p);
    for (int c = 1; c <= 5; ++c) {
        const std::string key = categoryKey(c, "_name");
        if (auto p = text(*params, key.c_str(), t.categoryTitles[c - 1])) return within("riddleParams", *p);
    }

    const auto ids = j.find("catIds");
    if (ids == j.end() || !ids->is_object()) return std::string("catIds is missing or not an object");
    for (int c = 0; c <= 5; ++c) {
        const std::string key = categoryKey(c, "");
        if (auto p = categoryId(*ids, key.c_str(), t.ids[c])) return within("catIds", *p);
    }
    for (int a = 0; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (t.ids[a] == t.ids[b])
                return "catIds: c" + std::to_string(a) + " and c" + std::to_string(b) + " share the id \"" + t.ids[a] + "\"";

    const auto data = j.find("catData");
    if (data == j.end() || !data->is_object()) return std::string("catData is missing or not an object");
    for (const auto& [id, list] : data->items()) {
        if (!list.is_array()) return "catData: " + id + " is not a list";
        std::vector<std::string> names;
        for (const auto& name : list) {
            if (!name.is_string()) return "catData: " + id + " holds a name that is not a text";
            names.push_back(name.get<std::string>());
        }
        t.catData.emplace(id, std::move(names));
    }
    for (int c = 1; c <= 5; ++c)
        if (!t.catData.contains(t.ids[c])) return "catData has no list for " + t.ids[c];

    if (const auto qs = j.find("questions"); qs != j.end()) {
        if (!qs->is_array()) return std::string("questions is not a list");
        t.questions.emplace();
        for (std::size_t i = 0; i < qs->size(); ++i) {
            const json& q = (*qs)[i];
            const std::string at = "questions: entry " + std::to_string(i + 1) + ": ";
            if (!q.is_object()) return at + "is not an object";
            QuestionWording w;
            if (q.contains("key") && q["key"].is_string()) w.key = q["key"].get<std::string>();
            if (auto p = text(q, "template", w.text)) return at + *p;
            if (auto p = text(q, "c1", w.c1)) return at + *p;
            t.questions->push_back(std::move(w));
        }
    }
    if (const auto hs = j.find("hints"); hs != j.end()) {
        if (!hs->is_array()) return std::string("hints is not a list");
        t.hints.emplace();
        for (std::size_t i = 0; i < hs->size(); ++i) {
            const json& h = (*hs)[i];
            const std::string at = "hints: entry " + std::to_string(i + 1) + ": ";
            if (!h.is_object()) return at + "is not an object";
            HintWording w;
            if (h.contains("key") && h["key"].is_string()) w.key = h["key"].get<std::string>();
            if (auto p = text(h, "template", w.text)) return at + *p;
            if (auto p = text(h, "c1", w.c1)) return at + *p;
            if (auto p = text(h, "c2", w.c2)) return at + *p;
            std::string action;
            if (auto p = text(h, "action", action)) return at + *p;
            const auto a = actionFromName(action);
            if (!a) return at + "unknown action \"" + action + "\"";
            w.action = *a;
            t.hints->push_back(std::move(w));
        }
    }
    return std::nullopt;
}

bool leftward(Action a) { return a == Action::NextLeft || a == Action::Left2n || a == Action::Left3n || a == Action::Left4n; }
bool rightward(Action a) {
    return a == Action::NextRight || a == Action::Right2n || a == Action::Right3n || a == Action::Right4n;
}

const std::string& nameIn(const CategoryTable& table, int category, int value) {
    return table[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value)].name;
}

}  // namespace

Result<RiddleTemplate> RiddleTemplate::fromJson(const nlohmann::ordered_json& json) {
    RiddleTemplate t;
    if (auto p = decode(json, t)) return Failure{*p};
    return t;
}

int RiddleTemplate::rowCount() const {
    std::size_t shortest = std::numeric_limits<std::size_t>::max();
    for (int c = 1; c <= 5; ++c) shortest = std::min(shortest, names(c).size());
    return static_cast<int>(shortest);
}

std::string templatePlaceholder(std::string_view id) {
    const std::string_view inner = id.size() >= 2 ? id.substr(1, id.size() - 2) : std::string_view();
    std::string out(inner.size() + 2, '[');
    inner.copy(out.data() + 1, inner.size());
    out.back() = ']';
    return out;
}

std::string capitalizeFirst(std::string text) {
    if (text.empty()) return text;
    const char first = text.front();
    if (first >= 'a' && first <= 'z') text.front() = static_cast<char>(first - 'a' + 'A');
    return text;
}

RiddleTemplate::Match RiddleTemplate::hintFor(const Condition& condition) const {
    Match m;
    const bool house = condition.action == Action::OneHouse || condition.action == Action::OneHouseNot;
    // For a leftward action the item in the lower-numbered house is named
    // first, for a rightward one the item in the higher-numbered house; by the
    // canonical solution a value's number is its house.
    bool bFirst = false;
    if (!house && leftward(condition.action)) bFirst = condition.value2 < condition.value1;
    if (!house && rightward(condition.action)) bFirst = condition.value2 > condition.value1;
    m.bFirst = bFirst;
    m.first = bFirst ? condition.attribute2 : condition.attribute1;
    m.second = house ? 0 : (bFirst ? condition.attribute1 : condition.attribute2);
    if (!hints || m.first < 1 || m.first > 5 || m.second < 0 || m.second > 5) return m;
    const std::string& c1 = ids[m.first];
    const std::string& c2 = ids[m.second];
    for (const HintWording& w : *hints) {
        if (w.c1 == c1 && w.c2 == c2 && w.action == condition.action) {
            m.wording = &w;
            break;
        }
    }
    return m;
}

std::string RiddleTemplate::hintSentence(const Condition& condition, const CategoryTable& table) const {
    if (conditionFieldsProblem(condition) || condition.action == Action::Question) return {};
    const Match m = hintFor(condition);
    if (!m.wording) return {};
    const bool bFirst = m.bFirst;
    const int firstValue = bFirst ? condition.value2 : condition.value1;
    const std::string firstName = nameIn(table, m.first, firstValue);
    const std::string secondName = m.second == 0 ? std::to_string(condition.value2)
                                                 : nameIn(table, m.second, bFirst ? condition.value1 : condition.value2);
    const std::string firstMark = templatePlaceholder(m.wording->c1);
    const std::string secondMark = m.second == 0 ? m.wording->c2 : templatePlaceholder(m.wording->c2);

    // Both marks are looked for in the wording itself, never in a name put in
    // before, so that a name holding brackets cannot take the second name.
    const std::string& w = m.wording->text;
    const std::size_t p1 = w.find(firstMark);
    std::size_t p2 = std::string::npos;
    for (std::size_t from = 0; (from = w.find(secondMark, from)) != std::string::npos; ++from) {
        const bool overlaps = p1 != std::string::npos && from < p1 + firstMark.size() && p1 < from + secondMark.size();
        if (!overlaps) {
            p2 = from;
            break;
        }
    }
    struct Cut {
        std::size_t at, length;
        const std::string* name;
    };
    std::vector<Cut> cuts;
    if (p1 != std::string::npos) cuts.push_back({p1, firstMark.size(), &firstName});
    if (p2 != std::string::npos) cuts.push_back({p2, secondMark.size(), &secondName});
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.at < b.at; });
    std::string out;
    std::size_t from = 0;
    for (const Cut& c : cuts) {
        out.append(w, from, c.at - from);
        out += *c.name;
        from = c.at + c.length;
    }
    out.append(w, from, std::string::npos);
    return capitalizeFirst(std::move(out));
}

std::string RiddleTemplate::questionSentence(const Condition& condition, const CategoryTable& table) const {
    if (!questions || condition.attribute1 < 1 || condition.attribute1 > 5 || condition.value1 < 1 || condition.value1 > 5)
        return {};
    const std::string& id = ids[condition.attribute1];
    const auto w = std::find_if(questions->begin(), questions->end(), [&](const QuestionWording& q) { return q.c1 == id; });
    if (w == questions->end()) return {};
    const std::string mark = templatePlaceholder(w->c1);
    const std::string& name = nameIn(table, condition.attribute1, condition.value1);
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = w->text.find(mark, from)) != std::string::npos; from = at + mark.size()) {
        out.append(w->text, from, at - from);
        out += name;
    }
    out.append(w->text, from, std::string::npos);
    return capitalizeFirst(std::move(out));
}

}  // namespace riddles
