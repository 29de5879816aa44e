#include "lib/riddles/RiddleCodec.hpp"

#include <algorithm>
#include <set>

#include "lib/riddles/JsonText.hpp"

namespace riddles {

namespace {

using json = nlohmann::ordered_json;
using Problem = std::optional<std::string>;

std::string num(std::size_t i) { return std::to_string(i); }

// --- reading fields -------------------------------------------------------

Problem readInt(const json& obj, const char* key, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::string(key) + " is missing";
    if (!it->is_number_integer()) return std::string(key) + " is not a whole number";
    const auto v = it->get<long long>();
    if (v < -1000000000LL || v > 1000000000LL) return std::string(key) + " is out of range";
    out = static_cast<int>(v);
    return std::nullopt;
}

Problem readOptionalInt(const json& obj, const char* key, std::optional<int>& out) {
    if (!obj.contains(key)) return std::nullopt;
    int v = 0;
    if (auto p = readInt(obj, key, v)) return p;
    out = v;
    return std::nullopt;
}

Problem readString(const json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::string(key) + " is missing";
    if (!it->is_string()) return std::string(key) + " is not a text";
    out = it->get<std::string>();
    return std::nullopt;
}

Problem readOptionalString(const json& obj, const char* key, std::optional<std::string>& out) {
    if (!obj.contains(key)) return std::nullopt;
    std::string v;
    if (auto p = readString(obj, key, v)) return p;
    out = std::move(v);
    return std::nullopt;
}

Problem readOptionalBool(const json& obj, const char* key, std::optional<bool>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (!it->is_boolean()) return std::string(key) + " is not true or false";
    out = it->get<bool>();
    return std::nullopt;
}

Problem within(const std::string& where, Problem p) {
    if (p) return where + ": " + *p;
    return std::nullopt;
}

// --- writing fields -------------------------------------------------------

struct Known {
    std::string_view key;
    std::optional<json> value;  // nothing: the key is not written
};

// Writes the known keys into a copy of `raw`: a key stored before keeps its
// place, an unknown key is copied unchanged, a known key without a value is
// dropped, and a known key new to the object is put after the known keys that
// precede it in `known` (the form's usual order).
json mergeObject(const json& raw, const std::vector<Known>& known) {
    auto knownIndex = [&](std::string_view key) -> int {
        for (std::size_t i = 0; i < known.size(); ++i)
            if (known[i].key == key) return static_cast<int>(i);
        return -1;
    };
    std::vector<std::pair<std::string, json>> out;
    if (raw.is_object()) {
        for (auto it = raw.begin(); it != raw.end(); ++it) {
            const int k = knownIndex(it.key());
            if (k < 0) out.emplace_back(it.key(), it.value());
            else if (known[static_cast<std::size_t>(k)].value) out.emplace_back(it.key(), *known[static_cast<std::size_t>(k)].value);
        }
    }
    for (std::size_t k = 0; k < known.size(); ++k) {
        if (!known[k].value) continue;
        const bool present = std::any_of(out.begin(), out.end(), [&](const auto& kv) { return kv.first == known[k].key; });
        if (present) continue;
        std::size_t pos = out.size();
        bool afterEarlier = false;
        for (std::size_t j = 0; j < out.size(); ++j) {
            const int idx = knownIndex(out[j].first);
            if (idx >= 0 && static_cast<std::size_t>(idx) < k) { pos = j + 1; afterEarlier = true; }
        }
        if (!afterEarlier) {
            for (std::size_t j = 0; j < out.size(); ++j) {
                const int idx = knownIndex(out[j].first);
                if (idx >= 0 && static_cast<std::size_t>(idx) > k) { pos = j; break; }
            }
        }
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(pos), {std::string(known[k].key), *known[k].value});
    }
    json result = json::object();
    for (auto& kv : out) result[kv.first] = std::move(kv.second);
    return result;
}

template <class T>
std::optional<json> opt(const std::optional<T>& v) {
    if (!v) return std::nullopt;
    return json(*v);
}

// --- rows -----------------------------------------------------------------

Problem decodeRow(const json& j, Row& row) {
    if (!j.is_object()) return std::string("is not an object");
    if (auto p = readString(j, "name", row.name)) return p;
    if (auto p = readInt(j, "category", row.category)) return p;
    if (row.category != 0 && row.category != 1) return "category " + std::to_string(row.category) + " is neither 0 nor 1";
    auto it = j.find("checkbox");
    if (it == j.end()) return std::string("checkbox is missing");
    if (!it->is_boolean()) return std::string("checkbox is not true or false");
    row.checkbox = it->get<bool>();
    row.raw = j;
    return std::nullopt;
}

json encodeRow(const Row& row) {
    return mergeObject(row.raw, {{"name", json(row.name)}, {"category", json(row.category)}, {"checkbox", json(row.checkbox)}});
}

// Rows 1, 3, 5 are headings, 2 and 4 text rows, every later row a hint row.
Problem checkRowLayout(const std::vector<Row>& data) {
    static const char* const Names[] = {"title row", "introduction row", "question heading", "question row", "hints heading"};
    if (data.size() < FirstHintRow) return "has " + num(data.size()) + " rows, fewer than the five leading rows";
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Row& r = data[i];
        if (i < FirstHintRow) {
            const int heading = (i % 2 == 0) ? 1 : 0;
            if (r.category != heading || r.checkbox)
                return "row " + num(i + 1) + " (" + Names[i] + ") must have category " + std::to_string(heading) +
                       " and checkbox false";
        } else if (r.category != 0 || !r.checkbox) {
            return "row " + num(i + 1) + " (hint row " + num(i + 1 - FirstHintRow) + ") must have category 0 and checkbox true";
        }
    }
    return std::nullopt;
}

