#include "excludeFiles/apk/scenes/usersRiddlesChoiceLang.hpp"
#include "config.hpp"

#include "excludeFiles/apk/lib/usersRiddlesLangs.hpp"
#include "lib/appContext.hpp"
#include "lib/dialogs/framedPanel.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/usersRiddlesFiles.hpp"
#include "scenes/usersRiddlesHandlers.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>
#include <engine/widget_table.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr double RowHeight = 44;
constexpr double PanelWidth = 260;
constexpr double Padding = 14;

struct RowRef {
    std::size_t code = 0;  // place in the code list
};

}  // namespace

void UsersRiddlesChoiceLang::open(engine::SceneManager& scenes, std::size_t id) {
    showFreshOverlay(scenes, Name, UsersRiddlesChoiceLangParams{id});
}

void UsersRiddlesChoiceLang::create(const std::any& params) {
    if (const auto* p = std::any_cast<UsersRiddlesChoiceLangParams>(&params)) id_ = p->id;
    choice_ = false;
    engine::Runtime& rt = runtime();
    engine::Display& display = rt.display();
    const engine::ScreenBounds& s = rt.screen();

    engine::RectObject& dim = newDimLayer(display, view(), s, "usersRiddlesChoiceLangBackground");
    dim.removeListeners();
    dim.addTouchListener([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) close();
        return true;
    });
    dim.addTapListener([](const engine::TouchEvent&) { return true; });

    const double cx = (s.minX + s.maxX) / 2, cy = (s.minY + s.maxY) / 2;
    const double listHeight = static_cast<double>(console::UsersRiddlesLangs.size()) * RowHeight;
    const double tableH = std::min(listHeight, s.height() - 40 - 2 * Padding);
    const double w = std::min(PanelWidth, s.width() - 40);
    engine::RectObject& panel = newRingedPanel(display, view(), cx, cy, w, tableH + 2 * Padding, "usersRiddlesChoiceLang");
    panel.addTouchListener([](const engine::TouchEvent&) { return true; });

    engine::TableViewOptions o;
    o.width = w - 2 * Padding;
    o.height = tableH;
    o.left = cx - o.width / 2;
    o.top = cy - tableH / 2;
    o.isBounceEnabled = false;
    o.rowTouchDelayMs = 0;
    o.onRowRender = [this](engine::TableRow& row) { renderRow(row); };
    o.onRowTouch = [this](const engine::RowTouchEvent& e) { onRowTouch(e); };
    engine::TableView& table = engine::newTableView(rt, view(), o);
    table.name = "usersRiddlesChoiceLangTable";
    for (std::size_t i = 0; i < console::UsersRiddlesLangs.size(); ++i) {
        engine::RowOptions ro;
        ro.rowHeight = RowHeight;
        ro.rowColor = engine::colors::Black.withAlpha(i % 2 == 0 ? 0.1f : 0.2f);
        ro.params = RowRef{i};
        table.insertRow(ro);
    }
    rt.scenes().setVariable(OpenFlag, true);
}

void UsersRiddlesChoiceLang::renderRow(engine::TableRow& row) {
    const auto* ref = std::any_cast<RowRef>(&row.params);
    if (!ref || ref->code >= console::UsersRiddlesLangs.size()) return;
    engine::TextOptions t;
    t.text = std::string(console::UsersRiddlesLangs[ref->code]);
    t.x = 14;
    t.y = row.rowHeight() / 2;
    t.fontSize = 22;
    engine::Text& text = runtime().display().newText(row, t);
    text.anchorX = 0;
    text.name = "usersRiddlesChoiceLangCode_" + t.text;
}

void UsersRiddlesChoiceLang::onRowTouch(const engine::RowTouchEvent& e) {
    // Only a release chooses; a press or a swipe does nothing.
    if (e.phase != engine::RowPhase::Release || !e.row || closing_) return;
    const auto* ref = std::any_cast<RowRef>(&e.row->params);
    if (!ref || ref->code >= console::UsersRiddlesLangs.size()) return;
    const std::string code(console::UsersRiddlesLangs[ref->code]);
    const users::UsersRiddlesFiles files(runtime().files(), app_.calendar);
    if (auto written = files.setLanguage(id_, code); written) {
        engine::log::info("usersRiddlesChoiceLang: entry " + std::to_string(id_) + " is now \"" + code + "\"");
        choice_ = true;
    } else {
        engine::log::warn("usersRiddlesChoiceLang: " + written.error() + "; nothing written");
    }
    close();
}

void UsersRiddlesChoiceLang::close() {
    if (closing_) return;
    closing_ = true;
    runtime().scenes().hideOverlay(engine::SceneEffect::Fade, config::SceneFadeMs);
}

void UsersRiddlesChoiceLang::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Will) return;
    engine::SceneManager& scenes = runtime().scenes();
    if (!choice_) {
        scenes.setVariable(OpenFlag, false);
        return;
    }
    handBack<UsersRiddlesChoiceLangHandler>(scenes, OpenFlag,
                                            [](UsersRiddlesChoiceLangHandler& h) { h.sceneUsersRiddlesChoiceLangHandler(); });
}
