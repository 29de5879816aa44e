#include "lib/play/boardState.hpp"

#include <cstdio>

namespace play {

using riddles::Failure;
using riddles::Result;

void BoardState::fillEmptyLists() {
    if (mas_index.empty()) mas_index.assign(CellCount, 1);
    if (disableValueList.empty()) disableValueList.assign(CellCount, DisableFlags{});
}

Cells BoardState::cells() const {
    Cells out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = mas_index.at(i);
    return out;
}

namespace {

std::optional<std::string> readMasIndex(const Json& object, BoardForm form, std::vector<int>& out) {
    auto it = object.find("mas_index");
    if (it == object.end()) return "mas_index is missing";
    if (!it->is_array()) return "mas_index is not a list";
    if (it->empty() && form == BoardForm::MaybeEmpty) return std::nullopt;
    if (it->size() != CellCount) return "mas_index has " + std::to_string(it->size()) + " entries, not 25";
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& v = (*it)[i];
        if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > ChooserSize)
            return "mas_index entry " + std::to_string(i + 1) + " is not a chooser index 1..6";
        out.push_back(v.get<int>());
    }
    return std::nullopt;
}

std::optional<std::string> readRiddleList(const Json& object, std::vector<RiddleListEntry>& out) {
    auto it = object.find("riddleList");
    if (it == object.end()) return std::nullopt;
    if (!it->is_array()) return "riddleList is not a list";
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        const std::string where = "riddleList entry " + std::to_string(i + 1);
        if (!e.is_object()) return where + " is not an object";
        RiddleListEntry entry;
        auto cb = e.find("checkbox");
        if (cb == e.end() || !cb->is_boolean()) return where + ": checkbox is not true or false";
        entry.checkbox = cb->get<bool>();
        auto ck = e.find("check");
        if (ck != e.end()) {
            if (!ck->is_boolean()) return where + ": check is not true or false";
            entry.check = ck->get<bool>();
        }
        auto mark = e.find("checkImageRect");
        if (mark != e.end()) {
            if (!mark->is_number_integer() || mark->get<long long>() < 1 || mark->get<long long>() > 4)
                return where + ": checkImageRect is not a hint mark 1..4";
            entry.checkImageRect = mark->get<int>();
        }
        out.push_back(entry);
    }
    return std::nullopt;
}

std::optional<std::string> readDisableValueList(const Json& object, std::size_t cells, std::vector<DisableFlags>& out) {
    auto it = object.find("disableValueList");
    if (it == object.end()) return std::nullopt;
    if (!it->is_array()) return "disableValueList is not a list";
    if (it->empty()) return std::nullopt;
    if (it->size() != CellCount) return "disableValueList has " + std::to_string(it->size()) + " entries, not 25";
    if (cells == 0) return "disableValueList is filled while mas_index is empty";
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& flags = (*it)[i];
        const std::string where = "disableValueList entry " + std::to_string(i + 1);
        if (!flags.is_array() || flags.size() != ChooserSize) return where + " is not a list of six flags";
        DisableFlags f{};
        for (std::size_t k = 0; k < f.size(); ++k) {
            if (!flags[k].is_boolean()) return where + ": flag " + std::to_string(k + 1) + " is not true or false";
            f[k] = flags[k].get<bool>();
        }
        f[0] = false;  // the placeholder is never struck out
        out.push_back(f);
    }
    return std::nullopt;
}

}  // namespace

Result<BoardState> decodeBoardState(const Json& object, BoardForm form) {
    if (!object.is_object()) return Failure{"the board is not an object"};
    BoardState board;
    if (auto p = readMasIndex(object, form, board.mas_index)) return Failure{*p};
    if (auto p = readRiddleList(object, board.riddleList)) return Failure{*p};
    if (auto p = readDisableValueList(object, board.mas_index.size(), board.disableValueList)) return Failure{*p};
    return board;
}

void encodeBoardState(const BoardState& board, Json& object) {
    Json mas = Json::array();
    for (int v : board.mas_index) mas.push_back(v);
    Json list = Json::array();
    for (const auto& e : board.riddleList)
        list.push_back(Json{{"checkbox", e.checkbox}, {"check", e.check}, {"checkImageRect", e.checkImageRect}});
    Json disabled = Json::array();
    for (const auto& flags : board.disableValueList) {
        Json f = Json::array();
        for (bool b : flags) f.push_back(b);
        disabled.push_back(std::move(f));
    }
    object["mas_index"] = std::move(mas);
    object["riddleList"] = std::move(list);
    object["disableValueList"] = std::move(disabled);
}

bool boardFitsRiddle(const BoardState& board, const std::vector<bool>& hintRowFlags) {
    if (board.riddleList.size() > hintRowFlags.size()) return false;
    for (std::size_t i = 0; i < board.riddleList.size(); ++i)
        if (board.riddleList[i].checkbox != hintRowFlags[i]) return false;
    return true;
}

Result<SavedBoardRecord> decodeSavedBoardRecord(const Json& object) {
    if (!object.is_object()) return Failure{"the saved board is not an object"};
    auto level = object.find("level");
    if (level == object.end()) return Failure{"level is missing"};
    auto key = LevelKey::fromJson(*level);
    if (!key) return Failure{"level is neither a riddle number nor a users' riddle hash"};
    auto board = decodeBoardState(object, BoardForm::Filled);
    if (!board) return Failure{board.error()};
    SavedBoardRecord record{*key, std::move(board).value(), 0, ""};
    if (auto t = object.find("timeLevel"); t != object.end()) {
        if (!t->is_number_integer() || t->get<long long>() < 0 || t->get<long long>() > 1000000000LL)
            return Failure{"timeLevel is not a number of seconds"};
        record.timeLevel = t->get<int>();
    }
    if (auto d = object.find("date"); d != object.end()) {
        if (!d->is_string()) return Failure{"date is not a text"};
        record.date = d->get<std::string>();
    }
    return record;
}

void overwriteSavedBoardRecord(const SavedBoardRecord& record, Json& object) {
    if (!object.is_object()) object = Json::object();
    object["level"] = record.level.toJson();
    Json board = Json::object();
    encodeBoardState(record.board, board);
    object["mas_index"] = std::move(board["mas_index"]);
    object["riddleList"] = std::move(board["riddleList"]);
    object["timeLevel"] = record.timeLevel;
    object["date"] = record.date;
    object["disableValueList"] = std::move(board["disableValueList"]);
}

Json encodeSavedBoardRecord(const SavedBoardRecord& record) {
    Json object = Json::object();
    overwriteSavedBoardRecord(record, object);
    return object;
}

std::string formatSaveDate(int year, int month, int day, int hour, int minute, int second) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    return text;
}

}  // namespace play
