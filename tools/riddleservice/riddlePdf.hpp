// The PDF the local riddle service makes of a PDF request: an A4 document
// with the riddle's title, introduction, question, the numbered hints and the
// values of each category, set with cairo's PDF surface.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace riddleservice {

// The PDF's bytes; nothing when cairo could not make it (the reason in `why`).
std::optional<std::string> makeRiddlePdf(const nlohmann::json& request, std::string& why);

}  // namespace riddleservice
