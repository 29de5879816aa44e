#include "lib/playSettings.hpp"

#include "lib/settingsRecord.hpp"

#include <cctype>

namespace {

using engine::Json;

void readBool(const Json& r, const char* key, bool& field) { field = settings::readBool(r, key, field); }

// A whole number of milliseconds >= 0: a number, or a text of up to nine digits.
void readMs(const Json& r, const char* key, std::int64_t& field) {
    auto it = r.find(key);
    if (it == r.end()) return;
    if (it->is_number_integer()) {
        if (it->get<std::int64_t>() >= 0) field = it->get<std::int64_t>();
        return;
    }
    if (!it->is_string()) return;
    const std::string s = it->get<std::string>();
    if (s.empty() || s.size() > 9) return;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return;
    field = std::stoll(s);
}

}  // namespace

PlaySettings PlaySettings::read(const Json& r) {
    PlaySettings s;
    readBool(r, "musicOn", s.musicOn);
    readBool(r, "removeBanner", s.removeBanner);
    readBool(r, "removeInterstitial", s.removeInterstitial);
    readBool(r, "autosave", s.autosave);
    readBool(r, "autoCheckHint", s.autoCheckHint);
    s.symbolicHint = static_cast<int>(settings::readInt(r, "symbolicHint", s.symbolicHint));
    s.valuesList = static_cast<int>(settings::readInt(r, "valuesList", s.valuesList));
    readBool(r, "checkboxForDisableValue", s.checkboxForDisableValue);
    s.countBonus = settings::storedBalance(r, settings::Balance::Bonus);
    s.countPDF = settings::storedBalance(r, settings::Balance::PDF);
    readBool(r, "checkAllHintsAndUpdateDisableValues", s.checkAllHintsAndUpdateDisableValues);
    readBool(r, "showShortCorrectResult", s.showShortCorrectResult);
    readBool(r, "sortMasTwoSolver", s.sortMasTwoSolver);
    readBool(r, "solverShowHintInList", s.solverShowHintInList);
    readBool(r, "solverAutoNextStepOnShow", s.solverAutoNextStepOnShow);
    readBool(r, "generatorSymbolicHint", s.generatorSymbolicHint);
    readBool(r, "videoRecording", s.videoRecording);
    readMs(r, "delaySolverSave", s.delaySolverSave);
    readMs(r, "delaySolverLoad", s.delaySolverLoad);
    readMs(r, "delaySolverBlinkCell", s.delaySolverBlinkCell);
    readMs(r, "consoleVideoRecordingDelaySceneResultAfterFinishVideo",
           s.consoleVideoRecordingDelaySceneResultAfterFinishVideo);
    return s;
}

PlaySettings PlaySettings::load(const SettingsRecord& settings) {
    return read(settings.load().value_or(Json::object()));
}
