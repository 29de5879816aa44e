#include "excludeFiles/apk/lib/consoleWritten.hpp"

#include <engine/log.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace console {

namespace fs = std::filesystem;

namespace {

std::string key(const fs::path& path) { return fs::weakly_canonical(path).string(); }

}  // namespace

WrittenRegister::WrittenRegister(const engine::Files& files, std::string listFile)
    : files_(files), listFile_(std::move(listFile)) {
    if (auto list = files.loadJson(files.documentsPath(listFile_)); list && list->is_array())
        for (const auto& p : *list)
            if (p.is_string()) paths_.push_back(p.get<std::string>());
}

bool WrittenRegister::mayReplace(const fs::path& path) const {
    return !files_.exists(path) || std::find(paths_.begin(), paths_.end(), key(path)) != paths_.end();
}

void WrittenRegister::add(const fs::path& path) {
    if (std::find(paths_.begin(), paths_.end(), key(path)) == paths_.end()) paths_.push_back(key(path));
}

bool WrittenRegister::save() const {
    const fs::path list = files_.documentsPath(listFile_);
    files_.makeDir(list.parent_path());
    if (files_.saveJson(list, engine::Json(paths_))) return true;
    engine::log::warn("console: the list of written files " + listFile_ + " could not be kept");
    return false;
}

WriteOutcome writeRegistered(const std::vector<std::pair<fs::path, std::string>>& outputs, const engine::Files& files,
                             const std::string& listFile, const std::string& done) {
    WrittenRegister written(files, listFile);
    for (const auto& [path, text] : outputs)
        if (!written.mayReplace(path))
            return {false, path.string() + " exists and was not written by the console; nothing written", {}};
    WriteOutcome out{true, done, {}};
    for (const auto& [path, text] : outputs) {
        engine::log::info("console: " + path.string());
        errno = 0;
        if (!files.writeText(path, text)) {
            const std::string why = errno ? std::strerror(errno) : "the write failed";
            written.save();
            out.ok = false;
            out.message = path.string() + " could not be written: " + why;
            return out;
        }
        written.add(path);
        out.written.push_back(path);
    }
    written.save();
    return out;
}

}  // namespace console
