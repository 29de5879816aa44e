#include "Sheet.hpp"

#include <cctype>

#include "lib/riddles/RiddleCodec.hpp"

namespace riddlemake {

using json = nlohmann::ordered_json;
using riddles::Failure;

namespace {

using Problem = std::optional<std::string>;

Problem text(const json& j, const char* key, std::string& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) return required ? std::optional<std::string>(std::string(key) + " is missing") : std::nullopt;
    if (!it->is_string()) return std::string(key) + " is not a text";
    out = it->get<std::string>();
    return std::nullopt;
}

Problem texts(const json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    out.clear();
    if (it->is_string()) {
        out.push_back(it->get<std::string>());
        return std::nullopt;
    }
    if (!it->is_array() || it->empty()) return std::string(key) + " is neither a text nor a list of texts";
    for (const json& x : *it) {
        if (!x.is_string()) return std::string(key) + " holds something that is not a text";
        out.push_back(x.get<std::string>());
    }
    return std::nullopt;
}

Problem phrasing(const json& j, Phrasing& p, bool required) {
    if (auto e = texts(j, "noun", p.nouns)) return e;
    if (auto e = texts(j, "is", p.is)) return e;
    if (auto e = text(j, "isNot", p.isNot, false)) return e;
    if (required && (p.nouns.empty() || p.is.empty() || p.isNot.empty())) return std::string("needs noun, is and isNot");
    return std::nullopt;
}

}  // namespace

