#include "scenes/riddleMenu.hpp"
#include "scenes/riddleText.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/overlayParts.hpp"

#include <engine/runtime.hpp>

#include <array>

namespace {

struct MenuRow {
    const char* key;  // text key of section "sceneRiddleMenu", also the status handed back
    const char* image;
};

constexpr std::array<MenuRow, 7> Rows{{
    {"backButton", "img/riddle/backButton.png"},
    {"cleanButton", "img/riddle/cleanButton.png"},
    {"loadSaveButton", "img/riddle/loadSaveRiddle.png"},
    {"tipsForCellsButton", "img/riddle/bonus.png"},
    {"youtubeButton", "img/rewardedVideo/youtubeButton.png"},
    {"pdfButton", "img/riddle/pdfButton.png"},
    {"shopButton", "img/rewardedVideo/shopButton.png"},
}};

constexpr double RowHeight = 50;
constexpr double RowGap = 5;
constexpr double TextSize = 30;

engine::Gradient rowFill(bool pressed) {
    const engine::Color from = pressed ? engine::colors::White : engine::Color::rgb255(180, 180, 180);
    return {from, from.withAlpha(0.1f), engine::Gradient::Direction::Right};
}

}  // namespace

void RiddleMenu::open(engine::SceneManager& scenes) { showFreshOverlay(scenes, Name, {}); }

void RiddleMenu::create(const std::any&) {
    engine::Runtime& rt = runtime();
    rt.scenes().setVariable(OpenFlag, true);
    engine::Display& display = rt.display();
    const engine::ScreenBounds& screen = rt.screen();

    newDismissLayer(display, view(), screen, "riddleMenuBackground", [this] { close(""); });

    const double width = screen.width() - 20;
    engine::TextEngine& te = display.textEngine();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const MenuRow& r = Rows[i];
        const double top = screen.minY + 10 + static_cast<double>(i) * (RowHeight + RowGap);
        engine::Group& row = display.newGroup(view());
        row.name = std::string("riddleMenuRow_") + r.key;
        row.x = screen.minX + 10;
        row.y = top;
        engine::RectObject& fill = display.newRect(row, width / 2, RowHeight / 2, width, RowHeight);
        fill.setFillGradient(rowFill(false));
        fill.name = std::string("riddleMenuRowFill_") + r.key;
        engine::Image& icon = display.newImage(row, r.image, 5 + 20, 5 + 20, 40, 40);
        icon.name = std::string("riddleMenuIcon_") + r.key;
        const std::string label = app_.languages.getTextByLanguage("sceneRiddleMenu", r.key);
        const double textLeft = 5 + 40 + 10;
        const double room = width - textLeft - 10;
        // A long translation is set smaller so it stays on its row.
        const double size = riddleText::fitFontSize(te, label, engine::SystemFont, TextSize, 16, 0, room, RowHeight - 10);
        engine::TextOptions t;
        t.text = label;
        t.x = textLeft;
        t.y = RowHeight / 2;
        t.fontSize = size;
        t.color = engine::colors::Black;
        engine::Text& text = display.newText(row, t);
        text.anchorX = 0;
        text.anchorY = 0.5;
        text.name = std::string("riddleMenuText_") + r.key;

        engine::RectObject* fillPtr = &fill;
        const std::string status = r.key;
        fill.addTouchListener([this, fillPtr, status](const engine::TouchEvent& e) {
            engine::Display& d = runtime().display();
            switch (e.phase) {
                case engine::TouchPhase::Began:
                    d.setFocus(fillPtr);
                    fillPtr->setFillGradient(rowFill(true));
                    break;
                case engine::TouchPhase::Ended:
                    // A row does nothing while a dialog of the modal kit is up.
                    if (runtime().scenes().getVariable("showDialog")) break;
                    fillPtr->setFillGradient(rowFill(false));
                    d.setFocus(nullptr);
                    close(status);
                    break;
                case engine::TouchPhase::Cancelled:
                    fillPtr->setFillGradient(rowFill(false));
                    d.setFocus(nullptr);
                    break;
                default:
                    break;
            }
            return true;
        });
    }
}

void RiddleMenu::close(const std::string& status) {
    if (closing_) return;
    closing_ = true;
    status_ = status;
    runtime().scenes().hideOverlay(engine::SceneEffect::None, 0);
}

void RiddleMenu::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will || handedBack_) return;
    handedBack_ = true;
    closing_ = true;
    handBack<RiddleMenuHandler>(runtime().scenes(), OpenFlag,
                                [this](RiddleMenuHandler& handler) { handler.riddleMenuHandler(status_); });
}
