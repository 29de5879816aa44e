#include "contentcheck/RiddleCheck.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/HintWording.hpp"
#include "lib/riddles/Items.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/SolutionCounter.hpp"

namespace riddles {

namespace {

using json = nlohmann::ordered_json;

struct Loaded {
    std::string file;
    std::string language;
    int number = 0;
    RiddleRecord record;
};

bool isCommonAction(Action a) {
    return a == Action::Inside || a == Action::OneHouse || a == Action::NextLeft || a == Action::NextRight || a == Action::Question;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string describe(const Condition& c) {
    return inQuotes(actionName(c.action)) + " " + std::to_string(c.attribute1) + "/" + std::to_string(c.value1) + " " +
           std::to_string(c.attribute2) + "/" + std::to_string(c.value2);
}

std::string list(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

std::string modelKey(const RiddleModel& m) {
    std::string key;
    for (const Condition& c : m.conditions) {
        key += static_cast<char>('0' + c.attribute1);
        key += static_cast<char>('0' + c.value1);
        key += static_cast<char>('0' + c.attribute2);
        key += static_cast<char>('0' + c.value2);
        key += static_cast<char>('a' + static_cast<int>(c.action));
    }
    return key;
}

bool hasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7F;
    });
}

std::string substituteNumber(const std::string& pattern, int number) {
    std::string out = pattern;
    for (std::size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at))
        out.replace(at, 3, std::to_string(number));
    return out;
}

