// The translator invitation `scenes.becomeTranslator`: it tells the player
// that the riddle on screen is not yet in the player's language and invites
// help. "Yes" sends a translator mail and stays; the list button hands back
// "listTranslation" (the play screen then shows the credits). As it starts
// to hide, whatever closed it, it hands its choice to the screen beneath.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/scene.hpp>

#include <string>

struct AppContext;

// The hand-back, implemented by the screen the invitation stands over:
// "listTranslation" after the list button, "" after anything else (the
// back control, the back key, or closing itself for want of a text).
struct BecomeTranslatorHandler {
    virtual ~BecomeTranslatorHandler() = default;
    virtual void becomeTranslatorHandler(const std::string& choice) = 0;
};

class BecomeTranslator : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::BecomeTranslator;
    static constexpr const char* OpenFlag = "thisOpenBecomeTranslator";

    explicit BecomeTranslator(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    static void open(engine::SceneManager& scenes);
    // The mail of "yes": from English into the interface language.
    void sendMail();

private:
    void close();

    AppContext& app_;
    std::string choice_;
    std::string text_;
    bool handedBack_ = false;
};
