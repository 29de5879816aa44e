// The PDF export `lib.pdfCreator`: the riddle on a screen is sent to the
// riddle service as a PDF request, a waiting layer covers the screen until
// the service has answered, one PDF download is spent for each PDF the
// service reports as made, and the finished PDF is opened in the browser.
//
// What happens to the player's files and what happens on the screen are kept
// apart on purpose. The reply is handled when the request ends, whatever
// became of the screen: the balance is re-read and lowered, the reply file is
// deleted and the PDF is opened. The waiting layer, its 60 ms refresh and the
// failure message belong to the screen: they live in its view and its
// timers, so they end with it, and nothing is drawn into a screen that is
// gone.
#pragma once

#include "lib/apiRequest.hpp"
#include "lib/riddles/RiddleRecord.hpp"
#include "lib/screenMessages.hpp"

#include <engine/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>

struct AppContext;
namespace engine {
class Group;
class Scene;
}

namespace pdf {

// The riddle as the export reads it.
struct Source {
    const riddles::RiddleRecord* record = nullptr;
    // Either flag adds the symbolic hint notation to every hint.
    bool symbolicRiddle = false;
    bool dynamicSymbolicRiddle = false;
    // Rows that a screen put above the record's own (the author and the
    // language and version rows of a users' riddle); the request leaves them out.
    std::size_t rowsAddedAbove = 0;
};

// The author named when the record names none.
inline constexpr const char* DefaultAuthor = "VANTROW Lab";

// The PDF request: title, intro, questions_label, questions, hints_label
// from the record's first five rows, hints from the rest, author, lang (the
// interface language), categories (the titles as stored) and
// category_values (per category its title, ": " and its five values in a
// fresh random order drawn from `random`, joined by "; ").
engine::Json getRiddle(const Source& source, const std::string& language, std::mt19937& random);

// What a PDF reply says, read from the request's completion and the reply
// file's text (nothing when there is none).
struct ReplyDecision {
    bool made = false;  // the service made the PDF and gave an address the game opens
    std::string url;    // when made
    std::string why;    // when not: for the log
};
// Made only when the request got a 2xx reply whose file decodes to an object
// with `error` the boolean false and a `url` that is https (http only on this
// machine).
ReplyDecision decideReply(const api::ServiceCall& call, const std::optional<std::string>& replyText);

// Where the export shows itself: the play screen's form (wait text centred,
// `other`/`noInternet` at the top of the visible screen) or the coins
// overlay's (wait text right-aligned near the bottom of the content area,
// `sceneUsersRiddles`/`errorToLoad` near its top).
enum class Form { PlayScreen, CoinsOverlay };

struct ExportOptions {
    Form form = Form::PlayScreen;
    // Called on the screen after a PDF was made and spent, while the screen exists.
    std::function<void()> onMade;
};

}  // namespace pdf

class PdfCreator {
public:
    // Ticks of the wait text's refresh while the service works (ms).
    static constexpr std::int64_t PollMs = 60;

    explicit PdfCreator(AppContext& app);

    // Starts an export of `source` on `scene` and returns at once. The
    // caller has checked that a PDF download is left. Without a usable
    // riddle service the export says so and spends nothing.
    void getPDF(engine::Scene& scene, const pdf::Source& source, pdf::ExportOptions options = {});

    // Puts the blocking layer with the wait text over `scene` in the form's
    // place; the layer is the scene's and goes with it.
    engine::Group& showBackground(engine::Scene& scene, pdf::Form form);

    // The request for `source` in the current interface language.
    engine::Json getRiddle(const pdf::Source& source);

    // Deletes a documents-folder file, logging "File removed" or "File does
    // not exist" with the reason.
    void removeFilename(const std::string& name) const;

    // Exports under way (for tests).
    int waiting() const { return waiting_; }

private:
    struct Export;
    void showFailure(engine::Scene& scene, pdf::Form form, const std::string& text);
    // Spends a download, deletes the reply file and opens the PDF when the
    // service made it; true then.
    bool handleReply(const api::ServiceCall& call);

    AppContext& app_;
    // The export's own messages (at most one stands at a time).
    ScreenMessages messages_;
    int waiting_ = 0;
};
