#include "lib/oldRelease.hpp"

#include "lib/utility.hpp"

#include <engine/log.hpp>

#include <fstream>

namespace fs = std::filesystem;

fs::path OldRelease::resolve(const std::string& name, Base base) const {
    if (!isSafeRelativeName(name)) return {};
    return base == Base::Resources ? files_.resourcePath(name) : files_.documentsPath(name);
}

void OldRelease::createFoldersForGame() const {
    for (std::string_view folder : GameFolders) createFolder(std::string(folder));
}

void OldRelease::createFolder(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    if (!p.empty()) files_.makeDir(p);
}

bool OldRelease::checkFile(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    return !p.empty() && files_.exists(p);
}

bool OldRelease::doesFileExist(const std::string& name, Base base) const {
    fs::path p = resolve(name, base);
    if (p.empty()) return false;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) {
        engine::log::info("File error: " + p.string() + ": No such file");
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        engine::log::info("File error: " + p.string() + ": cannot be opened for reading");
        return false;
    }
    engine::log::info("File found: " + name);
    return true;
}

OldRelease::CopyResult OldRelease::copyFile(const std::string& source, Base sourceBase,
                                            const std::string& destination, Base destinationBase) const {
    if (!doesFileExist(source, sourceBase)) return CopyResult::SourceMissing;
    fs::path to = resolve(destination, destinationBase);
    if (to.empty() || destinationBase == Base::Resources) {
        engine::log::info("File error: " + destination + ": not a writable place");
        return CopyResult::Failed;
    }
    auto bytes = files_.readText(resolve(source, sourceBase));
    if (!bytes) {
        engine::log::info("Read error!");
        return CopyResult::Failed;
    }
    if (!files_.writeText(to, *bytes)) {
        engine::log::info("Write error!");
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

void OldRelease::deleteFolder(const std::string& name) const {
    fs::path p = resolve(name, Base::Documents);
    std::error_code ec;
    if (!p.empty() && !files_.isDirectory(p) && fs::remove(p, ec)) {
        engine::log::info("File removed");
    } else {
        engine::log::info(std::string("File does not exist\t") + (ec ? ec.message() : name));
    }
}

void OldRelease::deleteContent(const std::string& folder) const {
    fs::path dir = resolve(folder, Base::Documents);
    if (dir.empty()) return;
    for (const engine::DirEntry& e : files_.list(dir)) {
        if (e.isDirectory) continue;
        std::error_code ec;
        if (fs::remove(dir / e.name, ec)) {
            engine::log::info(e.name + " removed");
        } else {
            engine::log::info("Error removing file: " + e.name + ":" + (ec ? ec.message() : "not removed"));
        }
    }
}

void OldRelease::updateToRelease28() const {}
void OldRelease::updateToRelease31() const {}
void OldRelease::release46() const {}
void OldRelease::updateToRelease51() const {}
void OldRelease::updateToRelease123() const {}

ReleaseMigrations ReleaseMigrations::of(const OldRelease& o) {
    return {[&o] { o.updateToRelease31(); }, [&o] { o.release46(); }, [&o] { o.updateToRelease51(); },
            [&o] { o.updateToRelease123(); }};
}

void runReleaseMigrations(const ReleaseMigrations& migrations, const SettingsRecord& record, engine::Json& working) {
    using settings::isMissing;
    // The migrations write the record themselves; what they wrote is taken
    // back as the working record so no later write of it undoes their change.
    auto reread = [&] {
        if (auto fresh = record.load()) working = std::move(*fresh);
    };
    if (isMissing(working, "checkUpdateRelease31")) {
        migrations.updateToRelease31();
        reread();
        working["checkUpdateRelease31"] = true;
        record.save(working);
    }
    if (isMissing(working, "checkUpdateRelease46")) {
        migrations.release46();
        working["checkUpdateRelease46"] = true;
        record.save(working);
    }
    reread();
    if (isMissing(working, "checkUpdateRelease51")) {
        migrations.updateToRelease51();
        reread();
        working["checkUpdateRelease51"] = true;
    }
    if (isMissing(working, "checkUpdateRelease121")) {
        working["checkUpdateRelease121"] = false;
        engine::log::info("checkUpdateRelease121=nil");
    }
    if (isMissing(working, "checkUpdateRelease123")) {
        working["checkUpdateRelease123"] = true;
        migrations.updateToRelease123();
        engine::log::info("checkUpdateRelease123=nil");
    }
    record.save(working);
}
