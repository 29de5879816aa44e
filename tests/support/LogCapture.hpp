// Collects the log's lines while it lives and keeps them off standard error.
// Captures nest: an inner one hears the lines while it lives (and hands each
// on to the one it covers), and the outer one's sink and the state of
// standard error come back when it goes.
#pragma once

#include <engine/log.hpp>

#include <string>
#include <vector>

namespace harness {

class LogCapture {
public:
    // With `warningsOnly` the informational lines are not kept.
    explicit LogCapture(bool warningsOnly = false) {
        stderrWas_ = engine::log::setStderr(false);
        outer_ = engine::log::setSink([this, warningsOnly](engine::log::Level level, const std::string& line) {
            if (!warningsOnly || level != engine::log::Level::Info) lines.push_back(line);
            if (outer_) outer_(level, line);
        });
    }
    ~LogCapture() {
        engine::log::setSink(std::move(outer_));
        engine::log::setStderr(stderrWas_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& part) const {
        for (const std::string& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    bool stderrWas_ = true;
    engine::log::Sink outer_;
};

}  // namespace harness
