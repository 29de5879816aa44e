#include "lib/play/symbolicHint.hpp"

#include "lib/riddles/Items.hpp"

namespace play {

using riddles::Action;

namespace {

std::string signs(char sign, int count) { return std::string(static_cast<std::size_t>(count), sign); }

}  // namespace

std::string symbolicNotation(const riddles::Condition& c, const riddles::CategoryTable& table) {
    if (c.action == Action::Question) return {};
    const std::string a = riddles::resolveItem(table, c.attribute1, c.value1).name;
    if (c.action == Action::OneHouse) return a + " = #" + std::to_string(c.value2);
    if (c.action == Action::OneHouseNot) return a + " =<> #" + std::to_string(c.value2);
    const std::string b = riddles::resolveItem(table, c.attribute2, c.value2).name;
    switch (c.action) {
        case Action::Inside: return a + " ^ " + b;
        case Action::InsideNot: return a + " ^<> " + b;
        case Action::Near: return a + " <..> " + b;
        default: break;
    }
    const int offset = riddles::directionOffset(c.action);  // h(B) - h(A)
    if (offset < 0) return b + " " + signs('<', -offset) + " " + a;
    return a + " " + signs('>', offset) + " " + b;
}

std::string formatSymbolicHint(std::span<const riddles::Condition> conditions, const riddles::CategoryTable& table,
                               int& cursor) {
    if (cursor < 1) cursor = 1;
    while (cursor <= static_cast<int>(conditions.size()) &&
           conditions[static_cast<std::size_t>(cursor - 1)].action == Action::Question)
        ++cursor;
    if (cursor > static_cast<int>(conditions.size())) return {};
    return symbolicNotation(conditions[static_cast<std::size_t>(cursor - 1)], table);
}

}  // namespace play
