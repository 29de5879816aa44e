// The cell value chooser `scenes.activity`: a modal list of the six entries
// of a grid cell's category over the dimmed play screen. A release picks a
// value (the placeholder empties the cell); a swipe or the row's checkbox
// strikes a value out of this one cell or lets it in again. The chooser gets
// the cell's values and flags by value, keeps its own copy while it is open,
// and hands back the moves the player made as it starts to hide; the play
// screen applies them to the board as one change.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/play/moves.hpp"

#include <engine/scene.hpp>
#include <engine/widget.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AppContext;
class RiddleSolvingSteps;

// The hand-back of the chooser, implemented by the play screen, on every way
// of closing: the cell and the moves made there in order (StrikeValue for
// every value switched off or on, then SetCell when a value was chosen); no
// moves when the chooser closed without a change.
struct ActivityHandler {
    virtual ~ActivityHandler() = default;
    virtual void activityHandler(int cell, const std::vector<play::Move>& moves) = 0;
};

// While the console records solving steps: what each recorded step carries.
struct ActivityStepParams {
    play::LevelKey level = play::LevelKey::number(0).value();
    int condition = 0;
    int rowCell = 0;
    int colCell = 0;
    bool printFlag = true;
};

// The opener's parameters, all by value.
struct ActivityParams {
    int combobox = 0;       // the tapped cell's id, 1..25
    play::Cells mas_index{};  // the board's chooser indexes as the chooser opened
    play::DisableFlags disableValue{};  // the cell's switched-off values by chooser index
    // The value names by chooser index; entry 1's row always reads "------->".
    std::array<std::string, play::ChooserSize> names;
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
    static constexpr const char* Name = sceneNames::Activity;
    static constexpr const char* OpenFlag = "thisOpenActivity";

    explicit Activity(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the chooser and shows it afresh with a 60 ms fade.
    static void open(engine::SceneManager& scenes, std::shared_ptr<ActivityParams> params);

    bool choice() const { return choice_; }
    bool choiceDisableValue() const { return choiceDisableValue_; }
    const std::vector<play::Move>& moves() const { return moves_; }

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
    bool disabled(int k) const { return k > 1 && disabled_[static_cast<std::size_t>(k - 1)]; }
    void close();
    void record(const char* id, int choiceValue);

    AppContext& app_;
    std::shared_ptr<ActivityParams> params_;
    // The cell as the player sees it while the chooser is open.
    int current_ = 1;
    play::DisableFlags disabled_{};
    std::vector<play::Move> moves_;
    double s_ = 1;
    std::array<bool, play::ChooserSize> struck_{};
    std::array<RowState, play::ChooserSize> rows_{};
    engine::TableView* list_ = nullptr;
    bool choice_ = false;
    bool choiceDisableValue_ = false;
    bool closing_ = false;
    bool handedBack_ = false;
};
