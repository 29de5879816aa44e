#include "lib/resetProgress.hpp"

#include "lib/oldRelease.hpp"
#include "lib/settingsRecord.hpp"
#include "lib/utility.hpp"

#include <engine/log.hpp>

bool resetProgress(const OldRelease& oldRelease, const Utility& utility, const SettingsRecord& settings) {
    for (std::string_view folder : ResetFolders) oldRelease.deleteContent(std::string(folder));
    oldRelease.createFoldersForGame();
    bool ok = true;
    for (std::string_view file : ResetKindSettingsFiles) {
        if (!utility.saveTable(engine::Json{{"timeLevels", engine::Json::array()}}, std::string(file))) {
            engine::log::warn("reset: " + std::string(file) + " could not be written");
            ok = false;
        }
    }
    // Only the two keys of the reset change; every other key is written back
    // as the file holds it now.
    const bool saved = settings.update([](engine::Json& record) {
        record["dateUploadRiddleUsers"] = engine::Json{{"year", 2020}, {"month", 7}, {"day", 1}};
        record["timeLevels"] = engine::Json::array();
    });
    if (!saved) engine::log::warn("reset: the settings record could not be written");
    return ok && saved;
}
