#include "lib/usersRiddlesList.hpp"

#include "lib/riddles/RiddleCodec.hpp"
#include "lib/timers/timers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace users {

using engine::Json;

namespace {

std::optional<std::string> text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A stored list number: a whole number a level key can hold.
std::optional<long long> listNumber(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto n = value.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(play::LevelKey::MaxNumber)) return std::nullopt;
        return static_cast<long long>(n);
    }
    const long long n = value.get<long long>();
    if (n < 0 || n > play::LevelKey::MaxNumber) return std::nullopt;
    return n;
}

std::string where(std::size_t position) { return "list entry " + std::to_string(position); }

}  // namespace

DecodedList decodeList(const Json& list) {
    DecodedList out;
    if (!list.is_array()) {
        if (!list.is_null()) out.problems.push_back("the list is not a JSON list");
        return out;
    }
    // Every entry takes its file place when the first one has no number.
    const bool byPlace = list.empty() || !list[0].is_object() || !list[0].contains("number");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        const std::size_t place = i + 1;
        if (!e.is_object()) {
            out.problems.push_back(where(place) + " is not an object; skipped");
            continue;
        }
        ListEntry entry;
        auto hash = text(e, "hash");
        if (!hash || !riddles::isUsersRiddleHash(*hash)) {
            out.problems.push_back(where(place) + ": hash is not 32 lower-case hexadecimal characters; skipped");
            continue;
        }
        entry.hash = *hash;
        auto lang = text(e, "lang");
        auto title = text(e, "title");
        auto author = text(e, "author");
        if (!lang || !title || !author) {
            out.problems.push_back(where(place) + " (" + entry.hash + "): lang, title or author is not a text; skipped");
            continue;
        }
        entry.lang = *lang;
        entry.title = *title;
        entry.author = *author;
        if (auto v = e.find("version"); v != e.end()) {
            if (v->is_string()) entry.version = v->get<std::string>();
            else if (v->is_number()) entry.version = formatNumber(v->get<double>());
            else out.problems.push_back(where(place) + " (" + entry.hash + "): version is not a text; shown empty");
        }
        entry.number = static_cast<long long>(place);
        entry.place = place;
        if (!byPlace) {
            if (auto n = e.find("number"); n != e.end()) {
                if (auto number = listNumber(*n)) entry.number = *number;
                else out.problems.push_back(where(place) + " (" + entry.hash + "): number is not a whole number from 0; its place is used");
            }
        }
        if (auto u = e.find("edit_url"); u != e.end()) {
            if (u->is_string()) entry.edit_url = u->get<std::string>();
            else out.problems.push_back(where(place) + " (" + entry.hash + "): edit_url is not a text; ignored");
        }
        if (auto a = e.find("rating_avg"); a != e.end()) {
            if (a->is_number() && a->get<double>() >= 0 && a->get<double>() <= 5) entry.rating_avg = a->get<double>();
            else out.problems.push_back(where(place) + " (" + entry.hash + "): rating_avg is not a number from 0 to 5; counted as 0");
        }
        if (auto q = e.find("rating_qty"); q != e.end()) {
            if (auto count = listNumber(*q)) entry.rating_qty = *count;
            else out.problems.push_back(where(place) + " (" + entry.hash + "): rating_qty is not a whole number from 0; counted as 0");
        }
        if (auto l = e.find("level"); l != e.end()) entry.level = *l;
        if (auto s = e.find("status"); s != e.end()) entry.status = *s;
        out.entries.push_back(std::move(entry));
    }
    return out;
}

// --- Filters record -------------------------------------------------------------

ChoiceKeys choiceKeys(ChoiceKind kind) {
    return kind == ChoiceKind::Languages ? ChoiceKeys{"languages", "lang"} : ChoiceKeys{"authors", "author"};
}

SortOrder sortOrderOf(const Json& sortList) {
    if (sortList.is_number_integer()) {
        switch (sortList.get<long long>()) {
            case 1: return SortOrder::NumberAscending;
            case 2: return SortOrder::NumberDescending;
            case 3: return SortOrder::RatingAscending;
            case 4: return SortOrder::RatingDescending;
            default: return SortOrder::FileOrder;
        }
    }
    if (sortList.is_string()) {
        const std::string s = sortList.get<std::string>();
        if (s == "numberDown") return SortOrder::NumberAscending;
        if (s == "numberUp") return SortOrder::NumberDescending;
        if (s == "ratingDown") return SortOrder::RatingAscending;
        if (s == "ratingUp") return SortOrder::RatingDescending;
    }
    return SortOrder::FileOrder;
}

