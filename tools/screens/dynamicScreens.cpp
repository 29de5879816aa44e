// Screens of the dynamic symbolic riddles: the chooser over the main menu, and the
// generator screen of dynamic symbolic riddles with three riddles created
// (the first solved), the same screen showing the source's categories, and
// its message when there are no players' riddles to choose; and the play
// screen of a dynamic riddle started from it.
#include "screens.hpp"

#include "lib/appContext.hpp"
#include "lib/dynamicSymbolics.hpp"

#include <engine/runtime.hpp>

namespace {

// The first riddle solved in 12:34, three hints per row.
void someChoices(AppContext& app) {
    app.utility.saveTable(engine::Json{{"countColumns", 3},
                                       {"typeCategories", "thematicsRiddles"},
                                       {"numberCategoryThematicsRiddles", 12},
                                       {"numberCategoryUsersRiddles", 1},
                                       {"timeLevels", engine::Json::array({{{"level", 1}, {"seconds", 754}, {"complited", true}}})}},
                          dynamic::SettingsFile);
}

void openChooser(screens::Context& ctx) {
    screens::bootGame(ctx, someChoices);
    ctx.host.advance(2500);
    screens::tap(ctx, "menuSymbolicRiddlesButton", 400);
}

void openGenerator(screens::Context& ctx) {
    openChooser(ctx);
    screens::tap(ctx, "menuSymbolicsRiddlesDynamicButton", 400);
    for (int i = 0; i < 3; ++i) screens::tap(ctx, "dynamicCreateButton", 100);
}

const screens::ScreenRegistration chooser("menuSymbolicsRiddles", "the symbolic riddles chooser over the main menu",
                                          [](screens::Context& ctx) { openChooser(ctx); });

const screens::ScreenRegistration generator("dynamicSymbolicsRiddles",
                                            "the dynamic symbolic riddles with three riddles created, one solved",
                                            [](screens::Context& ctx) { openGenerator(ctx); });

const screens::ScreenRegistration preview("dynamicSymbolicsRiddlesPreview",
                                          "the dynamic symbolic riddles screen showing the source's categories",
                                          [](screens::Context& ctx) {
                                              openGenerator(ctx);
                                              screens::tap(ctx, "dynamicToggleButton", 300);
                                          });

const screens::ScreenRegistration played("riddleDynamic",
                                         "the play screen of the newest dynamic symbolic riddle, three hints per row",
                                         [](screens::Context& ctx) {
                                             openGenerator(ctx);
                                             screens::tap(ctx, "dynamicPlayButton3", 300);
                                             ctx.host.advance(12000);
                                         });

const screens::ScreenRegistration noUsers("dynamicSymbolicsRiddlesNoUsers",
                                          "the dynamic symbolic riddles screen refusing the players' riddles type "
                                          "while there are none",
                                          [](screens::Context& ctx) {
                                              screens::bootGame(ctx, [](AppContext& app) {
                                                  app.utility.saveTable(engine::Json::array(),
                                                                        "usersRiddles/listUsersRiddles.json");
                                              });
                                              ctx.host.advance(2500);
                                              screens::tap(ctx, "menuSymbolicRiddlesButton", 400);
                                              screens::tap(ctx, "menuSymbolicsRiddlesDynamicButton", 400);
                                              screens::tap(ctx, "dynamicType_usersRiddles", 300);
                                          });

}  // namespace