bool matchesPattern(const std::string& pattern, const std::string& text) {
    try {
        return std::regex_search(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        return false;
    }
}

// Keys of an object, in order.
std::vector<std::string> keysOf(const json& j) {
    std::vector<std::string> keys;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The index of the condition a fixed pattern stands for: its place, the
// condition of its hint row or its question.
std::optional<std::size_t> placeOf(const ConditionPattern& p, const std::vector<Condition>& cs) {
    if (p.condition) {
        if (*p.condition < 1 || *p.condition > static_cast<int>(cs.size())) return std::nullopt;
        return static_cast<std::size_t>(*p.condition - 1);
    }
    const bool question = p.question.has_value();
    const int wanted = question ? *p.question : p.hint.value_or(0);
    int k = 0;
    for (std::size_t i = 0; i < cs.size(); ++i)
        if ((cs[i].action == Action::Question) == question && ++k == wanted) return i;
    return std::nullopt;
}

class Checker {
public:
    Checker(const RiddleFacts& facts, const CheckOptions& options, std::vector<CheckProblem>& problems)
        : facts_(facts), options_(options), problems_(problems) {}

    void record(const Loaded& r) {
        file_ = r.file;
        const RecordFacts f = facts_.forRecord(r.language, r.number);
        keys(r, f);
        texts(r, f);
        textFacts(r.record, f);
        if (r.language == "en") {
            valueNames(r.record);
            placeWords(r.record);
        } else if (options_.wording) {
            otherLanguageHints(r);
        }
        model(r.record, r.number, f);
        solutions(r.record.riddle_model, r.number, f.model);
    }

    void twins(const std::vector<const Loaded*>& records) {
        // The English record is the reference where there is one.
        const Loaded* ref = records.front();
        for (const Loaded* r : records)
            if (r->language == "en") ref = r;
        for (const Loaded* r : records)
            if (r != ref) twin(*ref, *r);
    }

    void sameConditions(const Loaded& a, const Loaded& b) {
        file_ = b.file;
        const auto& ca = a.record.riddle_model.conditions;
        const auto& cb = b.record.riddle_model.conditions;
        bool same = ca.size() == cb.size();
        for (std::size_t i = 0; same && i < ca.size(); ++i) same = ca[i].sameAs(cb[i]);
        if (!same) report("its conditions must be those of " + a.file);
    }

    void totals(const std::string& language, const ActionTotals& t, const std::vector<const Loaded*>& records) {
        std::map<Action, int> sums;
        for (const Loaded* r : records)
            for (const Condition& c : r->record.riddle_model.conditions) ++sums[c.action];
        file_ = "riddle_" + language + "_" + std::to_string(t.from) + ".json .. riddle_" + language + "_" + std::to_string(t.to) + ".json";
        for (const auto& [action, expected] : t.totals)
            if (sums[action] != expected)
                report("the riddles " + std::to_string(t.from) + " to " + std::to_string(t.to) + " hold " + std::to_string(sums[action]) +
                       " " + inQuotes(actionName(action)) + " conditions in all, " + std::to_string(expected) + " required");
    }

    void report(const std::string& file, const std::string& message) { problems_.push_back({file, message}); }

private:
    void report(const std::string& message) { problems_.push_back({file_, message}); }

    void keys(const Loaded& r, const RecordFacts& f) {
        if (!f.keys.empty()) {
            int last = -1;
            for (const std::string& k : keysOf(r.record.raw)) {
                if (std::find(f.keysAnywhere.begin(), f.keysAnywhere.end(), k) != f.keysAnywhere.end()) continue;
                const auto at = std::find(f.keys.begin(), f.keys.end(), k);
                if (at == f.keys.end()) {
                    report("carries the key " + inQuotes(k) + ", which no record of its language holds");
                    continue;
                }
                const int pos = static_cast<int>(at - f.keys.begin());
                if (pos < last) report("the key " + inQuotes(k) + " stands out of the stored order");
                last = std::max(last, pos);
            }
        }
        const std::vector<std::string> rowKeys{"name", "category", "checkbox"};
        for (std::size_t i = 0; i < r.record.data.size(); ++i)
            if (keysOf(r.record.data[i].raw) != rowKeys) {
                report("data: row " + std::to_string(i + 1) + " holds other keys than name, category, checkbox in this order");
                break;
            }
        const std::vector<std::string> entryKeys{"category", "index", "position", "name"};
        bool entryReported = false;
        for (std::size_t c = 0; c < 5 && !entryReported; ++c)
            for (std::size_t k = 0; k < 6 && !entryReported; ++k)
                if (keysOf(r.record.categoryes[c][k].raw) != entryKeys) {
                    report("categoryes: category " + std::to_string(c + 1) + ", entry " + std::to_string(k + 1) +
                           " holds other keys than category, index, position, name in this order");
                    entryReported = true;
                }
        if (keysOf(r.record.riddle_model.raw) != std::vector<std::string>{"algo", "numberRiddle", "conditions"})
            report("riddle_model holds other keys than algo, numberRiddle, conditions in this order");
        const std::vector<std::string> consoleOrder{"attribute1", "value1", "attribute2", "value2", "action"};
        const std::vector<std::string> sortedOrder{"action", "attribute1", "attribute2", "value1", "value2"};
        const auto& conditions = r.record.riddle_model.conditions;
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const auto k = keysOf(conditions[i].raw);
            if (k != consoleOrder && k != sortedOrder) {
                report("riddle_model: condition " + std::to_string(i + 1) + " holds other keys than its five, or in another order");
                break;
            }
            if (f.conditionKeys && k != *f.conditionKeys) {
                report("riddle_model: condition " + std::to_string(i + 1) + " stores its keys in another order than the records of its language, " +
                       f.conditionKeys->front() + " first");
                break;
            }
        }
    }

    void texts(const Loaded& r, const RecordFacts& f) {
        const RiddleRecord& rec = r.record;
        for (std::size_t i = 0; i < rec.data.size(); ++i)
            if (hasControlCharacter(rec.data[i].name)) report("data: row " + std::to_string(i + 1) + " holds a control character");
        std::set<std::string> names;
        for (std::size_t c = 0; c < 5; ++c)
            for (std::size_t k = 1; k < 6; ++k) {
                const std::string& name = rec.categoryes[c][k].name;
                if (hasControlCharacter(name))
                    report("categoryes: category " + std::to_string(c + 1) + ", entry " + std::to_string(k + 1) + " holds a control character");
                if (!names.insert(name).second) report("the value name " + inQuotes(name) + " stands in two categories");
            }
        if (rec.titleCategoryes)
            for (std::size_t i = 0; i < 5; ++i) {
                const std::string& t = (*rec.titleCategoryes)[i];
                if (t.empty() || t == PlaceholderName) report("titleCategoryes: title " + std::to_string(i + 1) + " is empty or the placeholder");
                if (hasControlCharacter(t)) report("titleCategoryes: title " + std::to_string(i + 1) + " holds a control character");
            }
        const std::size_t hintRows = rec.data.size() - FirstHintRow;
        if (hintRows > static_cast<std::size_t>(facts_.general().hintRowsAtMost))
            report(std::to_string(hintRows) + " hint rows, more than the " + std::to_string(facts_.general().hintRowsAtMost) + " a translation can carry");
        if (auto p = hintNumberingProblem(rec.data, f.model.continuationRows)) report(*p);

        if (f.title && !matchesPattern(substituteNumber(*f.title, r.number), rec.data[0].name))
            report("the title row " + inQuotes(rec.data[0].name) + " does not have the title form of its language and number");
        auto heading = [&](const std::vector<std::string>& allowed, std::size_t row, const char* what) {
            if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), rec.data[row].name) == allowed.end())
                report(std::string("the ") + what + " " + inQuotes(rec.data[row].name) + " is not " + inQuotes(allowed.front()) +
                       (allowed.size() > 1 ? " or its variant" : ""));
        };
        heading(f.questionHeadings, 2, "question heading");
        heading(f.hintsHeadings, 4, "hints heading");
        if (f.questionMarks) {
            const auto marks = std::count(rec.data[3].name.begin(), rec.data[3].name.end(), '?');
            const int questions = static_cast<int>(rec.riddle_model.conditions.size()) - nonQuestionCount(rec.riddle_model.conditions);
            if (marks != questions)
                report("the question row holds " + std::to_string(marks) + " question marks for " + std::to_string(questions) + " questions");
        }
        if (rec.videoTutorialURL.has_value() != f.videoTutorialURL)
            report(f.videoTutorialURL ? "carries no videoTutorialURL" : "carries a videoTutorialURL, which no record of this number holds");
        // A link, where one is carried, must be a secure video link and name a
        // video that exists; an empty one means no video.
        if (rec.videoTutorialURL && !rec.videoTutorialURL->empty()) {
            const auto& g = facts_.general();
            if (g.videoLink && !matchesPattern(*g.videoLink, *rec.videoTutorialURL))
                report("videoTutorialURL " + inQuotes(*rec.videoTutorialURL) + " is not a secure link to a video");
            else if (std::find(g.videoLinks.begin(), g.videoLinks.end(), *rec.videoTutorialURL) == g.videoLinks.end())
                report("videoTutorialURL " + inQuotes(*rec.videoTutorialURL) + " links no video that exists");
        }
        if (f.priceKey && rec.price.has_value() != *f.priceKey)
            report(*f.priceKey ? "stores no price, which its number's record of this language stores" : "stores a price, which no record of its number stores");
        const auto& prices = facts_.general().prices;
        if (rec.price && !prices.empty() && std::find(prices.begin(), prices.end(), *rec.price) == prices.end())
            report("price " + std::to_string(*rec.price) + " is none of the prices " + list(prices));
        if (f.model.priceInEffect && rec.priceInEffect() != *f.model.priceInEffect)
            report("price " + std::to_string(rec.priceInEffect()) + " where " + std::to_string(*f.model.priceInEffect) + " is due");
    }

    // The facts a number or a language fixes about the texts: value names,
    // category titles, rows.
    void textFacts(const RiddleRecord& rec, const RecordFacts& f) {
        auto name = [&](int c, int v) -> const std::string& {
            return rec.categoryes[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(v)].name;
        };
        for (const ValueFact& v : f.values) {
            const std::string where = "category " + std::to_string(v.category);
            if (v.value) {
                const std::string& n = name(v.category, *v.value);
                if (!v.text.holds(n)) report(where + ", value " + std::to_string(*v.value) + " " + inQuotes(n) + " " + v.text.describe());
                continue;
            }
            int holding = 0;
            for (int k = 1; k <= 5; ++k) holding += v.text.holds(name(v.category, k)) ? 1 : 0;
            const int due = v.count.value_or(5);
            if (holding != due)
                report(std::to_string(holding) + " values of " + where + " hold where " + std::to_string(due) + " are due: each " + v.text.describe());
        }
        if (rec.titleCategoryes)
            for (const TitleFact& t : f.titles) {
                const std::string& title = (*rec.titleCategoryes)[static_cast<std::size_t>(t.category - 1)];
                if (!t.text.holds(title)) report("titleCategoryes: title " + std::to_string(t.category) + " " + inQuotes(title) + " " + t.text.describe());
            }
        for (const TextFact& t : f.texts) {
            std::vector<std::size_t> rows;
            std::size_t hintRow = 0;
            for (std::size_t i = 0; i < rec.data.size(); ++i) {
                const bool hint = rec.data[i].checkbox;
                if (hint) ++hintRow;
                const bool chosen = t.rows == TextFact::Rows::All || (t.rows == TextFact::Rows::Hints && hint) ||
                                    (t.rows == TextFact::Rows::One && static_cast<int>(i) + 1 == t.at) ||
                                    (t.rows == TextFact::Rows::Hint && hint && static_cast<int>(hintRow) == t.at);
                if (chosen) rows.push_back(i);
            }
            if (rows.empty()) report("has no row " + std::to_string(t.at) + " for the text its number fixes");
            for (std::size_t i : rows)
                if (!t.text.holds(rec.data[i].name)) report("data: row " + std::to_string(i + 1) + " " + inQuotes(opening(rec.data[i].name)) + " " + t.text.describe());
        }
        if (f.introductionListsValues == false)
            for (int c = 1; c <= 5; ++c)
                for (int v = 1; v <= 5; ++v)
                    if (containsWord(rec.data[1].name, name(c, v)))
                        report("the introduction names the value " + inQuotes(name(c, v)) + ", where it lists no values");
    }

    // The first words of a long text, cut at a character boundary.
    static std::string opening(const std::string& text) {
        constexpr std::size_t Most = 60;
        if (text.size() <= Most) return text;
        std::size_t cut = Most;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return text.substr(0, cut) + "...";
    }

    // Whether `word` stands in `text` with no letter or digit joined to it.
    static bool containsWord(const std::string& text, const std::string& word) {
        auto joins = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
        for (std::size_t at = text.find(word); !word.empty() && at != std::string::npos; at = text.find(word, at + 1)) {
            const bool before = at > 0 && joins(text[at - 1]) && joins(word.front());
            const bool after = at + word.size() < text.size() && joins(text[at + word.size()]) && joins(word.back());
            if (!before && !after) return true;
        }
        return false;
    }

    // In English hints "left" and "right" speak of places only, so that no
    // reader takes "left on the bus" or "right next to" for a side.
    void placeWords(const RiddleRecord& rec) {
        std::size_t k = 0;
        for (const Row& row : rec.data) {
            if (!row.checkbox) continue;
            ++k;
            if (auto word = nonPlaceSideWord(row.name)) report("hint row " + std::to_string(k) + " uses " + *word + " for something other than a place");
        }
    }

    // Calls `visit(where, row, condition)` for every hint row that has a
    // condition, `where` naming the row as a problem names it ("hint 07", or
    // "hint row 2 (continuing hint 01)"). Rows pair with conditions as the
    // game pairs them: a continuation row is a hint row of its own and states
    // the next condition; rows beyond the conditions are reported with the rows.
    template <class Visit>
    static void forEachHintRow(const RiddleRecord& rec, Visit visit) {
        const auto& cs = rec.riddle_model.conditions;
        const auto conditionOf = hintRowConditions(rec.data, cs);
        std::size_t k = 0;
        std::string lastNumber = "00";
        for (const Row& row : rec.data) {
            if (!row.checkbox) continue;
            const std::size_t hintRow = ++k;
            std::string where;
            if (const auto number = hintNumber(row.name)) {
                lastNumber = hintPrefix(*number).substr(0, 2);
                where = "hint " + lastNumber;
            } else {
                where = "hint row " + std::to_string(hintRow) + " (continuing hint " + lastNumber + ")";
            }
            if (const auto index = conditionOf[hintRow - 1]) visit(where, row, cs[*index]);
        }
    }

    // English hints name both values of their condition exactly as the grid
    // shows them, case aside, so that a player can find the cell from the
    // words.
    void valueNames(const RiddleRecord& rec) {
        forEachHintRow(rec, [&](const std::string& where, const Row& row, const Condition& c) {
            const std::string text = lowerAscii(row.name);
            auto expect = [&](int category, int value) {
                const std::string& name = resolveItem(rec.categoryes, category, value).name;
                if (text.find(lowerAscii(name)) == std::string::npos) report(where + " does not name " + inQuotes(name));
            };
            expect(c.attribute1, c.value1);
            if (isTwoItemAction(c.action)) expect(c.attribute2, c.value2);
            const std::string nameB = isTwoItemAction(c.action) ? resolveItem(rec.categoryes, c.attribute2, c.value2).name : std::string();
            if (auto wrong = englishWordingProblem(row.name, c, resolveItem(rec.categoryes, c.attribute1, c.value1).name, nameB))
                report(where + " " + *wrong);
        });
    }

    // The hints of another language, read back with its word table: both
    // values named by their grid names or the forms the sheet declares, and
    // negation, house, side and distance those of the condition. The question
    // row names every item asked about.
    void otherLanguageHints(const Loaded& r) {
        const RiddleRecord& rec = r.record;
        const auto table = options_.wording->wordTables.find(r.language);
        if (table == options_.wording->wordTables.end()) {
            report("its hints cannot be read back: there is no word table for " + inQuotes(r.language));
            return;
        }
        const auto sheet = options_.wording->sheets.find({r.language, r.number});
        const SheetValues* declared = sheet == options_.wording->sheets.end() ? nullptr : &sheet->second;
        auto words = [&](int category, int value) {
            ValueWords w{resolveItem(rec.categoryes, category, value).name, {}};
            if (declared && declared->names[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value - 1)] == w.name)
                w.forms = declared->forms[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value - 1)];
            return w;
        };
        if (declared) sheetValues(rec, *declared);

        const auto& cs = rec.riddle_model.conditions;
        for (const Condition& q : cs)
            if (q.action == Action::Question && !namesValue(table->second, rec.data[3].name, words(q.attribute1, q.value1)))
                report("the question row does not name " + inQuotes(resolveItem(rec.categoryes, q.attribute1, q.value1).name));
        forEachHintRow(rec, [&](const std::string& where, const Row& row, const Condition& c) {
            const ValueWords a = words(c.attribute1, c.value1);
            const ValueWords b = isTwoItemAction(c.action) ? words(c.attribute2, c.value2) : ValueWords{};
            bool named = true;
            for (const ValueWords* v : {&a, &b}) {
                if (v == &b && !isTwoItemAction(c.action)) continue;
                if (!namesValue(table->second, row.name, *v)) {
                    report(where + " does not name " + inQuotes(v->name) + (v->forms.empty() ? "" : " or a form of it"));
                    named = false;
                }
            }
            if (!named) return;
            if (auto wrong = wordingProblem(table->second, row.name, c, a, b)) report(where + " " + *wrong);
        });
    }

    // The sheet a record was made from names the record's values, and no
    // declared form is the name or a form of another value.
    void sheetValues(const RiddleRecord& rec, const SheetValues& sheet) {
        std::map<std::string, std::string> owner;  // folded word -> value name
        for (std::size_t c = 0; c < 5; ++c)
            for (std::size_t v = 0; v < 5; ++v) {
                const std::string& name = rec.categoryes[c][v + 1].name;
                if (sheet.names[c][v] != name) {
                    report("its sheet names category " + std::to_string(c + 1) + ", value " + std::to_string(v + 1) + " " + inQuotes(sheet.names[c][v]) +
                           ", where the record has " + inQuotes(name) + ": the record is older than its sheet");
                    continue;
                }
                owner.emplace(foldCase(name), name);
            }
        for (std::size_t c = 0; c < 5; ++c)
            for (std::size_t v = 0; v < 5; ++v)
                for (const std::string& form : sheet.forms[c][v]) {
                    const std::string& name = sheet.names[c][v];
                    auto [at, added] = owner.emplace(foldCase(form), name);
                    if (!added && at->second != name)
                        report("the form " + inQuotes(form) + " of " + inQuotes(name) + " is also the name or a form of " + inQuotes(at->second));
                }
    }

    // ASCII letters folded; other bytes (UTF-8 included) kept as they are.
    static std::string lowerAscii(std::string_view s) {
        std::string out(s);
        for (char& ch : out)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return out;
    }

    void model(const RiddleRecord& rec, int number, const RecordFacts& f) {
        const ModelFacts& m = f.model;
        const RiddleModel& model = rec.riddle_model;
        const auto& cs = model.conditions;
        const std::string n = " (riddle " + std::to_string(number) + ")";
        std::map<Action, int> counts;
        for (const Condition& c : cs) ++counts[c.action];
        const int questions = counts[Action::Question];
        const int hintRows = static_cast<int>(cs.size()) - questions;

        if (m.algo && model.algo != *m.algo) report("algo " + inQuotes(model.algo) + " where " + inQuotes(*m.algo) + " is due" + n);
        if (!m.algo && !f.usualAlgos.empty() && std::find(f.usualAlgos.begin(), f.usualAlgos.end(), model.algo) == f.usualAlgos.end())
            report("algo " + inQuotes(model.algo) + " is not the usual " + inQuotes(f.usualAlgos.front()) + " and no fact of riddle " + std::to_string(number) + " allows it");
        const auto& algorithms = facts_.general().algorithms;
        if (auto a = algorithms.find(model.algo); a == algorithms.end()) {
            report("algo " + inQuotes(model.algo) + " names no maker of library models");
        } else {
            for (const auto& [action, k] : counts)
                if (std::find(a->second.begin(), a->second.end(), action) == a->second.end())
                    report(inQuotes(actionName(action)) + " is an action that " + inQuotes(model.algo) + " models never hold");
        }
        if (m.numberRiddle && model.numberRiddle != *m.numberRiddle)
            report("numberRiddle " + std::to_string(model.numberRiddle.value_or(0)) + " where " + std::to_string(*m.numberRiddle) + " is due" + n);

        const auto& g = facts_.general();
        if (m.conditions) {
            if (static_cast<int>(cs.size()) != *m.conditions)
                report(std::to_string(cs.size()) + " conditions where " + std::to_string(*m.conditions) + " are due" + n);
        } else {
            const int lo = std::max(g.conditions.first, f.conditionRange.first);
            const int hi = std::min(g.conditions.second, f.conditionRange.second);
            if (static_cast<int>(cs.size()) < lo || static_cast<int>(cs.size()) > hi)
                report(std::to_string(cs.size()) + " conditions, outside the usual " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        if (m.hintRows) {
            if (hintRows != *m.hintRows) report(std::to_string(hintRows) + " hint rows where " + std::to_string(*m.hintRows) + " are due" + n);
        } else if (hintRows < f.hintRowRange.first || hintRows > f.hintRowRange.second) {
            report(std::to_string(hintRows) + " hint rows, outside the usual " + std::to_string(f.hintRowRange.first) + " to " +
                   std::to_string(f.hintRowRange.second));
        }
        if (questions < g.questions.first || questions > g.questions.second)
            report(std::to_string(questions) + " questions, not " + std::to_string(g.questions.first) + " to " + std::to_string(g.questions.second));
        if (m.questions && questions != *m.questions) report(std::to_string(questions) + " questions where " + std::to_string(*m.questions) + " are due" + n);
        std::vector<int> places;
        for (std::size_t i = 0; i < cs.size(); ++i)
            if (cs[i].action == Action::Question) places.push_back(static_cast<int>(i) + 1);
        if (m.questionsAt && places != *m.questionsAt) report("questions at " + list(places) + " where " + list(*m.questionsAt) + " are due" + n);

        // The usual form of a model.
        int directions = 0;
        for (const auto& [action, k] : counts)
            if (isDirection(action)) directions += k;
        for (const auto& [name, range] : g.actionRanges) {
            const int have = name == "directions" ? directions : counts[*actionFromName(name)];
            if (have < range.first || have > range.second)
                report(std::to_string(have) + " " + (name == "directions" ? std::string("direction") : inQuotes(name)) + " conditions, not " +
                       std::to_string(range.first) + " to " + std::to_string(range.second));
        }
        for (const auto& [action, expected] : m.actions)
            if (counts[action] != expected)
                report(std::to_string(counts[action]) + " " + inQuotes(actionName(action)) + " conditions where " + std::to_string(expected) + " are due" + n);
        if (m.allActionsListed)
            for (const auto& [action, k] : counts)
                if (k && !m.actions.count(action)) report(inQuotes(actionName(action)) + " is an action riddle " + std::to_string(number) + " never holds");
        if (m.uncommonActions) {
            for (Action a : AllActions)
                if (!isCommonAction(a) && counts[a] != (m.uncommonActions->count(a) ? m.uncommonActions->at(a) : 0))
                    report(std::to_string(counts[a]) + " " + inQuotes(actionName(a)) + " conditions where " +
                           std::to_string(m.uncommonActions->count(a) ? m.uncommonActions->at(a) : 0) + " are due" + n);
        } else if (!m.allActionsListed && f.usualUncommonActions) {
            for (const auto& [action, k] : counts)
                if (k && !isCommonAction(action) &&
                    std::find(f.usualUncommonActions->begin(), f.usualUncommonActions->end(), action) == f.usualUncommonActions->end())
                    report(inQuotes(actionName(action)) + " is an action no record of its language holds");
        }
        for (Action a : m.absentActions)
            if (counts[a]) report("holds " + inQuotes(actionName(a)) + ", which riddle " + std::to_string(number) + " never holds");
        for (Action a : m.presentActions)
            if (!counts[a]) report("holds no " + inQuotes(actionName(a)) + " condition" + n);

        for (const ConditionPattern& p : m.fixed) {
            const auto place = placeOf(p, cs);
            if (!place) report("has no " + p.place() + ", which riddle " + std::to_string(number) + " fixes");
            else if (!p.matches(cs[*place]))
                report(p.place() + " is " + describe(cs[*place]) + " where " + p.describe() + " is due" + n);
        }
        std::vector<const Condition*> hints;
        for (const Condition& c : cs)
            if (c.action != Action::Question) hints.push_back(&c);
        for (std::size_t k = 0; k < m.firstHints.size(); ++k) {
            if (k >= hints.size() || !m.firstHints[k].matches(*hints[k]))
                report("hint " + std::to_string(k + 1) + " states " + (k < hints.size() ? describe(*hints[k]) : std::string("nothing")) + " where " +
                       m.firstHints[k].describe() + " is due" + n);
        }
        if (m.oneHouseHouses) {
            std::vector<int> houses;
            for (const Condition& c : cs)
                if (c.action == Action::OneHouse) houses.push_back(c.value2);
            std::vector<int> expected = *m.oneHouseHouses;
            if (!m.oneHouseHousesOrdered) {
                std::sort(houses.begin(), houses.end());
                std::sort(expected.begin(), expected.end());
            }
            if (houses != expected) report("the house conditions name houses " + list(houses) + " where " + list(expected) + " are due" + n);
        }
        if (m.sameCategoryDirections) {
            int same = 0;
            for (const Condition& c : cs)
                if ((isDirection(c.action) || c.action == Action::Near) && c.attribute1 == c.attribute2) ++same;
            if (same != *m.sameCategoryDirections)
                report(std::to_string(same) + " directions join two values of one category where " + std::to_string(*m.sameCategoryDirections) + " are due" + n);
        }
        if (m.identityIndexCategories) {
            std::vector<int> identity;
            for (int c = 1; c <= 5; ++c) {
                bool all = true;
                for (std::size_t k = 1; k < 6; ++k) all = all && rec.categoryes[static_cast<std::size_t>(c - 1)][k].index == static_cast<int>(k) + 1;
                if (all) identity.push_back(c);
            }
            if (identity != *m.identityIndexCategories)
                report("the categories listed in house order (index equal to position) are " + list(identity) + " where " +
                       list(*m.identityIndexCategories) + " are due" + n);
        }

        // Questions and their items.
        std::vector<const Condition*> asked;
        for (const Condition& c : cs)
            if (c.action == Action::Question) asked.push_back(&c);
        if (asked.size() == 2 && (asked[0]->attribute1 == asked[1]->attribute1 || asked[0]->value1 == asked[1]->value1))
            report("the two questions ask about items of one category or one house");
        for (const Condition* q : asked)
            for (std::size_t i = 0; i < cs.size(); ++i) {
                const Condition& c = cs[i];
                if (c.action == Action::Question) continue;
                const bool namesA = c.attribute1 == q->attribute1 && c.value1 == q->value1;
                const bool namesB = isTwoItemAction(c.action) && c.attribute2 == q->attribute1 && c.value2 == q->value1;
                if (namesA || namesB)
                    report("condition " + std::to_string(i + 1) + " names the question item " + std::to_string(q->attribute1) + "/" + std::to_string(q->value1));
            }
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const Condition& c = cs[i];
            if ((c.action == Action::Inside || c.action == Action::InsideNot) && c.attribute1 == c.attribute2)
                report("condition " + std::to_string(i + 1) + " (" + std::string(actionName(c.action)) + ") joins two values of one category");
            for (std::size_t j = 0; j < i; ++j)
                if (relationForm(c).sameAs(relationForm(cs[j])))
                    report("condition " + std::to_string(i + 1) + " states condition " + std::to_string(j + 1) + " again");
        }
    }

    int count(const std::vector<Condition>& cs, DirectionReading reading, int limit) {
        RiddleModel m;
        m.conditions = cs;
        const std::string key = modelKey(m) + (reading == DirectionReading::AnySide ? "~" : "") + std::to_string(limit);
        auto it = counts_.find(key);
        if (it != counts_.end()) return it->second;
        const int n = countSolutions(cs, {.limit = limit, .reading = reading});
        counts_[key] = n;
        return n;
    }

    void solutions(const RiddleModel& model, int number, const ModelFacts& m) {
        const auto& cs = model.conditions;
        const std::string n = " (riddle " + std::to_string(number) + ")";
        const int found = count(cs, DirectionReading::Exact, m.solutions + 1);
        if (found != m.solutions) {
            const std::string have = found > m.solutions ? "more than " + std::to_string(m.solutions) + (m.solutions == 1 ? " solution" : " solutions")
                                                         : std::to_string(found) + (found == 1 ? " solution" : " solutions");
            report(have + " where exactly " + std::to_string(m.solutions) + (m.solutions == 1 ? " is" : " are") + " required" + n);
        } else if (m.solutions == 2 && (!m.secondSolutionSwaps.empty() || m.questionsDifferInSecond)) {
            second(cs, m, n);
        }
        if (m.looseSolutions) {
            const int loose = count(cs, DirectionReading::AnySide, *m.looseSolutions + 1);
            if (loose != *m.looseSolutions)
                report("with the neighbour conditions read as anywhere on their side " + std::string(loose > *m.looseSolutions ? "more than " : "") +
                       std::to_string(std::min(loose, *m.looseSolutions)) + " arrangements where " + std::to_string(*m.looseSolutions) + " are due" + n);
        }
        if (m.minimal && found == 1) {
            bool minimal = true;
            for (std::size_t i = 0; i < cs.size() && minimal; ++i) {
                if (cs[i].action == Action::Question) continue;
                std::vector<Condition> fewer = cs;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                if (count(fewer, DirectionReading::Exact, 2) == 1) minimal = false;
            }
            if (minimal != *m.minimal)
                report(*m.minimal ? "some condition could be dropped with the solution still unique, where every one is needed" + n
                                  : "every condition is needed for the unique solution, where some could be dropped" + n);
        }
    }

    void second(const std::vector<Condition>& cs, const ModelFacts& m, const std::string& n) {
        const Arrangement canonical = canonicalArrangement();
        const Arrangement other = otherSolution(cs).value_or(canonical);
        if (!m.secondSolutionSwaps.empty()) {
            Arrangement expected = canonical;
            for (const ValueSwap& s : m.secondSolutionSwaps)
                std::swap(expected.houseOf[static_cast<std::size_t>(s.category - 1)][static_cast<std::size_t>(s.value1 - 1)],
                          expected.houseOf[static_cast<std::size_t>(s.category - 1)][static_cast<std::size_t>(s.value2 - 1)]);
            if (!(other == expected)) report("the second solution is not the one in which the fixed values trade houses" + n);
        }
        if (m.questionsDifferInSecond)
            for (const Condition& q : cs)
                if (q.action == Action::Question && !answersDiffer(q, canonical, other))
                    report("the question about " + std::to_string(q.attribute1) + "/" + std::to_string(q.value1) +
                           " has the same answer in both solutions" + n);
    }

    void twin(const Loaded& ref, const Loaded& r) {
        file_ = r.file;
        const std::string against = " of " + ref.file;
        const RiddleModel& a = ref.record.riddle_model;
        const RiddleModel& b = r.record.riddle_model;
        bool sameModel = a.algo == b.algo && a.numberRiddle == b.numberRiddle && a.conditions.size() == b.conditions.size();
        for (std::size_t i = 0; sameModel && i < a.conditions.size(); ++i) sameModel = a.conditions[i].sameAs(b.conditions[i]);
        if (!sameModel) report("twin rule: riddle_model differs from the riddle_model" + against);
        bool columnsReported = false;
        for (std::size_t c = 0; c < 5 && !columnsReported; ++c)
            for (std::size_t k = 0; k < 6 && !columnsReported; ++k) {
                const CategoryEntry& x = ref.record.categoryes[c][k];
                const CategoryEntry& y = r.record.categoryes[c][k];
                if (x.category != y.category || x.index != y.index || x.position != y.position) {
                    report("twin rule: categoryes, category " + std::to_string(c + 1) + ", entry " + std::to_string(k + 1) + ": index " +
                           std::to_string(y.index) + " where " + ref.file + " has " + std::to_string(x.index));
                    columnsReported = true;
                }
            }
        if (ref.record.data.size() != r.record.data.size()) {
            report("twin rule: " + std::to_string(r.record.data.size()) + " rows where " + ref.file + " has " + std::to_string(ref.record.data.size()));
        } else {
            for (std::size_t i = 0; i < r.record.data.size(); ++i) {
                const Row& x = ref.record.data[i];
                const Row& y = r.record.data[i];
                if (x.category != y.category || x.checkbox != y.checkbox ||
                    (x.checkbox && hintNumber(x.name) != hintNumber(y.name))) {
                    report("twin rule: row " + std::to_string(i + 1) + " differs in its kind or hint number from row " + std::to_string(i + 1) + against);
                    break;
                }
            }
        }
        if (ref.record.priceInEffect() != r.record.priceInEffect())
            report("twin rule: price " + std::to_string(r.record.priceInEffect()) + " where " + ref.file + " has " + std::to_string(ref.record.priceInEffect()));
        if (ref.record.titleCategoryes.has_value() != r.record.titleCategoryes.has_value())
            report("twin rule: titleCategoryes present in one twin only");
        if (ref.language == "en")
            for (int c : facts_.forRecord(r.language, r.number).namesAsEnglish)
                for (std::size_t k = 1; c >= 1 && c <= 5 && k < 6; ++k) {
                    const std::string& mine = r.record.categoryes[static_cast<std::size_t>(c - 1)][k].name;
                    const std::string& english = ref.record.categoryes[static_cast<std::size_t>(c - 1)][k].name;
                    if (mine != english)
                        report("category " + std::to_string(c) + ", value " + std::to_string(k) + " " + inQuotes(mine) + " is not the English name " +
                               inQuotes(english));
                }
    }

    const RiddleFacts& facts_;
    const CheckOptions& options_;
    std::vector<CheckProblem>& problems_;
    std::string file_;
    std::map<std::string, int> counts_;
};

}  // namespace

