// The one harness that boots the game headless: a host on the virtual clock
// (or one made elsewhere, the screenshot tool's), a documents folder, a fixed
// calendar, a resource folder (the shipped one, or the shipped one with
// records of a test's own), and the log captured while the game lives, off
// standard error (a test that reads lines makes a capture of its own, which
// nests inside it). The
// scene tests, the play tests, the screenshot tool and the benchmarks all
// boot the game through it, to the depth they need:
//   boot()   the screens registered and the start-up road run, as the
//            loading screen leaves it (no application-start event yet);
//   launch() the same, then the application-start event, as the platform
//            sends it;
//   start()  the same, then the logo screen and the main menu's fade, with
//            the announcement of a fresh installation read and closed.
// It needs no test framework: what goes wrong throws std::runtime_error,
// which a test reports as its failure.
#pragma once

#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include "app.hpp"
#include "config.hpp"
#include "lib/appContext.hpp"
#include "lib/playParams.hpp"
#include "scenes/clientMessage.hpp"
#include "scenes/riddle.hpp"

#include <engine/headless.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

namespace fs = std::filesystem;

inline fs::path shippedData() { return fs::path(QF_SOURCE_DIR) / "data"; }

// The shipped resource folder, linked entry by entry, with riddle records of
// the test's own beside the shipped ones (a priced riddle, records of another
// language) and other files of lib/ replaced (the video table).
class Resources {
public:
    // `extraRecords` (file name -> text) replace or add records of lib/riddles/.
    explicit Resources(const std::map<std::string, std::string>& extraRecords = {},
                       const std::map<std::string, std::string>& libFiles = {})
        : dir_("resources") {
        const fs::path data = shippedData();
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != "lib") fs::create_directory_symlink(entry.path(), dir_.path() / entry.path().filename());
        }
        fs::create_directories(dir_.path() / "lib/riddles");
        for (const auto& entry : fs::directory_iterator(data / "lib")) {
            if (entry.path().filename() == "riddles" || libFiles.count(entry.path().filename().string())) continue;
            fs::create_symlink(entry.path(), dir_.path() / "lib" / entry.path().filename());
        }
        for (const auto& [name, text] : libFiles) std::ofstream(dir_.path() / "lib" / name) << text;
        for (const auto& entry : fs::directory_iterator(data / "lib/riddles"))
            if (!extraRecords.count(entry.path().filename().string()))
                fs::create_symlink(entry.path(), dir_.path() / "lib/riddles" / entry.path().filename());
        for (const auto& [name, text] : extraRecords) std::ofstream(dir_.path() / "lib/riddles" / name) << text;
    }
    const fs::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

// 2024-05-17 10:15:00 local time.
inline LocalTime testDay() { return {2024, 5, 17, 10, 15, 0}; }
inline Calendar testCalendar(LocalTime day = testDay()) { return Calendar::fixed(day, 1715940900); }

// Installation settings that name a probe page: the headless host's network
// never reaches it, so every connectivity probe reports offline until a test
// turns the network online.
inline engine::Json offlineProfile() { return engine::Json{{"probeUrl", "http://probe.invalid/index.php"}}; }

// The installation settings of a real device (analytics connected).
inline engine::Json deviceProfile(const engine::Json& device) { return engine::Json{{"device", device}}; }
inline engine::Json androidPhone() {
    return deviceProfile({{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}});
}

struct Setup {
    // The device's preferred language; none: the one its profile gives.
    std::optional<std::string> language = "en";
    // Installation settings merged over the shipped ones.
    engine::Json profile = engine::Json::object();
    int pixelWidth = 540;
    int pixelHeight = 960;
    // The content area; none: the game's rule for the pixel size.
    std::optional<engine::Size> contentSize;
    // The device's calendar; none: testCalendar().
    std::optional<Calendar> calendar;
    // The HTTP client (a loopback test's), outliving the game; none: the test network.
    engine::Http* http = nullptr;
    // The resource folder; empty: the shipped data folder.
    fs::path resourceDir;
    // The documents folder, which may outlive the game (a restart); empty: a
    // fresh one of the host's own.
    fs::path documentsDir;
    // Whether the log is captured, off standard error, while the game lives.
    bool captureLog = true;
};

