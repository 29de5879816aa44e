// The simulated advertising network. Its adverts are drawn in the runtime's
// top layer and run on the engine clock, so tests see the same event order as
// a player does: started, loaded, displayed, (reward,) closed.
#include "native_panel.hpp"

#include <engine/palette.hpp>

#include <engine/standins.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <cassert>
#include <map>

namespace engine {

namespace {

constexpr const char* Banner = "banner";
constexpr const char* Interstitial = "interstitial";
constexpr const char* RewardedVideo = "rewardedVideo";
constexpr const char* ConsentType = "ui";

constexpr double BannerHeight = 50;  // content units
constexpr Color BannerFill = Color::rgb255(236, 237, 240);
constexpr Color BannerText = palette::Background;
constexpr Color AdvertFill = Color::rgb255(18, 19, 23, 0.97f);
constexpr Color AdvertNote = Color::rgb255(190, 193, 201);

bool isKind(const std::string& kind) { return kind == Banner || kind == Interstitial || kind == RewardedVideo; }

}  // namespace

struct SimulatedAds::Impl {
    SimulatedAdsTiming timing;
    Runtime* runtime = nullptr;
    std::shared_ptr<char> alive = std::make_shared<char>(0);
    Listener listener;
    bool starting = false;
    bool started = false;
    std::map<std::string, bool> loaded;
    std::map<std::string, bool> loading;

    Group* banner = nullptr;
    Group* fullScreen = nullptr;  // the interstitial or rewarded video on screen
    std::string fullScreenKind;
    Text* countdown = nullptr;
    std::int64_t closesAt = 0;  // engine clock, ms
    TimerId countdownTimer = 0;

    ConsentInfo consent;
    bool consentObtained = false;
    bool consentFormLoading = false;
    bool consentFormLoaded = false;
    Group* consentForm = nullptr;

    Timers& timers() { return runtime->timers(); }
    Display& display() { return runtime->display(); }

    // Runs `fn` after `delayMs` on the engine clock unless this object is gone.
    void later(std::int64_t delayMs, std::function<void()> fn) {
        assert(runtime && "SimulatedAds::attach must come first");
        std::weak_ptr<void> token = alive;
        timers().performWithDelay(delayMs, [token, fn = std::move(fn)](const TimerEvent&) {
            if (!token.expired()) fn();
        });
    }

    void deliver(const AdsEvent& e) {
        if (listener) listener(e);
    }

    void post(AdsEvent e, std::int64_t delayMs = 0) {
        later(delayMs, [this, e] { deliver(e); });
    }

    void fail(const std::string& type, const std::string& why) {
        AdsEvent e;
        e.phase = AdsEvent::Phase::Failed;
        e.type = type;
        e.isError = true;
        e.response = why;
        post(e);
    }

    AdsEvent event(AdsEvent::Phase phase, const std::string& type, std::string response = "") {
        AdsEvent e;
        e.phase = phase;
        e.type = type;
        e.response = std::move(response);
        return e;
    }

    Text& addText(Group& parent, const std::string& text, double x, double y, const char* font, double size,
                  Color color) {
        TextOptions opts;
        opts.text = text;
        opts.x = x;
        opts.y = y;
        opts.font = font;
        opts.fontSize = size;
        opts.align = Align::Center;
        opts.color = color;
        return display().newText(parent, opts);
    }

    void buildBanner() {
        const ScreenBounds& sb = runtime->screen();
        Group& g = display().newGroup(runtime->topLayer());
        g.name = "simulatedAds.banner";
        double cx = (sb.minX + sb.maxX) / 2;
        double cy = sb.maxY - BannerHeight / 2;
        RectObject& strip = display().newRect(g, cx, cy, sb.width(), BannerHeight);
        strip.setFillColor(BannerFill);
        // A tap on a real banner goes to the advertiser, never to the game beneath.
        strip.addTouchListener([](const TouchEvent&) { return true; });
        addText(g, "Simulated banner advert", cx, cy, SystemFontBold, 18, BannerText);
        banner = &g;
    }

    std::string countdownText() const {
        std::int64_t left = std::max<std::int64_t>(0, closesAt - runtime->now());
        return "Closes in " + std::to_string((left + 999) / 1000) + " s";
    }

