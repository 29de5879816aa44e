// The undo history of the open riddle, in memory: every board state the player
// reached, as steps numbered 1..n without gaps, and `thisStep`, the step on
// screen (0 only while the history is empty). Each step is a copy of the
// board made when it was added, so later changes of the board do not alter
// it. The history has no size limit; it lives only while one riddle is open
// (the play screen stores it in `stepsRiddle.json`, see lib/stepsRiddle.hpp).
#pragma once

#include "lib/play/boardState.hpp"

#include <cstdint>
#include <vector>

namespace play {

struct StepButtonStates {
    bool undo = false;
    bool redo = false;
    friend bool operator==(const StepButtonStates&, const StepButtonStates&) = default;
};

// The buttons of a history of `count` steps while step `thisStep` is shown:
//   no steps                         off off
//   thisStep the last and the only   off off
//   thisStep the last                on  off
//   thisStep the first               off on
//   otherwise                        on  on
StepButtonStates stepButtonStates(int count, int thisStep);

class UndoHistory {
public:
    struct Step {
        int step = 0;             // 1..n, its place in the history
        std::uint64_t serial = 0; // unique among every step this history ever held
        BoardState board;
    };

    // Starts afresh with `first` as step 1 on screen.
    void reset(const BoardState& first);
    // Drops every step after the one on screen and appends `board` as the new
    // step on screen.
    void add(const BoardState& board);
    // Moves to the previous or next step and gives its board; nothing (and no
    // move) at either end.
    const BoardState* back();
    const BoardState* forward();
    // Empties the history (thisStep 0).
    void clear();

    int thisStep() const { return thisStep_; }
    const std::vector<Step>& steps() const { return steps_; }
    StepButtonStates buttons() const { return stepButtonStates(static_cast<int>(steps_.size()), thisStep_); }

private:
    std::vector<Step> steps_;
    int thisStep_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace play
