// HTTPS keeps certificate checks on: a server whose certificate nobody
// vouches for is refused, by requests and by the probe alike; one whose
// authority a request is told to trust is accepted for its own host only.
#include "support/Loopback.hpp"
#include "support/SelfSigned.hpp"

#include <engine/desktop.hpp>

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using loopback::SelfSigned;

// One GET to its end; `ca` names the authority the request trusts.
loopback::Recorder get(engine::Http& http, const std::string& url, std::optional<std::string> ca = std::nullopt) {
    loopback::Recorder recorder;
    engine::HttpRequest request;
    request.url = url;
    request.timeoutMs = 3000;
    request.maxResponseBytes = 1024 * 1024;
    request.trustedCaFile = std::move(ca);
    http.request(request, recorder.listener());
    EXPECT_TRUE(loopback::pollUntil(http, [&] { return recorder.ended(); }));
    return recorder;
}

TEST(HttpTls, UntrustedCertificateIsRefused) {
    SelfSigned identity;
    ASSERT_NE(identity.key, nullptr);
    std::atomic<int> hits{0};
    loopback::Running<httplib::SSLServer> server(
        [&](httplib::SSLServer& s) {
            s.Get("/", [&](const httplib::Request&, httplib::Response& r) {
                ++hits;
                r.set_content("secret", "text/plain");
            });
        },
        identity.cert, identity.key);

    const auto http = engine::makeCurlHttp();
    const loopback::Recorder recorder = get(*http, server.url("/", "https"));
    EXPECT_TRUE(recorder.last().isError);
    EXPECT_NE(recorder.last().errorText.find("certificate"), std::string::npos) << recorder.last().errorText;
    EXPECT_TRUE(recorder.last().response.empty());

    const engine::ProbeResult probe = http->probe(server.url("/", "https"), 3000);
    EXPECT_FALSE(probe.ok);
    EXPECT_NE(probe.errorText.find("certificate"), std::string::npos) << probe.errorText;
    EXPECT_EQ(hits, 0);
}

TEST(HttpTls, ACertificateOfATrustedAuthorityIsAccepted) {
    SelfSigned identity;
    const std::string caFile =
        (std::filesystem::temp_directory_path() / ("qf-tls-ca-" + std::to_string(::getpid()) + ".pem")).string();
    ASSERT_TRUE(identity.writePem(caFile));
    loopback::Running<httplib::SSLServer> server(
        [&](httplib::SSLServer& s) {
            s.Get("/", [&](const httplib::Request&, httplib::Response& r) { r.set_content("trusted", "text/plain"); });
        },
        identity.cert, identity.key);

    const auto http = engine::makeCurlHttp();
    const loopback::Recorder trusted = get(*http, server.url("/", "https"), caFile);
    EXPECT_FALSE(trusted.last().isError) << trusted.last().errorText;
    EXPECT_EQ(trusted.last().response, "trusted");
    // The host is still checked against the certificate.
    EXPECT_TRUE(get(*http, "https://localhost:" + std::to_string(server.port()) + "/", caFile).last().isError);
    std::filesystem::remove(caFile);
}

}  // namespace
