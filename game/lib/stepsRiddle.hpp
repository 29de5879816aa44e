// The undo history of the open riddle (`lib.stepsRiddle`): every board state
// the player reached, in the file `stepsRiddle.json` of the documents folder,
// and the enabled state of the undo and redo buttons. Each step is a copy of
// the board encoded when it was added, numbered 1..n without gaps. `thisStep`
// is the step on screen, 0 only while the history is empty.
//
// Every call reads the whole file and writes it back whole; a missing or
// unreadable file reads as an empty history, a step that fails its check is
// dropped from what is read (logged), so undo and redo never land on it. Steps
// are found by their number. The history has no size limit.
#pragma once

#include "lib/boardState.hpp"

#include <engine/files.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace play {

struct StepButtonStates {
    bool undo = false;
    bool redo = false;
    friend bool operator==(const StepButtonStates&, const StepButtonStates&) = default;
};

// The button table, for a history whose records carry the step numbers
// `steps` (in file order) while step `thisStep` is shown:
//   no records                          off off
//   last step = thisStep and one record off off
//   last step = thisStep                on  off
//   first step = thisStep               off on
//   otherwise                           on  on
StepButtonStates stepButtonStates(const std::vector<int>& steps, int thisStep);

class StepsRiddle {
public:
    // Called with the new button states after every change.
    using ButtonsFn = std::function<void(StepButtonStates)>;

    StepsRiddle(const engine::Files& files, std::filesystem::path file) : files_(files), file_(std::move(file)) {}

    // Empties the file, sets thisStep to 0 and binds the buttons (both off).
    void init(ButtonsFn buttons);
    // Drops the redo tail and appends the board as step thisStep + 1.
    void addStep(const BoardState& board);
    // The board of the previous or next step, nothing at either end or when
    // that step is absent from the file (then nothing changes).
    std::optional<BoardState> prevStep();
    std::optional<BoardState> nextStep();
    // Empties the file, sets thisStep to 0 and unbinds the buttons.
    void destroy();

    int thisStep() const { return thisStep_; }
    StepButtonStates buttonStates() const;

private:
    struct Step {
        int step = 0;
        std::string text;  // the record as it stands in the file
    };
    std::vector<Step> read() const;
    void write(std::vector<Step> steps) const;
    void report(const std::vector<Step>& steps) const;
    // Shows step `step` when the file holds it.
    std::optional<BoardState> moveTo(int step);

    const engine::Files& files_;
    std::filesystem::path file_;
    int thisStep_ = 0;
    ButtonsFn buttons_;
    // The text last written and its steps, so that reading back an unchanged
    // file does not decode every step again. The file stays the truth: any
    // other text is parsed and checked.
    mutable std::string cacheText_;
    mutable std::vector<Step> cacheSteps_;
    mutable bool cacheValid_ = false;
};

}  // namespace play
