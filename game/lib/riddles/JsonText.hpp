// Reading and writing the JSON text of stored records. Parsing never throws;
// writing puts one object or array per line wherever its members are all
// plain values, so a record reads row by row and condition by condition.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/riddles/Result.hpp"

namespace riddles {

// Deepest nesting of objects and arrays a text may have. Records stay under
// ten levels; writing and copying a value recurse once per level, so a far
// deeper text is refused rather than decoded.
inline constexpr int MaxJsonTextDepth = 64;

// Nothing (a failure) when the text is not JSON or nests too deep.
Result<nlohmann::ordered_json> parseJsonText(std::string_view text);

// Two-blank indentation, UTF-8 written as is, a newline at the end.
std::string writeJsonText(const nlohmann::ordered_json& value);

}  // namespace riddles
