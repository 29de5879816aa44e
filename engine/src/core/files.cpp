// Files: the documents and resource folders, whole-file text reads and atomic
// replacement writes, folder listing, resources by name and JSON tables.
//
// An atomic write goes to a hidden temporary file beside the target (so that
// the final rename stays within one file system), is flushed to the disk with
// fsync, and is renamed over the target. Until the rename the old file is
// untouched; a failure anywhere removes the temporary file and reports false.
#include <engine/files.hpp>
#include <engine/log.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* AppFolder = "quillfens-riddles";

std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

fs::path homeDir() {
    std::string home = envValue("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

// The folder of the running executable; empty when /proc is not there.
fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

constexpr std::string_view TempMark = ".tmp-";
constexpr std::size_t TempSuffix = 6;  // the XXXXXX that mkstemp fills

bool allOf(std::string_view s, int (*is)(int)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

// A name the program gives its temporary files: "." + the target's name +
// ".tmp-" + six letters or digits (these writes), or + "<pid>-<serial>"
// (the replies the HTTP client saves).
bool isTemporaryName(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return false;
    const std::size_t mark = name.rfind(TempMark);
    if (mark == std::string::npos || mark < 2) return false;
    const std::string_view suffix = std::string_view(name).substr(mark + TempMark.size());
    if (suffix.size() == TempSuffix && allOf(suffix, ::isalnum)) return true;
    const std::size_t dash = suffix.find('-');
    return dash != std::string_view::npos && allOf(suffix.substr(0, dash), ::isdigit) &&
           allOf(suffix.substr(dash + 1), ::isdigit);
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A relative resource name that stays inside the resource folder.
bool isSafeRelative(const std::string& relative) {
    if (relative.empty()) return false;
    fs::path p(relative);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

Files::Files(fs::path documentsDir, fs::path resourceDir)
    : documents_(std::move(documentsDir)), resources_(std::move(resourceDir)) {}

fs::path Files::defaultDocumentsDir() {
    std::string own = envValue("QUILLFENS_DOCUMENTS_DIR");
    if (!own.empty()) return own;
    // XDG: a relative value is invalid and is ignored.
    std::string xdg = envValue("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / AppFolder;
    return homeDir() / ".local" / "share" / AppFolder;
}

void Files::failWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

fs::path Files::defaultResourceDir() {
    std::string own = envValue("QUILLFENS_DATA_DIR");
    if (!own.empty()) return own;
    fs::path exeDir = executableDir();
    if (exeDir.empty()) {
        log::warn("the program's folder is unknown; resources are looked up in ./data");
        return fs::current_path() / "data";
    }
    std::error_code ec;
    fs::path beside = exeDir / "data";
    if (fs::is_directory(beside, ec)) return beside;
    fs::path installed = (exeDir / QF_INSTALLED_DATA_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed;
    log::warn("no resource folder beside the program (" + beside.string() + ") nor at " + installed.string());
    return beside;
}

std::optional<std::string> Files::readText(const fs::path& path) const {
    if (const Pending* p = pendingFor(path)) return p->text;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file leaves the stream's failbit set after `<< rdbuf()`; it is
    // still a file that was read whole.
    return std::move(out).str();
}

bool Files::writeText(const fs::path& path, const std::string& text) const {
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // Hidden, and named after the target, so a left-over from a crash is recognisable.
    std::string tempName = ".";
    tempName.append(path.filename().string()).append(TempMark).append(TempSuffix, 'X');
    std::string pattern = (folder / tempName).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        // A missing folder, or one that cannot be written (read-only, another
        // owner, a full disk).
        reportWriteFailed(path, std::string("temporary file: ") + std::strerror(errno));
        return false;
    }
    fs::path temp(name.data());
    // mkstemp makes the file private; the target keeps its own permissions,
    // and a new file gets the usual ones.
    struct stat st {};
    mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    const char* failed = nullptr;
    int err = 0;
    if (::fchmod(fd, mode) != 0) failed = "permissions";
    else if (!writeAll(fd, text)) failed = "write";
    // Inside a batch the flush waits for its end, where one flush serves all.
    else if (batchDepth_ == 0 && ::fsync(fd) != 0) failed = "flush";
    if (failed) err = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        err = errno;
    }
    if (!failed && batchDepth_ > 0) {
        // The flush and the rename wait for the end of the batch.
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->target == path.lexically_normal()) {
                ::unlink(it->temp.c_str());
                pending_.erase(it);
                break;
            }
        }
        pending_.push_back({path.lexically_normal(), temp, text});
        return true;
    }
    if (!failed) {
        errno = 0;
        if (!replaceNow(temp, path)) {
            failed = "rename";
            err = errno;
        }
    }
    if (failed) {
        ::unlink(temp.c_str());
        std::string why = failed;
        if (err) why += std::string(": ") + std::strerror(err);
        reportWriteFailed(path, why);
        return false;
    }
    // The rename itself lasts once the folder's entry is on the disk.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Files::rewriteTail(const fs::path& path, std::uint64_t size, std::uint64_t offset, const std::string& tail) const {
    if (offset > size || pendingFor(path)) return false;
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) == size &&
              ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset) && writeAll(fd, tail) &&
              ::ftruncate(fd, static_cast<off_t>(offset + tail.size())) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

void Files::reportWriteFailed(const fs::path& path, const std::string& cause) const {
    log::warn("could not write " + path.string() + " (" + cause + ")");
    if (writeFailed_) writeFailed_(path, cause);
}

bool Files::replaceNow(const fs::path& temp, const fs::path& target) const {
    return renameHook_ ? renameHook_(temp, target) : ::rename(temp.c_str(), target.c_str()) == 0;
}

const Files::Pending* Files::pendingFor(const fs::path& path) const {
    if (pending_.empty()) return nullptr;
    const fs::path normal = path.lexically_normal();
    for (const Pending& p : pending_) {
        if (p.target == normal) return &p;
    }
    return nullptr;
}

void Files::commitPending() const {
    if (pending_.empty()) return;
    std::vector<Pending> batch = std::move(pending_);
    pending_.clear();
    // One flush of the file system carries every temporary file to the disk;
    // only then do they replace their targets, and a second flush keeps the
    // new names.
    int fd = ::open(batch.front().temp.c_str(), O_RDONLY);
    bool flushed = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!flushed) {
        for (const Pending& p : batch) {
            int f = ::open(p.temp.c_str(), O_RDONLY);
            if (f >= 0) {
                ::fsync(f);
                ::close(f);
            }
        }
    }
    int anyFd = -1;
    for (const Pending& p : batch) {
        errno = 0;
        if (!replaceNow(p.temp, p.target)) {
            reportWriteFailed(p.target, std::string("rename: ") + std::strerror(errno));
            ::unlink(p.temp.c_str());
        } else if (anyFd < 0) {
            anyFd = ::open(p.target.c_str(), O_RDONLY);
        }
    }
    if (anyFd >= 0) {
        ::syncfs(anyFd);
        ::close(anyFd);
    }
}

Files::Batch::Batch(const Files& files) : files_(files) { ++files_.batchDepth_; }

Files::Batch::~Batch() {
    if (--files_.batchDepth_ == 0) files_.commitPending();
}

bool Files::remove(const fs::path& path) const {
    commitPending();
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::rename(const fs::path& from, const fs::path& to) const {
    commitPending();
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool Files::exists(const fs::path& path) const {
    if (pendingFor(path)) return true;
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::isDirectory(const fs::path& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::makeDir(const fs::path& path) const {
    std::error_code ec;
    fs::create_directory(path, ec);
    return fs::is_directory(path, ec);
}

std::vector<DirEntry> Files::list(const fs::path& path) const {
    std::vector<DirEntry> out;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) return out;
    for (const fs::directory_entry& e : it) {
        std::error_code typeEc;
        out.push_back({e.path().filename().string(), e.is_directory(typeEc)});
    }
    for (const Pending& p : pending_) {
        if (p.target.parent_path() != path.lexically_normal()) continue;
        const std::string name = p.target.filename().string();
        bool listed = std::any_of(out.begin(), out.end(), [&](const DirEntry& e) { return e.name == name; });
        if (!listed) out.push_back({name, false});
    }
    // The temporary files of a batch are no entries of their own.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [this](const DirEntry& e) {
                                 return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
                                     return p.temp.filename().string() == e.name;
                                 });
                             }),
              out.end());
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

