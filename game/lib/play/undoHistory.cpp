#include "lib/play/undoHistory.hpp"

namespace play {

StepButtonStates stepButtonStates(int count, int thisStep) {
    if (count == 0) return {false, false};
    if (thisStep == count) return {count > 1, false};
    if (thisStep == 1) return {false, true};
    return {true, true};
}

void UndoHistory::reset(const BoardState& first) {
    clear();
    add(first);
}

void UndoHistory::add(const BoardState& board) {
    steps_.resize(static_cast<std::size_t>(thisStep_));
    ++thisStep_;
    steps_.push_back({thisStep_, nextSerial_++, board});
}

const BoardState* UndoHistory::back() {
    if (thisStep_ <= 1) return nullptr;
    --thisStep_;
    return &steps_[static_cast<std::size_t>(thisStep_ - 1)].board;
}

const BoardState* UndoHistory::forward() {
    if (thisStep_ >= static_cast<int>(steps_.size())) return nullptr;
    ++thisStep_;
    return &steps_[static_cast<std::size_t>(thisStep_ - 1)].board;
}

void UndoHistory::clear() {
    steps_.clear();
    thisStep_ = 0;
}

}  // namespace play
