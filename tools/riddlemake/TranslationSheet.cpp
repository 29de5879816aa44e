#include "TranslationSheet.hpp"

#include <algorithm>

#include "lib/riddles/HintRows.hpp"
#include "lib/riddles/RiddleLibrary.hpp"

namespace riddlemake {

using json = nlohmann::ordered_json;
using riddles::Failure;

namespace {

std::optional<std::string> text(const json& j, const char* key, std::string& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) return required ? std::optional<std::string>(std::string(key) + " is missing") : std::nullopt;
    if (!it->is_string() || it->get<std::string>().empty()) return std::string(key) + " is not a text";
    out = it->get<std::string>();
    return std::nullopt;
}

json row(const std::string& name, int category, bool checkbox) {
    return json{{"name", name}, {"category", category}, {"checkbox", checkbox}};
}

json condition(const riddles::Condition& c, bool actionFirst) {
    const json action = std::string(riddles::actionName(c.action));
    if (actionFirst)
        return json{{"action", action}, {"attribute1", c.attribute1}, {"attribute2", c.attribute2}, {"value1", c.value1}, {"value2", c.value2}};
    return json{{"attribute1", c.attribute1}, {"value1", c.value1}, {"attribute2", c.attribute2}, {"value2", c.value2}, {"action", action}};
}

}  // namespace

bool isTranslationSheet(const json& sheet) {
    auto it = sheet.find("language");
    return sheet.is_object() && it != sheet.end() && it->is_string() && it->get<std::string>() != "en";
}

riddles::Result<TranslationSheet> decodeTranslationSheet(const json& j) {
    if (!j.is_object()) return Failure{"the sheet is not a JSON object"};
    static const char* const Keys[] = {"language", "number", "title", "introduction", "questionHeading", "hintsHeading",
                                       "question", "categories", "hints", "videoTutorialURL"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "model" || it.key() == "facts" || it.key() == "seed")
            return Failure{"\"" + it.key() + "\": a sheet of another language takes its riddle from its English twin and holds no " + it.key()};
        if (std::none_of(std::begin(Keys), std::end(Keys), [&](const char* k) { return it.key() == k; }))
            return Failure{"\"" + it.key() + "\" is no key of a sheet of another language"};
    }
    TranslationSheet s;
    if (auto e = text(j, "language", s.language, true)) return Failure{*e};
    if (!riddles::isLanguageId(s.language) || s.language == "en") return Failure{"language \"" + s.language + "\" is not one of the eleven besides English"};
    if (!j.contains("number") || !j["number"].is_number_integer()) return Failure{"number is missing or not a whole number"};
    s.number = j["number"].get<int>();
    if (s.number < 1 || s.number > riddles::CountRiddles) return Failure{"number " + std::to_string(s.number) + " is outside 1 to 331"};
    if (auto e = text(j, "title", s.title, true)) return Failure{*e};
    if (auto e = text(j, "introduction", s.introduction, true)) return Failure{*e};
    if (auto e = text(j, "question", s.question, true)) return Failure{*e};
    for (auto [key, field] : {std::pair{"questionHeading", &s.questionHeading}, {"hintsHeading", &s.hintsHeading}, {"videoTutorialURL", &s.videoTutorialURL}}) {
        std::string value;
        if (auto e = text(j, key, value, false)) return Failure{*e};
        if (!value.empty()) *field = value;
    }
    auto values = riddles::sheetValuesOf(j);
    if (!values) return Failure{values.error()};
    s.values = std::move(values).value();
    for (std::size_t c = 0; c < 5; ++c) {
        const json& cj = j["categories"][c];
        for (auto it = cj.begin(); it != cj.end(); ++it)
            if (it.key() != "title" && it.key() != "values")
                return Failure{"category " + std::to_string(c + 1) + ": \"" + it.key() + "\" is no key of a category (title, values)" +
                               (it.key() == "index" ? "; the chooser order is the English twin's" : "")};
        if (auto e = text(cj, "title", s.categoryTitles[c], true)) return Failure{"category " + std::to_string(c + 1) + ": " + *e};
    }
    auto hints = j.find("hints");
    if (hints == j.end() || !hints->is_array() || hints->empty()) return Failure{"hints is not a list of hint sentences"};
    for (const json& h : *hints) {
        if (!h.is_string() || h.get<std::string>().empty()) return Failure{"hints holds something that is not a sentence"};
        const std::string& sentence = h.get_ref<const std::string&>();
        if (riddles::hintNumber(sentence)) return Failure{"hint \"" + sentence.substr(0, 12) + "...\" carries a number; the rows are numbered when the record is made"};
        s.hints.push_back(sentence);
    }
    return s;
}

