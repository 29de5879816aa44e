#include "lib/riddles/LanguageWording.hpp"

#include <algorithm>
#include <cstdlib>

#include "lib/riddles/JsonText.hpp"

namespace riddles {

namespace {

using json = nlohmann::ordered_json;

// Marks that stand for a value once it is taken out of the sentence; the
// possessive ones for a value followed by a possessive ending.
constexpr char MarkA = '\x01';
constexpr char MarkB = '\x02';
constexpr char MarkAOwns = '\x03';
constexpr char MarkBOwns = '\x04';

bool isMark(char ch) { return ch >= MarkA && ch <= MarkBOwns; }

// Decodes one UTF-8 character at `at`; a broken byte stands for itself.
char32_t decodeAt(std::string_view s, std::size_t at, std::size_t& length) {
    const auto u = static_cast<unsigned char>(s[at]);
    auto continuation = [&](std::size_t k) { return at + k < s.size() && (static_cast<unsigned char>(s[at + k]) & 0xC0) == 0x80; };
    if (u < 0x80) {
        length = 1;
        return u;
    }
    if ((u & 0xE0) == 0xC0 && continuation(1)) {
        length = 2;
        return (static_cast<char32_t>(u & 0x1F) << 6) | (static_cast<unsigned char>(s[at + 1]) & 0x3F);
    }
    if ((u & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
        length = 3;
        return (static_cast<char32_t>(u & 0x0F) << 12) | (static_cast<char32_t>(static_cast<unsigned char>(s[at + 1]) & 0x3F) << 6) |
               (static_cast<unsigned char>(s[at + 2]) & 0x3F);
    }
    if ((u & 0xF8) == 0xF0 && continuation(1) && continuation(2) && continuation(3)) {
        length = 4;
        return (static_cast<char32_t>(u & 0x07) << 18) | (static_cast<char32_t>(static_cast<unsigned char>(s[at + 1]) & 0x3F) << 12) |
               (static_cast<char32_t>(static_cast<unsigned char>(s[at + 2]) & 0x3F) << 6) | (static_cast<unsigned char>(s[at + 3]) & 0x3F);
    }
    length = 1;
    return 0xFFFD;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1
    if (c >= 0x100 && c <= 0x137) return c | 1;                 // Latin Extended-A: pairs, capital even
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;   // ... capital odd
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

// Letters, digits and the letters of every script; not the signs, spaces and
// punctuation of Latin-1 and the general punctuation block (quotation marks,
// dashes, the zero-width space).
bool isWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (c >= 0x80 && c <= 0xBF) return false;
    if (c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x206F) return false;
    return true;
}

bool wordAt(std::string_view s, std::size_t at) {
    if (at >= s.size()) return false;
    std::size_t length = 0;
    return isWordCharacter(decodeAt(s, at, length));
}

bool wordBefore(std::string_view s, std::size_t at) {
    if (at == 0) return false;
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return wordAt(s, start);
}

// Every whole-word occurrence of `word` in `text` replaced by `mark`; whether any was.
bool markWhole(std::string& text, const std::string& word, char mark) {
    if (word.empty()) return false;
    std::string out;
    std::size_t from = 0;
    bool marked = false;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (at < from) continue;
        const std::size_t end = at + word.size();
        if (wordBefore(text, at) || wordAt(text, end)) continue;
        out.append(text, from, at - from);
        out += mark;
        from = end;
        marked = true;
    }
    if (!marked) return false;
    out.append(text, from, std::string::npos);
    text = std::move(out);
    return true;
}

struct Token {
    std::string word;  // empty for a value
    char mark = 0;     // 'A' or 'B' for a value
    bool owns = false; // the value carries a possessive ending
};

std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (isMark(ch)) {
            out.push_back(Token{{}, (ch == MarkA || ch == MarkAOwns) ? 'A' : 'B', ch == MarkAOwns || ch == MarkBOwns});
            ++i;
            continue;
        }
        if (wordAt(text, i)) {
            std::size_t j = i;
            while (j < text.size()) {
                if (wordAt(text, j)) {
                    std::size_t length = 0;
                    decodeAt(text, j, length);
                    j += length;
                } else if ((text[j] == '-' || text[j] == '\'') && wordAt(text, j + 1)) {
                    ++j;
                } else {
                    break;
                }
            }
            out.push_back(Token{text.substr(i, j - i), 0, false});
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

using Phrase = std::vector<std::string>;

Phrase phraseOf(const std::string& entry) {
    Phrase words;
    for (const Token& t : tokens(entry))
        if (!t.mark) words.push_back(t.word);
    return words;
}

// The length of the longest entry of `list` that stands at token `i`; 0 for none.
std::size_t matchAt(const std::vector<Token>& t, std::size_t i, const std::vector<std::string>& list) {
    std::size_t best = 0;
    for (const std::string& entry : list) {
        const Phrase p = phraseOf(entry);
        if (p.empty() || i + p.size() > t.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < p.size() && same; ++k) same = !t[i + k].mark && t[i + k].word == p[k];
        if (same) best = std::max(best, p.size());
    }
    return best;
}

bool isDigitWord(const std::string& w, int from, int to) {
    return w.size() == 1 && w[0] >= '0' + from && w[0] <= '0' + to;
}

// The count that stands at token `i` (1..4), with its length in words.
int countAt(const std::vector<Token>& t, std::size_t i, const WordTable& table, std::size_t& length) {
    if (t[i].mark) return 0;
    if (isDigitWord(t[i].word, 1, 4)) {
        length = 1;
        return t[i].word[0] - '0';
    }
    for (const auto& [k, words] : table.counts)
        if (const std::size_t n = matchAt(t, i, words)) {
            length = n;
            return k;
        }
    return 0;
}

// -1 for a left word at `i`, +1 for a right word, 0 for none; `length` its words.
int sideAt(const std::vector<Token>& t, std::size_t i, const WordTable& table, std::size_t& length) {
    if (t[i].mark) return 0;
    const std::size_t l = matchAt(t, i, table.left);
    const std::size_t r = matchAt(t, i, table.right);
    if (l == 0 && r == 0) return 0;
    length = std::max(l, r);
    return l >= r ? -1 : 1;
}

// The side of B as seen from A: -1 left, +1 right, 0 none, 2 two sides that disagree.
int statedSide(const std::vector<Token>& t, const WordTable& table) {
    int stated = 0;
    for (std::size_t s = 0; s < t.size(); ++s) {
        std::size_t length = 0;
        const int side = sideAt(t, s, table, length);
        if (side == 0) continue;
        char reference = 0;
        for (std::size_t back = 1; back <= 4 && back <= s; ++back) {
            const Token& before = t[s - back];
            if (before.mark) {
                if (before.owns) reference = before.mark;
                break;
            }
            if (!matchAt(t, s - back, table.possessiveBetween)) break;
        }
        char onSide = 0;
        if (!reference)
            for (std::size_t j = s + length; j < t.size(); ++j)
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
        if (!onSide) onSide = reference == 'A' ? 'B' : 'A';
        const int bSide = onSide == 'B' ? side : -side;
        if (stated != 0 && stated != bSide) return 2;
        stated = bSide;
        s += length - 1;
    }
    return stated;
}

std::vector<int> statedDistances(const std::vector<Token>& t, const WordTable& table) {
    std::vector<int> found;
    auto add = [&](int k) {
        if (std::find(found.begin(), found.end(), k) == found.end()) found.push_back(k);
    };
    bool adjacent = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].mark) continue;
        if (matchAt(t, i, table.between)) {
            for (std::size_t back = 1; back <= 3 && back <= i; ++back) {
                std::size_t length = 0;
                if (const int k = countAt(t, i - back, table, length)) {
                    add(k + 1);
                    break;
                }
            }
            continue;
        }
        std::size_t length = 0;
        if (const int k = countAt(t, i, table, length)) {
            for (std::size_t ahead = length; ahead < length + 3 && i + ahead < t.size(); ++ahead) {
                const std::size_t at = i + ahead;
                if (t[at].mark || matchAt(t, at, table.between)) break;
                std::size_t sideLength = 0;
                if (sideAt(t, at, table, sideLength) || matchAt(t, at, table.countHeads)) {
                    add(k);
                    break;
                }
            }
            i += length - 1;
            continue;
        }
        if (matchAt(t, i, table.adjacent)) adjacent = true;
    }
    if (found.empty() && adjacent) found.push_back(1);
    return found;
}

