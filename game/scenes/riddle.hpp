// The play screen `scenes.riddle`: the hint list with its marks, the 5 x 5
// grid with candidate dots, the control column and the hidden clock. It is
// always built afresh from the play parameters.
//
// The board, its undo history, the marks, the solved state and tip mode are
// the play session's (lib/play/session.hpp). Every change of the board is a
// move that goes through `apply`, the screen's one door: the session applies
// it and names what changed and what must be stored; the screen writes those
// files (one batch, in the order named) and redraws. The operations the
// overlays and the console's solver call by name are thin forwarders onto
// that door.
//
// The source is split by part: riddle.cpp (lifecycle, the door, the overlay
// hand-backs), riddleHintList.cpp, riddleGrid.cpp and riddleControls.cpp.
#pragma once

#include "lib/sceneNames.hpp"
#include "scenes/activity.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/loadSaveRiddle.hpp"
#include "scenes/result.hpp"
#include "scenes/riddleCell.hpp"
#include "scenes/riddleHooks.hpp"
#include "scenes/riddleMenu.hpp"
#include "scenes/rewardedVideo.hpp"
#include "scenes/shop.hpp"

#include "lib/gridLayout.hpp"
#include "lib/play/hintList.hpp"
#include "lib/play/riddleKind.hpp"
#include "lib/play/session.hpp"
#include "lib/playParams.hpp"
#include "lib/playSettings.hpp"
#include "lib/savedBoards.hpp"
#include "lib/screenMessages.hpp"
#include "lib/stepsRiddle.hpp"
#include "lib/timeRecords.hpp"

#include <engine/scene.hpp>
#include <engine/widget.hpp>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct AppContext;

// The hand-back of the console's solving-steps overlay.
struct SaveRiddleSolvingStepsHandler {
    virtual ~SaveRiddleSolvingStepsHandler() = default;
    virtual void saveRiddleSolvingStepsHandler() = 0;
};