const char* radioId(int index) {
    static const char* const Ids[] = {"numberUp", "numberDown", "ratingUp", "ratingDown"};
    return index >= 1 && index <= 4 ? Ids[index - 1] : "";
}

int radioIndexOf(const Json& sortList) {
    if (sortList.is_number_integer()) {
        const long long code = sortList.get<long long>();
        return code >= 1 && code <= 4 ? static_cast<int>(code) : 0;
    }
    if (sortList.is_string())
        for (int i = 1; i <= 4; ++i)
            if (sortList.get<std::string>() == radioId(i)) return i;
    return 0;
}

FiltersRecord FiltersRecord::defaults() {
    FiltersRecord r;
    r.languages.emplace();
    r.authors.emplace();
    r.hideComplited = false;
    r.showOnlyMyRiddle = false;
    r.sortList = Json(1);
    return r;
}

std::vector<ChoiceElement>& FiltersRecord::choices(ChoiceKind kind) {
    auto& list = kind == ChoiceKind::Languages ? languages : authors;
    if (!list) list.emplace();
    return *list;
}

const std::vector<ChoiceElement>* FiltersRecord::choiceList(ChoiceKind kind) const {
    const auto& list = kind == ChoiceKind::Languages ? languages : authors;
    return list ? &*list : nullptr;
}

SortOrder FiltersRecord::order() const { return sortOrderOf(sortList.value_or(Json(1))); }

namespace {

std::optional<std::vector<ChoiceElement>> decodeChoices(const Json& object, ChoiceKind kind,
                                                        std::vector<std::string>& problems) {
    const ChoiceKeys keys = choiceKeys(kind);
    auto it = object.find(keys.list);
    if (it == object.end()) return std::nullopt;
    if (!it->is_array()) {
        problems.push_back(std::string(keys.list) + " is not a list; read as empty");
        return std::nullopt;
    }
    std::vector<ChoiceElement> out;
    for (const Json& e : *it) {
        ChoiceElement element;
        element.raw = e;
        if (e.is_object()) {
            element.value = text(e, keys.value);
            auto c = e.find("choice");
            element.choice = c != e.end() && c->is_boolean() && c->get<bool>();
        }
        if (!element.value)
            problems.push_back(std::string(keys.list) + ": an element without a text " + keys.value + " is kept but not used");
        out.push_back(std::move(element));
    }
    return out;
}

std::optional<bool> decodeFlag(const Json& object, const char* key, std::vector<std::string>& problems) {
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (!it->is_boolean()) {
        problems.push_back(std::string(key) + " is not true or false; read as false");
        return std::nullopt;
    }
    return it->get<bool>();
}

Json encodeChoices(const std::vector<ChoiceElement>& list, ChoiceKind kind) {
    const ChoiceKeys keys = choiceKeys(kind);
    Json out = Json::array();
    for (const ChoiceElement& e : list) {
        Json element = e.raw;
        if (e.value) {
            if (!element.is_object()) element = Json::object();
            element[keys.value] = *e.value;
            element["choice"] = e.choice;
        }
        out.push_back(std::move(element));
    }
    return out;
}

}  // namespace

FiltersRecord decodeFilters(const Json& object, std::vector<std::string>& problems) {
    FiltersRecord r;
    if (!object.is_object()) {
        problems.push_back("the filters record is not an object; read as empty");
        return r;
    }
    r.raw = object;
    r.languages = decodeChoices(object, ChoiceKind::Languages, problems);
    r.authors = decodeChoices(object, ChoiceKind::Authors, problems);
    r.hideComplited = decodeFlag(object, "hideComplited", problems);
    r.showOnlyMyRiddle = decodeFlag(object, "showOnlyMyRiddle", problems);
    if (auto it = object.find("sortList"); it != object.end()) r.sortList = *it;
    return r;
}

