#include "excludeFiles/apk/scenes/consoleFunctional.hpp"

#include "lib/sceneNames.hpp"
#include <engine/palette.hpp>

#include "excludeFiles/apk/scenes/consoleFrame.hpp"
#include "lib/appContext.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

namespace {

using engine::palette::Accent;
using engine::palette::AccentPressed;
constexpr engine::Color On{0.30f, 0.80f, 0.36f, 1};
constexpr engine::Color Off{0.92f, 0.26f, 0.24f, 1};

struct Target {
    const char* id;
    const char* text;
    const char* scene;
};

// Top to bottom, under the switch.
constexpr Target Targets[] = {
    {"consoleGeneratorButton", "Генератор скелетів загадок", sceneNames::ConsoleGeneratorSklets},
    {"consoleSolverButton", "Вирішувач загадок", sceneNames::ConsoleSolverRiddleSettings},
    {"consoleVideoButton", "Відеозапис сцени загадки: налаштування",
     sceneNames::ConsoleVideoRecordingSettings},
    {"consoleTranslatorButton", "Транслятор: JSON → CSV, CSV → JSON", sceneNames::ConsoleTranslator},
};

}  // namespace

ConsoleFunctional::ConsoleFunctional(AppContext& app) : app_(app), messages_(app.runtime, app.utility) {}

void ConsoleFunctional::create(const std::any&) {
    engine::Runtime& rt = runtime();
    console::ConsoleFrame frame(rt, view(), "consoleFunctional", "Функціонал для консолі");

    const double switchX = frame.controlX(console::ConsoleFrame::SwitchSize);
    switchLabel_ = &frame.label(1, "consoleStepsLabel", "Зберегти кроки рішення загадки", switchX - 60);
    frame.switchControl(1, "consoleStepsSwitch", app_.flagSaveRiddleSolvingSteps, [this](const engine::SwitchEvent& e) {
        app_.flagSaveRiddleSolvingSteps = e.isOn;
        paintSwitchLabel();
    });
    paintSwitchLabel();

    // Wide rounded buttons, one under the other, 70 apart.
    const double width = std::min(frame.rowWidth() - 30, 640.0);
    int place = 0;
    for (const Target& t : Targets) {
        engine::ShapeButtonOptions o;
        o.id = t.id;
        o.x = frame.rowWidth() / 2;
        o.y = console::ConsoleFrame::rowY(2) + 12 + 70 * place++;
        o.shape = engine::ShapeButtonOptions::Shape::RoundedRect;
        o.width = width;
        o.height = 54;
        o.cornerRadius = 27;
        o.fillColor = {Accent, AccentPressed};
        o.strokeColor = {engine::colors::White.withAlpha(0.85f), engine::colors::White};
        o.strokeWidth = 2;
        o.label.text = t.text;
        o.label.font = engine::SystemFontBold;
        o.label.fontSize = 24;
        const std::string scene = t.scene;
        const double y = o.y;
        o.callbacks.onRelease = [this, scene, y](const engine::ButtonEvent&) {
            console::openConsoleScreen(runtime(), scene, [this, y] {
                const engine::ScreenBounds& s = runtime().screen();
                MessageParams m;
                m.parent = &view();
                m.text = app_.languages.getTextByLanguage("other", "noDevelopment");
                m.x = (s.minX + s.maxX) / 2;
                m.y = s.minY + console::ConsoleFrame::HeaderHeight + y;
                m.width = s.width() - 160;
                m.font = engine::SystemFontBold;
                m.fontSize = 25;
                m.delay = 1500;
                m.time = 500;
                messages_.show(m, engine::Color::rgb255(37, 39, 46, 0.94f)).name = "consoleMessage";
            });
        };
        engine::Button& b = engine::newShapeButton(rt, frame.rows(), o);
        b.name = t.id;
        if (auto* label = dynamic_cast<engine::Text*>(b.find("label"))) {
            while (label->contentWidth() > width - 30 && label->style().fontSize > 14)
                label->setFontSize(label->style().fontSize - 1);
        }
    }
    frame.endAfter(static_cast<int>(std::size(Targets)) + 2);
}

void ConsoleFunctional::paintSwitchLabel() {
    if (switchLabel_) switchLabel_->setFillColor(app_.flagSaveRiddleSolvingSteps ? On : Off);
}

void ConsoleFunctional::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) messages_.clear();
}
