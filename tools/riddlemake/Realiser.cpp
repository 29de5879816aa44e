#include "Realiser.hpp"

#include <cstdlib>

namespace riddlemake {

using riddles::Action;
using riddles::Condition;

namespace {

constexpr const char* Ordinals[] = {"", "first", "second", "third", "fourth", "fifth"};
constexpr const char* Counts[] = {"", "one", "two", "three", "four"};

std::string replaceFirst(std::string s, std::string_view what, std::string_view with) {
    if (auto at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

std::string replaceAll(std::string s, std::string_view what, std::string_view with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
    return s;
}

std::string stripQuestionMark(std::string s) {
    while (!s.empty() && (s.back() == '?' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

std::string capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

Realiser::Realiser(const Sheet& sheet, unsigned seed) : sheet_(sheet), random_(seed), last_(16, -1) {}

int Realiser::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

std::string Realiser::noun(int c, int v, bool variant) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    const std::vector<std::string>& forms = value.phrasing ? value.phrasing->nouns : cat.phrasing.nouns;
    const std::string& form = variant && forms.size() > 1 ? forms[static_cast<std::size_t>(1 + pick(static_cast<int>(forms.size()) - 1))] : forms[0];
    return replaceAll(form, "#value", value.text);
}

std::string Realiser::has(int c, int v, bool variant) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    const std::vector<std::string>& forms = value.phrasing ? value.phrasing->is : cat.phrasing.is;
    const std::string& form = variant && forms.size() > 1 ? forms[static_cast<std::size_t>(1 + pick(static_cast<int>(forms.size()) - 1))] : forms[0];
    return replaceAll(form, "#value", value.text);
}

std::string Realiser::hasNot(int c, int v) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    return replaceAll(value.phrasing ? value.phrasing->isNot : cat.phrasing.isNot, "#value", value.text);
}

std::string Realiser::ordinal(int house) const { return Ordinals[house]; }

// Where a value stands as seen from another: offset = its house minus the other's.
std::string Realiser::sidePhrase(int offset, bool variant) const {
    const std::string side = offset < 0 ? "left" : "right";
    const int distance = std::abs(offset);
    if (distance == 1) return (variant ? "immediately to the " : "directly to the ") + side + " of";
    return std::string(Counts[distance]) + " " + sheet_.place.nounPlural + " to the " + side + " of";
}

std::string Realiser::hint(const Condition& c) {
    const Place& p = sheet_.place;
    const std::size_t slot = static_cast<std::size_t>(c.action);
    // A form other than the one this action used last, so neighbouring hints differ.
    auto choose = [&](int forms) {
        int f = pick(forms);
        if (forms > 1 && f == last_[slot]) f = (f + 1 + pick(forms - 1)) % forms;
        last_[slot] = f;
        return f;
    };
    const bool variant = pick(3) == 0;
    switch (c.action) {
        case Action::Inside: {
            // "... are one and the same person" only where neither value is a bare name.
            auto bare = [&](int category) { return sheet_.categories[static_cast<std::size_t>(category - 1)].phrasing.nouns[0] == "#value"; };
            const int forms = bare(c.attribute1) || bare(c.attribute2) ? 4 : 5;
            switch (choose(forms)) {
                case 0:
                case 1: return capitalised(noun(c.attribute1, c.value1, variant) + " " + has(c.attribute2, c.value2, variant) + ".");
                case 2:
                case 3: return capitalised(noun(c.attribute2, c.value2, variant) + " " + has(c.attribute1, c.value1, variant) + ".");
                default:
                    return capitalised(noun(c.attribute1, c.value1, variant) + " and " + noun(c.attribute2, c.value2, false) +
                                       " are one and the same " + p.subject + ".");
            }
        }
        case Action::InsideNot:
            if (choose(2) == 0) return capitalised(noun(c.attribute1, c.value1, variant) + " " + hasNot(c.attribute2, c.value2) + ".");
            return capitalised(noun(c.attribute2, c.value2, variant) + " " + hasNot(c.attribute1, c.value1) + ".");
        case Action::OneHouse:
            if (const auto& own = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].placeNoun) {
                const std::string it = replaceAll(*own, "#value", sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].values[static_cast<std::size_t>(c.value1 - 1)].text);
                if (choose(2) == 0) return capitalised(it + " is the " + ordinal(c.value2) + " " + p.noun + ".");
                return capitalised(it + " is " + p.noun + " number " + std::to_string(c.value2) + ".");
            }
            switch (choose(p.inverted ? 3 : 2)) {
                case 0: return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + p.in + " the " + ordinal(c.value2) + " " + p.noun + ".");
                case 1: return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + p.in + " " + p.noun + " number " + std::to_string(c.value2) + ".");
                default: return capitalised(p.in + " the " + ordinal(c.value2) + " " + p.noun + " " + p.verb + " " + noun(c.attribute1, c.value1, variant) + ".");
            }
        case Action::OneHouseNot:
            return capitalised(noun(c.attribute1, c.value1, variant) + " does not " + p.verbBase + " " + p.in + " the " + ordinal(c.value2) + " " + p.noun + ".");
        case Action::Near:
            if (choose(2) == 0)
                return capitalised(noun(c.attribute1, c.value1, variant) + " and " + noun(c.attribute2, c.value2, false) + " " + p.verbPlural +
                                   " in neighbouring " + p.nounPlural + ".");
            return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " next door to " + noun(c.attribute2, c.value2, false) + ".");
        case Action::Question: return question(c);
        default: break;
    }
    // B stands `offset` places from A.
    const int offset = riddles::directionOffset(c.action);
    const auto& placeNoun = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].placeNoun;
    if (c.attribute1 == c.attribute2 && placeNoun) {
        // Two places of one kind: the places themselves stand side by side.
        const auto& values = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].values;
        const std::string a = replaceAll(*placeNoun, "#value", values[static_cast<std::size_t>(c.value1 - 1)].text);
        const std::string b = replaceAll(*placeNoun, "#value", values[static_cast<std::size_t>(c.value2 - 1)].text);
        if (choose(2) == 0) return capitalised(b + " " + p.stands + " " + sidePhrase(offset, variant) + " " + a + ".");
        return capitalised(a + " " + p.stands + " " + sidePhrase(-offset, variant) + " " + b + ".");
    }
    const bool adjacent = std::abs(offset) == 1;
    switch (choose(adjacent && p.inverted ? 3 : 2)) {
        case 0:
            return capitalised(noun(c.attribute2, c.value2, variant) + " " + p.verb + " " + sidePhrase(offset, variant) + " " +
                               noun(c.attribute1, c.value1, false) + ".");
        case 1:
            return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + sidePhrase(-offset, variant) + " " +
                               noun(c.attribute2, c.value2, false) + ".");
        default:
            return capitalised(sidePhrase(offset, variant) + " " + noun(c.attribute1, c.value1, false) + " " + p.verb + " " +
                               noun(c.attribute2, c.value2, variant) + ".");
    }
}

