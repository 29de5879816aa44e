#include "lib/settingsRecord.hpp"

#include "lib/keepAside.hpp"
#include "lib/languages.hpp"

#include <engine/log.hpp>

#include <algorithm>

using engine::Json;

namespace settings {

namespace {

bool isBool(const Json& v) { return v.is_boolean(); }
bool isWhole(const Json& v) { return v.is_number_integer(); }
bool isBalance(const Json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(MaxBalance);
    return v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= MaxBalance;
}
bool isOneToThree(const Json& v) {
    return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= 3;
}
bool isDate(const Json& v) {
    if (!v.is_object()) return false;
    for (const char* k : {"year", "month", "day"}) {
        if (!v.contains(k) || !v[k].is_number_integer()) return false;
    }
    const std::int64_t m = v["month"].get<std::int64_t>(), d = v["day"].get<std::int64_t>();
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}
// The console keeps its delays as numbers or as the text of its fields.
bool isDelay(const Json& v) {
    return (v.is_number() && v.get<double>() >= 0) || (v.is_string() && !v.get<std::string>().empty());
}
bool isNonEmptyText(const Json& v) { return v.is_string() && !v.get<std::string>().empty(); }

bool missingOrEmpty(const Json& r, const std::string& key) {
    return isMissing(r, key) || (r[key].is_string() && r[key].get<std::string>().empty());
}

void logWrong(const std::string& key, const Json& value) {
    engine::log::warn("settings: " + key + "=" + engine::log::cut(value.dump(-1, ' ', false, Json::error_handler_t::replace)) +
                      " is not a valid value; repaired");
}

// Fills one key: missing (or, with `emptyIsMissing`, the empty text) gets
// `value` with an optional "<key>=nil" line; a wrong value gets it too.
void repairKey(Json& r, const std::string& key, bool (*valid)(const Json&), const Json& value, bool logLine,
               bool emptyIsMissing = false) {
    if (emptyIsMissing ? missingOrEmpty(r, key) : isMissing(r, key)) {
        r[key] = value;
        if (logLine) engine::log::info(key + "=nil");
    } else if (!valid(r[key])) {
        logWrong(key, r[key]);
        r[key] = value;
    }
}

}  // namespace

bool isMissing(const Json& record, const std::string& key) {
    auto it = record.find(key);
    return it == record.end() || it->is_null();
}

bool readBool(const Json& record, const std::string& key, bool fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::int64_t readInt(const Json& record, const std::string& key, std::int64_t fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

std::string readText(const Json& record, const std::string& key, const std::string& fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::optional<std::string> readLanguage(const Json& record) {
    auto it = record.find("language");
    if (it == record.end() || !it->is_string() || !isLanguageId(it->get<std::string>())) return std::nullopt;
    return it->get<std::string>();
}

Json firstRunDefaults(const std::string& language, const std::string& recorderPath) {
    Json r = Json::object();
    r["musicOn"] = false;
    r["language"] = language;
    r["countCoins"] = 30;
    r["countBonus"] = 3;
    r["countPDF"] = 3;
    r["numberPage"] = 1;
    r["numberPageSymbolicRiddle"] = 1;
    r["idMessageLast"] = 0;
    r["autosave"] = true;
    r["symbolicHint"] = 1;
    r["timeLevels"] = Json::array();
    r["checkUpdateRelease28"] = true;
    r["checkUpdateRelease31"] = true;
    r["checkUpdateRelease51"] = true;
    r["checkUpdateRelease121"] = false;
    r["checkUpdateRelease122"] = false;
    r["checkUpdateRelease123"] = true;
    r["valuesList"] = 1;
    r["autoCheckHint"] = true;
    r["checkboxForDisableValue"] = true;
    r["dateUploadRiddleUsers"] = Json{{"year", 2020}, {"month", 7}, {"day", 1}};
    r["removeBanner"] = false;
    r["removeInterstitial"] = false;
    r["gdprResult"] = true;
    r["loadToStart"] = true;
    r["email"] = "";
    r["checkAllHintsAndUpdateDisableValues"] = false;
    r["videoRecording"] = false;
    r["delaySolverSave"] = 1000;
    r["delaySolverLoad"] = 1000;
    r["delaySolverBlinkCell"] = 1000;
    r["consoleVideoRecordingNameWindowToProgramVideoRecording"] = "CamStudio";
    r["consoleVideoRecordingNameWindowToStagoraSimulator"] = "Quillfens riddles - Stagora Simulator";
    r["consoleVideoRecordingPathToProgramVideoRecording"] = recorderPath;
    return r;
}

void applyRepairs(Json& r, const RepairContext& context) {
    // A balance above the maximum is cut to it rather than reset: the player
    // keeps as much as a balance may hold.
    for (Balance b : {Balance::Coins, Balance::Bonus, Balance::PDF}) {
        const char* key = balanceKey(b);
        if (!isMissing(r, key) && r[key].is_number_integer() && !isBalance(r[key]) && storedBalance(r, b) == MaxBalance) {
            logWrong(key, r[key]);
            r[key] = MaxBalance;
        }
    }
    repairKey(r, "countCoins", isBalance, 100, true);
    repairKey(r, "countBonus", isBalance, 3, true);
    repairKey(r, "countPDF", isBalance, 3, true);
    repairKey(r, "musicOn", isBool, true, true);
    repairKey(r, "idMessageLast", isWhole, 0, true);
    repairKey(r, "autosave", isBool, true, true);

    // symbolicHint: missing becomes true; then true is 1 and false is 2.
    if (isMissing(r, "symbolicHint")) {
        r["symbolicHint"] = true;
        engine::log::info("symbolicHint=nil");
    }
    if (r["symbolicHint"].is_boolean()) {
        r["symbolicHint"] = r["symbolicHint"].get<bool>() ? 1 : 2;
    } else if (!isOneToThree(r["symbolicHint"])) {
        logWrong("symbolicHint", r["symbolicHint"]);
        r["symbolicHint"] = 1;
    }

    // loadToStart and email come together from the users' riddles filters.
    const bool loadToStartBad = !isMissing(r, "loadToStart") && !r["loadToStart"].is_boolean();
    const bool emailBad = !isMissing(r, "email") && !r["email"].is_string();
    if (loadToStartBad) logWrong("loadToStart", r["loadToStart"]);
    if (emailBad) logWrong("email", r["email"]);
    if (isMissing(r, "loadToStart") || isMissing(r, "email") || loadToStartBad || emailBad) {
        Json filters = context.loadFilters ? context.loadFilters() : Json::object();
        if (!filters.is_object()) filters = Json::object();
        auto email = filters.find("email");
        auto loadToStart = filters.find("loadToStart");
        r["email"] = email != filters.end() && email->is_string() ? email->get<std::string>() : std::string();
        r["loadToStart"] = loadToStart != filters.end() && loadToStart->is_boolean() ? loadToStart->get<bool>() : true;
    }

    if (isMissing(r, "checkUpdateRelease28")) {
        if (context.updateToRelease28) context.updateToRelease28();
        r["checkUpdateRelease28"] = true;
    }

    repairKey(r, "valuesList", isOneToThree, 1, true);
    repairKey(r, "autoCheckHint", isBool, true, true);
    repairKey(r, "checkboxForDisableValue", isBool, true, true);
    repairKey(r, "dateUploadRiddleUsers", isDate, Json{{"year", 2020}, {"month", 7}, {"day", 1}}, true);
    repairKey(r, "removeBanner", isBool, false, true);
    repairKey(r, "removeInterstitial", isBool, false, true);
    repairKey(r, "checkAllHintsAndUpdateDisableValues", isBool, false, false);
    repairKey(r, "videoRecording", isBool, false, true);
    repairKey(r, "delaySolverSave", isDelay, 1000, true, true);
    repairKey(r, "delaySolverLoad", isDelay, 1000, true, true);
    repairKey(r, "delaySolverBlinkCell", isDelay, 1000, true, true);
    repairKey(r, "consoleVideoRecordingNameWindowToProgramVideoRecording", isNonEmptyText, "CamStudio", true, true);
    repairKey(r, "consoleVideoRecordingNameWindowToStagoraSimulator", isNonEmptyText,
              "Quillfens riddles - Stagora Simulator", true, true);
    repairKey(r, "consoleVideoRecordingPathToProgramVideoRecording", isNonEmptyText, context.recorderPath, true,
              true);
}

const char* balanceKey(Balance b) {
    switch (b) {
        case Balance::Coins: return "countCoins";
        case Balance::Bonus: return "countBonus";
        case Balance::PDF: return "countPDF";
    }
    return "countCoins";
}

}  // namespace settings

namespace settings {

std::int64_t storedBalance(const Json& record, Balance b) {
    if (!record.is_object()) return 0;
    auto it = record.find(balanceKey(b));
    if (it == record.end()) return 0;
    // An unsigned number is read as one: above the int64 range it would wrap to a negative.
    if (it->is_number_unsigned()) return static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), MaxBalance));
    if (it->is_number_integer()) return std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, MaxBalance);
    return 0;
}

}  // namespace settings

