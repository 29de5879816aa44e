// HTTPS keeps certificate checks on: a server whose certificate nobody
// vouches for is refused, by requests and by the probe alike.
#include "loopback.hpp"

#include <engine/http_curl.hpp>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

// A throwaway self-signed certificate for 127.0.0.1, made in memory.
struct SelfSigned {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;
};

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

}  // namespace
