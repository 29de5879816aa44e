#include "excludeFiles/apk/lib/translatorTables.hpp"

#include "lib/riddles/RiddleModel.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace console::translator {

namespace {

using Json = nlohmann::ordered_json;

const std::string Break(40, '#');

std::optional<std::string> rowName(const riddles::RiddleRecord& record, std::size_t row) {
    if (row >= record.data.size()) return std::nullopt;
    return record.data[row].name;
}

// A text of the module: the serialiser's quoted form.
std::string quoted(const std::string& text) { return Json(text).dump(); }

std::string hintKeyFor(const std::string& key) {
    // "RDL_HINT_<i>" for i = 1 to MaxHints.
    constexpr std::string_view prefix = "RDL_HINT_";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return {};
    int i = 0;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, ec] = std::from_chars(first, last, i);
    if (ec != std::errc() || end != last || i < 1 || i > MaxHints) return {};
    return key;
}

// c and j of "RDL_CTGR_<c>" (j = 0) or "RDL_CTGR_<c>_VAL_<j>"; nothing for another key.
std::optional<std::pair<int, int>> categoryKey(const std::string& key) {
    for (int c = 1; c <= 5; ++c) {
        const std::string title = "RDL_CTGR_" + std::to_string(c);
        if (key == title) return std::pair{c, 0};
        for (int j = 1; j <= 6; ++j)
            if (key == title + "_VAL_" + std::to_string(j)) return std::pair{c, j};
    }
    return std::nullopt;
}

}  // namespace

std::vector<KeyEntry> createDictionary(const riddles::RiddleRecord& record, int number, const std::string& lang) {
    std::vector<KeyEntry> out;
    std::string no = "[";
    no += std::to_string(number);
    no += ']';
    out.push_back({"RDL_NO", no});
    out.push_back({"RDL_LANG", lang});
    const char* heads[] = {"RDL_TITLE", "RDL_INTRO", "RDL_QUESTION", "RDL_QUESTION_TXT", "RDL_HINTS"};
    for (std::size_t i = 0; i < 5; ++i) out.push_back({heads[i], rowName(record, i)});
    for (int i = 1; i <= MaxHints && 4 + static_cast<std::size_t>(i) < record.data.size(); ++i)
        out.push_back({"RDL_HINT_" + std::to_string(i), record.data[4 + i].name});
    for (int c = 1; c <= 5; ++c) {
        const std::string key = "RDL_CTGR_" + std::to_string(c);
        std::optional<std::string> title;
        if (record.titleCategoryes) title = (*record.titleCategoryes)[c - 1];
        out.push_back({key, title});
        for (int j = 1; j <= 6; ++j) out.push_back({key + "_VAL_" + std::to_string(j), record.categoryes[c - 1][j - 1].name});
    }
    out.push_back({"RDL_BR", Break});
    return out;
}

riddles::Result<std::string> keyFileText(const std::vector<std::vector<KeyEntry>>& riddles, char separator) {
    std::string out;
    for (const auto& entries : riddles)
        for (const KeyEntry& e : entries) {
            const std::string value = e.value.value_or("");
            if (value.find_first_of("\r\n") != std::string::npos)
                return riddles::Failure{e.key + " holds a line end, which a key file cannot carry"};
            out += e.key;
            out += separator;
            out += value;
            out += '\n';
        }
    return out;
}

std::string tableFileName(int start, int finish, const std::string& lang) {
    return "riddles_" + std::to_string(start) + "-" + std::to_string(finish) + "_" + lang + ".csv";
}

std::string moduleFileName(const std::string& lang, int number) {
    return "riddle_" + lang + "_" + std::to_string(number) + ".json";
}

riddles::Result<std::vector<TranslatedRiddle>> parseTable(const std::vector<std::string>& header,
                                                          const std::vector<std::vector<std::string>>& rows,
                                                          const std::string& targetLang) {
    const auto keyColumn = std::find(header.begin(), header.end(), "KEY_ID");
    const auto valueColumn = std::find(header.begin(), header.end(), "TRG_LNG");
    if (keyColumn == header.end() || valueColumn == header.end())
        return riddles::Failure{"the table has no KEY_ID or no TRG_LNG column"};
    const auto k = static_cast<std::size_t>(keyColumn - header.begin());
    const auto v = static_cast<std::size_t>(valueColumn - header.begin());

    std::vector<TranslatedRiddle> out;
    std::optional<TranslatedRiddle> open;  // the riddle being read, from its RDL_NO row on
    for (const auto& row : rows) {
        if (k >= row.size() || v >= row.size()) continue;
        const std::string& key = row[k];
        const std::string& value = row[v];
        if (key == "RDL_NO") {
            open.emplace();
            for (char ch : value)
                if (ch != '[' && ch != ']') open->no += ch;
            open->lang = targetLang;
            continue;
        }
        if (!open) continue;  // rows outside a riddle
        TranslatedRiddle& r = *open;
        if (key == "RDL_LANG") r.lang = targetLang;
        else if (key == "RDL_TITLE") r.title = value;
        else if (key == "RDL_INTRO") r.intro = value;
        else if (key == "RDL_QUESTION") r.questionLabel = value;
        else if (key == "RDL_QUESTION_TXT") r.question = value;
        else if (key == "RDL_HINTS") {
            r.hintsLabel = value;
            r.hints.clear();
        } else if (!hintKeyFor(key).empty()) {
            r.hints.push_back(value);
        } else if (auto ck = categoryKey(key)) {
            const auto [c, j] = *ck;
            if (j == 0) {
                if (c == 1) r.categories.clear();
                r.categories.push_back(value);
            } else {
                if (c == 1 && j == 1)
                    for (auto& list : r.values) list.clear();
                r.values[c - 1].push_back(value);
            }
        } else if (key == "RDL_BR") {
            out.push_back(std::move(r));
            open.reset();
        }
    }
    return out;
}