class Riddle : public engine::Scene,
               public ActivityHandler,
               public DialogOkBackHandler,
               public ShopHandler,
               public RewardedVideoHandler,
               public SceneResultHandler,
               public RiddleMenuHandler,
               public LoadSaveRiddleHandler,
               public SaveRiddleSolvingStepsHandler {
public:
    static constexpr const char* Name = sceneNames::Riddle;
    // Delay of the hand-backs that act after their overlay has closed, ms.
    // How long the no-download message stands before the coins overlay opens, ms.
    static constexpr std::int64_t PdfOfferDelayMs = 1500;

    explicit Riddle(AppContext& app, RiddleHooks hooks = {});
    ~Riddle() override;

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // --- The door ---
    // Applies the moves of one turn (see play::Session) and carries out what
    // the outcome names: the automatic save, the undo history and the time
    // record are written in the order named, inside one file batch; a check
    // that finds the board solved closes the clock and opens the result
    // overlay 120 ms later; then the changed cells, dots and marks are
    // redrawn (the whole hint list and grid when the board was replaced). A
    // refused turn changes nothing. The tip, the chooser's hand-back, the
    // buttons, the tests and the console's solver all play through here.
    play::Outcome apply(std::span<const play::Move> moves);
    play::Outcome apply(const play::Move& move) { return apply(std::span<const play::Move>(&move, 1)); }
    const play::Session& session() const { return *session_; }

    // --- Operations, by the names the overlays and the console call ---
    // first: restores the automatic record and builds the session, the hint
    // list, the controls, the clock and the grid. Otherwise a restart
    // (apply(play::Restart{})).
    void initialization(bool first);
    // The check of the result on the board as it stands: reads the clock,
    // lets the solver recompute the switched-off values, writes the time
    // record, and when solved closes the clock and opens the result overlay
    // 120 ms later.
    void checkResult();
    // The solver's way of changing a cell, three calls for one move:
    // setMasIndex stages the value; disableValueListUpdate(cell, true, true)
    // applies it (with anything else staged) as one turn; sceneActivityHandler
    // records the console's "selectCell" step. disableValueListUpdate with
    // false, false only ends the cell's highlight.
    void setMasIndex(int id, int index);
    void disableValueListUpdate(RiddleCell& cell, bool choice, bool choiceDisable);
    void sceneActivityHandler(RiddleCell& cell);
    void showComboBox(int rows, int columns);
    void updatePointsInCells();
    void updateText();
    // Toggles tip mode.
    void updateObod();
    void timerResume();
    void cleans();
    // Writes the automatic saved board record of the board as it stands.
    void autosaving();
    // `solverSaved` hears the number, in the riddle's saves file, of the save
    // the overlay appended for the solver.
    void buttonLoadSaveRiddleHandler(bool solverLoad = false, bool solverSave = false, int numberRowSave = 0,
                                     std::function<void(int)> solverSaved = {});
    // A tap on a cell, as the grid's touch listener gives it.
    void cellTapped(RiddleCell& cell);
    // The undo and redo buttons' actions.
    void prevStep();
    void nextStep();

    // --- Hand-backs ---
    void activityHandler(int cell, const std::vector<play::Move>& moves) override;
    void dialogOkBackHandler(const std::string& id) override;
    void shopHandler() override;
    void rewardedVideoHandler(const RewardedVideoReturn& returnParams) override;
    void sceneResultHandler(bool next) override;
    void riddleMenuHandler(const std::string& status) override;
    void loadSaveRiddleHandler(const std::vector<play::SavedBoardRecord>& list) override;
    void saveRiddleSolvingStepsHandler() override;
    // The translator invitation's hand-back; the play screen never opens that overlay.
    void becomeTranslatorHandler(const std::string& choice);

    // --- What the console's solver and the tests read ---
    bool correctResult() const { return session_ && session_->solved(); }
    const std::vector<std::unique_ptr<RiddleCell>>& comboBoxs() const { return comboBoxs_; }
    int countColumns() const { return countColumns_; }
    engine::TableView* dataRiddleList() const { return dataRiddleList_; }
    engine::Group* grpComboBoxs() const { return grpComboBoxs_; }
    bool tipMode() const { return session_ && session_->tipMode(); }
    // The clock's seconds at the last check of the result.
    std::int64_t seconds() const { return seconds_; }
    const play::PlayParams& params() const { return *params_; }
    play::RiddleKind kind() const { return kind_; }

    // The value of cell `id` (1-based) grows from nothing past its size and
    // settles, as when a value is chosen; the solver shows its placements so.
    void popCellText(int id);

private:
    struct HintRowParts {
        std::weak_ptr<void> alive;
        engine::Image* mark = nullptr;
        engine::Switch* tick = nullptr;
        engine::Text* text = nullptr;
        bool heading = false;
    };
    struct Layout {
        double left = 0, top = 0, right = 0, bottom = 0;  // the visible area
        double banner = 80;
        double blockTop = 0;   // the grid block: 265 high above the banner space
        double gridLeft = 0, gridTop = 0, gridWidth = 0, cellWidth = 0;
        double controlsX = 0;  // centre of the control column
    };
    static constexpr double CellHeight = play::GridCellHeight;
    static constexpr double CellGap = play::GridCellGap;

    // riddle.cpp
    std::optional<play::BoardState> initSettings();
    void writeTimeRecord();
    void storeOutcome(const play::Outcome& out);
    void rebuildBoard(const play::Move& move);
    void consoleHooks();
    void logTap(const std::string& name);
    void record(const SolvingStep& step);
    void recordSelectCell(int cell);
    void showScreenMessage(const std::string& text, std::optional<double> width = std::nullopt);
    void pauseUnlessSolved();
    bool online();
    void openShop();
    // After the no-download message: the coins overlay, where a download
    // can be bought, once the message has been read.
    void offerPdfDownload();
    // Whether a scene this screen opens is registered (logged when not).
    bool sceneThere(const std::string& name);
    // Leaves for a full screen built afresh, with a 60 ms cross-fade.
    void goFresh(const std::string& name);

    // riddleHintList.cpp
    void buildHintList();
    void renderHintRow(engine::TableRow& row);
    // Whether list row `listRow` (0-based) carries the console's steps square
    // without a hint mark beneath it.
    bool stepsSquare(std::size_t listRow) const;
    void redrawMarks();
    void paintHintText(int dataRow);

    // riddleGrid.cpp
    void buildCell(int id, int row, int column);
    void makeShortNames();
    void drawCell(int id);
    void applyTip(RiddleCell& cell);
    void openChooser(RiddleCell& cell);
    void endEditing(int cell);
    std::string shortName(const std::string& name, double cellWidth);

    // riddleControls.cpp
    void buildControls();
    void setStepButtons(play::StepButtonStates states);
    void drawTipMode();
    void tipsButtonReleased();
    void stepButtonReleased(bool back);

    AppContext& app_;
    RiddleHooks hooks_;
    play::PlayParamsRef params_;
    play::RiddleKind kind_ = play::RiddleKind::None;
    play::KindFolders folders_;
    std::unique_ptr<play::Session> session_;
    std::unique_ptr<play::SavedBoards> saves_;
    std::unique_ptr<play::KindSettingsFile> kindSettings_;
    std::unique_ptr<play::StepsRiddle> steps_;
    std::unique_ptr<RiddleSolver> solver_;
    Layout layout_;
    ScreenMessages messages_;

    // The settings record as the screen last read it; the session's options,
    // `musicOn` and the chooser's size are taken when the screen is built.
    PlaySettings settings_;
    double sizeValuesList_ = 1;
    bool musicOn_ = false;
    bool solverLoaded_ = false;

    std::vector<std::string> titles_;  // the five category titles
    // By category row - 1 and chooser index - 1: the names the chooser lists
    // (entry 1 the category's title) and the same shortened to fit a cell.
    std::array<std::array<std::string, play::ChooserSize>, 5> names_;
    std::array<std::array<std::string, play::ChooserSize>, 5> shortNames_;
    std::vector<play::HintListRow> listRows_;
    std::vector<HintRowParts> hintParts_;  // by data row - 1
    std::vector<play::Move> staged_;       // the solver's setMasIndex calls, until they are applied
    std::int64_t restoredSeconds_ = 0;
    std::int64_t seconds_ = 0;
    engine::SoundId music_ = 0;

    // Display.
    int countColumns_ = 1;
    std::vector<std::unique_ptr<RiddleCell>> comboBoxs_;
    engine::TableView* dataRiddleList_ = nullptr;
    engine::Group* grpComboBoxs_ = nullptr;
    engine::Button* menuButton = nullptr;
    engine::Button* prevStepButton = nullptr;
    engine::Button* nextStepButton = nullptr;
    engine::Button* buttonLoadSaveRiddle = nullptr;
    engine::Image* buttonBonus = nullptr;
    engine::RectObject* bonusOutline_ = nullptr;
    engine::Text* txtBonus = nullptr;
    engine::RectObject* obod = nullptr;
    engine::DisplayObject* consoleStepsButton_ = nullptr;
};
