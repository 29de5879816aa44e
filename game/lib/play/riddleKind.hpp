// Riddle kinds and their folders in the documents folder. The kind flags of
// the play parameters are tested in the order thematic, generator skeleton
// (symbolic together with generatorSklet), static symbolic, dynamic symbolic,
// users'; the first that is set decides. Each kind keeps its kind settings
// file (`dirSettings` + "settings.json", the time record list) and its saved
// boards (`dirSaves`) apart; with no flag set both are the documents folder
// itself.
#pragma once

#include <string>

namespace play {

enum class RiddleKind { Thematic, GeneratorSklet, StaticSymbolic, DynamicSymbolic, Users, None };

struct KindFlags {
    bool thematicRiddle = false;
    bool symbolicRiddle = false;
    bool generatorSkletRiddle = false;
    bool dynamicSymbolicRiddle = false;
    bool usersRiddle = false;
};

RiddleKind riddleKindOf(const KindFlags& flags);

struct KindFolders {
    std::string dirSettings;  // relative to the documents folder, ends in "/" or is empty
    std::string dirSaves;
};
KindFolders kindFolders(RiddleKind kind);

// The kind settings file whose time record a restore reads: the kind's, or the
// thematic one when no flag is set.
std::string restoreSettingsFile(RiddleKind kind);

// Where Next on the result overlay leads, tested in the order generator
// skeleton, static symbolic, dynamic symbolic, users', else the thematic
// catalogue.
enum class NextTarget { ConsoleGeneratorSklets, LevelsSymbolic, DynamicSymbolics, UsersRiddles, LevelsThematic };
NextTarget nextTargetAfterSolve(const KindFlags& flags);

}  // namespace play
