#include "contentcheck/RiddleFacts.hpp"

#include <algorithm>
#include <regex>

#include "lib/riddles/JsonText.hpp"

namespace riddles {

namespace {

using json = nlohmann::ordered_json;
using Problem = std::optional<std::string>;

Problem asInt(const json& v, int& out) {
    if (!v.is_number_integer()) return std::string("is not a whole number");
    out = v.get<int>();
    return std::nullopt;
}

Problem asInts(const json& v, std::vector<int>& out) {
    if (!v.is_array()) return std::string("is not a list");
    out.clear();
    for (const json& x : v) {
        int i = 0;
        if (auto p = asInt(x, i)) return p;
        out.push_back(i);
    }
    return std::nullopt;
}

Problem asRange(const json& v, std::pair<int, int>& out) {
    std::vector<int> r;
    if (auto p = asInts(v, r)) return p;
    if (r.size() != 2 || r[0] > r[1]) return std::string("is not a range [from, to]");
    out = {r[0], r[1]};
    return std::nullopt;
}

Problem asBool(const json& v, bool& out) {
    if (!v.is_boolean()) return std::string("is not true or false");
    out = v.get<bool>();
    return std::nullopt;
}

Problem asString(const json& v, std::string& out) {
    if (!v.is_string()) return std::string("is not a text");
    out = v.get<std::string>();
    return std::nullopt;
}

Problem asStrings(const json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return std::string("is not a list");
    out.clear();
    for (const json& x : v) {
        std::string s;
        if (auto p = asString(x, s)) return p;
        out.push_back(s);
    }
    return std::nullopt;
}

Problem asAction(const json& v, Action& out) {
    std::string name;
    if (auto p = asString(v, name)) return p;
    auto a = actionFromName(name);
    if (!a) return "names no action: \"" + name + "\"";
    out = *a;
    return std::nullopt;
}

Problem asActions(const json& v, std::vector<Action>& out) {
    if (!v.is_array()) return std::string("is not a list");
    out.clear();
    for (const json& x : v) {
        Action a{};
        if (auto p = asAction(x, a)) return p;
        out.push_back(a);
    }
    return std::nullopt;
}

Problem asActionCounts(const json& v, std::map<Action, int>& out) {
    if (!v.is_object()) return std::string("is not an object");
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        auto a = actionFromName(it.key());
        if (!a) return "names no action: \"" + it.key() + "\"";
        int n = 0;
        if (auto p = asInt(it.value(), n)) return it.key() + " " + *p;
        out[*a] = n;
    }
    return std::nullopt;
}

Problem asItem(const json& v, std::pair<int, int>& out) {
    std::vector<int> r;
    if (auto p = asInts(v, r)) return p;
    if (r.size() != 2) return std::string("is not an item [category, value]");
    out = {r[0], r[1]};
    return std::nullopt;
}

Problem asPattern(const json& v, ConditionPattern& out) {
    if (!v.is_object()) return std::string("is not an object");
    out = {};
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        Problem p;
        int i = 0;
        if (k == "action") {
            Action a{};
            p = asAction(it.value(), a);
            out.action = a;
        } else if (k == "actions") {
            p = asActions(it.value(), out.anyOf);
        } else if (k == "sameCategory") {
            bool b = false;
            p = asBool(it.value(), b);
            out.sameCategory = b;
        } else if (k == "names") {
            std::pair<int, int> item;
            p = asItem(it.value(), item);
            out.names = item;
        } else if (k == "condition" || k == "hint" || k == "question" || k == "attribute1" || k == "value1" || k == "attribute2" ||
                   k == "value2" || k == "namesCategory") {
            p = asInt(it.value(), i);
            std::optional<int>& field = k == "condition"    ? out.condition
                                        : k == "hint"       ? out.hint
                                        : k == "question"   ? out.question
                                        : k == "attribute1" ? out.attribute1
                                        : k == "value1"     ? out.value1
                                        : k == "attribute2" ? out.attribute2
                                        : k == "value2"     ? out.value2
                                                            : out.namesCategory;
            field = i;
        } else {
            return "has the unknown field \"" + k + "\"";
        }
        if (p) return k + " " + *p;
    }
    return std::nullopt;
}

// "matches" or "notMatches", which must be a valid pattern.
Problem asTextPattern(const json& v, TextPattern& out) {
    const bool has = v.contains("matches");
    const bool hasNot = v.contains("notMatches");
    if (has == hasNot) return std::string("needs exactly one of matches and notMatches");
    if (auto p = asString(v[has ? "matches" : "notMatches"], out.pattern)) return std::string(has ? "matches " : "notMatches ") + *p;
    out.negated = hasNot;
    try {
        std::regex check(out.pattern);
    } catch (const std::regex_error&) {
        return "holds a pattern that does not compile: " + out.pattern;
    }
    return std::nullopt;
}

