// The names of the game's scenes, as the scene manager registers and opens them.
#pragma once

namespace sceneNames {

inline constexpr const char* About = "scenes.about";
inline constexpr const char* Activity = "scenes.activity";
inline constexpr const char* BecomeTranslator = "scenes.becomeTranslator";
inline constexpr const char* ClientMessage = "scenes.clientMessage";
inline constexpr const char* Credits = "scenes.credits";
inline constexpr const char* DetailsRiddle = "scenes.detailsRiddle";
inline constexpr const char* DialogOkBack = "scenes.dialogOkBack";
inline constexpr const char* DynamicSymbolicsRiddles = "scenes.dynamicSymbolicsRiddles";
inline constexpr const char* Levels = "scenes.levels";
inline constexpr const char* LoadSaveRiddle = "scenes.loadSaveRiddle";
inline constexpr const char* Menu = "scenes.menu";
inline constexpr const char* MenuList = "scenes.menuList";
inline constexpr const char* MenuSymbolicsRiddles = "scenes.menuSymbolicsRiddles";
inline constexpr const char* Preview = "scenes.preview";
inline constexpr const char* ReloadLevels = "scenes.reloadLevels";
inline constexpr const char* ReloadRiddle = "scenes.reloadRiddle";
inline constexpr const char* Result = "scenes.result";
inline constexpr const char* RewardedVideo = "scenes.rewardedVideo";
inline constexpr const char* Riddle = "scenes.riddle";
inline constexpr const char* RiddleMenu = "scenes.riddleMenu";
inline constexpr const char* Setting = "scenes.setting";
inline constexpr const char* Shop = "scenes.shop";
inline constexpr const char* StaticSymbolicsRiddles = "scenes.staticSymbolicsRiddles";
inline constexpr const char* SymbolicHintHelp = "scenes.symbolicHintHelp";
inline constexpr const char* UsersRiddles = "scenes.usersRiddles";
inline constexpr const char* UsersRiddlesAuthors = "scenes.usersRiddlesAuthors";
inline constexpr const char* UsersRiddlesFilters = "scenes.usersRiddlesFilters";
inline constexpr const char* UsersRiddlesLanguage = "scenes.usersRiddlesLanguage";
inline constexpr const char* ConsoleFunctional = "excludeFiles.apk.scenes.consoleFunctional";
inline constexpr const char* ConsoleGeneratorSklets = "excludeFiles.apk.scenes.consoleGeneratorSklets";
inline constexpr const char* ConsoleSaveRiddleSolvingSteps = "excludeFiles.apk.scenes.consoleSaveRiddleSolvingSteps";
inline constexpr const char* ConsoleSolverRiddleSettings = "excludeFiles.apk.scenes.consoleSolverRiddleSettings";
inline constexpr const char* ConsoleTranslator = "excludeFiles.apk.scenes.consoleTranslator";
inline constexpr const char* ConsoleVideoRecordingPreload = "excludeFiles.apk.scenes.consoleVideoRecordingPreload";
inline constexpr const char* ConsoleVideoRecordingSettings = "excludeFiles.apk.scenes.consoleVideoRecordingSettings";
inline constexpr const char* UsersRiddlesChoiceLang = "excludeFiles.apk.scenes.usersRiddlesChoiceLang";
inline constexpr const char* Gdpr = "lib.gdpr.gdpr";
inline constexpr const char* GdprNo = "lib.gdpr.gdpr_no";
inline constexpr const char* GdprYes = "lib.gdpr.gdpr_yes";

}  // namespace sceneNames