// --- category table -------------------------------------------------------

Problem decodeEntry(const json& j, CategoryEntry& e) {
    if (!j.is_object()) return std::string("is not an object");
    if (auto p = readInt(j, "category", e.category)) return p;
    if (auto p = readInt(j, "index", e.index)) return p;
    if (auto p = readInt(j, "position", e.position)) return p;
    if (auto p = readString(j, "name", e.name)) return p;
    if (auto p = readOptionalInt(j, "positionOriginal", e.positionOriginal)) return p;
    e.raw = j;
    return std::nullopt;
}

json encodeEntry(const CategoryEntry& e) {
    return mergeObject(e.raw, {{"category", json(e.category)},
                               {"index", json(e.index)},
                               {"position", json(e.position)},
                               {"name", json(e.name)},
                               {"positionOriginal", opt(e.positionOriginal)}});
}

Problem checkCategoryList(const CategoryList& list, int c, bool assembled) {
    const std::string cat = "category " + std::to_string(c);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const CategoryEntry& e = list[k];
        const std::string where = cat + ", entry " + num(k + 1);
        if (e.category != c) return where + ": category " + std::to_string(e.category) + " in the list of category " + std::to_string(c);
        if (e.position != static_cast<int>(k) + 1)
            return where + ": position " + std::to_string(e.position) + " where " + num(k + 1) + " is due (entries stand in ascending position)";
        if (assembled && !e.positionOriginal) return where + ": positionOriginal is missing";
    }
    const CategoryEntry& placeholder = list[0];
    if (placeholder.index != 1 || placeholder.name != PlaceholderName)
        return cat + ": entry 1 is not the placeholder (index 1, position 1, name \"------->\")";
    if (assembled && placeholder.positionOriginal != 1) return cat + ", entry 1: positionOriginal of the placeholder is not 1";
    std::set<int> indexes;
    std::set<int> originals;
    std::set<std::string> names;
    for (std::size_t k = 1; k < list.size(); ++k) {
        const CategoryEntry& e = list[k];
        const std::string where = cat + ", entry " + num(k + 1);
        if (e.index < 2 || e.index > 6) return where + ": index " + std::to_string(e.index) + " is not 2..6";
        if (!indexes.insert(e.index).second) return where + ": index " + std::to_string(e.index) + " repeats";
        if (e.name.empty()) return where + ": the name is empty";
        if (!names.insert(e.name).second) return where + ": the name \"" + e.name + "\" repeats";
        if (assembled) {
            const int po = *e.positionOriginal;
            if (po < 2 || po > 6) return where + ": positionOriginal " + std::to_string(po) + " is not 2..6";
            if (!originals.insert(po).second) return where + ": positionOriginal " + std::to_string(po) + " repeats";
        }
    }
    return std::nullopt;
}

