#include "Realiser.hpp"

#include "lib/riddles/humanReadableText.hpp"

#include <cctype>
#include <cstdlib>

namespace riddlemake {

using riddles::Action;
using riddles::Condition;

namespace {

constexpr const char* Ordinals[] = {"", "first", "second", "third", "fourth", "fifth"};
constexpr const char* Counts[] = {"", "one", "two", "three", "four"};

std::string replaceAll(std::string s, std::string_view what, std::string_view with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
    return s;
}

// Whether a value's running text is said with "an": it begins with a vowel
// other than "u" (whose words differ: "an umbrella", "a unicorn"), or with a
// number read with one ("an 8 lb ball", "an 11-year-old", "an 80 m span").
bool takesAn(std::string_view text) {
    if (text.empty()) return false;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (first == 'a' || first == 'e' || first == 'i' || first == 'o') return true;
    if (first == '8') return true;
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    return (digits == 2 || digits == 5) && (text.substr(0, 2) == "11" || text.substr(0, 2) == "18");
}

// The phrasing with the value put in, "a" before it made "an" where the
// value is said so ("built as an airliner").
std::string filled(const std::string& form, const std::string& text) {
    std::string s = form;
    const std::string_view placeholder = "#value";
    for (auto at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at + text.size())) {
        s.replace(at, placeholder.size(), text);
        const bool articled = at >= 2 && s.compare(at - 2, 2, "a ") == 0 && (at == 2 || s[at - 3] == ' ');
        if (articled && takesAn(text)) {
            s.insert(at - 1, "n");
            ++at;
        }
    }
    return s;
}

std::string stripQuestionMark(std::string s) {
    while (!s.empty() && (s.back() == '?' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

std::string capitalised(std::string s) { return humanReadableText::capitalised(std::move(s)); }

Realiser::Realiser(const Sheet& sheet, unsigned seed) : sheet_(sheet), random_(seed), last_(16, -1) {}

int Realiser::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

std::string Realiser::noun(int c, int v, bool variant) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    const std::vector<std::string>& forms = value.phrasing ? value.phrasing->nouns : cat.phrasing.nouns;
    const std::string& form = variant && forms.size() > 1 ? forms[static_cast<std::size_t>(1 + pick(static_cast<int>(forms.size()) - 1))] : forms[0];
    return filled(form, value.text);
}

std::string Realiser::has(int c, int v, bool variant) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    const std::vector<std::string>& forms = value.phrasing ? value.phrasing->is : cat.phrasing.is;
    const std::string& form = variant && forms.size() > 1 ? forms[static_cast<std::size_t>(1 + pick(static_cast<int>(forms.size()) - 1))] : forms[0];
    return filled(form, value.text);
}

std::string Realiser::hasNot(int c, int v) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    return filled(value.phrasing ? value.phrasing->isNot : cat.phrasing.isNot, value.text);
}

std::string Realiser::ordinal(int house) const { return Ordinals[house]; }

bool Realiser::bare(int c, int v) const {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(v - 1)];
    return (value.phrasing ? value.phrasing->nouns : cat.phrasing.nouns).front() == "#value";
}

bool Realiser::ownable(int c, int v) const { return bare(c, v) && sheet_.categories[static_cast<std::size_t>(c - 1)].possessive; }

std::string Realiser::sideWord(int offset) const {
    if (sheet_.place.compass) return offset < 0 ? "west" : "east";
    return offset < 0 ? "left" : "right";
}

