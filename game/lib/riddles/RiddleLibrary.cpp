#include "lib/riddles/RiddleLibrary.hpp"

#include <algorithm>

#include "lib/riddles/RiddleCodec.hpp"

namespace riddles {

bool isLanguageId(std::string_view id) { return std::find(LanguageIds.begin(), LanguageIds.end(), id) != LanguageIds.end(); }

Result<std::string> riddleRecordPath(std::string_view languageId, int number) {
    if (!isLanguageId(languageId)) return Failure{"language id \"" + std::string(languageId) + "\" is not one of the twelve"};
    if (number < 1 || number > CountRiddles)
        return Failure{"riddle number " + std::to_string(number) + " is not in 1.." + std::to_string(CountRiddles)};
    return "lib/riddles/riddle_" + std::string(languageId) + "_" + std::to_string(number) + ".json";
}

RiddleLibrary::RiddleLibrary(ResourceReader reader, LogSink log) : reader_(std::move(reader)), log_(std::move(log)) {}

Result<RiddleRecord*> RiddleLibrary::load(std::string_view languageId, int number) {
    auto path = riddleRecordPath(languageId, number);
    if (!path) return Failure{path.error()};
    if (auto cached = cache_.find(path.value()); cached != cache_.end()) return cached->second.get();
    std::optional<std::string> text = reader_ ? reader_(path.value()) : std::nullopt;
    if (!text) return Failure{path.value() + ": absent"};
    auto record = decodeLibraryRecordText(*text);
    if (!record) {
        const std::string reason = path.value() + ": " + record.error();
        if (log_) log_("riddle library: " + reason);
        return Failure{reason};
    }
    auto owned = std::make_unique<RiddleRecord>(std::move(record).value());
    RiddleRecord* result = owned.get();
    cache_.emplace(path.value(), std::move(owned));
    return result;
}

Result<RiddleRecord*> RiddleLibrary::loadWithFallback(std::string_view languageId, int number) {
    auto current = load(languageId, number);
    if (current) return current;
    return load("en", number);
}

bool RiddleLibrary::loadTest(std::string_view languageId, int number) { return load(languageId, number).ok(); }

}  // namespace riddles
