// The solving-steps overlay `excludeFiles.apk.scenes.consoleSaveRiddleSolvingSteps`,
// opened over the play screen while steps are recorded: the recorded steps
// of one riddle, a header row and one row per step in file order, each with
// a delete button. Deleting a step rewrites the file; the others keep their
// numbers. As it starts to hide it hands back to the play screen
// (`saveRiddleSolvingStepsHandler`), which resumes its clock.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/play/levelKey.hpp"

#include <engine/json.hpp>
#include <engine/scene.hpp>

struct AppContext;
namespace engine {
class TableRow;
class TableView;
}  // namespace engine

class ConsoleSaveRiddleSolvingSteps : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ConsoleSaveRiddleSolvingSteps;
    static constexpr const char* OpenFlag = "thisOpenSaveRiddleSolvingSteps";

    explicit ConsoleSaveRiddleSolvingSteps(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    void buildRows();
    void renderRow(engine::TableRow& row);
    void remove(int row);

    AppContext& app_;
    play::LevelKey level_ = play::LevelKey::number(0).value();
    engine::Json steps_ = engine::Json::array();
    engine::TableView* list_ = nullptr;
    bool handedBack_ = false;
};
