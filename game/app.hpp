// The start-up road: what runs once per process, from top to bottom, before
// the first event, and the registry of the game's screens.
#pragma once

#include "lib/riddles/Result.hpp"

struct AppContext;

// Registers every screen under its "scenes.<name>" with a factory that hands
// the screen the context.
void registerScenes(AppContext& app);

// Sets the display defaults and the globals, defines the advertising
// functions, loads or creates and repairs the settings record, runs the
// release migrations, starts analytics on real devices and installs the
// back-key and system-event handlers. The application-start event then opens
// the logo screen. Fails only when the UI text table cannot be loaded.
riddles::Status startApp(AppContext& app);
