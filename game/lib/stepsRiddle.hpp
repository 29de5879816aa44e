// The stored form of the undo history (`lib.stepsRiddle`): the file
// `stepsRiddle.json` in the documents folder, a JSON list of step records
// {step, mas_index, riddleList, disableValueList} in step order, steps
// numbered 1..n. The history itself lives in memory, in the play session
// (play::UndoHistory); this writer makes the file follow it after every
// change. Nothing reads the file back: the history is emptied whenever a
// riddle is opened, restarted or closed.
//
// A step's record is encoded once, when it is first written. A history that
// starts afresh is written whole and atomically; a step added (or the redo
// tail dropped) rewrites only the file's tail from the first step that
// differs, in place and without a flush: a long game's file is megabytes,
// and its rewrite and flush on every move would cost as much as the move.
// The file is scratch, so a crash that tears it loses nothing; whenever the
// file is not as this writer left it, the next write is whole again.
#pragma once

#include "lib/play/undoHistory.hpp"

#include <engine/files.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace play {

class StepsRiddle {
public:
    StepsRiddle(const engine::Files& files, std::filesystem::path file) : files_(files), file_(std::move(file)) {}

    // Writes the history whole; false (logged) when the file could not be written.
    bool write(const UndoHistory& history);
    // Writes an empty list (the history of no open riddle).
    bool clear();

    const std::filesystem::path& path() const { return file_; }

private:
    struct Encoded {
        std::uint64_t serial = 0;
        std::string text;
        std::uint64_t end = 0;  // the byte after the step's record in the file
    };
    // Writes `written_` whole, atomically.
    bool writeWhole();

    const engine::Files& files_;
    std::filesystem::path file_;
    // The steps as the file holds them after the last write, and its size in
    // bytes; `known_` false when the last write failed (the next is whole).
    std::vector<Encoded> written_;
    std::uint64_t size_ = 0;
    bool known_ = false;
};

// One step record as stored.
engine::Json encodeStep(const UndoHistory::Step& step);

}  // namespace play