// The two shapes every screen is built for: the landscape window of the
// desktop (1280 x 720 pixels, 960 x 540 content) and a portrait phone.
inline Setup landscape(Setup s = {}) {
    s.pixelWidth = 1280;
    s.pixelHeight = 720;
    s.contentSize = engine::Size{960, 540};
    return s;
}
inline Setup portrait(Setup s = {}) {
    s.pixelWidth = 540;
    s.pixelHeight = 960;
    s.contentSize = engine::Size{540, 960};
    return s;
}

inline engine::HeadlessOptions hostOptions(const Setup& s) {
    engine::HeadlessOptions o;
    o.pixelWidth = s.pixelWidth;
    o.pixelHeight = s.pixelHeight;
    o.contentSize = s.contentSize.value_or(config::contentSize(s.pixelWidth, s.pixelHeight));
    o.documentsDir = s.documentsDir;
    o.resourceDir = s.resourceDir.empty() ? shippedData() : s.resourceDir;
    o.profile = s.profile;
    o.http = s.http;
    return o;
}

// The game on a headless host, not yet started.
class Game {
public:
    // On a host of its own.
    explicit Game(Setup setup = {})
        : log_(makeLog(setup)), owned_(std::make_unique<engine::HeadlessHost>(hostOptions(setup))), host_(*owned_) {
        makeApp(setup);
    }
    // Over these resources and this documents folder (a game started again on the same files).
    Game(const Resources& resources, const fs::path& documentsDir, Setup setup = {})
        : Game(with(std::move(setup), resources.path(), documentsDir)) {}
    // On a host made elsewhere (the screenshot tool's); the host's own options hold.
    Game(engine::HeadlessHost& host, Setup setup) : log_(makeLog(setup)), host_(host) { makeApp(setup); }

    ~Game() {
        app_.reset();  // the game's screens go before the host they stand on
        owned_.reset();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- Starting ---------------------------------------------------------

    // The screens registered and the start-up road run; `beforeRoad` runs once
    // the game's screens are registered (a test registers stand-ins there).
    // Returns the road's result; boot() throws when it failed.
    riddles::Status tryBoot(const std::function<void(engine::SceneManager&)>& beforeRoad = {}) {
        registerScenes(*app_);
        if (beforeRoad) beforeRoad(rt().scenes());
        booted_ = true;
        auto started = startApp(*app_);
        host_.flush();
        return started;
    }
    Game& boot(const std::function<void(engine::SceneManager&)>& beforeRoad = {}) {
        if (auto started = tryBoot(beforeRoad); !started) throw std::runtime_error("the start-up road failed: " + started.error());
        return *this;
    }
    // Booted (unless already), then the application-start event.
    Game& launch() {
        if (!booted_) boot();
        rt().dispatchSystem({engine::SystemEventType::ApplicationStart});
        host_.flush();
        return *this;
    }
    // Launched, then on the main menu with the announcement of a fresh
    // installation read and closed, as a player would (a stand-in
    // registered by the test stays).
    Game& start(const std::function<void(engine::SceneManager&)>& beforeRoad = {}) {
        boot(beforeRoad);
        launch();
        host_.advance(2200);  // the logo screen, then the menu's fade
        if (current() != "scenes.menu") throw std::runtime_error("started on " + current() + ", not on the main menu");
        if (dynamic_cast<ClientMessage*>(rt().scenes().overlay())) {
            rt().scenes().hideOverlay();
            host_.advance(100);
        }
        return *this;
    }

    // --- What it stands on ------------------------------------------------

    engine::HeadlessHost& host() { return host_; }
    engine::Runtime& rt() { return host_.runtime(); }
    engine::SceneManager& scenes() { return rt().scenes(); }
    AppContext& app() { return *app_; }
    const engine::Files& files() { return host_.files(); }

    // --- Playing as a player ----------------------------------------------

    std::string current() { return rt().scenes().currentSceneName(); }
    std::string overlay() { return rt().scenes().overlayName(); }
    void tap(const std::string& name, std::int64_t settle = 200) {
        engine::testkit::tap(host_, name);
        host_.advance(settle);
    }
    void back(std::int64_t settle = 400) {
        engine::testkit::pressBack(host_);
        host_.advance(settle);
    }
    bool shown(const std::string& name) { return engine::testkit::isShown(rt(), name); }
    engine::DisplayObject& get(const std::string& name) { return engine::testkit::get(rt(), name); }
    // The text of the named object; empty when it is not a text.
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<engine::Text*>(&get(name));
        return t ? t->text() : std::string();
    }
    // The texts of every shown object whose name is `name`.
    std::vector<std::string> shownTextsNamed(const std::string& name) {
        std::vector<std::string> out;
        collect(rt().display().stage(), name, out);
        return out;
    }

