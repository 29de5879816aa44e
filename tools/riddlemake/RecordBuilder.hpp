// Turns a sheet and its model into a finished library record.
#pragma once

#include <nlohmann/json.hpp>

#include "Sheet.hpp"
#include "contentcheck/RiddleFacts.hpp"
#include "lib/riddles/Result.hpp"

namespace riddlemake {

// The record in the library's stored key order. Hint rows take the sheet's
// polished sentence where it has one and the realiser's otherwise; chooser
// orders not given by the sheet are drawn from its seed (in house order only
// where the facts list the category so).
riddles::Result<nlohmann::ordered_json> buildRecord(const Sheet& sheet, const riddles::RiddleModel& model, const riddles::RiddleFacts& facts);

}  // namespace riddlemake
