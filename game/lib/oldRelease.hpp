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
#include <optional>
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

    // The category table of a thematic riddle by number, in the current
    // interface language or else in English; nothing when neither loads.
    using SourceTable = std::function<std::optional<engine::Json>(int number)>;

    // The release migrations, each run once per installation while its flag
    // is missing from the settings record. Old files that do not load, or do
    // not have the form a migration needs, are skipped and logged.
    //
    // 28: empties the old symbolic time list and deletes the old generated
    // riddles of sources 1..57 and skeletons 1..200 with their saves.
    void updateToRelease28() const;
    // 31: every legacy thematic time record becomes solved.
    void updateToRelease31() const;
    // 46: the users' riddles folders and their kind settings file, created
    // empty when missing (an existing one is kept as it is).
    void release46() const;
    // 51: the old saves, generated riddles and times move into the folders of
    // the riddle kinds; `sources` completes the moved riddles' category tables.
    // Times join what the kinds' settings files hold. Each old file is removed,
    // and the old times are emptied, only once its copy was written.
    void updateToRelease51(const SourceTable& sources) const;
    // 123: the users' riddles the program carries are copied into the
    // documents folder: first every listed riddle file that is missing there,
    // then, once they all are, the list. Since the list is written last, a
    // start that finds it still completes any listed file that is missing.
    void updateToRelease123() const;
    // Whether the users' riddles the program carries need installing: the
    // list is missing from the documents folder, or a riddle it names is.
    bool usersRiddlesListMissing() const;

private:
    std::filesystem::path resolve(const std::string& name, Base base) const;
    std::optional<engine::Json> loadDocument(const std::string& name) const;
    bool saveDocument(const engine::Json& value, const std::string& name) const;
    // Joins `incoming` (a kind settings object) into the kind settings file
    // `name`: a missing file is written as `incoming`; an existing one keeps
    // every key and time record it holds, gains the keys it lacks and the
    // time records of levels it has none of; one that does not decode (or
    // whose list is not a list) is left alone. True when the file holds what
    // came in afterwards.
    bool mergeKindSettings(const std::string& name, const engine::Json& incoming) const;
    // Removes one file of the documents folder, logged.
    void removeDocument(const std::string& name) const;
    void moveOldSaves() const;
    void moveOldGeneratedRiddles(const SourceTable& sources) const;
    const engine::Files& files_;
};

// The migrations that run after the repairs (release 28 runs among them).
struct ReleaseMigrations {
    std::function<void()> updateToRelease31;  // rewrites myData.json itself
    std::function<void()> release46;
    std::function<void()> updateToRelease51;  // rewrites myData.json itself
    std::function<void()> updateToRelease123;
    // The shipped users' riddles are also installed whenever their list is
    // missing (a fresh install, a reset of progress), not only by release 123.
    std::function<bool()> usersRiddlesListMissing;

    static ReleaseMigrations of(const OldRelease& oldRelease, OldRelease::SourceTable sources);
};

// The release flags after the repairs, in the fixed order 31, 46, 51, 121,
// 123: each migration runs when its flag is missing and sets it; the record
// is re-read from the file after each migration that rewrites it and written
// after the flags of 31 and 46 and at the end. `working` is the start-up
// road's working record, replaced by each re-read.
void runReleaseMigrations(const ReleaseMigrations& migrations, const SettingsRecord& record, engine::Json& working);
