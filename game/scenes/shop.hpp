// The market overlay `scenes.shop`, where coins buy tips: over the main menu,
// the play screen or the details screen. While it stands over the play screen
// the banner advert is hidden. As it starts to hide it tells the play screen
// or the details screen that the balances may have changed.
#pragma once

#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct AppContext;
namespace engine {
class Group;
class Text;
}  // namespace engine

// The hand-back of the market overlay, implemented by the play screen and the
// details screen. Called once, as the overlay starts to hide, and only when
// it was opened with isOpenToRiddle or isOpenToDetailsRiddle; every change of
// the balances is already written to the settings record by then.
struct ShopHandler {
    virtual ~ShopHandler() = default;
    virtual void shopHandler() = 0;
};

// The opener's parameters (SceneOptions::params holds one by value); each
// opener sets exactly one.
struct ShopParams {
    bool isOpenToMenu = false;
    bool isOpenToRiddle = false;
    bool isOpenToDetailsRiddle = false;
};

class Shop : public engine::Scene {
public:
    static constexpr const char* Name = "scenes.shop";

    explicit Shop(AppContext& app);

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the overlay and shows it afresh over the current scene with a
    // 60 ms fade. The openers test the connection first.
    static void open(engine::SceneManager& scenes, ShopParams params);

private:
    // An image button of `size` x `size` centred at (x, y), from `image` and
    // its "Over" twin (paths without ".png").
    void roundButton(engine::Group& parent, const std::string& name, double x, double y, double size,
                     const std::string& image, std::function<void()> onRelease);
    void buyTip();
    void refreshLabels();
    // A bold black message at the screen's middle, on a light plate that
    // keeps it legible over the rows, clearing the one before; it stays
    // `delayMs` and then fades over 500 ms.
    void showShopMessage(const std::string& text, std::int64_t delayMs);
    void logTap(const std::string& action, const std::string& label);

    AppContext& app_;
    ShopParams params_;
    bool removeBanner_ = false;
    bool handedBack_ = false;
    engine::Text* coinsLabel_ = nullptr;
    engine::Text* tipsLabel_ = nullptr;
    ScreenMessages messages_;
};
