#include "scenes/credits.hpp"

#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/mail.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/webAddress.hpp"
#include "scenes/sideParts.hpp"

#include <engine/widget_scroll.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr engine::Color LinkBlue{0.2f, 0.2f, 0.6f, 1.0f};
constexpr engine::Color BoxGrey{0.7f, 0.7f, 0.7f, 1.0f};
constexpr double RowStep = 40;  // the least a row takes; a wrapped one takes more
constexpr double TextSize = 20;
constexpr double BoxPadding = 4;

}  // namespace

Credits::~Credits() { stopMotion(); }

void Credits::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;

    side::screenFrame(app_, rt, view(), "credits", app_.languages.getTextByLanguage("sceneCredits", "title"));

    buildList();

    // Drawn over the list; it starts at the screen centre.
    engine::TextOptions th;
    th.text = app_.languages.getTextByLanguage("sceneCredits", "thanks");
    th.x = cx;
    th.y = (s.minY + s.maxY) / 2;
    th.font = engine::SystemFontBold;
    th.fontSize = 50;
    th.color = Accent;
    thanks_ = &display.newText(view(), th);
    thanks_->name = "creditsThanks";
}

void Credits::buildList() {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    engine::ScrollViewOptions so;
    so.left = s.minX;
    so.top = s.minY + 90;
    so.width = s.width();
    so.height = s.height() - 100;
    so.horizontalScrollDisabled = true;
    so.backgroundColor = engine::Color{0.05f, 0.5f, 0.5f, 0.1f};
    engine::ScrollView& list = engine::newScrollView(rt, view(), so);
    list.name = "creditsList";

    std::vector<std::string> files;
    for (const engine::DirEntry& e : rt.files().list(rt.files().resourcePath("lib/riddles"))) {
        if (!e.isDirectory) files.push_back(e.name);
    }
    const engine::Json* translateds = app_.languages.getValueByLanguage("sceneCredits", "translateds");
    const std::vector<credits::Row> rows = credits::creditRows(
        translateds ? *translateds : engine::Json::array(),
        app_.languages.getTextByLanguage("sceneCredits", "txtBecomeTranslator"), credits::riddleHoldings(files));

    const double columnWidth = so.width / 2 - 30;
    const double leftX = 20, rightX = so.width / 2 + 20;
    auto text = [&](const std::string& value, double x, double top, engine::Color color, const std::string& name) {
        engine::TextOptions o;
        o.text = value;
        o.x = x;
        o.y = top;
        o.width = columnWidth;
        o.fontSize = TextSize;
        o.color = color;
        engine::Text& tx = display.newText(list.content(), o);
        tx.anchorX = 0;
        tx.anchorY = 0;
        tx.name = name;
        // A text that wraps takes its measured width, so that a box behind it fits it.
        return &tx;
    };
    double top = 10;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const credits::Row& r = rows[k];
        const std::string n = std::to_string(k + 1);
        double height = 0;
        if (!r.label.empty())
            height = text(r.label, leftX, top, engine::colors::White, "creditsLabel" + n)->contentHeight();
        const bool boxed = r.kind != credits::Row::Kind::Name;
        engine::Text* name = text(r.text, rightX, top, boxed ? LinkBlue : engine::colors::White, "creditsName" + n);
        // One line of a box hugs its text; a wrapped one is as wide as the column.
        const engine::Size measured =
            display.textEngine().layout(r.text, {engine::SystemFont, TextSize}, 0, engine::Align::Left)->size;
        const double width = std::min(measured.width, columnWidth);
        height = std::max(height, name->contentHeight());
        if (boxed) {
            engine::RectObject& box =
                display.newRect(list.content(), rightX + width / 2, top + name->contentHeight() / 2,
                                width + 2 * BoxPadding, name->contentHeight() + 2 * BoxPadding);
            box.name = (r.kind == credits::Row::Kind::OpenSlot ? "creditsOpenSlot" : "creditsLink") + n;
            box.setFillColor(r.kind == credits::Row::Kind::OpenSlot ? BoxGrey.withAlpha(0.7f) : BoxGrey);
            list.content().insertAt(box, list.content().indexOf(*name));
            const credits::Row row = r;
            box.addTapListener([this, row](const engine::TouchEvent&) {
                if (row.kind == credits::Row::Kind::OpenSlot) {
                    openSlot(row.lang);
                } else {
                    app_.logAnalyticsEvent("credits", "Press link to " + row.text,
                                           "credits_LinkTo_" + row.text + "Button");
                    openWebAddress(runtime().native(), row.link);
                }
                return true;
            });
        }
        top += std::max(RowStep, height + 12);
    }
    // Room below the last row.
    engine::RectObject& end = display.newRect(list.content(), so.width / 2, top, 1, 10);
    end.name = "creditsListEnd";
    end.isVisible = false;
}

void Credits::openSlot(const std::string& lang) {
    app_.logAnalyticsEvent("credits", "Press button Translation to " + lang,
                           "credits_TranslationTo_" + lang + "Button");
    const std::string subject =
        "Quillfen's Riddles: " + app_.languages.getTextByLanguage("sceneCredits", "txtBecomeTranslator");
    sendTranslatorMail(app_, subject, app_.thisLanguage.value_or(""), lang);
}

void Credits::placeThanks(std::int64_t now) {
    if (!thanks_) return;
    const engine::ScreenBounds& s = runtime().screen();
    const engine::Point offset = credits::thanksOffset(static_cast<double>(now - start_) / 1000.0);
    thanks_->x = (s.minX + s.maxX) / 2 + offset.x;
    thanks_->y = (s.minY + s.maxY) / 2 + offset.y;
}

void Credits::show(engine::ScenePhase phase, const std::any&) {
    if (phase != engine::ScenePhase::Will || frames_) return;
    start_ = runtime().now();
    frames_ = runtime().addEnterFrameListener([this](std::int64_t now) {
        placeThanks(now);
        // Counted per frame, not per second.
        if (thanks_) thanks_->rotation += credits::ThanksTurnPerFrame;
    });
}

void Credits::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Did) return;
    placeThanks(runtime().now());
    stopMotion();
}

void Credits::stopMotion() {
    if (frames_) runtime().removeListener(frames_);
    frames_ = 0;
}
