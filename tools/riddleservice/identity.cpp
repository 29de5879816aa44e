#include "identity.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace riddleservice {

namespace {

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

}  // namespace

Identity::Identity() : key_(EVP_EC_gen("P-256")), cert_(X509_new()) {
    if (!key_ || !cert_) return;
    bool ok = X509_set_version(cert_, 2) == 1;
    ok = ok && ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1) == 1;
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert_), -60) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(cert_, key_) == 1;
    X509_NAME* name = X509_get_subject_name(cert_);
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("Quillfens local riddle service"), -1,
                                          -1, 0) == 1;
    ok = ok && X509_set_issuer_name(cert_, name) == 1;
    // Its own authority, for the two names of this machine only.
    ok = ok && addExtension(cert_, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    ok = ok && addExtension(cert_, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    ok = ok && X509_sign(cert_, key_, EVP_sha256()) > 0;
    if (!ok) {
        X509_free(cert_);
        cert_ = nullptr;
    }
}

Identity::~Identity() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
}

bool Identity::writeCertificate(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const bool written = PEM_write_X509(f, cert_) == 1;
    return std::fclose(f) == 0 && written;
}

}  // namespace riddleservice
