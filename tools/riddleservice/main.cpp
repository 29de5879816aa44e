// riddleservice: a local stand-in of the riddle service, for tests and for
// trying the PDF export by hand.
//
//   riddleservice --token HEX32 [--mode MODE] [--port N] [--cert-out FILE]
//                 [--record FILE] [--delay-ms MS]
//
// It speaks the service's protocol over HTTPS on 127.0.0.1: the PDF request
// (POST /api/pdf/<token>, form body riddle=<JSON>) and the three rating
// requests (GET /api/setUserRiddleRating/<token>/a/b/c,
// /api/setThematicRiddleRating/<token>/a/b/c/d/e and
// /api/setSymbolicRiddleRating/<token>/a/b/c/d/e, with the token also in a
// `token` header). A request with another token is refused with 403.
//
// The mode says how it answers:
//   ok            {"error": false, "url": <the PDF>}; a real PDF made with cairo
//   serviceError  {"error": true, "message": ...}
//   stringFalse   {"error": "false", "url": ...}  (a text, not the boolean)
//   noError       {"url": ...}                    (no error key)
//   html500       status 500 with an HTML page
//   empty         status 200 with an empty body
//   delay         ok, after --delay-ms (2000 by default)
//   hang          never answers
//   drop          sends the head of a reply and hangs up
//
// The finished PDFs are served over plain HTTP on a second loopback port
// (GET /pdf/<id>.pdf), so that a browser opens them without a certificate
// warning. The certificate of the HTTPS port is written to --cert-out
// (riddleservice-cert.pem by default) for the game's riddleServiceCaFile.
// Every request is appended to --record as one JSON line (method, path
// without the token, whether the token matched, the decoded fields).
//
// On start it prints "riddleservice: https://127.0.0.1:<port>/" and then
// "riddleservice: pdf http://127.0.0.1:<port>/" on standard output.
#include "identity.hpp"
#include "riddlePdf.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>

