// The saves overlay `scenes.loadSaveRiddle`: the open riddle's automatic
// record (while automatic saving is on) and its manual saves, each row with a
// load and a delete button, and an add button that saves the current board
// once per opening. A loaded record is handed back to the play screen as the
// overlay hides; the play screen applies it 120 ms later. The console's
// automatic solver opens it with requests to add or load unattended.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/play/boardState.hpp"
#include "lib/play/riddleKind.hpp"
#include "lib/savedBoards.hpp"

#include <engine/scene.hpp>
#include <engine/widget.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AppContext;
class RiddleSolvingSteps;

// The hand-back: a list of one record chosen for loading, or an empty list.
struct LoadSaveRiddleHandler {
    virtual ~LoadSaveRiddleHandler() = default;
    virtual void loadSaveRiddleHandler(const std::vector<play::SavedBoardRecord>& list) = 0;
};

struct LoadSaveRiddleParams : play::KindFlags {
    play::LevelKey level = play::LevelKey::number(0).value();
    play::BoardState board;  // the play screen's board when the overlay opened
    int secondsLeft = 0;
    bool autosave = false;
    // The console solver's requests.
    bool solverLoad = false;
    bool solverSave = false;
    int numberRowSave = 0;
    // Told the number of the save appended for the solver (its place in the saves file).
    std::function<void(int)> solverSaved;
    RiddleSolvingSteps* solvingSteps = nullptr;  // while steps are recorded
};

class LoadSaveRiddle : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::LoadSaveRiddle;
    static constexpr const char* OpenFlag = "thisOpenLoadSaveRiddle";

    explicit LoadSaveRiddle(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    static void open(engine::SceneManager& scenes, LoadSaveRiddleParams params);

    const std::vector<play::SaveRow>& rows() const { return rows_; }

private:
    void buildRows();
    void renderRow(engine::TableRow& row);
    void load(int row);
    void remove(int row);
    void add();
    void close(std::vector<play::SavedBoardRecord> list);
    void logTap(const std::string& name);
    void record(const char* id, int choiceValue);

    AppContext& app_;
    LoadSaveRiddleParams params_;
    std::unique_ptr<play::SavedBoards> saves_;
    std::vector<play::SaveRow> rows_;
    std::vector<play::SavedBoardRecord> handBack_;
    engine::TableView* list_ = nullptr;
    engine::Button* addButton_ = nullptr;
    bool added_ = false;
    bool closing_ = false;
    bool handedBack_ = false;
    std::int64_t delaySolverSave_ = 1000;
    std::int64_t delaySolverLoad_ = 1000;
};
