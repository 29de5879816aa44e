// The writer's sheet for one riddle: topic, title, introduction, categories
// with their values and the phrasing that names them, the facts the model
// maker must meet, and, once made, the model itself. README.md describes the
// format.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/riddles/RiddleModel.hpp"
#include "lib/riddles/Result.hpp"

namespace riddlemake {

// How a sentence names one value, or all values of a category ("#value"
// standing for the value's running-text form).
struct Phrasing {
    std::vector<std::string> nouns;  // names the one who has the value, as subject or object
    std::vector<std::string> is;     // says that someone has the value
    std::string isNot;               // says that someone has not
};

struct SheetValue {
    std::string name;         // as the category table stores it
    std::string text;         // as running text writes it (default: name)
    std::optional<Phrasing> phrasing;  // replaces the category's wording for this value
};

struct SheetCategory {
    std::string title;
    std::array<SheetValue, 5> values;        // value 1 first: by the canonical solution value v stands in place v
    std::optional<std::array<int, 5>> index; // chooser order (indexes 2..6 of values 1..5)
    Phrasing phrasing;
    std::optional<std::string> question;     // the question about a value of this category ("#value")
    std::optional<std::string> placeNoun;    // where the value names the place itself: "the #value cottage"
    bool possessive = true;                  // a bare value takes "'s" well ("Rosa's"; not "Red Herrings's")
};

// How the places (houses, berths, stalls) are spoken of.
struct Place {
    std::string noun = "house";
    std::string nounPlural = "houses";
    std::string verb = "lives";        // being at a place, said of one
    std::string verbPlural = "live";   // said of two
    std::string verbBase = "live";     // after "does"
    std::string in = "in";             // before "the third house"
    std::string subject = "person";    // what one place holds
    std::string stands = "stands";     // said of a place itself ("the blue cottage stands ...")
    bool inverted = true;              // "In the third house lives ..." reads well
    bool compass = false;              // the places run from west (place 1) to east: sides are "west" and "east"
};

struct Sheet {
    std::string language = "en";
    int number = 0;
    std::string topic;
    std::optional<std::string> title;
    std::string introduction;
    std::string questionHeading = "Question:";
    std::string hintsHeading = "Hints:";
    Place place;
    std::array<SheetCategory, 5> categories;
    nlohmann::ordered_json facts = nlohmann::ordered_json::object();  // for the model maker
    std::optional<riddles::RiddleModel> model;
    std::map<int, std::string> hints;  // hand-polished sentences by hint number
    std::optional<std::string> question;
    std::optional<std::string> videoTutorialURL;
    bool generateTexts = true;
    unsigned seed = 0;
    nlohmann::ordered_json raw;
};

riddles::Result<Sheet> decodeSheet(const nlohmann::ordered_json& json);

// The sheet with its model stored after "facts" (or at the end), so that
// later runs rebuild the same riddle.
nlohmann::ordered_json withModel(const nlohmann::ordered_json& sheet, const riddles::RiddleModel& model);

}  // namespace riddlemake
