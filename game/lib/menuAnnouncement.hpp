// The built-in announcement the main menu shows once after installation: a
// client message record {id, message: [{language, text}]} with a notice from
// the makers in the interface languages that carry it, and the parameters
// with which the message overlay `scenes.clientMessage` is shown.
#pragma once

#include <engine/json.hpp>

#include <string>

// The overlay's parameters (SceneOptions::params holds one by value): the
// record and the language whose entry it shows; it closes at once when the
// record has no entry in that language.
struct ClientMessageParams {
    engine::Json tableMessage;
    std::string language;
};

// The announcement record: id 1, entries for "uk", "en" and "ru".
engine::Json announcementRecord();
