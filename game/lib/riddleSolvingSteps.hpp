// The solving-steps recorder `lib.riddleSolvingSteps`: while the console's
// step-logging switch is on, the play screen, the cell value chooser and the
// saves overlay append every action to the riddle's file
//   riddleSolvingSteps/steps_for_riddle_<level>.json
//   {"level": <level>, "steps": [{numberStep, condition, rowCell, colCell,
//                                 choiceValue, id}, ...]}
// The recorder does not look at the switch; its callers do. Every step reads
// the whole file and writes it back whole (other keys of the file survive),
// so nothing but the current condition stays in memory between steps. A file
// that is missing or does not hold an object reads as an empty object; a
// failed write is logged and the next step reads what is there.
//
// It lives for the whole run of the app: the current condition, the hint the
// developer marked last in the hint list, carries from one riddle to the next.
#pragma once

#include "scenes/riddleHooks.hpp"

#include <engine/json.hpp>

#include <string>

namespace engine {
class Runtime;
}

class RiddleSolvingStepsRecorder : public RiddleSolvingSteps {
public:
    static constexpr const char* Folder = "riddleSolvingSteps";

    explicit RiddleSolvingStepsRecorder(engine::Runtime& runtime) : runtime_(runtime) {}

    // The documents-folder name of the level's file.
    static std::string fileName(const play::LevelKey& level);

    engine::Json loadRiddleSolvingSteps(const play::LevelKey& level) const;
    void saveRiddleSolvingSteps(const play::LevelKey& level, const engine::Json& steps) const;
    // Removes the step at `place` (0-based) and writes the file; the others
    // keep their numbers. False when there is no such step.
    bool deleteStep(const play::LevelKey& level, std::size_t place) const;

    // RiddleSolvingSteps
    void init(const play::LevelKey& level) override;
    void addStep(const SolvingStep& step) override;
    int currentCondition() const override { return currentCondition_; }
    void setCurrentCondition(int condition) override { currentCondition_ = condition; }
    engine::DisplayObject& createButtonCheckBox(engine::Group& parent, double x, double y, int id,
                                                std::function<void()> listener) override;
    engine::DisplayObject& createButtonEditSteps(engine::Group& parent, double x, double y,
                                                 std::function<void()> listener) override;

private:
    engine::Runtime& runtime_;
    int currentCondition_ = 0;
};
