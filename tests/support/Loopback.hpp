// Loopback servers for the HTTP client tests, all on 127.0.0.1 with an
// ephemeral port: an echoing cpp-httplib server run in a thread, and raw
// sockets for the misbehaving peers that cpp-httplib cannot play (a server
// that hangs up without a reply, one that never answers, one whose accept
// queue is full, a port nobody listens on).
#pragma once

#include <engine/http.hpp>

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

using Clock = std::chrono::steady_clock;

inline std::string url(int port, const std::string& path, const std::string& scheme = "http") {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

// Runs a cpp-httplib server (plain or TLS) on its own thread for the life of
// the object. Routes are added through `routes` before the server starts.
template <class ServerT>
class Running {
public:
    template <class... Args>
    explicit Running(const std::function<void(ServerT&)>& routes, Args&&... args)
        : server_(std::forward<Args>(args)...) {
        routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        assert(port_ > 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the loop runs, so wait for it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Running() {
        server_.stop();
        thread_.join();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return loopback::url(port_, path, scheme);
    }

private:
    ServerT server_;
    int port_ = 0;
    std::thread thread_;
};

inline int listeningSocket(int backlog, int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    assert(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    [[maybe_unused]] int rc = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    assert(rc == 0);
    if (backlog >= 0) {
        rc = ::listen(fd, backlog);
        assert(rc == 0);
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

// Listens and never accepts: the kernel completes the handshake and takes the
// request, but no reply ever comes.
class Silent {
public:
    Silent() : fd_(listeningSocket(16, &port_)) {}
    ~Silent() { ::close(fd_); }
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;
    int port() const { return port_; }

private:
    int port_ = 0;
    int fd_ = -1;
};

// A listener whose accept queue is full, so that a new connection is never
// set up (Linux drops the SYN while the queue is full): only the connect
// time-out can end it.
class Unreachable {
public:
    Unreachable() : fd_(listeningSocket(0, &port_)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~Unreachable() {
        for (int fd : fillers_) ::close(fd);
        ::close(fd_);
    }
    Unreachable(const Unreachable&) = delete;
    Unreachable& operator=(const Unreachable&) = delete;
    int port() const { return port_; }

private:
    int port_ = 0;
    int fd_ = -1;
    std::vector<int> fillers_;
};

// A port on which nothing listens (bound once to learn a free one).
inline int refusedPort() {
    int port = 0;
    ::close(listeningSocket(-1, &port));
    return port;
}

// Accepts connections, reads the request head, writes `reply` as it stands
// (possibly nothing) and then hangs up, or holds the connection open until
// the object goes away.
class Raw {
public:
    enum class After { HangUp, Hold };

    Raw(std::string reply, After after) : reply_(std::move(reply)), after_(after), fd_(listeningSocket(16, &port_)) {
        thread_ = std::thread([this] { run(); });
    }
    ~Raw() {
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(fd_);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    int port() const { return port_; }
    std::string url(const std::string& path) const { return loopback::url(port_, path); }
    int accepted() const { return accepted_; }

private:
    void run() {
        while (!stop_) {
            pollfd waiting{fd_, POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0) continue;
            const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++accepted_;
            readHead(client);
            std::size_t sent = 0;
            while (sent < reply_.size()) {
                const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            if (after_ == After::HangUp) {
                ::close(client);
            } else {
                held_.push_back(client);
            }
        }
    }
    void readHead(int client) {
        std::string head;
        const auto end = Clock::now() + std::chrono::milliseconds(500);
        while (head.find("\r\n\r\n") == std::string::npos && Clock::now() < end && !stop_) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
    }

    std::string reply_;
    After after_;
    int port_ = 0;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::vector<int> held_;  // only the server thread touches it until join
    std::thread thread_;
};

// The events one request received, in order.
struct Recorder {
    std::vector<engine::HttpEvent> events;

    engine::Http::Listener listener() {
        return [this](const engine::HttpEvent& event) { events.push_back(event); };
    }
    bool ended() const { return !events.empty() && events.back().phase == engine::HttpPhase::Ended; }
    const engine::HttpEvent& last() const { return events.back(); }
};

// The frame loop's shape: poll, sleep a little, until `done` or the guard
// runs out (so a failing test cannot hang). True when `done` came true.
inline bool pollUntil(engine::Http& http, const std::function<bool()>& done, int guardMs = 5000) {
    const auto end = Clock::now() + std::chrono::milliseconds(guardMs);
    while (!done()) {
        if (Clock::now() > end) return false;
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Polls for `ms` whatever happens.
inline void pollFor(engine::Http& http, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

inline long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace loopback
