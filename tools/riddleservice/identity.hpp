// The local riddle service's TLS identity: a fresh key and a self-signed
// certificate for 127.0.0.1 and localhost, valid for a day. The game trusts
// it through the installation setting riddleServiceCaFile, which names the
// PEM file written here; certificate checks stay on.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace riddleservice {

class Identity {
public:
    Identity();
    ~Identity();
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;

    bool ok() const { return key_ && cert_; }
    X509* certificate() const { return cert_; }
    EVP_PKEY* key() const { return key_; }
    // Writes the certificate as PEM; false when the file cannot be written.
    bool writeCertificate(const std::string& path) const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

}  // namespace riddleservice
