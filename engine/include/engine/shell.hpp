// Starting outside programs with an argument vector (never a shell string).
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ShellResult {
    bool started = false;
    int exitStatus = -1;
    std::string error;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Runs `program` with `args` and waits for it to end.
    virtual ShellResult run(const std::string& program, const std::vector<std::string>& args) = 0;
};

}  // namespace engine
