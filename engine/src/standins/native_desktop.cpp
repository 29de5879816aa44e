// Native services of the desktop: in-engine alerts, checked URL opening through
// an injected opener, and the requests that the desktop only records.
#include "native_panel.hpp"

#include <engine/standins.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <cassert>
#include <cctype>
#include <deque>

namespace engine {

namespace {

std::string lowerScheme(const std::string& url, std::size_t colon) {
    std::string s = url.substr(0, colon);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool validSchemeChars(const std::string& scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::optional<UrlKind> urlKind(const std::string& url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return std::nullopt;
    }
    std::size_t colon = url.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string scheme = lowerScheme(url, colon);
    if (scheme == "http" || scheme == "https") {
        if (url.compare(colon, 3, "://") != 0) return std::nullopt;
        std::size_t host = colon + 3;
        if (host < url.size() && url[host] != '/' && url[host] != '?' && url[host] != '#') return UrlKind::Web;
        return std::nullopt;
    }
    if (scheme == "mailto" && colon + 1 < url.size()) return UrlKind::Mail;
    return std::nullopt;
}

struct DesktopNative::Impl {
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(int)> onComplete;
    };

    UrlOpener opener;
    Runtime* runtime = nullptr;
    // Expires with this object; the runtime may hold our listeners longer.
    std::shared_ptr<char> alive = std::make_shared<char>(0);
    std::deque<Alert> alerts;  // the front one is on screen while `view` is set
    Group* view = nullptr;
    bool answering = false;  // a button was released; the answer follows next frame
    bool exitRequested = false;
    bool idleTimer = true;
    int immersiveRequests = 0;
    std::optional<bool> statusBarHidden;

    void showFront() {
        assert(runtime && "DesktopNative::attach must come before the first alert");
        const Alert& a = alerts.front();
        std::weak_ptr<void> token = alive;
        view = &panel::buildModal(runtime->display(), runtime->topLayer(),
                                  {"nativeAlert", a.title, a.message, a.buttons},
                                  [this, token](int index) {
                                      if (!token.expired()) answerSoon(index);
                                  },
                                  token);
    }

    // The release that picks a button is still being dispatched: closing the
    // alert at once would let the same touch reach the game as a tap beneath.
    // The alert goes, and answers, at the start of the next frame.
    void answerSoon(int index) {
        if (answering) return;
        answering = true;
        std::weak_ptr<void> token = alive;
        runtime->timers().performWithDelay(0, [this, token, index](const TimerEvent&) {
            if (!token.expired()) answer(index);
        });
    }

    void answer(int index) {
        answering = false;
        if (!view || alerts.empty()) return;
        Alert done = std::move(alerts.front());
        alerts.pop_front();
        view->removeSelf();
        view = nullptr;
        if (done.onComplete) done.onComplete(index);
        // The callback may have opened the next alert already.
        if (!view && !alerts.empty()) showFront();
    }

    void relayout() {
        if (!view) return;
        view->removeSelf();
        showFront();
    }
};

DesktopNative::DesktopNative(UrlOpener opener) : impl_(std::make_unique<Impl>()) { impl_->opener = std::move(opener); }

DesktopNative::~DesktopNative() = default;

void DesktopNative::attach(Runtime& runtime) {
    assert(!impl_->runtime && "DesktopNative is attached once");
    impl_->runtime = &runtime;
    std::weak_ptr<void> token = impl_->alive;
    Impl* impl = impl_.get();
    runtime.addResizeListener([impl, token] {
        if (!token.expired()) impl->relayout();
    });
}

void DesktopNative::setUrlOpener(UrlOpener opener) { impl_->opener = std::move(opener); }

void DesktopNative::showAlert(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, std::function<void(int)> onComplete) {
    assert(!buttons.empty() && "an alert needs a button to close it");
    impl_->alerts.push_back({title, message, buttons, std::move(onComplete)});
    if (!impl_->view) impl_->showFront();
}

bool DesktopNative::alertIsOpen() const { return impl_->view != nullptr; }

bool DesktopNative::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        // Only the scheme is logged: addresses may carry personal or secret parts.
        std::size_t colon = url.find(':');
        std::string scheme = colon == std::string::npos ? "" : lowerScheme(url, colon);
        log::warn("refused to open a URL" +
                  (validSchemeChars(scheme) && scheme.size() <= 16 ? " with the scheme \"" + scheme + "\"" : ""));
        return false;
    }
    if (!impl_->opener) {
        log::warn("no handler for opening URLs");
        return false;
    }
    return impl_->opener(url);
}

bool DesktopNative::canShowPopup(const std::string&) const { return false; }
bool DesktopNative::showMailPopup(const MailOptions&) { return false; }
bool DesktopNative::showRatingPopup(const std::map<std::string, std::string>&) { return false; }
bool DesktopNative::showSharePopup(const std::string&, const std::vector<std::string>&) { return false; }

void DesktopNative::requestExit() { impl_->exitRequested = true; }
bool DesktopNative::exitRequested() const { return impl_->exitRequested; }
void DesktopNative::setIdleTimer(bool enabled) { impl_->idleTimer = enabled; }
bool DesktopNative::idleTimer() const { return impl_->idleTimer; }
void DesktopNative::setImmersiveSticky() { ++impl_->immersiveRequests; }
void DesktopNative::setStatusBarHidden(bool hidden) { impl_->statusBarHidden = hidden; }
int DesktopNative::immersiveRequests() const { return impl_->immersiveRequests; }
std::optional<bool> DesktopNative::statusBarHidden() const { return impl_->statusBarHidden; }

}  // namespace engine