    void buildFullScreen() {
        const ScreenBounds& sb = runtime->screen();
        Group& g = display().newGroup(runtime->topLayer());
        g.name = "simulatedAds." + fullScreenKind;
        panel::addTouchShield(display(), g, AdvertFill);
        bool rewarded = fullScreenKind == RewardedVideo;
        double cx = sb.centerX;
        double cy = sb.centerY;
        RectObject& frame = display().newRoundedRect(g, cx, cy - 40, std::min(360.0, sb.width() - 60), 200, 16);
        frame.setFillColor(colors::Transparent);
        frame.strokeColor = panel::Accent;
        frame.strokeWidth = 3;
        addText(g, "Simulated advert", cx, cy - 80, SystemFontBold, 30, colors::White);
        addText(g, rewarded ? "Rewarded video" : "Interstitial", cx, cy - 30, SystemFont, 22, panel::Accent);
        if (rewarded) addText(g, "Watch to the end to earn the reward", cx, cy + 10, SystemFont, 17, AdvertNote);
        countdown = &addText(g, countdownText(), cx, cy + 100, SystemFont, 20, AdvertNote);
        countdown->name = "simulatedAds.countdown";
        fullScreen = &g;
    }

    void closeFullScreen() {
        if (!fullScreen) return;
        std::string kind = fullScreenKind;
        fullScreen->removeSelf();
        fullScreen = nullptr;
        countdown = nullptr;
        fullScreenKind.clear();
        timers().cancel(countdownTimer);
        countdownTimer = 0;
        if (kind == RewardedVideo) deliver(event(AdsEvent::Phase::Reward, kind));
        deliver(event(AdsEvent::Phase::Closed, kind));
    }

    void buildConsentForm() {
        std::weak_ptr<void> token = alive;
        consentForm = &panel::buildModal(
            display(), runtime->topLayer(),
            {"simulatedAds.consentForm", "Personalised adverts",
             "The simulated advertising network asks whether it may use data about this device to choose adverts "
             "for you.",
             {"Consent", "Do not consent"}},
            [this, token](int index) {
                // Closed on the next frame, so that the releasing touch cannot
                // reach the game beneath as a tap.
                if (!token.expired()) later(0, [this, index] { answerConsent(index == 1); });
            },
            token);
    }

    void answerConsent(bool personalised) {
        if (!consentForm) return;
        consentForm->removeSelf();
        consentForm = nullptr;
        consentObtained = true;
        consent = {"available", "obtained"};
        deliver(event(AdsEvent::Phase::Closed, ConsentType, personalised ? "personalised" : "nonPersonalised"));
    }

