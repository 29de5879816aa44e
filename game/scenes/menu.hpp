// The main menu `scenes.menu`, the hub of the game: the three riddle sources,
// the side menu, the market, sharing and, in the desktop simulator only, the
// developer console. The first build of a run starts the advertising service;
// the first appearance after installation shows the built-in announcement;
// thirteen quick taps on the picture give a hidden coin gift.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/menuLayout.hpp"
#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>
#include <engine/timer.hpp>

#include <string>
#include <vector>

struct AppContext;
namespace engine {
class Circle;
}

// Shows the built-in announcement in the message overlay `scenes.clientMessage`
// (modal, 60 ms fade) in the current language. False, and nothing shown,
// while the game has no message overlay.
bool showMessageVantrow(AppContext& app);

class Menu : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::Menu;
    // The tap window of the coin gift, ms, and the taps within it that grant it.
    static constexpr std::int64_t GiftWindowMs = 3000;
    static constexpr int GiftTaps = 13;
    static constexpr int GiftCoins = 300;

    explicit Menu(AppContext& app);

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Cancels the running tap window and sets the tap count to 0.
    void closeTimers();
    int giftTapCount() const { return tapCount_; }

private:
    void buildPicture();
    void buildSourceButtons();
    void buildPanel(engine::TextOptions text);
    void buildIcons();
    void buildConsoleButton();
    void giftTap();
    void market(double y);
    void share();
    // Opens a screen afresh, as a modal overlay (60 ms fade) or in place of
    // the menu (60 ms cross-fade); a screen the game does not have yet is
    // said to be in development, at the height of the control.
    enum class How { Overlay, Scene };
    void open(const std::string& name, How how, double messageY);
    void showMessage(const std::string& text, double y);

    AppContext& app_;
    ScreenMessages messages_;
    menu::Layout layout_;
    engine::Circle* gift_ = nullptr;
    int tapCount_ = 0;
    std::vector<engine::TimerId> timers_;  // at most one: the running tap window
};