    // --- The documents folder and the settings record ----------------------

    fs::path documentsPath(const std::string& relative = "") {
        return relative.empty() ? host_.files().documentsDir() : host_.files().documentsPath(relative);
    }
    std::string readDocument(const std::string& relative) {
        std::ifstream in(documentsPath(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeDocument(const std::string& relative, const std::string& text) {
        fs::create_directories(documentsPath(relative).parent_path());
        std::ofstream(documentsPath(relative), std::ios::binary) << text;
    }
    engine::Json record() { return app_->settings.load().value_or(engine::Json::object()); }
    // Sets settings record keys (written whole, as the game writes it).
    void setSettings(const engine::Json& keys) {
        app_->settings.update([&](engine::Json& record) {
            for (auto it = keys.begin(); it != keys.end(); ++it) record[it.key()] = it.value();
        });
    }
    // Whether the connectivity probe finds the network (the test network
    // answers offline unless told otherwise).
    void setOnline(bool online) { host_.network().online = online; }

    // --- The play screen, opened directly as the loading screen would -------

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
    // Goes to the play screen with the parameters and lets it appear. A play
    // screen already shown is left first, so the new one is built afresh.
    Riddle& open(play::PlayParamsRef params) {
        if (current() == Riddle::Name) {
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

private:
    static Setup with(Setup s, const fs::path& resourceDir, const fs::path& documentsDir) {
        s.resourceDir = resourceDir;
        s.documentsDir = documentsDir;
        return s;
    }
    static std::unique_ptr<LogCapture> makeLog(const Setup& s) {
        return s.captureLog ? std::make_unique<LogCapture>() : nullptr;
    }
    void makeApp(const Setup& setup) {
        AppContextOptions o;
        o.calendar = setup.calendar.value_or(testCalendar());
        if (setup.language) {
            engine::DeviceFacts facts = host_.runtime().device();
            facts.preferredLanguage = *setup.language;
            o.deviceFacts = facts;
        }
        app_ = std::make_unique<AppContext>(host_.runtime(), o);
    }
    static void collect(engine::DisplayObject& o, const std::string& name, std::vector<std::string>& out) {
        if (o.name == name && o.isShown())
            if (auto* t = dynamic_cast<engine::Text*>(&o)) out.push_back(t->text());
        if (auto* g = dynamic_cast<engine::Group*>(&o))
            for (int i = 0; i < g->numChildren(); ++i) collect(g->child(i), name, out);
    }

    std::unique_ptr<LogCapture> log_;  // first made, last gone: it hears the whole life of the game
    std::unique_ptr<engine::HeadlessHost> owned_;
    engine::HeadlessHost& host_;
    std::unique_ptr<AppContext> app_;
    bool booted_ = false;
};

// The game booted as it is made (a member that later members build on).
class BootedGame : public Game {
public:
    explicit BootedGame(Setup setup = {}) : Game(std::move(setup)) { boot(); }
};

// One change of a cell through the play screen's door, as a chooser's choice.
inline play::Outcome setCell(Riddle& r, int id, int index) { return r.apply(play::SetCell{id, index}); }

}  // namespace harness
