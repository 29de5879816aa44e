#include "lib/dialogs/dialogs.hpp"

#include "lib/keepAside.hpp"

#include "lib/dialogs/fitText.hpp"
#include "lib/dialogs/framedPanel.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <algorithm>

using engine::Json;

namespace {

int effectNumber(const std::variant<int, std::string>& effect) {
    if (const int* n = std::get_if<int>(&effect)) return *n;
    const std::string& name = std::get<std::string>(effect);
    if (name == "alpha") return 1;
    if (name == "up") return 2;
    if (name == "down") return 3;
    if (name == "left") return 4;
    if (name == "right") return 5;
    return 0;
}

bool isDayEntry(const Json& e) {
    if (!e.is_object()) return false;
    for (const char* k : {"year", "month", "day", "count"}) {
        if (!e.contains(k) || !e[k].is_number_integer()) return false;
    }
    const std::int64_t m = e["month"].get<std::int64_t>(), d = e["day"].get<std::int64_t>();
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

std::int64_t dateKey(const Json& e) {
    return e["year"].get<std::int64_t>() * 10000 + e["month"].get<std::int64_t>() * 100 + e["day"].get<std::int64_t>();
}

}  // namespace

engine::Group* Dialogs::dialog() const { return dialogAlive_.expired() ? nullptr : dialog_; }

engine::Group* Dialogs::beginDialog() {
    if (status_ != Status::None) return nullptr;
    status_ = Status::Show;
    engine::Display& display = runtime_.display();
    const engine::ScreenBounds& screen = runtime_.screen();
    engine::Group& group = display.newGroup(runtime_.topLayer());
    group.name = "dialog";
    // Takes every tap that reaches it, also where it is transparent.
    engine::RectObject& swallow = display.newRect(group, (screen.minX + screen.maxX) / 2,
                                                  (screen.minY + screen.maxY) / 2, screen.width(), screen.height());
    swallow.name = "dialogTapLayer";
    swallow.isVisible = false;
    swallow.isHitTestable = true;
    swallow.addTapListener([](const engine::TouchEvent&) { return true; });
    dialog_ = &group;
    dialogAlive_ = group.liveness();
    return &group;
}

void Dialogs::finishDialog(engine::SceneManager* sceneManager) {
    if (status_ != Status::Show) return;
    status_ = Status::Idle;
    if (sceneManager) {
        sceneManager_ = sceneManager;
        sceneManager->setVariable("showDialog", true);
    }
}

void Dialogs::hideDialog(HideDialogParams params) {
    if (status_ != Status::Idle) return;
    status_ = Status::Hide;
    engine::Group* group = dialog();
    if (!group) {
        finishHide();
        return;
    }
    const engine::ScreenBounds& screen = runtime_.screen();
    engine::TransitionParams t;
    t.time = std::max<std::int64_t>(0, params.time);
    switch (effectNumber(params.effect)) {
        case 1: t.alpha = 0; break;
        case 2: t.y = -group->contentHeight(); break;
        case 3: t.y = screen.contentHeight + group->contentHeight(); break;
        case 4: t.x = -group->contentWidth(); break;
        case 5: t.x = screen.contentWidth + group->contentWidth(); break;
        default: finishHide(); return;
    }
    if (t.time == 0) {
        finishHide();
        return;
    }
    t.onComplete = [this] { finishHide(); };
    runtime_.transitions().to(*group, std::move(t));
}

void Dialogs::finishHide() {
    if (engine::Group* group = dialog()) group->removeSelf();
    dialog_ = nullptr;
    dialogAlive_.reset();
    buttons_.clear();
    status_ = Status::None;
    if (sceneManager_) sceneManager_->setVariable("showDialog", false);
}

Dialogs::~Dialogs() {
    for (engine::TimerId id : waiting_) runtime_.timers().cancel(id);
}

engine::Group* Dialogs::showDialog(const ShowDialogParams& p) {
    engine::Group* group = beginDialog();
    if (!group) return nullptr;
    engine::Display& display = runtime_.display();
    const engine::ScreenBounds& screen = runtime_.screen();

    const double bx = p.backgroundX.value_or(screen.centerX), by = p.backgroundY.value_or(screen.centerY);
    const double bw = p.backgroundWidth.value_or(screen.contentWidth / 2);
    const double bh = p.backgroundHeight.value_or(screen.contentHeight / 2);
    newFramedPanel(display, *group, bx, by, bw, bh, "dialogBackground");
    display.newImage(*group, "lib/dialogs/res/background.png", bx, by, bw, bh).name = "dialogBackgroundImage";

    engine::TextOptions title;
    title.text = p.titleText;
    title.font = p.titleFont;
    title.fontSize = p.titleFontSize;
    title.color = p.titleColor;
    title.x = p.titleX.value_or(screen.centerX) + p.titleDeltaX;
    title.y = p.titleY.value_or(by - bh / 2 + p.titleFontSize / 2) + p.titleDeltaY;
    engine::Text& titleText = display.newText(*group, title);
    titleText.name = "dialogTitle";
    fitText(titleText, bw - 30, 0, 12);

    // The long text fills a box from its top; a text too long for the box is set smaller.
    const double lw = p.longWidth.value_or(bw - 50);
    const double lh = p.longHeight.value_or(bh - p.titleFontSize - 50);
    engine::TextOptions longText;
    longText.text = p.longText;
    longText.font = p.longFont;
    longText.fontSize = p.longFontSize;
    longText.color = p.longColor;
    longText.align = p.longAlign;
    longText.width = std::max(1.0, lw);
    longText.x = p.longX.value_or(screen.centerX) + p.longDeltaX;
    longText.y = p.longY.value_or(screen.centerY) + p.longDeltaY - lh / 2;
    engine::Text& txt = display.newText(*group, longText);
    txt.name = "dialogText";
    txt.anchorY = 0;
    if (lh > 0) fitText(txt, 0, lh, 12);

    for (ImageRectParams b : p.buttons) {
        if (!b.parent) b.parent = group;
        createImageRect(b);
    }
    finishDialog(p.sceneManager);
    return group;
}

bool Dialogs::requestDialog(std::function<void()> build) {
    switch (status_) {
        case Status::None:
            build();
            return true;
        case Status::Hide: {
            auto id = std::make_shared<engine::TimerId>(0);
            *id = runtime_.timers().performWithDelay(
                100,
                [this, id, build = std::move(build)](const engine::TimerEvent&) {
                    if (status_ != Status::None) return;
                    runtime_.timers().cancel(*id);
                    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), *id), waiting_.end());
                    build();
                },
                engine::Timers::Forever);
            waiting_.push_back(*id);
            return true;
        }
        case Status::Show:
        case Status::Idle:
            return false;
    }
    return false;
}

