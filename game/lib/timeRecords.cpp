#include "lib/timeRecords.hpp"

#include "lib/keepAside.hpp"

#include <engine/log.hpp>

namespace play {

using engine::Json;

TimeRecord nextTimeRecord(const std::optional<TimeRecord>& current, const LevelKey& level, int seconds, bool solved) {
    if (!current) return {level, seconds, solved};
    if (current->complited) {
        if (solved && seconds < current->seconds) return {level, seconds, true};
        return *current;
    }
    return {level, seconds, solved};
}

std::optional<TimeRecord> decodeTimeRecord(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    auto level = object.find("level");
    auto seconds = object.find("seconds");
    auto complited = object.find("complited");
    if (level == object.end() || seconds == object.end() || complited == object.end()) return std::nullopt;
    auto key = LevelKey::fromJson(*level);
    if (!key || !seconds->is_number_integer() || !complited->is_boolean()) return std::nullopt;
    const long long s = seconds->get<long long>();
    if (s < 0 || s > 1000000000LL) return std::nullopt;
    return TimeRecord{*key, static_cast<int>(s), complited->get<bool>()};
}

Json encodeTimeRecord(const TimeRecord& r) {
    return Json{{"level", r.level.toJson()}, {"seconds", r.seconds}, {"complited", r.complited}};
}

Json KindSettingsFile::load() const {
    return loadObjectKeptAside(files_, calendar_, path_, "time records").value_or(Json::object());
}

namespace {

// The first entry whose `level` is the key, checked or not.
Json* findEntry(Json& list, const LevelKey& level) {
    for (auto& e : list)
        if (e.is_object() && e.contains("level") && level.matches(e["level"])) return &e;
    return nullptr;
}

}  // namespace

std::optional<TimeRecord> KindSettingsFile::find(const LevelKey& level) const {
    Json settings = load();
    auto list = settings.find("timeLevels");
    if (list == settings.end() || !list->is_array()) return std::nullopt;
    Json* entry = findEntry(*list, level);
    if (!entry) return std::nullopt;
    auto record = decodeTimeRecord(*entry);
    if (!record) engine::log::warn("time record of level " + level.text() + " is malformed, read as absent: " + path_.string());
    return record;
}

bool KindSettingsFile::write(const LevelKey& level, int seconds, bool solved) const {
    Json settings = load();
    if (!settings.contains("timeLevels") || !settings["timeLevels"].is_array()) settings["timeLevels"] = Json::array();
    Json& list = settings["timeLevels"];
    Json* entry = findEntry(list, level);
    std::optional<TimeRecord> current = entry ? decodeTimeRecord(*entry) : std::nullopt;
    if (entry && !current) engine::log::warn("time record of level " + level.text() + " is malformed, replaced: " + path_.string());
    const TimeRecord next = nextTimeRecord(current, level, seconds, solved);
    const Json encoded = encodeTimeRecord(next);
    // A record that stays as stored needs no write (a completed record, or
    // several checks within one second).
    if (entry && *entry == encoded) return true;
    if (entry)
        *entry = encoded;
    else
        list.push_back(encodeTimeRecord(next));
    return files_.saveJson(path_, settings);
}

}  // namespace play
