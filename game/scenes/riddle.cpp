#include "scenes/riddle.hpp"

#include "lib/appContext.hpp"
#include "lib/hintMarks.hpp"
#include "lib/riddles/Items.hpp"
#include "scenes/riddleText.hpp"
#include "scenes/levels.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <cassert>
#include <cctype>

namespace {

using engine::Json;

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
    scenes.removeScene(name);
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = 60;
    scenes.gotoScene(name, std::move(o));
}

Riddle::Riddle(AppContext& app, RiddleHooks hooks) : app_(app), hooks_(std::move(hooks)) {}

Riddle::~Riddle() = default;

// --- lifecycle -------------------------------------------------------------

void Riddle::readSettings() { settings_ = app_.settings.load().value_or(Json::object()); }

void Riddle::create(const std::any& params) {
    params_ = play::playParamsOf(params);
    // Every opener hands over a finished riddle (through the loading screen).
    assert(params_ && "scenes.riddle needs play parameters");
    readSettings();
    musicOn_ = settings::readBool(settings_, "musicOn", false);
    sizeValuesList_ = app_.libValuesList.getValue(static_cast<int>(settings::readInt(settings_, "valuesList", 1)));
    solverLoaded_ = settings::readBool(settings_, "checkAllHintsAndUpdateDisableValues", false);

    // 1. Kind set-up.
    kind_ = play::riddleKindOf(*params_);
    folders_ = play::kindFolders(kind_);
    if (kind_ == play::RiddleKind::None)
        engine::log::warn("===== Не переданы параметры для определения каталога сохранения загадок =====");
    engine::Files& files = runtime().files();
    saves_ = std::make_unique<play::SavedBoards>(files, files.documentsPath(folders_.dirSaves), params_->level);
    kindSettings_ = std::make_unique<play::KindSettingsFile>(files, files.documentsPath(folders_.dirSettings + "settings.json"));
    steps_ = std::make_unique<play::StepsRiddle>(files, files.documentsPath("stepsRiddle.json"));
    countColumns = std::clamp(params_->countColumns, 1, 5);

    const riddles::RiddleRecord& record = params_->riddleData;
    correct_ = riddles::correctPositions(record.categoryes);
    titles_.clear();
    for (int c = 0; c < 5; ++c)
        titles_.push_back(record.titleCategoryes ? (*record.titleCategoryes)[static_cast<std::size_t>(c)]
                                                 : std::string(riddles::PlaceholderName));
    hintRowFlags_.clear();
    for (const auto& row : record.data) hintRowFlags_.push_back(row.checkbox);

    // The layout of the whole screen, from the visible area.
    const engine::ScreenBounds& screen = runtime().screen();
    layout_.left = screen.minX;
    layout_.top = screen.minY;
    layout_.right = screen.maxX;
    layout_.bottom = screen.maxY;
    layout_.banner = settings::readBool(settings_, "removeBanner", false) ? 0 : 80;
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
    if (!settings::readBool(settings_, "removeInterstitial", false)) app_.advertising->loadInterstitial();
}

void Riddle::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Did) return;
    checkResult();
    updatePointsInCells();
    if (!correctResult) app_.timers.start();
    if (musicOn_ && music_) {
        runtime().audio().setMusicVolume(0.75);
        runtime().audio().playMusic(music_, -1, 500);
    }
    if (!settings::readBool(settings_, "removeBanner", false)) app_.advertising->showBanner();
    if (solver_ && settings::readBool(settings_, "solverAutoNextStepOnShow", false)) solver_->activityAutoNextStepOnShow();
}

void Riddle::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    if (musicOn_) {
        runtime().audio().stopAll();
        if (music_) runtime().audio().dispose(music_);
        music_ = 0;
    }
    if (!settings::readBool(settings_, "removeBanner", false)) app_.advertising->hideBanner();
    // The seconds of the last check, not the clock's reading now.
    getCorrectResult();
    writeTimeRecord();
    steps_->destroy();
    removeMessages();
    app_.timers.close();
    if (solver_) solver_->cancelTimer();
}

