#include "lib/network.hpp"

#include "lib/sceneNames.hpp"

#include "lib/apiRequest.hpp"
#include "lib/dialogs/overlayParts.hpp"
#include "lib/menuAnnouncement.hpp"
#include "lib/settingsRecord.hpp"

#include <engine/log.hpp>
#include <engine/runtime.hpp>

#include <algorithm>
#include <cctype>

using engine::Json;

namespace {

constexpr const char* OverlayName = sceneNames::ClientMessage;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host of an authority "host[:port]", brackets of an IPv6 address kept.
std::string hostOf(const std::string& authority) {
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

Network::~Network() {
    if (request_) runtime_.http().cancel(request_);
}

std::optional<std::string> Network::feedUrl(const std::string& base) {
    for (unsigned char c : base) {
        if (c <= 0x20 || c == 0x7f || c == '?' || c == '#' || c == '\\') return std::nullopt;
    }
    const std::size_t colon = base.find("://");
    if (colon == std::string::npos) return std::nullopt;
    const std::string scheme = lower(base.substr(0, colon));
    const std::size_t hostStart = colon + 3;
    const std::size_t pathStart = std::min(base.find('/', hostStart), base.size());
    const std::string authority = base.substr(hostStart, pathStart - hostStart);
    if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
    const std::string host = hostOf(authority);
    if (host.empty()) return std::nullopt;
    if (scheme != "https" && !(scheme == "http" && api::isLoopbackAddress(base))) return std::nullopt;
    std::string url = base;
    while (!url.empty() && url.back() == '/' && url.size() > pathStart) url.pop_back();
    url += "/clientMessage.json";
    return url;
}

bool Network::isClientMessageRecord(const Json& v) {
    if (!v.is_object() || !v.contains("id") || !v["id"].is_number_integer()) return false;
    if (!v.contains("message") || !v["message"].is_array()) return false;
    return std::all_of(v["message"].begin(), v["message"].end(), [](const Json& e) {
        return e.is_object() && e.contains("language") && e["language"].is_string() && e.contains("text") &&
               e["text"].is_string();
    });
}

std::optional<Json> Network::readRecord(const std::string& relative) const {
    const std::optional<Json> value = runtime_.files().loadJson(runtime_.files().documentsPath(relative));
    if (!value || !isClientMessageRecord(*value)) return std::nullopt;
    return value;
}

bool Network::startOncePerLaunch() {
    if (started_) return false;
    started_ = true;
    if (runtime_.installation().text("messageServerUrl").empty()) return false;
    return loadTxtFile();
}

bool Network::loadTxtFile() {
    const std::string base = runtime_.installation().text("messageServerUrl");
    const std::optional<std::string> url = feedUrl(base);
    if (!url) {
        engine::log::warn("network: the message server address \"" + base + "\" is not https; no download");
        return false;
    }
    if (request_) {
        engine::log::info("network: a download of the client message is already under way");
        return false;
    }
    engine::HttpRequest r;
    r.url = *url;
    r.headers = {{"Content-Type", "application/json"}};
    r.responseFile = runtime_.files().documentsPath(DownloadFileName).string();
    r.progress = true;
    r.connectTimeoutMs = options_.connectTimeoutMs;
    r.timeoutMs = options_.timeoutMs;
    r.maxResponseBytes = options_.maxResponseBytes;
    r.trustedCaFile = options_.trustedCaFile;
    request_ = runtime_.http().request(std::move(r), [this](const engine::HttpEvent& e) { onEvent(e); });
    return true;
}

void Network::onEvent(const engine::HttpEvent& e) {
    switch (e.phase) {
        case engine::HttpPhase::Began:
            if (e.bytesEstimated <= 0) {
                engine::log::info("Download starting, size unknown");
            } else {
                engine::log::info("Download starting, estimated size: " + std::to_string(e.bytesEstimated));
            }
            break;
        case engine::HttpPhase::Progress: {
            std::string line = "Download progress: " + std::to_string(e.bytesTransferred);
            if (e.bytesEstimated > 0) line += " of estimated: " + std::to_string(e.bytesEstimated);
            engine::log::info(line);
            break;
        }
        case engine::HttpPhase::Ended:
            request_ = 0;
            if (e.isError) {
                engine::log::warn("Network error: " + e.errorText);
                return;
            }
            ended(e);
            break;
    }
}

void Network::ended(const engine::HttpEvent& e) {
    engine::log::info("Download complete, total bytes transferred: " + std::to_string(e.bytesTransferred));
    const engine::Files& files = runtime_.files();
    const std::filesystem::path download = files.documentsPath(DownloadFileName);
    std::optional<Json> record = readRecord(DownloadFileName);
    if (e.status < 200 || e.status > 299) record.reset();
    if (!record) {
        engine::log::warn("network: the reply (status " + std::to_string(e.status) +
                          ") is not a client message record; it is not kept");
        files.remove(download);
        return;
    }
    if (!files.rename(download, files.documentsPath(FileName))) {
        engine::log::warn("network: the client message could not be kept");
        files.remove(download);
    }
    tableMessage_ = record;

    const std::optional<Json> settings = settings_.load();
    if (!settings) return;
    const std::int64_t id = (*record)["id"].get<std::int64_t>();
    if (settings::readInt(*settings, "idMessageLast", 0) >= id) return;
    // Over whatever screen is current; an open overlay gives way to it.
    showFreshOverlay(runtime_.scenes(), OverlayName,
                     ClientMessageParams{*record, settings::readText(*settings, "language", "")});
    settings_.set("idMessageLast", id);
}

void Network::init() {
    if (auto record = readRecord(FileName)) tableMessage_ = std::move(record);
}

Json Network::initTableMessage() {
    Json message = Json::array();
    message.push_back({{"language", "en"}, {"text", "Hello! This is a message from the makers of the riddles."}});
    message.push_back({{"language", "ru"}, {"text", "Здравствуйте! Это сообщение от создателей загадок."}});
    Json record = {{"id", 1}, {"message", std::move(message)}};
    runtime_.files().saveJson(runtime_.files().documentsPath(FileName), record);
    return record;
}
