#include "scenes/becomeTranslator.hpp"

#include "config.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/sideLayout.hpp"
#include "scenes/sideParts.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>
#include <engine/widget_scroll.hpp>

namespace {

constexpr const char* Section = "sceneBecomeTranslator";
constexpr const char* Event = "becomeTranslator";

}  // namespace

void BecomeTranslator::open(engine::SceneManager& scenes) { showFreshOverlay(scenes, Name, {}); }

void BecomeTranslator::create(const std::any&) {
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const Languages& texts = app_.languages;
    text_ = texts.getTextByLanguage(Section, "presentText");
    const side::InvitationLayout l = side::invitationLayout(s);

    newDimLayer(display, view(), s, "becomeTranslatorDim");
    newFramedPanel(display, view(), l.panel.x + l.panel.width / 2, l.panel.y + l.panel.height / 2, l.panel.width,
                   l.panel.height, "becomeTranslatorPanel");

    newOverButton(rt, view(), "becomeTranslatorBackButton", l.back.x, l.back.y, 50, "img/backButton", [this] {
        app_.logAnalyticsEvent(Event, "Press button Back", "becomeTranslator_BackButton");
        close();
    });

    side::panelTitle(rt, view(), "becomeTranslator", texts.getTextByLanguage(Section, "title"), l.title, l.titleWidth);

    side::scrollingText(rt, view(), "becomeTranslator", l.text, text_, 20, 20);

    struct Choice {
        const char* name;
        const char* key;
        engine::Point centre;
        std::function<void()> action;
    };
    const Choice choices[] = {
        {"becomeTranslatorYesButton", "yes", l.yes,
         [this] {
             app_.logAnalyticsEvent(Event, "Press button yes", "becomeTranslator_yesButton");
             sendMail();
         }},
        {"becomeTranslatorListButton", "listTranslators", l.list,
         [this] {
             app_.logAnalyticsEvent(Event, "Press button listTranslator", "becomeTranslator_listTranslatorButton");
             choice_ = "listTranslation";
             close();
         }},
    };
    for (const Choice& c : choices) {
        side::newPanelButton(rt, view(), c.name, c.centre, l.buttonWidth, texts.getTextByLanguage(Section, c.key),
                             c.action);
    }
}

void BecomeTranslator::sendMail() {
    const std::string subject =
        "Quillfen's Riddles (Translation): " + app_.languages.getTextByLanguage("sceneCredits", "txtBecomeTranslator");
    sendTranslatorMail(app_, subject, "en", app_.thisLanguage.value_or(""));
}

void BecomeTranslator::show(engine::ScenePhase phase, const std::any&) {
    // Without an invitation in this language there is nothing to show.
    if (phase == engine::ScenePhase::Did && text_.empty()) close();
}

void BecomeTranslator::close() { runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs); }

void BecomeTranslator::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    const std::string choice = choice_;
    if (!handBack<BecomeTranslatorHandler>(runtime().scenes(), OpenFlag, [&choice](BecomeTranslatorHandler& h) {
            h.becomeTranslatorHandler(choice);
        })) {
        engine::log::info("becomeTranslator: the scene beneath has no becomeTranslatorHandler");
    }
}
