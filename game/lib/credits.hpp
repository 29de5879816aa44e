// What the credits screen shows: one row per name of every credit record of
// the UI text table (`sceneCredits` / `translateds`), the record's label on
// the row of its first name, open translator slots in place of empty names,
// and the riddle numbers each content language holds written before the
// names that ask for them; and the motion of the thanks text.
#pragma once

#include <engine/geometry.hpp>
#include <engine/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace credits {

// Written in a stored name where the numbers of the riddles that the
// record's language holds belong: "(1-331)" for English today. A language
// that holds none drops the token and the blank after it.
inline constexpr std::string_view RiddlesToken = "#riddles#";

struct Row {
    enum class Kind { Name, Link, OpenSlot };
    std::string label;  // the record's label on its first row, else empty
    std::string text;   // the name as shown, or the invitation of an open slot
    Kind kind = Kind::Name;
    std::string lang;  // the record's language id ("--" for any other language)
    std::string link;  // Link rows only
};

// Riddle numbers by content language, ascending, from the names of the
// riddle library's files ("riddle_<lang>_<n>.json"); other names are passed over.
using Holdings = std::map<std::string, std::vector<int>>;
Holdings riddleHoldings(const std::vector<std::string>& fileNames);

// Runs of consecutive numbers: "1-331", "1-33, 40, 42-45"; "" for none.
std::string rangesText(const std::vector<int>& ascending);

// The stored name with the token replaced by "(ranges)".
std::string creditName(std::string_view stored, const std::string& ranges);

// The rows of the credit records, in order. Records or names that are not of
// their form are passed over. A name with a `link` is a link row; an empty
// name is an open slot showing `openSlotText`.
std::vector<Row> creditRows(const engine::Json& translateds, const std::string& openSlotText, const Holdings& holdings);

// The thanks text's offset from the screen centre `t` seconds after the
// screen began to show: once round an upright ellipse 20 wide and 200 high
// every 2 / 0.35 s, clockwise on screen, in whole units.
engine::Point thanksOffset(double t);
// The turn of the thanks text per displayed frame, degrees (counter-clockwise).
inline constexpr double ThanksTurnPerFrame = -0.2;

}  // namespace credits