// The fields of an object beside its text pattern, each of them known.
Problem onlyFields(const json& v, std::initializer_list<const char*> fields) {
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "matches" || it.key() == "notMatches") continue;
        if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return it.key() == f; }))
            return "has the unknown field \"" + it.key() + "\"";
    }
    return std::nullopt;
}

// A list of objects, each with its known fields and a text pattern; `parse`
// reads the fields beside the pattern.
template <class Fact, class Parse>
Problem asTextFactList(const json& v, std::initializer_list<const char*> fields, std::vector<Fact>& out, Parse parse) {
    if (!v.is_array()) return std::string("is not a list");
    for (const json& x : v) {
        if (!x.is_object()) return std::string("holds an entry that is not an object");
        if (auto p = onlyFields(x, fields)) return p;
        Fact f;
        if (auto p = parse(x, f)) return p;
        if (auto p = asTextPattern(x, f.text)) return p;
        out.push_back(f);
    }
    return std::nullopt;
}

Problem asCategory(const json& x, int& out) {
    if (!x.contains("category")) return std::string("holds an entry that names no category");
    if (auto p = asInt(x["category"], out)) return "category " + *p;
    if (out < 1 || out > 5) return std::string("holds a category out of range");
    return std::nullopt;
}

Problem asValueFacts(const json& v, std::vector<ValueFact>& out) {
    return asTextFactList(v, {"category", "value", "count"}, out, [](const json& x, ValueFact& f) -> Problem {
        if (auto p = asCategory(x, f.category)) return p;
        int i = 0;
        if (x.contains("value")) {
            if (auto p = asInt(x["value"], i)) return "value " + *p;
            f.value = i;
        }
        if (x.contains("count")) {
            if (auto p = asInt(x["count"], i)) return "count " + *p;
            f.count = i;
        }
        if ((f.value && (*f.value < 1 || *f.value > 5)) || (f.count && (*f.count < 0 || *f.count > 5)))
            return std::string("holds an entry out of range");
        if (f.value && f.count) return std::string("holds an entry with both a value and a count");
        return std::nullopt;
    });
}

Problem asTitleFacts(const json& v, std::vector<TitleFact>& out) {
    return asTextFactList(v, {"category"}, out, [](const json& x, TitleFact& f) { return asCategory(x, f.category); });
}

Problem asTextFacts(const json& v, std::vector<TextFact>& out) {
    return asTextFactList(v, {"row", "hint", "rows"}, out, [](const json& x, TextFact& f) -> Problem {
        const int given = static_cast<int>(x.contains("row")) + static_cast<int>(x.contains("hint")) + static_cast<int>(x.contains("rows"));
        if (given != 1) return std::string("holds an entry that does not name exactly one of row, hint and rows");
        if (x.contains("rows")) {
            std::string which;
            if (auto p = asString(x["rows"], which)) return "rows " + *p;
            if (which != "all" && which != "hints") return std::string("rows is neither \"all\" nor \"hints\"");
            f.rows = which == "all" ? TextFact::Rows::All : TextFact::Rows::Hints;
            return std::nullopt;
        }
        f.rows = x.contains("row") ? TextFact::Rows::One : TextFact::Rows::Hint;
        if (auto p = asInt(x[x.contains("row") ? "row" : "hint"], f.at)) return p;
        if (f.at < 1) return std::string("holds a row number below 1");
        return std::nullopt;
    });
}

Problem asPatterns(const json& v, std::vector<ConditionPattern>& out) {
    if (!v.is_array()) return std::string("is not a list");
    out.clear();
    for (const json& x : v) {
        ConditionPattern c;
        if (auto p = asPattern(x, c)) return p;
        out.push_back(c);
    }
    return std::nullopt;
}

