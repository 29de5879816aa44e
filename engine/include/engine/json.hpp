// JSON values. Ordered objects keep the stored key order of every record.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

// Deepest nesting of objects and arrays a document may have. Every stored
// form of the program stays under ten levels; copying, comparing and writing
// a value recurse once per level, so a far deeper document (a damaged or
// hostile file) would end the program on its stack rather than fail to decode.
inline constexpr int MaxJsonDepth = 64;

// Parses `text`; nothing when it is not valid JSON or nests deeper than
// MaxJsonDepth.
inline std::optional<Json> parseJson(const std::string& text) {
    bool tooDeep = false;
    // The parser itself keeps its own stack; the callback sees each object and
    // array as it opens, at the number of levels around it, and drops what
    // lies too deep so that no deep value is ever built.
    Json::parser_callback_t withinDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MaxJsonDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json j = Json::parse(text, withinDepth, /*allow_exceptions=*/false);
    if (tooDeep || j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace engine
