// The message overlay `scenes.clientMessage`: one client message record
// (ClientMessageParams) shown in one language over the dimmed screen. It
// shows the text of the record's first entry in that language as plain
// text, and closes itself at once when there is none (or it is empty). It
// hands nothing back.
#pragma once

#include "lib/sceneNames.hpp"
#include <engine/json.hpp>
#include <engine/scene.hpp>

#include <string>

struct AppContext;

class ClientMessage : public engine::Scene {
public:
    static constexpr const char* Name = sceneNames::ClientMessage;
    static constexpr const char* OpenFlag = "thisOpenClientMessage";

    explicit ClientMessage(AppContext& app) : app_(app) {}

    void create(const std::any& params) override;
    void show(engine::ScenePhase phase, const std::any& params) override;
    void hide(engine::ScenePhase phase) override;

    // The text of the first entry of `message` whose language is `language`;
    // empty when there is none or the record has no such list.
    static std::string chooseText(const engine::Json& record, const std::string& language);

private:
    AppContext& app_;
    std::string text_;
};