namespace {

using nlohmann::json;

// The largest request body taken (bytes).
constexpr std::size_t MaxBody = 4 * 1024 * 1024;

const std::set<std::string> Modes = {"ok",   "serviceError", "stringFalse", "noError", "html500",
                                      "empty", "delay",       "hang",        "drop"};

struct Options {
    std::string token;
    std::string mode = "ok";
    int port = 0;
    std::string certOut = "riddleservice-cert.pem";
    std::string record;
    int delayMs = 2000;
};

int usage() {
    std::cerr << "usage: riddleservice --token HEX32 [--mode MODE] [--port N] [--cert-out FILE] [--record FILE] "
                 "[--delay-ms MS]\nmodes:";
    for (const auto& m : Modes) std::cerr << " " << m;
    std::cerr << "\n";
    return 2;
}

bool isToken(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The shared state of the handlers, which cpp-httplib runs on its own threads.
class Service {
public:
    explicit Service(Options o) : options_(std::move(o)) {}

    void setPdfBase(std::string base) { pdfBase_ = std::move(base); }

    void stop() {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        stopped_.notify_all();
    }

    void pdfRequest(const httplib::Request& req, const std::string& body, httplib::Response& res) {
        const bool tokenOk = req.matches[1] == options_.token;
        httplib::Params form;
        httplib::detail::parse_query_text(body, form);
        json entry{{"method", "POST"}, {"path", "/api/pdf/"}, {"tokenOk", tokenOk}};
        json riddle;
        if (auto it = form.find("riddle"); it != form.end()) {
            riddle = json::parse(it->second, nullptr, false);
            entry["riddle"] = riddle.is_discarded() ? json(it->second) : riddle;
        }
        entry["contentType"] = req.get_header_value("Content-Type");
        record(entry);
        if (!tokenOk) return refuse(res);
        if (riddle.is_discarded() || !riddle.is_object()) {
            res.status = 400;
            res.set_content(json{{"error", true}, {"message", "no riddle in the request"}}.dump(), "application/json");
            return;
        }
        answer(res, [&] { return makePdf(riddle); });
    }

    void rating(const std::string& name, std::size_t segments, const httplib::Request& req, httplib::Response& res) {
        const bool tokenOk = req.matches[1] == options_.token && req.get_header_value("token") == options_.token;
        json entry{{"method", "GET"}, {"path", "/api/" + name + "/"}, {"tokenOk", tokenOk}};
        json values = json::array();
        for (std::size_t i = 2; i < 2 + segments; ++i) values.push_back(req.matches[i].str());
        entry["segments"] = values;
        entry["contentType"] = req.get_header_value("Content-Type");
        record(entry);
        if (!tokenOk) return refuse(res);
        answer(res, [] { return std::string(); });
    }

    void servePdf(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pdfs_.find(req.matches[1]);
        if (it == pdfs_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "application/pdf");
    }

private:
    void refuse(httplib::Response& res) {
        res.status = 403;
        res.set_content(json{{"error", true}, {"message", "unknown token"}}.dump(), "application/json");
    }

    // Answers in the service's mode; `made` gives the PDF's address (empty
    // for a rating, or when the PDF could not be made).
    template <class Made>
    void answer(httplib::Response& res, Made made) {
        const std::string& mode = options_.mode;
        if (mode == "hang") {
            std::unique_lock<std::mutex> lock(mutex_);
            stopped_.wait(lock, [this] { return stopping_; });
            res.status = 503;
            return;
        }
        if (mode == "delay") {
            std::unique_lock<std::mutex> lock(mutex_);
            stopped_.wait_for(lock, std::chrono::milliseconds(options_.delayMs), [this] { return stopping_; });
        }
        if (mode == "drop") {
            // The head goes out, then the provider gives up and the
            // connection is closed with the body missing.
            res.set_content_provider(
                64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (mode == "html500") {
            res.status = 500;
            res.set_content("<html><body><h1>Internal Server Error</h1></body></html>", "text/html");
            return;
        }
        if (mode == "empty") {
            res.status = 200;
            res.set_content("", "application/json");
            return;
        }
        if (mode == "serviceError") {
            res.set_content(json{{"error", true}, {"message", "the PDF could not be made"}}.dump(), "application/json");
            return;
        }
        const std::string url = made();
        json reply;
        if (mode == "stringFalse") {
            reply = json{{"error", "false"}, {"url", url}};
        } else if (mode == "noError") {
            reply = json{{"url", url}};
        } else {
            reply = json{{"error", false}};
            if (!url.empty()) reply["url"] = url;
        }
        res.set_content(reply.dump(), "application/json");
    }

    std::string makePdf(const json& riddle) {
        std::string why;
        auto bytes = riddleservice::makeRiddlePdf(riddle, why);
        if (!bytes) {
            std::cerr << "riddleservice: the PDF could not be made: " << why << "\n";
            return "";
        }
        std::lock_guard<std::mutex> lock(mutex_);
        std::uniform_int_distribution<unsigned long long> pick;
        char id[33];
        std::snprintf(id, sizeof id, "%016llx%016llx", pick(random_), pick(random_));
        pdfs_[id] = std::move(*bytes);
        return pdfBase_ + "pdf/" + id + ".pdf";
    }

    void record(const json& entry) {
        if (options_.record.empty()) return;
        std::lock_guard<std::mutex> lock(mutex_);
        std::ofstream out(options_.record, std::ios::app);
        out << entry.dump() << "\n";
    }

    Options options_;
    std::string pdfBase_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::string> pdfs_;
    std::mt19937_64 random_{std::random_device{}()};
};

// Set by SIGTERM and SIGINT; a watcher thread stops the servers.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--token") {
            o.token = value();
        } else if (a == "--mode") {
            o.mode = value();
        } else if (a == "--port") {
            o.port = std::atoi(value().c_str());
        } else if (a == "--cert-out") {
            o.certOut = value();
        } else if (a == "--record") {
            o.record = value();
        } else if (a == "--delay-ms") {
            o.delayMs = std::atoi(value().c_str());
        } else {
            return usage();
        }
    }
    if (!isToken(o.token) || !Modes.count(o.mode) || o.port < 0 || o.port > 65535 || o.delayMs < 0) return usage();

    riddleservice::Identity identity;
    if (!identity.ok()) {
        std::cerr << "riddleservice: cannot make a certificate\n";
        return 1;
    }
    if (!identity.writeCertificate(o.certOut)) {
        std::cerr << "riddleservice: cannot write " << o.certOut << "\n";
        return 1;
    }

    Service svc(o);
    httplib::SSLServer tls(identity.certificate(), identity.key());
    httplib::Server pdfs;
    // The body is read here rather than by the library, whose form parser
    // refuses bodies above 8 KiB (a riddle in Cyrillic, encoded, is larger).
    tls.Post(R"(/api/pdf/([^/]*))",
             [&](const httplib::Request& q, httplib::Response& r, const httplib::ContentReader& read) {
                 std::string body;
                 read([&](const char* data, std::size_t length) {
                     body.append(data, length);
                     return body.size() <= MaxBody;
                 });
                 svc.pdfRequest(q, body, r);
             });
    tls.Get(R"(/api/setUserRiddleRating/([^/]*)/([^/]*)/([^/]*)/([^/]*))",
            [&](const httplib::Request& q, httplib::Response& r) { svc.rating("setUserRiddleRating", 3, q, r); });
    tls.Get(R"(/api/setThematicRiddleRating/([^/]*)/([^/]*)/([^/]*)/([^/]*)/([^/]*)/([^/]*))",
            [&](const httplib::Request& q, httplib::Response& r) { svc.rating("setThematicRiddleRating", 5, q, r); });
    tls.Get(R"(/api/setSymbolicRiddleRating/([^/]*)/([^/]*)/([^/]*)/([^/]*)/([^/]*)/([^/]*))",
            [&](const httplib::Request& q, httplib::Response& r) { svc.rating("setSymbolicRiddleRating", 5, q, r); });
    pdfs.Get(R"(/pdf/([0-9a-f]{32})\.pdf)", [&](const httplib::Request& q, httplib::Response& r) { svc.servePdf(q, r); });

    const int tlsPort = o.port ? (tls.bind_to_port("127.0.0.1", o.port) ? o.port : -1) : tls.bind_to_any_port("127.0.0.1");
    const int pdfPort = pdfs.bind_to_any_port("127.0.0.1");
    if (tlsPort <= 0 || pdfPort <= 0) {
        std::cerr << "riddleservice: cannot listen on 127.0.0.1\n";
        return 1;
    }
    svc.setPdfBase("http://127.0.0.1:" + std::to_string(pdfPort) + "/");

    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!stopRequested && !done) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Handlers that hang are let go first: the servers wait for them.
        svc.stop();
        tls.stop();
        pdfs.stop();
    });
    std::thread pdfThread([&] { pdfs.listen_after_bind(); });
    std::cout << "riddleservice: https://127.0.0.1:" << tlsPort << "/" << std::endl;
    std::cout << "riddleservice: pdf http://127.0.0.1:" << pdfPort << "/" << std::endl;
    tls.listen_after_bind();
    done = true;
    watcher.join();
    pdfThread.join();
    return 0;
}
