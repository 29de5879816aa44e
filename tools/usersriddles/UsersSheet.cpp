#include "UsersSheet.hpp"

#include <cmath>
#include <map>
#include <set>

#include "Deduction.hpp"
#include "Realiser.hpp"
#include "Md5.hpp"
#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/SolutionCounter.hpp"

namespace usersriddles {

using json = nlohmann::ordered_json;
using riddles::Action;
using riddles::Failure;

namespace {

// The hint rows a users' riddle holds, as in the library.
constexpr int FewestHints = 14;
constexpr int MostHints = 18;

std::optional<std::string> requiredText(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) return std::string(key) + " is missing or not a text";
    out = it->get<std::string>();
    return std::nullopt;
}

std::string itemName(const riddles::CategoryTable& table, int category, int value) {
    const auto& entry = table[static_cast<std::size_t>(category - 1)][static_cast<std::size_t>(value)];
    return "\"" + entry.name + "\"";
}

}  // namespace

riddles::Result<UsersPart> decodeUsersPart(const json& sheet) {
    if (!sheet.is_object()) return Failure{"the sheet is not a JSON object"};
    UsersPart p;
    if (!sheet.contains("number") || !sheet["number"].is_number_integer() || sheet["number"].get<int>() < 1)
        return Failure{"number is missing or not a list number from 1"};
    p.number = sheet["number"].get<int>();
    if (auto e = requiredText(sheet, "language", p.lang)) return Failure{*e};
    if (!riddles::isLanguageId(p.lang)) return Failure{"language \"" + p.lang + "\" is not one of the twelve language ids"};
    if (auto e = requiredText(sheet, "title", p.title)) return Failure{*e};
    if (auto e = requiredText(sheet, "author", p.author)) return Failure{*e};
    if (auto e = requiredText(sheet, "version", p.version)) return Failure{*e};
    if (auto r = sheet.find("rating_avg"); r != sheet.end()) {
        if (!r->is_number() || r->get<double>() < 0 || r->get<double>() > 5) return Failure{"rating_avg is not a number from 0 to 5"};
        p.ratingAvg = r->get<double>();
    }
    if (auto r = sheet.find("rating_qty"); r != sheet.end()) {
        if (!r->is_number_integer() || r->get<int>() < 0) return Failure{"rating_qty is not a whole number from 0"};
        p.ratingQty = r->get<int>();
    }
    // An average with no ratings behind it, or ratings without an average, is no rating.
    if (p.ratingAvg.has_value() != p.ratingQty.has_value() || (p.ratingQty && *p.ratingQty == 0 && *p.ratingAvg != 0))
        return Failure{"rating_avg and rating_qty go together (an average of 0 for no ratings)"};
    if (auto e = sheet.find("editLink"); e != sheet.end()) {
        if (!e->is_boolean()) return Failure{"editLink is not true or false"};
        p.editLink = e->get<bool>();
    }
    if (auto g = sheet.find("generateTexts"); g != sheet.end() && g->is_object()) {
        if (p.lang == "en") return Failure{"generateTexts: an English sheet's patterns are made from its phrasing; it holds true or false"};
        auto decoded = riddles::decodeSentencePatterns(*g);
        if (!decoded) return Failure{"generateTexts: " + decoded.error()};
        p.patterns = riddles::encodeSentencePatterns(decoded.value());
    }
    return p;
}

riddles::Result<json> riddlemakeSheet(const json& sheet, const UsersPart& part) {
    json out = sheet;
    json facts = out.value("facts", json::object());
    if (!facts.is_object()) return Failure{"facts is not an object"};
    if (facts.value("algo", std::string("head")) != "head") return Failure{"facts: a users' riddle is hand-made, its algo is \"head\""};
    facts["algo"] = "head";
    if (!facts.contains("numberRiddle")) facts["numberRiddle"] = part.number;
    out["facts"] = facts;
    if (part.lang != "en") {
        if (out.contains("generateTexts") && !out["generateTexts"].is_object())
            return Failure{"generateTexts: a sheet in another language than English writes its sentence patterns itself"};
        // The realiser's patterns are English: the sheet's own take their place.
        out["generateTexts"] = false;
        // The realiser's English is replaced by the sheet's own sentences; it
        // needs some phrasing to run.
        if (auto cats = out.find("categories"); cats != out.end() && cats->is_array())
            for (json& c : *cats)
                if (c.is_object()) {
                    if (!c.contains("noun")) c["noun"] = "#value";
                    if (!c.contains("is")) c["is"] = "#value";
                    if (!c.contains("isNot")) c["isNot"] = "#value";
                }
    }
    return out;
}