Problem decodeCategoryTableInto(const json& j, CategoryTable& table, bool assembled) {
    if (!j.is_array()) return std::string("is not a list");
    if (j.size() != 5) return "has " + num(j.size()) + " category lists, 5 expected";
    for (std::size_t c = 0; c < 5; ++c) {
        const json& list = j[c];
        const std::string cat = "category " + num(c + 1);
        if (!list.is_array()) return cat + " is not a list";
        if (list.size() != 6) {
            const bool hasPlaceholder = std::any_of(list.begin(), list.end(), [](const json& e) {
                return e.is_object() && e.value("position", json()).is_number_integer() && e["position"].get<long long>() == 1;
            });
            if (!hasPlaceholder) return cat + " has no placeholder entry (" + num(list.size()) + " entries)";
            return cat + " has " + num(list.size()) + " entries, 6 expected";
        }
        for (std::size_t k = 0; k < 6; ++k)
            if (auto p = decodeEntry(list[k], table[c][k])) return cat + ", entry " + num(k + 1) + ": " + *p;
        if (auto p = checkCategoryList(table[c], static_cast<int>(c) + 1, assembled)) return p;
    }
    return std::nullopt;
}

// --- model ----------------------------------------------------------------

Problem decodeConditionInto(const json& j, Condition& c) {
    if (!j.is_object()) return std::string("is not an object");
    if (auto p = readInt(j, "attribute1", c.attribute1)) return p;
    if (auto p = readInt(j, "value1", c.value1)) return p;
    if (auto p = readInt(j, "attribute2", c.attribute2)) return p;
    if (auto p = readInt(j, "value2", c.value2)) return p;
    std::string action;
    if (auto p = readString(j, "action", action)) return p;
    auto a = actionFromName(action);
    if (!a) return "unknown action \"" + action + "\"";
    c.action = *a;
    c.raw = j;
    return std::nullopt;
}

Problem decodeModelInto(const json& j, RiddleModel& m, bool numberRequired) {
    if (!j.is_object()) return std::string("is not an object");
    if (auto p = readString(j, "algo", m.algo)) return p;
    if (numberRequired) {
        int n = 0;
        if (auto p = readInt(j, "numberRiddle", n)) return p;
        m.numberRiddle = n;
    } else if (auto p = readOptionalInt(j, "numberRiddle", m.numberRiddle)) {
        return p;
    }
    auto it = j.find("conditions");
    if (it == j.end()) return std::string("conditions is missing");
    if (!it->is_array()) return std::string("conditions is not a list");
    m.conditions.assign(it->size(), Condition{});
    for (std::size_t i = 0; i < it->size(); ++i)
        if (auto p = decodeConditionInto((*it)[i], m.conditions[i])) return "condition " + num(i + 1) + ": " + *p;
    if (auto p = wellFormednessProblem(m.conditions)) return p;
    m.raw = j;
    return std::nullopt;
}

// --- sentence patterns ----------------------------------------------------

Problem decodePairList(const json& j, const char* key, std::optional<std::vector<PairPattern>>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_array()) return std::string(key) + " is not a list";
    std::vector<PairPattern> list(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        const std::string where = std::string(key) + ", entry " + num(i + 1);
        if (!e.is_object()) return where + " is not an object";
        if (auto p = within(where, readInt(e, "v1", list[i].v1))) return p;
        if (auto p = within(where, readInt(e, "v2", list[i].v2))) return p;
        if (list[i].v1 < 1 || list[i].v1 > 5 || list[i].v2 < 1 || list[i].v2 > 5) return where + ": v1 and v2 must be categories 1..5";
        if (auto p = within(where, readString(e, "pattern", list[i].pattern))) return p;
        list[i].raw = e;
    }
    out = std::move(list);
    return std::nullopt;
}

