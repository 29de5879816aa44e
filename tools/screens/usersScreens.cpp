// Screens of the users' riddles: the list reached from the main menu with a
// few times and stamps, scrolled to its top; the filters overlay over it; and
// the language and author choice overlays, reached through the filters
// overlay's buttons as a player would; and the developer's language
// override, opened by holding a row still.
#include "screens.hpp"

#include "app.hpp"
#include "lib/appContext.hpp"
#include "lib/timeRecords.hpp"
#include "lib/usersRiddlesFiles.hpp"

#include <engine/runtime.hpp>
#include <engine/headless.hpp>


namespace {

// Riddles 1 and 3 solved, 5 begun, and riddle 9 solved under its hash.
void someTimes(AppContext& app) {
    const engine::Files& files = app.runtime.files();
    const play::KindSettingsFile times(files, app.calendar, files.documentsPath(users::SettingsFile));
    struct T {
        long long level;
        int seconds;
        bool solved;
    };
    for (const T& t : {T{1, 754, true}, T{3, 2291, true}, T{5, 130, false}})
        times.write(play::LevelKey::number(t.level).value(), t.seconds, t.solved);
    times.write(play::LevelKey::hash("132a8c5fc803f0fb410f3ba5ee142dae").value(), 3663, true);
}

void openList(screens::Context& ctx) {
    screens::bootGame(ctx, someTimes);
    ctx.host.advance(2500);
    screens::tap(ctx, "menuUsersRiddlesButton", 400);
}

const screens::ScreenRegistration list("usersRiddles", "the users' riddles list with times, stamps and ratings",
                                       [](screens::Context& ctx) { openList(ctx); });

const screens::ScreenRegistration filters("usersRiddlesFilters", "the filters overlay over the users' riddles list",
                                          [](screens::Context& ctx) {
                                              openList(ctx);
                                              screens::tap(ctx, "usersRiddlesFiltersButton", 400);
                                          });

const screens::ScreenRegistration authors("usersRiddlesAuthors", "the authors overlay, one checkbox per author",
                                          [](screens::Context& ctx) {
                                              openList(ctx);
                                              screens::tap(ctx, "usersRiddlesFiltersButton", 400);
                                              screens::tap(ctx, "usersRiddlesFiltersAuthorsButton", 400);
                                          });

const screens::ScreenRegistration language("usersRiddlesLanguage", "the language overlay with one language switched off",
                                           [](screens::Context& ctx) {
                                               openList(ctx);
                                               screens::tap(ctx, "usersRiddlesFiltersButton", 400);
                                               screens::tap(ctx, "usersRiddlesFiltersLanguageButton", 400);
                                               screens::tap(ctx, "usersRiddlesChoiceCheckbox2", 400);
                                           });

const screens::ScreenRegistration choiceLang("usersRiddlesChoiceLang", "the developer's language override over the list",
                                             [](screens::Context& ctx) {
                                                 openList(ctx);
                                                 engine::testkit::swipe(ctx.host, "usersRiddlesTitle2", 0, 0, 900, 2);
                                                 ctx.host.advance(400);
                                             });

}  // namespace