std::vector<int> statedHouses(const std::vector<Token>& t, const WordTable& table) {
    std::vector<int> found;
    auto add = [&](int h) {
        if (std::find(found.begin(), found.end(), h) == found.end()) found.push_back(h);
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].mark) continue;
        if (isDigitWord(t[i].word, 1, 5)) add(t[i].word[0] - '0');
        for (const auto& [h, words] : table.houses)
            if (matchAt(t, i, words)) add(h);
    }
    return found;
}

bool negated(const std::vector<Token>& t, const WordTable& table) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!t[i].mark && matchAt(t, i, table.negations)) return true;
    return false;
}

struct Candidate {
    std::string text;
    char mark;
};

// The sentence, folded, with the values of A and B replaced by their marks:
// the longer name or form first, so that a name inside another stays whole.
std::string marked(const WordTable& table, std::string_view text, const ValueWords& a, const ValueWords* b, bool& namesA, bool& namesB) {
    std::vector<Candidate> candidates;
    auto add = [&](const ValueWords& v, char plain, char owns) {
        // A possessive ending goes on the grid name only: on a declared form
        // it would make other forms ("grüne" and "s" is "grünes").
        const std::string name = foldCase(v.name);
        if (!name.empty())
            for (const std::string& ending : table.possessiveEndings) candidates.push_back({name + ending, owns});
        candidates.push_back({name, plain});
        for (const std::string& form : v.forms)
            if (!form.empty()) candidates.push_back({foldCase(form), plain});
    };
    add(a, MarkA, MarkAOwns);
    if (b) add(*b, MarkB, MarkBOwns);
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) { return x.text.size() > y.text.size(); });
    std::string s = foldCase(text);
    namesA = namesB = false;
    for (const Candidate& c : candidates)
        if (markWhole(s, c.text, c.mark)) (c.mark == MarkA || c.mark == MarkAOwns ? namesA : namesB) = true;
    return s;
}