std::string Realiser::question(const Condition& c) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(c.value1 - 1)];
    std::string q;
    if (cat.question) q = replaceAll(*cat.question, "#value", value.text);
    else if (c.attribute1 == 1) q = "In which " + sheet_.place.noun + " does " + noun(c.attribute1, c.value1, false) + " " + sheet_.place.verbBase;
    else q = "Who " + has(c.attribute1, c.value1, false);
    return capitalised(stripQuestionMark(q) + "?");
}

riddles::SentencePatterns Realiser::patterns() const {
    const Place& p = sheet_.place;
    auto nounPattern = [&](int c, const char* placeholder) {
        return replaceAll(sheet_.categories[static_cast<std::size_t>(c - 1)].phrasing.nouns[0], "#value", placeholder);
    };
    riddles::SentencePatterns s;
    s.flagGenerateTexts = true;
    s.patternNot = "not";
    s.insides.emplace();
    s.directions.emplace();
    s.oneHouses.emplace();
    s.questions.emplace();
    for (int a = 1; a <= 5; ++a)
        for (int b = a; b <= 5; ++b) {
            if (a != b)
                s.insides->push_back({a, b, capitalised(nounPattern(a, "#value1") + " is #not " + nounPattern(b, "#value2") + "."), {}});
            s.directions->push_back({a, b, capitalised(nounPattern(a, "#value1") + " " + p.verb + " #direction " + nounPattern(b, "#value2") + "."), {}});
        }
    s.directionsLeft.emplace();
    s.directionsRight.emplace();
    for (int k = 1; k <= 4; ++k) {
        const auto left = riddles::actionName(riddles::directionForOffset(-k));
        const auto right = riddles::actionName(riddles::directionForOffset(k));
        (*s.directionsLeft)[std::string(left)] = sidePhrase(-k, false);
        (*s.directionsRight)[std::string(right)] = sidePhrase(k, false);
    }
    for (int c = 1; c <= 5; ++c) {
        const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
        s.oneHouses->push_back({c, capitalised(nounPattern(c, "#value1") + " is #not the one " + p.in + " " + p.noun + " number #value2."), {}});
        std::string q;
        if (cat.question) q = replaceAll(*cat.question, "#value", "#value1");
        else if (c == 1) q = "In which " + p.noun + " does " + nounPattern(c, "#value1") + " " + p.verbBase;
        else q = "Who " + replaceAll(cat.phrasing.is[0], "#value", "#value1");
        s.questions->push_back({c, capitalised(stripQuestionMark(q)), {}});
    }
    return s;
}