// Where a value stands as seen from another: offset = its house minus the
// other's. Form 0 is the plain one the sentence patterns use; a neighbour has
// four forms, a farther place two.
std::string Realiser::sidePhrase(int offset, int form) const {
    const std::string side = sideWord(offset);
    const int distance = std::abs(offset);
    const Place& p = sheet_.place;
    if (distance == 1) {
        if (p.compass) {
            switch (form % 3) {
                case 0: return "directly " + side + " of";
                case 1: return "immediately " + side + " of";
                default: return "one " + p.noun + " " + side + " of";
            }
        }
        switch (form % 4) {
            case 0: return "directly to the " + side + " of";
            case 1: return "immediately to the " + side + " of";
            case 2: return "to the immediate " + side + " of";
            default: return "one " + p.noun + " to the " + side + " of";
        }
    }
    const std::string count = std::string(Counts[distance]) + " " + p.nounPlural;
    if (form % 2 == 0) return count + (p.compass ? " " + side + " of" : " to the " + side + " of");
    return count + " further " + side + " than";
}

// "Lars's", as British usage writes it for names ending in s too.
std::string Realiser::possessive(const std::string& name) { return name + "'s"; }

// "the third stall", or for the ends and the middle now and then "the
// leftmost stall", "the middle stall".
std::string Realiser::placeCalled(int house) {
    const Place& p = sheet_.place;
    if (pick(2) == 0) {
        if (house == 3) return "the middle " + p.noun;
        if (house == 1) return std::string(p.compass ? "the westernmost " : "the leftmost ") + p.noun;
        if (house == 5) return std::string(p.compass ? "the easternmost " : "the rightmost ") + p.noun;
    }
    return "the " + ordinal(house) + " " + p.noun;
}

// A form other than the one this action used last, so neighbouring hints differ.
int Realiser::choose(std::size_t slot, int forms) {
    int f = pick(forms);
    if (forms > 1 && f == last_[slot]) f = (f + 1 + pick(forms - 1)) % forms;
    last_[slot] = f;
    return f;
}

std::string Realiser::hint(const Condition& c) {
    const Place& p = sheet_.place;
    const std::size_t slot = static_cast<std::size_t>(c.action);
    auto choose = [&](int forms) { return this->choose(slot, forms); };
    const bool variant = pick(3) == 0;
    switch (c.action) {
        case Action::Inside: {
            // "... are one and the same person" only where neither value is a bare name.
            const int forms = bare(c.attribute1, c.value1) || bare(c.attribute2, c.value2) ? 4 : 5;
            switch (choose(forms)) {
                // Before "is Rosa" the plain noun: "The stallholder from Ashby is
                // Rosa", never "Whoever has come from Ashby is Rosa".
                case 0:
                case 1:
                    return capitalised(noun(c.attribute1, c.value1, variant && !bare(c.attribute2, c.value2)) + " " +
                                       has(c.attribute2, c.value2, variant) + ".");
                case 2:
                case 3:
                    return capitalised(noun(c.attribute2, c.value2, variant && !bare(c.attribute1, c.value1)) + " " +
                                       has(c.attribute1, c.value1, variant) + ".");
                default:
                    return capitalised(noun(c.attribute1, c.value1, false) + " and " + noun(c.attribute2, c.value2, false) +
                                       " are one and the same " + p.subject + ".");
            }
        }
        case Action::InsideNot:
            if (choose(2) == 0) return capitalised(noun(c.attribute1, c.value1, variant) + " " + hasNot(c.attribute2, c.value2) + ".");
            return capitalised(noun(c.attribute2, c.value2, variant) + " " + hasNot(c.attribute1, c.value1) + ".");
        case Action::OneHouse:
            if (const auto& own = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].placeNoun) {
                const std::string it = filled(*own, sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].values[static_cast<std::size_t>(c.value1 - 1)].text);
                if (choose(2) == 0) return capitalised(it + " is " + placeCalled(c.value2) + ".");
                return capitalised(it + " is " + p.noun + " number " + std::to_string(c.value2) + ".");
            }
            switch (choose(p.inverted ? 3 : 2)) {
                case 0: return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + p.in + " " + placeCalled(c.value2) + ".");
                case 1: return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + p.in + " " + p.noun + " number " + std::to_string(c.value2) + ".");
                default: return capitalised(p.in + " " + placeCalled(c.value2) + " " + p.verb + " " + noun(c.attribute1, c.value1, variant) + ".");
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
    return direction(c);
}