    void relayout() {
        if (banner) {
            banner->removeSelf();
            buildBanner();
        }
        if (fullScreen) {
            fullScreen->removeSelf();
            buildFullScreen();
        }
        if (consentForm) {
            consentForm->removeSelf();
            buildConsentForm();
        }
    }
};

SimulatedAdsTiming SimulatedAdsTiming::fromSettings(const Json& simulatedAds) {
    SimulatedAdsTiming t;
    if (!simulatedAds.is_object()) return t;
    auto number = [&](const char* key, std::int64_t& field) {
        auto it = simulatedAds.find(key);
        if (it != simulatedAds.end() && it->is_number_integer() && it->get<std::int64_t>() >= 0) {
            field = it->get<std::int64_t>();
        }
    };
    number("startMs", t.startMs);
    number("loadMs", t.loadMs);
    number("interstitialMs", t.interstitialMs);
    number("rewardedVideoMs", t.rewardedVideoMs);
    number("consentFormMs", t.consentFormMs);
    if (auto it = simulatedAds.find("rewardedVideoFill"); it != simulatedAds.end() && it->is_boolean()) {
        t.rewardedVideoFill = it->get<bool>();
    }
    return t;
}

SimulatedAds::SimulatedAds(SimulatedAdsTiming timing) : impl_(std::make_unique<Impl>()) { impl_->timing = timing; }

SimulatedAds::~SimulatedAds() = default;

void SimulatedAds::attach(Runtime& runtime) {
    assert(!impl_->runtime && "SimulatedAds is attached once");
    impl_->runtime = &runtime;
    std::weak_ptr<void> token = impl_->alive;
    Impl* impl = impl_.get();
    runtime.addResizeListener([impl, token] {
        if (!token.expired()) impl->relayout();
    });
}

void SimulatedAds::init(Listener listener, const std::string& appId) {
    Impl& s = *impl_;
    if (s.starting || s.started) {
        log::warn("the simulated advertising network is started once");
        return;
    }
    s.listener = std::move(listener);
    if (appId.empty()) {
        s.fail("", "no advertising application id");
        return;
    }
    s.starting = true;
    s.later(s.timing.startMs, [&s] {
        s.starting = false;
        s.started = true;
        s.deliver(s.event(AdsEvent::Phase::Init, ""));
    });
}

void SimulatedAds::load(const std::string& kind, const std::string& unitId) {
    Impl& s = *impl_;
    if (!isKind(kind)) return s.fail(kind, "unknown advert kind");
    if (!s.started) return s.fail(kind, "the advertising service has not started");
    if (unitId.empty()) return s.fail(kind, "no advert unit id");
    if (s.loaded[kind] || s.loading[kind]) return;
    s.loading[kind] = true;
    if (kind == RewardedVideo && !s.timing.rewardedVideoFill) {
        s.later(s.timing.loadMs, [&s, kind] {
            s.loading[kind] = false;
            s.fail(kind, "no rewarded video to show");
        });
        return;
    }
    s.later(s.timing.loadMs, [&s, kind] {
        s.loading[kind] = false;
        s.loaded[kind] = true;
        s.deliver(s.event(AdsEvent::Phase::Loaded, kind));
    });
}

bool SimulatedAds::isLoaded(const std::string& kind) const {
    auto it = impl_->loaded.find(kind);
    return it != impl_->loaded.end() && it->second;
}

void SimulatedAds::show(const std::string& kind) {
    Impl& s = *impl_;
    if (!isKind(kind)) return s.fail(kind, "unknown advert kind");
    if (!isLoaded(kind)) return s.fail(kind, "no " + kind + " advert is loaded");
    if (kind == Banner) {
        if (s.banner) return;
        s.buildBanner();
        s.post(s.event(AdsEvent::Phase::Displayed, kind));
        return;
    }
    if (s.fullScreen) return s.fail(kind, "another advert is on screen");
    // A full-screen advert is used up by showing it; the next needs a new load.
    s.loaded[kind] = false;
    s.fullScreenKind = kind;
    s.closesAt = s.runtime->now() + (kind == RewardedVideo ? s.timing.rewardedVideoMs : s.timing.interstitialMs);
    s.buildFullScreen();
    s.post(s.event(AdsEvent::Phase::Displayed, kind));
    std::weak_ptr<void> token = s.alive;
    s.countdownTimer = s.timers().performWithDelay(
        1000,
        [&s, token](const TimerEvent&) {
            if (!token.expired() && s.countdown) s.countdown->setText(s.countdownText());
        },
        Timers::Forever);
    s.later(s.closesAt - s.runtime->now(), [&s] { s.closeFullScreen(); });
}

void SimulatedAds::hide(const std::string& kind) {
    Impl& s = *impl_;
    // Full-screen adverts close by themselves; only the banner can be taken away.
    if (kind == Banner && s.banner) {
        s.banner->removeSelf();
        s.banner = nullptr;
    }
}

void SimulatedAds::updateConsentInfo(bool underAge) {
    Impl& s = *impl_;
    // The simulated network treats every player as living where consent is
    // asked for; an under-age player gets no personalised adverts and no form.
    if (underAge) {
        s.consent = {"unavailable", "notRequired"};
    } else {
        s.consent = {"available", s.consentObtained ? "obtained" : "required"};
    }
}

ConsentInfo SimulatedAds::consentInfo() const { return impl_->consent; }

void SimulatedAds::loadConsentForm() {
    Impl& s = *impl_;
    if (s.consent.formStatus != "available") return s.fail(ConsentType, "no consent form is available");
    if (s.consentFormLoaded || s.consentFormLoading) return;
    s.consentFormLoading = true;
    s.later(s.timing.consentFormMs, [&s] {
        s.consentFormLoading = false;
        s.consentFormLoaded = true;
        s.deliver(s.event(AdsEvent::Phase::ConsentFormLoaded, ConsentType));
    });
}

void SimulatedAds::showConsentForm() {
    Impl& s = *impl_;
    if (!s.consentFormLoaded) return s.fail(ConsentType, "the consent form is not loaded");
    if (s.consentForm) return;
    s.consentFormLoaded = false;
    s.buildConsentForm();
    s.post(s.event(AdsEvent::Phase::Displayed, ConsentType));
}

}  // namespace engine
