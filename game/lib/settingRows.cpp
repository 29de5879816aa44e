#include "lib/settingRows.hpp"

#include "lib/languages.hpp"
#include "lib/settingsRecord.hpp"

namespace setting {

Event switchEvent(std::string_view eventName, bool on) {
    const std::string name(eventName), state = on ? "On" : "Off";
    return {"Press button " + name + " " + state, "setting_" + name + state + "Button"};
}

Event radioEvent(std::string_view radioId) {
    const std::string id(radioId);
    return {"Press button SymbolicHint " + id, "setting_SymbolicHint_" + id + "_Button"};
}

Event languageEvent(std::string_view languageId) {
    const std::string id(languageId);
    return {"Press button Language Select " + id, "setting_LanguageSelect_" + id + "_Button"};
}

Event valuesListEvent(int id) {
    const std::string n = std::to_string(id);
    return {"Press button ValuesList Select " + n, "setting_ValuesListSelect_" + n + "_Button"};
}

std::optional<int> radioOn(const engine::Json& record) {
    const std::int64_t v = settings::readInt(record, "symbolicHint", 0);
    if (v < 1 || v > 3) return std::nullopt;
    return static_cast<int>(v);
}

int valuesListId(const engine::Json& record) {
    const std::int64_t v = settings::readInt(record, "valuesList", 1);
    return v >= 1 && v <= 3 ? static_cast<int>(v) : 1;
}

std::string resetQuestion(std::string_view languageId, const std::string& resetText) {
    return (languageId == "es" ? "\u00BF" : "") + resetText + "?";
}

std::string symbolicHintHelpText(const Languages& languages) {
    std::string text;
    const engine::Json* lines = languages.getValueByLanguage("sceneSetting", "symbolicHintHelpTexts");
    if (!lines || !lines->is_array()) return text;
    for (const engine::Json& line : *lines) {
        if (line.is_string()) text += line.get<std::string>();
    }
    return text;
}

}  // namespace setting
