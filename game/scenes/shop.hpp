// The market overlay `scenes.shop`, where rewarded videos turn into coins and
// coins into tips: over the main menu, the play screen or the details screen.
// Two rows, one under the other: the rewarded-video row runs the wait loop of
// the coin economy and credits the video reward, the tips row buys one tip.
// While it stands over the play screen the banner advert is hidden. As it
// starts to hide it ends the wait loop and tells the play screen or the
// details screen that the balances may have changed.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/coinEconomy.hpp"
#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
    static constexpr const char* Name = sceneNames::Shop;

    explicit Shop(AppContext& app);

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the overlay and shows it afresh over the current scene with a
    // 60 ms fade. The openers test the connection first.
    static void open(engine::SceneManager& scenes, ShopParams params);

    // The economy the overlay runs (for tests).
    CoinEconomy& economy() { return *economy_; }

private:
    // One row of the market; its row id names its texts and events.
    struct Row {
        std::string id;  // "rewardedVideo", "tipsForCells"
        std::string title;
        std::optional<int> cost;  // coins, shown at the right with a coin
        std::string costName;
        std::string balanceName;  // the balance line's parts: <name>BalanceLabel, <name>Icon, <name>Label
        std::string balanceIcon;
        std::string actionName;
        std::string actionImage;  // without ".png"
        std::function<void()> onAction;
    };
    // Builds the row at `top` of `parent`, `width` wide; gives its balance label.
    engine::Text& buildRow(engine::Group& parent, const Row& row, double top, double width);
    void refreshLabels();
    // A bold black message on a light plate, clearing
    // the one before; it stays `delayMs` and then fades over 500 ms.
    void showShopMessage(const std::string& text, std::int64_t delayMs);
    void logTap(const std::string& action, const std::string& label);

    AppContext& app_;
    ShopParams params_;
    bool removeBanner_ = false;
    bool handedBack_ = false;
    std::unique_ptr<CoinEconomy> economy_;
    ScreenMessages messages_;
    engine::Text* coinsLabel_ = nullptr;
    engine::Text* tipsLabel_ = nullptr;
    double messageY_ = 0;  // where the market's messages stand
};
