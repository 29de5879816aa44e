#include "lib/riddles/humanReadableText.hpp"

#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <algorithm>
#include <cctype>
#include <map>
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

// --- patterns from a riddle's own texts ------------------------------------------

namespace {

bool replaceFirst(std::string& text, const std::string& what, const std::string& by) {
    if (what.empty()) return false;
    const auto at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), by);
    return true;
}

// A hint row's text without its "NN. " number.
std::string hintText(const std::string& row) {
    if (row.size() > 4 && std::isdigit(static_cast<unsigned char>(row[0])) && std::isdigit(static_cast<unsigned char>(row[1])) &&
        row[2] == '.' && row[3] == ' ')
        return row.substr(4);
    return row;
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Where `negative` is `positive` with one word and a blank put in: that word
// and the pattern with "#not " in its place.
std::optional<std::pair<std::string, std::string>> negationOf(const std::string& positive, const std::string& negative) {
    if (negative.size() <= positive.size()) return std::nullopt;
    std::size_t i = 0;
    while (i < positive.size() && positive[i] == negative[i]) ++i;
    // Start the inserted part at a word's beginning.
    while (i > 0 && negative[i - 1] != ' ') --i;
    const std::size_t extra = negative.size() - positive.size();
    if (negative.compare(i + extra, std::string::npos, positive, i, std::string::npos) != 0) return std::nullopt;
    const std::string inserted = negative.substr(i, extra);
    if (inserted.size() < 2 || inserted.back() != ' ' || inserted.find(' ') != inserted.size() - 1) return std::nullopt;
    return std::pair{inserted.substr(0, inserted.size() - 1), positive.substr(0, i) + "#not " + positive.substr(i)};
}

bool isLeftward(Action a) {
    return a == Action::NextLeft || a == Action::Left2n || a == Action::Left3n || a == Action::Left4n;
}

}  // namespace