Problem decodeCategoryPatternList(const json& j, const char* key, std::optional<std::vector<CategoryPattern>>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_array()) return std::string(key) + " is not a list";
    std::vector<CategoryPattern> list(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& e = (*it)[i];
        const std::string where = std::string(key) + ", entry " + num(i + 1);
        if (!e.is_object()) return where + " is not an object";
        if (auto p = within(where, readInt(e, "v1", list[i].v1))) return p;
        if (list[i].v1 < 1 || list[i].v1 > 5) return where + ": v1 must be a category 1..5";
        if (auto p = within(where, readString(e, "pattern", list[i].pattern))) return p;
        list[i].raw = e;
    }
    out = std::move(list);
    return std::nullopt;
}

Problem decodePhrases(const json& j, const char* key, std::optional<std::map<std::string, std::string>>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (!it->is_object()) return std::string(key) + " is not an object";
    std::map<std::string, std::string> phrases;
    for (auto p = it->begin(); p != it->end(); ++p) {
        if (!p.value().is_string()) return std::string(key) + ": " + p.key() + " is not a text";
        phrases[p.key()] = p.value().get<std::string>();
    }
    out = std::move(phrases);
    return std::nullopt;
}

Problem decodeSentencePatternsInto(const json& j, SentencePatterns& s) {
    if (!j.is_object()) return std::string("is not an object");
    if (auto p = readOptionalBool(j, "flagGenerateTexts", s.flagGenerateTexts)) return p;
    if (auto p = readOptionalString(j, "patternNot", s.patternNot)) return p;
    if (auto p = decodePairList(j, "insides", s.insides)) return p;
    if (auto p = decodePairList(j, "directions", s.directions)) return p;
    if (auto p = decodePhrases(j, "directionsLeft", s.directionsLeft)) return p;
    if (auto p = decodePhrases(j, "directionsRight", s.directionsRight)) return p;
    if (auto p = decodeCategoryPatternList(j, "oneHouses", s.oneHouses)) return p;
    if (auto p = decodeCategoryPatternList(j, "questions", s.questions)) return p;
    s.raw = j;
    return std::nullopt;
}

std::optional<json> encodePairList(const std::optional<std::vector<PairPattern>>& list) {
    if (!list) return std::nullopt;
    json out = json::array();
    for (const PairPattern& p : *list)
        out.push_back(mergeObject(p.raw, {{"v1", json(p.v1)}, {"v2", json(p.v2)}, {"pattern", json(p.pattern)}}));
    return out;
}

std::optional<json> encodeCategoryPatternList(const std::optional<std::vector<CategoryPattern>>& list) {
    if (!list) return std::nullopt;
    json out = json::array();
    for (const CategoryPattern& p : *list) out.push_back(mergeObject(p.raw, {{"v1", json(p.v1)}, {"pattern", json(p.pattern)}}));
    return out;
}

// Phrases keep the order in which they were stored; new ones follow.
std::optional<json> encodePhrases(const json& raw, const std::optional<std::map<std::string, std::string>>& phrases) {
    if (!phrases) return std::nullopt;
    json out = json::object();
    if (raw.is_object())
        for (auto it = raw.begin(); it != raw.end(); ++it)
            if (auto found = phrases->find(it.key()); found != phrases->end()) out[it.key()] = found->second;
    for (const auto& [key, phrase] : *phrases)
        if (!out.contains(key)) out[key] = phrase;
    return out;
}

// --- records --------------------------------------------------------------

enum class Form { Library, Users, Assembled };

