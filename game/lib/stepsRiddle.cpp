#include "lib/stepsRiddle.hpp"

#include <engine/log.hpp>

namespace play {

using engine::Json;

Json encodeStep(const UndoHistory::Step& step) {
    Json record = Json{{"step", step.step}};
    encodeBoardState(step.board, record);
    return record;
}

bool StepsRiddle::write(const UndoHistory& history) {
    const auto& steps = history.steps();
    // The steps the file already holds as they are stay; the rest follow.
    std::size_t same = 0;
    if (known_)
        while (same < steps.size() && same < written_.size() && written_[same].serial == steps[same].serial) ++same;
    const bool unchanged = known_ && same == steps.size() && same == written_.size();
    if (unchanged) return true;
    written_.resize(same);
    for (std::size_t i = same; i < steps.size(); ++i) {
        std::string text = encodeStep(steps[i]).dump(-1, ' ', false, Json::error_handler_t::replace);
        const std::uint64_t end = (i ? written_.back().end + 1 : 1) + text.size();
        written_.push_back({steps[i].serial, std::move(text), end});
    }
    if (same == 0) return writeWhole();
    const std::uint64_t offset = written_[same - 1].end;
    std::string tail;
    for (std::size_t i = same; i < written_.size(); ++i) tail.append(",").append(written_[i].text);
    tail += ']';
    if (!files_.rewriteTail(file_, size_, offset, tail)) return writeWhole();
    size_ = offset + tail.size();
    return true;
}

bool StepsRiddle::clear() {
    written_.clear();
    return writeWhole();
}

bool StepsRiddle::writeWhole() {
    std::string text;
    text.reserve(written_.empty() ? 2 : written_.back().end + 1);
    text += '[';
    for (std::size_t i = 0; i < written_.size(); ++i) {
        if (i) text += ',';
        text += written_[i].text;
    }
    text += ']';
    known_ = files_.writeText(file_, text);
    if (!known_) {
        engine::log::warn("undo history not written: " + file_.string());
        written_.clear();
        return false;
    }
    size_ = text.size();
    return true;
}

}  // namespace play
