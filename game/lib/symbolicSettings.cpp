#include "lib/symbolicSettings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace symbolic {

std::string_view sourceTypeName(SourceType type) {
    switch (type) {
        case SourceType::Thematic: return "thematicsRiddles";
        case SourceType::Users: return "usersRiddles";
        case SourceType::Template: return "templateRiddles";
    }
    return "thematicsRiddles";
}

std::optional<SourceType> sourceTypeOf(const engine::Json& stored) {
    if (!stored.is_string()) return std::nullopt;
    for (SourceType t : {SourceType::Thematic, SourceType::Users, SourceType::Template})
        if (stored.get<std::string>() == sourceTypeName(t)) return t;
    return std::nullopt;
}

std::optional<int> wholeNumber(const engine::Json& value) {
    if (value.is_number_integer()) {
        const auto n = value.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

SymbolicSettings::SymbolicSettings(engine::Json stored)
    : json_(stored.is_object() ? std::move(stored) : engine::Json::object()) {}

void SymbolicSettings::setTypeCategories(SourceType type) { json_["typeCategories"] = std::string(sourceTypeName(type)); }

const engine::Json& member(const engine::Json& object, const char* key) {
    static const engine::Json none;
    if (!object.is_object()) return none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

int SymbolicSettings::number(const char* key, int fallback) const { return wholeNumber(member(json_, key)).value_or(fallback); }

int SymbolicSettings::indexOfTemplateAssociation(int level) const {
    const engine::Json& list = member(json_, "numbersRiddlesTemplates");
    if (!list.is_array()) return 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].is_object() && wholeNumber(member(list[i], "level")) == level) return static_cast<int>(i) + 1;
    return 0;
}

std::optional<int> SymbolicSettings::templateOf(int level) const {
    const int place = indexOfTemplateAssociation(level);
    if (place == 0) return std::nullopt;
    return wholeNumber(member(json_["numbersRiddlesTemplates"][static_cast<std::size_t>(place - 1)], "numberCategoryTemplateRiddles"));
}

void SymbolicSettings::associateTemplate(int level, int number) {
    const int place = indexOfTemplateAssociation(level);
    if (place > 0) {
        json_["numbersRiddlesTemplates"][static_cast<std::size_t>(place - 1)]["numberCategoryTemplateRiddles"] = number;
        return;
    }
    if (!member(json_, "numbersRiddlesTemplates").is_array()) json_["numbersRiddlesTemplates"] = engine::Json::array();
    json_["numbersRiddlesTemplates"].push_back(engine::Json{{"level", level}, {"numberCategoryTemplateRiddles", number}});
}

SettingsChoice choiceOf(const SymbolicSettings& settings, const SettingsRanges& r) {
    SettingsChoice c;
    c.countColumns = std::clamp(settings.countColumns(), 1, std::max(1, r.countColumnsMax));
    c.type = settings.typeCategories().value_or(SourceType::Template);
    if (c.type == SourceType::Users && r.usersCount == 0) c.type = SourceType::Thematic;
    c.thematic = std::clamp(settings.numberCategoryThematicsRiddles(), 1, std::max(1, r.countRiddles));
    c.users = std::clamp(settings.numberCategoryUsersRiddles(), 1, usersMaximum(r));
    c.templateNumber = std::clamp(settings.numberCategoryTemplateRiddles(), 1, std::max(1, r.countTemplateRiddles));
    return c;
}

void storeChoice(SymbolicSettings& settings, const SettingsChoice& choice, int level) {
    settings.setNumber("numberCategoryThematicsRiddles", choice.thematic);
    settings.setNumber("numberCategoryUsersRiddles", choice.users);
    settings.setNumber("numberCategoryTemplateRiddles", choice.templateNumber);
    const int select = settings.typeSelectTemplateRiddles();
    settings.setNumber("typeSelectTemplateRiddles", select);
    if (select == 1) settings.associateTemplate(level, choice.templateNumber);
    settings.setTypeCategories(choice.type);
    settings.setNumber("countColumns", choice.countColumns);
}

}  // namespace symbolic