int Files::removeLeftOverTemporaryFiles(const fs::path& folder) const {
    int removed = 0;
    std::error_code ec;
    // Links are not followed: only what lies inside the folder is touched.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
        if (!isTemporaryName(it->path().filename().string())) continue;
        // The temporary files of a batch still open are this run's own.
        const bool pending =
            std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.temp == it->path(); });
        std::error_code rmEc;
        if (!pending && fs::remove(it->path(), rmEc)) {
            ++removed;
        } else if (rmEc) {
            log::warn("could not remove the left-over temporary file " + it->path().string() + " (" + rmEc.message() + ")");
        }
    }
    if (removed > 0) log::info("removed " + std::to_string(removed) + " left-over temporary files of interrupted writes");
    return removed;
}

std::optional<std::string> Files::readResource(const std::string& relative) const {
    if (!isSafeRelative(relative)) {
        log::warn("resource name refused: " + relative);
        return std::nullopt;
    }
    fs::path p = resources_ / relative;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) {
        log::warn("resource not found: " + relative);
        return std::nullopt;
    }
    auto text = readText(p);
    if (!text) log::warn("resource could not be read: " + relative);
    return text;
}

bool Files::resourceExists(const std::string& relative) const {
    if (!isSafeRelative(relative)) return false;
    std::error_code ec;
    return fs::is_regular_file(resources_ / relative, ec);
}

std::optional<Json> Files::loadJson(const fs::path& path) const {
    auto text = readText(path);
    if (!text) return std::nullopt;
    auto value = parseJson(*text);
    if (!value) {
        log::warn("not valid JSON: " + path.string());
        return std::nullopt;
    }
    // A document that holds only null carries no table.
    if (value->is_null()) return std::nullopt;
    return value;
}

bool Files::saveJson(const fs::path& path, const Json& value) const {
    // Invalid UTF-8 in a text is written as U+FFFD rather than failing the save.
    return writeText(path, value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
