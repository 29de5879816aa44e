#include "scenes/levels.hpp"

#include "lib/sceneNames.hpp"
#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/imageButton.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/detailsRecord.hpp"
#include "lib/settingsRecord.hpp"
#include "lib/timeRecords.hpp"
#include "lib/timers/timers.hpp"
#include "scenes/reloadLevels.hpp"

#include <engine/runtime.hpp>
#include <engine/widget_button.hpp>

#include <cmath>

namespace {

using engine::palette::Accent;
constexpr engine::Color Black = engine::colors::Black;
constexpr double HeaderY = 40;  // centre of the header row below the visible top

}  // namespace

void Levels::open(engine::SceneManager& scenes, LevelsParams params) {
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = config::SceneFadeMs;
    o.params = params;
    scenes.gotoSceneAfresh(Name, std::move(o));
}

int Levels::getNumberPage() const {
    const engine::Json record = app_.settings.load().value_or(engine::Json::object());
    return levels::storedPage(record, kind_, maxPage_);
}

void Levels::setNumberPage() const {
    app_.settings.set(levels::kindInfo(kind_).pageKey, page_);
}

void Levels::create(const std::any& params) {
    if (const auto* p = std::any_cast<LevelsParams>(&params)) params_ = *p;
    kind_ = levels::kindOfFlags(params_.thematicRiddle, params_.symbolicRiddle).value_or(levels::Kind::Thematic);
    count_ = kind_ == levels::Kind::Thematic ? app_.constants.countRiddles : app_.sklets.count();
    maxPage_ = levels::getMaxPage(count_);
    page_ = getNumberPage();

    engine::Display& display = runtime().display();
    const engine::ScreenBounds& screen = runtime().screen();
    // Behind the tiles: takes the swipes that begin between them.
    engine::RectObject& area = display.newRect(view(), (screen.minX + screen.maxX) / 2, (screen.minY + screen.maxY) / 2,
                                               screen.width(), screen.height());
    area.name = "levelsSwipeArea";
    area.setFillColor(engine::colors::Transparent);
    area.isVisible = false;
    area.isHitTestable = true;
    area.addTouchListener([this](const engine::TouchEvent& e) { return onSwipeArea(e); });

    buildHeader();
    const std::vector<int> numbers = levels::tileNumbers(page_, count_);
    for (std::size_t slot = 0; slot < numbers.size(); ++slot) buildTile(numbers[slot], static_cast<int>(slot));
}

void Levels::buildHeader() {
    engine::Runtime& rt = runtime();
    const engine::ScreenBounds& screen = rt.screen();
    const double cx = (screen.minX + screen.maxX) / 2;
    const double y = screen.minY + HeaderY;

    newOverButton(rt, view(), "levelsBackButton", screen.minX + 40, y, 50, "img/levels/backButton", [this] {
        app_.logAnalyticsEvent("levels", "Press button Back", "levels_BackButton");
        engine::SceneOptions o;
        o.effect = engine::SceneEffect::CrossFade;
        o.time = config::SceneFadeMs;
        runtime().scenes().gotoSceneAfresh(sceneNames::Menu, std::move(o));
    });

    engine::Display& display = rt.display();
    engine::Image& box = display.newImage(view(), "img/levels/boxLabelNumberPage.png", cx, y, 200, 56);
    box.name = "levelsPageBox";
    engine::TextOptions label;
    label.text = std::to_string(page_) + " / " + std::to_string(maxPage_);
    label.x = cx;
    label.y = y;
    label.fontSize = 34;
    label.font = engine::SystemFontBold;
    label.align = engine::Align::Center;
    label.color = Accent;
    display.newText(view(), label).name = "levelsPageLabel";

    auto arrow = [&](const char* name, const char* file, double x, int step) {
        engine::ImageButtonOptions o;
        o.id = name;
        o.x = x;
        o.y = y;
        o.width = o.height = 56;
        o.defaultFile = file;
        o.callbacks.onRelease = [this, step](const engine::ButtonEvent&) { turnPage(step); };
        engine::newImageButton(rt, view(), o).name = name;
    };
    arrow("levelsPrevPage", "img/levels/prevPage.png", cx - 144, -1);
    arrow("levelsNextPage", "img/levels/nextPage.png", cx + 144, +1);
}

