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
#include "contentcheck/RiddleFacts.hpp"
#include "lib/riddles/Result.hpp"

namespace usersriddles {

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
    // The sentence patterns a sheet in another language than English writes
    // by hand under `generateTexts` (in English the realiser makes them).
    std::optional<nlohmann::ordered_json> patterns;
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

// The users' riddle file: the record with hash, author and version added,
// and the sheet's hand-written sentence patterns where it has them.
nlohmann::ordered_json usersRiddleFile(const nlohmann::ordered_json& record, const UsersPart& part, const std::string& hash);

// The list entry in its stored key order. An entry with an edit link points
// at `editUrl`, the maker's home page of the installation settings: the only
// address of the maker's site the program knows to exist.
nlohmann::ordered_json listEntry(const UsersPart& part, const std::string& hash, const std::string& editUrl);

// Everything wrong with a record's sentence patterns, so that a users' riddle
// can lend its sentences to a symbolic riddle: `flagGenerateTexts` true, a
// `patternNot`, all four phrases of each side, one `insides` pattern for each
// of the 10 pairs of different categories and one `directions` pattern for
// each of the 15 pairs with v1 not above v2 (each pair once), five
// `oneHouses` and five `questions` patterns, the c-th for category c; each
// pattern with exactly the placeholders of its kind ("#value1", "#value2",
// "#not " or "#direction"; a question "#value1" alone), and every sentence
// the builder makes from them free of placeholders. Empty when complete.
std::vector<std::string> sentencePatternProblems(const riddles::SentencePatterns& patterns, const riddles::CategoryTable& table);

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