// Writes the fields of one row into `f`; `number` resolves numberRiddleOffset.
Problem apply(const json& row, int number, RecordFacts& f) {
    ModelFacts& m = f.model;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        Problem p;
        int i = 0;
        bool b = false;
        std::string s;
        std::vector<int> ints;
        if (k == "riddle" || k == "riddles" || k == "language" || k == "note" || k == "numbers" || k == "onlyListed") continue;
        if (k == "algo") { p = asString(v, s); m.algo = s; }
        else if (k == "numberRiddle") { p = asInt(v, i); m.numberRiddle = i; }
        else if (k == "numberRiddleOffset") { p = asInt(v, i); m.numberRiddle = number + i; }
        else if (k == "conditions") { p = asInt(v, i); m.conditions = i; }
        else if (k == "hintRows") { p = asInt(v, i); m.hintRows = i; }
        else if (k == "questionsAt") { p = asInts(v, ints); m.questionsAt = ints; }
        else if (k == "questions") { p = asInt(v, i); m.questions = i; }
        else if (k == "actions") p = asActionCounts(v, m.actions);
        else if (k == "allActionsListed") p = asBool(v, m.allActionsListed);
        else if (k == "uncommonActions") { std::map<Action, int> u; p = asActionCounts(v, u); m.uncommonActions = u; }
        else if (k == "absentActions") p = asActions(v, m.absentActions);
        else if (k == "presentActions") p = asActions(v, m.presentActions);
        else if (k == "fixed") {
            p = asPatterns(v, m.fixed);
            if (!p && std::any_of(m.fixed.begin(), m.fixed.end(), [](const ConditionPattern& c) {
                    return static_cast<int>(c.condition.has_value()) + static_cast<int>(c.hint.has_value()) + static_cast<int>(c.question.has_value()) != 1;
                }))
                p = std::string("needs exactly one of condition, hint and question in every entry");
        }
        else if (k == "firstHints") p = asPatterns(v, m.firstHints);
        else if (k == "oneHouseHouses") { p = asInts(v, ints); m.oneHouseHouses = ints; }
        else if (k == "oneHouseHousesOrdered") p = asBool(v, m.oneHouseHousesOrdered);
        else if (k == "sameCategoryDirections") { p = asInt(v, i); m.sameCategoryDirections = i; }
        else if (k == "identityIndexCategories") { p = asInts(v, ints); m.identityIndexCategories = ints; }
        else if (k == "priceInEffect") { p = asInt(v, i); m.priceInEffect = i; }
        else if (k == "solutions") p = asInt(v, m.solutions);
        else if (k == "secondSolutionSwaps") {
            if (!v.is_array()) p = std::string("is not a list");
            m.secondSolutionSwaps.clear();
            for (const json& x : v) {
                if (p) break;
                p = asInts(x, ints);
                if (!p && ints.size() != 3) p = std::string("holds an entry that is not [category, value, value]");
                if (!p) m.secondSolutionSwaps.push_back({ints[0], ints[1], ints[2]});
            }
        }
        else if (k == "questionsDifferInSecond") p = asBool(v, m.questionsDifferInSecond);
        else if (k == "looseSolutions") { p = asInt(v, i); m.looseSolutions = i; }
        else if (k == "minimal") { p = asBool(v, b); m.minimal = b; }
        else if (k == "sameConditionsAs") { p = asInt(v, i); m.sameConditionsAs = i; }
        else if (k == "continuationRows") p = asInts(v, m.continuationRows);
        else if (k == "conditionRange") p = asRange(v, f.conditionRange);
        else if (k == "hintRowRange") p = asRange(v, f.hintRowRange);
        else if (k == "usualAlgos") p = asStrings(v, f.usualAlgos);
        else if (k == "usualUncommonActions") { std::vector<Action> a; p = asActions(v, a); f.usualUncommonActions = a; }
        else if (k == "title") { p = asString(v, s); f.title = s; }
        else if (k == "questionHeadings") p = asStrings(v, f.questionHeadings);
        else if (k == "hintsHeadings") p = asStrings(v, f.hintsHeadings);
        else if (k == "questionMarks") p = asBool(v, f.questionMarks);
        else if (k == "videoTutorialURL") p = asBool(v, f.videoTutorialURL);
        else if (k == "priceKey") {
            p = asString(v, s);
            if (!p && s != "present" && s != "absent") p = std::string("is neither \"present\" nor \"absent\"");
            f.priceKey = s == "present";
        }
        else if (k == "keys") p = asStrings(v, f.keys);
        else if (k == "keysAnywhere") p = asStrings(v, f.keysAnywhere);
        else if (k == "conditionKeys") {
            p = asString(v, s);
            if (!p && s != "attribute1First" && s != "actionFirst") p = std::string("is neither \"attribute1First\" nor \"actionFirst\"");
            f.conditionKeys = s == "actionFirst" ? std::vector<std::string>{"action", "attribute1", "attribute2", "value1", "value2"}
                                                 : std::vector<std::string>{"attribute1", "value1", "attribute2", "value2", "action"};
        }
        else if (k == "values") p = asValueFacts(v, f.values);
        else if (k == "titles") p = asTitleFacts(v, f.titles);
        else if (k == "texts") p = asTextFacts(v, f.texts);
        else if (k == "introductionListsValues") { p = asBool(v, b); f.introductionListsValues = b; }
        else if (k == "namesAsEnglish") {
            p = asInts(v, ints);
            f.namesAsEnglish.insert(f.namesAsEnglish.end(), ints.begin(), ints.end());
        }
        else return "has the unknown field \"" + k + "\"";
        if (p) return k + " " + *p;
    }
    return std::nullopt;
}