// B stands `offset` places from A. Every form names both values, the side
// and the distance; the forms that repeat or possess a value ("Rosa's
// left-hand neighbour", "Rosa on the left") are used only for values named
// bare.
std::string Realiser::direction(const Condition& c) {
    const Place& p = sheet_.place;
    const std::size_t slot = static_cast<std::size_t>(c.action);
    const int offset = riddles::directionOffset(c.action);
    const int distance = std::abs(offset);
    const bool variant = pick(3) == 0;
    // A side phrase other than the one used last, so that neighbouring hints differ.
    auto side = [&](int o) {
        const int forms = distance == 1 ? (p.compass ? 3 : 4) : 2;
        int f = pick(forms);
        if (f == lastSide_) f = (f + 1 + pick(forms - 1)) % forms;
        lastSide_ = f;
        return sidePhrase(o, f);
    };
    const auto& placeNoun = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].placeNoun;
    if (c.attribute1 == c.attribute2 && placeNoun) {
        // Two places of one kind: the places themselves stand side by side.
        const auto& values = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)].values;
        const std::string a = filled(*placeNoun, values[static_cast<std::size_t>(c.value1 - 1)].text);
        const std::string b = filled(*placeNoun, values[static_cast<std::size_t>(c.value2 - 1)].text);
        switch (choose(slot, p.inverted && distance == 1 ? 3 : 2)) {
            case 0: return capitalised(b + " " + p.stands + " " + side(offset) + " " + a + ".");
            case 1: return capitalised(a + " " + p.stands + " " + side(-offset) + " " + b + ".");
            default: return capitalised(side(offset) + " " + a + " " + p.stands + " " + b + ".");
        }
    }
    // The forms that fit these two values; `left` and `right` are the items
    // on either side.
    const bool bIsLeft = offset < 0;
    const int lc = bIsLeft ? c.attribute2 : c.attribute1, lv = bIsLeft ? c.value2 : c.value1;
    const int rc = bIsLeft ? c.attribute1 : c.attribute2, rv = bIsLeft ? c.value1 : c.value2;
    enum Form { BOfA, AOfB, Inverted, TheOneBeside, NeighbourOf, Possessive, SideBySide, Numbers };
    std::vector<Form> forms{BOfA, AOfB, TheOneBeside};
    if (p.inverted && distance == 1) forms.push_back(Inverted);
    if (distance == 1) forms.push_back(NeighbourOf);
    if (distance == 1 && (ownable(c.attribute1, c.value1) || ownable(c.attribute2, c.value2))) forms.push_back(Possessive);
    if (bare(lc, lv) || bare(rc, rv)) forms.push_back(SideBySide);
    if (ownable(lc, lv) && ownable(rc, rv)) forms.push_back(Numbers);
    const Form form = forms[static_cast<std::size_t>(choose(slot, static_cast<int>(forms.size())))];
    const std::string count = distance == 1 ? std::string("one") : std::string(Counts[distance]);
    switch (form) {
        case BOfA:
            return capitalised(noun(c.attribute2, c.value2, variant) + " " + p.verb + " " + side(offset) + " " + noun(c.attribute1, c.value1, false) + ".");
        case AOfB:
            return capitalised(noun(c.attribute1, c.value1, variant) + " " + p.verb + " " + side(-offset) + " " + noun(c.attribute2, c.value2, false) + ".");
        case Inverted:
            return capitalised(side(offset) + " " + noun(c.attribute1, c.value1, false) + " " + p.verb + " " + noun(c.attribute2, c.value2, variant) + ".");
        case TheOneBeside:
            // "The stallholder immediately to the left of Samuel sells cheese."
            if (pick(2) == 0)
                return capitalised("the " + p.subject + " " + side(offset) + " " + noun(c.attribute1, c.value1, false) + " " + has(c.attribute2, c.value2, variant) + ".");
            return capitalised("the " + p.subject + " " + side(-offset) + " " + noun(c.attribute2, c.value2, false) + " " + has(c.attribute1, c.value1, variant) + ".");
        case NeighbourOf: {
            // "The left-hand neighbour of the cheese seller comes from Ashby."
            const bool fromA = pick(2) == 0;
            const int o = fromA ? offset : -offset;
            const std::string of = fromA ? noun(c.attribute1, c.value1, false) : noun(c.attribute2, c.value2, false);
            const std::string other = fromA ? has(c.attribute2, c.value2, variant) : has(c.attribute1, c.value1, variant);
            const std::string neighbour = p.compass ? "the neighbour to the " + sideWord(o) + " of " : "the " + sideWord(o) + "-hand neighbour of ";
            return capitalised(neighbour + of + " " + other + ".");
        }
        case Possessive: {
            // "Samuel's left-hand neighbour sells cheese." or "The cheese seller is Samuel's left-hand neighbour."
            const bool fromA = ownable(c.attribute1, c.value1) && (!ownable(c.attribute2, c.value2) || pick(2) == 0);
            const int o = fromA ? offset : -offset;
            const std::string owner = fromA ? noun(c.attribute1, c.value1, false) : noun(c.attribute2, c.value2, false);
            const std::string neighbour = p.compass ? "neighbour to the " + sideWord(o) : sideWord(o) + "-hand neighbour";
            if (pick(2) == 0) {
                const std::string other = fromA ? noun(c.attribute2, c.value2, variant) : noun(c.attribute1, c.value1, variant);
                return capitalised(other + " is " + possessive(owner) + " " + neighbour + ".");
            }
            const std::string other = fromA ? has(c.attribute2, c.value2, variant) : has(c.attribute1, c.value1, variant);
            return capitalised(possessive(owner) + " " + neighbour + " " + other + ".");
        }
        case SideBySide: {
            // "Rosa and the cheese seller trade side by side, Rosa on the left."
            const bool leftNamed = bare(lc, lv) && (!bare(rc, rv) || pick(2) == 0);
            const std::string named = leftNamed ? noun(lc, lv, false) : noun(rc, rv, false);
            const std::string other = leftNamed ? noun(rc, rv, false) : noun(lc, lv, false);
            const std::string apart = distance == 1 ? "side by side" : count + " " + p.nounPlural + " apart";
            const std::string where = (p.compass ? " to the " : " on the ") + sideWord(leftNamed ? -1 : 1);
            return capitalised(named + " and " + other + " " + p.verbPlural + " " + apart + ", " + named + where + ".");
        }
        case Numbers: {
            // "Rosa's stall number is one lower than Samuel's."
            const bool fromB = pick(2) == 0;
            const std::string first = fromB ? noun(c.attribute2, c.value2, false) : noun(c.attribute1, c.value1, false);
            const std::string second = fromB ? noun(c.attribute1, c.value1, false) : noun(c.attribute2, c.value2, false);
            const bool lower = fromB == bIsLeft;
            return capitalised(possessive(first) + " " + p.noun + " number is " + count + " " + (lower ? "lower" : "higher") + " than " +
                               possessive(second) + ".");
        }
    }
    return {};
}

std::string Realiser::question(const Condition& c) {
    const SheetCategory& cat = sheet_.categories[static_cast<std::size_t>(c.attribute1 - 1)];
    const SheetValue& value = cat.values[static_cast<std::size_t>(c.value1 - 1)];
    std::string q;
    if (cat.question) q = filled(*cat.question, value.text);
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
        (*s.directionsLeft)[std::string(left)] = sidePhrase(-k, 0);
        (*s.directionsRight)[std::string(right)] = sidePhrase(k, 0);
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
    auto made = humanReadableText::sentence(c, table, s);
    if (!made || made.value().empty()) return std::nullopt;
    return std::move(made).value();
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
