#include "scenes/riddle.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"

#include "lib/appContext.hpp"
#include "scenes/levels.hpp"

#include <engine/log.hpp>
#include <engine/native.hpp>
#include <engine/runtime.hpp>

#include <cassert>

namespace {

constexpr const char* MusicFile = "sound/backgroundMusic-mini.ogg";

}  // namespace

bool Riddle::sceneThere(const std::string& name) {
    if (runtime().scenes().isRegistered(name)) return true;
    engine::log::warn("scenes.riddle: " + name + " is not there to open");
    return false;
}

void Riddle::goFresh(const std::string& name) {
    if (!sceneThere(name)) return;
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    scenes.gotoSceneAfresh(name, std::move(o));
}

Riddle::Riddle(AppContext& app, RiddleHooks hooks)
    : app_(app), hooks_(std::move(hooks)), messages_(app.runtime, app.utility) {}

Riddle::~Riddle() = default;

// --- lifecycle -------------------------------------------------------------

void Riddle::create(const std::any& params) {
    params_ = play::playParamsOf(params);
    // Every opener hands over a finished riddle (through the loading screen).
    assert(params_ && "scenes.riddle needs play parameters");
    settings_ = PlaySettings::load(app_.settings);
    musicOn_ = settings_.musicOn;
    sizeValuesList_ = app_.libValuesList.getValue(settings_.valuesList);
    solverLoaded_ = settings_.checkAllHintsAndUpdateDisableValues;

    // 1. Kind set-up.
    kind_ = play::riddleKindOf(*params_);
    folders_ = play::kindFolders(kind_);
    if (kind_ == play::RiddleKind::None)
        engine::log::warn("===== Не переданы параметры для определения каталога сохранения загадок =====");
    engine::Files& files = runtime().files();
    saves_ = std::make_unique<play::SavedBoards>(files, app_.calendar, files.documentsPath(folders_.dirSaves), params_->level);
    kindSettings_ = std::make_unique<play::KindSettingsFile>(files, app_.calendar, files.documentsPath(folders_.dirSettings + "settings.json"));
    steps_ = std::make_unique<play::StepsRiddle>(files, files.documentsPath("stepsRiddle.json"));
    countColumns_ = std::clamp(params_->countColumns, 1, 5);

    const riddles::RiddleRecord& record = params_->riddleData;
    titles_.clear();
    for (int c = 0; c < 5; ++c)
        titles_.push_back(record.titleCategoryes ? (*record.titleCategoryes)[static_cast<std::size_t>(c)]
                                                 : std::string(riddles::PlaceholderName));

    // The layout of the whole screen, from the visible area.
    const engine::ScreenBounds& screen = runtime().screen();
    layout_.left = screen.minX;
    layout_.top = screen.minY;
    layout_.right = screen.maxX;
    layout_.bottom = screen.maxY;
    layout_.banner = settings_.removeBanner ? 0 : 80;
    layout_.blockTop = layout_.bottom - layout_.banner - 265;
    layout_.gridLeft = layout_.left + 5;
    layout_.gridWidth = (layout_.right - layout_.left) - 65;
    layout_.cellWidth = play::gridCellWidth(layout_.right - layout_.left);
    layout_.gridTop = layout_.blockTop + (265 - (5 * CellHeight + 4 * CellGap)) / 2;
    layout_.controlsX = layout_.right - 10 - 22.5;

    // 2.
    initialization(true);
    // 3.
    if (musicOn_) music_ = runtime().audio().loadStream(MusicFile);
    // 4.
    if (!settings_.removeInterstitial) app_.advertising->loadInterstitial();
}

void Riddle::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    {
        engine::Files::Batch saves(runtime().files());
        checkResult();
    }
    updatePointsInCells();
    if (!correctResult()) app_.timers.start();
    if (musicOn_ && music_) {
        runtime().audio().setMusicVolume(0.75);
        runtime().audio().playMusic(music_, -1, 500);
    }
    if (!settings_.removeBanner) app_.advertising->showBanner();
    if (solver_ && settings_.solverAutoNextStepOnShow) solver_->activityAutoNextStepOnShow();
}

