// The details screen's parameters and the riddle record it shows and hands to
// play: a thematic riddle from the riddle library (current language, else
// English) with its solution-video address from the link table, a users'
// riddle from its file in the documents folder, a static symbolic riddle from
// the assembler that builds it from the skeleton list.
#pragma once

#include "lib/linksVideoSolving.hpp"
#include "lib/play/riddleKind.hpp"
#include "lib/riddles/Result.hpp"
#include "lib/riddles/RiddleLibrary.hpp"
#include "lib/riddles/RiddleRecord.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace details {

// What the users' riddles list tells about the entry it opens.
struct ParamsUsersRiddles {
    std::string author;
    std::string lang;
    std::string version;
    std::optional<std::string> edit_url;  // opened in the browser by the edit control
};

// The details parameters, handed to the details screen by the catalogue, the
// users' riddles list and the static symbolic settings screen (which gets the
// record from the details screen's edit control and hands it back). The kind
// flags are those of the play parameters; exactly one of thematicRiddle,
// symbolicRiddle and usersRiddle is set.
struct DetailsParams : play::KindFlags {
    // The riddle number (thematic 1..331, static symbolic 1..the skeleton
    // list's length) or a users' riddle's place in the users' list.
    int level = 0;
    // Hints per list row; the details screen sets it as it is created.
    int countColumns = 1;
    bool complited = false;  // the riddle's time record is completed
    std::string hash;        // users' riddles: names usersRiddles/riddles/<hash>.json
    std::optional<ParamsUsersRiddles> paramsUsersRiddles;
    // Handed on to play untouched; no opener of the details screen sets them.
    std::optional<int> numberCategory;
    std::optional<int> numberAlgorithm;
    // The record the details screen assembled.
    std::optional<riddles::RiddleRecord> riddleData;
};

// The record travels through the scene manager as a shared pointer, so the
// screens that hand it on and back keep one object.
using DetailsParamsRef = std::shared_ptr<DetailsParams>;
inline DetailsParamsRef detailsParamsOf(const std::any& params) {
    if (const DetailsParamsRef* p = std::any_cast<DetailsParamsRef>(&params)) return *p;
    return nullptr;
}

// The kind the details screen serves, tested in the order thematic, static
// symbolic, users'; None when no flag is set.
play::RiddleKind detailsKind(const DetailsParams& params);

// The users' riddle file of a hash, relative to the documents folder, formed
// only for a hash of its exact form.
riddles::Result<std::string> usersRiddleFile(const std::string& hash);

struct AssemblySources {
    riddles::RiddleLibrary& library;
    const LinksVideoSolving& links;
    // The current interface language; "" when there is none (English records).
    std::string language;
    // The text of a documents-folder file, nothing when it is missing.
    std::function<std::optional<std::string>(const std::string& relative)> readDocument;
    // Builds a static symbolic riddle and sets its `countColumns`.
    std::function<riddles::Result<riddles::RiddleRecord>(DetailsParams& params)> assembleSymbolic;
};

// The riddle record for the parameters. A thematic record comes from the
// library (current language, else English); its `videoTutorialURL` becomes
// the link table's address for the number in the current language ("" when
// there is none), on the library's shared record too. A users' riddle file
// that is missing or does not decode gives an empty record (logged when it
// does not decode). Fails for a thematic number the library cannot give, a
// malformed users' hash, a static symbolic riddle without an assembler and
// parameters without a kind.
riddles::Result<riddles::RiddleRecord> assembleRecord(DetailsParams& params, const AssemblySources& sources);

}  // namespace details
