// A headless host with the game booted (settings record, documents folder,
// UI texts) and the play screens registered, for the play tests, the
// screenshot tool and the benchmark. It opens the play screen directly with
// a library riddle, as the loading screen would.
#pragma once

#include "app.hpp"
#include "config.hpp"
#include "lib/appContext.hpp"
#include "lib/playParams.hpp"
#include "scenes/activity.hpp"
#include "scenes/loadSaveRiddle.hpp"
#include "scenes/riddle.hpp"
#include "scenes/riddleMenu.hpp"

#include <engine/headless.hpp>
#include <engine/runtime.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace fixtures {

inline engine::HeadlessOptions playHostOptions(int width = 540, int height = 960) {
    engine::HeadlessOptions o;
    o.pixelWidth = width;
    o.pixelHeight = height;
    o.contentSize = config::contentSize(width, height);
    return o;
}

// The same with a probe page named in the installation settings: the test
// network answers the probe, offline until a test turns it online.
inline engine::HeadlessOptions offlinePlayHostOptions() {
    engine::HeadlessOptions o = playHostOptions();
    o.profile = engine::Json{{"probeUrl", "http://probe.invalid/index.php"}};
    return o;
}

class PlayHost {
public:
    // A host of its own.
    explicit PlayHost(const std::string& language = "en", engine::HeadlessOptions options = playHostOptions())
        : owned_(std::make_unique<engine::HeadlessHost>(std::move(options))), host_(*owned_) {
        boot(language);
    }
    // The game booted in a host made elsewhere (the screenshot tool's).
    PlayHost(engine::HeadlessHost& host, const std::string& language) : host_(host) { boot(language); }

private:
    void boot(const std::string& language) {
        engine::DeviceFacts facts = host_.runtime().device();
        facts.preferredLanguage = language;
        AppContextOptions o;
        o.calendar = Calendar::fixed({2024, 3, 5, 14, 7, 9}, 1709647629);
        o.deviceFacts = facts;
        app_ = std::make_unique<AppContext>(host_.runtime(), o);
        registerScenes(*app_);
        if (auto started = startApp(*app_); !started) throw std::runtime_error(started.error());
        host_.flush();
    }

public:
    engine::HeadlessHost& host() { return host_; }
    engine::Runtime& rt() { return host_.runtime(); }
    AppContext& app() { return *app_; }
    const engine::Files& files() { return host_.files(); }

    // Play parameters of a thematic library riddle in the current language (English fallback).
    play::PlayParamsRef thematic(int number) {
        auto p = play::makePlayParams();
        p->thematicRiddle = true;
        p->level = *play::LevelKey::number(number);
        p->numberCategory = number;
        p->numberAlgorithm = number;
        auto record = app_->riddleLibrary.loadWithFallback(app_->thisLanguage.value_or("en"), number);
        if (!record) throw std::runtime_error("riddle " + std::to_string(number) + ": " + record.error());
        p->riddleData = *record.value();
        return p;
    }

    // Goes to the play screen with the parameters and lets it appear.
    // A play screen already shown is left first, so the new one is built afresh.
    Riddle& open(play::PlayParamsRef params) {
        if (rt().scenes().currentSceneName() == Riddle::Name) {
            rt().scenes().gotoScene("scenes.menu");
            host_.advance(100);
        }
        rt().scenes().removeScene(Riddle::Name);
        engine::SceneOptions o;
        o.params = std::move(params);
        rt().scenes().gotoScene(Riddle::Name, std::move(o));
        host_.advance(50);
        return riddle();
    }

    Riddle& riddle() {
        auto* r = dynamic_cast<Riddle*>(rt().scenes().findScene(Riddle::Name));
        if (!r) throw std::runtime_error("the play screen is not built");
        return *r;
    }

    // Builds the play screen from now on with these hooks (a console stand-in).
    void setRiddleHooks(RiddleHooks hooks) {
        AppContext& app = *app_;
        rt().scenes().registerScene(Riddle::Name, [&app, hooks] { return std::make_unique<Riddle>(app, hooks); });
    }

    // Whether the connectivity probe finds the network (the test network
    // answers offline unless told otherwise).
    void setOnline(bool online) { host_.network().online = online; }

    // Sets settings record keys (written whole, as the game writes it).
    void setSettings(const engine::Json& keys) {
        app_->settings.update([&](engine::Json& record) {
            for (auto it = keys.begin(); it != keys.end(); ++it) record[it.key()] = it.value();
        });
    }

private:
    std::unique_ptr<engine::HeadlessHost> owned_;
    engine::HeadlessHost& host_;
    std::unique_ptr<AppContext> app_;
};

// One change of a cell through the play screen's door, as a chooser's choice.
inline play::Outcome setCell(Riddle& r, int id, int index) { return r.apply(play::SetCell{id, index}); }

}  // namespace fixtures