void Riddle::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    if (musicOn_) {
        runtime().audio().stopAll();
        if (music_) runtime().audio().dispose(music_);
        music_ = 0;
    }
    if (!settings_.removeBanner) app_.advertising->hideBanner();
    // The seconds of the last check, not the clock's reading now.
    writeTimeRecord();
    steps_->clear();
    messages_.clear();
    app_.timers.close();
    if (solver_) solver_->cancelTimer();
}

// --- building the board ------------------------------------------------------

void Riddle::initialization(bool first) {
    if (!first) {
        apply(play::Restart{});
        return;
    }
    // 1. and 2. The session, from the automatic record when there is one.
    std::optional<play::BoardState> restored = initSettings();
    play::SessionOptions options;
    options.autosave = settings_.autosave;
    options.autoCheckHint = settings_.autoCheckHint;
    session_ = std::make_unique<play::Session>(params_->riddleData, options, restored,
                                               [](const std::string& line) { engine::log::warn("scenes.riddle: " + line); });
    if (restored && !session_->restoredFits()) restoredSeconds_ = 0;
    // 3.
    makeShortNames();
    buildHintList();
    // 4.
    buildControls();
    if (restoredSeconds_ != 0) {
        app_.timers.secondsLeft = restoredSeconds_;
        app_.timers.updateTimeFont(ClockUpdate::Init);
    }
    // 5. The history starts with the board as its step 1.
    steps_->write(session_->history());
    setStepButtons(session_->history().buttons());
    // 6.
    showComboBox(5, 5);
    // 7. and 8.
    consoleHooks();
}

void Riddle::consoleHooks() {
    // 7.
    if (app_.flagSaveRiddleSolvingSteps) {
        if (hooks_.solvingSteps)
            hooks_.solvingSteps->init(params_->level);
        else
            engine::log::warn("scenes.riddle: solving steps are to be recorded, but there is no recorder");
    }
    // 8.
    if (!solverLoaded_) return;
    if (!solver_ && hooks_.makeSolver) solver_ = hooks_.makeSolver();
    if (!solver_) {
        engine::log::warn("scenes.riddle: the automatic solver is switched on, but there is none");
        return;
    }
    SolverOptions o;
    o.showShortCorrectResult = settings_.showShortCorrectResult;
    o.sortMasTwoSolver = settings_.sortMasTwoSolver;
    o.solverShowHintInList = settings_.solverShowHintInList;
    solver_->init(*this, params_->riddleData.riddle_model.conditions, params_->level, o);
}

std::optional<play::BoardState> Riddle::initSettings() {
    restoredSeconds_ = 0;
    auto record = saves_->restoreAutosave();
    if (!record) return std::nullopt;
    play::KindSettingsFile times(runtime().files(), app_.calendar, runtime().files().documentsPath(play::restoreSettingsFile(kind_)));
    if (auto time = times.find(params_->level)) restoredSeconds_ = time->seconds;
    return std::move(record->board);
}

void Riddle::cleans() {
    if (dataRiddleList_) dataRiddleList_->removeSelf();
    dataRiddleList_ = nullptr;
    if (grpComboBoxs_) grpComboBoxs_->removeSelf();
    grpComboBoxs_ = nullptr;
    comboBoxs_.clear();
    hintParts_.clear();
}

// --- the door ------------------------------------------------------------------

play::Outcome Riddle::apply(std::span<const play::Move> moves) {
    play::Outcome out = session_->apply(moves);
    if (!out.refused.empty() || moves.empty()) return out;
    const play::Move& first = moves.front();
    const bool step = std::holds_alternative<play::Undo>(first) || std::holds_alternative<play::Redo>(first);
    const bool load = std::holds_alternative<play::LoadBoard>(first);
    const double scroll = dataRiddleList_ ? dataRiddleList_->getContentPosition() : 0;
    if (out.boardReplaced) {
        rebuildBoard(first);
    } else {
        for (int cell : out.cellsSet) drawCell(cell);
        for (int row : out.ticksChanged) paintHintText(row);
        if (out.marksEvaluated) redrawMarks();
    }
    if (out.tipModeEnded) drawTipMode();
    storeOutcome(out);
    if (out.boardReplaced || !out.cellsSet.empty() || !out.strikesChanged.empty()) updatePointsInCells();
    if (step && solver_) solver_->buttonsToFront();
    if ((step || load) && dataRiddleList_) dataRiddleList_->setContentPosition(scroll, 0);
    return out;
}

