// Analytics service. On the desktop events go to a local log file.
#pragma once

#include <string>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init() = 0;
    virtual bool isStarted() const = 0;
    virtual void logEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
};

}  // namespace engine
