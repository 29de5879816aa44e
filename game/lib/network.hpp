// The client message feed: one GET of "/clientMessage.json" from the makers'
// message server (an installation setting), and when the record it brings
// has a greater `id` than the settings record's `idMessageLast`, the message
// overlay `scenes.clientMessage` over whatever screen is current, once.
//
// What comes from the server is outside input. The address must be https
// (http only on the loopback host, for tests and a local server), the
// request has a connect and a total time-out and a size cap, and the reply
// is saved beside the record as a temporary file that replaces
// `clientMessage.json` only when it is a client message record
// ({id: a whole number, message: [{language, text}...]}); anything else is
// removed and logged. A failure is only logged: the player sees nothing.
#pragma once

#include <engine/http.hpp>
#include <engine/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class SettingsRecord;
namespace engine {
class Runtime;
}

class Network {
public:
    struct Options {
        std::int64_t connectTimeoutMs = 5000;
        std::int64_t timeoutMs = 10000;
        std::int64_t maxResponseBytes = 64 * 1024;
        // The certificate authority to trust in place of the system's (a
        // test's loopback server); none: the system's.
        std::optional<std::string> trustedCaFile;
    };

    static constexpr const char* FileName = "clientMessage.json";
    static constexpr const char* DownloadFileName = "clientMessage.json.download";

    Network(engine::Runtime& runtime, const SettingsRecord& settings) : Network(runtime, settings, Options{}) {}
    Network(engine::Runtime& runtime, const SettingsRecord& settings, Options options)
        : runtime_(runtime), settings_(settings), options_(options) {}
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Starts one request and returns at once; the rest happens as its events
    // arrive. False (and a log line) when the installation names no usable
    // message server.
    bool loadTxtFile();
    // The main menu's start: loadTxtFile once in a run, and only when the
    // installation names a message server. True when this call started it.
    bool startOncePerLaunch();
    // Reads clientMessage.json into tableMessage when it holds a record.
    void init();
    // Writes a sample record (id 1, a greeting in English and in Russian) and
    // returns it: for trying the overlay by hand.
    engine::Json initTableMessage();

    // The record last read by init or brought by a download.
    const std::optional<engine::Json>& tableMessage() const { return tableMessage_; }
    bool busy() const { return request_ != 0; }

    // The feed's address on a server base address: https, or http on the
    // loopback host; no user part, query or fragment. Nothing otherwise.
    static std::optional<std::string> feedUrl(const std::string& serverBase);
    // {id: a whole number, message: a list of {language: text, text: text}}.
    static bool isClientMessageRecord(const engine::Json& value);

private:
    void onEvent(const engine::HttpEvent& e);
    void ended(const engine::HttpEvent& e);
    std::optional<engine::Json> readRecord(const std::string& relative) const;

    engine::Runtime& runtime_;
    const SettingsRecord& settings_;
    Options options_;
    engine::HttpRequestId request_ = 0;
    bool started_ = false;
    std::optional<engine::Json> tableMessage_;
};
