// The quote lists of the loading screen: for each interface language that has
// one, data/lib/quotes/<id>.json, a list of {"name": the quote's text,
// "author": who said or wrote it, or the kind of proverb}. English always has
// a list; a language without one (or with a file that is not of this form)
// shows English quotes.
#pragma once

#include "lib/riddles/Result.hpp"

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <optional>
#include <random>
#include <string>
#include <vector>

struct Quote {
    std::string name;    // the quote's text
    std::string author;
};

// A list of at least one quote whose `name` and `author` are both non-empty
// texts; anything else is a failure naming the first fault.
riddles::Result<std::vector<Quote>> decodeQuoteList(const engine::Json& list);

// The resource that holds a language's list, "lib/quotes/<id>.json", formed
// only for one of the twelve interface language ids.
std::optional<std::string> quoteListPath(const std::string& language);

// The list of `language` when it has one that decodes, else the English
// list; empty only when the English list cannot be read either (logged).
std::vector<Quote> loadQuotes(const engine::Files& files, const std::optional<std::string>& language);

// One quote drawn uniformly from the whole list, from the engine's random
// source; nothing for an empty list.
std::optional<Quote> randomQuote(const std::vector<Quote>& quotes, std::mt19937& random);
