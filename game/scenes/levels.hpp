// The riddle catalogue `scenes.levels`: the thematic riddles, or the static
// symbolic riddles of the skeleton list, as numbered tiles fifteen to a page,
// each with its best time, the solved stamp and, for a thematic riddle the
// current language lacks, the English teaser label. The page is remembered
// per kind in the settings record; a page change rebuilds the screen through
// the relay `scenes.reloadLevels`. A tile opens the details screen.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/levelsPages.hpp"

#include <engine/scene.hpp>

#include <optional>

struct AppContext;
namespace engine {
class Group;
class SceneManager;
struct TouchEvent;
}  // namespace engine

// The catalogue's parameters (SceneOptions::params holds one by value). One
// of the first two flags is set; the other two are carried along as the
// openers give them (the details screen hands its four flags back).
struct LevelsParams {
    bool thematicRiddle = false;
    bool symbolicRiddle = false;
    bool dynamicSymbolicRiddle = false;
    bool usersRiddle = false;
};

class Levels : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::Levels;

    explicit Levels(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;

    // Removes the catalogue and goes to it afresh with a 60 ms cross-fade: the
    // way the main menu, the details screen and the play screen open it.
    static void open(engine::SceneManager& scenes, LevelsParams params);

    // The page as stored for the current kind, 1 when absent (not written back).
    int getNumberPage() const;
    // Stores the current page under the kind's page key.
    void setNumberPage() const;

private:
    void buildHeader();
    void buildTile(int number, int slot);
    void turnPage(int step);
    void openDetails(int number, bool complited);
    bool onSwipeArea(const engine::TouchEvent& e);
    bool onTile(const engine::TouchEvent& e, int number, bool complited);

    AppContext& app_;
    LevelsParams params_;
    levels::Kind kind_ = levels::Kind::Thematic;
    int count_ = 0;
    int maxPage_ = 1;
    int page_ = 1;
    // The tile a touch began on (0: none), and whether its drag has turned
    // the page, after which the release opens nothing.
    int touchTile_ = 0;
    bool dragTurned_ = false;
    // A swipe began on the area between the tiles of this screen.
    bool swipeStarted_ = false;
};