std::optional<std::string> nonPlaceSideWord(std::string_view sentence) {
    // Lower-case words of ASCII letters (a hyphen or apostrophe inside a word
    // keeps it whole: "left-hand", "o'clock").
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= sentence.size(); ++i) {
        const char ch = i < sentence.size() ? sentence[i] : ' ';
        const bool letter = std::isalpha(static_cast<unsigned char>(ch)) != 0;
        const bool joiner = (ch == '-' || ch == '\'') && !word.empty() && i + 1 < sentence.size() &&
                            std::isalpha(static_cast<unsigned char>(sentence[i + 1])) != 0;
        if (letter || joiner) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    auto in = [](const std::string& w, std::initializer_list<const char*> list) {
        return std::any_of(list.begin(), list.end(), [&](const char* x) { return w == x; });
    };
    auto at = [&](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < words.size() ? words[i] : none;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w != "left" && w != "right") continue;
        const std::string& next = at(i + 1);
        // "left of", "right of" (but not "right of way").
        if (next == "of" && at(i + 2) != "way") continue;
        // "from left to right", "right to left".
        if (next == "to" && (at(i + 2) == "left" || at(i + 2) == "right")) continue;
        if (i >= 2 && at(i - 1) == "to" && (at(i - 2) == "left" || at(i - 2) == "right")) continue;
        // "the left end", "its right neighbour".
        if (in(next, {"side", "end", "edge", "neighbour", "neighbours", "neighbor", "neighbors", "corner", "half", "column"})) continue;
        // "further left", "farthest right".
        if (i >= 1 && in(at(i - 1), {"further", "farther", "furthest", "farthest"})) continue;
        // "to the left", "on her far right", "from the left".
        std::size_t back = i;
        while (back >= 1 && in(at(back - 1), {"far", "very", "extreme", "immediate"})) --back;
        // Unless a noun makes the word another side's: "on the left wing",
        // "in her right hand", "the right answer".
        const bool otherSense = in(next, {"wing", "winger", "back", "hand", "hands", "foot", "feet", "arm", "arms", "leg", "legs", "eye",
                                          "eyes", "ear", "ears", "shoulder", "knee", "glove", "boot", "shoe", "lane", "bank", "turn",
                                          "answer", "way", "time", "thing", "one", "choice", "moment", "track", "angle", "hook", "field"});
        if (!otherSense && back >= 2 && in(at(back - 1), {"the", "its", "his", "her", "their", "your"}) &&
            in(at(back - 2), {"to", "on", "at", "from", "towards", "toward"}))
            continue;
        std::string quoted = "\"";
        if (i >= 1) quoted += at(i - 1) + " ";
        quoted += w;
        if (!next.empty()) quoted += " " + next;
        return quoted + "\"";
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, int>> parseRecordFileName(std::string_view name) {
    constexpr std::string_view prefix = "riddle_";
    constexpr std::string_view suffix = ".json";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto underscore = middle.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view language = middle.substr(0, underscore);
    const std::string_view digits = middle.substr(underscore + 1);
    if (!isLanguageId(language) || digits.empty() || digits.size() > 3 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    const int number = std::stoi(std::string(digits));
    if (number < 1 || number > CountRiddles) return std::nullopt;
    return std::pair(std::string(language), number);
}

std::vector<CheckProblem> checkLibrary(const std::vector<RecordFile>& files, const RiddleFacts& facts, const CheckOptions& options) {
    std::vector<CheckProblem> problems;
    Checker checker(facts, options, problems);
    std::vector<Loaded> loaded;
    loaded.reserve(files.size());
    std::set<std::pair<std::string, int>> present;
    for (const RecordFile& f : files) {
        auto address = parseRecordFileName(f.fileName);
        if (!address) {
            checker.report(f.fileName, "is not a record file name riddle_<language>_<number>.json with one of the twelve language ids and a number 1..331");
            continue;
        }
        present.insert(*address);
        auto decoded = decodeLibraryRecordText(f.text);
        if (!decoded) {
            checker.report(f.fileName, decoded.error());
            continue;
        }
        loaded.push_back({f.fileName, address->first, address->second, std::move(decoded).value()});
    }
    std::sort(loaded.begin(), loaded.end(), [](const Loaded& a, const Loaded& b) {
        return std::pair(a.number, a.language) < std::pair(b.number, b.language);
    });

    for (const Loaded& r : loaded) checker.record(r);

    // Twins, number by number.
    for (std::size_t i = 0; i < loaded.size();) {
        std::size_t j = i;
        std::vector<const Loaded*> same;
        while (j < loaded.size() && loaded[j].number == loaded[i].number) same.push_back(&loaded[j++]);
        if (same.size() > 1) checker.twins(same);
        i = j;
    }

    auto find = [&](const std::string& language, int number) -> const Loaded* {
        for (const Loaded& r : loaded)
            if (r.language == language && r.number == number) return &r;
        return nullptr;
    };
    for (const Loaded& r : loaded) {
        const ModelFacts m = facts.forNumber(r.number);
        if (m.sameConditionsAs && *m.sameConditionsAs > r.number)
            if (const Loaded* other = find(r.language, *m.sameConditionsAs)) checker.sameConditions(r, *other);
    }

    for (const LanguageFacts& lang : facts.languages()) {
        auto listed = [&](int n) {
            return std::any_of(lang.numbers.begin(), lang.numbers.end(), [&](const auto& r) { return n >= r.first && n <= r.second; });
        };
        if (lang.onlyListed)
            for (const Loaded& r : loaded)
                if (r.language == lang.language && !listed(r.number))
                    checker.report(r.file, "the library holds no record of riddle " + std::to_string(r.number) + " in " + inQuotes(lang.language));
        if (options.requireComplete)
            for (const auto& range : lang.numbers)
                for (int n = range.first; n <= range.second; ++n)
                    if (!present.count({lang.language, n}))
                        checker.report("riddle_" + lang.language + "_" + std::to_string(n) + ".json", "is missing");
        for (const ActionTotals& t : facts.totals()) {
            std::vector<const Loaded*> range;
            for (int n = t.from; n <= t.to; ++n)
                if (const Loaded* r = find(lang.language, n)) range.push_back(r);
            if (static_cast<int>(range.size()) == t.to - t.from + 1) checker.totals(lang.language, t, range);
        }
    }
    return problems;
}

std::string formatProblem(const CheckProblem& problem) { return problem.file + ": " + problem.message; }

}  // namespace riddles