using settings::storedBalance;

SettingsRecord::StartRead SettingsRecord::readAtStart() const {
    StartRead out;
    const std::filesystem::path file = path();
    if (!files_.exists(file)) return out;
    if (auto text = files_.readText(file)) {
        if (auto value = engine::parseJson(*text); value && value->is_object()) {
            out.state = StartState::Loaded;
            out.record = std::move(*value);
            return out;
        }
    }
    out.state = StartState::Corrupt;
    if (auto kept = keepAside(files_, calendar_, file)) {
        out.movedAside = *kept;
        engine::log::warn("settings: " + file.string() + " does not decode to a record; moved to " + kept->string() +
                          " and started from the first-run defaults");
    } else {
        engine::log::error("settings: " + file.string() +
                           " does not decode to a record and could not be moved aside; it is replaced");
    }
    return out;
}

std::optional<Json> SettingsRecord::load() const {
    auto text = files_.readText(path());
    if (!text) return std::nullopt;
    auto value = engine::parseJson(*text);
    if (!value || !value->is_object()) {
        engine::log::warn("settings: " + path().string() + " does not decode to a record");
        return std::nullopt;
    }
    return value;
}

bool SettingsRecord::save(const Json& record) const { return files_.saveJson(path(), record); }

bool SettingsRecord::update(const std::function<void(Json&)>& change) const {
    auto record = load();
    if (!record) {
        // A missing record most often is one that could not be written at start.
        engine::log::warn(files_.exists(path()) ? "settings: the record does not decode; the change is not written"
                                                : "settings: there is no settings record (it could not be written); "
                                                  "the change is not written");
        return false;
    }
    change(*record);
    return save(*record);
}

bool SettingsRecord::set(const std::string& key, Json value) const {
    return update([&](Json& r) { r[key] = std::move(value); });
}

std::int64_t SettingsRecord::balance(settings::Balance b) const {
    auto record = load();
    return record ? storedBalance(*record, b) : 0;
}

std::optional<std::int64_t> SettingsRecord::credit(settings::Balance b, std::int64_t amount) const {
    if (amount < 0) return std::nullopt;
    auto record = load();
    if (!record) return std::nullopt;
    // Both are within 0 and MaxBalance, so the sum cannot overflow.
    const std::int64_t now = std::min(storedBalance(*record, b) + std::min(amount, settings::MaxBalance), settings::MaxBalance);
    (*record)[settings::balanceKey(b)] = now;
    if (!save(*record)) return std::nullopt;
    return now;
}

bool SettingsRecord::spend(settings::Balance b, std::int64_t amount) const {
    if (amount < 0) return false;
    auto record = load();
    if (!record) return false;
    const std::int64_t have = storedBalance(*record, b);
    if (have < amount) return false;
    (*record)[settings::balanceKey(b)] = have - amount;
    return save(*record);
}
