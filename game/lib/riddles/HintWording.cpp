#include "lib/riddles/HintWording.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace riddles {

namespace {

constexpr char MarkA = '\x01';
constexpr char MarkB = '\x02';

// ASCII letters folded, the typographic apostrophe made plain; other bytes kept.
std::string folded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 3, "\xE2\x80\x99") == 0) {
            out += '\'';
            i += 2;
            continue;
        }
        char ch = s[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        out += ch;
    }
    return out;
}

bool isWordByte(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || u >= 0x80;
}

bool isWordChar(const std::string& text, std::size_t at);

// Whether the character that ends just before `at` is part of a word: a
// letter, a digit, or a non-ASCII character other than the Latin-1 signs and
// the general punctuation (quotation marks, dashes, spaces).
bool wordBefore(const std::string& text, std::size_t at) {
    if (at == 0) return false;
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return isWordChar(text, start);
}

bool isWordChar(const std::string& text, std::size_t at) {
    if (at >= text.size()) return false;
    const auto u = static_cast<unsigned char>(text[at]);
    if (u < 0x80) return isWordByte(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (u == 0xC2) return false;                                   // U+0080..U+00BF: signs and spaces
    if (u == 0xE2 && (next == 0x80 || next == 0x81)) return false; // U+2000..U+207F: punctuation
    return true;
}

// Every whole-word occurrence of `name` in `text` replaced by `mark`; where
// the name never stands as a whole word, every occurrence ("59 min" inside
// "59 minutes"), as the check of names finds it.
void markName(std::string& text, const std::string& name, char mark) {
    if (name.empty()) return;
    for (const bool whole : {true, false}) {
        std::string out;
        std::size_t from = 0;
        bool marked = false;
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            if (at < from) continue;
            const std::size_t end = at + name.size();
            if (whole && (wordBefore(text, at) || isWordChar(text, end))) continue;
            out.append(text, from, at - from);
            out += mark;
            from = end;
            marked = true;
        }
        if (!marked) continue;
        out.append(text, from, std::string::npos);
        text = std::move(out);
        return;
    }
}

struct Token {
    std::string word;  // empty for a value
    char mark = 0;     // MarkA or MarkB for a value
    bool possessive = false;  // a value followed by "'s" or "'"
};

