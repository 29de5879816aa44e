#include "scenes/clientMessage.hpp"

#include "config.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/menuAnnouncement.hpp"
#include "lib/sideLayout.hpp"
#include "scenes/sideParts.hpp"

#include <engine/runtime.hpp>

std::string ClientMessage::chooseText(const engine::Json& record, const std::string& language) {
    if (!record.is_object() || !record.contains("message") || !record["message"].is_array()) return {};
    for (const engine::Json& entry : record["message"]) {
        if (!entry.is_object() || !entry.contains("language") || entry["language"] != language) continue;
        return entry.contains("text") && entry["text"].is_string() ? entry["text"].get<std::string>() : std::string();
    }
    return {};
}

void ClientMessage::create(const std::any& params) {
    ClientMessageParams p;
    if (const auto* given = std::any_cast<ClientMessageParams>(&params)) p = *given;
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    text_ = chooseText(p.tableMessage, p.language);

    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const side::MessageLayout l = side::messageLayout(s);
    newDimLayer(display, view(), s, "clientMessageDim");
    newFramedPanel(display, view(), l.panel.x + l.panel.width / 2, l.panel.y + l.panel.height / 2, l.panel.width,
                   l.panel.height, "clientMessagePanel");
    newOverButton(rt, view(), "clientMessageBackButton", l.back.x, l.back.y, 50, "img/backButton",
                  [&rt] { rt.scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs); });

    side::panelTitle(rt, view(), "clientMessage", app_.languages.getTextByLanguage("sceneClientMessage", "title"), l.title, l.titleWidth);

    // The message is shown as the plain text it is.
    side::scrollingText(rt, view(), "clientMessage", l.text, text_, 15, 0);
}

void ClientMessage::show(engine::ScenePhase phase, const std::any&) {
    if (phase == engine::ScenePhase::Did && text_.empty())
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void ClientMessage::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) runtime().scenes().setVariable(OpenFlag, false);
}
