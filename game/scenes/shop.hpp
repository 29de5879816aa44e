// The market overlay `scenes.shop`, where coins buy tips: over the main menu,
// the play screen or the details screen. While it stands over the play screen
// the banner advert is hidden. As it starts to hide it tells the play screen
// or the details screen that the balances may have changed.
#pragma once

#include <engine/scene.hpp>
#include <engine/timer.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct AppContext;
namespace engine {
class Text;
}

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

    explicit Shop(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the overlay and shows it afresh over the current scene with a
    // 60 ms fade. The openers test the connection first.
    static void open(engine::SceneManager& scenes, ShopParams params);

private:
    void buyTip();
    void refreshLabels();
    void showShopMessage(const std::string& text, std::int64_t delayMs);
    void clearMessages();
    void logTap(const std::string& action, const std::string& label, const std::string& item);

    AppContext& app_;
    ShopParams params_;
    bool removeBanner_ = false;
    bool handedBack_ = false;
    engine::Text* coinsLabel_ = nullptr;
    engine::Text* tipsLabel_ = nullptr;
    std::vector<std::weak_ptr<void>> messageAlive_;
    std::vector<engine::Text*> messages_;
};