void Riddle::rebuildBoard(const play::Move& move) {
    cleans();
    buildHintList();
    if (std::holds_alternative<play::LoadBoard>(move) && solver_) solver_->loadSaveSceneClean();
    showComboBox(5, 5);
    if (std::holds_alternative<play::Restart>(move)) consoleHooks();
}

void Riddle::storeOutcome(const play::Outcome& out) {
    // The saves of one move reach the disk together.
    engine::Files::Batch saves(runtime().files());
    for (play::Store store : out.stores) {
        switch (store) {
            case play::Store::Autosave: autosaving(); break;
            case play::Store::UndoStep: steps_->write(session_->history()); break;
            case play::Store::TimeRecord: checkResult(); break;
        }
    }
    setStepButtons(session_->history().buttons());
}

// --- evaluation ----------------------------------------------------------------

void Riddle::writeTimeRecord() {
    if (!kindSettings_->write(params_->level, static_cast<int>(seconds_), correctResult()))
        engine::log::warn("scenes.riddle: the time record could not be written");
}

void Riddle::checkResult() {
    seconds_ = app_.timers.secondsLeft;
    if (solver_) {
        std::vector<play::DisableFlags> flags = session_->board().disableValueList;
        solver_->checkAllHintsAndUpdateDisableValuesToCombinations(5, 5, flags);
        apply(play::SetStrikes{std::move(flags)});
    }
    writeTimeRecord();
    if (!correctResult()) return;
    app_.timers.close();
    ResultParams result;
    static_cast<play::KindFlags&>(result) = *params_;
    result.level = params_->level;
    result.seconds = app_.timers.secondsLeft;
    after(config::HandBackDelayMs, [this, result] {
        if (!sceneThere(ResultOverlay::Name)) return;
        engine::SceneManager& scenes = runtime().scenes();
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::Fade;
        o.time = config::SceneFadeMs;
        o.params = result;
        scenes.showOverlayAfresh(ResultOverlay::Name, std::move(o));
    });
}

void Riddle::autosaving() {
    const LocalTime t = app_.calendar.localTime();
    play::SavedBoardRecord record{params_->level, session_->board(), static_cast<int>(app_.timers.secondsLeft),
                                  play::formatSaveDate(t.year, t.month, t.day, t.hour, t.minute, t.second)};
    if (!saves_->autosaving(record)) engine::log::warn("scenes.riddle: the automatic record could not be written");
}

// --- a changed cell ------------------------------------------------------------

void Riddle::activityHandler(int cell, const std::vector<play::Move>& moves) {
    endEditing(cell);
    if (moves.empty()) return;
    apply(moves);
    if (std::holds_alternative<play::SetCell>(moves.back())) recordSelectCell(cell);
}

void Riddle::setMasIndex(int id, int index) {
    if (id < 1 || id > play::CellCount || index < 1 || index > play::ChooserSize) {
        engine::log::error("scenes.riddle: setMasIndex out of range");
        return;
    }
    staged_.push_back(play::SetCell{id, index});
}

void Riddle::disableValueListUpdate(RiddleCell& cell, bool choice, bool choiceDisable) {
    endEditing(cell.id);
    if (!choice && !choiceDisable) return;
    std::vector<play::Move> moves;
    moves.swap(staged_);
    apply(moves);
}

void Riddle::sceneActivityHandler(RiddleCell& cell) { recordSelectCell(cell.id); }

void Riddle::recordSelectCell(int cell) {
    if (!app_.flagSaveRiddleSolvingSteps) return;
    SolvingStep step;
    step.level = params_->level;
    step.rowCell = (cell - 1) / 5 + 1;
    step.colCell = (cell - 1) % 5 + 1;
    step.choiceValue = session_->cell(cell);
    step.id = "selectCell";
    record(step);
}

