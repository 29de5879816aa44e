// The console's automatic solver `excludeFiles.apk.lib.solver`: it plays a
// riddle on the play screen one visible step at a time, through the screen's
// own operations, so that each of its moves is drawn, saved, added to the undo
// history, recorded as a solving step and checked like a player's.
//
// A step: a cell with one value left gets it, and then every other empty
// member of that value's combination gets its own; with nothing forced, the
// saves overlay stores the board and one of the two values of a cell with two
// left is guessed; a contradiction (an empty cell with no value left) makes
// the overlay load the save made before the last guess and the guess's other
// value is placed; when both values of a guess have failed the guess is
// dropped and the one before it is taken up again.
//
// Everything runs on engine timers owned by the solver (the 200 ms tick, the
// 300 ms wait before "ready", blinks and delayed placements), so tests play
// it on the virtual clock; a new `init` and the play screen's leaving cancel
// every one of them. The solver is made once per run of the app (the first
// play screen that asks for it): its three delays are read then, and in the
// desktop simulator the key "c" hides and shows its buttons from then on.
#pragma once

#include "excludeFiles/apk/lib/solverCombinations.hpp"
#include "scenes/riddleHooks.hpp"

#include <engine/events.hpp>
#include <engine/json.hpp>
#include <engine/timer.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AppContext;
struct RiddleCell;
namespace engine {
class Button;
class Runtime;
}  // namespace engine

namespace console {

// Milliseconds; a key that is missing, or not a whole number, counts as 1000.
struct SolverDelays {
    std::int64_t delaySolverSave = 1000;
    std::int64_t delaySolverLoad = 1000;
    std::int64_t delaySolverBlinkCell = 1000;
    static SolverDelays read(const engine::Json& record);
};

// One guess: the save made just before it and the two values of the cell.
// A second record of the same cell, `loaded`, marks its second value tried.
struct BranchRecord {
    int numberRowSave = 0;
    int cellRow = 0;
    int cellCol = 0;
    int cellValue1 = 0;
    int cellValue2 = 0;
    bool loaded = false;
    friend bool operator==(const BranchRecord&, const BranchRecord&) = default;
};

class Solver {
public:
    static constexpr std::int64_t TickMs = 200;
    static constexpr std::int64_t DelaySetStatus = 300;
    static constexpr std::int64_t AutoStartMs = 1000;
    // The allowance for the saves overlay to open, close and hand back.
    static constexpr std::int64_t DelayOpenCloseScenes = 360;
    static constexpr double ButtonSize = 25;

    Solver(engine::Runtime& runtime, SolverDelays delays);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // --- What the play screen calls ---
    void init(Riddle& scene, const std::vector<riddles::Condition>& conditions, const play::LevelKey& level,
              const SolverOptions& options);
    void activityAutoNextStepOnShow();
    void cancelTimer();
    void checkAllHintsAndUpdateDisableValuesToCombinations(int countRows, int countColumns,
                                                           std::vector<play::DisableFlags>& disableValueList);
    void loadSaveSceneClean();
    void buttonsToFront();
    // The play screen `scene` is going: every timer of the solver ends and
    // its buttons are forgotten with the screen.
    void unbind(const Riddle& scene);

    // The key "c" (desktop simulator only): hides the buttons, or shows them
    // again as the pause state asks. True when the key was taken.
    bool keyListener(const engine::KeyEvent& e);

    // --- State, for the console and the tests ---
    const std::string& status() const { return status_; }
    bool pause() const { return pause_; }
    const std::vector<BranchRecord>& save() const { return save_; }
    int numberRowSave() const { return numberRowSave_; }
    int countSaveRiddle() const { return countSaveRiddle_; }
    const CandidateLists& lists() const { return lists_; }
    const Combinations& combs() const { return combs_; }
    const SolverDelays& delays() const { return delays_; }
    // Why the run ended without a solution; empty while it may go on.
    const std::string& stopped() const { return stopped_; }
    bool bound() const { return scene_ != nullptr; }

private:
    void nextStep();
    void contradiction();
    void guess();
    void placeGuess(int savedNumber);
    void setValueCell(int row, int column, int position);
    void setValueCellComb(int row, int column, int value);
    void blinkThenPlace(int row, int column, int value, std::int64_t startMs, bool thenComb);
    void saveStep(int row, int column, int value1, int value2, bool loaded);
    void sortMasTwoBeforeChoiceHanddler();
    void showHintInList(int category, int value);
    RiddleCell* getCell(int row, int column) const;
    void setStatus(const std::string& status);
    void stop(const std::string& reason);
    void updateButtons();
    void createButtons();
    void removeButtons();
    void autoNextStepTimerListener();
    // A one-shot timer of this solver's, dropped by the next init.
    void later(std::int64_t ms, std::function<void()> fn);
    void log(const std::string& line) const;
    int valueOf(int row, int column, std::size_t chooserIndex) const;

    engine::Runtime& runtime_;
    const SolverDelays delays_;
    Riddle* scene_ = nullptr;
    std::vector<riddles::Condition> conditions_;
    Combinations combs_;
    CandidateLists lists_;
    std::string status_;
    bool pause_ = true;
    std::vector<BranchRecord> save_;
    int numberRowSave_ = 0;
    int countSaveRiddle_ = 0;
    // The number of the save the overlay last appended for a guess; 0 until it reports one.
    int savedNumber_ = 0;
    std::string stopped_;
    SolverOptions options_;
    // Per category row, the position of each chooser entry (the table is the riddle's, fixed).
    std::array<std::array<int, play::ChooserSize>, 5> positions_{};
    bool sortMasTwo_ = false;
    bool hidden_ = false;  // the key "c" hid the buttons
    engine::Button* nextButton_ = nullptr;
    engine::Button* playButton_ = nullptr;
    engine::Button* pauseButton_ = nullptr;
    engine::TimerId autoNextStepTimer_ = 0;
    // Replaced by every init and unbind, so that a report of the saves
    // overlay meant for an earlier binding is dropped.
    std::shared_ptr<int> binding_;
};

// The solver of one run of the app, made by the first play screen that loads
// it: the three delays are read from the settings record then and, in the
// desktop simulator, the key "c" is watched from then on. Every load gives
// the calling play screen a handle bound to it for as long as it lives.
class SolverLoader {
public:
    explicit SolverLoader(AppContext& app) : app_(app) {}
    std::unique_ptr<RiddleSolver> load();
    // Nothing until the first load.
    Solver* solver() const { return solver_.get(); }

private:
    AppContext& app_;
    std::shared_ptr<Solver> solver_;
};

// The play screen's hook over one loader for the run.
std::function<std::unique_ptr<RiddleSolver>()> solverFactory(std::shared_ptr<SolverLoader> loader);

}  // namespace console
