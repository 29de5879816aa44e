// The users' riddles list `scenes.usersRiddles`: the riddles written by other
// players that are installed in the documents folder, as one table under a
// pinned header row: number, language, title, author, version, best time
// (with the solved stamp) and rating. What is shown and in which order comes
// from the filters record, which the filters button edits through the filter
// overlays; the overlays report back through this screen's handlers, and
// closing the filters overlay rebuilds the table. Releasing a row opens the
// riddle's details screen. The table's scroll offset is stored before the
// screen's own controls leave it and restored at every build.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/usersRiddlesList.hpp"
#include "scenes/dialogOkBack.hpp"
#include "scenes/usersRiddlesHandlers.hpp"

#include <engine/scene.hpp>

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

struct AppContext;
namespace engine {
class Group;
class SceneManager;
class TableRow;
class TableView;
struct RowTouchEvent;
}  // namespace engine

class UsersRiddles : public engine::Scene,
                     public UsersRiddlesFiltersHandler,
                     public UsersRiddlesLanguagesHandler,
                     public UsersRiddlesAuthorsHandler,
                     public UsersRiddlesChoiceLangHandler,
                     public DialogOkBackHandler {
public:
    static constexpr const char* Name = sceneNames::UsersRiddles;
    // What the hand-backs wait before they act, ms.
    // How long a row is held before the simulator's language override opens, ms.
    static constexpr std::int64_t LongPressMs = 600;

    explicit UsersRiddles(AppContext& app) : app_(app) {}

    // Removes the list and goes to it afresh with a 60 ms cross-fade: the way
    // the main menu, the details screen and the play screen open it.
    static void open(engine::SceneManager& scenes);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    void sceneUsersRiddlesFiltersHandler(const std::string& choice) override;
    void sceneUsersRiddlesLanguagesHandler() override;
    void sceneUsersRiddlesAuthorsHandler() override;
    void sceneUsersRiddlesChoiceLangHandler() override;
    // The list never opens the confirmation overlay.
    void dialogOkBackHandler(const std::string&) override {}

    // The rows of the last build, in shown order.
    const std::vector<users::ListRow>& rows() const { return rows_; }
    engine::TableView* table() const { return table_; }

private:
    void buildTitleBar();
    void buildButtons();
    // The list build: the table and its frame, from the files as they are now.
    void createTable();
    void rebuild();
    void renderRow(engine::TableRow& row);
    void renderHeader(engine::TableRow& row);
    void onRowTouch(const engine::RowTouchEvent& e);
    void openRow(const users::ListRow& row);
    void storeContentPosition();
    void back();
    void filters();

    // In the desktop simulator a row held still for LongPressMs opens the
    // developer's language override for its entry instead of the riddle.
    void armLongPress(std::size_t rowIndex);
    void disarmLongPress();

    AppContext& app_;
    std::optional<engine::TimerId> longPress_;
    bool longPressed_ = false;  // the release that ends a long press opens nothing
    engine::Group* list_ = nullptr;  // the table and its frame
    engine::TableView* table_ = nullptr;
    std::vector<users::ListRow> rows_;
};
