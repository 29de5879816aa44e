#include "lib/dialogs/dialogs.hpp"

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
    status_ = Status::None;
    if (sceneManager_) sceneManager_->setVariable("showDialog", false);
}

Json Dialogs::checkedStatistics(const std::optional<Json>& loaded) {
    Json fresh = Json{{"status", "idle"}, {"table", Json::array()}};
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
    Json record = checkedStatistics(utility_.loadTable(StatisticsFile));
    const std::string status = record["status"].get<std::string>();
    if (status != "leave" && status != "rateMax" && status != "rateGood") {
        addStatistic(record["table"], calendar_.localTime());
        outDeadRecords(record["table"]);
    }
    utility_.saveTable(record, StatisticsFile);
}
