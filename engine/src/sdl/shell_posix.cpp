// Starting programs with posix_spawnp: the argument vector goes to the program
// as it is, with no shell in between, so no text of an argument can change
// what runs. The caller waits for the program to end.
#include <engine/desktop_services.hpp>
#include <engine/log.hpp>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

namespace {

class PosixShell : public Shell {
public:
    ShellResult run(const std::string& program, const std::vector<std::string>& args) override {
        ShellResult result;
        if (program.empty()) {
            result.error = "no program named";
            return result;
        }
        std::vector<char*> argv;
        argv.reserve(args.size() + 2);
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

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
        if (WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            // As the shells report it: 128 plus the signal number.
            result.exitStatus = 128 + WTERMSIG(status);
            result.error = program + " ended by signal " + std::to_string(WTERMSIG(status));
        }
        return result;
    }
};

}  // namespace

std::unique_ptr<Shell> makePosixShell() { return std::make_unique<PosixShell>(); }

}  // namespace engine
