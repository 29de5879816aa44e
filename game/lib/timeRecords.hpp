// Time records: one per riddle, {level, seconds, complited}, in the list
// `timeLevels` of the riddle kind's settings file. The lists of riddles show
// a record's seconds and, once `complited`, the solved stamp.
//
// The rule, with S the seconds taken by the last check of the result:
//   no record                      -> {level, S, solved}
//   completed                      -> {level, S, true} when solved and S is
//                                     smaller; otherwise unchanged
//   not completed, solved now      -> {level, S, true} (the first solve keeps
//                                     the solving time the result overlay shows)
//   not completed, not solved      -> {level, S, false}
#pragma once

#include "lib/calendar.hpp"
#include "lib/play/levelKey.hpp"

#include <engine/files.hpp>

#include <filesystem>
#include <optional>

namespace play {

struct TimeRecord {
    LevelKey level;
    int seconds = 0;
    bool complited = false;
    friend bool operator==(const TimeRecord&, const TimeRecord&) = default;
};

TimeRecord nextTimeRecord(const std::optional<TimeRecord>& current, const LevelKey& level, int seconds, bool solved);

// A checked time record, nothing when the object is not one.
std::optional<TimeRecord> decodeTimeRecord(const engine::Json& object);
engine::Json encodeTimeRecord(const TimeRecord& record);

// The kind settings file of one riddle kind. Other screens own its other keys,
// which every write keeps.
class KindSettingsFile {
public:
    // A file that does not decode is kept aside (dated by `calendar`) and
    // read as empty, so the next write does not destroy it.
    KindSettingsFile(const engine::Files& files, Calendar calendar, std::filesystem::path path)
        : files_(files), calendar_(std::move(calendar)), path_(std::move(path)) {}

    // The first record of the level; nothing when the file, the list or the
    // record is missing, or the record does not pass its check (logged).
    std::optional<TimeRecord> find(const LevelKey& level) const;
    // Applies the rule to the level's record and writes the file back whole,
    // unless the record stays exactly as stored. A malformed record of the
    // level is replaced, not duplicated.
    bool write(const LevelKey& level, int seconds, bool solved) const;

private:
    engine::Json load() const;
    const engine::Files& files_;
    Calendar calendar_;
    std::filesystem::path path_;
};

}  // namespace play
