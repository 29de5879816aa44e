#include "lib/linksVideoSolving.hpp"

#include "lib/resourceTable.hpp"

#include <engine/native.hpp>

#include <set>

#include "lib/riddles/RiddleLibrary.hpp"

namespace {

constexpr std::size_t VideoIdLength = 11;

bool isVideoIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool isVideoLink(std::string_view link) {
    constexpr std::string_view scheme = "https://";
    if (link.substr(0, scheme.size()) != scheme) return false;
    if (!engine::isOpenableUrl(std::string(link))) return false;
    const std::size_t hostEnd = link.find('/', scheme.size());
    if (hostEnd == std::string_view::npos || hostEnd == scheme.size()) return false;
    if (link.size() < hostEnd + 1 + VideoIdLength) return false;
    const std::string_view id = link.substr(link.size() - VideoIdLength);
    for (char c : id)
        if (!isVideoIdChar(c)) return false;
    // The id must be a whole path or query part, not the tail of a longer word.
    const char before = link[link.size() - VideoIdLength - 1];
    return before == '/' || before == '=';
}

riddles::Result<LinksVideoSolving> LinksVideoSolving::fromJson(const engine::Json& json) {
    if (!json.is_object()) return riddles::Failure{"the table is not an object"};
    LinksVideoSolving table;
    std::set<std::string, std::less<>> addresses;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& language = it.key();
        const std::string where = "\"" + language + "\"";
        if (!riddles::isLanguageId(language)) return riddles::Failure{where + ": not a language id"};
        const engine::Json& list = it.value();
        if (!list.is_array()) return riddles::Failure{where + ": not a list"};
        if (list.size() > static_cast<std::size_t>(VideosPerLanguage))
            return riddles::Failure{where + ": holds " + std::to_string(list.size()) + " links, more than " +
                                    std::to_string(VideosPerLanguage)};
        std::vector<VideoLink> links;
        std::int64_t previous = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const engine::Json& entry = list[i];
            const std::string at = where + " entry " + std::to_string(i + 1);
            if (!entry.is_object() || entry.size() != 2 || !entry.contains("id") || !entry.contains("link"))
                return riddles::Failure{at + ": not {id, link}"};
            const engine::Json& id = entry["id"];
            const engine::Json& link = entry["link"];
            if (!id.is_number_integer() || id.get<std::int64_t>() <= previous || id.get<std::int64_t>() > VideosPerLanguage)
                return riddles::Failure{at + ": id must follow " + std::to_string(previous) + " and be at most " +
                                        std::to_string(VideosPerLanguage)};
            previous = id.get<std::int64_t>();
            if (!link.is_string() || !isVideoLink(link.get<std::string>()))
                return riddles::Failure{at + ": not an https video address"};
            if (!addresses.insert(link.get<std::string>()).second)
                return riddles::Failure{at + ": the address stands in another list too"};
            links.push_back({static_cast<int>(previous), link.get<std::string>()});
        }
        table.links_.emplace(language, std::move(links));
    }
    return table;
}

LinksVideoSolving LinksVideoSolving::load(const engine::Files& files) {
    return loadResourceTable<LinksVideoSolving>(files, ResourceName, "no solution videos");
}

std::string LinksVideoSolving::getLink(int number, std::string_view language) const {
    auto list = links_.find(language);
    if (list == links_.end()) list = links_.find(std::string_view("en"));
    if (list == links_.end()) return "";
    for (const VideoLink& entry : list->second)
        if (entry.id == number) return entry.link;
    return "";
}
