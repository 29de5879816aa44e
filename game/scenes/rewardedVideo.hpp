// The coins overlay `scenes.rewardedVideo`: the player's three balances on
// one panel with every way to change them. The coins column watches a
// rewarded video for coins; the middle column buys a tip or a PDF download
// with coins; the right column leads to the market, to the riddle's
// solution video and to a PDF export of the riddle. While the player has not
// consented to personalised adverts, a prompt under the columns leads to the
// consent question, which raises the video reward from 4 to 10 coins.
//
// The overlay works on the riddle its opener hands over and hands back, as
// it starts to hide, whether the player asked for the market.
#pragma once

#include "lib/sceneNames.hpp"
#include "lib/coinEconomy.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/screenMessages.hpp"

#include <engine/scene.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct AppContext;
namespace engine {
class Button;
class Text;
}  // namespace engine

// What the opener hands over (SceneOptions::params holds one by value).
struct RewardedVideoParams {
    // The riddle: its solution-video link and what the PDF export sends.
    riddles::RiddleRecord riddleData;
    // Either flag adds the symbolic hint notation to the exported hints.
    bool symbolicRiddle = false;
    bool dynamicSymbolicRiddle = false;
    // Rows the opener shows above the record's own; the export leaves them out.
    std::size_t rowsAddedAbove = 0;
};

// The return record `returnParams`.
struct RewardedVideoReturn {
    bool openShop = false;  // the market button closed the overlay
};

// The hand-back, implemented by the screens that open the overlay; called
// once as it starts to hide.
struct RewardedVideoHandler {
    virtual ~RewardedVideoHandler() = default;
    virtual void rewardedVideoHandler(const RewardedVideoReturn& returnParams) = 0;
};

class RewardedVideo : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::RewardedVideo;
    static constexpr const char* OpenFlag = "thisOpenSceneRewardedVideo";

    explicit RewardedVideo(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // Removes the overlay and shows it afresh, modal, with a 60 ms fade.
    static void open(engine::SceneManager& scenes, RewardedVideoParams params);

    // The operations of the coin economy on this overlay.
    void setCountMoneta();
    void setCountTips();
    void setCountPDF();
    // Sets the four labels from the balances and the PDF button's alpha.
    void updateText();

    CoinEconomy& economy() { return *economy_; }

private:
    struct Layout;
    void buildCoins(const Layout& l);
    void buildPurchases(const Layout& l);
    void buildLinks(const Layout& l);
    void buildFooter(const Layout& l);
    void videoButton();
    void marketButton();
    void youtubeButton();
    void pdfButton();
    void consentPrompt();
    // A message of this overlay: white on a dark plate near the top, or, for
    // the wait loop's give-up, black on a light plate a little lower.
    void say(const std::string& text, EconomyMessage kind);
    void logTap(const std::string& action, const std::string& label);

    AppContext& app_;
    RewardedVideoParams params_;
    RewardedVideoReturn returnParams_;
    bool handedBack_ = false;
    bool consentAsked_ = false;  // gdprResult false when the overlay was built
    std::unique_ptr<CoinEconomy> economy_;
    std::unique_ptr<ScreenMessages> messages_;
    engine::Text* coinsLabel_ = nullptr;
    engine::Text* tipsLabel_ = nullptr;
    engine::Text* pdfLabel_ = nullptr;
    engine::Text* rewardLabel_ = nullptr;
    engine::Button* pdfButton_ = nullptr;
};