void Riddle::record(const SolvingStep& step) {
    if (hooks_.solvingSteps) hooks_.solvingSteps->addStep(step);
}

// --- undo and redo, restart --------------------------------------------------------

void Riddle::prevStep() { apply(play::Undo{}); }

void Riddle::nextStep() { apply(play::Redo{}); }

// --- overlays and their hand-backs ------------------------------------------------

void Riddle::pauseUnlessSolved() {
    if (!correctResult()) app_.timers.pause();
}

void Riddle::timerResume() { app_.timers.resume(); }

bool Riddle::online() { return app_.utility.testNetworkConnection(); }

void Riddle::openShop() {
    if (!sceneThere(Shop::Name)) return;
    ShopParams p;
    p.isOpenToRiddle = true;
    Shop::open(runtime().scenes(), p);
}

void Riddle::buttonLoadSaveRiddleHandler(bool solverLoad, bool solverSave, int numberRowSave,
                                         std::function<void(int)> solverSaved) {
    pauseUnlessSolved();
    LoadSaveRiddleParams p;
    static_cast<play::KindFlags&>(p) = *params_;
    p.level = params_->level;
    p.board = session_->board();
    p.secondsLeft = static_cast<int>(app_.timers.secondsLeft);
    p.autosave = settings_.autosave;
    p.solverLoad = solverLoad;
    p.solverSave = solverSave;
    p.numberRowSave = numberRowSave;
    p.solverSaved = std::move(solverSaved);
    p.solvingSteps = app_.flagSaveRiddleSolvingSteps ? hooks_.solvingSteps : nullptr;
    LoadSaveRiddle::open(runtime().scenes(), std::move(p));
}

void Riddle::dialogOkBackHandler(const std::string& id) {
    timerResume();
    if (id == "gotoMenu") {
        goFresh(sceneNames::Menu);
    } else if (id == "cleans") {
        initialization(false);
    }
}

void Riddle::offerPdfDownload() {
    after(PdfOfferDelayMs, [this] {
        engine::SceneManager& scenes = runtime().scenes();
        // Only onto this screen as the player left it: shown, with no overlay open.
        if (scenes.currentScene() != this || !scenes.overlayName().empty() || !sceneThere(RewardedVideo::Name)) return;
        pauseUnlessSolved();
        RewardedVideoParams p;
        p.riddleData = params_->riddleData;
        p.symbolicRiddle = params_->symbolicRiddle;
        p.dynamicSymbolicRiddle = params_->dynamicSymbolicRiddle;
        p.rowsAddedAbove = params_->rowsAddedAbove;
        RewardedVideo::open(scenes, std::move(p));
    });
}

void Riddle::rewardedVideoHandler(const RewardedVideoReturn& returnParams) {
    const bool openShop = returnParams.openShop;
    after(config::HandBackDelayMs, [this, openShop] {
        updateText();
        // The market keeps the clock paused; its own hand-back resumes it.
        if (openShop) {
            this->openShop();
        } else {
            timerResume();
        }
    });
}

void Riddle::shopHandler() {
    after(config::HandBackDelayMs, [this] {
        timerResume();
        updateText();
    });
}

void Riddle::sceneResultHandler(bool next) {
    after(config::HandBackDelayMs, [this, next] {
        if (app_.advertising->adsIsLoaded("interstitial").value_or(false)) app_.advertising->showInterstitial();
        if (!next) return;
        engine::SceneManager& scenes = runtime().scenes();
        LevelsParams levels;
        std::string target;
        switch (play::nextTargetAfterSolve(*params_)) {
            case play::NextTarget::ConsoleGeneratorSklets: target = sceneNames::ConsoleGeneratorSklets; break;
            case play::NextTarget::DynamicSymbolics: target = sceneNames::DynamicSymbolicsRiddles; break;
            case play::NextTarget::UsersRiddles: target = sceneNames::UsersRiddles; break;
            case play::NextTarget::LevelsSymbolic: levels.symbolicRiddle = true; break;
            case play::NextTarget::LevelsThematic: levels.thematicRiddle = true; break;
        }
        if (target.empty()) {
            if (sceneThere(Levels::Name)) Levels::open(scenes, levels);
            return;
        }
        goFresh(target);
    });
}

