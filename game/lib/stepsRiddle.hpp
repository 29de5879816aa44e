// The stored form of the undo history (`lib.stepsRiddle`): the file
// `stepsRiddle.json` in the documents folder, a JSON list of step records
// {step, mas_index, riddleList, disableValueList} in step order, steps
// numbered 1..n. The history itself lives in memory, in the play session
// (play::UndoHistory); this writer puts it on the disk whole whenever it
// changes. It keeps the text of every step it has encoded, so a write encodes
// only the steps added since the last one and a long history costs its
// length in bytes, not its decoding. Nothing reads the file back: the history
// is emptied whenever a riddle is opened, restarted or closed.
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
    };
    bool writeText(const std::string& text) const;

    const engine::Files& files_;
    std::filesystem::path file_;
    std::vector<Encoded> encoded_;  // by step - 1, as last written
};

// One step record as stored.
engine::Json encodeStep(const UndoHistory::Step& step);

}  // namespace play
