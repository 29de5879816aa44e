// The play screen `scenes.riddle`: the hint list with its marks, the 5 x 5
// grid with candidate dots, the control column and the hidden clock. It is
// always built afresh from the play parameters; its operations are the ones
// the overlays and the developer console's solver call. What it decides
// (marks, the solved test, time records, undo, saves) is in game/lib; this
// class builds the display objects and puts the steps in their order.
//
// The source is split by part: riddle.cpp (lifecycle, board building, the
// change handlers and the overlay hand-backs), riddleHintList.cpp,
// riddleGrid.cpp and riddleControls.cpp.
#pragma once

#include "scenes/activity.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/loadSaveRiddle.hpp"
#include "scenes/result.hpp"
#include "scenes/riddleCell.hpp"
#include "scenes/riddleHooks.hpp"
#include "scenes/riddleMenu.hpp"
#include "scenes/rewardedVideo.hpp"
#include "scenes/shop.hpp"

#include "lib/boardState.hpp"
#include "lib/gridLayout.hpp"
#include "lib/hintList.hpp"
#include "lib/playParams.hpp"
#include "lib/riddleKind.hpp"
#include "lib/savedBoards.hpp"
#include "lib/stepsRiddle.hpp"
#include "lib/timeRecords.hpp"

#include <engine/json.hpp>
#include <engine/scene.hpp>
#include <engine/widget.hpp>

#include <array>
#include <memory>
#include <optional>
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
    static constexpr const char* Name = "scenes.riddle";
    // Delay of the hand-backs that act after their overlay has closed, ms.
    static constexpr std::int64_t HandBackDelayMs = 120;
    // How long the no-download message stands before the coins overlay opens, ms.
    static constexpr std::int64_t PdfOfferDelayMs = 1500;

    explicit Riddle(AppContext& app, RiddleHooks hooks = {});
    ~Riddle() override;

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // --- Operations ---
    // Builds or rebuilds the board: first restores the automatic record and
    // builds the controls and the clock.
    void initialization(bool first);
    // The solved test, the time record, and the result overlay when solved.
    void checkResult();
    // Evaluates every hint; writes the marks into the hint rows while
    // `autoCheckHint` is on.
    void checkHints();
    void getCorrectResult();
    void setMasIndex(int id, int index);
    void showComboBox(int rows, int columns);
    void updatePointsInCells();
    void updateText();
    void updateObod();
    void timerResume();
    void cleans();
    void autosaving();
    void buttonLoadSaveRiddleHandler(bool solverLoad = false, bool solverSave = false, int numberRowSave = 0);
    // A tap on a cell, as the grid's touch listener gives it.
    void cellTapped(RiddleCell& cell);
    // The undo and redo buttons' actions.
    void prevStep();
    void nextStep();

    // --- Hand-backs ---
    void disableValueListUpdate(RiddleCell& cell, bool choice, bool choiceDisable) override;
    void sceneActivityHandler(RiddleCell& cell) override;
    void dialogOkBackHandler(const std::string& id) override;
    void shopHandler() override;
    void rewardedVideoHandler(const RewardedVideoReturn& returnParams) override;
    void sceneResultHandler(bool next) override;
    void riddleMenuHandler(const std::string& status) override;
    void loadSaveRiddleHandler(const std::vector<play::SavedBoardRecord>& list) override;
    void saveRiddleSolvingStepsHandler() override;
    // The translator invitation's hand-back; the play screen never opens that overlay.
    void becomeTranslatorHandler(const std::string& choice);

    // --- Fields the console's solver and the tests read ---
    bool correctResult = false;
    std::vector<std::unique_ptr<RiddleCell>> comboBoxs;
    int countColumns = 1;
    engine::TableView* dataRiddleList = nullptr;
    engine::Group* grpComboBoxs = nullptr;
    play::BoardState board;  // mas_index, riddleList, disableValueList
    std::vector<int> tableChecksHints;
    bool tipMode() const { return tipMode_; }
    std::int64_t seconds() const { return seconds_; }
    const play::PlayParams& params() const { return *params_; }
    play::RiddleKind kind() const { return kind_; }
    const play::StepsRiddle& steps() const { return *steps_; }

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
    void readSettings();
    void initSettings();
    void writeTimeRecord();
    void applyBoard(const play::BoardState& next, bool loaded);
    void restart();
    void logTap(const std::string& name);
    void record(const SolvingStep& step);
    void showScreenMessage(const std::string& text, std::optional<double> width = std::nullopt);
    void removeMessages();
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
    play::Cells cells() const;

    // riddleHintList.cpp
    void buildHintList();
    void renderHintRow(engine::TableRow& row);
    void redrawMarks();
    void paintHintText(int dataRow);

    // riddleGrid.cpp
    void buildCell(int id, int row, int column);
    void setCellTextLook(RiddleCell& cell);
    void applyTip(RiddleCell& cell);
    void openChooser(RiddleCell& cell);
    std::string shortName(const std::string& name, double cellWidth);

    // riddleControls.cpp
    void buildControls();
    void setStepButtons(play::StepButtonStates states);
    void tipsButtonReleased();
    void stepButtonReleased(bool back);

    AppContext& app_;
    RiddleHooks hooks_;
    play::PlayParamsRef params_;
    play::RiddleKind kind_ = play::RiddleKind::None;
    play::KindFolders folders_;
    std::unique_ptr<play::SavedBoards> saves_;
    std::unique_ptr<play::KindSettingsFile> kindSettings_;
    std::unique_ptr<play::StepsRiddle> steps_;
    std::unique_ptr<RiddleSolver> solver_;
    Layout layout_;

    // The settings record as last read, and the keys taken when the screen was built.
    engine::Json settings_ = engine::Json::object();
    bool musicOn_ = false;
    double sizeValuesList_ = 1;
    bool solverLoaded_ = false;

    std::vector<std::string> titles_;     // the five category titles
    std::array<int, 25> correct_{};       // the correct position of every cell
    std::vector<bool> hintRowFlags_;      // `checkbox` of every data row
    std::vector<play::HintListRow> listRows_;
    std::vector<HintRowParts> hintParts_;  // by data row - 1
    std::int64_t restoredSeconds_ = 0;
    std::int64_t seconds_ = 0;
    bool tipMode_ = false;
    engine::SoundId music_ = 0;

    // Control column.
    engine::Button* menuButton = nullptr;
    engine::Button* prevStepButton = nullptr;
    engine::Button* nextStepButton = nullptr;
    engine::Button* buttonLoadSaveRiddle = nullptr;
    engine::Image* buttonBonus = nullptr;
    engine::RectObject* bonusOutline_ = nullptr;
    engine::Text* txtBonus = nullptr;
    engine::RectObject* obod = nullptr;
    engine::DisplayObject* consoleStepsButton_ = nullptr;

    std::vector<std::pair<engine::DisplayObject*, std::weak_ptr<void>>> messages_;  // texts and their plates
};
