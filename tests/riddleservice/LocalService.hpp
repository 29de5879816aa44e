// The local riddle service program run by a test: started with an argument
// vector in a folder of its own, its addresses read from its first lines of
// output, its recorded requests read back, and ended by its process id when
// the object goes.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace localservice {

inline constexpr const char* Token = "5f0c2a9e41b7d3086ce19a7b24f5d0e3";

class LocalService {
public:
    explicit LocalService(const std::string& mode, int delayMs = 2000) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("qf-riddleservice-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args = {QF_RIDDLESERVICE_PROGRAM,
                                         "--token",
                                         Token,
                                         "--mode",
                                         mode,
                                         "--delay-ms",
                                         std::to_string(delayMs),
                                         "--cert-out",
                                         certificate().string(),
                                         "--record",
                                         (dir_ / "requests.jsonl").string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            throw std::runtime_error("cannot start the local riddle service");
        }
        // Its two addresses, within a few seconds.
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::count(text.begin(), text.end(), '\n') < 2 && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        base_ = lineAfter(text, "riddleservice: https://");
        if (base_.empty()) throw std::runtime_error("the local riddle service did not start: " + text);
        base_ = "https://" + base_;
    }
    ~LocalService() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // "https://127.0.0.1:<port>/"
    const std::string& baseUrl() const { return base_; }
    std::filesystem::path certificate() const { return dir_ / "cert.pem"; }

    // The installation settings that point the game at this service.
    nlohmann::ordered_json profile() const {
        return {{"riddleServiceUrl", base_},
                {"riddleServiceCaFile", certificate().string()},
                {"riddleServiceToken", Token}};
    }

    // Every request the service has seen, oldest first.
    std::vector<nlohmann::json> requests() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir_ / "requests.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        }
        return out;
    }

private:
    static std::string lineAfter(const std::string& text, const std::string& prefix) {
        const std::size_t at = text.find(prefix);
        if (at == std::string::npos) return "";
        const std::size_t end = text.find('\n', at);
        return text.substr(at + prefix.size(), end - at - prefix.size());
    }

    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string base_;
};

}  // namespace localservice
