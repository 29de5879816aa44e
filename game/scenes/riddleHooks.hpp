// What the play screen uses of other subsystems that it does not own: the
// developer console, which exists only in the desktop simulator (the
// automatic solver, loaded while the settings key
// `checkAllHintsAndUpdateDisableValues` is on, and the solving-steps recorder,
// used while the process-wide `flagSaveRiddleSolvingSteps` is on), and the
// PDF export of the riddle service. The play screen calls each only under its
// switch; a hook left empty makes the switch log that nothing is there.
#pragma once

#include "lib/play/boardState.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/playParams.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <engine/display.hpp>
#include <engine/scene.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Riddle;

struct SolverOptions {
    int countRows = 5;
    int countColumns = 5;
    bool printComment = false;
    bool showShortCorrectResult = false;
    bool sortMasTwoSolver = false;
    bool solverShowHintInList = false;
};

// The automatic solver, bound to one play screen. It plays only through the
// screen's door (Riddle::apply with play moves) or the operations that
// forward to it (setMasIndex, disableValueListUpdate, sceneActivityHandler),
// opens the saves overlay through buttonLoadSaveRiddleHandler, and reads the
// board from Riddle::session() and the screen's accessors (correctResult,
// comboBoxs, countColumns, dataRiddleList).
class RiddleSolver {
public:
    virtual ~RiddleSolver() = default;
    virtual void init(Riddle& scene, const std::vector<riddles::Condition>& conditions, const play::LevelKey& level,
                      const SolverOptions& options) = 0;
    virtual void activityAutoNextStepOnShow() = 0;
    virtual void cancelTimer() = 0;
    // Recomputes the struck-out values of every cell, changing the list in
    // place; the screen hands a copy of the board's list and applies the
    // result as a play::SetStrikes move.
    virtual void checkAllHintsAndUpdateDisableValuesToCombinations(int countRows, int countColumns,
                                                                   std::vector<play::DisableFlags>& disableValueList) = 0;
    virtual void loadSaveSceneClean() = 0;
    virtual void buttonsToFront() = 0;
};

// One recorded solving step.
struct SolvingStep {
    play::LevelKey level = play::LevelKey::number(0).value();
    std::optional<int> currentCondition;  // none: the recorder's own
    int rowCell = 0;
    int colCell = 0;
    int choiceValue = 0;
    std::string id;  // "selectCell", "checkTips", "prevStep", "nextStep", "saveRiddle", "loadRiddle", ...
    bool printFlag = false;
};

// The solving-steps recorder (`lib.riddleSolvingSteps`).
class RiddleSolvingSteps {
public:
    virtual ~RiddleSolvingSteps() = default;
    virtual void init(const play::LevelKey& level) = 0;
    virtual void addStep(const SolvingStep& step) = 0;
    virtual int currentCondition() const = 0;
    virtual void setCurrentCondition(int condition) = 0;
    // A 24 x 24 white square with a black outline; a tap calls `listener`.
    virtual engine::DisplayObject& createButtonCheckBox(engine::Group& parent, double x, double y, int id,
                                                        std::function<void()> listener) = 0;
    // A blue circle of radius 20; a tap calls `listener`.
    virtual engine::DisplayObject& createButtonEditSteps(engine::Group& parent, double x, double y,
                                                         std::function<void()> listener) = 0;
};

struct RiddleHooks {
    // Makes the solver for one play screen; empty outside the simulator.
    std::function<std::unique_ptr<RiddleSolver>()> makeSolver;
    // The recorder, owned by the console; null outside the simulator.
    RiddleSolvingSteps* solvingSteps = nullptr;
    // `getPDF(scene, riddle)`: covers the screen while the riddle service makes
    // the PDF of the riddle in the play parameters (with the notation of
    // their kind), spends one download and opens the reply's address.
    std::function<void(engine::Scene&, const play::PlayParams&)> getPDF;
};