riddles::Result<TranslatedRiddle> mergeMyRiddleEnRiddle(TranslatedRiddle translated, const riddles::RiddleRecord& source,
                                                        int number) {
    const std::string which = "the riddle numbered \"" + translated.no + "\"";
    int no = 0;
    const char* first = translated.no.data();
    const char* last = first + translated.no.size();
    if (auto [end, ec] = std::from_chars(first, last, no); ec != std::errc() || end != last || no != number)
        return riddles::Failure{which + " stands where riddle " + std::to_string(number) + " is expected"};
    const auto hints = static_cast<std::size_t>(riddles::nonQuestionCount(source.riddle_model.conditions));
    if (translated.hints.size() != hints)
        return riddles::Failure{which + " has " + std::to_string(translated.hints.size()) + " hints; its model has " +
                                std::to_string(hints) + " conditions that are not questions"};
    if (translated.categories.size() != 5) return riddles::Failure{which + " does not have five category titles"};
    for (int c = 0; c < 5; ++c)
        if (translated.values[c].size() != 6)
            return riddles::Failure{which + ": category " + std::to_string(c + 1) + " does not have six entries"};
    translated.riddle_model = source.riddle_model;
    for (int c = 0; c < 5; ++c)
        for (int j = 0; j < 6; ++j) translated.indexes[c][j] = source.categoryes[c][j].index;
    return translated;
}

std::string moduleText(const TranslatedRiddle& r) {
    const std::string i1(4, ' '), i2(8, ' '), i3(12, ' ');
    std::string out = "{\n" + i1 + "\"data\": [\n";
    struct Line {
        const std::string& text;
        int category;
        bool checkbox;
    };
    std::vector<Line> rows = {{r.title, 1, false}, {r.intro, 0, false}, {r.questionLabel, 1, false},
                              {r.question, 0, false}, {r.hintsLabel, 1, false}};
    for (const std::string& h : r.hints) rows.push_back({h, 0, true});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += i2 + "{\"name\": " + quoted(rows[i].text) + ", \"category\": " + std::to_string(rows[i].category) +
               ", \"checkbox\": " + (rows[i].checkbox ? "true" : "false") + "}" + (i + 1 < rows.size() ? "," : "") + "\n";
    }
    out += i1 + "],\n" + i1 + "\"categoryes\": [\n";
    for (int c = 0; c < 5; ++c) {
        out += i2 + "[\n";
        for (int j = 0; j < 6; ++j) {
            const std::string name = j < static_cast<int>(r.values[c].size()) ? r.values[c][j] : std::string();
            out += i3 + "{\"category\": " + std::to_string(c + 1) + ", \"index\": " + std::to_string(r.indexes[c][j]) +
                   ", \"position\": " + std::to_string(j + 1) + ", \"name\": " + quoted(name) + "}" + (j < 5 ? "," : "") + "\n";
        }
        out += i2 + "]" + (c < 4 ? "," : "") + "\n";
    }
    out += i1 + "],\n" + i1 + "\"titleCategoryes\": [\n";
    for (std::size_t c = 0; c < r.categories.size(); ++c)
        out += i2 + quoted(r.categories[c]) + (c + 1 < r.categories.size() ? "," : "") + "\n";
    out += i1 + "],\n" + i1 + "\"riddle_model\": {\n";
    const riddles::RiddleModel& m = r.riddle_model;
    out += i2 + "\"algo\": " + quoted(m.algo) + ",\n";
    if (m.numberRiddle) out += i2 + "\"numberRiddle\": " + std::to_string(*m.numberRiddle) + ",\n";
    out += i2 + "\"conditions\": [\n";
    for (std::size_t i = 0; i < m.conditions.size(); ++i) {
        const riddles::Condition& c = m.conditions[i];
        out += i3 + "{\"attribute1\": " + std::to_string(c.attribute1) + ", \"value1\": " + std::to_string(c.value1) +
               ", \"attribute2\": " + std::to_string(c.attribute2) + ", \"value2\": " + std::to_string(c.value2) +
               ", \"action\": " + quoted(std::string(riddles::actionName(c.action))) + "}" +
               (i + 1 < m.conditions.size() ? "," : "") + "\n";
    }
    out += i2 + "]\n" + i1 + "}\n}\n";
    return out;
}

riddles::Result<std::optional<int>> fieldNumber(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::optional<int>{};
    const auto end = text.find_last_not_of(" \t") + 1;
    int n = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (*first == '+' || *first == '-') return riddles::Failure{"\"" + text + "\" is not a whole number"};
    auto [stop, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || stop != last) return riddles::Failure{"\"" + text + "\" is not a whole number"};
    return std::optional<int>{n};
}

}  // namespace console::translator
