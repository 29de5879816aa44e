// Native services: alerts, opening a URL, the mail form, the store's rating
// form, the share sheet, exit, the idle timer and immersive mode. On the
// desktop alerts are drawn in the engine's top layer; mail, rating and share
// are reported as unavailable.
#pragma once

#include <functional>
#include <map>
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

// The URLs openUrl accepts: http:// and https:// with a host, or mailto: with
// an address; no spaces or control characters (mail subjects and bodies are
// percent-encoded by the caller). The scheme is compared without case.
bool isOpenableUrl(const std::string& url);

}  // namespace engine
