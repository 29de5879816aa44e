// Starting outside programs with an argument vector (never a shell string).
#pragma once

#include <optional>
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

    // Starts `program` with `args` and leaves it running, its standard input
    // closed; a handle to stop it by, or nothing (and `error`) when it could
    // not be started.
    using ProcessHandle = int;
    virtual std::optional<ProcessHandle> start(const std::string& program, const std::vector<std::string>& args,
                                               std::string& error) = 0;
    // Asks a started program to end as an interrupt from the keyboard would,
    // gives it `graceMs` to do so, then kills it; how it ended.
    virtual ShellResult stop(ProcessHandle handle, int graceMs) = 0;
};

}  // namespace engine
