// JSON values. Ordered objects keep the stored key order of every record.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses `text`; nothing when it is not valid JSON.
inline std::optional<Json> parseJson(const std::string& text) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace engine
