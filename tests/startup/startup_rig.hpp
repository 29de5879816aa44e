// The start-up tests' rig: a headless host with a chosen device profile and
// documents folder, the game's context on a fixed calendar, the real
// start-up road, and helpers to read and write the documents folder.
#pragma once

#include "app.hpp"
#include "lib/appContext.hpp"

#include <engine/headless.hpp>
#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rig {

inline std::filesystem::path dataDir() { return std::filesystem::path(QF_SOURCE_DIR) / "data"; }

// 2024-05-17 10:15:00 local time.
inline LocalTime testDay() { return {2024, 5, 17, 10, 15, 0}; }

inline engine::Json deviceProfile(const engine::Json& device) { return engine::Json{{"device", device}}; }
inline engine::Json androidPhone() {
    return deviceProfile({{"environment", "device"}, {"model", "Pixel 7"}, {"platform", "Android"}});
}

using LogCapture = testsupport::LogCapture;

inline engine::HeadlessOptions hostOptions(engine::Json profile, engine::Http* http = nullptr) {
    engine::HeadlessOptions o;
    o.resourceDir = dataDir();
    o.profile = std::move(profile);
    o.http = http;
    return o;
}

// A host and the game's context on it, not yet started.
struct Boot {
    explicit Boot(engine::Json profile = engine::Json::object(), LocalTime day = testDay(),
                  engine::Http* http = nullptr)
        : host(hostOptions(std::move(profile), http)),
          app(host.runtime(), AppContextOptions{Calendar::fixed(day, 1715940900), std::nullopt}) {
        app.exitProcess = [this] { ++exitProcessCalls; };
    }

    engine::Runtime& rt() { return host.runtime(); }
    std::filesystem::path docs(const std::string& relative = "") {
        return relative.empty() ? host.files().documentsDir() : host.files().documentsPath(relative);
    }
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories(docs(relative).parent_path());
        std::ofstream(docs(relative), std::ios::binary) << text;
    }
    std::string read(const std::string& relative) {
        std::ifstream in(docs(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    engine::Json json(const std::string& relative) { return engine::Json::parse(read(relative)); }
    engine::Json record() { return json("myData.json"); }

    // The start-up road, then the application-start event, as the platform runs them.
    void start() {
        registerScenes(app);
        auto started = startApp(app);
        ASSERT_TRUE(started.ok()) << started.error();
        rt().dispatchSystem({engine::SystemEventType::ApplicationStart});
        host.flush();
    }
    std::string current() { return rt().scenes().currentSceneName(); }
    // Closes the announcement that the first menu after installation shows.
    void closeAnnouncement() {
        if (rt().scenes().overlayName() != "scenes.clientMessage") return;
        rt().scenes().hideOverlay();
        host.advance(100);
    }

    int exitProcessCalls = 0;
    engine::HeadlessHost host;
    AppContext app;
};

}  // namespace rig
