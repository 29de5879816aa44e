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
    encoded_.resize(std::min(encoded_.size(), steps.size()));
    std::string text = "[";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i < encoded_.size() && encoded_[i].serial != steps[i].serial) encoded_.resize(i);
        if (i == encoded_.size())
            encoded_.push_back({steps[i].serial, encodeStep(steps[i]).dump(-1, ' ', false, Json::error_handler_t::replace)});
        if (i) text += ',';
        text += encoded_[i].text;
    }
    text += ']';
    return writeText(text);
}

bool StepsRiddle::clear() {
    encoded_.clear();
    return writeText("[]");
}

bool StepsRiddle::writeText(const std::string& text) const {
    if (files_.writeText(file_, text)) return true;
    engine::log::warn("undo history not written: " + file_.string());
    return false;
}

}  // namespace play