riddles::Result<json> buildTranslatedRecord(const TranslationSheet& sheet, const riddles::RiddleRecord& english, const riddles::RiddleFacts& facts) {
    const riddles::RecordFacts f = facts.forRecord(sheet.language, sheet.number);
    const auto& conditions = english.riddle_model.conditions;
    const int hintRows = riddles::nonQuestionCount(conditions);
    if (static_cast<int>(sheet.hints.size()) != hintRows)
        return Failure{"hints: " + std::to_string(sheet.hints.size()) + " sentences where the English twin has " + std::to_string(hintRows) + " hint rows"};
    auto heading = [](const std::optional<std::string>& given, const std::vector<std::string>& usual, const char* what) -> riddles::Result<std::string> {
        if (given) return *given;
        if (usual.empty()) return Failure{std::string(what) + " is missing, and the facts name none for the language"};
        return usual.front();
    };
    auto questionHeading = heading(sheet.questionHeading, f.questionHeadings, "questionHeading");
    if (!questionHeading) return Failure{questionHeading.error()};
    auto hintsHeading = heading(sheet.hintsHeading, f.hintsHeadings, "hintsHeading");
    if (!hintsHeading) return Failure{hintsHeading.error()};

    json data = json::array();
    data.push_back(row(sheet.title, 1, false));
    data.push_back(row(sheet.introduction, 0, false));
    data.push_back(row(questionHeading.value(), 1, false));
    data.push_back(row(sheet.question, 0, false));
    data.push_back(row(hintsHeading.value(), 1, false));
    const auto& continuations = f.model.continuationRows;
    int number = 0;
    for (std::size_t k = 0; k < sheet.hints.size(); ++k) {
        const bool continuation = std::find(continuations.begin(), continuations.end(), static_cast<int>(k) + 1) != continuations.end();
        data.push_back(row(continuation ? sheet.hints[k] : riddles::hintPrefix(++number) + sheet.hints[k], 0, true));
    }

    json table = json::array();
    for (int c = 1; c <= 5; ++c) {
        json list = json::array();
        list.push_back(json{{"category", c}, {"index", 1}, {"position", 1}, {"name", std::string(riddles::PlaceholderName)}});
        for (int v = 1; v <= 5; ++v)
            list.push_back(json{{"category", c},
                                {"index", english.categoryes[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(v)].index},
                                {"position", v + 1},
                                {"name", sheet.values.names[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(v - 1)]}});
        table.push_back(list);
    }
    json titles = json::array();
    for (const std::string& t : sheet.categoryTitles) titles.push_back(t);

    const bool actionFirst = f.conditionKeys && f.conditionKeys->front() == "action";
    json cs = json::array();
    for (const riddles::Condition& c : conditions) cs.push_back(condition(c, actionFirst));
    json model = json::object();
    model["algo"] = english.riddle_model.algo;
    if (english.riddle_model.numberRiddle) model["numberRiddle"] = *english.riddle_model.numberRiddle;
    model["conditions"] = cs;

    json record = json::object();
    record["data"] = data;
    record["categoryes"] = table;
    record["titleCategoryes"] = titles;
    const int price = f.model.priceInEffect.value_or(english.priceInEffect());
    if (f.priceKey.value_or(price != 0)) record["price"] = price;
    if (sheet.videoTutorialURL) record["videoTutorialURL"] = *sheet.videoTutorialURL;
    record["riddle_model"] = model;
    return record;
}

}  // namespace riddlemake
