#include "excludeFiles/apk/lib/solver.hpp"

#include "lib/appContext.hpp"
#include "lib/imageButton.hpp"
#include "lib/playSettings.hpp"
#include "scenes/riddle.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/transition.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>

namespace console {

namespace {

constexpr const char* ImageFolder = "excludeFiles/apk/img/solver/";
constexpr double BlinkAlpha = 144.0 / 255;

// The handle a play screen holds: it binds the run's one solver to that
// screen, and unbinds it when the screen goes, so that nothing of the
// solver fires into a screen that is gone.
class SolverHandle : public RiddleSolver {
public:
    explicit SolverHandle(Solver& solver) : solver_(solver) {}
    ~SolverHandle() override {
        if (scene_) solver_.unbind(*scene_);
    }
    void init(Riddle& scene, const std::vector<riddles::Condition>& conditions, const play::LevelKey& level,
              const SolverOptions& options) override {
        scene_ = &scene;
        solver_.init(scene, conditions, level, options);
    }
    void activityAutoNextStepOnShow() override { solver_.activityAutoNextStepOnShow(); }
    void cancelTimer() override { solver_.cancelTimer(); }
    void checkAllHintsAndUpdateDisableValuesToCombinations(int countRows, int countColumns,
                                                           std::vector<play::DisableFlags>& flags) override {
        solver_.checkAllHintsAndUpdateDisableValuesToCombinations(countRows, countColumns, flags);
    }
    void loadSaveSceneClean() override { solver_.loadSaveSceneClean(); }
    void buttonsToFront() override { solver_.buttonsToFront(); }

private:
    Solver& solver_;
    const Riddle* scene_ = nullptr;
};

}  // namespace

SolverDelays SolverDelays::read(const engine::Json& record) {
    const PlaySettings s = PlaySettings::read(record);
    return {s.delaySolverSave, s.delaySolverLoad, s.delaySolverBlinkCell};
}

Solver::Solver(engine::Runtime& runtime, SolverDelays delays) : runtime_(runtime), delays_(delays) {}

Solver::~Solver() { runtime_.timers().cancelAll(this); }

void Solver::log(const std::string& line) const { engine::log::info("solver: " + line); }

void Solver::later(std::int64_t ms, std::function<void()> fn) {
    runtime_.timers().performWithDelay(std::max<std::int64_t>(0, ms), [fn = std::move(fn)](const engine::TimerEvent&) { fn(); },
                                       1, this);
}

// --- binding -----------------------------------------------------------------

void Solver::init(Riddle& scene, const std::vector<riddles::Condition>& conditions, const play::LevelKey&,
                  const SolverOptions& options) {
    // A restart binds again while the timers of the last binding still run.
    runtime_.timers().cancelAll(this);
    if (scene_ == &scene) removeButtons();
    scene_ = &scene;
    binding_ = std::make_shared<int>(0);
    conditions_ = conditions;
    combs_ = buildCombs(conditions_);
    for (int row = 1; row <= 5; ++row) {
        const auto chooser = scene.session().chooserList(row);
        for (std::size_t k = 0; k < chooser.size(); ++k)
            positions_[static_cast<std::size_t>(row - 1)][k] = chooser[k].position;
    }
    options_ = options;
    sortMasTwo_ = options.sortMasTwoSolver;
    lists_.clear();
    save_.clear();
    numberRowSave_ = 0;
    countSaveRiddle_ = 0;
    savedNumber_ = 0;
    stopped_.clear();
    status_.clear();
    createButtons();
    setStatus("ready");
    autoNextStepTimer_ = runtime_.timers().performWithDelay(
        TickMs, [this](const engine::TimerEvent&) { autoNextStepTimerListener(); }, engine::Timers::Forever, this);
    pause_ = true;
    updateButtons();
}

void Solver::unbind(const Riddle& scene) {
    if (scene_ != &scene) return;
    runtime_.timers().cancelAll(this);
    scene_ = nullptr;
    binding_.reset();
    // The buttons went with the screen's view.
    nextButton_ = playButton_ = pauseButton_ = nullptr;
    autoNextStepTimer_ = 0;
}

void Solver::activityAutoNextStepOnShow() {
    later(AutoStartMs, [this] {
        pause_ = false;
        updateButtons();
    });
}

void Solver::cancelTimer() {
    // Every delayed step of the solver, not only the tick: the screen is leaving.
    runtime_.timers().cancelAll(this);
    autoNextStepTimer_ = 0;
}

void Solver::loadSaveSceneClean() {
    lists_.clear();
    buttonsToFront();
}

void Solver::buttonsToFront() {
    for (engine::Button* b : {nextButton_, playButton_, pauseButton_})
        if (b) b->toFront();
}

// --- the pass ------------------------------------------------------------------

void Solver::checkAllHintsAndUpdateDisableValuesToCombinations(int, int, std::vector<play::DisableFlags>& flags) {
    if (!scene_) return;
    PassBoard board;
    board.cells = scene_->session().cells();
    board.positions = positions_;
    console::checkAllHintsAndUpdateDisableValuesToCombinations(combs_, conditions_, board, flags, lists_);
    if (options_.printComment) {
        auto text = [](const std::vector<CellPlace>& list) {
            std::string s;
            for (const CellPlace& p : list) s += " (" + std::to_string(p.a) + "," + std::to_string(p.v) + ")";
            return s;
        };
        log("masNul:" + text(lists_.masNul) + " masOne:" + text(lists_.masOne) + " masTwo:" + text(lists_.masTwo));
    }
}

// --- buttons and the key ----------------------------------------------------------

void Solver::createButtons() {
    engine::Group& view = scene_->view();
    const engine::ScreenBounds& screen = runtime_.screen();
    const double y = screen.minY + 5 + ButtonSize / 2;
    const double nextX = screen.maxX - 5 - ButtonSize / 2;
    const double playX = nextX - ButtonSize - 6;
    auto button = [&](const char* name, double x, const char* image, std::function<void()> action) {
        std::string base = ImageFolder;
        base += image;
        return &newOverButton(runtime_, view, name, x, y, ButtonSize, base, std::move(action));
    };
    nextButton_ = button("solverNextStepButton", nextX, "nextStepButton", [this] {
        if (status_ == "ready") nextStep();
    });
    auto toggle = [this] {
        pause_ = !pause_;
        updateButtons();
    };
    playButton_ = button("solverPlayButton", playX, "playButton", toggle);
    pauseButton_ = button("solverPauseButton", playX, "pauseButton", toggle);
}

void Solver::removeButtons() {
    for (engine::Button* b : {nextButton_, playButton_, pauseButton_})
        if (b) b->removeSelf();
    nextButton_ = playButton_ = pauseButton_ = nullptr;
}

void Solver::updateButtons() {
    if (nextButton_) nextButton_->isVisible = !hidden_;
    if (playButton_) playButton_->isVisible = !hidden_ && pause_;
    if (pauseButton_) pauseButton_->isVisible = !hidden_ && !pause_;
    if (!autoNextStepTimer_) return;
    if (pause_)
        runtime_.timers().pause(autoNextStepTimer_);
    else
        runtime_.timers().resume(autoNextStepTimer_);
}

bool Solver::keyListener(const engine::KeyEvent& e) {
    if (e.keyName != "c" || !scene_) return false;
    if (e.phase != engine::KeyPhase::Up) return true;
    hidden_ = nextButton_ && nextButton_->isVisible;
    updateButtons();
    return true;
}

// --- the tick and the steps ---------------------------------------------------------

void Solver::setStatus(const std::string& status) {
    if (status != "ready") {
        status_ = status;
        return;
    }
    later(DelaySetStatus, [this] {
        if (stopped_.empty()) status_ = "ready";
    });
}

void Solver::stop(const std::string& reason) {
    stopped_ = reason;
    status_ = "process";
    log("stopped: " + reason);
}

void Solver::autoNextStepTimerListener() {
    if (pause_ || !scene_) return;
    if (scene_->correctResult()) {
        runtime_.timers().cancel(autoNextStepTimer_);
        autoNextStepTimer_ = 0;
        return;
    }
    if (status_ == "ready") nextStep();
}

int Solver::valueOf(int row, int, std::size_t chooserIndex) const {
    return positions_[static_cast<std::size_t>(row - 1)][chooserIndex - 1] - 1;
}

void Solver::nextStep() {
    if (!scene_ || !stopped_.empty()) return;
    status_ = "process";
    if (!lists_.masNul.empty()) {
        contradiction();
        return;
    }
    const play::Session& session = scene_->session();
    if (!lists_.masOne.empty()) {
        status_ = "setCellOneValue";
        const CellPlace place = lists_.masOne.front();
        const play::DisableFlags& struck = session.strikes((place.a - 1) * 5 + place.v);
        for (std::size_t k = 2; k <= play::ChooserSize; ++k) {
            if (struck[k - 1]) continue;
            const int value = valueOf(place.a, place.v, k);
            if (options_.printComment)
                log("one value " + std::to_string(value) + " at (" + std::to_string(place.a) + "," + std::to_string(place.v) + ")");
            showHintInList(place.a, value);
            blinkThenPlace(place.a, place.v, value, 0, true);
            return;
        }
        // Every value struck: the next pass lists the cell as a contradiction.
        setStatus("ready");
        return;
    }
    if (!lists_.masTwo.empty()) {
        guess();
        return;
    }
    if (scene_->correctResult()) {
        setStatus("ready");
        return;
    }
    const play::Cells cells = session.cells();
    if (std::none_of(cells.begin(), cells.end(), [](int index) { return index == 1; }))
        stop("the board is full but not solved");
    else
        stop("no empty cell has one or two values left");
}

void Solver::contradiction() {
    if (numberRowSave_ == 0 || save_.empty()) {
        stop("a cell has no value left and no guess is left to take back");
        return;
    }
    const BranchRecord last = save_.back();
    numberRowSave_ = last.numberRowSave;
    if (!last.loaded) {
        status_ = "chekTree2LoadLastSave";
        BranchRecord second = last;
        second.loaded = true;
        save_.push_back(second);
        if (options_.printComment) log("loading save " + std::to_string(numberRowSave_));
        scene_->buttonLoadSaveRiddleHandler(true, false, numberRowSave_);
        later(delays_.delaySolverLoad + DelayOpenCloseScenes, [this, last] {
            showHintInList(last.cellRow, last.cellValue2);
            blinkThenPlace(last.cellRow, last.cellCol, last.cellValue2, 0, true);
        });
        return;
    }
    // Both values of the last guess failed: its records go, and the guess before is taken up.
    status_ = "checkTree1LoadLastSave";
    for (auto it = save_.rbegin(); it != save_.rend();) {
        if (it->cellRow == last.cellRow && it->cellCol == last.cellCol)
            it = std::reverse_iterator(save_.erase(std::next(it).base()));
        else
            ++it;
    }
    numberRowSave_ = save_.empty() ? 0 : save_.back().numberRowSave;
    nextStep();
}

void Solver::guess() {
    status_ = "checkCellTwoValue";
    savedNumber_ = 0;
    std::weak_ptr<int> binding = binding_;
    scene_->buttonLoadSaveRiddleHandler(false, true, 0, [this, binding](int number) {
        if (!binding.expired()) savedNumber_ = number;
    });
    ++countSaveRiddle_;
    later(delays_.delaySolverSave * 2 + DelayOpenCloseScenes, [this] { placeGuess(savedNumber_); });
}

void Solver::placeGuess(int savedNumber) {
    if (sortMasTwo_) sortMasTwoBeforeChoiceHanddler();
    if (lists_.masTwo.empty()) {
        setStatus("ready");
        return;
    }
    if (savedNumber == 0) {
        // Without the save there is nothing to come back to after a wrong guess.
        stop("the board could not be saved before a guess");
        return;
    }
    const CellPlace place = lists_.masTwo.front();
    const int id = (place.a - 1) * 5 + place.v;
    const play::DisableFlags& struck = scene_->session().strikes(id);
    std::vector<int> left;
    for (std::size_t k = 2; k <= play::ChooserSize; ++k)
        if (!struck[k - 1]) left.push_back(valueOf(place.a, place.v, k));
    if (left.size() != 2) {
        setStatus("ready");
        return;
    }
    const int correct = scene_->session().correctPosition(id) - 1;
    auto qualifies = [&](int value) { return options_.showShortCorrectResult ? value == correct : value != correct; };
    const int value1 = qualifies(left[0]) ? left[0] : left[1];
    const int value2 = value1 == left[0] ? left[1] : left[0];
    numberRowSave_ = savedNumber;
    saveStep(place.a, place.v, value1, value2, false);
    if (options_.printComment)
        log("guess " + std::to_string(value1) + " at (" + std::to_string(place.a) + "," + std::to_string(place.v) +
            "), save " + std::to_string(savedNumber));
    showHintInList(place.a, value1);
    blinkThenPlace(place.a, place.v, value1, 0, true);
}

void Solver::saveStep(int row, int column, int value1, int value2, bool loaded) {
    save_.push_back({numberRowSave_, row, column, value1, value2, loaded});
}

void Solver::sortMasTwoBeforeChoiceHanddler() {
    const play::Session& session = scene_->session();
    auto combSize = [this](int row, int value) -> int {
        for (const Combination& comb : combs_)
            if (comb.contains({row, value})) return static_cast<int>(comb.cells.size());
        return 0;
    };
    auto inSomeComb = [this](int row, int value) {
        return std::any_of(combs_.begin(), combs_.end(), [&](const Combination& c) { return c.contains({row, value}); });
    };
    struct Keyed {
        CellPlace place;
        int countCellsComb = 0;
        int countEmptyCellsInCol = 0;
    };
    std::vector<Keyed> keyed;
    for (const CellPlace& place : lists_.masTwo) {
        const int id = (place.a - 1) * 5 + place.v;
        const play::DisableFlags& struck = session.strikes(id);
        const int correct = session.correctPosition(id) - 1;
        Keyed k{place};
        if (options_.showShortCorrectResult) {
            for (std::size_t i = 2; i <= play::ChooserSize; ++i)
                if (valueOf(place.a, place.v, i) == correct && !struck[i - 1]) k.countCellsComb = combSize(place.a, correct);
        } else {
            for (std::size_t i = 2; i <= play::ChooserSize; ++i) {
                const int value = valueOf(place.a, place.v, i);
                if (struck[i - 1] || value == correct || !inSomeComb(place.a, value)) continue;
                k.countCellsComb = combSize(place.a, value);
                break;
            }
        }
        for (int row = 1; row <= 5; ++row)
            if (session.cell((row - 1) * 5 + place.v) == 1) ++k.countEmptyCellsInCol;
        keyed.push_back(k);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        if (x.countEmptyCellsInCol != y.countEmptyCellsInCol) return x.countEmptyCellsInCol < y.countEmptyCellsInCol;
        return x.countCellsComb > y.countCellsComb;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) lists_.masTwo[i] = keyed[i].place;
}

// --- placing values -----------------------------------------------------------------

RiddleCell* Solver::getCell(int row, int column) const {
    if (!scene_ || row < 1 || row > 5 || column < 1 || column > 5) return nullptr;
    const auto& cells = scene_->comboBoxs();
    const std::size_t i = static_cast<std::size_t>((row - 1) * 5 + column - 1);
    return i < cells.size() ? cells[i].get() : nullptr;
}

void Solver::blinkThenPlace(int row, int column, int value, std::int64_t startMs, bool thenComb) {
    const std::int64_t blink = delays_.delaySolverBlinkCell;
    later(startMs, [this, row, column, blink] {
        RiddleCell* cell = getCell(row, column);
        if (!cell || !cell->group) return;
        engine::Group* group = cell->group;
        engine::TransitionParams dim;
        dim.time = blink / 2;
        dim.alpha = BlinkAlpha;
        dim.onComplete = [this, group, alive = group->liveness(), blink] {
            if (alive.expired()) return;
            engine::TransitionParams back;
            back.time = blink - blink / 2;
            back.alpha = 1;
            runtime_.transitions().to(*group, back);
        };
        runtime_.transitions().to(*group, dim);
    });
    later(startMs + blink, [this, row, column, value, thenComb] {
        setValueCell(row, column, value + 1);
        if (thenComb) setValueCellComb(row, column, value);
    });
}

void Solver::setValueCell(int row, int column, int position) {
    RiddleCell* cell = getCell(row, column);
    if (!cell) return;
    int index = position;
    const auto& positions = positions_[static_cast<std::size_t>(row - 1)];
    for (std::size_t k = 0; k < positions.size(); ++k)
        if (positions[k] == position) index = static_cast<int>(k) + 1;
    const int id = cell->id;
    scene_->setMasIndex(id, index);
    scene_->disableValueListUpdate(*cell, true, true);
    // The screen may have redrawn the cell; it is looked up again.
    cell = getCell(row, column);
    if (!cell) return;
    scene_->popCellText(cell->id);
    scene_->sceneActivityHandler(*cell);
}

void Solver::setValueCellComb(int row, int column, int value) {
    if (!scene_) return;
    const Item placed{row, value};
    const auto comb =
        std::find_if(combs_.begin(), combs_.end(), [&](const Combination& c) { return c.contains(placed); });
    if (comb == combs_.end()) {
        setStatus("ready");
        return;
    }
    struct Link {
        int row, column, value;
    };
    std::vector<Link> chain;
    for (const Item& member : comb->cells) {
        if (member == placed) continue;
        const int target = column + (member.v - value);
        if (member.a < 1 || member.a > 5 || target < 1 || target > 5) continue;
        if (scene_->session().cell((member.a - 1) * 5 + target) != 1) continue;
        chain.push_back({member.a, target, member.v});
    }
    for (const Link& link : chain) showHintInList(link.row, link.value);
    const std::int64_t blink = delays_.delaySolverBlinkCell;
    for (std::size_t k = 0; k < chain.size(); ++k)
        blinkThenPlace(chain[k].row, chain[k].column, chain[k].value, static_cast<std::int64_t>(k) * blink, false);
    later(static_cast<std::int64_t>(chain.size()) * blink, [this] { setStatus("ready"); });
}

void Solver::showHintInList(int category, int value) {
    if (!scene_ || !options_.solverShowHintInList || scene_->countColumns() != 1) return;
    engine::TableView* list = scene_->dataRiddleList();
    if (!list) return;
    int hints = 0;
    for (const riddles::Condition& c : conditions_) {
        const bool question = c.action == riddles::Action::Question;
        if (!question) ++hints;
        const bool names = (c.attribute1 == category && c.value1 == value) ||
                           (c.action != riddles::Action::OneHouse && c.attribute2 == category && c.value2 == value);
        if (!names) continue;
        const int row = question ? 4 : hints + 4;
        list->scrollToIndex(std::min(row, std::max(1, list->getNumRows())), delays_.delaySolverBlinkCell / 2);
        return;
    }
}

// --- the hook -------------------------------------------------------------------------

std::unique_ptr<RiddleSolver> SolverLoader::load() {
    if (!solver_) {
        const SolverDelays delays = SolverDelays::read(app_.settings.load().value_or(engine::Json::object()));
        solver_ = std::make_shared<Solver>(app_.runtime, delays);
        if (app_.device.isSimulator) {
            std::weak_ptr<Solver> weak = solver_;
            app_.runtime.addKeyListener([weak](const engine::KeyEvent& e) {
                auto solver = weak.lock();
                return solver && solver->keyListener(e);
            });
        }
    }
    return std::make_unique<SolverHandle>(*solver_);
}

std::function<std::unique_ptr<RiddleSolver>()> solverFactory(std::shared_ptr<SolverLoader> loader) {
    return [loader] { return loader->load(); };
}

}  // namespace console
