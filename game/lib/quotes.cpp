#include "lib/quotes.hpp"

#include "lib/languages.hpp"

#include <engine/log.hpp>

namespace {

bool isText(const engine::Json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_string() && !entry[key].get<std::string>().empty();
}

std::optional<std::vector<Quote>> readList(const engine::Files& files, const std::string& path) {
    if (!files.resourceExists(path)) return std::nullopt;
    std::optional<std::string> text = files.readResource(path);
    if (!text) return std::nullopt;
    std::optional<engine::Json> doc = engine::parseJson(*text);
    if (!doc) {
        engine::log::warn(path + ": not JSON; its quotes are not shown");
        return std::nullopt;
    }
    riddles::Result<std::vector<Quote>> list = decodeQuoteList(*doc);
    if (!list) {
        engine::log::warn(path + ": " + list.error() + "; its quotes are not shown");
        return std::nullopt;
    }
    return std::move(list).value();
}

}  // namespace

riddles::Result<std::vector<Quote>> decodeQuoteList(const engine::Json& list) {
    if (!list.is_array()) return riddles::Failure{"not a list of quotes"};
    if (list.empty()) return riddles::Failure{"the list is empty"};
    std::vector<Quote> quotes;
    quotes.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        const std::string where = "quote " + std::to_string(i + 1);
        if (!e.is_object()) return riddles::Failure{where + " is not an object"};
        if (!isText(e, "name")) return riddles::Failure{where + " has no text in \"name\""};
        if (!isText(e, "author")) return riddles::Failure{where + " has no text in \"author\""};
        quotes.push_back({e["name"].get<std::string>(), e["author"].get<std::string>()});
    }
    return quotes;
}

std::optional<std::string> quoteListPath(const std::string& language) {
    if (!isLanguageId(language)) return std::nullopt;
    return "lib/quotes/" + language + ".json";
}

std::vector<Quote> loadQuotes(const engine::Files& files, const std::optional<std::string>& language) {
    if (language && *language != "en") {
        if (std::optional<std::string> path = quoteListPath(*language)) {
            if (auto list = readList(files, *path)) return std::move(*list);
        }
    }
    if (auto list = readList(files, *quoteListPath("en"))) return std::move(*list);
    engine::log::error("lib/quotes/en.json cannot be read; the loading screen shows no quote");
    return {};
}

std::optional<Quote> randomQuote(const std::vector<Quote>& quotes, std::mt19937& random) {
    if (quotes.empty()) return std::nullopt;
    std::uniform_int_distribution<std::size_t> pick(0, quotes.size() - 1);
    return quotes[pick(random)];
}
