// The two choice overlays over the users' riddles list: one checkbox row per
// language (`scenes.usersRiddlesLanguage`) or per author
// (`scenes.usersRiddlesAuthors`) of the filters record's choice list. As it
// opens, the overlay adds every value of the installed list that the choice
// list lacks (switched on) and writes the record; a checkbox flips its
// value's choice and writes the record at once. A touch that ends on the
// dimmed screen closes it, and the list then brings back a fresh filters
// overlay. Values that have left the list keep their rows.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/usersRiddlesList.hpp"

#include <engine/scene.hpp>

#include <string>
#include <vector>

struct AppContext;
namespace engine {
class TableRow;
}

class UsersRiddlesChoice : public engine::Scene {
public:
    UsersRiddlesChoice(AppContext& app, users::ChoiceKind kind) : app_(app), kind_(kind) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

private:
    const char* openFlag() const;
    void renderRow(engine::TableRow& row);
    void flip(std::size_t element, bool on);

    AppContext& app_;
    const users::ChoiceKind kind_;
    users::FiltersRecord record_;
    // The elements shown, as places in the record's choice list.
    std::vector<std::size_t> shown_;
    bool closing_ = false;
};

class UsersRiddlesLanguage : public UsersRiddlesChoice {
public:
    static constexpr const char* Name = sceneNames::UsersRiddlesLanguage;
    // Plural, while the scene's name is singular.
    static constexpr const char* OpenFlag = "thisOpenUsersRiddlesLanguages";
    explicit UsersRiddlesLanguage(AppContext& app) : UsersRiddlesChoice(app, users::ChoiceKind::Languages) {}
};

class UsersRiddlesAuthors : public UsersRiddlesChoice {
public:
    static constexpr const char* Name = sceneNames::UsersRiddlesAuthors;
    static constexpr const char* OpenFlag = "thisOpenUsersRiddlesAuthors";
    explicit UsersRiddlesAuthors(AppContext& app) : UsersRiddlesChoice(app, users::ChoiceKind::Authors) {}
};