void Levels::buildTile(int number, int slot) {
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& screen = rt.screen();
    const std::string n = std::to_string(number);
    const engine::Point centre = levels::tileCentre(slot, screen);
    const double s = levels::tileScale(screen);

    engine::Group& tile = display.newGroup(view());
    tile.name = "levelTile" + n;
    tile.x = centre.x;
    tile.y = centre.y;
    tile.xScale = tile.yScale = s;
    engine::Image& card = display.newImage(tile, "img/levels/level.png", 0, 0, levels::TileSize, levels::TileSize);
    card.name = "levelTileCard" + n;

    engine::TextOptions number_;
    number_.text = n;
    number_.y = -20;
    number_.fontSize = number >= 1000 ? 32 : 44;
    number_.font = engine::SystemFontBold;
    number_.align = engine::Align::Center;
    number_.color = Black;
    display.newText(tile, number_).name = "levelTileNumber" + n;

    // The time record of the kind: its seconds, and the stamp once solved.
    const std::string folder = levels::kindInfo(kind_).folder;
    const play::KindSettingsFile kindSettings(rt.files(), app_.calendar, rt.files().documentsPath(folder + "settings.json"));
    const std::optional<play::TimeRecord> record = kindSettings.find(play::LevelKey::number(number).value());
    const int seconds = record ? record->seconds : 0;
    const bool complited = record && record->complited;

    display.newImage(tile, "lib/dialogs/res/button.png", 0, 46, 124, 28).name = "levelTileTimeBar" + n;
    engine::TextOptions time;
    time.text = formatClockText(seconds);
    time.y = 46;
    time.fontSize = 25;
    time.align = engine::Align::Center;
    time.color = Black;
    display.newText(tile, time).name = "levelTileTime" + n;

    if (kind_ == levels::Kind::Thematic) {
        const std::string language = app_.thisLanguage.value_or("");
        if (!app_.riddleLibrary.loadTest(language, number)) {
            // Between the number's foot and the time bar's top: the strip is
            // as tall as the label's line, so the marks above and below the
            // letters of Devanagari stay on it, not on its border.
            constexpr double StripCentreY = 16, StripMaxHeight = 31;
            engine::TextOptions teaser;
            teaser.text = app_.languages.getTextByLanguage("sceneLevels", "teaserEn");
            teaser.x = 62;
            teaser.y = StripCentreY;
            teaser.fontSize = 20;
            teaser.font = engine::SystemFontBold;
            teaser.align = engine::Align::Right;
            teaser.color = Accent;
            engine::RectObject& strip = display.newRect(tile, 0, StripCentreY, 132, 24);
            engine::Text& text = display.newText(tile, teaser);
            text.anchorX = 1;
            text.name = "levelTileTeaser" + n;
            fitText(text, 124, StripMaxHeight - 3, 14);
            strip.height = std::min(StripMaxHeight, text.contentHeight() + 3);
            strip.name = "levelTileTeaserStrip" + n;
            strip.setFillColor(engine::colors::White.withAlpha(0.82f));
            strip.setStrokeColor(engine::Color::rgb255(150, 150, 150));
            strip.strokeWidth = 1.5;
        }
    }
    if (complited) {
        const double half = levels::TileSize / 2;
        engine::Image& stamp = display.newImage(tile, "img/levels/compiled.png", -half / 2, half / 2, half, half);
        stamp.name = "levelTileStamp" + n;
        stamp.rotation = 30;
        stamp.alpha = 0.75;
    }

    // The card takes the tile's touches: a tap opens the details, a drag that
    // passes the swipe threshold turns the page.
    card.addTouchListener([this, number, complited](const engine::TouchEvent& e) { return onTile(e, number, complited); });
}

bool Levels::onTile(const engine::TouchEvent& e, int number, bool complited) {
    engine::Display& display = runtime().display();
    auto* card = e.target;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            touchTile_ = number;
            dragTurned_ = false;
            display.setFocus(card);
            return true;
        case engine::TouchPhase::Moved:
            // A touch that began before this screen was built (the drag that
            // turned to this page) is not this tile's.
            if (touchTile_ != number) return true;
            if (!dragTurned_) {
                if (const int step = levels::swipeStep(e.pos.x - e.start.x)) {
                    dragTurned_ = true;
                    turnPage(step);
                }
            }
            return true;
        case engine::TouchPhase::Ended: {
            display.setFocus(nullptr);
            if (touchTile_ != number) return true;
            touchTile_ = 0;
            if (dragTurned_) return true;
            if (levels::swipeStep(e.pos.x - e.start.x) != 0) return true;
            if (card && card->contentBounds().contains(e.pos)) openDetails(number, complited);
            return true;
        }
        case engine::TouchPhase::Cancelled:
            display.setFocus(nullptr);
            touchTile_ = 0;
            return true;
    }
    return true;
}

bool Levels::onSwipeArea(const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began: swipeStarted_ = true; break;
        case engine::TouchPhase::Moved: break;
        case engine::TouchPhase::Ended:
            // Only a swipe that began on this screen, between its tiles.
            if (swipeStarted_) {
                swipeStarted_ = false;
                if (const int step = levels::swipeStep(e.pos.x - e.start.x)) turnPage(step);
            }
            break;
        case engine::TouchPhase::Cancelled: swipeStarted_ = false; break;
    }
    return true;
}

void Levels::turnPage(int step) {
    const levels::PageTurn turn = levels::turnPage(page_, step, maxPage_);
    page_ = turn.page;
    setNumberPage();
    if (!turn.rebuild) return;
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::CrossFade;
    o.time = 0;
    o.params = ReloadLevelsParams{engine::SceneEffect::CrossFade, params_};
    scenes.gotoSceneAfresh(ReloadLevels::Name, std::move(o));
}

void Levels::openDetails(int number, bool complited) {
    const std::string n = std::to_string(number);
    app_.logAnalyticsEvent("levels", "Press button: " + n + " riddle", "levels_" + n + "_Button");
    auto details = std::make_shared<details::DetailsParams>();
    details->level = number;
    details->countColumns = 1;
    details->thematicRiddle = params_.thematicRiddle;
    details->symbolicRiddle = params_.symbolicRiddle;
    details->dynamicSymbolicRiddle = params_.dynamicSymbolicRiddle;
    details->usersRiddle = params_.usersRiddle;
    details->complited = complited;
    engine::SceneManager& scenes = runtime().scenes();
    engine::SceneOptions o;
    o.effect = engine::SceneEffect::Fade;
    o.time = config::SceneFadeMs;
    o.params = details;
    scenes.gotoSceneAfresh(sceneNames::DetailsRiddle, std::move(o));
}