std::optional<std::string> patternSentence(const Condition& c, const riddles::CategoryTable& table, const riddles::SentencePatterns& s) {
    auto name = [&](int category, int value) { return table[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value)].name; };
    // The first entry matching the pair, straight or reversed, straight first within an entry.
    auto lookup = [&](const std::optional<std::vector<riddles::PairPattern>>& list, bool& straight) -> const riddles::PairPattern* {
        if (!list) return nullptr;
        for (const auto& e : *list) {
            if (e.v1 == c.attribute1 && e.v2 == c.attribute2) { straight = true; return &e; }
            if (e.v1 == c.attribute2 && e.v2 == c.attribute1) { straight = false; return &e; }
        }
        return nullptr;
    };
    auto fillPair = [&](std::string pattern, bool straight) {
        const std::string a = name(c.attribute1, c.value1);
        const std::string b = name(c.attribute2, c.value2);
        pattern = replaceFirst(pattern, "#value1", straight ? a : b);
        return replaceFirst(pattern, "#value2", straight ? b : a);
    };
    auto negation = [&](std::string text, bool negative) -> std::optional<std::string> {
        if (!negative) return replaceFirst(text, "#not ", "");
        if (!s.patternNot) return std::nullopt;
        return replaceFirst(text, "#not", *s.patternNot);
    };
    switch (c.action) {
        case Action::Inside:
        case Action::InsideNot: {
            bool straight = true;
            const auto* e = lookup(s.insides, straight);
            if (!e) return std::nullopt;
            auto text = negation(fillPair(e->pattern, straight), c.action == Action::InsideNot);
            if (!text) return std::nullopt;
            return capitalised(*text);
        }
        case Action::OneHouse:
        case Action::OneHouseNot: {
            if (!s.oneHouses || s.oneHouses->size() < static_cast<std::size_t>(c.attribute1)) return std::nullopt;
            std::string text = (*s.oneHouses)[static_cast<std::size_t>(c.attribute1 - 1)].pattern;
            text = replaceFirst(text, "#value1", name(c.attribute1, c.value1));
            text = replaceFirst(text, "#value2", std::to_string(c.value2));
            auto done = negation(text, c.action == Action::OneHouseNot);
            if (!done) return std::nullopt;
            return capitalised(*done);
        }
        case Action::Question: {
            if (!s.questions || s.questions->size() < static_cast<std::size_t>(c.attribute1)) return std::nullopt;
            return capitalised(replaceFirst((*s.questions)[static_cast<std::size_t>(c.attribute1 - 1)].pattern, "#value1", name(c.attribute1, c.value1)));
        }
        case Action::Near: return std::nullopt;
        default: break;
    }
    const bool left = riddles::directionOffset(c.action) < 0;
    const auto& own = left ? s.directionsLeft : s.directionsRight;
    const auto& other = left ? s.directionsRight : s.directionsLeft;
    const std::string action(riddles::actionName(c.action));
    const std::string mirror(riddles::actionName(riddles::mirrorAction(c.action)));
    if (!own || !other || !own->count(action) || !other->count(mirror)) return std::nullopt;
    bool straight = true;
    const auto* e = lookup(s.directions, straight);
    if (!e) return std::nullopt;
    const auto p1 = e->pattern.find("#value1");
    const auto p2 = e->pattern.find("#value2");
    if (p1 == std::string::npos || p2 == std::string::npos) return std::nullopt;
    const bool aFirst = (p1 < p2) == straight;
    const std::string phrase = aFirst ? other->at(mirror) : own->at(action);
    return capitalised(fillPair(replaceAll(e->pattern, "#direction", phrase), straight));
}

std::vector<std::string> patternProblems(const riddles::SentencePatterns& s, const riddles::CategoryTable& table) {
    std::vector<std::string> problems;
    auto check = [&](const Condition& c) {
        const auto sentence = patternSentence(c, table, s);
        const std::string what = std::string(riddles::actionName(c.action)) + " " + std::to_string(c.attribute1) + "/" +
                                 std::to_string(c.value1) + " " + std::to_string(c.attribute2) + "/" + std::to_string(c.value2);
        if (!sentence) problems.push_back("the patterns make no sentence for " + what);
        else if (sentence->find('#') != std::string::npos) problems.push_back("a placeholder stays in the sentence for " + what + ": " + *sentence);
    };
    for (int a = 1; a <= 5; ++a) {
        check(riddles::makeCondition(a, 2, 0, 0, Action::Question));
        check(riddles::makeCondition(a, 2, 0, 2, Action::OneHouse));
        check(riddles::makeCondition(a, 2, 0, 4, Action::OneHouseNot));
        for (int b = 1; b <= 5; ++b) {
            if (a != b) {
                check(riddles::makeCondition(a, 3, b, 3, Action::Inside));
                check(riddles::makeCondition(a, 3, b, 1, Action::InsideNot));
            }
            for (int k = 1; k <= 4; ++k) {
                check(riddles::makeCondition(a, 5, b, 5 - k, riddles::directionForOffset(-k)));
                check(riddles::makeCondition(a, 1, b, 1 + k, riddles::directionForOffset(k)));
            }
        }
    }
    return problems;
}

}  // namespace riddlemake
