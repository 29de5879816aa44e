// The play screen's control column (Menu, undo, redo, saves, tips with their
// count), the tip-mode frame around the grid and the hidden clock.
#include "scenes/riddle.hpp"

#include <engine/palette.hpp>

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"

#include <engine/runtime.hpp>

namespace {

constexpr double ControlSize = 45;
constexpr double ControlGap = 5;
using engine::palette::Accent;

}  // namespace

void Riddle::buildControls() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const double x = layout_.controlsX;
    auto placeY = [this](int place) { return layout_.gridTop + ControlSize / 2 + (place - 1) * (ControlSize + ControlGap); };

    // The tip-mode frame, under the grid.
    const double gridHeight = 5 * CellHeight + 4 * CellGap;
    engine::RectObject& frame = display.newRoundedRect(view(), layout_.gridLeft + layout_.gridWidth / 2,
                                                       layout_.gridTop + gridHeight / 2, layout_.gridWidth + 8,
                                                       gridHeight + 8, 2);
    frame.setFillColor({0.8f, 0.8f, 0.8f, 0.25f});
    frame.setStrokeColor(Accent.withAlpha(0.8f));
    frame.strokeWidth = 2;
    frame.isVisible = false;
    frame.name = "obod";
    obod = &frame;

    auto button = [&](const char* id, int place, const char* image, std::function<void()> action) -> engine::Button& {
        return newOverButton(rt, view(), id, x, placeY(place), ControlSize, std::string("img/riddle/") + image,
                             std::move(action));
    };
    menuButton = &button("menuButton", 1, "menuButton", [this] {
        logTap("Menu");
        pauseUnlessSolved();
        RiddleMenu::open(runtime().scenes());
    });
    prevStepButton = &button("prevStepButton", 2, "prevStepButton", [this] { stepButtonReleased(true); });
    nextStepButton = &button("nextStepButton", 3, "nextStepButton", [this] { stepButtonReleased(false); });
    buttonLoadSaveRiddle = &button("buttonLoadSaveRiddle", 4, "loadSaveRiddle", [this] {
        logTap("LoadSave");
        buttonLoadSaveRiddleHandler();
    });

    // The tips image takes touches itself; its outline marks tip mode.
    const double tipsY = placeY(5);
    engine::RectObject& outline = display.newRoundedRect(view(), x, tipsY, ControlSize + 4, ControlSize + 4, 8);
    outline.fill = engine::Paint::none();
    outline.setStrokeColor(Accent);
    outline.strokeWidth = 0;
    outline.name = "bonusOutline";
    bonusOutline_ = &outline;
    engine::Image& bonus = display.newImage(view(), "img/riddle/bonus.png", x, tipsY, ControlSize, ControlSize);
    bonus.name = "buttonBonus";
    bonus.addTouchListener([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) tipsButtonReleased();
        return true;
    });
    buttonBonus = &bonus;
    engine::TextOptions t;
    t.x = x + ControlSize / 2;
    t.y = tipsY;
    t.fontSize = 25;
    t.align = engine::Align::Right;
    t.color = engine::Color::rgb255(247, 243, 7, 0.92f);
    engine::Text& count = display.newText(view(), t);
    count.anchorX = 1;
    count.anchorY = 0;
    count.name = "txtBonus";
    txtBonus = &count;
    updateText();

    // The clock measures the solving time; it is never shown here.
    ClockParams clock;
    clock.x = x;
    clock.y = placeY(1);
    clock.typeOutput = "font";
    clock.sceneGroup = &view();
    clock.fontSize = 28;
    clock.fontFillColor = {1.0f, 0.29f, 0.0f, 1.0f};
    clock.disableTap = true;
    clock.notVisible = true;
    clock.secondsLeft = 0;
    app_.timers.secondsLeft = 0;
    app_.timers.init(clock);
}

void Riddle::setStepButtons(play::StepButtonStates states) {
    auto set = [](engine::Button* b, bool on) {
        if (!b) return;
        b->setEnabled(on);
        b->alpha = on ? 1 : 0.45;
    };
    set(prevStepButton, states.undo);
    set(nextStepButton, states.redo);
}

void Riddle::stepButtonReleased(bool back) {
    logTap(back ? "PrevStep" : "NextStep");
    if (app_.flagSaveRiddleSolvingSteps) {
        SolvingStep step;
        step.level = params_->level;
        step.currentCondition = 0;  // tied to no cell
        step.id = back ? "prevStep" : "nextStep";
        record(step);
    }
    if (back)
        prevStep();
    else
        nextStep();
}

void Riddle::updateText() {
    settings_ = PlaySettings::load(app_.settings);
    const auto count = settings_.countBonus;
    if (txtBonus) txtBonus->setText(count > 0 ? std::to_string(count) : "+");
}

void Riddle::updateObod() {
    session_->setTipMode(!session_->tipMode());
    drawTipMode();
}

void Riddle::drawTipMode() {
    const bool on = session_->tipMode();
    if (obod) obod->isVisible = on;
    if (bonusOutline_) bonusOutline_->strokeWidth = on ? 2 : 0;
}

void Riddle::tipsButtonReleased() {
    // Tip mode can always be switched off again; on only while tips are left.
    if (session_->tipMode() || app_.settings.balance(settings::Balance::Bonus) > 0) {
        updateObod();
        updateText();
        return;
    }
    app_.logAnalyticsEvent("riddle", "Press button noTips_shop", "riddle_noTips_shop");
    if (!online()) {
        showScreenMessage(app_.languages.getTextByLanguage("other", "noInternet"));
        return;
    }
    pauseUnlessSolved();
    openShop();
}
