#include "lib/riddleSolvingSteps.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

std::string RiddleSolvingStepsRecorder::fileName(const play::LevelKey& level) {
    return std::string(Folder) + "/steps_for_riddle_" + level.text() + ".json";
}

engine::Json RiddleSolvingStepsRecorder::loadRiddleSolvingSteps(const play::LevelKey& level) const {
    const engine::Files& files = runtime_.files();
    auto loaded = files.loadJson(files.documentsPath(fileName(level)));
    if (!loaded || !loaded->is_object()) return engine::Json::object();
    return std::move(*loaded);
}

void RiddleSolvingStepsRecorder::saveRiddleSolvingSteps(const play::LevelKey& level, const engine::Json& steps) const {
    engine::Json record = loadRiddleSolvingSteps(level);
    record["level"] = level.toJson();
    record["steps"] = steps;
    const engine::Files& files = runtime_.files();
    // The folder is made with the others at the first start; a documents
    // folder from before it gets it here.
    files.makeDir(files.documentsPath(Folder));
    if (!files.saveJson(files.documentsPath(fileName(level)), record))
        engine::log::warn("riddleSolvingSteps: " + fileName(level) + " could not be written");
}

void RiddleSolvingStepsRecorder::init(const play::LevelKey& level) {
    saveRiddleSolvingSteps(level, engine::Json::array());
}

void RiddleSolvingStepsRecorder::addStep(const SolvingStep& step) {
    engine::Json steps = loadRiddleSolvingSteps(step.level).value("steps", engine::Json::array());
    if (!steps.is_array()) steps = engine::Json::array();
    const int condition = step.currentCondition.value_or(currentCondition_);
    const int number = static_cast<int>(steps.size()) + 1;
    if (step.printFlag) {
        engine::log::info(std::string(29, '='));
        engine::log::info("numberStep = " + std::to_string(number));
        engine::log::info("currentCondition = " + std::to_string(condition));
        engine::log::info("rowCell = " + std::to_string(step.rowCell));
        engine::log::info("colCell = " + std::to_string(step.colCell));
        engine::log::info("choiceValue = " + std::to_string(step.choiceValue));
        engine::log::info("level = " + step.level.text());
        engine::log::info("id = " + step.id);
    }
    engine::Json record = engine::Json::object();
    record["numberStep"] = number;
    record["condition"] = condition;
    record["rowCell"] = step.rowCell;
    record["colCell"] = step.colCell;
    record["choiceValue"] = step.choiceValue;
    record["id"] = step.id;
    steps.push_back(std::move(record));
    saveRiddleSolvingSteps(step.level, steps);
}

bool RiddleSolvingStepsRecorder::deleteStep(const play::LevelKey& level, std::size_t place) const {
    engine::Json steps = loadRiddleSolvingSteps(level).value("steps", engine::Json::array());
    if (!steps.is_array() || place >= steps.size()) return false;
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(place));
    saveRiddleSolvingSteps(level, steps);
    return true;
}

engine::DisplayObject& RiddleSolvingStepsRecorder::createButtonCheckBox(engine::Group& parent, double x, double y,
                                                                        int id, std::function<void()> listener) {
    engine::RectObject& box = runtime_.display().newRect(parent, x, y, 24, 24);
    box.name = "solvingStepsCheckBox" + std::to_string(id);
    box.setFillColor(engine::colors::White);
    box.setStrokeColor(engine::colors::Black);
    box.strokeWidth = 2;
    box.addTapListener([id, listener = std::move(listener)](const engine::TouchEvent&) {
        if (listener)
            listener();
        else
            engine::log::info("click to id=" + std::to_string(id));
        return true;
    });
    return box;
}

engine::DisplayObject& RiddleSolvingStepsRecorder::createButtonEditSteps(engine::Group& parent, double x, double y,
                                                                         std::function<void()> listener) {
    engine::Circle& circle = runtime_.display().newCircle(parent, x, y, 20);
    circle.name = "solvingStepsEditButton";
    circle.setFillColor({0, 0, 1, 1});
    circle.addTapListener([listener = std::move(listener)](const engine::TouchEvent&) {
        if (listener) listener();
        return true;
    });
    return circle;
}
