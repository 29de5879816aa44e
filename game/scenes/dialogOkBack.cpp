#include "scenes/dialogOkBack.hpp"

#include "config.hpp"

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

namespace {

constexpr const char* OpenFlag = "thisOpenSceneDialogOkBack";

}  // namespace

void DialogOkBack::open(engine::SceneManager& scenes, DialogOkBackParams params) {
    showFreshOverlay(scenes, Name, std::move(params));
}

void DialogOkBack::create(const std::any& params) {
    DialogOkBackParams p;
    if (const DialogOkBackParams* given = std::any_cast<DialogOkBackParams>(&params)) p = *given;
    text_ = p.text.value_or("Test message");
    id_ = p.id.value_or("idDialogOkBack");
    runtime().scenes().setVariable(OpenFlag, true);

    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    const double cx = (screen.minX + screen.maxX) / 2, cy = (screen.minY + screen.maxY) / 2;

    newDimLayer(display, view(), screen, "dialogOkBackDim");

    constexpr double PanelWidth = 400, PanelHeight = 200;
    newFramedPanel(display, view(), cx, cy, PanelWidth, PanelHeight, "dialogOkBackPanel");

    // The question's box: 370 x 110, its top-left corner 15 inside the
    // panel's; lines centred, the first at the top.
    constexpr double BoxWidth = 370, BoxHeight = 110;
    engine::TextOptions q;
    q.text = text_;
    q.x = cx - PanelWidth / 2 + 15;
    q.y = cy - PanelHeight / 2 + 15;
    q.width = BoxWidth;
    q.fontSize = 30;
    q.align = engine::Align::Center;
    // Black on the grey panel, as the other panels' titles: white would read at only 2.6 : 1.
    q.color = engine::colors::Black;
    engine::Text& question = display.newText(view(), q);
    question.name = "dialogOkBackText";
    question.anchorX = 0;
    question.anchorY = 0;
    // A long question is set smaller until it fits the box.
    fitText(question, BoxWidth, BoxHeight, 16);

    struct Control {
        const char* name;
        const char* image;
        double dx;
        bool ok;
    };
    for (const Control& c : {Control{"dialogOkBackBackButton", "backButton", -60, false},
                             Control{"dialogOkBackOkButton", "okButton", 60, true}}) {
        const bool ok = c.ok;
        newOverButton(runtime(), view(), c.name, cx + c.dx, cy + 60, 50, std::string("img/dialogOkBack/") + c.image,
                      [this, ok] { close(ok); });
    }
}

void DialogOkBack::close(bool ok) {
    if (ok) connectHandler_ = true;
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void DialogOkBack::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    // The flag is cleared before the handler runs, so the handler may open the overlay again.
    const std::string result = connectHandler_ ? id_ : std::string();
    if (!handBack<DialogOkBackHandler>(runtime().scenes(), OpenFlag,
                                       [&result](DialogOkBackHandler& h) { h.dialogOkBackHandler(result); })) {
        engine::log::warn("dialogOkBack: the scene beneath has no dialogOkBackHandler");
    }
}
