// The rate-app question and the star rating dialog of the modal dialog kit,
// and the status of the launch statistics record that decides when the
// question is due.
//
// statistics.json {status, table}: "idle" counts launches, and the question
// is due once the counts of the kept days add up to LaunchThreshold. An
// answer sets a status that is applied at once: "later" starts the count
// afresh, "rateNo" afresh with a head start of half the threshold,
// "rateBad" with a handicap of twice the threshold; "leave", "rateGood" (and
// "rateMax", never written) end the counting for good.
#pragma once

#include "lib/calendar.hpp"

#include <engine/json.hpp>

#include <string>

struct AppContext;
namespace engine {
class SceneManager;
}

namespace rateApp {

inline constexpr int RatingThreshold = 4;   // stars from which a rating is good
inline constexpr int LaunchThreshold = 10;  // launches after which the question is due

enum class StatusOutcome {
    Nothing,          // nothing is due; the record may have been replaced
    QuestionDue,      // "idle" and the counts add up to the threshold
    StatusNotCorrect  // a status of no known kind: logged, nothing else
};

// Applies the record's status as the main menu does on every build. The
// record is replaced for "later", "rateBad" and "rateNo" (today counted
// with -20 or 5 for the last two); it is left as it is otherwise.
StatusOutcome applyStatus(engine::Json& record, const LocalTime& today);

}  // namespace rateApp

// Applies the stored status and raises the rate-app question when it is
// due; writes the record back. The main menu calls it on every build.
void updateStatusStatistic(AppContext& app, engine::SceneManager* sceneManager);
// Stores `status`, then applies it.
void setStatusStatistics(AppContext& app, const std::string& status, engine::SceneManager* sceneManager);

// Request the rate-app question and the star rating dialog under the kit's
// request rule; true when built, or to be built once the fading dialog is gone.
bool createQuestionsDialog(AppContext& app, engine::SceneManager* sceneManager);
bool createStars(AppContext& app, engine::SceneManager* sceneManager);
