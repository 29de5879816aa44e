// Files: the documents folder (the player's files) and the resource folder
// (read-only data installed with the program). Paths given to the methods are
// absolute unless a method says "relative". Every write replaces the whole
// file atomically: a temporary file in the same folder, flushed, renamed over
// the target; a failed write returns false and leaves the old file.
#pragma once

#include <engine/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DirEntry {
    std::string name;
    bool isDirectory = false;
};

class Files {
public:
    // A group of writes made together (the saves of one move of the player).
    // While a batch lives, each write goes to its temporary file at once, so
    // that a missing folder still fails at the call, but the files are flushed
    // to the disk together and only then renamed over their targets, when the
    // outermost batch ends: one flush for the group instead of one per file,
    // and still no target is replaced before its new text is on the disk.
    // Reads, existence tests and listings of this object see the written
    // texts at once. A rename that fails at the end is logged.
    class Batch {
    public:
        explicit Batch(const Files& files);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        const Files& files_;
    };

    Files(std::filesystem::path documentsDir, std::filesystem::path resourceDir);

    // The platform default documents folder: $QUILLFENS_DOCUMENTS_DIR, else
    // $XDG_DATA_HOME/quillfens-riddles, else ~/.local/share/quillfens-riddles.
    static std::filesystem::path defaultDocumentsDir();
    // The resource folder: $QUILLFENS_DATA_DIR, else data/ beside the executable,
    // else ../share/quillfens-riddles/data beside it.
    static std::filesystem::path defaultResourceDir();

    // A write past the process's file-size limit (ulimit -f) raises a signal
    // that ends the program; with it ignored the write fails as any other.
    // Process-wide: the program calls it once at start.
    static void failWritesPastTheFileSizeLimit();

    const std::filesystem::path& documentsDir() const { return documents_; }
    const std::filesystem::path& resourceDir() const { return resources_; }
    std::filesystem::path documentsPath(const std::string& relative) const { return documents_ / relative; }
    std::filesystem::path resourcePath(const std::string& relative) const { return resources_ / relative; }

    std::optional<std::string> readText(const std::filesystem::path& path) const;
    bool writeText(const std::filesystem::path& path, const std::string& text) const;
    // For scratch files only, which the program writes but never reads back:
    // replaces the file's bytes from `offset` on with `tail`, in place and
    // without a flush, when the file is `size` bytes long (the caller's last
    // write). Not atomic: a crash may leave the file torn. What it saves is the
    // rewrite and flush of a long file whose head stays, a cost that grows with
    // the file. False (nothing written) when the file is another size, has a
    // write of a batch pending, or cannot be written.
    bool rewriteTail(const std::filesystem::path& path, std::uint64_t size, std::uint64_t offset,
                     const std::string& tail) const;
    bool remove(const std::filesystem::path& path) const;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    bool exists(const std::filesystem::path& path) const;
    bool isDirectory(const std::filesystem::path& path) const;
    // Makes one folder whose parent exists; true when it exists afterwards.
    bool makeDir(const std::filesystem::path& path) const;
    // Entries of a folder, sorted by name; empty when it does not exist.
    std::vector<DirEntry> list(const std::filesystem::path& path) const;

    // Removes the temporary files that writes interrupted by a crash or a
    // kill left in `folder` and the folders below it (only names of the form
    // this class gives them); gives how many went. For the start of the
    // program, before anything is written.
    int removeLeftOverTemporaryFiles(const std::filesystem::path& folder) const;

    // A resource by relative name; nothing (and a log line) when it is absent.
    std::optional<std::string> readResource(const std::string& relative) const;
    bool resourceExists(const std::string& relative) const;

    // JSON tables: nothing when missing, not valid JSON (logged) or only null.
    std::optional<Json> loadJson(const std::filesystem::path& path) const;
    bool saveJson(const std::filesystem::path& path, const Json& value) const;

    // Called after every write that failed (each is logged with its path and
    // cause as well), with the path and the cause, so that the program can
    // tell the player that what they do is not being kept.
    using WriteFailedFn = std::function<void(const std::filesystem::path&, const std::string& cause)>;
    void setWriteFailedListener(WriteFailedFn fn) { writeFailed_ = std::move(fn); }

    // Test hook: replaces the final rename of atomic writes.
    using RenameFn = std::function<bool(const std::filesystem::path&, const std::filesystem::path&)>;
    void setRenameForTest(RenameFn fn) { renameHook_ = std::move(fn); }

private:
    struct Pending {
        std::filesystem::path target;
        std::filesystem::path temp;
        std::string text;
    };
    const Pending* pendingFor(const std::filesystem::path& path) const;
    void commitPending() const;
    bool replaceNow(const std::filesystem::path& temp, const std::filesystem::path& target) const;
    // Logs a failed write and tells the listener.
    void reportWriteFailed(const std::filesystem::path& path, const std::string& cause) const;

    std::filesystem::path documents_;
    std::filesystem::path resources_;
    RenameFn renameHook_;
    WriteFailedFn writeFailed_;
    mutable int batchDepth_ = 0;
    mutable std::vector<Pending> pending_;
};

}  // namespace engine