// --- building the board ------------------------------------------------------

void Riddle::initialization(bool first) {
    // 1.
    comboBoxs.clear();
    board = {};
    // 2.
    if (first) initSettings();
    // 3.
    buildHintList();
    // 4.
    if (first) {
        buildControls();
        if (restoredSeconds_ != 0) {
            app_.timers.secondsLeft = restoredSeconds_;
            app_.timers.updateTimeFont(ClockUpdate::Init);
        }
    }
    // 5. Step 1 holds the board before the grid fills its lists.
    steps_->init([this](play::StepButtonStates s) { setStepButtons(s); });
    steps_->addStep(board);
    // 6.
    showComboBox(5, 5);
    // 7.
    if (app_.flagSaveRiddleSolvingSteps) {
        if (hooks_.solvingSteps)
            hooks_.solvingSteps->init(params_->level);
        else
            engine::log::warn("scenes.riddle: solving steps are to be recorded, but there is no recorder");
    }
    // 8.
    if (solverLoaded_) {
        if (!solver_ && hooks_.makeSolver) solver_ = hooks_.makeSolver();
        if (solver_) {
            SolverOptions o;
            o.showShortCorrectResult = settings::readBool(settings_, "showShortCorrectResult", false);
            o.sortMasTwoSolver = settings::readBool(settings_, "sortMasTwoSolver", false);
            o.solverShowHintInList = settings::readBool(settings_, "solverShowHintInList", false);
            solver_->init(*this, params_->riddleData.riddle_model.conditions, params_->level, o);
        } else {
            engine::log::warn("scenes.riddle: the automatic solver is switched on, but there is none");
        }
    }
}

void Riddle::initSettings() {
    restoredSeconds_ = 0;
    auto record = saves_->restoreAutosave();
    if (!record) return;
    if (!play::boardFitsRiddle(record->board, hintRowFlags_)) {
        engine::log::warn("scenes.riddle: the automatic record does not fit this riddle's rows; ignored");
        return;
    }
    board = record->board;
    play::KindSettingsFile times(runtime().files(), runtime().files().documentsPath(play::restoreSettingsFile(kind_)));
    if (auto time = times.find(params_->level)) restoredSeconds_ = time->seconds;
}

void Riddle::cleans() {
    if (dataRiddleList) dataRiddleList->removeSelf();
    dataRiddleList = nullptr;
    if (grpComboBoxs) grpComboBoxs->removeSelf();
    grpComboBoxs = nullptr;
    hintParts_.clear();
}

play::Cells Riddle::cells() const {
    if (board.mas_index.size() != play::CellCount) {
        play::Cells empty;
        empty.fill(1);
        return empty;
    }
    return board.cells();
}

void Riddle::setMasIndex(int id, int index) {
    if (id < 1 || id > play::CellCount || index < 1 || index > play::ChooserSize) {
        engine::log::error("scenes.riddle: setMasIndex out of range");
        return;
    }
    board.mas_index.at(static_cast<std::size_t>(id - 1)) = index;
}

// --- evaluation ----------------------------------------------------------------

void Riddle::checkHints() {
    const riddles::RiddleRecord& record = params_->riddleData;
    tableChecksHints = play::checkHints(record.riddle_model.conditions, record.categoryes, cells());
    if (settings::readBool(settings_, "autoCheckHint", true)) {
        play::writeMarks(tableChecksHints, board.riddleList);
        redrawMarks();
    }
}

void Riddle::getCorrectResult() { correctResult = play::getCorrectResult(tableChecksHints, cells()); }

void Riddle::writeTimeRecord() {
    if (!kindSettings_->write(params_->level, static_cast<int>(seconds_), correctResult))
        engine::log::warn("scenes.riddle: the time record could not be written");
}