riddles::Result<riddles::RiddleFacts> usersFacts(const json& libraryFacts) {
    if (!libraryFacts.is_object() || !libraryFacts.contains("general")) return Failure{"the facts table holds no general facts"};
    const json only{{"general", libraryFacts["general"]}};
    return riddles::RiddleFacts::fromJsonText(only.dump());
}

std::string usersRiddleHash(const UsersPart& part) { return md5Hex(part.author + "\n" + part.title); }

json usersRiddleFile(const json& record, const UsersPart& part, const std::string& hash) {
    json file = record;
    if (part.patterns) file["generateTexts"] = *part.patterns;
    file["hash"] = hash;
    file["author"] = part.author;
    file["version"] = part.version;
    return file;
}

json listEntry(const UsersPart& part, const std::string& hash, const std::string& editUrl) {
    json e = json::object();
    e["number"] = part.number;
    e["lang"] = part.lang;
    e["title"] = part.title;
    e["author"] = part.author;
    e["hash"] = hash;
    e["version"] = part.version;
    if (part.editLink) e["edit_url"] = editUrl;
    // A whole average is written without a decimal point, as the list shows it.
    if (part.ratingAvg) e["rating_avg"] = std::floor(*part.ratingAvg) == *part.ratingAvg ? json(static_cast<int>(*part.ratingAvg)) : json(*part.ratingAvg);
    if (part.ratingQty) e["rating_qty"] = *part.ratingQty;
    return e;
}

std::vector<std::string> fileProblems(const json& file, const riddlemake::Sheet& sheet) {
    std::vector<std::string> problems;
    auto decoded = riddles::decodeUsersRiddleFile(file);
    if (!decoded) return {"the file does not decode as a users' riddle file: " + decoded.error()};
    const riddles::RiddleRecord& r = decoded.value().record;
    const auto& conditions = r.riddle_model.conditions;

    if (riddles::countSolutions(conditions, {.limit = 2}) != 1) problems.push_back("the model has more than one solution");
    else if (!riddlemake::deduce(conditions).solved) problems.push_back("the model cannot be solved without guessing");

    const int hints = riddles::nonQuestionCount(conditions);
    if (hints < FewestHints || hints > MostHints)
        problems.push_back("the model has " + std::to_string(hints) + " hints, not " + std::to_string(FewestHints) + " to " + std::to_string(MostHints));
    if (auto p = riddles::hintNumberingProblem(r.data, {})) problems.push_back(*p);

    std::set<std::pair<int, int>> asked;
    for (const riddles::Condition& c : conditions)
        if (c.action == Action::Question) asked.insert({c.attribute1, c.value1});
    if (asked.empty() || asked.size() > 2) problems.push_back("the model asks " + std::to_string(asked.size()) + " questions, not one or two");
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const riddles::Condition& c = conditions[i];
        if (c.action == Action::Question) continue;
        if (asked.count({c.attribute1, c.value1}) || (riddles::isTwoItemAction(c.action) && asked.count({c.attribute2, c.value2})))
            problems.push_back("condition " + std::to_string(i + 1) + " names a question item");
    }

    if (!r.generateTexts) problems.push_back("the record has no sentence patterns");
    else
        for (const auto& p : sentencePatternProblems(*r.generateTexts, r.categoryes)) problems.push_back("sentence patterns: " + p);

    if (sheet.language != "en") {
        for (int k = 1; k <= hints; ++k)
            if (!sheet.hints.count(k)) problems.push_back("hint " + riddles::hintPrefix(k).substr(0, 2) + " is not written in the sheet's language");
        if (!sheet.question) problems.push_back("the question is not written in the sheet's language");
    }
    return problems;
}

