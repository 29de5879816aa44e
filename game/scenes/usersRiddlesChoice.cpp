#include "scenes/usersRiddlesChoice.hpp"

#include "config.hpp"
#include <engine/palette.hpp>

#include "lib/appContext.hpp"
#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/play/gridCells.hpp"
#include "lib/usersRiddlesFiles.hpp"
#include "scenes/usersRiddlesHandlers.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_switch.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>

namespace {

using engine::palette::Accent;
constexpr double RowHeight = 48;
constexpr double BoxSize = 36;
constexpr double HeadingHeight = 52;

struct RowRef {
    std::size_t element = 0;  // place in the choice list
    int shown = 0;            // 1-based among the rows
};

std::shared_ptr<const engine::ImageSheet> checkboxSheet() {
    static const auto sheet = engine::ImageSheet::grid("img/riddle/checkboxSheet.png", 66, 66, 4, {132, 132});
    return sheet;
}

}  // namespace

const char* UsersRiddlesChoice::openFlag() const {
    return kind_ == users::ChoiceKind::Languages ? UsersRiddlesLanguage::OpenFlag : UsersRiddlesAuthors::OpenFlag;
}

void UsersRiddlesChoice::create(const std::any&) {
    engine::Runtime& rt = runtime();
    const users::UsersRiddlesFiles files(rt.files(), app_.calendar);
    // Without a file the record starts empty: written, it holds this list alone.
    record_ = files.loadFilters({});
    std::vector<users::ChoiceElement>& list = record_.choices(kind_);
    users::fillChoices(list, users::listValues(files.loadList(), kind_));
    if (!files.saveFilters(record_)) engine::log::warn("usersRiddles: the filters record could not be written");
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].value) shown_.push_back(i);

    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();
    newDismissLayer(display, view(), s, "usersRiddlesChoiceBackground", [this] {
        if (closing_) return;
        closing_ = true;
        runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
    });

    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const double w = std::min(420.0, s.width() - 40);
    const double tableH = std::clamp(static_cast<double>(shown_.size()) * RowHeight, RowHeight, s.height() - 60 - HeadingHeight);
    const double h = HeadingHeight + tableH + 24;
    const double top = cy - h / 2;
    engine::RectObject& panel = newRingedPanel(display, view(), cx, cy, w, h, "usersRiddlesChoice");
    panel.addTouchListener([](const engine::TouchEvent&) { return true; });

    // What the rows are: the filters overlay's label of this choice.
    engine::TextOptions t;
    t.text = app_.languages.getTextByLanguage("sceneUsersRiddlesFilters",
                                              kind_ == users::ChoiceKind::Languages ? "txtLanguage" : "txtAuthor");
    t.x = cx;
    t.y = top + 12 + HeadingHeight / 2;
    t.fontSize = 26;
    t.font = engine::SystemFontBold;
    t.align = engine::Align::Center;
    t.color = Accent;
    engine::Text& heading = display.newText(view(), t);
    heading.name = "usersRiddlesChoiceHeading";
    fitText(heading, w - 40, HeadingHeight - 8, 14);

    engine::TableViewOptions o;
    o.width = w - 32;
    o.height = tableH;
    o.left = cx - o.width / 2;
    o.top = top + 12 + HeadingHeight;
    o.isBounceEnabled = false;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    engine::TableView& table = engine::newTableView(rt, view(), o);
    table.name = "usersRiddlesChoiceTable";
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::RowOptions ro;
        ro.rowHeight = RowHeight;
        ro.rowColor = engine::colors::Black.withAlpha(i % 2 == 0 ? 0.1f : 0.2f);
        ro.params = RowRef{shown_[i], static_cast<int>(i) + 1};
        table.insertRow(ro);
    }
    rt.scenes().setVariable(openFlag(), true);
}

void UsersRiddlesChoice::renderRow(engine::TableRow& row) {
    const auto* ref = std::any_cast<RowRef>(&row.params);
    const std::vector<users::ChoiceElement>& list = record_.choices(kind_);
    if (!ref || ref->element >= list.size() || !list[ref->element].value) return;
    const users::ChoiceElement& element = list[ref->element];
    engine::Display& display = runtime().display();
    const std::string n = std::to_string(ref->shown);
    const double y = row.rowHeight() / 2;

    engine::TextOptions t;
    t.x = 14;
    t.y = y;
    t.fontSize = 22;
    engine::TextEngine& te = display.textEngine();
    const double room = row.rowWidth() - 14 - BoxSize - 24;
    t.text = play::shortenToFit(*element.value, room, [&](const std::string& s) {
        return te.layout(s, engine::TextStyle{t.font, t.fontSize}, 0, engine::Align::Left)->size.width;
    });
    engine::Text& text = display.newText(row, t);
    text.anchorX = 0;
    text.name = "usersRiddlesChoiceText" + n;

    engine::SwitchOptions so;
    so.id = "usersRiddlesChoiceCheckbox" + n;
    so.x = row.rowWidth() - 12 - BoxSize / 2;
    so.y = y;
    so.width = so.height = BoxSize;
    so.sheet = checkboxSheet();
    so.frameOff = 1;
    so.frameOn = 2;
    so.initialSwitchState = element.choice;
    const std::size_t place = ref->element;
    so.onPress = [this, place](const engine::SwitchEvent& e) { flip(place, e.isOn); };
    engine::newSwitch(runtime(), row, so).name = so.id;
}

void UsersRiddlesChoice::flip(std::size_t element, bool on) {
    std::vector<users::ChoiceElement>& list = record_.choices(kind_);
    if (element >= list.size()) return;
    list[element].choice = on;
    const users::UsersRiddlesFiles files(runtime().files(), app_.calendar);
    if (!files.saveFilters(record_)) engine::log::warn("usersRiddles: the filters record could not be written");
}

void UsersRiddlesChoice::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    engine::SceneManager& scenes = runtime().scenes();
    if (kind_ == users::ChoiceKind::Languages)
        handBack<UsersRiddlesLanguagesHandler>(scenes, openFlag(), [](UsersRiddlesLanguagesHandler& h) { h.sceneUsersRiddlesLanguagesHandler(); });
    else
        handBack<UsersRiddlesAuthorsHandler>(scenes, openFlag(), [](UsersRiddlesAuthorsHandler& h) { h.sceneUsersRiddlesAuthorsHandler(); });
}
