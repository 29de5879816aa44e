// A users' riddle sheet: a riddlemake sheet (README.md of riddlemake) with
// the users' riddle's own keys, from which the users' riddle file and its
// list entry are made.
//
// Users' riddles are hand-made ("head" models), each with its own title, and
// may be written in any content language. A sheet in a language other than
// English words every hint and the question itself, since the realiser writes
// English only; its category phrasing may then be left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sheet.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/RiddleFacts.hpp"
#include "lib/riddles/Result.hpp"

namespace usersriddles {

// Where an edit link of a users' riddle points: this prefix and the hash.
inline constexpr std::string_view EditUrlPrefix = "https://riddles.quillfens.example/edit/";

// The list entry's own keys, as the sheet holds them.
struct UsersPart {
    int number = 0;           // list number, 1..
    std::string lang;         // one of the twelve language ids
    std::string title;        // the whole title row and the list's title
    std::string author;       // the author's handle
    std::string version;      // "1", "2", ...
    std::optional<double> ratingAvg;  // 0..5
    std::optional<int> ratingQty;     // 0..
    bool editLink = false;    // whether the entry carries an edit_url
};

riddles::Result<UsersPart> decodeUsersPart(const nlohmann::ordered_json& sheet);

// The sheet as riddlemake reads it: the model facts completed with the
// users' riddle form ("head", numberRiddle = the list number) and, in a
// sheet of another language, neutral phrasing where the sheet gives none
// and no sentence patterns.
riddles::Result<nlohmann::ordered_json> riddlemakeSheet(const nlohmann::ordered_json& sheet, const UsersPart& part);

// The facts a users' riddle must meet: the library's general facts alone
// (no language or per-number rows, which describe the library).
riddles::Result<riddles::RiddleFacts> usersFacts(const nlohmann::ordered_json& libraryFacts);

// The users' riddle hash: MD5 of the author's handle, a line feed and the title.
std::string usersRiddleHash(const UsersPart& part);

// The users' riddle file: the record with hash, author and version added.
nlohmann::ordered_json usersRiddleFile(const nlohmann::ordered_json& record, const UsersPart& part, const std::string& hash);

// The list entry in its stored key order.
nlohmann::ordered_json listEntry(const UsersPart& part, const std::string& hash);

// Everything wrong with a users' riddle file made from `sheet`: it must decode
// as a users' riddle file, have exactly one solution that reasoning reaches,
// 14 to 18 hint rows numbered from 01, no question item in any hint, and, in
// a language other than English, every hint and the question written in the
// sheet. Empty when the file may ship.
std::vector<std::string> fileProblems(const nlohmann::ordered_json& file, const riddlemake::Sheet& sheet);

// One line that says what a condition states, with the value names of the
// table: the gloss against which a hand-written sentence is read.
std::string describeCondition(const riddles::Condition& condition, const riddles::CategoryTable& table);

}  // namespace usersriddles