void Riddle::checkResult() {
    seconds_ = app_.timers.secondsLeft;
    getCorrectResult();
    if (solver_) {
        solver_->checkAllHintsAndUpdateDisableValuesToCombinations(5, 5, board.disableValueList);
        updatePointsInCells();
    }
    writeTimeRecord();
    if (!correctResult) return;
    app_.timers.close();
    ResultParams result;
    static_cast<play::KindFlags&>(result) = *params_;
    result.level = params_->level;
    result.seconds = app_.timers.secondsLeft;
    after(HandBackDelayMs, [this, result] {
        if (!sceneThere(ResultOverlay::Name)) return;
        engine::SceneManager& scenes = runtime().scenes();
        scenes.removeScene(ResultOverlay::Name);
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::Fade;
        o.time = 60;
        o.params = result;
        scenes.showOverlay(ResultOverlay::Name, std::move(o));
    });
}

void Riddle::autosaving() {
    const LocalTime t = app_.calendar.localTime();
    play::SavedBoardRecord record{params_->level, board, static_cast<int>(app_.timers.secondsLeft),
                                  play::formatSaveDate(t.year, t.month, t.day, t.hour, t.minute, t.second)};
    if (!saves_->autosaving(record)) engine::log::warn("scenes.riddle: the automatic record could not be written");
}

// --- a changed cell ------------------------------------------------------------

void Riddle::disableValueListUpdate(RiddleCell& cell, bool choice, bool choiceDisable) {
    if (cell.background) cell.background->setFillColor({0.957f, 0.957f, 0.957f, 1});
    if (!choice && !choiceDisable) return;
    auto& flags = board.disableValueList.at(static_cast<std::size_t>(cell.id - 1));
    for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = cell.categoryes[k].disableValue;
    flags[0] = false;
    updatePointsInCells();
    if (settings::readBool(settings_, "autosave", true)) autosaving();
    steps_->addStep(board);
}

void Riddle::sceneActivityHandler(RiddleCell& cell) {
    if (app_.flagSaveRiddleSolvingSteps) {
        SolvingStep step;
        step.level = params_->level;
        step.rowCell = cell.idCategory;
        step.colCell = cell.column;
        step.choiceValue = cell.activityCategory;
        step.id = "selectCell";
        record(step);
    }
    setCellTextLook(cell);
    checkHints();
    checkResult();
}

void Riddle::record(const SolvingStep& step) {
    if (hooks_.solvingSteps) hooks_.solvingSteps->addStep(step);
}

// --- applying a board from a save or an undo step --------------------------------

void Riddle::applyBoard(const play::BoardState& next, bool loaded) {
    const double scroll = dataRiddleList ? dataRiddleList->getContentPosition() : 0;
    board = next;
    cleans();
    comboBoxs.clear();
    buildHintList();
    if (loaded && solver_) solver_->loadSaveSceneClean();
    showComboBox(5, 5);
    checkResult();
    updatePointsInCells();
    if (loaded) {
        if (settings::readBool(settings_, "autosave", true)) autosaving();
        steps_->addStep(board);
    } else if (solver_) {
        solver_->buttonsToFront();
    }
    if (dataRiddleList) dataRiddleList->setContentPosition(scroll, 0);
}

void Riddle::prevStep() {
    if (auto step = steps_->prevStep()) applyBoard(*step, false);
}

void Riddle::nextStep() {
    if (auto step = steps_->nextStep()) applyBoard(*step, false);
}

void Riddle::restart() {
    cleans();
    initialization(false);
    checkResult();
    updatePointsInCells();
    if (settings::readBool(settings_, "autosave", true)) autosaving();
}

// --- overlays and their hand-backs ------------------------------------------------

void Riddle::pauseUnlessSolved() {
    if (!correctResult) app_.timers.pause();
}

void Riddle::timerResume() { app_.timers.resume(); }

bool Riddle::online() { return app_.utility.testNetworkConnection(); }

void Riddle::openShop() {
    if (!sceneThere(Shop::Name)) return;
    ShopParams p;
    p.isOpenToRiddle = true;
    Shop::open(runtime().scenes(), p);
}

