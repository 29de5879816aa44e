// The documents folder layout and its file helpers, and the release
// migrations that convert what older releases left in the documents folder.
//
// Names are relative to the documents folder ("/" between folders) unless a
// base folder is named; a name that is absolute or climbs out with ".." is
// refused like a missing file.
#pragma once

#include "lib/settingsRecord.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>

class OldRelease {
public:
    // The 17 folders of the layout, each parent before its children.
    static constexpr std::array<std::string_view, 17> GameFolders = {
        "thematicRiddles",          "thematicRiddles/saves",
        "symbolicRiddles",          "symbolicRiddles/riddles",
        "symbolicRiddles/saves",    "dynamicSymbolicRiddles",
        "dynamicSymbolicRiddles/riddles", "dynamicSymbolicRiddles/saves",
        "usersRiddles",             "usersRiddles/riddles",
        "usersRiddles/saves",       "riddleSolvingSteps",
        "riddleSolvingSteps/complited", "generator",
        "generator/sklets",         "generator/sklets/riddles",
        "generator/sklets/saves",
    };

    enum class Base { Resources, Documents };
    // copyFile's outcome: the source was not found (nothing written), the
    // destination could not be written, or the whole file was copied.
    enum class CopyResult { SourceMissing, Failed, Copied };

    explicit OldRelease(const engine::Files& files) : files_(files) {}

    // Makes the 17 folders; existing ones stay as they are with their files.
    void createFoldersForGame() const;
    // Makes one folder whose parent exists; every failure is ignored.
    void createFolder(const std::string& name) const;
    // True when a file or folder of that name exists in the documents folder.
    bool checkFile(const std::string& name) const;
    // True when the file exists in `base` and opens for reading.
    bool doesFileExist(const std::string& name, Base base) const;
    // Reads the whole source, then replaces the destination atomically.
    CopyResult copyFile(const std::string& source, Base sourceBase, const std::string& destination,
                        Base destinationBase) const;
    // Removes one file (despite its name).
    void deleteFolder(const std::string& name) const;
    // Removes every file of the folder; sub-folders and the folder stay.
    void deleteContent(const std::string& folder) const;

    // The release migrations, each run once per installation while its flag
    // is missing from the settings record. The conversions themselves are not
    // written yet: each of these changes nothing, and the start-up road calls
    // them at their place so that the flags and the re-reads of the record
    // already work as they will with them.
    void updateToRelease28() const;
    void updateToRelease31() const;
    void release46() const;
    void updateToRelease51() const;
    void updateToRelease123() const;

private:
    std::filesystem::path resolve(const std::string& name, Base base) const;
    const engine::Files& files_;
};

// The migrations that run after the repairs (release 28 runs among them).
struct ReleaseMigrations {
    std::function<void()> updateToRelease31;  // rewrites myData.json itself
    std::function<void()> release46;
    std::function<void()> updateToRelease51;  // rewrites myData.json itself
    std::function<void()> updateToRelease123;

    static ReleaseMigrations of(const OldRelease& oldRelease);
};

// The release flags after the repairs, in the fixed order 31, 46, 51, 121,
// 123: each migration runs when its flag is missing and sets it; the record
// is re-read from the file after each migration that rewrites it and written
// after the flags of 31 and 46 and at the end. `working` is the start-up
// road's working record, replaced by each re-read.
void runReleaseMigrations(const ReleaseMigrations& migrations, const SettingsRecord& record, engine::Json& working);
