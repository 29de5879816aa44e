#include "lib/stepsRiddle.hpp"

#include <engine/log.hpp>

namespace play {

using engine::Json;

StepButtonStates stepButtonStates(const std::vector<int>& steps, int thisStep) {
    if (steps.empty()) return {false, false};
    if (steps.back() == thisStep && steps.size() == 1) return {false, false};
    if (steps.back() == thisStep) return {true, false};
    if (steps.front() == thisStep) return {false, true};
    return {true, true};
}

std::vector<StepsRiddle::Step> StepsRiddle::read() const {
    auto text = files_.readText(file_);
    if (!text) return {};
    // The file as this history last wrote it: the steps are already known.
    if (cacheValid_ && *text == cacheText_) return cacheSteps_;
    std::vector<Step> out;
    auto json = engine::parseJson(*text);
    if (!json) {
        engine::log::warn("undo history is not valid JSON, read as empty: " + file_.string());
        return out;
    }
    if (!json->is_array()) {
        engine::log::warn("undo history is not a list, read as empty: " + file_.string());
        return out;
    }
    for (const auto& record : *json) {
        auto step = record.is_object() ? record.find("step") : record.end();
        if (!record.is_object() || step == record.end() || !step->is_number_integer() ||
            !decodeBoardState(record, BoardForm::MaybeEmpty)) {
            engine::log::warn("undo step is malformed, dropped: " + file_.string());
            continue;
        }
        out.push_back({step->get<int>(), record.dump(-1, ' ', false, Json::error_handler_t::replace)});
    }
    return out;
}

void StepsRiddle::write(std::vector<Step> steps) const {
    std::string text = "[";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i) text += ',';
        text += steps[i].text;
    }
    text += ']';
    if (!files_.writeText(file_, text)) {
        engine::log::warn("undo history not written: " + file_.string());
        cacheValid_ = false;
        return;
    }
    cacheText_ = std::move(text);
    cacheSteps_ = std::move(steps);
    cacheValid_ = true;
}

void StepsRiddle::report(const std::vector<Step>& steps) const {
    if (!buttons_) return;
    std::vector<int> numbers;
    for (const auto& s : steps) numbers.push_back(s.step);
    buttons_(stepButtonStates(numbers, thisStep_));
}

void StepsRiddle::init(ButtonsFn buttons) {
    write({});
    thisStep_ = 0;
    buttons_ = std::move(buttons);
    report({});
}

void StepsRiddle::addStep(const BoardState& board) {
    ++thisStep_;
    std::vector<Step> steps = read();
    while (!steps.empty() && steps.back().step >= thisStep_) steps.pop_back();
    Json record = Json{{"step", thisStep_}};
    encodeBoardState(board, record);
    steps.push_back({thisStep_, record.dump(-1, ' ', false, Json::error_handler_t::replace)});
    report(steps);
    write(std::move(steps));
}

std::optional<BoardState> StepsRiddle::moveTo(int step) {
    std::vector<Step> steps = read();
    for (const auto& s : steps) {
        if (s.step != step) continue;
        auto record = engine::parseJson(s.text);
        if (!record) return std::nullopt;
        auto board = decodeBoardState(*record, BoardForm::MaybeEmpty);
        if (!board) return std::nullopt;
        thisStep_ = step;
        report(steps);
        return std::move(board).value();
    }
    return std::nullopt;
}

std::optional<BoardState> StepsRiddle::prevStep() {
    if (thisStep_ <= 1) return std::nullopt;
    return moveTo(thisStep_ - 1);
}

std::optional<BoardState> StepsRiddle::nextStep() { return moveTo(thisStep_ + 1); }

void StepsRiddle::destroy() {
    write({});
    thisStep_ = 0;
    buttons_ = nullptr;
}

StepButtonStates StepsRiddle::buttonStates() const {
    std::vector<int> numbers;
    for (const auto& s : read()) numbers.push_back(s.step);
    return stepButtonStates(numbers, thisStep_);
}

}  // namespace play