std::string inQuotes(std::string_view s) {
    std::string out(1, '"');
    out.append(s);
    out += '"';
    return out;
}

std::string sideWord(int side) { return side < 0 ? "left" : "right"; }

// A list of texts under `key` (absent: empty), folded.
std::optional<std::string> wordList(const json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_array()) return std::string(key) + " is not a list of words";
    for (const json& w : *it) {
        if (!w.is_string() || w.get<std::string>().empty() || phraseOf(foldCase(w.get<std::string>())).empty())
            return std::string(key) + " holds something that is not a word";
        out.push_back(foldCase(w.get<std::string>()));
    }
    return std::nullopt;
}

// {"1": [...], ...} with keys from..to.
std::optional<std::string> numberedLists(const json& j, const char* key, int from, int to, std::map<int, std::vector<std::string>>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_object()) return std::string(key) + " is not an object of numbered word lists";
    for (auto e = it->begin(); e != it->end(); ++e) {
        const std::string& k = e.key();
        if (k.size() != 1 || k[0] < '0' + from || k[0] > '0' + to) return std::string(key) + ": \"" + k + "\" is not a number " + std::to_string(from) + " to " + std::to_string(to);
        const json holder{{"words", e.value()}};
        if (auto p = wordList(holder, "words", out[k[0] - '0'])) return std::string(key) + " " + k + ": " + *p;
    }
    return std::nullopt;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = decodeAt(text, i, length);
        if (c == 0x2019) out += '\'';
        else if (c == 0xFFFD && length == 1) out += text[i];
        else encode(lower(c), out);
        i += length;
    }
    return out;
}

Result<WordTable> decodeWordTable(const json& j) {
    auto fail = [](const std::string& why) { return Failure{"word table: " + why}; };
    if (!j.is_object()) return fail("not a JSON object");
    WordTable t;
    if (!j.contains("language") || !j["language"].is_string()) return fail("language is missing");
    t.language = j["language"].get<std::string>();
    static const char* const Known[] = {"language", "about", "left", "right", "adjacent", "counts", "countHeads", "between",
                                        "houses", "negations", "possessiveEndings", "possessiveBetween"};
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find_if(std::begin(Known), std::end(Known), [&](const char* k) { return it.key() == k; }) == std::end(Known))
            return fail("unknown key \"" + it.key() + "\"");
    for (auto [key, list] : {std::pair{"left", &t.left}, {"right", &t.right}, {"adjacent", &t.adjacent}, {"countHeads", &t.countHeads},
                             {"between", &t.between}, {"negations", &t.negations}, {"possessiveBetween", &t.possessiveBetween}})
        if (auto p = wordList(j, key, *list)) return fail(*p);
    if (auto it = j.find("possessiveEndings"); it != j.end()) {
        if (!it->is_array()) return fail("possessiveEndings is not a list of endings");
        for (const json& e : *it) {
            if (!e.is_string() || e.get<std::string>().empty()) return fail("possessiveEndings holds something that is not an ending");
            t.possessiveEndings.push_back(foldCase(e.get<std::string>()));
        }
    }
    if (auto p = numberedLists(j, "counts", 1, 4, t.counts)) return fail(*p);
    if (auto p = numberedLists(j, "houses", 1, 5, t.houses)) return fail(*p);
    if (t.left.empty() || t.right.empty()) return fail("left and right must each hold a word");
    if (t.negations.empty()) return fail("negations must hold a word");
    for (const std::string& l : t.left)
        if (std::find(t.right.begin(), t.right.end(), l) != t.right.end()) return fail("\"" + l + "\" stands on both sides");
    return t;
}

