// The riddle library: library records addressed by language id and riddle
// number as riddle_<lang>_<n>, stored as data/lib/riddles/riddle_<lang>_<n>.json.
//
// Each address that has loaded once has exactly one record object for the
// rest of the run; every later load returns that same object (the details
// screen writes videoTutorialURL into it and later readers see the change).
// A failed load leaves nothing behind, so the next request reads again.
//
// The library reads through an injected resource reader and writes its
// diagnostics to an injected log sink; it knows no engine.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/riddles/RiddleRecord.hpp"
#include "lib/riddles/Result.hpp"

namespace riddles {

// The number of thematic riddles; English holds every number 1..CountRiddles.
inline constexpr int CountRiddles = 331;

// The twelve language ids, in chooser order. Records exist for some of them.
inline constexpr std::array<std::string_view, 12> LanguageIds{"uk", "en", "ru", "fr", "pt", "es",
                                                              "de", "it", "hi", "ko", "ja", "pl"};

bool isLanguageId(std::string_view id);

// The record's path below the resource folder, "lib/riddles/riddle_en_12.json",
// formed only after the language id is found among the twelve and the number
// lies in 1..CountRiddles.
Result<std::string> riddleRecordPath(std::string_view languageId, int number);

class RiddleLibrary {
public:
    // Gives the text of a resource by its path below the resource folder, or
    // nothing when it is absent or unreadable.
    using ResourceReader = std::function<std::optional<std::string>(const std::string& relativePath)>;
    using LogSink = std::function<void(const std::string& line)>;

    RiddleLibrary(ResourceReader reader, LogSink log);

    // The cached record of the address, loaded and checked in full on first
    // use. Fails for an id or number out of form, an absent record (silently)
    // or a record that does not decode (logged). The object stays owned by the
    // library; the pointer is valid for the library's lifetime.
    Result<RiddleRecord*> load(std::string_view languageId, int number);

    // The record of the current language, else the English record of the
    // number. Fails only when the English record fails too.
    Result<RiddleRecord*> loadWithFallback(std::string_view languageId, int number);

    // Whether the current language's record of the number loads (the
    // catalogue's test); a success leaves the record cached.
    bool loadTest(std::string_view languageId, int number);

private:
    ResourceReader reader_;
    LogSink log_;
    std::map<std::string, std::unique_ptr<RiddleRecord>> cache_;  // by path, successes only
};

}  // namespace riddles