std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == MarkA || ch == MarkB) {
            Token t{{}, ch, false};
            ++i;
            if (i < text.size() && text[i] == '\'') {
                if (i + 1 < text.size() && text[i + 1] == 's' && (i + 2 == text.size() || !isWordByte(text[i + 2]))) {
                    t.possessive = true;
                    i += 2;
                } else if (i + 1 == text.size() || !isWordByte(text[i + 1])) {
                    t.possessive = true;
                    i += 1;
                }
            }
            out.push_back(t);
            continue;
        }
        if (isWordByte(ch)) {
            std::size_t j = i;
            while (j < text.size() && (isWordByte(text[j]) || ((text[j] == '-' || text[j] == '\'') && j + 1 < text.size() && isWordByte(text[j + 1])))) ++j;
            out.push_back(Token{text.substr(i, j - i), 0, false});
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

template <std::size_t N>
bool oneOf(const std::string& word, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// -1 for a word that names the left side (or lower numbers), +1 for the right, 0 otherwise.
int sideOf(const std::string& w) {
    static constexpr std::array<std::string_view, 6> Left{"left", "left-hand", "west", "western", "lower", "before"};
    static constexpr std::array<std::string_view, 6> Right{"right", "right-hand", "east", "eastern", "higher", "after"};
    if (oneOf(w, Left)) return -1;
    if (oneOf(w, Right)) return 1;
    return 0;
}

// Sides of the row itself, which a possessive can own ("Rosa's left-hand
// neighbour"); "lower", "higher", "before" and "after" compare numbers.
bool isPlaceSide(const std::string& w) { return w != "lower" && w != "higher" && w != "before" && w != "after"; }

int countOf(const std::string& w) {
    static constexpr std::array<std::string_view, 5> Words{"", "one", "two", "three", "four"};
    for (int k = 1; k <= 4; ++k)
        if (w == Words[static_cast<std::size_t>(k)] || w == std::to_string(k)) return k;
    return 0;
}

bool isNegation(const std::string& w) {
    static constexpr std::array<std::string_view, 5> Words{"not", "never", "neither", "nor", "cannot"};
    return oneOf(w, Words) || (w.size() > 3 && w.compare(w.size() - 3, 3, "n't") == 0);
}

// "Cannot stop humming", "can't wait to taste": a liking, not a negation.
bool isPositiveIdiom(const std::vector<Token>& t, std::size_t i) {
    static constexpr std::array<std::string_view, 4> Next{"stop", "wait", "help", "resist"};
    return (t[i].word == "cannot" || t[i].word == "can't") && i + 1 < t.size() && oneOf(t[i + 1].word, Next);
}

std::string quoted(std::string_view s) {
    std::string out(1, '"');
    out.append(s);
    out += '"';
    return out;
}

std::string sideWord(int side) { return side < 0 ? "left" : "right"; }

// "Before" and "after" speak of order only next to a word of distance
// ("immediately after", "two schools before"); "eats almonds before a show"
// says nothing of places.
bool sideInOrder(const std::vector<Token>& t, std::size_t s) {
    if (t[s].word != "before" && t[s].word != "after") return true;
    static constexpr std::array<std::string_view, 3> Adverbs{"immediately", "directly", "just"};
    if (s >= 1 && !t[s - 1].mark && oneOf(t[s - 1].word, Adverbs)) return true;
    return s >= 2 && !t[s - 2].mark && countOf(t[s - 2].word) > 0;
}

// The side of B as seen from A that the sentence states: -1 left, +1 right, 0
// none, 2 two sides that disagree. A side word whose values cannot be told
// apart (both or neither named around it) gives nothing.
int statedSide(const std::vector<Token>& t) {
    int stated = 0;
    for (std::size_t s = 0; s < t.size(); ++s) {
        const int side = t[s].mark ? 0 : sideOf(t[s].word);
        if (side == 0 || !sideInOrder(t, s)) continue;
        char reference = 0;
        // A possessive just before the side word owns it: "Rosa's neighbour on
        // the left", "on Rosa's left", "the cheese seller's left-hand
        // neighbour"; not "Rosa's stall is the left-hand neighbour of ...",
        // where other words stand between.
        static constexpr std::array<std::string_view, 8> Between{"neighbour", "neighbours", "on", "to", "the", "immediate", "next", "door"};
        if (isPlaceSide(t[s].word))
            for (std::size_t back = 1; back <= 4 && back <= s; ++back) {
                const Token& before = t[s - back];
                if (before.mark) {
                    if (before.possessive) reference = before.mark;
                    break;
                }
                // "the ochre grinder's left-hand neighbour": the value and one noun.
                const std::string& w = before.word;
                if (w.size() > 2 && w.compare(w.size() - 2, 2, "'s") == 0) {
                    if (back < s && t[s - back - 1].mark) reference = t[s - back - 1].mark;
                    break;
                }
                if (!oneOf(w, Between)) break;
            }
        char onSide = 0;
        if (!reference)
            for (std::size_t j = s + 1; j < t.size(); ++j)
                if (t[j].mark) {
                    reference = t[j].mark;
                    break;
                }
        if (!reference)
            for (std::size_t j = s; j-- > 0;)
                if (t[j].mark) {
                    onSide = t[j].mark;
                    break;
                }
        if (!reference && !onSide) continue;
        if (!onSide) onSide = reference == MarkA ? MarkB : MarkA;
        const int bSide = onSide == MarkB ? side : -side;
        if (stated != 0 && stated != bSide) return 2;
        stated = bSide;
    }
    return stated;
}

// The distances the sentence states (several when its words disagree).
std::vector<int> statedDistances(const std::vector<Token>& t) {
    static constexpr std::array<std::string_view, 16> Heads{"to",   "further", "farther", "apart", "away",  "lower", "higher", "before",
                                                             "after", "west",   "east",   "left",  "right", "along", "from",   "off"};
    static constexpr std::array<std::string_view, 10> Adjacent{"directly", "immediately", "immediate", "next",  "neighbour",
                                                                "neighbours", "neighbouring", "adjacent", "beside", "side"};
    std::vector<int> found;
    auto add = [&](int k) {
        if (std::find(found.begin(), found.end(), k) == found.end()) found.push_back(k);
    };
    bool adjacent = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].mark) continue;
        const std::string& w = t[i].word;
        if (w == "between") {
            for (std::size_t back = 1; back <= 3 && back <= i; ++back)
                if (const int k = countOf(t[i - back].word)) {
                    add(k + 1);
                    break;
                }
            continue;
        }
        if (const int k = countOf(w)) {
            for (std::size_t ahead = 1; ahead <= 3 && i + ahead < t.size(); ++ahead) {
                const Token& n = t[i + ahead];
                if (n.mark) break;
                if (oneOf(n.word, Heads)) {
                    add(k);
                    break;
                }
                if (n.word == "between") break;
            }
            continue;
        }
        if (oneOf(w, Adjacent)) adjacent = true;
    }
    if (found.empty() && adjacent) found.push_back(1);
    return found;
}