Problem readNumbers(const json& row, std::pair<int, int>& out) {
    if (auto r = row.find("riddle"); r != row.end()) {
        int n = 0;
        if (auto p = asInt(*r, n)) return "riddle " + *p;
        out = {n, n};
        return std::nullopt;
    }
    if (auto r = row.find("riddles"); r != row.end()) return asRange(*r, out);
    return std::string("names no riddle number (\"riddle\" or \"riddles\")");
}

std::string rowName(const json& row) {
    if (row.contains("riddle")) return "row of riddle " + row["riddle"].dump();
    if (row.contains("riddles")) return "row of riddles " + row["riddles"].dump();
    return "row";
}

}  // namespace

bool ConditionPattern::matches(const Condition& c) const {
    if (action && c.action != *action) return false;
    if (!action && !anyOf.empty() && std::find(anyOf.begin(), anyOf.end(), c.action) == anyOf.end()) return false;
    if (attribute1 && c.attribute1 != *attribute1) return false;
    if (value1 && c.value1 != *value1) return false;
    if (attribute2 && c.attribute2 != *attribute2) return false;
    if (value2 && c.value2 != *value2) return false;
    if (sameCategory && (c.attribute1 == c.attribute2) != *sameCategory) return false;
    const bool twoItems = isTwoItemAction(c.action);
    if (names && !(c.attribute1 == names->first && c.value1 == names->second) &&
        !(twoItems && c.attribute2 == names->first && c.value2 == names->second))
        return false;
    if (namesCategory && c.attribute1 != *namesCategory && !(twoItems && c.attribute2 == *namesCategory)) return false;
    return true;
}

std::string ConditionPattern::describe() const {
    std::string s;
    if (action) {
        s += '"';
        s += actionName(*action);
        s += '"';
    } else if (!anyOf.empty()) {
        for (std::size_t i = 0; i < anyOf.size(); ++i) s += std::string(i ? " or \"" : "\"") + std::string(actionName(anyOf[i])) + "\"";
    } else {
        s = "a condition";
    }
    if (attribute1) s += " attribute1 " + std::to_string(*attribute1);
    if (value1) s += " value1 " + std::to_string(*value1);
    if (attribute2) s += " attribute2 " + std::to_string(*attribute2);
    if (value2) s += " value2 " + std::to_string(*value2);
    if (sameCategory) s += *sameCategory ? " within one category" : " across two categories";
    if (names) s += " naming " + std::to_string(names->first) + "/" + std::to_string(names->second);
    if (namesCategory) s += " naming a value of category " + std::to_string(*namesCategory);
    return s;
}

std::string ConditionPattern::place() const {
    if (hint) return "hint " + std::to_string(*hint);
    if (question) return "question " + std::to_string(*question);
    return "condition " + std::to_string(condition.value_or(0));
}

bool TextPattern::holds(const std::string& text) const {
    try {
        return std::regex_search(text, std::regex(pattern)) != negated;
    } catch (const std::regex_error&) {
        return false;
    }
}

std::string TextPattern::describe() const { return std::string(negated ? "must not match " : "must match ") + pattern; }

