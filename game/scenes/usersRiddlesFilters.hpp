// The filters overlay `scenes.usersRiddlesFilters` over the users' riddles
// list: buttons to the language and author choices, the hide-completed
// checkbox and the four sort radios. Every change is written to the filters
// record at once; the list only shows it once this overlay has closed with
// its back control (or the back key), when the list rebuilds itself. The two
// choice buttons close this overlay and name the one the list opens next.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/usersRiddlesList.hpp"

#include <engine/scene.hpp>

#include <functional>
#include <string>

struct AppContext;

class UsersRiddlesFilters : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::UsersRiddlesFilters;
    static constexpr const char* OpenFlag = "thisOpenUsersRiddlesFilters";

    explicit UsersRiddlesFilters(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // "" until the language or the authors button is released.
    const std::string& choice() const { return choice_; }

private:
    void buildLines(double left, double right, double top);
    void close(const std::string& choice);
    // Reads the record afresh, applies `change` and writes it back whole.
    void change(const std::function<void(users::FiltersRecord&)>& change);
    void logTap(const std::string& action, const std::string& label);

    AppContext& app_;
    users::FiltersRecord record_;
    std::string choice_;
    bool closing_ = false;  // a choice is made: the overlay is on its way out
};
