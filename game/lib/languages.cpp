#include "lib/languages.hpp"

#include "lib/cyclicStep.hpp"

#include <engine/log.hpp>

#include <algorithm>
#include <set>

namespace {

bool isTwoLowerLetters(const std::string& s) {
    return s.size() == 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] >= 'a' && s[1] <= 'z';
}

// A text that carries the app's display name is stored as its two halves.
bool isNameHalves(const engine::Json& v) {
    return v.is_object() && v.size() == 2 && v.contains("beforeAppName") && v.contains("afterAppName") &&
           v["beforeAppName"].is_string() && v["afterAppName"].is_string();
}

riddles::Result<LanguageEntry> decodeEntry(const std::string& id, const engine::Json& doc,
                                           const std::string& displayName) {
    const std::string where = "lib/languages/" + id + ".json: ";
    if (!doc.is_object()) return riddles::Failure{where + "not an object"};
    if (!doc.contains("id") || !doc["id"].is_string() || doc["id"].get<std::string>() != id) {
        return riddles::Failure{where + "\"id\" is not \"" + id + "\""};
    }
    if (!doc.contains("label") || !doc["label"].is_string()) return riddles::Failure{where + "no \"label\" text"};
    if (!doc.contains("enable") || !doc["enable"].is_boolean()) return riddles::Failure{where + "no \"enable\" flag"};
    LanguageEntry entry;
    entry.id = id;
    entry.label = doc["label"].get<std::string>();
    entry.enable = doc["enable"].get<bool>();
    for (const auto& [name, section] : doc.items()) {
        if (name == "id" || name == "label" || name == "enable") continue;
        if (!section.is_object()) return riddles::Failure{where + "section \"" + name + "\" is not an object"};
        engine::Json out = engine::Json::object();
        for (const auto& [key, value] : section.items()) {
            if (value.is_string() || value.is_array()) {
                out[key] = value;
            } else if (isNameHalves(value)) {
                out[key] = value["beforeAppName"].get<std::string>() + displayName +
                           value["afterAppName"].get<std::string>();
            } else {
                return riddles::Failure{where + "\"" + name + "." + key + "\" is neither a text nor a list"};
            }
        }
        entry.sections[name] = std::move(out);
    }
    return entry;
}

}  // namespace

bool isLanguageId(std::string_view id) {
    return std::find(LanguageIds.begin(), LanguageIds.end(), id) != LanguageIds.end();
}

std::string DetermineTheLanguage(const std::string& localeLanguage) {
    return isLanguageId(localeLanguage) ? localeLanguage : std::string("en");
}

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    std::string out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(placeholder, from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        out.append(value);
        from = at + placeholder.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

riddles::Status Languages::load(const engine::Files& files, const std::string& displayName) {
    t_.clear();
    auto indexText = files.readResource("lib/languages/index.json");
    if (!indexText) return riddles::Failure{"the UI text table's index lib/languages/index.json is missing"};
    auto index = engine::parseJson(*indexText);
    if (!index || !index->is_array() || index->empty()) {
        return riddles::Failure{"lib/languages/index.json is not a list of language ids"};
    }
    std::vector<LanguageEntry> entries;
    std::set<std::string> seen;
    for (const auto& idValue : *index) {
        // Each id becomes part of a file name: only two lower-case letters pass.
        if (!idValue.is_string() || !isTwoLowerLetters(idValue.get<std::string>())) {
            return riddles::Failure{"lib/languages/index.json holds an id that is not two lower-case letters"};
        }
        const std::string id = idValue.get<std::string>();
        if (!seen.insert(id).second) return riddles::Failure{"lib/languages/index.json lists \"" + id + "\" twice"};
        auto text = files.readResource("lib/languages/" + id + ".json");
        if (!text) return riddles::Failure{"the UI text entry lib/languages/" + id + ".json is missing"};
        auto doc = engine::parseJson(*text);
        if (!doc) return riddles::Failure{"lib/languages/" + id + ".json is not valid JSON"};
        auto entry = decodeEntry(id, *doc, displayName);
        if (!entry) return riddles::Failure{entry.error()};
        entries.push_back(std::move(entry).value());
    }
    t_ = std::move(entries);
    return riddles::Ok{};
}

int Languages::getPositionLang(const std::vector<LanguageEntry>& list, const std::optional<std::string>& id) {
    if (id) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == *id) return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

const LanguageEntry* Languages::current() const {
    if (t_.empty()) return nullptr;
    return &t_[static_cast<std::size_t>(getPositionLang(t_, thisLanguage_) - 1)];
}

const engine::Json* Languages::getValueByLanguage(std::string_view section, std::string_view key) const {
    const LanguageEntry* entry = current();
    if (!entry) return nullptr;
    auto s = entry->sections.find(section);
    if (s == entry->sections.end()) return nullptr;
    auto k = s->find(key);
    if (k == s->end()) return nullptr;
    return &*k;
}

std::string Languages::getTextByLanguage(std::string_view section, std::string_view key) const {
    const engine::Json* v = getValueByLanguage(section, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::string Languages::getTextByLanguageByValue(std::string_view section, std::string_view key,
                                                std::string_view placeholder, std::int64_t value) const {
    return replaceAll(getTextByLanguage(section, key), placeholder, std::to_string(value));
}

std::string Languages::getTextByLanguageByValue(std::string_view section, std::string_view key,
                                                std::string_view placeholder, std::string_view value) const {
    return replaceAll(getTextByLanguage(section, key), placeholder, value);
}

std::string Languages::getLabelLanguage(int step) {
    if (t_.empty()) return {};
    const int n = static_cast<int>(t_.size());
    const int p = getPositionLang(t_, thisLanguage_);
    const int c = cyclicStep(n, p, step, [this](int i) { return t_[static_cast<std::size_t>(i - 1)].enable; });
    const LanguageEntry& reached = t_[static_cast<std::size_t>(c - 1)];
    thisLanguage_ = reached.id;
    return reached.label;
}
