#include "lib/riddles/humanReadableText.hpp"

#include "lib/riddles/Items.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace humanReadableText {

using riddles::Action;
using riddles::CategoryTable;
using riddles::Condition;
using riddles::Failure;
using riddles::Result;
using riddles::SentencePatterns;

namespace {

// One placeholder of a pattern and what takes its place. Spans are found in
// the pattern as written, so a name that happens to contain a placeholder is
// inserted literally and never filled again.
struct Fill {
    std::string placeholder;
    std::string text;
    bool everyOccurrence = false;
};

std::string fillPattern(const std::string& pattern, const std::vector<Fill>& fills) {
    struct Span {
        std::size_t at, length;
        const std::string* text;
    };
    std::vector<Span> spans;
    for (const Fill& f : fills) {
        for (std::size_t at = pattern.find(f.placeholder); at != std::string::npos;
             at = pattern.find(f.placeholder, at + f.placeholder.size())) {
            spans.push_back({at, f.placeholder.size(), &f.text});
            if (!f.everyOccurrence) break;
        }
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
    std::string out;
    std::size_t from = 0;
    for (const Span& s : spans) {
        if (s.at < from) continue;  // overlaps a span already filled
        out.append(pattern, from, s.at - from);
        out += *s.text;
        from = s.at + s.length;
    }
    out.append(pattern, from, std::string::npos);
    return out;
}

std::string quoted(std::string_view word) {
    std::string text = "\"";  // built in steps: g++ 12 warns falsely on a literal + string chain
    text += word;
    text += '"';
    return text;
}

Failure wrongCondition(const Condition& c, Action own) {
    return Failure{"Wrong condition !!! " + std::string(riddles::actionName(c.action)) + " need " +
                   quoted(riddles::actionName(own))};
}

Failure noPairEntry(const char* kind, const Condition& c) {
    return Failure{std::string("ERROR!!! Не получено описание для типа условия ") + kind +
                   " по значениям: " + std::to_string(c.attribute1) + ", " + std::to_string(c.attribute2) + "."};
}

const std::string& nameOf(const CategoryTable& table, int category, int value) {
    return riddles::resolveItem(table, category, value).name;
}

// The first entry matching the condition's pair of categories; `straight`
// tells whether its v1 is the condition's first category. Within one entry
// the straight reading is tried first, so a same-category pair is straight.
const riddles::PairPattern* lookupPair(const std::vector<riddles::PairPattern>& list, const Condition& c, bool& straight) {
    for (const riddles::PairPattern& e : list) {
        if (e.v1 == c.attribute1 && e.v2 == c.attribute2) {
            straight = true;
            return &e;
        }
        if (e.v1 == c.attribute2 && e.v2 == c.attribute1) {
            straight = false;
            return &e;
        }
    }
    return nullptr;
}

// The "#not" fill of a sentence: the positive one drops "#not " with its
// blank (a "#not" without a blank behind it stays), the negative one puts
// `patternNot` in its place. A negative sentence needs both: without the
// negation or without a place for it, the sentence would state the opposite.
Result<Fill> negation(const std::string& pattern, bool negative, const SentencePatterns& s, const Condition& c) {
    if (!negative) return Fill{"#not ", ""};
    if (!s.patternNot) return Failure{"no patternNot for the negative sentence of " + std::string(riddles::actionName(c.action))};
    if (pattern.find("#not") == std::string::npos)
        return Failure{"the pattern of " + std::string(riddles::actionName(c.action)) + " has no #not: " + pattern};
    return Fill{"#not", *s.patternNot};
}

Result<std::string> insideSentence(const Condition& c, const CategoryTable& table, const SentencePatterns& s,
                                   const LogSink& log, Action own) {
    if (c.action != own) return wrongCondition(c, own);
    if (!s.insides) {
        if (log) log(MissingListLine);
        return std::string();
    }
    bool straight = true;
    const riddles::PairPattern* e = lookupPair(*s.insides, c, straight);
    if (!e) return noPairEntry("inside", c);
    auto no = negation(e->pattern, own == Action::InsideNot, s, c);
    if (!no) return Failure{no.error()};
    const std::string& a = nameOf(table, c.attribute1, c.value1);
    const std::string& b = nameOf(table, c.attribute2, c.value2);
    return capitalised(fillPattern(e->pattern, {{"#value1", straight ? a : b}, {"#value2", straight ? b : a}, no.value()}));
}

// The entry for category `category` of a list read by place, not by `v1`.
const riddles::CategoryPattern* atPlace(const std::vector<riddles::CategoryPattern>& list, int category) {
    if (category < 1 || static_cast<std::size_t>(category) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(category - 1)];
}

Result<std::string> oneHouseSentence(const Condition& c, const CategoryTable& table, const SentencePatterns& s,
                                     const LogSink& log, Action own) {
    if (c.action != own) return wrongCondition(c, own);
    if (!s.oneHouses) {
        if (log) log(MissingListLine);
        return std::string();
    }
    const riddles::CategoryPattern* e = atPlace(*s.oneHouses, c.attribute1);
    if (!e) return Failure{"oneHouses has no pattern at place " + std::to_string(c.attribute1)};
    auto no = negation(e->pattern, own == Action::OneHouseNot, s, c);
    if (!no) return Failure{no.error()};
    return capitalised(fillPattern(
        e->pattern, {{"#value1", nameOf(table, c.attribute1, c.value1)}, {"#value2", std::to_string(c.value2)}, no.value()}));
}

// B stands `towards` A's left (true) or right. When the sentence names A
// first it must say that A stands on the other side of B, so it takes the
// mirrored action's phrase from the other side's list.
Result<std::string> directionSentence(const Condition& c, const CategoryTable& table, const SentencePatterns& s,
                                      const LogSink& log, bool left) {
    const int offset = riddles::directionOffset(c.action);
    const std::string action(riddles::actionName(c.action));
    const std::string mirror(riddles::actionName(riddles::mirrorAction(c.action)));
    const auto& own = left ? s.directionsLeft : s.directionsRight;
    const auto& other = left ? s.directionsRight : s.directionsLeft;
    const bool onItsSide = left ? offset < 0 : offset > 0;
    if (!onItsSide || !own || !other || !own->count(action) || !other->count(mirror))
        return Failure{"Wrong condition action !!! " + action};
    if (!s.directions) {
        if (log) log(MissingListLine);
        return std::string();
    }
    bool straight = true;
    const riddles::PairPattern* e = lookupPair(*s.directions, c, straight);
    if (!e) return noPairEntry("direction", c);
    const std::size_t p1 = e->pattern.find("#value1");
    const std::size_t p2 = e->pattern.find("#value2");
    if (p1 == std::string::npos || p2 == std::string::npos)
        return Failure{"the direction pattern of " + std::to_string(e->v1) + ", " + std::to_string(e->v2) +
                       " lacks #value1 or #value2: " + e->pattern};
    const bool aFirst = (p1 < p2) == straight;
    const std::string& phrase = aFirst ? other->at(mirror) : own->at(action);
    const std::string& a = nameOf(table, c.attribute1, c.value1);
    const std::string& b = nameOf(table, c.attribute2, c.value2);
    return capitalised(fillPattern(
        e->pattern, {{"#value1", straight ? a : b}, {"#value2", straight ? b : a}, {"#direction", phrase, true}}));
}

}  // namespace

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

Result<std::string> inside(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return insideSentence(c, t, s, log, Action::Inside);
}

Result<std::string> insideNot(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return insideSentence(c, t, s, log, Action::InsideNot);
}

Result<std::string> oneHouse(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return oneHouseSentence(c, t, s, log, Action::OneHouse);
}

Result<std::string> oneHouseNot(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return oneHouseSentence(c, t, s, log, Action::OneHouseNot);
}

Result<std::string> anyLeft(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return directionSentence(c, t, s, log, true);
}

Result<std::string> anyRight(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    return directionSentence(c, t, s, log, false);
}

Result<std::string> question(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    if (c.action != Action::Question) return wrongCondition(c, Action::Question);
    if (!s.questions) {
        if (log) log(MissingListLine);
        return std::string();
    }
    const riddles::CategoryPattern* e = atPlace(*s.questions, c.attribute1);
    if (!e) return Failure{"questions has no pattern at place " + std::to_string(c.attribute1)};
    return capitalised(fillPattern(e->pattern, {{"#value1", nameOf(t, c.attribute1, c.value1)}}));
}

Operation operationFor(Action action) {
    switch (action) {
        case Action::Inside: return &inside;
        case Action::InsideNot: return &insideNot;
        case Action::OneHouse: return &oneHouse;
        case Action::OneHouseNot: return &oneHouseNot;
        case Action::Question: return &question;
        case Action::Near: return nullptr;
        default: break;
    }
    return riddles::directionOffset(action) < 0 ? &anyLeft : &anyRight;
}

Result<std::string> sentence(const Condition& c, const CategoryTable& t, const SentencePatterns& s, const LogSink& log) {
    const Operation op = operationFor(c.action);
    if (!op) return Failure{"no sentence pattern words " + quoted(riddles::actionName(c.action))};
    return op(c, t, s, log);
}

bool printAllConditions(const CategoryTable& table, const SentencePatterns& s, const LogSink& sink) {
    const LogSink log = [&sink](const std::string& line) {
        if (sink) sink(line);
    };
    if (!s.flagGenerateTexts.value_or(false)) {
        log("Для переданной структуры печать условий не возможна");
        return false;
    }
    int number = 0;
    auto print = [&](const Condition& c, const char* after) {
        auto made = sentence(c, table, s, {});
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d. ", ++number);
        log(prefix + (made ? made.value() + after : "(" + made.error() + ")"));
    };
    auto pairs = [&](const char* heading, const std::optional<std::vector<riddles::PairPattern>>& list, Action action) {
        log(heading);
        if (list)
            for (const riddles::PairPattern& e : *list) print(riddles::makeCondition(e.v1, 1, e.v2, 2, action), "");
    };
    auto singles = [&](const char* heading, const std::optional<std::vector<riddles::CategoryPattern>>& list, Action action,
                       const char* after) {
        log(heading);
        if (list)
            for (const riddles::CategoryPattern& e : *list)
                print(riddles::makeCondition(e.v1, 1, 0, action == Action::Question ? 0 : 2, action), after);
    };
    pairs("inside:", s.insides, Action::Inside);
    pairs("insideNot:", s.insides, Action::InsideNot);
    singles("oneHouse:", s.oneHouses, Action::OneHouse, "");
    singles("oneHouseNot:", s.oneHouses, Action::OneHouseNot, "");
    pairs("nextLeft:", s.directions, Action::NextLeft);
    pairs("nextRight:", s.directions, Action::NextRight);
    singles("question:", s.questions, Action::Question, "?");
    return true;
}

}  // namespace humanReadableText
