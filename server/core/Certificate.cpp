/*
 * Keeps a certificate and its private key as two PEM files and hands out their paths. A pair that
 * passes every check is reused, so a client that trusts it need not be told again; otherwise a new
 * key is generated, a certificate signed with it, and both files are overwritten. The folder must
 * already exist, since opening a file does not create it.
 */
#include "server/core/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr long kSecondsPerDay = 24 * 60 * 60;
// In seconds this is 3650 * 86400 = 315,360,000, which still fits a 32-bit long.
constexpr long kValidDays = 3650;

template <auto Free>
struct Freeing {
    void operator()(auto* pointer) const { Free(pointer); }
};
using Bio = std::unique_ptr<BIO, Freeing<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using Signed = std::unique_ptr<X509, Freeing<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freeing<X509_EXTENSION_free>>;

void insist(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make the local server's certificate");
}

// The key must belong to the certificate, and the address must be among its names.
// X509_cmp_current_time gives 0 on an error, so the strict comparisons count an unreadable date as
// unusable.
bool isUsable(const Certificate& kept, const std::string& address) {
    const Bio certificateFile(BIO_new_file(kept.file.c_str(), "r"));
    const Bio keyFile(BIO_new_file(kept.keyFile.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;
    const Signed certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_check_ip_asc(certificate.get(), address.c_str(), 0) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

Signed signFor(const std::string& address, EVP_PKEY* key) {
    Signed certificate(X509_new());
    X509* fields = certificate.get();
    X509_set_version(fields, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(fields), 1);
    // Begins a day in the past, so that a clock running a little behind does not find it not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(fields), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(fields), kValidDays * kSecondsPerDay);
    X509_NAME* name = X509_get_subject_name(fields);
    const auto* title = reinterpret_cast<const unsigned char*>("VornHale local server");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0);
    X509_set_issuer_name(fields, name);
    X509_set_pubkey(fields, key);
    // The address goes in as an IP entry because X509_check_ip_asc in isUsable looks there and not
    // at the common name.
    const Extension host(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    // Signing comes last, since the signature covers the fields set before it.
    insist(host && X509_add_ext(fields, host.get(), -1) == 1 && X509_sign(fields, key, EVP_sha256()) > 0);
    return certificate;
}

void make(const Certificate& target, const std::string& address) {
    const Key key(EVP_EC_gen("P-256"));
    insist(key != nullptr);
    const Signed certificate = signFor(address, key.get());

    const Bio certificateFile(BIO_new_file(target.file.c_str(), "w"));
    const Bio keyFile(BIO_new_file(target.keyFile.c_str(), "w"));
    insist(certificateFile && keyFile);
    // Done before the key is written; if it fails it throws, and no key reaches the file.
    fs::permissions(target.keyFile, fs::perms::owner_read | fs::perms::owner_write);
    insist(PEM_write_bio_X509(certificateFile.get(), certificate.get()) == 1);
    insist(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
}

}  // namespace

Certificate provideCertificate(const fs::path& folder, const std::string& address) {
    const Certificate kept{folder / "certificate.pem", folder / "certificate-key.pem"};
    if (!isUsable(kept, address)) make(kept, address);
    return kept;
}

}  // namespace server
