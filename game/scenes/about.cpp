#include "scenes/about.hpp"

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/imageButton.hpp"
#include "lib/listRow.hpp"
#include "lib/webAddress.hpp"
#include "scenes/sideParts.hpp"

#include <engine/runtime.hpp>

#include <array>

namespace {

constexpr double DecorationWidth = 400, DecorationHeight = 360;
constexpr engine::Color Grey8{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color Grey5{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color Grey7{0.7f, 0.7f, 0.7f, 1};

}  // namespace

std::string About::versionText(const std::string& appVersion) {
    return "Version: " + (appVersion.empty() ? std::string(FallbackVersion) : appVersion);
}

void About::create(const std::any&) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();

    side::screenFrame(app_, rt, view(), "about", app_.languages.getTextByLanguage("sceneAbout", "title"));

    // The two link rows; their labels are the same in every language.
    struct Link {
        const char* name;
        const char* label;
        const char* icon;
        const char* setting;  // the installation setting with the address
    };
    const std::array<Link, 2> links{{
        {"aboutPlayMarket", "Play Market", "img/about/googlePlayMarket.png", "developerPageUrl"},
        {"aboutYoutube", "Youtube", "img/about/youtube.png", "videoChannelUrl"},
    }};
    ListRowStyle style;
    style.width = s.width() / 2;
    style.height = 42;
    style.iconSize = 40;
    style.iconInset = 1;
    style.labelLeft = 55;
    style.labelSize = 26;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        const std::string label = l.label, setting = l.setting;
        newListRow(rt, view(), l.name, s.minX + 10, s.minY + 90 + (42 + 5) * static_cast<double>(i), style, l.icon,
                   label, [this, label, setting] {
                       app_.logAnalyticsEvent("about", "Press button " + label, "about_Button");
                       openWebAddress(runtime().native(), runtime().installation().text(setting));
                   });
    }

    buildDecoration(s.maxX - 420, s.maxY - 380);

    // The logo over the decoration; a touch that ends on it opens the home page.
    engine::Image& logo =
        display.newImage(view(), "img/LogoText.png", s.maxX - 395 + 175, s.maxY - 380 + 175, 350, 350);
    logo.name = "aboutLogo";
    logo.addTouchListener([this](const engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return true;
        app_.logAnalyticsEvent("about", "Press button Logo", "about_LogoButton");
        openWebAddress(runtime().native(), runtime().installation().text("homePageUrl"));
        return true;
    });

    engine::TextOptions v;
    v.text = versionText(app_.deviceFacts.appVersion);
    v.x = s.maxX - 20;
    v.y = s.maxY - 410;
    v.width = 250;
    v.font = engine::SystemFontBold;
    v.fontSize = 25;
    v.align = engine::Align::Right;
    engine::Text& version = display.newText(view(), v);
    version.name = "aboutVersion";
    version.anchorX = 1;
    version.anchorY = 0;
    fitText(version, 0, 34, 14);
}

void About::buildDecoration(double left, double top) {
    engine::Display& display = runtime().display();
    engine::Group& deco = display.newGroup(view());
    deco.name = "aboutDecoration";
    deco.x = left;
    deco.y = top;
    // A fan of thin bars behind the panels, each further left than the one above.
    for (int i = 1; i <= 23; ++i) {
        const double shift = i * i / 2.0;
        engine::RectObject& bar = display.newRect(deco, DecorationWidth / 2 - shift, 15.0 * i, DecorationWidth, 10);
        bar.setFillGradient(
            {Grey7.withAlpha(0.4f), engine::colors::White.withAlpha(0.4f), engine::Gradient::Direction::Right});
    }
    engine::RectObject& across =
        display.newRect(deco, DecorationWidth / 2, DecorationHeight / 2, DecorationWidth, DecorationHeight);
    across.name = "aboutPanel";
    across.setFillGradient({Grey8, Grey5, engine::Gradient::Direction::Right});
    engine::RectObject& down =
        display.newRect(deco, DecorationWidth / 2, DecorationHeight / 2, DecorationWidth, DecorationHeight);
    down.setFillGradient({Grey8.withAlpha(0.5f), Grey5.withAlpha(0.5f), engine::Gradient::Direction::Down});
}
