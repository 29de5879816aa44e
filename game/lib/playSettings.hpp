// What the play screens (the play screen, its chooser, saves and result
// overlays) and the details list read of the settings record, typed, read in
// one place. Each field is named after its key and starts at the value the
// key reads as when it is missing or of the wrong type; the start-up repairs
// fill every key, so these stand in only for a record changed behind the
// game's back.
#pragma once

#include <engine/json.hpp>

#include <cstdint>

class SettingsRecord;

struct PlaySettings {
    bool musicOn = false;
    bool removeBanner = false;
    bool removeInterstitial = false;
    bool autosave = true;       // the play screen writes the automatic saved board record
    bool autoCheckHint = true;  // hint marks are shown (else the player ticks hints by hand)
    int symbolicHint = 1;       // 1 sentence and notation, 2 sentence, 3 number and notation
    int valuesList = 1;         // the chooser's size: an id of lib.libValuesList
    bool checkboxForDisableValue = true;
    // Balances as stored when read; spending and earning re-read the file.
    std::int64_t countBonus = 0;  // tips
    std::int64_t countPDF = 0;    // PDF downloads

    // The developer console's keys.
    bool checkAllHintsAndUpdateDisableValues = false;  // the automatic solver is loaded
    bool showShortCorrectResult = false;
    bool sortMasTwoSolver = false;
    bool solverShowHintInList = false;
    bool solverAutoNextStepOnShow = false;
    bool generatorSymbolicHint = false;
    bool videoRecording = false;
    // Delays in ms. The console stores what was typed into its fields, so a
    // text of digits counts as that number.
    std::int64_t delaySolverSave = 1000;
    std::int64_t delaySolverLoad = 1000;
    std::int64_t delaySolverBlinkCell = 1000;
    std::int64_t consoleVideoRecordingDelaySceneResultAfterFinishVideo = 0;

    static PlaySettings read(const engine::Json& record);
    // From myData.json as it stands; every field at its default when the
    // record cannot be read.
    static PlaySettings load(const SettingsRecord& settings);
};