void Riddle::buttonLoadSaveRiddleHandler(bool solverLoad, bool solverSave, int numberRowSave) {
    pauseUnlessSolved();
    LoadSaveRiddleParams p;
    static_cast<play::KindFlags&>(p) = *params_;
    p.level = params_->level;
    p.board = board;
    p.secondsLeft = static_cast<int>(app_.timers.secondsLeft);
    p.autosave = settings::readBool(settings_, "autosave", true);
    p.solverLoad = solverLoad;
    p.solverSave = solverSave;
    p.numberRowSave = numberRowSave;
    p.solvingSteps = app_.flagSaveRiddleSolvingSteps ? hooks_.solvingSteps : nullptr;
    LoadSaveRiddle::open(runtime().scenes(), std::move(p));
}

void Riddle::dialogOkBackHandler(const std::string& id) {
    timerResume();
    if (id == "gotoMenu") {
        goFresh("scenes.menu");
    } else if (id == "cleans") {
        restart();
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
    after(HandBackDelayMs, [this, openShop] {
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
    after(HandBackDelayMs, [this] {
        timerResume();
        updateText();
    });
}

void Riddle::sceneResultHandler(bool next) {
    after(HandBackDelayMs, [this, next] {
        if (app_.advertising->adsIsLoaded("interstitial").value_or(false)) app_.advertising->showInterstitial();
        if (!next) return;
        engine::SceneManager& scenes = runtime().scenes();
        LevelsParams levels;
        std::string target;
        switch (play::nextTargetAfterSolve(*params_)) {
            case play::NextTarget::ConsoleGeneratorSklets: target = "excludeFiles.apk.scenes.consoleGeneratorSklets"; break;
            case play::NextTarget::DynamicSymbolics: target = "scenes.dynamicSymbolicsRiddles"; break;
            case play::NextTarget::UsersRiddles: target = "scenes.usersRiddles"; break;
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
    after(HandBackDelayMs, [this, list] {
        if (list.size() != 1) {
            timerResume();
            return;
        }
        play::BoardState loaded = list.front().board;
        if (!play::boardFitsRiddle(loaded, hintRowFlags_)) {
            engine::log::warn("scenes.riddle: the loaded record does not fit this riddle's rows; ignored");
            timerResume();
            return;
        }
        applyBoard(loaded, true);
        if (!correctResult) app_.timers.start();
    });
}

void Riddle::saveRiddleSolvingStepsHandler() {
    after(HandBackDelayMs, [this] { timerResume(); });
}

void Riddle::becomeTranslatorHandler(const std::string& choice) {
    if (choice == "listTranslation") {
        goFresh("scenes.credits");
    } else {
        app_.timers.start();
    }
}

void Riddle::riddleMenuHandler(const std::string& status) {
    after(HandBackDelayMs, [this, status] {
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
            readSettings();
            if (settings::readInt(settings_, "countPDF", 0) > 0) {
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

void Riddle::removeMessages() {
    for (auto& [text, alive] : messages_)
        if (!alive.expired()) text->removeSelf();
    messages_.clear();
}

void Riddle::showScreenMessage(const std::string& text, std::optional<double> width) {
    removeMessages();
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
    engine::Text& shown = app_.utility.showMessage(p);
    shown.name = "riddleMessage";
    // A light plate under the text keeps it legible over the hint list's
    // title row; it fades and goes with the text.
    const double lineWidth =
        riddleText::measure(runtime().display().textEngine(), text, p.font, p.fontSize).width;
    const double plateWidth = std::min(lineWidth, *p.width) + 24;
    engine::RectObject& plate =
        runtime().display().newRoundedRect(view(), shown.x, shown.y, plateWidth, shown.size().height + 10, 10);
    plate.setFillColor({1, 1, 1, 0.92f});
    plate.name = "riddleMessagePlate";
    view().insertAt(plate, view().indexOf(shown));
    engine::TransitionParams fade;
    fade.delay = p.delay;
    fade.time = p.time;
    fade.alpha = 0;
    fade.onComplete = [&plate, alive = plate.liveness()] {
        if (!alive.expired()) plate.removeSelf();
    };
    runtime().transitions().to(plate, fade);
    messages_.emplace_back(&shown, shown.liveness());
    messages_.emplace_back(&plate, plate.liveness());
}
