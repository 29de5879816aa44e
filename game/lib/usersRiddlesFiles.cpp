#include "lib/usersRiddlesFiles.hpp"

#include "lib/detailsRecord.hpp"
#include "lib/keepAside.hpp"
#include "lib/riddles/RiddleCodec.hpp"

#include <engine/log.hpp>

#include <algorithm>

namespace users {

using engine::Json;

std::vector<std::string> listValues(const std::vector<ListEntry>& entries, ChoiceKind kind) {
    std::vector<std::string> out;
    for (const ListEntry& e : entries) {
        const std::string& v = kind == ChoiceKind::Languages ? e.lang : e.author;
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
    return out;
}

std::optional<double> contentPosition(const Json& settings) {
    if (!settings.is_object()) return std::nullopt;
    auto it = settings.find("contentPositionAllRiddle");
    if (it == settings.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::vector<ListEntry> UsersRiddlesFiles::loadList() const {
    auto list = loadKeptAside(files_, calendar_, files_.documentsPath(ListFile), "usersRiddles list", JsonShape::List);
    if (!list) return {};
    DecodedList decoded = decodeList(*list);
    for (const std::string& p : decoded.problems) engine::log::warn("usersRiddles: " + std::string(ListFile) + ": " + p);
    return std::move(decoded.entries);
}

FiltersRecord UsersRiddlesFiles::loadFilters(const FiltersRecord& whenMissing) const {
    auto object = loadObjectKeptAside(files_, calendar_, files_.documentsPath(FiltersFile), "usersRiddles filters");
    if (!object) return whenMissing;
    std::vector<std::string> problems;
    FiltersRecord record = decodeFilters(*object, problems);
    for (const std::string& p : problems) engine::log::warn("usersRiddles: " + std::string(FiltersFile) + ": " + p);
    return record;
}

bool UsersRiddlesFiles::saveFilters(const FiltersRecord& record) const {
    return files_.saveJson(files_.documentsPath(FiltersFile), encodeFilters(record));
}

Json UsersRiddlesFiles::loadSettings() const {
    return loadObjectKeptAside(files_, calendar_, files_.documentsPath(SettingsFile), "usersRiddles settings")
        .value_or(Json::object());
}

bool UsersRiddlesFiles::storeContentPosition(double position) const {
    Json settings = loadSettings();
    settings["contentPositionAllRiddle"] = position;
    return files_.saveJson(files_.documentsPath(SettingsFile), settings);
}

riddles::Status UsersRiddlesFiles::setLanguage(std::size_t place, const std::string& lang) const {
    const auto path = files_.documentsPath(ListFile);
    if (!files_.exists(path)) return riddles::Failure{std::string(ListFile) + " is missing"};
    auto list = files_.loadJson(path);
    if (!list) return riddles::Failure{std::string(ListFile) + " does not decode"};
    if (!list->is_array() || place == 0 || place > list->size() || !(*list)[place - 1].is_object())
        return riddles::Failure{std::string(ListFile) + " holds no entry at place " + std::to_string(place)};
    (*list)[place - 1]["lang"] = lang;
    if (!files_.saveJson(path, *list)) return riddles::Failure{std::string(ListFile) + " could not be written"};
    return riddles::Ok{};
}

riddles::Result<riddles::UsersRiddleFile> UsersRiddlesFiles::loadRiddle(const std::string& hash) const {
    auto name = details::usersRiddleFile(hash);
    if (!name) return riddles::Failure{name.error()};
    auto text = files_.readText(files_.documentsPath(name.value()));
    if (!text) return riddles::Failure{name.value() + " is missing or cannot be read"};
    auto file = riddles::decodeUsersRiddleFileText(*text);
    if (!file) return riddles::Failure{name.value() + ": " + file.error()};
    if (file.value().record.data.empty()) return riddles::Failure{name.value() + " holds no data rows"};
    return file;
}

}  // namespace users
