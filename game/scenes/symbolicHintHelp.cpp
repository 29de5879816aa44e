#include "scenes/symbolicHintHelp.hpp"

#include "config.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"

#include <engine/runtime.hpp>

void SymbolicHintHelp::create(const std::any& params) {
    SymbolicHintHelpParams p;
    if (const auto* given = std::any_cast<SymbolicHintHelpParams>(&params)) p = *given;
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;

    newDimLayer(display, view(), s, "symbolicHintHelpDim");
    // 30 inside every edge of the visible area.
    const double w = s.width() - 60, h = s.height() - 60;
    newFramedPanel(display, view(), cx, cy, w, h, "symbolicHintHelpPanel");

    // The legend fills a box 25 inside the panel's top-left corner; a long
    // one is set smaller until it fits above the OK button.
    const double boxWidth = w - 50, boxHeight = h - 90;
    engine::TextOptions t;
    t.text = p.text.value_or("Test message");
    t.x = cx - w / 2 + 25;
    t.y = cy - h / 2 + 25;
    t.width = boxWidth;
    t.fontSize = 20;
    t.color = engine::colors::Black;
    engine::Text& legend = display.newText(view(), t);
    legend.name = "symbolicHintHelpText";
    legend.anchorX = 0;
    legend.anchorY = 0;
    fitText(legend, 0, boxHeight, 11);

    newOverButton(rt, view(), "symbolicHintHelpOkButton", cx, cy + h / 2 - 60, 50, "img/dialogOkBack/okButton",
                  [&rt] { rt.scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs); });
}

void SymbolicHintHelp::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) runtime().scenes().setVariable(OpenFlag, false);
}
