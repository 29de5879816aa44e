#include "scenes/menuSymbolicsRiddles.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "scenes/levels.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

#include <algorithm>

namespace {

constexpr double ButtonHeight = 50;
constexpr double ButtonMaxWidth = 500;
// The buttons' centres above the bottom edge: level with the menu's thematic
// and symbolic riddles buttons.
constexpr double StaticAboveBottom = 140;
constexpr double DynamicAboveBottom = 85;

}  // namespace

void MenuSymbolicsRiddles::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    rt.scenes().setVariable(OpenFlag, true);

    engine::RectObject& dim = newDismissLayer(display, view(), s, "menuSymbolicsRiddlesBackground", [this] {
        if (closing_) return;
        closing_ = true;
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
    });
    // This overlay dims more than the others.
    dim.setFillColor(engine::Color::rgb255(37, 39, 46, 0.8f));

    // Side by side the menu's buttons fill the left half, so these stand in the
    // right half; on a portrait screen the menu's buttons span the middle and
    // these take their place over them.
    const bool portrait = s.height() > s.width();
    const double width = portrait ? std::min(ButtonMaxWidth, s.width() - 40)
                                  : std::min(ButtonMaxWidth, s.width() / 2 - 10);
    const double x = portrait ? (s.minX + s.maxX) / 2 : s.minX + 0.75 * s.width();
    struct Choice {
        const char* name;
        const char* key;
        double aboveBottom;
        bool dynamic;
    };
    for (const Choice& c : {Choice{"menuSymbolicsRiddlesStaticButton", "staticButton", StaticAboveBottom, false},
                            Choice{"menuSymbolicsRiddlesDynamicButton", "dynamicButton", DynamicAboveBottom, true}}) {
        engine::ShapeButtonOptions o;
        o.id = c.name;
        o.x = x;
        o.y = s.maxY - c.aboveBottom;
        o.shape = engine::ShapeButtonOptions::Shape::RoundedRect;
        o.width = width;
        o.height = ButtonHeight;
        o.cornerRadius = 25;
        o.fillColor = {engine::Color{0.8f, 0.8f, 0.8f, 0.8f}, engine::Color{0.8f, 0.8f, 0.8f, 0.6f}};
        o.strokeColor = {engine::colors::Black, engine::Color{0.25f, 0.25f, 0.25f, 0.5f}};
        o.strokeWidth = 5;
        o.label.text = app_.languages.getTextByLanguage("sceneMenuSymbolicRiddles", c.key);
        o.label.font = engine::SystemFontBold;
        o.label.fontSize = 30;
        o.label.color = {engine::colors::Black, engine::Color{0.25f, 0.25f, 0.25f, 0.5f}};
        const bool dynamic = c.dynamic;
        o.callbacks.onRelease = [this, dynamic](const engine::ButtonEvent&) { choose(dynamic); };
        engine::Button& b = engine::newShapeButton(rt, view(), o);
        b.name = c.name;
        // A long translation is set smaller rather than overflowing the button.
        if (auto* label = dynamic_cast<engine::Text*>(b.find("label"))) {
            while (label->contentWidth() > width - 30 && label->style().fontSize > 16)
                label->setFontSize(label->style().fontSize - 1);
        }
    }
}

void MenuSymbolicsRiddles::choose(bool dynamic) {
    if (closing_) return;
    closing_ = true;
    engine::SceneManager& scenes = runtime().scenes();
    if (dynamic) {
        app_.logAnalyticsEvent("menuSymbolicRiddles", "Press button DynamicSymbolicRiddles",
                               "menuSymbolicRiddles_DynamicSymbolicRiddles");
        gotoFreshScene(scenes, sceneNames::DynamicSymbolicsRiddles);
    } else {
        app_.logAnalyticsEvent("menuSymbolicRiddles", "Press button StaticSymbolicRiddles",
                               "menuSymbolicRiddles_StaticSymbolicRiddles");
        LevelsParams p;
        p.symbolicRiddle = true;
        Levels::open(scenes, p);
    }
}

void MenuSymbolicsRiddles::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) runtime().scenes().setVariable(OpenFlag, false);
}