Json encodeFilters(const FiltersRecord& r) {
    // Stored keys keep their places; keys new to the file follow in this order.
    Json out = r.raw.is_object() ? r.raw : Json::object();
    if (r.languages) out["languages"] = encodeChoices(*r.languages, ChoiceKind::Languages);
    if (r.authors) out["authors"] = encodeChoices(*r.authors, ChoiceKind::Authors);
    if (r.hideComplited) out["hideComplited"] = *r.hideComplited;
    if (r.showOnlyMyRiddle) out["showOnlyMyRiddle"] = *r.showOnlyMyRiddle;
    if (r.sortList) out["sortList"] = *r.sortList;
    return out;
}

bool passes(const std::vector<ChoiceElement>* list, const std::string& value) {
    if (!list || list->empty()) return true;
    for (const ChoiceElement& e : *list)
        if (e.value && *e.value == value) return e.choice;
    return false;
}

int fillChoices(std::vector<ChoiceElement>& list, const std::vector<std::string>& values) {
    int added = 0;
    for (const std::string& v : values) {
        const bool held = std::any_of(list.begin(), list.end(), [&](const ChoiceElement& e) { return e.value == v; });
        if (held) continue;
        list.push_back({v, true, Json::object()});
        ++added;
    }
    return added;
}

// --- Time records -------------------------------------------------------------

std::vector<play::TimeRecord> decodeTimeLevels(const Json& settings) {
    std::vector<play::TimeRecord> out;
    if (!settings.is_object()) return out;
    auto list = settings.find("timeLevels");
    if (list == settings.end() || !list->is_array()) return out;
    for (const Json& e : *list)
        if (auto r = play::decodeTimeRecord(e)) out.push_back(*r);
    return out;
}

std::optional<play::TimeRecord> findTime(const std::vector<play::TimeRecord>& times, const ListEntry& entry) {
    const auto number = play::LevelKey::number(entry.number);
    const auto hash = play::LevelKey::hash(entry.hash);
    for (const play::TimeRecord& t : times)
        if ((number && t.level == *number) || (hash && t.level == *hash)) return t;
    return std::nullopt;
}

// --- Rows -----------------------------------------------------------------------

std::string formatNumber(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

namespace {

void sortEntries(std::vector<ListEntry>& entries, SortOrder order) {
    auto byNumber = [](const ListEntry& a, const ListEntry& b) { return a.number < b.number; };
    auto byRating = [](const ListEntry& a, const ListEntry& b) {
        if (a.rating_avg != b.rating_avg) return a.rating_avg < b.rating_avg;
        return a.rating_qty < b.rating_qty;
    };
    switch (order) {
        case SortOrder::FileOrder: return;
        case SortOrder::NumberAscending: std::stable_sort(entries.begin(), entries.end(), byNumber); return;
        case SortOrder::NumberDescending:
            std::stable_sort(entries.begin(), entries.end(), [&](const ListEntry& a, const ListEntry& b) { return byNumber(b, a); });
            return;
        case SortOrder::RatingAscending: std::stable_sort(entries.begin(), entries.end(), byRating); return;
        case SortOrder::RatingDescending:
            std::stable_sort(entries.begin(), entries.end(), [&](const ListEntry& a, const ListEntry& b) { return byRating(b, a); });
            return;
    }
}

}  // namespace

std::vector<ListRow> buildRows(std::vector<ListEntry> entries, const FiltersRecord& filters,
                               const std::vector<play::TimeRecord>& times) {
    sortEntries(entries, filters.order());
    std::vector<ListRow> rows;
    for (ListEntry& e : entries) {
        const std::optional<play::TimeRecord> time = findTime(times, e);
        const bool complited = time && time->complited;
        if (filters.hidesComplited() && complited) continue;
        if (!passes(filters.choiceList(ChoiceKind::Languages), e.lang)) continue;
        if (!passes(filters.choiceList(ChoiceKind::Authors), e.author)) continue;
        ListRow row;
        row.seconds = time ? time->seconds : 0;
        row.complited = complited;
        row.timeText = formatClockText(row.seconds);
        row.zebraAlpha = rows.size() % 2 == 0 ? 0.1 : 0.2;
        row.ratingText = formatNumber(e.rating_avg) + " / " + std::to_string(e.rating_qty);
        row.starsCut = StarsPictureStar * e.rating_avg;
        row.starsWidth = StarsStripStar * e.rating_avg;
        row.entry = std::move(e);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace users