Problem decodeRecordInto(const json& j, RiddleRecord& r, Form form) {
    if (!j.is_object()) return std::string("the record is not a JSON object");

    auto data = j.find("data");
    if (data == j.end()) return std::string("data is missing");
    if (!data->is_array()) return std::string("data is not a list");
    r.data.assign(data->size(), Row{});
    for (std::size_t i = 0; i < data->size(); ++i)
        if (auto p = decodeRow((*data)[i], r.data[i])) return "data: row " + num(i + 1) + ": " + *p;
    if (auto p = within("data", checkRowLayout(r.data))) return p;

    auto cats = j.find("categoryes");
    if (cats == j.end()) return std::string("categoryes is missing");
    if (auto p = within("categoryes", decodeCategoryTableInto(*cats, r.categoryes, form == Form::Assembled))) return p;

    if (auto titles = j.find("titleCategoryes"); titles != j.end()) {
        if (!titles->is_array() || titles->size() != 5) return std::string("titleCategoryes is not a list of five texts");
        std::array<std::string, 5> t;
        for (std::size_t i = 0; i < 5; ++i) {
            if (!(*titles)[i].is_string()) return "titleCategoryes: title " + num(i + 1) + " is not a text";
            t[i] = (*titles)[i].get<std::string>();
        }
        r.titleCategoryes = std::move(t);
    } else if (form != Form::Users) {
        return std::string("titleCategoryes is missing");
    }

    if (auto p = readOptionalInt(j, "price", r.price)) return p;
    if (r.price && *r.price < 0) return std::string("price is below 0");
    if (form == Form::Assembled && r.price) return std::string("an assembled record carries no price");
    if (auto p = readOptionalString(j, "videoTutorialURL", r.videoTutorialURL)) return p;
    if (auto gt = j.find("generateTexts"); gt != j.end()) {
        SentencePatterns s;
        if (auto p = within("generateTexts", decodeSentencePatternsInto(*gt, s))) return p;
        r.generateTexts = std::move(s);
    }

    auto model = j.find("riddle_model");
    if (model == j.end()) return std::string("riddle_model is missing");
    if (auto p = within("riddle_model", decodeModelInto(*model, r.riddle_model, true))) return p;

    const std::size_t hintRows = r.data.size() - FirstHintRow;
    const int needed = nonQuestionCount(r.riddle_model.conditions);
    if (hintRows != static_cast<std::size_t>(needed))
        return "data: " + num(hintRows) + " hint rows for " + std::to_string(needed) + " conditions that are not questions";

    r.raw = j;
    return std::nullopt;
}

std::vector<Known> recordKeys(const RiddleRecord& r) {
    std::optional<json> titles;
    if (r.titleCategoryes) titles = json(*r.titleCategoryes);
    std::optional<json> patterns;
    if (r.generateTexts) patterns = encodeSentencePatterns(*r.generateTexts);
    json data = json::array();
    for (const Row& row : r.data) data.push_back(encodeRow(row));
    return {{"data", std::move(data)},
            {"categoryes", encodeCategoryTable(r.categoryes)},
            {"titleCategoryes", std::move(titles)},
            {"price", opt(r.price)},
            {"videoTutorialURL", opt(r.videoTutorialURL)},
            {"riddle_model", encodeRiddleModel(r.riddle_model)},
            {"generateTexts", std::move(patterns)}};
}

template <class T, class Decode>
Result<T> decodeText(std::string_view text, Decode decode) {
    auto parsed = parseJsonText(text);
    if (!parsed) return Failure{parsed.error()};
    return decode(parsed.value());
}

}  // namespace

bool isUsersRiddleHash(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); });
}

Result<Condition> decodeCondition(const json& j) {
    Condition c;
    if (auto p = decodeConditionInto(j, c)) return Failure{*p};
    if (auto p = conditionFieldsProblem(c)) return Failure{*p};
    return c;
}

json encodeCondition(const Condition& c) {
    return mergeObject(c.raw, {{"attribute1", json(c.attribute1)},
                               {"value1", json(c.value1)},
                               {"attribute2", json(c.attribute2)},
                               {"value2", json(c.value2)},
                               {"action", json(std::string(actionName(c.action)))}});
}

Result<RiddleModel> decodeRiddleModel(const json& j) {
    RiddleModel m;
    if (auto p = decodeModelInto(j, m, false)) return Failure{*p};
    return m;
}

json encodeRiddleModel(const RiddleModel& m) {
    json conditions = json::array();
    for (const Condition& c : m.conditions) conditions.push_back(encodeCondition(c));
    return mergeObject(m.raw, {{"algo", json(m.algo)}, {"numberRiddle", opt(m.numberRiddle)}, {"conditions", std::move(conditions)}});
}

Result<CategoryTable> decodeCategoryTable(const json& j, bool assembled) {
    CategoryTable t;
    if (auto p = decodeCategoryTableInto(j, t, assembled)) return Failure{*p};
    return t;
}

