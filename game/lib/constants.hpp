// The game constants: the size of the thematic catalogue, the largest number
// of hint columns, the number of riddle templates, coin prices and rewards,
// the reply files of the riddle service and its access token.
#pragma once

#include <engine/device.hpp>

#include <string>

struct Constants {
    // Thematic riddles are numbered 1..countRiddles in every language.
    int countRiddles = 331;
    // Top of the hints-per-row choice `countColumns` (1..countColumnsMax).
    int countColumnsMax = 5;
    // Riddle templates are numbered 1..countTemplateRiddles.
    int countTemplateRiddles = 4;
    // Coins paid for one tip and for one PDF download.
    int countMonetToTips = 10;
    int countMonetToPDF = 20;
    // Coins earned per rewarded video and per rewarded interstitial, by the
    // settings record's `gdprResult` (true, or false/missing).
    int countMonetToRewardedVideoGDPRTrue = 10;
    int countMonetToRewardedVideoGDPRFalse = 4;
    int countMonetToRewardedInterstitialVideoGDPRTrue = 2;
    int countMonetToRewardedInterstitialVideoGDPRFalse = 1;
    // Documents-folder files that receive the riddle service's replies.
    std::string filenameSetPDFToURL = "setPDFToURL.json";
    std::string filenameSetThematicRiddleRating = "thematicRiddles/setThematicRiddleRating.json";
    std::string filenameSetSymbolicRiddleRating = "symbolicRiddles/setSymbolicRiddleRating.json";
    // The riddle service's access token: 32 lower-case hexadecimal characters,
    // or empty when the installation has none (or one of another form). A
    // secret: never logged or shown.
    std::string token;

    // The constants with the token of the installation settings.
    static Constants fromInstallation(const engine::Installation& installation);
};

// True for exactly 32 characters 0-9 and a-f.
bool isServiceToken(const std::string& text);