riddles::Result<Sheet> decodeSheet(const json& j) {
    if (!j.is_object()) return Failure{"the sheet is not a JSON object"};
    Sheet s;
    s.raw = j;
    if (auto e = text(j, "language", s.language, false)) return Failure{*e};
    if (!j.contains("number") || !j["number"].is_number_integer()) return Failure{"number is missing or not a whole number"};
    s.number = j["number"].get<int>();
    if (auto e = text(j, "topic", s.topic, true)) return Failure{*e};
    std::string title;
    if (auto e = text(j, "title", title, false)) return Failure{*e};
    if (!title.empty()) s.title = title;
    if (auto e = text(j, "introduction", s.introduction, true)) return Failure{*e};
    if (auto e = text(j, "questionHeading", s.questionHeading, false)) return Failure{*e};
    if (auto e = text(j, "hintsHeading", s.hintsHeading, false)) return Failure{*e};
    if (auto p = j.find("place"); p != j.end()) {
        if (!p->is_object()) return Failure{"place is not an object"};
        for (auto [key, field] : {std::pair{"noun", &s.place.noun}, {"nounPlural", &s.place.nounPlural}, {"verb", &s.place.verb},
                                  {"verbPlural", &s.place.verbPlural}, {"verbBase", &s.place.verbBase}, {"in", &s.place.in},
                                  {"subject", &s.place.subject}, {"stands", &s.place.stands}})
            if (auto e = text(*p, key, *field, false)) return Failure{"place: " + *e};
        for (auto [key, field] : {std::pair{"inverted", &s.place.inverted}, {"compass", &s.place.compass}})
            if (auto flag = p->find(key); flag != p->end()) {
                if (!flag->is_boolean()) return Failure{std::string("place: ") + key + " is not true or false"};
                *field = flag->get<bool>();
            }
    }
    auto cats = j.find("categories");
    if (cats == j.end() || !cats->is_array() || cats->size() != 5) return Failure{"categories is not a list of five categories"};
    for (std::size_t c = 0; c < 5; ++c) {
        const json& cj = (*cats)[c];
        SheetCategory& cat = s.categories[c];
        const std::string where = "category " + std::to_string(c + 1) + ": ";
        if (!cj.is_object()) return Failure{where + "is not an object"};
        if (auto e = text(cj, "title", cat.title, true)) return Failure{where + *e};
        if (auto e = phrasing(cj, cat.phrasing, true)) return Failure{where + *e};
        std::string question;
        if (auto e = text(cj, "question", question, false)) return Failure{where + *e};
        if (!question.empty()) cat.question = question;
        std::string placeNoun;
        if (auto e = text(cj, "placeNoun", placeNoun, false)) return Failure{where + *e};
        if (!placeNoun.empty()) cat.placeNoun = placeNoun;
        if (auto flag = cj.find("possessive"); flag != cj.end()) {
            if (!flag->is_boolean()) return Failure{where + "possessive is not true or false"};
            cat.possessive = flag->get<bool>();
        }
        auto values = cj.find("values");
        if (values == cj.end() || !values->is_array() || values->size() != 5) return Failure{where + "values is not a list of five"};
        for (std::size_t v = 0; v < 5; ++v) {
            const json& vj = (*values)[v];
            SheetValue& value = cat.values[v];
            if (vj.is_string()) {
                value.name = vj.get<std::string>();
            } else if (vj.is_object()) {
                if (auto e = text(vj, "name", value.name, true)) return Failure{where + "value " + std::to_string(v + 1) + ": " + *e};
                if (auto e = text(vj, "text", value.text, false)) return Failure{where + "value " + std::to_string(v + 1) + ": " + *e};
                if (vj.contains("noun") || vj.contains("is") || vj.contains("isNot")) {
                    Phrasing p;
                    if (auto e = phrasing(vj, p, true)) return Failure{where + "value " + std::to_string(v + 1) + ": " + *e};
                    value.phrasing = p;
                }
            } else {
                return Failure{where + "value " + std::to_string(v + 1) + " is neither a text nor an object"};
            }
            if (value.text.empty()) value.text = value.name;
        }
        if (auto index = cj.find("index"); index != cj.end()) {
            if (!index->is_array() || index->size() != 5) return Failure{where + "index is not a list of five chooser indexes"};
            std::array<int, 5> ix{};
            for (std::size_t v = 0; v < 5; ++v) {
                if (!(*index)[v].is_number_integer()) return Failure{where + "index holds something that is not a whole number"};
                ix[v] = (*index)[v].get<int>();
            }
            cat.index = ix;
        }
    }
    if (auto f = j.find("facts"); f != j.end()) {
        if (!f->is_object()) return Failure{"facts is not an object"};
        s.facts = *f;
    }
    if (auto m = j.find("model"); m != j.end()) {
        auto model = riddles::decodeRiddleModel(*m);
        if (!model) return Failure{"model: " + model.error()};
        s.model = std::move(model).value();
    }
    if (auto h = j.find("hints"); h != j.end()) {
        if (!h->is_object()) return Failure{"hints is not an object"};
        for (auto it = h->begin(); it != h->end(); ++it) {
            const std::string& key = it.key();
            if (key.size() != 2 || !std::isdigit(static_cast<unsigned char>(key[0])) || !std::isdigit(static_cast<unsigned char>(key[1])) ||
                !it.value().is_string())
                return Failure{"hints: \"" + key + "\" is not a two-digit hint number with a sentence"};
            s.hints[std::stoi(key)] = it.value().get<std::string>();
        }
    }
    std::string question;
    if (auto e = text(j, "question", question, false)) return Failure{*e};
    if (!question.empty()) s.question = question;
    std::string video;
    if (auto e = text(j, "videoTutorialURL", video, false)) return Failure{*e};
    if (!video.empty()) s.videoTutorialURL = video;
    if (auto g = j.find("generateTexts"); g != j.end()) {
        if (!g->is_boolean()) return Failure{"generateTexts is not true or false"};
        s.generateTexts = g->get<bool>();
    }
    if (auto seed = j.find("seed"); seed != j.end()) {
        if (!seed->is_number_unsigned()) return Failure{"seed is not a whole number"};
        s.seed = seed->get<unsigned>();
    } else {
        s.seed = static_cast<unsigned>(s.number);
    }
    return s;
}

nlohmann::ordered_json withModel(const nlohmann::ordered_json& sheet, const riddles::RiddleModel& model) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    bool placed = false;
    for (auto it = sheet.begin(); it != sheet.end(); ++it) {
        if (it.key() == "model") continue;
        out[it.key()] = it.value();
        if (it.key() == "facts") {
            out["model"] = riddles::encodeRiddleModel(model);
            placed = true;
        }
    }
    if (!placed) out["model"] = riddles::encodeRiddleModel(model);
    return out;
}

}  // namespace riddlemake
