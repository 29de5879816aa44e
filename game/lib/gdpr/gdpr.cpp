#include "lib/gdpr/gdpr.hpp"

#include "lib/sceneNames.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/imageButton.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

#include <algorithm>
#include <vector>

namespace {

const engine::Color Red = engine::Color::rgb255(216, 40, 31);
const engine::Color RedPressed = engine::Color::rgb255(170, 26, 20);
const engine::Color Heading = engine::Color::rgb255(34, 34, 38);
const engine::Color Body = engine::Color::rgb255(70, 72, 80);
constexpr double BandHeight = 64;
// Texts stand in a column no wider than this (content units).
constexpr double ColumnMaxWidth = 860;
constexpr double ButtonWidth = 360, ButtonHeight = 54;

engine::Text& paragraph(engine::Display& display, engine::Group& parent, const std::string& name,
                        const std::string& text, double width, double size, engine::Color color, bool bold = false) {
    engine::TextOptions o;
    o.text = text;
    o.width = width;
    o.fontSize = size;
    o.font = bold ? engine::SystemFontBold : engine::SystemFont;
    o.align = engine::Align::Center;
    o.color = color;
    engine::Text& t = display.newText(parent, o);
    t.name = name;
    t.anchorY = 0;
    return t;
}

// A wide button: red with a white label, or white with a black label and a grey rim.
engine::Button& wideButton(engine::Runtime& rt, engine::Group& parent, const std::string& name,
                           const std::string& text, bool red, std::function<void()> onRelease) {
    engine::ShapeButtonOptions o;
    o.id = name;
    o.width = ButtonWidth;
    o.height = ButtonHeight;
    o.cornerRadius = 8;
    o.fillColor = red ? engine::StateColors{Red, RedPressed}
                      : engine::StateColors{engine::colors::White, engine::Color::rgb255(232, 232, 236)};
    o.strokeColor = red ? engine::StateColors{Red, RedPressed}
                        : engine::StateColors{engine::Color::rgb255(190, 190, 196), Red};
    o.strokeWidth = 2;
    o.label.text = text;
    o.label.font = engine::SystemFontBold;
    o.label.fontSize = 22;
    o.label.color = red ? engine::StateColors{engine::colors::White, engine::colors::White}
                        : engine::StateColors{engine::colors::Black, Red};
    o.callbacks.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    engine::Button& b = engine::newShapeButton(rt, parent, o);
    b.name = name;
    if (auto* l = dynamic_cast<engine::Text*>(b.find("label"))) fitText(*l, ButtonWidth - 24, 0, 13);
    return b;
}

// Lays `items` out from `top` down, centred across, `gap` apart; the whole
// block is moved down by `share` of the room left above `bottom` (one half
// centres it), but never more than `maxShift`.
void stack(const std::vector<engine::DisplayObject*>& items, double cx, double top, double bottom, double gap,
           double share = 0.5, double maxShift = 1e9) {
    double total = -gap;
    for (auto* item : items) total += item->contentHeight() + gap;
    double y = top + std::min(maxShift, std::max(0.0, (bottom - top - total) * share));
    for (auto* item : items) {
        item->x = cx;
        // Texts hang from their top edge, buttons and groups from their centre.
        const bool text = item->kind() == engine::ObjectKind::Text;
        item->y = text ? y : y + item->contentHeight() / 2;
        y += item->contentHeight() + gap;
    }
}

}  // namespace

double buildConsentFrame(AppContext& app, engine::Group& view, const std::string& section) {
    engine::Runtime& rt = app.runtime;
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    engine::RectObject& page = display.newRect(view, cx, (s.minY + s.maxY) / 2, s.width(), s.height());
    page.name = "gdprPage";
    page.setFillColor(engine::colors::White);
    engine::RectObject& band = display.newRect(view, cx, s.minY + BandHeight / 2, s.width(), BandHeight);
    band.name = "gdprBand";
    band.setFillColor(Red);
    display.newImage(view, "lib/gdpr/adNetworkLogo.png", s.maxX - 24 - 80, s.minY + BandHeight / 2, 160, 48).name =
        "gdprLogo";

    const double width = std::min(ColumnMaxWidth, s.width() - 60);
    engine::Text& heading = paragraph(display, view, "gdprHeading", app.languages.getTextByLanguage(section, "headText"),
                                      width, 28, Heading, true);
    heading.x = cx;
    heading.y = s.minY + BandHeight + 18;
    fitText(heading, 0, 80, 18);
    return heading.y + heading.contentHeight();
}