json encodeCategoryTable(const CategoryTable& table) {
    json out = json::array();
    for (const CategoryList& list : table) {
        json l = json::array();
        for (const CategoryEntry& e : list) l.push_back(encodeEntry(e));
        out.push_back(std::move(l));
    }
    return out;
}

Result<SentencePatterns> decodeSentencePatterns(const json& j) {
    SentencePatterns s;
    if (auto p = decodeSentencePatternsInto(j, s)) return Failure{*p};
    return s;
}

json encodeSentencePatterns(const SentencePatterns& s) {
    const json rawLeft = s.raw.is_object() ? s.raw.value("directionsLeft", json()) : json();
    const json rawRight = s.raw.is_object() ? s.raw.value("directionsRight", json()) : json();
    return mergeObject(s.raw, {{"flagGenerateTexts", opt(s.flagGenerateTexts)},
                               {"patternNot", opt(s.patternNot)},
                               {"insides", encodePairList(s.insides)},
                               {"directions", encodePairList(s.directions)},
                               {"directionsLeft", encodePhrases(rawLeft, s.directionsLeft)},
                               {"directionsRight", encodePhrases(rawRight, s.directionsRight)},
                               {"oneHouses", encodeCategoryPatternList(s.oneHouses)},
                               {"questions", encodeCategoryPatternList(s.questions)}});
}

Result<RiddleRecord> decodeLibraryRecord(const json& j) {
    RiddleRecord r;
    if (auto p = decodeRecordInto(j, r, Form::Library)) return Failure{*p};
    return r;
}

Result<RiddleRecord> decodeLibraryRecordText(std::string_view text) {
    return decodeText<RiddleRecord>(text, [](const json& j) { return decodeLibraryRecord(j); });
}

json encodeLibraryRecord(const RiddleRecord& r) { return mergeObject(r.raw, recordKeys(r)); }

Result<UsersRiddleFile> decodeUsersRiddleFile(const json& j) {
    UsersRiddleFile f;
    if (auto p = decodeRecordInto(j, f.record, Form::Users)) return Failure{*p};
    if (auto p = readString(j, "hash", f.hash)) return Failure{*p};
    if (!isUsersRiddleHash(f.hash)) return Failure{"hash is not 32 lower-case hexadecimal characters"};
    if (auto p = readOptionalString(j, "author", f.author)) return Failure{*p};
    if (auto p = readOptionalString(j, "version", f.version)) return Failure{*p};
    return f;
}

Result<UsersRiddleFile> decodeUsersRiddleFileText(std::string_view text) {
    return decodeText<UsersRiddleFile>(text, [](const json& j) { return decodeUsersRiddleFile(j); });
}

json encodeUsersRiddleFile(const UsersRiddleFile& f) {
    auto keys = recordKeys(f.record);
    keys.push_back({"hash", json(f.hash)});
    keys.push_back({"author", opt(f.author)});
    keys.push_back({"version", opt(f.version)});
    return mergeObject(f.record.raw, keys);
}

Result<AssembledRecord> decodeAssembledRecord(const json& j) {
    AssembledRecord a;
    if (auto p = decodeRecordInto(j, a.record, Form::Assembled)) return Failure{*p};
    if (auto p = readString(j, "id", a.id)) return Failure{*p};
    if (a.id.size() != 10 || !std::all_of(a.id.begin(), a.id.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return Failure{"id is not ten decimal digits"};
    if (auto p = readInt(j, "level", a.level)) return Failure{*p};
    if (auto p = readOptionalBool(j, "flagGenerateTexts", a.flagGenerateTexts)) return Failure{*p};
    return a;
}

Result<AssembledRecord> decodeAssembledRecordText(std::string_view text) {
    return decodeText<AssembledRecord>(text, [](const json& j) { return decodeAssembledRecord(j); });
}

json encodeAssembledRecord(const AssembledRecord& a) {
    auto keys = recordKeys(a.record);
    keys.push_back({"flagGenerateTexts", opt(a.flagGenerateTexts)});
    keys.push_back({"id", json(a.id)});
    keys.push_back({"level", json(a.level)});
    return mergeObject(a.record.raw, keys);
}

}  // namespace riddles
