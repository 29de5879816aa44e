// The details screen `scenes.detailsRiddle`: the step between choosing a
// riddle and playing it. It assembles the riddle record from its parameters
// (thematic riddles from the library, users' riddles from their file, static
// symbolic riddles from their assembler), shows the whole riddle in one
// scrolling list, and offers back, play, the lock of a coin-priced riddle
// with its unlock, the solved stamp, the market overlay, the solution video
// and the edit control.
//
// From creation until it starts to hide it holds `thisOpenDetailsRiddle`
// true, so the back key treats it as an open overlay: on this screen alone
// the key does nothing, and with the market over it the key hides the market.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/play/levelKey.hpp"
#include "lib/screenMessages.hpp"
#include "scenes/shop.hpp"

#include <engine/json.hpp>
#include <engine/scene.hpp>

#include <optional>
#include <string>

struct AppContext;
namespace engine {
class Button;
class Group;
class Image;
class Text;
}  // namespace engine

class DetailsRiddle : public engine::Scene, public ShopHandler {
public:
    static constexpr const char* Name = sceneNames::DetailsRiddle;
    // The top of the list below the content area's top.
    static constexpr double ListTop = 140;

    explicit DetailsRiddle(AppContext& app);

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the screen and enters it afresh with a 60 ms fade.
    static void open(engine::SceneManager& scenes, details::DetailsParamsRef params);

    // The market overlay has closed: the balances it changed are read again.
    void shopHandler() override;

    bool unlocked() const { return unlocked_; }

private:
    void buildFrame();
    void buildControls();
    void buildLock();
    // The price shown beside the lock, and its left edge beside play at `playX`.
    engine::TextOptions priceText() const;
    double priceLeft(double playX);
    void buildList();
    void unlock();
    void play();
    void back();
    void market();
    void video();
    void edit();
    void showMessage(const std::string& text, bool nearTop);
    std::string n() const { return std::to_string(params_->level); }

    AppContext& app_;
    details::DetailsParamsRef params_;
    play::RiddleKind kind_ = play::RiddleKind::None;
    std::optional<play::LevelKey> key_;  // what buyRiddle names the riddle by
    bool assembled_ = false;             // the record could be made
    std::size_t rowsAddedAbove_ = 0;     // the users' riddle rows put above the record's own
    engine::Json settings_;              // the settings record as last read
    bool unlocked_ = true;
    ScreenMessages messages_;

    engine::Button* playButton_ = nullptr;
    engine::Group* lock_ = nullptr;      // the lock, the price and the coin
    engine::Group* list_ = nullptr;
};