namespace {

// How often each placeholder stands in a pattern.
int occurrences(const std::string& pattern, const std::string& placeholder) {
    int n = 0;
    for (auto at = pattern.find(placeholder); at != std::string::npos; at = pattern.find(placeholder, at + placeholder.size())) ++n;
    return n;
}

// The placeholders of one pattern kind: each wanted once, every other one absent.
std::optional<std::string> placeholderProblem(const std::string& pattern, const std::map<std::string, int>& wanted) {
    for (const char* placeholder : {"#value1", "#value2", "#not", "#direction"}) {
        const auto it = wanted.find(placeholder);
        const int want = it == wanted.end() ? 0 : it->second;
        if (occurrences(pattern, placeholder) != want)
            return "\"" + pattern + "\" holds " + placeholder + " " + std::to_string(occurrences(pattern, placeholder)) + " times, not " +
                   std::to_string(want);
    }
    // The positive sentence loses "#not" with the blank behind it.
    if (wanted.count("#not") && occurrences(pattern, "#not ") != 1) return "\"" + pattern + "\": #not has no blank behind it";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> sentencePatternProblems(const riddles::SentencePatterns& s, const riddles::CategoryTable& table) {
    std::vector<std::string> problems;
    if (s.flagGenerateTexts != true) problems.push_back("flagGenerateTexts is not true");
    if (!s.patternNot || s.patternNot->empty()) problems.push_back("patternNot is missing");
    static const char* const Distances[] = {"nextLeft", "left2n", "left3n", "left4n", "nextRight", "right2n", "right3n", "right4n"};
    for (int i = 0; i < 8; ++i) {
        const auto& side = i < 4 ? s.directionsLeft : s.directionsRight;
        if (!side || !side->count(Distances[i]) || side->at(Distances[i]).empty())
            problems.push_back(std::string(i < 4 ? "directionsLeft" : "directionsRight") + " has no phrase for " + Distances[i]);
    }
    auto pairs = [&](const char* name, const std::optional<std::vector<riddles::PairPattern>>& list, bool sameCategory,
                     const std::map<std::string, int>& wanted) {
        if (!list) {
            problems.push_back(std::string(name) + " is missing");
            return;
        }
        std::set<std::pair<int, int>> seen;
        for (const riddles::PairPattern& p : *list) {
            const std::pair<int, int> pair{std::min(p.v1, p.v2), std::max(p.v1, p.v2)};
            if (p.v1 < 1 || p.v2 > 5 || p.v2 < 1 || p.v1 > 5 || (p.v1 == p.v2 && !sameCategory))
                problems.push_back(std::string(name) + ": the pair " + std::to_string(p.v1) + ", " + std::to_string(p.v2) + " is no pair of its kind");
            else if (!seen.insert(pair).second)
                problems.push_back(std::string(name) + ": the pair " + std::to_string(pair.first) + ", " + std::to_string(pair.second) + " stands twice");
            if (auto e = placeholderProblem(p.pattern, wanted)) problems.push_back(std::string(name) + ": " + *e);
        }
        const std::size_t all = sameCategory ? 15 : 10;
        if (seen.size() != all)
            problems.push_back(std::string(name) + " covers " + std::to_string(seen.size()) + " pairs, not " + std::to_string(all));
    };
    pairs("insides", s.insides, false, {{"#value1", 1}, {"#value2", 1}, {"#not", 1}});
    pairs("directions", s.directions, true, {{"#value1", 1}, {"#value2", 1}, {"#direction", 1}});
    auto categories = [&](const char* name, const std::optional<std::vector<riddles::CategoryPattern>>& list,
                          const std::map<std::string, int>& wanted) {
        if (!list || list->size() != 5) {
            problems.push_back(std::string(name) + " does not hold five patterns");
            return;
        }
        for (std::size_t c = 0; c < 5; ++c) {
            // Read by place: the c-th pattern is category c's.
            if ((*list)[c].v1 != static_cast<int>(c) + 1)
                problems.push_back(std::string(name) + ": pattern " + std::to_string(c + 1) + " is for category " + std::to_string((*list)[c].v1));
            if (auto e = placeholderProblem((*list)[c].pattern, wanted)) problems.push_back(std::string(name) + ": " + *e);
        }
    };
    categories("oneHouses", s.oneHouses, {{"#value1", 1}, {"#value2", 1}, {"#not", 1}});
    categories("questions", s.questions, {{"#value1", 1}});
    if (problems.empty())
        for (const auto& p : riddlemake::patternProblems(s, table)) problems.push_back(p);
    return problems;
}

std::string describeCondition(const riddles::Condition& c, const riddles::CategoryTable& table) {
    const std::string a = itemName(table, c.attribute1, c.value1);
    switch (c.action) {
        case Action::Question: return "asks about " + a;
        case Action::OneHouse: return a + " in house " + std::to_string(c.value2);
        case Action::OneHouseNot: return a + " not in house " + std::to_string(c.value2);
        default: break;
    }
    const std::string b = itemName(table, c.attribute2, c.value2);
    switch (c.action) {
        case Action::Inside: return a + " and " + b + " in one house";
        case Action::InsideNot: return a + " and " + b + " not in one house";
        case Action::Near: return a + " and " + b + " in neighbouring houses";
        default: break;
    }
    const int offset = riddles::directionOffset(c.action);
    const int k = std::abs(offset);
    return b + (k == 1 ? " directly" : " exactly " + std::to_string(k) + " houses") + (offset < 0 ? " left of " : " right of ") + a;
}

}  // namespace usersriddles