std::vector<int> statedHouses(const std::vector<Token>& t) {
    static constexpr std::array<std::string_view, 6> Ordinals{"", "first", "second", "third", "fourth", "fifth"};
    std::vector<int> found;
    auto add = [&](int h) {
        if (std::find(found.begin(), found.end(), h) == found.end()) found.push_back(h);
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].mark) continue;
        const std::string& w = t[i].word;
        for (int h = 1; h <= 5; ++h)
            if (w == Ordinals[static_cast<std::size_t>(h)] || w == std::to_string(h)) add(h);
        if (w == "middle" || w == "centre" || w == "central") add(3);
        if (w == "leftmost" || w == "westernmost") add(1);
        if (w == "rightmost" || w == "easternmost" || w == "last") add(5);
        if (w == "far" && i + 1 < t.size()) {
            if (t[i + 1].word == "left") add(1);
            if (t[i + 1].word == "right") add(5);
        }
    }
    return found;
}

}  // namespace

std::optional<std::string> englishWordingProblem(std::string_view text, const Condition& c, std::string_view nameA, std::string_view nameB) {
    std::string s = folded(text);
    std::string a = folded(nameA);
    std::string b = isTwoItemAction(c.action) ? folded(nameB) : std::string();
    // The longer name first, so that a name inside the other stays whole.
    if (b.size() > a.size()) {
        markName(s, b, MarkB);
        markName(s, a, MarkA);
    } else {
        markName(s, a, MarkA);
        markName(s, b, MarkB);
    }
    const std::vector<Token> t = tokens(s);

    if (c.action == Action::Question) return std::nullopt;
    bool negative = false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!t[i].mark && isNegation(t[i].word) && !isPositiveIdiom(t, i)) negative = true;
    const bool saysNot = c.action == Action::InsideNot || c.action == Action::OneHouseNot;
    if (saysNot && !negative) return std::string("does not say that the two differ");
    if (!saysNot && negative) return std::string("reads as a negation, which its condition is not");

    if (c.action == Action::OneHouse || c.action == Action::OneHouseNot) {
        const auto houses = statedHouses(t);
        if (std::find(houses.begin(), houses.end(), c.value2) == houses.end())
            return "does not name place " + std::to_string(c.value2);
        return std::nullopt;
    }
    if (!isDirection(c.action)) return std::nullopt;

    const int offset = directionOffset(c.action);
    const int side = statedSide(t);
    if (side == 0) return std::string("does not say on which side ") + quoted(nameB) + " stands";
    if (side == 2) return std::string("names two sides that disagree");
    if ((side < 0) != (offset < 0))
        return "puts " + quoted(nameB) + " on the " + sideWord(side) + " of " + quoted(nameA) + ", where it stands on the " + sideWord(offset);
    const auto distances = statedDistances(t);
    if (distances.empty()) return std::string("does not say how far apart the two stand");
    if (distances.size() > 1) return std::string("states two distances");
    if (distances.front() != std::abs(offset))
        return "states a distance of " + std::to_string(distances.front()) + " where it is " + std::to_string(std::abs(offset));
    return std::nullopt;
}

}  // namespace riddles