void Riddle::loadSaveRiddleHandler(const std::vector<play::SavedBoardRecord>& list) {
    after(config::HandBackDelayMs, [this, list] {
        if (list.size() != 1) {
            timerResume();
            return;
        }
        if (!apply(play::LoadBoard{list.front().board}).refused.empty()) {
            timerResume();
            return;
        }
        if (!correctResult()) app_.timers.start();
    });
}

void Riddle::saveRiddleSolvingStepsHandler() {
    after(config::HandBackDelayMs, [this] { timerResume(); });
}

void Riddle::becomeTranslatorHandler(const std::string& choice) {
    if (choice == "listTranslation") {
        goFresh(sceneNames::Credits);
    } else {
        app_.timers.start();
    }
}

void Riddle::riddleMenuHandler(const std::string& status) {
    after(config::HandBackDelayMs, [this, status] {
        timerResume();
        engine::SceneManager& scenes = runtime().scenes();
        if (status == "backButton" || status == "cleanButton") {
            const bool back = status == "backButton";
            logTap(back ? "Back" : "Clean");
            pauseUnlessSolved();
            DialogOkBackParams p;
            p.text = app_.languages.getTextByLanguage("sceneRiddle", back ? "buttonBackText" : "buttonCleanText");
            p.id = back ? "gotoMenu" : "cleans";
            if (sceneThere(DialogOkBack::Name)) DialogOkBack::open(scenes, std::move(p));
        } else if (status == "loadSaveButton") {
            logTap("loadSave");
            buttonLoadSaveRiddleHandler();
        } else if (status == "tipsForCellsButton" || status == "shopButton") {
            logTap(status == "shopButton" ? "shop" : "tipsForCells");
            if (!online()) {
                showScreenMessage(app_.languages.getTextByLanguage("other", "noInternet"));
                return;
            }
            pauseUnlessSolved();
            openShop();
        } else if (status == "youtubeButton") {
            logTap("youtube");
            const std::string url = params_->riddleData.videoTutorialURL.value_or("");
            if (url.empty()) {
                showScreenMessage(app_.languages.getTextByLanguage("other", "noDevelopment"));
            } else if (!isWebAddress(url)) {
                engine::log::warn("scenes.riddle: the solution video address is not http or https; not opened");
                showScreenMessage(app_.languages.getTextByLanguage("other", "noDevelopment"));
            } else {
                runtime().native().openUrl(url);
            }
        } else if (status == "pdfButton") {
            logTap("pdf");
            if (!online()) {
                showScreenMessage(app_.languages.getTextByLanguage("other", "noInternet"));
                return;
            }
            settings_ = PlaySettings::load(app_.settings);
            if (settings_.countPDF > 0) {
                if (hooks_.getPDF) {
                    hooks_.getPDF(*this, *params_);
                } else {
                    engine::log::warn("scenes.riddle: no PDF export is there");
                }
            } else {
                showScreenMessage(app_.languages.getTextByLanguage("sceneRiddle", "noPDF"),
                                  layout_.right - 100 - layout_.left);
                offerPdfDownload();
            }
        }
    });
}

// --- messages and analytics ---------------------------------------------------------

void Riddle::logTap(const std::string& name) {
    app_.logAnalyticsEvent("riddle", "Press button " + name, "riddle_" + name + "Button");
}

void Riddle::showScreenMessage(const std::string& text, std::optional<double> width) {
    MessageParams p;
    p.parent = &view();
    p.text = text;
    p.y = layout_.top + 40;
    // Wide enough for one line in most languages; a longer text wraps.
    p.width = width.value_or(layout_.right - layout_.left - 40);
    p.font = engine::SystemFontBold;
    p.fontSize = 25;
    p.colors = engine::Color::rgb255(57, 53, 157);
    p.delay = 1500;
    p.time = 500;
    // The light plate keeps the text legible over the hint list's title row.
    messages_.show(p, engine::Color{1, 1, 1, 0.92f}).name = "riddleMessage";
}