engine::Image& Dialogs::createImageRect(const ImageRectParams& p) {
    engine::Display& display = runtime_.display();
    const engine::ScreenBounds& screen = runtime_.screen();
    engine::Group& parent = p.parent ? *p.parent : display.newGroup(runtime_.topLayer());
    const double x = p.x.value_or(screen.centerX), y = p.y.value_or(screen.centerY);
    engine::Image& image = display.newImage(parent, p.filename, x, y, p.width, p.height);
    image.name = p.id;
    image.anchorX = 0;
    image.alpha = p.alpha;
    // A tap that the listener lets go on reaches the layer beneath, which swallows it.
    image.addTapListener([listener = p.listener](const engine::TouchEvent&) { return listener ? listener() : true; });
    KitButton b;
    b.id = p.id;
    b.image = &image;
    b.alive = image.liveness();
    if (p.name != "_") {
        engine::TextOptions label;
        label.text = p.name;
        label.font = p.Font;
        label.fontSize = p.FontSize;
        label.color = p.Color;
        label.x = x + p.width / 2;
        label.y = y;
        engine::Text& text = display.newText(parent, label);
        text.name = p.id + "Label";
        // A long translation is set smaller rather than spill over the button.
        fitText(text, p.width - 16, p.height, 10);
        b.label = &text;
    }
    applyFocus(b, p.focus);
    buttons_.push_back(std::move(b));
    return image;
}

void Dialogs::setFocusImageRect(const std::string& id) {
    for (KitButton& b : buttons_) applyFocus(b, b.id == id);
}

engine::Image* Dialogs::button(const std::string& id) const {
    for (const KitButton& b : buttons_) {
        if (b.id == id && !b.alive.expired()) return b.image;
    }
    return nullptr;
}

void Dialogs::applyFocus(KitButton& b, bool focus) {
    b.focus = focus;
    if (b.alive.expired()) return;
    b.image->brightness = focus ? FocusBrightness : 0;
}

Json Dialogs::removeStatistics() { return Json{{"status", "idle"}, {"table", Json::array()}}; }

std::int64_t Dialogs::getCountFromStatistics(const Json& record) {
    std::int64_t sum = 0;
    if (!record.is_object() || !record.contains("table") || !record["table"].is_array()) return 0;
    for (const Json& e : record["table"]) {
        if (e.is_object() && e.contains("count") && e["count"].is_number_integer()) sum += e["count"].get<std::int64_t>();
    }
    return sum;
}

Json Dialogs::checkedStatistics(const std::optional<Json>& loaded) {
    Json fresh = removeStatistics();
    if (!loaded) return fresh;
    const Json& r = *loaded;
    bool ok = r.is_object() && r.contains("status") && r["status"].is_string() && r.contains("table") &&
              r["table"].is_array() && std::all_of(r["table"].begin(), r["table"].end(), isDayEntry);
    if (!ok) {
        engine::log::warn("statistics.json is not a launch statistics record; counting starts afresh");
        return fresh;
    }
    return r;
}

void Dialogs::addStatistic(Json& table, const LocalTime& today) {
    for (Json& e : table) {
        if (e["year"] == today.year && e["month"] == today.month && e["day"] == today.day) {
            e["count"] = e["count"].get<std::int64_t>() + 1;
            return;
        }
    }
    table.push_back(Json{{"year", today.year}, {"month", today.month}, {"day", today.day}, {"count", 1}});
}

void Dialogs::sortStatistics(Json& table) {
    std::stable_sort(table.begin(), table.end(), [](const Json& a, const Json& b) { return dateKey(a) < dateKey(b); });
}

void Dialogs::outDeadRecords(Json& table, std::size_t keep) {
    sortStatistics(table);
    while (table.size() > keep) table.erase(table.begin());
}

void Dialogs::updateStatistic() {
    const std::optional<Json> loaded = utility_.loadTable(StatisticsFile);
    Json record = checkedStatistics(loaded);
    // What does not decode, or is no statistics record, is kept before the
    // fresh record replaces it.
    if (!loaded || record != *loaded)
        keepAsideAsUnreadable(runtime_.files(), calendar_, runtime_.files().documentsPath(StatisticsFile),
                              "statistics", "is not a launch statistics record");
    const std::string status = record["status"].get<std::string>();
    if (status != "leave" && status != "rateMax" && status != "rateGood") {
        addStatistic(record["table"], calendar_.localTime());
        outDeadRecords(record["table"]);
    }
    utility_.saveTable(record, StatisticsFile);
}
