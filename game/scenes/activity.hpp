// The cell value chooser `scenes.activity`: a modal list of the six entries
// of a grid cell's category over the dimmed play screen. A release picks a
// value (the placeholder empties the cell); a swipe or the row's checkbox
// strikes a value out of this one cell or lets it in again. The chooser works
// on the tapped cell and the board's `mas_index` themselves and hands the
// cell back as it starts to hide.
#pragma once

#include "scenes/riddleCell.hpp"

#include "lib/levelKey.hpp"

#include <engine/scene.hpp>
#include <engine/widget.hpp>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct AppContext;
class RiddleSolvingSteps;

// The hand-back of the chooser, implemented by the play screen: first
// disableValueListUpdate (every way of closing), then, only after a choice,
// sceneActivityHandler.
struct ActivityHandler {
    virtual ~ActivityHandler() = default;
    virtual void disableValueListUpdate(RiddleCell& cell, bool choice, bool choiceDisable) = 0;
    virtual void sceneActivityHandler(RiddleCell& cell) = 0;
};

// While the console records solving steps: what each recorded step carries.
struct ActivityStepParams {
    play::LevelKey level = play::LevelKey::number(0).value();
    int condition = 0;
    int rowCell = 0;
    int colCell = 0;
    bool printFlag = true;
};

// The opener's parameters. The cell and the board's list are the caller's
// own (references), so a choice lands on the board at once.
struct ActivityParams {
    RiddleCell& combobox;
    std::vector<int>& mas_index;
    double listTop = 0;  // the list's frame at size 1
    double listLeft = 0;
    double listWidth = 0;
    double listHeight = 192;
    double sizeValuesList = 1;  // 1, 1.5 or 2
    bool checkboxForDisableValue = true;
    std::optional<ActivityStepParams> paramsSaveRiddleSolvingSteps;
    RiddleSolvingSteps* solvingSteps = nullptr;  // the recorder, while steps are recorded
};

class Activity : public engine::Scene {
public:
    static constexpr const char* Name = "scenes.activity";
    static constexpr const char* OpenFlag = "thisOpenActivity";

    explicit Activity(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the chooser and shows it afresh with a 60 ms fade.
    static void open(engine::SceneManager& scenes, std::shared_ptr<ActivityParams> params);

    bool choice() const { return choice_; }
    bool choiceDisableValue() const { return choiceDisableValue_; }

private:
    struct RowState {
        bool releaseSuppressed = false;
        bool struck = false;
        engine::Text* text = nullptr;
        engine::Switch* checkbox = nullptr;
        std::weak_ptr<void> alive;
    };
    void renderRow(engine::TableRow& row);
    void onRowTouch(const engine::RowTouchEvent& e);
    void recolour(int k);
    void setDisabled(int k, bool disabled, const char* stepId);
    void close();
    void record(const char* id, int choiceValue);

    AppContext& app_;
    std::shared_ptr<ActivityParams> params_;
    double s_ = 1;
    std::array<bool, play::ChooserSize> struck_{};
    std::array<RowState, play::ChooserSize> rows_{};
    engine::TableView* list_ = nullptr;
    bool choice_ = false;
    bool choiceDisableValue_ = false;
    bool closing_ = false;
    bool handedBack_ = false;
};
