// Small services every screen shares: JSON table files in the documents
// folder, transient messages, an in-place shuffle, the connectivity probe,
// folder creation, a console dump of a table, and `cutText`.
#pragma once

#include <engine/display.hpp>
#include <engine/json.hpp>
#include <engine/log.hpp>

#include <cassert>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

// A transient message: every field optional, as the callers give them.
struct MessageParams {
    engine::Group* parent = nullptr;  // none: a group of its own above every screen
    std::string text = "This services message for debug";
    std::optional<double> x;          // centre of the text; none: the content centre
    std::optional<double> y;
    std::optional<double> width;      // wrapping width; none: half the content width
    std::string font = engine::SystemFont;
    double fontSize = 15;
    engine::Align align = engine::Align::Center;
    engine::Color colors = engine::colors::White;
    std::int64_t delay = 2000;        // ms fully visible before the fade starts
    std::int64_t time = 2000;         // ms the fade takes
    double alpha = 0;                 // opacity at the end of the fade
};

// A relative name that stays inside its base folder: not empty, not
// absolute, no ".." part.
bool isSafeRelativeName(std::string_view name);

// Whether `url` begins with `scheme` ("https://"), the scheme compared without case.
bool hasUrlScheme(std::string_view url, std::string_view scheme);
// A web page the browser may be asked to open: http or https with a host
// (engine::urlKind is the one check of addresses).
bool isWebAddress(const std::string& url);

// Fades `object` to `alpha` over `timeMs` after `delayMs` and removes it when
// the fade is over (unless it was removed before).
void fadeAndRemove(engine::Runtime& runtime, engine::DisplayObject& object, std::int64_t delayMs, std::int64_t timeMs,
                   double alpha);

class Utility {
public:
    explicit Utility(engine::Runtime& runtime) : runtime_(runtime) {}

    // The decoded value of a documents-folder file; nothing when it is
    // missing, cannot be read, does not decode or holds only null.
    std::optional<engine::Json> loadTable(const std::string& name) const;
    // Replaces the file whole and atomically; false when it cannot be written
    // (a missing folder is not created).
    bool saveTable(const engine::Json& table, const std::string& name) const;

    // Shows a text at once and fades it out after `delay`; it is removed when
    // the fade ends. The caller may remove it earlier.
    engine::Text& showMessage(const MessageParams& params = {}) const;

    // A blocking GET of the installation's probe address ("probeUrl") with
    // its time-out ("probeTimeoutMs", 4000 ms when absent): true when any
    // reply arrived. The screen stands still meanwhile, never longer than the
    // time-out. An installation that names no probe address counts as
    // online; one that names an address that is not http or https, offline.
    bool testNetworkConnection() const;

    // Makes one folder of the documents folder whose parent exists; every
    // failure, an existing folder included, is ignored.
    void createFolder(const std::string& name) const;

    // In-place Fisher-Yates shuffle from the end, drawing from `random`
    // (the engine's random source, seeded once at start-up).
    template <class T>
    static void shuffleTable(std::vector<T>& list, std::mt19937& random) {
        for (std::size_t i = list.size(); i >= 2; --i) {
            std::uniform_int_distribution<std::size_t> pick(1, i);
            std::size_t j = pick(random);
            std::swap(list[i - 1], list[j - 1]);
        }
    }
    // The same over a JSON list; anything else is a programmer error.
    static void shuffleTable(engine::Json& list, std::mt19937& random);

    // Prints an indented dump of a value to the log (developer diagnostics).
    static void printTable(const engine::Json& value);
    static void print_r(const engine::Json& value) { printTable(value); }
    // The lines printTable writes.
    static std::vector<std::string> formatTable(const engine::Json& value);

private:
    engine::Runtime& runtime_;
};

// Bytes i..j of `text` followed by `suffix` when j is less than the text's
// length in bytes, else the text unchanged. Positions count bytes from 1; a
// negative one counts from the end (-1 the last byte). The cut never splits a
// UTF-8 character: an end inside a character moves back before it, a start
// inside one moves on past it.
std::string cutText(std::string_view text, long i, long j, std::string_view suffix = "");
