// The game rig of the scene tests: the real start-up road in a headless host on the
// virtual clock, over a resource folder that is the shipped one plus riddle
// records of the test's own (a priced riddle, records of another language),
// with a documents folder that outlives a host, so a restart can be tested.
#pragma once

#include "app.hpp"
#include "config.hpp"
#include "lib/appContext.hpp"
#include "scenes/clientMessage.hpp"

#include <engine/headless.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

namespace rig {

namespace fs = std::filesystem;

class TempDir {
public:
    explicit TempDir(const std::string& what) {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("qf-catalogue-" + what + "-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline fs::path shippedData() { return fs::path(QF_SOURCE_DIR) / "data"; }

// The shipped resource folder, linked entry by entry, with `extraRecords`
// (file name -> text) added to lib/riddles/ beside the shipped records.
class Resources {
public:
    // `extraRecords` replace or add riddle records, `libFiles` other files of lib/ (the video table).
    explicit Resources(const std::map<std::string, std::string>& extraRecords = {}, const std::map<std::string, std::string>& libFiles = {})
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

// 2024-05-17 10:15:00.
inline Calendar testCalendar() { return Calendar::fixed({2024, 5, 17, 10, 15, 0}, 1715940900); }

// Installation settings that name a probe page: the headless host's HTTP
// never reaches it, so every connectivity probe reports offline.
inline engine::Json offlineProfile() { return engine::Json{{"probeUrl", "http://probe.invalid/index.php"}}; }

struct Options {
    std::string language = "en";          // the device's preferred language
    engine::Json profile = engine::Json::object();
    int pixelWidth = 540;
    int pixelHeight = 960;
    // The content area; none: the game's rule for the pixel size.
    std::optional<engine::Size> contentSize;
    // The device's calendar; none: testCalendar().
    std::optional<Calendar> calendar;
    // The HTTP client (a loopback test's); none: offline.
    engine::Http* http = nullptr;
};

// A host and the game on it, booted to the main menu.
class Game {
public:
    Game(const Resources& resources, const fs::path& documents, Options options = {}) {
        engine::log::setStderr(false);
        engine::HeadlessOptions o;
        o.pixelWidth = options.pixelWidth;
        o.pixelHeight = options.pixelHeight;
        o.contentSize = options.contentSize.value_or(config::contentSize(options.pixelWidth, options.pixelHeight));
        o.documentsDir = documents;
        o.resourceDir = resources.path();
        o.profile = options.profile;
        o.http = options.http;
        host_ = std::make_unique<engine::HeadlessHost>(std::move(o));
        engine::DeviceFacts facts = host_->runtime().device();
        facts.preferredLanguage = options.language;
        app_ = std::make_unique<AppContext>(host_->runtime(),
                                            AppContextOptions{options.calendar.value_or(testCalendar()), facts});
    }
    ~Game() { engine::log::setStderr(true); }

    // The start-up road to the main menu; `beforeRoad` runs once the game's
    // screens are registered (a test registers stand-ins of its own there).
    void start(const std::function<void(engine::SceneManager&)>& beforeRoad = {}) {
        registerScenes(*app_);
        if (beforeRoad) beforeRoad(rt().scenes());
        auto started = startApp(*app_);
        ASSERT_TRUE(started.ok()) << started.error();
        rt().dispatchSystem({engine::SystemEventType::ApplicationStart});
        host_->flush();
        host_->advance(2200);  // the logo screen, then the menu's fade
        ASSERT_EQ(current(), "scenes.menu");
        // The announcement of a fresh installation is read and closed, as a
        // player would (a stand-in registered by the test stays).
        if (dynamic_cast<ClientMessage*>(rt().scenes().overlay())) {
            rt().scenes().hideOverlay();
            host_->advance(100);
        }
    }

    engine::HeadlessHost& host() { return *host_; }
    engine::Runtime& rt() { return host_->runtime(); }
    AppContext& app() { return *app_; }
    std::string current() { return rt().scenes().currentSceneName(); }

    void tap(const std::string& name, std::int64_t settle = 200) {
        engine::testkit::tap(*host_, name);
        host_->advance(settle);
    }
    bool shown(const std::string& name) { return engine::testkit::isShown(rt(), name); }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<engine::Text*>(&engine::testkit::get(rt(), name));
        return t ? t->text() : std::string();
    }
    engine::Json record() { return app_->settings.load().value_or(engine::Json::object()); }
    std::string readDocument(const std::string& relative) {
        std::ifstream in(host_->files().documentsPath(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeDocument(const std::string& relative, const std::string& text) {
        fs::create_directories(host_->files().documentsPath(relative).parent_path());
        std::ofstream(host_->files().documentsPath(relative), std::ios::binary) << text;
    }
    // The texts of every shown object whose name is `name`.
    std::vector<std::string> shownTextsNamed(const std::string& name) {
        std::vector<std::string> out;
        collect(rt().display().stage(), name, out);
        return out;
    }

private:
    static void collect(engine::DisplayObject& o, const std::string& name, std::vector<std::string>& out) {
        if (o.name == name && o.isShown())
            if (auto* t = dynamic_cast<engine::Text*>(&o)) out.push_back(t->text());
        if (auto* g = dynamic_cast<engine::Group*>(&o))
            for (int i = 0; i < g->numChildren(); ++i) collect(g->child(i), name, out);
    }

    std::unique_ptr<engine::HeadlessHost> host_;
    std::unique_ptr<AppContext> app_;
};

}  // namespace rig
