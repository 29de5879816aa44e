// HTTPS keeps certificate checks on: a server whose certificate nobody
// vouches for is refused, by requests and by the probe alike; one whose
// authority a request is told to trust is accepted for its own host only.
#include "loopback.hpp"
#include "selfSigned.hpp"

#include <engine/http_curl.hpp>

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

using loopback::SelfSigned;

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
    loopback::Recorder recorder;
    engine::HttpRequest request;
    request.url = server.url("/", "https");
    request.timeoutMs = 3000;
    http->request(request, recorder.listener());
    ASSERT_TRUE(loopback::pollUntil(*http, [&] { return recorder.ended(); }));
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
    loopback::Recorder recorder;
    engine::HttpRequest request;
    request.url = server.url("/", "https");
    request.timeoutMs = 3000;
    request.trustedCaFile = caFile;
    http->request(request, recorder.listener());
    ASSERT_TRUE(loopback::pollUntil(*http, [&] { return recorder.ended(); }));
    EXPECT_FALSE(recorder.last().isError) << recorder.last().errorText;
    EXPECT_EQ(recorder.last().response, "trusted");
    // The host is still checked against the certificate.
    request.url = "https://localhost:" + std::to_string(server.port()) + "/";
    loopback::Recorder other;
    http->request(request, other.listener());
    ASSERT_TRUE(loopback::pollUntil(*http, [&] { return other.ended(); }));
    EXPECT_TRUE(other.last().isError);
    std::filesystem::remove(caFile);
}

}  // namespace
