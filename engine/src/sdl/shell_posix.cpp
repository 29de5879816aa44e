// Starting programs with posix_spawnp: the argument vector goes to the program
// as it is, with no shell in between, so no text of an argument can change
// what runs. `run` waits for the program to end; `start` leaves it running
// (its standard input on /dev/null) until `stop` interrupts it.
#include <engine/desktop.hpp>
#include <engine/log.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

namespace {

std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void describe(int status, const std::string& program, ShellResult& result) {
    if (WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // As the shells report it: 128 plus the signal number.
        result.exitStatus = 128 + WTERMSIG(status);
        result.error = program + " ended by signal " + std::to_string(WTERMSIG(status));
    }
}

class PosixShell : public Shell {
public:
    std::optional<ProcessHandle> start(const std::string& program, const std::vector<std::string>& args,
                                       std::string& error) override {
        if (program.empty()) {
            error = "no program named";
            return std::nullopt;
        }
        std::vector<char*> argv = argvOf(program, args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            error = std::string("could not start ") + program + ": " + std::strerror(rc);
            log::warn(error);
            return std::nullopt;
        }
        started_.push_back({pid, program});
        return static_cast<ProcessHandle>(pid);
    }

    ShellResult stop(ProcessHandle handle, int graceMs) override {
        ShellResult result;
        const auto it = std::find_if(started_.begin(), started_.end(), [&](const Started& s) { return s.pid == handle; });
        if (it == started_.end()) {
            result.error = "no such program was started";
            return result;
        }
        const Started child = *it;
        started_.erase(it);
        result.started = true;
        kill(child.pid, SIGINT);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        for (;;) {
            const pid_t done = waitpid(child.pid, &status, WNOHANG);
            if (done == child.pid) break;
            if (done < 0 && errno != EINTR) {
                result.error = std::string("lost track of ") + child.program + ": " + std::strerror(errno);
                return result;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(child.pid, SIGKILL);
                while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        describe(status, child.program, result);
        return result;
    }

    ~PosixShell() override {
        // Nothing started outlives the program.
        for (const Started& s : std::vector<Started>(started_)) stop(s.pid, 2000);
    }

    ShellResult run(const std::string& program, const std::vector<std::string>& args) override {
        ShellResult result;
        if (program.empty()) {
            result.error = "no program named";
            return result;
        }
        std::vector<char*> argv = argvOf(program, args);
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
        if (rc != 0) {
            result.error = std::string("could not start ") + program + ": " + std::strerror(rc);
            log::warn(result.error);
            return result;
        }
        result.started = true;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                result.error = std::string("lost track of ") + program + ": " + std::strerror(errno);
                return result;
            }
        }
        describe(status, program, result);
        return result;
    }

private:
    struct Started {
        pid_t pid;
        std::string program;
    };
    std::vector<Started> started_;
};

}  // namespace

std::unique_ptr<Shell> makePosixShell() { return std::make_unique<PosixShell>(); }

}  // namespace engine