DerivedPatterns createTextToRiddle(const riddles::RiddleRecord& record) {
    DerivedPatterns out;
    SentencePatterns& p = out.patterns;
    p.flagGenerateTexts = true;
    std::map<std::pair<int, int>, std::string> insides, negatives, directions;
    std::map<int, std::string> houses, houseNegatives, questions;
    std::map<std::string, std::string> left, right;
    const auto name = [&](int category, int value) -> const std::string& {
        return record.categoryes[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value)].name;
    };
    std::vector<std::string> hints;
    for (const riddles::Row& r : record.data)
        if (r.checkbox) hints.push_back(hintText(r.name));
    std::vector<std::string> asked;
    if (record.data.size() > 3) {
        std::string q = record.data[3].name;
        for (std::size_t at; (at = q.find('?')) != std::string::npos; q.erase(0, at + 1)) asked.push_back(trimmed(q.substr(0, at)));
    }
    std::size_t hint = 0, question = 0;
    for (const Condition& c : record.riddle_model.conditions) {
        if (c.action == Action::Question) {
            if (question >= asked.size()) continue;
            std::string t = asked[question++];
            if (replaceFirst(t, name(c.attribute1, c.value1), "#value1")) questions.emplace(c.attribute1, t);
            continue;
        }
        if (hint >= hints.size()) break;
        const std::string number = std::to_string(hint + 1);
        std::string t = hints[hint++];
        if (c.action == Action::OneHouse || c.action == Action::OneHouseNot) {
            if (!replaceFirst(t, name(c.attribute1, c.value1), "#value1") || !replaceFirst(t, std::to_string(c.value2), "#value2")) {
                out.notes.push_back("hint " + number + ": the house is not written in digits; no pattern taken from it");
                continue;
            }
            (c.action == Action::OneHouse ? houses : houseNegatives).emplace(c.attribute1, t);
            continue;
        }
        // The entry's first category is the lower one; "#value1" names its value.
        const bool straight = c.attribute1 <= c.attribute2;
        const std::pair<int, int> key{std::min(c.attribute1, c.attribute2), std::max(c.attribute1, c.attribute2)};
        const std::string& a = name(c.attribute1, c.value1);
        const std::string& b = name(c.attribute2, c.value2);
        if (!replaceFirst(t, a, straight ? "#value1" : "#value2") || !replaceFirst(t, b, straight ? "#value2" : "#value1")) {
            out.notes.push_back("hint " + number + " does not name both of its values as the grid does; no pattern taken from it");
            continue;
        }
        if (c.action == Action::Inside) {
            insides.emplace(key, t);
        } else if (c.action == Action::InsideNot) {
            negatives.emplace(key, t);
        } else if (c.action == Action::Near) {
            out.notes.push_back("hint " + number + " says near, which no pattern words");
        } else {
            // The text between the two names is the direction's phrase: the
            // action's own when the sentence names B first, its mirror's when
            // it names A first.
            const auto posA = t.find(straight ? "#value1" : "#value2"), posB = t.find(straight ? "#value2" : "#value1");
            const bool aFirst = posA < posB;
            const std::size_t from = std::min(posA, posB) + 7, to = std::max(posA, posB);
            const std::string phrase = trimmed(t.substr(from, to - from));
            directions.emplace(key, t.substr(0, from) + " #direction " + t.substr(to));
            const bool leftList = isLeftward(c.action) != aFirst;
            const std::string action(riddles::actionName(aFirst ? riddles::mirrorAction(c.action) : c.action));
            (leftList ? left : right).emplace(action, phrase);
        }
    }
    // The negative word, where a pair's hint and its negation tell it.
    for (const auto& [key, negative] : negatives) {
        const auto positive = insides.find(key);
        if (positive == insides.end()) continue;
        if (auto n = negationOf(positive->second, negative)) {
            if (!p.patternNot) p.patternNot = n->first;
            positive->second = n->second;
        }
    }
    for (const auto& [category, negative] : houseNegatives) {
        const auto positive = houses.find(category);
        if (positive == houses.end()) continue;
        if (auto n = negationOf(positive->second, negative)) {
            if (!p.patternNot) p.patternNot = n->first;
            positive->second = n->second;
        }
    }
    if (!p.patternNot) {
        p.patternNot = "not";
        out.notes.push_back("no hint and its negation tell the negative word; \"not\" stands in");
    }
    const auto titled = [&](int c) {
        return record.titleCategoryes ? (*record.titleCategoryes)[static_cast<std::size_t>(c - 1)] : "category " + std::to_string(c);
    };
    p.insides.emplace();
    p.directions.emplace();
    for (int v1 = 1; v1 <= 5; ++v1)
        for (int v2 = v1; v2 <= 5; ++v2) {
            const std::pair<int, int> key{v1, v2};
            const std::string pair = titled(v1) + " / " + titled(v2);
            if (v1 != v2) {
                auto it = insides.find(key);
                if (it == insides.end() || it->second.find("#not") == std::string::npos) {
                    if (it == insides.end()) out.notes.push_back("insides " + pair + ": no hint; a default pattern");
                    else out.notes.push_back("insides " + pair + ": the negative word is not marked; put #not where it goes");
                }
                p.insides->push_back({v1, v2, it != insides.end() ? it->second : "#value1 - #not #value2", {}});
            }
            auto d = directions.find(key);
            if (d == directions.end()) out.notes.push_back("directions " + pair + ": no hint; a default pattern");
            p.directions->push_back({v1, v2, d != directions.end() ? d->second : "#value1 #direction #value2", {}});
        }
    p.directionsLeft.emplace();
    p.directionsRight.emplace();
    for (const char* l : {"nextLeft", "left2n", "left3n", "left4n"}) {
        auto it = left.find(l);
        if (it == left.end()) out.notes.push_back(std::string("directionsLeft ") + l + ": no hint; the action's name stands in");
        (*p.directionsLeft)[l] = it != left.end() ? it->second : l;
    }
    for (const char* r : {"nextRight", "right2n", "right3n", "right4n"}) {
        auto it = right.find(r);
        if (it == right.end()) out.notes.push_back(std::string("directionsRight ") + r + ": no hint; the action's name stands in");
        (*p.directionsRight)[r] = it != right.end() ? it->second : r;
    }
    p.oneHouses.emplace();
    p.questions.emplace();
    for (int c = 1; c <= 5; ++c) {
        auto h = houses.find(c);
        if (h == houses.end()) out.notes.push_back("oneHouses " + titled(c) + ": no hint; a default pattern");
        p.oneHouses->push_back({c, h != houses.end() ? h->second : "#value1 - #not #value2", {}});
        auto q = questions.find(c);
        if (q == questions.end()) out.notes.push_back("questions " + titled(c) + ": no question; a default pattern");
        p.questions->push_back({c, q != questions.end() ? q->second : "#value1", {}});
    }
    return out;
}

bool createTextToRiddle(riddles::RiddleLibrary& library, const nlohmann::ordered_json& params, const LogSink& log) {
    const auto lang = params.contains("lang") && params["lang"].is_string() ? params["lang"].get<std::string>() : std::string("pl");
    const int number =
        params.contains("numberRiddle") && params["numberRiddle"].is_number_integer() ? params["numberRiddle"].get<int>() : 1;
    auto record = library.loadWithFallback(lang, number);
    if (!record) {
        if (log) log("createTextToRiddle: " + record.error());
        return false;
    }
    const DerivedPatterns derived = createTextToRiddle(*record.value());
    if (log) {
        log(riddles::encodeSentencePatterns(derived.patterns).dump(2));
        for (const std::string& note : derived.notes) log("warning: " + note);
    }
    return true;
}

}  // namespace humanReadableText
