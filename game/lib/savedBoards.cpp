#include "lib/savedBoards.hpp"

#include "lib/keepAside.hpp"

#include <engine/log.hpp>
#include <engine/utf8.hpp>

namespace play {

using engine::Json;

std::string saveRowText(const LevelKey& level, const std::string& date, const std::string& tail) {
    const std::string text = level.text();
    std::size_t bytes = 0, chars = 0;
    while (bytes < text.size() && chars < 5) {
        engine::utf8::next(text, bytes);
        ++chars;
    }
    return "Level " + text.substr(0, bytes) + " | " + date + tail;
}

SavedBoards::SavedBoards(const engine::Files& files, Calendar calendar, std::filesystem::path savesDir, LevelKey level)
    : files_(files), calendar_(std::move(calendar)), dir_(std::move(savesDir)), level_(std::move(level)) {}

Json SavedBoards::readList(const std::filesystem::path& file) const {
    return loadKeptAside(files_, calendar_, file, "saved boards", JsonShape::List).value_or(Json::array());
}

std::optional<SavedBoardRecord> SavedBoards::check(const Json& record, const std::filesystem::path& file) const {
    auto decoded = decodeSavedBoardRecord(record);
    if (!decoded) {
        engine::log::warn("saved board ignored (" + decoded.error() + "): " + file.string());
        return std::nullopt;
    }
    if (!(decoded.value().level == level_)) {
        engine::log::warn("saved board of another level ignored: " + file.string());
        return std::nullopt;
    }
    return std::move(decoded).value();
}

std::optional<SavedBoardRecord> SavedBoards::restoreAutosave() const {
    const Json list = readList(autosaveFile());
    for (const auto& record : list) {
        if (!record.is_object() || !record.contains("level") || !level_.matches(record["level"])) continue;
        return check(record, autosaveFile());
    }
    return std::nullopt;
}

bool SavedBoards::autosaving(const SavedBoardRecord& record) const {
    Json list = readList(autosaveFile());
    if (list.empty())
        list.push_back(encodeSavedBoardRecord(record));
    else
        overwriteSavedBoardRecord(record, list[0]);
    return files_.saveJson(autosaveFile(), list);
}

std::vector<SaveRow> SavedBoards::rows(bool showAutosave) const {
    std::vector<SaveRow> out;
    if (showAutosave) {
        const Json list = readList(autosaveFile());
        if (list.size() == 1)
            if (auto r = check(list[0], autosaveFile())) out.push_back({true, 1, saveRowText(level_, r->date, " | autosave")});
    }
    const Json saves = readList(savesFile());
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (auto r = check(saves[i], savesFile()))
            out.push_back({false, n, saveRowText(level_, r->date, " | save " + std::to_string(n))});
    }
    return out;
}

std::optional<SavedBoardRecord> SavedBoards::load(const SaveRow& row) const {
    const auto file = row.automatic ? autosaveFile() : savesFile();
    const Json list = readList(file);
    if (row.position < 1 || row.position > static_cast<int>(list.size())) return std::nullopt;
    return check(list[static_cast<std::size_t>(row.position - 1)], file);
}

bool SavedBoards::remove(const SaveRow& row) const {
    const auto file = row.automatic ? autosaveFile() : savesFile();
    Json list = readList(file);
    if (row.position < 1 || row.position > static_cast<int>(list.size())) return false;
    list.erase(list.begin() + (row.position - 1));
    return files_.saveJson(file, list);
}

std::optional<int> SavedBoards::addManual(const SavedBoardRecord& record) const {
    Json list = readList(savesFile());
    list.push_back(encodeSavedBoardRecord(record));
    if (!files_.saveJson(savesFile(), list)) return std::nullopt;
    return static_cast<int>(list.size());
}

std::optional<SavedBoardRecord> SavedBoards::manualSave(int n) const {
    const Json list = readList(savesFile());
    if (n < 1 || n > static_cast<int>(list.size())) return std::nullopt;
    return check(list[static_cast<std::size_t>(n - 1)], savesFile());
}

}  // namespace play