void Gdpr::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    const double top = buildConsentFrame(app_, view(), "sceneGDPR") + 14;
    const double width = std::min(ColumnMaxWidth, s.width() - 60);
    auto text = [this](const char* key) { return app_.languages.getTextByLanguage("sceneGDPR", key); };
    const bool wide = s.width() >= 2 * ButtonWidth + 60;

    engine::Text& explanation = paragraph(display, view(), "gdprText", text("text"), width, 17, Body);
    engine::ShapeButtonOptions learn;
    learn.id = "gdprLearnMoreButton";
    learn.shape = engine::ShapeButtonOptions::Shape::Rect;
    learn.width = 220;
    learn.height = 36;
    learn.fillColor = {engine::colors::Transparent, engine::Color{0.85f, 0.16f, 0.12f, 0.08f}};
    learn.label.text = text("buttonLearnMore");
    learn.label.font = engine::SystemFontBold;
    learn.label.fontSize = 20;
    learn.label.color = {Red, RedPressed};
    learn.callbacks.onRelease = [this](const engine::ButtonEvent&) {
        const std::string url = runtime().installation().text("adsPrivacyPolicyUrl");
        // A page that does not open leaves the screen as it is.
        if (isWebAddress(url)) runtime().native().openUrl(url);
        app_.logAnalyticsEvent("gdpr", "Press button LearnMore", "gdpr_LearnMoreButton");
    };
    engine::Button& learnMore = engine::newShapeButton(rt, view(), learn);
    learnMore.name = "gdprLearnMoreButton";
    engine::Text& confirm = paragraph(display, view(), "gdprText2", text("text2"), width, 17, Heading, true);

    // YES and NO side by side where there is room, else one under the other.
    engine::Group& answers = display.newGroup(view());
    answers.name = "gdprAnswers";
    engine::Button& yes = wideButton(rt, answers, "gdprYesButton", text("buttonYes"), true, [this] { answer(true); });
    engine::Button& no = wideButton(rt, answers, "gdprNoButton", text("buttonNo"), false, [this] { answer(false); });
    if (wide) {
        yes.x = -ButtonWidth / 2 - 12;
        no.x = ButtonWidth / 2 + 12;
    } else {
        yes.y = -ButtonHeight / 2 - 8;
        no.y = ButtonHeight / 2 + 8;
    }
    engine::Text& remark = paragraph(display, view(), "gdprText3", text("text3"), width, 15, Body);

    // Everything fits between the heading and the bottom: the texts are set
    // a point smaller until it does.
    const double bottom = s.maxY - 16;
    const std::vector<engine::DisplayObject*> items = {&explanation, &learnMore, &confirm, &answers, &remark};
    auto height = [&] {
        double h = 0;
        for (auto* item : items) h += item->contentHeight() + 12;
        return h;
    };
    for (double size = 17; height() > bottom - top && size > 12; --size) {
        explanation.setFontSize(size);
        confirm.setFontSize(size);
        remark.setFontSize(size - 2);
    }
    // Close under the heading, as a form reads.
    stack(items, cx, top, bottom, 12, 0.25, 36);
}

void Gdpr::answer(bool consent) {
    if (!app_.settings.set("gdprResult", consent)) {
        engine::log::warn("gdpr: the answer could not be written to the settings record");
    }
    app_.logAnalyticsEvent("gdpr", consent ? "Press button Yes" : "Press button No",
                           consent ? "gdpr_YesButton" : "gdpr_NoButton");
    engine::SceneManager& scenes = runtime().scenes();
    const char* next = consent ? GdprConfirmation::YesName : GdprConfirmation::NoName;
    scenes.gotoSceneAfresh(next);
}

void GdprConfirmation::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    const double cx = (s.minX + s.maxX) / 2;
    const double top = buildConsentFrame(app_, view(), section_) + 20;
    const double width = std::min(ColumnMaxWidth, s.width() - 60);

    engine::Text& message =
        paragraph(display, view(), "gdprText", app_.languages.getTextByLanguage(section_, "text"), width, 22, Body);
    engine::Button& icon = newOverButton(rt, view(), "gdprCloseIcon", 0, 0, 44, "lib/gdpr/close", [this] { close(); });
    engine::Button& button = wideButton(rt, view(), "gdprCloseButton",
                                        app_.languages.getTextByLanguage(section_, "buttonClose"), true,
                                        [this] { close(); });
    stack({&message, &icon, &button}, cx, top, s.maxY - 24, 26);
}

void GdprConfirmation::close() {
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = 120;
    scenes.gotoSceneAfresh(sceneNames::Menu, std::move(o));
}
