#include "lib/play/riddleKind.hpp"

namespace play {

RiddleKind riddleKindOf(const KindFlags& f) {
    if (f.thematicRiddle) return RiddleKind::Thematic;
    if (f.symbolicRiddle && f.generatorSkletRiddle) return RiddleKind::GeneratorSklet;
    if (f.symbolicRiddle) return RiddleKind::StaticSymbolic;
    if (f.dynamicSymbolicRiddle) return RiddleKind::DynamicSymbolic;
    if (f.usersRiddle) return RiddleKind::Users;
    return RiddleKind::None;
}

KindFolders kindFolders(RiddleKind kind) {
    switch (kind) {
        case RiddleKind::Thematic: return {"thematicRiddles/", "thematicRiddles/saves/"};
        case RiddleKind::GeneratorSklet: return {"generator/sklets/", "generator/sklets/saves/"};
        case RiddleKind::StaticSymbolic: return {"symbolicRiddles/", "symbolicRiddles/saves/"};
        case RiddleKind::DynamicSymbolic: return {"dynamicSymbolicRiddles/", "dynamicSymbolicRiddles/saves/"};
        case RiddleKind::Users: return {"usersRiddles/", "usersRiddles/saves/"};
        case RiddleKind::None: break;
    }
    return {"", ""};
}

std::string restoreSettingsFile(RiddleKind kind) {
    if (kind == RiddleKind::None) return "thematicRiddles/settings.json";
    return kindFolders(kind).dirSettings + "settings.json";
}

NextTarget nextTargetAfterSolve(const KindFlags& f) {
    if (f.symbolicRiddle && f.generatorSkletRiddle) return NextTarget::ConsoleGeneratorSklets;
    if (f.symbolicRiddle) return NextTarget::LevelsSymbolic;
    if (f.dynamicSymbolicRiddle) return NextTarget::DynamicSymbolics;
    if (f.usersRiddle) return NextTarget::UsersRiddles;
    return NextTarget::LevelsThematic;
}

}  // namespace play
