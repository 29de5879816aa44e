// Native services: alerts, opening a URL, the mail form, the store's rating
// form, the share sheet, exit, the idle timer and immersive mode. On the
// desktop alerts are drawn in the engine's top layer; mail, rating and share
// are reported as unavailable.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct MailOptions {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

class Native {
public:
    virtual ~Native() = default;
    // Shows a modal alert; `onComplete` gets the 1-based index of the pressed button.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> onComplete) = 0;
    virtual bool alertIsOpen() const = 0;
    // Opens http, https and mailto URLs in the system's handler; anything else
    // is refused. False when refused or when the system could not open it.
    virtual bool openUrl(const std::string& url) = 0;
    // "mail", "rateApp" and "social" (the share sheet).
    virtual bool canShowPopup(const std::string& name) const = 0;
    virtual bool showMailPopup(const MailOptions& options) = 0;
    virtual bool showRatingPopup(const std::map<std::string, std::string>& options) = 0;
    virtual bool showSharePopup(const std::string& message, const std::vector<std::string>& urls) = 0;
    // Ends the program after the current frame.
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
    // Screen dimming: false keeps the screen awake.
    virtual void setIdleTimer(bool enabled) = 0;
    virtual bool idleTimer() const = 0;
    virtual void setImmersiveSticky() = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
};

// The one check of the addresses the game hands to the system. A web address
// is http:// or https:// with a host; a mail address is mailto: with an
// address. Neither holds a space or a control character (mail subjects and
// bodies are percent-encoded by the caller); the scheme is compared without
// case. Nothing for any other text.
enum class UrlKind { Web, Mail };
std::optional<UrlKind> urlKind(const std::string& url);

// The URLs openUrl accepts: web and mail addresses. (The game's web-only
// test, isWebAddress in lib/utility, is the Web half of urlKind.)
inline bool isOpenableUrl(const std::string& url) { return urlKind(url).has_value(); }

}  // namespace engine