Result<WordTable> decodeWordTableText(std::string_view text) {
    auto parsed = parseJsonText(text);
    if (!parsed) return Failure{"word table: " + parsed.error()};
    return decodeWordTable(parsed.value());
}

Result<SheetValues> sheetValuesOf(const json& sheet) {
    auto cats = sheet.find("categories");
    if (!sheet.is_object() || cats == sheet.end() || !cats->is_array() || cats->size() != 5)
        return Failure{"categories is not a list of five categories"};
    SheetValues out;
    for (std::size_t c = 0; c < 5; ++c) {
        const std::string where = "category " + std::to_string(c + 1) + ": ";
        auto values = (*cats)[c].is_object() ? (*cats)[c].find("values") : (*cats)[c].end();
        if (!(*cats)[c].is_object() || values == (*cats)[c].end() || !values->is_array() || values->size() != 5)
            return Failure{where + "values is not a list of five"};
        for (std::size_t v = 0; v < 5; ++v) {
            const json& vj = (*values)[v];
            const std::string at = where + "value " + std::to_string(v + 1) + ": ";
            if (vj.is_string()) {
                out.names[c][v] = vj.get<std::string>();
                continue;
            }
            if (!vj.is_object() || !vj.contains("name") || !vj["name"].is_string()) return Failure{at + "neither a name nor {\"name\", \"forms\"}"};
            for (auto it = vj.begin(); it != vj.end(); ++it)
                if (it.key() != "name" && it.key() != "forms") return Failure{at + "unknown key \"" + it.key() + "\""};
            out.names[c][v] = vj["name"].get<std::string>();
            if (auto f = vj.find("forms"); f != vj.end()) {
                if (!f->is_array()) return Failure{at + "forms is not a list of texts"};
                for (const json& form : *f) {
                    if (!form.is_string() || form.get<std::string>().empty()) return Failure{at + "forms holds something that is not a text"};
                    out.forms[c][v].push_back(form.get<std::string>());
                }
            }
        }
    }
    return out;
}

bool namesValue(const WordTable& table, std::string_view text, const ValueWords& value) {
    bool named = false;
    bool unused = false;
    marked(table, text, value, nullptr, named, unused);
    return named;
}

std::optional<std::string> wordingProblem(const WordTable& table, std::string_view text, const Condition& c, const ValueWords& a,
                                          const ValueWords& b) {
    if (c.action == Action::Question) return std::nullopt;
    const bool two = isTwoItemAction(c.action);
    bool namesA = false;
    bool namesB = false;
    const std::vector<Token> t = tokens(marked(table, text, a, two ? &b : nullptr, namesA, namesB));

    const bool negative = negated(t, table);
    const bool saysNot = c.action == Action::InsideNot || c.action == Action::OneHouseNot;
    if (saysNot && !negative) return std::string("does not say that the two differ");
    if (!saysNot && negative) return std::string("reads as a negation, which its condition is not");

    if (c.action == Action::OneHouse || c.action == Action::OneHouseNot) {
        const auto houses = statedHouses(t, table);
        if (std::find(houses.begin(), houses.end(), c.value2) == houses.end()) return "does not name place " + std::to_string(c.value2);
        return std::nullopt;
    }
    if (!isDirection(c.action)) return std::nullopt;

    const int offset = directionOffset(c.action);
    const int side = statedSide(t, table);
    if (side == 0) return "does not say on which side " + inQuotes(b.name) + " stands";
    if (side == 2) return std::string("names two sides that disagree");
    if ((side < 0) != (offset < 0))
        return "puts " + inQuotes(b.name) + " on the " + sideWord(side) + " of " + inQuotes(a.name) + ", where it stands on the " + sideWord(offset);
    const auto distances = statedDistances(t, table);
    if (distances.empty()) return std::string("does not say how far apart the two stand");
    if (distances.size() > 1) return std::string("states two distances");
    if (distances.front() != std::abs(offset))
        return "states a distance of " + std::to_string(distances.front()) + " where it is " + std::to_string(std::abs(offset));
    return std::nullopt;
}

}  // namespace riddles
