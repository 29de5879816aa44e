// The solution-video links of the first thematic riddles: one list per
// content language, read once from the installation data
// (lib/linksVideoSolving.json) and checked in full. `getLink` answers from
// the table alone and keeps no state.
//
// Form: an object from language id to a list of {id, link}; each list holds
// at most the riddle numbers 1..10, in ascending order, and only the videos
// that exist: a list may be short or empty, and the table may hold no list
// at all. Each link is an https address whose last 11 characters are the
// video's id; no address stands in two lists. A table that fails the check
// is not used at all: every riddle then reads as having no video, which the
// screens show as "in development", as they do for every number the table
// leaves out.
#pragma once

#include <engine/files.hpp>
#include <engine/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/riddles/Result.hpp"

struct VideoLink {
    int id = 0;        // thematic riddle number
    std::string link;  // https address of the video page
};

class LinksVideoSolving {
public:
    // The resource holding the table, below the resource folder.
    static constexpr const char* ResourceName = "lib/linksVideoSolving.json";
    // Riddle numbers that may have a video: 1..VideosPerLanguage.
    static constexpr int VideosPerLanguage = 10;

    LinksVideoSolving() = default;

    // Checks a decoded table; the first problem found is the failure's reason.
    static riddles::Result<LinksVideoSolving> fromJson(const engine::Json& json);
    // Reads and checks the shipped table; an absent or bad table gives an
    // empty one and a log line.
    static LinksVideoSolving load(const engine::Files& files);

    // The address of riddle `number` in `language`, "" when there is none.
    // A language without a list reads the English list; a language with a
    // list is never completed from the English one.
    std::string getLink(int number, std::string_view language) const;

    const std::map<std::string, std::vector<VideoLink>, std::less<>>& links() const { return links_; }

private:
    std::map<std::string, std::vector<VideoLink>, std::less<>> links_;
};

// Whether `link` is an https address with a host whose last 11 characters
// form a video id (letters, digits, "-" and "_").
bool isVideoLink(std::string_view link);
