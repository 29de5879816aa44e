// The console's register of the files it wrote. A console job that writes
// into a folder a developer typed, or into a folder of the documents, may
// replace a file only when that file is missing or is one the console wrote
// itself: a file of someone else's with the same name is never overwritten.
// The register is a JSON list of canonical paths in the documents folder;
// each job names its own list.
#pragma once

#include <engine/files.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace console {

class WrittenRegister {
public:
    // `listFile` is relative to the documents folder ("console/<job>Written.json").
    WrittenRegister(const engine::Files& files, std::string listFile);

    bool mayReplace(const std::filesystem::path& path) const;
    void add(const std::filesystem::path& path);
    // Keeps the list; false (logged) when it could not be written.
    bool save() const;

private:
    const engine::Files& files_;
    std::string listFile_;
    std::vector<std::string> paths_;
};

// What writing a set of texts came to.
struct WriteOutcome {
    bool ok = false;
    std::string message;                         // for the screen and the log
    std::vector<std::filesystem::path> written;  // in the order written
};

// Writes every text or, when one of the targets is a file the console did
// not write, none. A failed write stops there, keeping what was written
// before it registered; `done` is the message of a complete run.
WriteOutcome writeRegistered(const std::vector<std::pair<std::filesystem::path, std::string>>& outputs,
                             const engine::Files& files, const std::string& listFile, const std::string& done);

}  // namespace console