Result<RiddleFacts> RiddleFacts::fromJsonText(std::string_view text) {
    auto parsed = parseJsonText(text);
    if (!parsed) return Failure{"facts table: " + parsed.error()};
    const json& j = parsed.value();
    if (!j.is_object()) return Failure{"facts table: not a JSON object"};
    RiddleFacts facts;

    if (auto g = j.find("general"); g != j.end()) {
        for (auto it = g->begin(); it != g->end(); ++it) {
            const std::string& k = it.key();
            Problem p;
            GeneralFacts& gf = facts.general_;
            if (k == "conditions") p = asRange(it.value(), gf.conditions);
            else if (k == "questions") p = asRange(it.value(), gf.questions);
            else if (k == "hintRowsAtMost") p = asInt(it.value(), gf.hintRowsAtMost);
            else if (k == "prices") p = asInts(it.value(), gf.prices);
            else if (k == "videoLink") { std::string s; p = asString(it.value(), s); gf.videoLink = s; }
            else if (k == "videoLinks") p = asStrings(it.value(), gf.videoLinks);
            else if (k == "actionRanges") {
                if (!it.value().is_object()) p = std::string("is not an object");
                else
                    for (auto r = it.value().begin(); r != it.value().end() && !p; ++r) {
                        if (r.key() != "directions" && !actionFromName(r.key())) p = "names no action: \"" + r.key() + "\"";
                        else p = asRange(r.value(), gf.actionRanges[r.key()]);
                    }
            } else if (k == "algorithms") {
                if (!it.value().is_object()) p = std::string("is not an object");
                else
                    for (auto r = it.value().begin(); r != it.value().end() && !p; ++r) p = asActions(r.value(), gf.algorithms[r.key()]);
            } else if (k != "note") {
                p = "has the unknown field \"" + k + "\"";
            }
            if (p) return Failure{"facts table: general: " + k + " " + *p};
        }
    }

    if (auto langs = j.find("languages"); langs != j.end()) {
        if (!langs->is_array()) return Failure{"facts table: languages is not a list"};
        for (const json& l : *langs) {
            LanguageFacts lf;
            if (!l.is_object() || !l.contains("language") || !l["language"].is_string())
                return Failure{"facts table: a language entry names no language"};
            lf.language = l["language"].get<std::string>();
            if (auto n = l.find("numbers"); n != l.end()) {
                if (!n->is_array()) return Failure{"facts table: " + lf.language + ": numbers is not a list"};
                for (const json& x : *n) {
                    std::pair<int, int> r;
                    if (x.is_number_integer()) r = {x.get<int>(), x.get<int>()};
                    else if (auto p = asRange(x, r)) return Failure{"facts table: " + lf.language + ": numbers " + *p};
                    lf.numbers.push_back(r);
                }
            }
            if (auto o = l.find("onlyListed"); o != l.end())
                if (auto p = asBool(*o, lf.onlyListed)) return Failure{"facts table: " + lf.language + ": onlyListed " + *p};
            RecordFacts scratch;
            if (auto p = apply(l, 1, scratch)) return Failure{"facts table: language " + lf.language + ": " + *p};
            facts.languageDefaults_[lf.language] = l;
            facts.languageList_.push_back(lf);
        }
    }

    if (auto rows = j.find("riddles"); rows != j.end()) {
        if (!rows->is_array()) return Failure{"facts table: riddles is not a list"};
        for (const json& row : *rows) {
            if (!row.is_object()) return Failure{"facts table: a riddle row is not an object"};
            std::pair<int, int> numbers;
            if (auto p = readNumbers(row, numbers)) return Failure{"facts table: " + *p};
            if (row.contains("language") && !row["language"].is_string())
                return Failure{"facts table: " + rowName(row) + ": language is not a text"};
            RecordFacts scratch;
            if (auto p = apply(row, numbers.first, scratch)) return Failure{"facts table: " + rowName(row) + ": " + *p};
            facts.rows_.push_back({numbers, row});
        }
    }

    if (auto sets = j.find("totals"); sets != j.end()) {
        if (!sets->is_array()) return Failure{"facts table: totals is not a list"};
        for (const json& s : *sets) {
            ActionTotals t;
            std::pair<int, int> numbers;
            if (!s.is_object()) return Failure{"facts table: a totals row is not an object"};
            if (auto p = readNumbers(s, numbers)) return Failure{"facts table: totals: " + *p};
            t.from = numbers.first;
            t.to = numbers.second;
            if (!s.contains("actions")) return Failure{"facts table: totals row names no actions"};
            if (auto p = asActionCounts(s["actions"], t.totals)) return Failure{"facts table: totals: actions " + *p};
            facts.totals_.push_back(t);
        }
    }
    return facts;
}

RecordFacts RiddleFacts::forRecord(std::string_view language, int number) const {
    RecordFacts f;
    if (auto d = languageDefaults_.find(language); d != languageDefaults_.end()) (void)apply(d->second, number, f);
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [numbers, row] : rows_) {
            if (number < numbers.first || number > numbers.second) continue;
            const bool scoped = row.contains("language");
            if (pass == 0 && scoped) continue;
            if (pass == 1 && (!scoped || row["language"].get<std::string>() != language)) continue;
            (void)apply(row, number, f);
        }
    return f;
}

}  // namespace riddles
