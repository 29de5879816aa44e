// Collects the log's lines while it lives and keeps them off standard error.
#pragma once

#include <engine/log.hpp>

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    // With `warningsOnly` the informational lines are not kept.
    explicit LogCapture(bool warningsOnly = false) {
        engine::log::setStderr(false);
        engine::log::setSink([this, warningsOnly](engine::log::Level level, const std::string& line) {
            if (!warningsOnly || level != engine::log::Level::Info) lines.push_back(line);
        });
    }
    ~LogCapture() {
        engine::log::setSink(nullptr);
        engine::log::setStderr(true);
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
};

}  // namespace testsupport
