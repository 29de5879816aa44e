#include "lib/detailsRecord.hpp"

#include "lib/riddles/RiddleCodec.hpp"

#include <engine/log.hpp>

namespace details {

play::RiddleKind detailsKind(const DetailsParams& params) {
    if (params.thematicRiddle) return play::RiddleKind::Thematic;
    if (params.symbolicRiddle) return play::RiddleKind::StaticSymbolic;
    if (params.usersRiddle) return play::RiddleKind::Users;
    return play::RiddleKind::None;
}

riddles::Result<std::string> usersRiddleFile(const std::string& hash) {
    if (!riddles::isUsersRiddleHash(hash)) return riddles::Failure{"not a users' riddle hash"};
    return "usersRiddles/riddles/" + hash + ".json";
}

namespace {

riddles::Result<riddles::RiddleRecord> thematic(const DetailsParams& params, const AssemblySources& sources) {
    auto loaded = sources.library.loadWithFallback(sources.language, params.level);
    if (!loaded) return riddles::Failure{"thematic riddle " + std::to_string(params.level) + ": " + loaded.error()};
    riddles::RiddleRecord& shared = *loaded.value();
    shared.videoTutorialURL = sources.links.getLink(params.level, sources.language);
    return shared;
}

riddles::Result<riddles::RiddleRecord> users(const DetailsParams& params, const AssemblySources& sources) {
    auto file = usersRiddleFile(params.hash);
    if (!file) return riddles::Failure{"users' riddle " + std::to_string(params.level) + ": " + file.error()};
    const auto text = sources.readDocument ? sources.readDocument(file.value()) : std::nullopt;
    if (!text) return riddles::RiddleRecord{};
    auto decoded = riddles::decodeUsersRiddleFileText(*text);
    if (!decoded) {
        engine::log::warn(file.value() + ": " + decoded.error());
        return riddles::RiddleRecord{};
    }
    return std::move(decoded).value().record;
}

}  // namespace

riddles::Result<riddles::RiddleRecord> assembleRecord(DetailsParams& params, const AssemblySources& sources) {
    switch (detailsKind(params)) {
        case play::RiddleKind::Thematic: return thematic(params, sources);
        case play::RiddleKind::Users: return users(params, sources);
        case play::RiddleKind::StaticSymbolic:
            if (!sources.assembleSymbolic) return riddles::Failure{"static symbolic riddles are not assembled here"};
            return sources.assembleSymbolic(params);
        default: break;
    }
    return riddles::Failure{"the details parameters name no riddle kind"};
}

}  // namespace details
