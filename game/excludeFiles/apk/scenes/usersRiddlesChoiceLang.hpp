// The developer's language override over the users' riddles list: one row
// per language code; releasing a row writes that code into the `lang` of one
// entry of usersRiddles/listUsersRiddles.json and, as the overlay hides, has
// the list beneath rebuild itself. A touch that ends on the dimmed screen
// closes it without a choice. Opened with UsersRiddlesChoiceLangParams.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <cstddef>

struct AppContext;
namespace engine {
class TableRow;
struct RowTouchEvent;
}  // namespace engine

struct UsersRiddlesChoiceLangParams {
    std::size_t id = 0;  // the entry's 1-based place in the list file
};

class UsersRiddlesChoiceLang : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::UsersRiddlesChoiceLang;
    static constexpr const char* OpenFlag = "thisOpenUsersRiddlesChoiceLang";

    explicit UsersRiddlesChoiceLang(AppContext& app) : app_(app) {}

    // Removes the overlay and shows it afresh over the current scene for the
    // entry at `id`.
    static void open(engine::SceneManager& scenes, std::size_t id);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    bool choice() const { return choice_; }

private:
    void renderRow(engine::TableRow& row);
    void onRowTouch(const engine::RowTouchEvent& e);
    void close();

    AppContext& app_;
    std::size_t id_ = 0;
    bool choice_ = false;
    bool closing_ = false;
};
