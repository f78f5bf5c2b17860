/*
 * Runs an httplib server on a thread of its own, on a port that the system picks. Both
 * constructors end in listen, which returns only once the server is running, so url holds from
 * then on and routes are added afterwards. A stalled handler keeps its thread until the destructor
 * fulfils m_closing.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr long kValidSeconds = 3600;

template <auto free, class Object>
auto own(Object* object) {
    return std::unique_ptr<Object, decltype(free)>(object, free);
}

std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& file, const std::string& certified) {
    const auto key = own<EVP_PKEY_free>(EVP_EC_gen("P-256"));
    const auto certificate = own<X509_free>(X509_new());
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tests"), -1, -1, 0);
    // Issuer and subject are one name and the key signs its own certificate, so a client that
    // verifies has to be given the written file as an authority.
    X509_set_issuer_name(certificate.get(), name);
    const auto address = own<X509_EXTENSION_free>(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + certified).c_str()));
    X509_add_ext(certificate.get(), address.get(), -1);
    // The signature covers all that is set above, so it comes after the last change.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    PEM_write_bio_X509(own<BIO_free>(BIO_new_file(file.c_str(), "w")).get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()), m_scheme("http") {
    listen();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificateFile, const std::string& certified)
    : m_server(makeSecureServer(certificateFile, certified)), m_scheme("https") {
    listen();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers are let go first, or stopping would wait for them. The thread is the last
    // member declared, so it is joined before the server it runs is destroyed.
    m_closing.set_value();
    m_server->stop();
}

void LoopbackServer::listen() {
    m_server->set_tcp_nodelay(true);
    // Stopping waits for idle connections to run out.
    m_server->set_keep_alive_timeout(1);
    m_port = m_server->bind_to_any_port(kAddress);
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();

    // The library readies its request parser on the first thread that serves, and ThreadSanitizer does not see it
    // do so. Were that first request stalled, another thread's would look like a race.
    httplib::Client warmUp(url(""));
    warmUp.enable_server_certificate_verification(false);
    warmUp.Get("/");
}

void LoopbackServer::serve(const std::string& path, std::string body, std::string type) {
    m_server->Get(
        path, [body, type](const httplib::Request&, httplib::Response& response) { response.set_content(body, type); });
}

std::future<void> LoopbackServer::stall(const std::string& path) {
    // Shared, because a handler is stored as a copyable std::function and a promise cannot be
    // copied.
    const auto arrived = std::make_shared<std::promise<void>>();
    m_server->Get(path, [arrived, closing = m_closing.get_future().share()](const auto&, auto&) {
        arrived->set_value();
        closing.wait();
    });
    return arrived->get_future();
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", m_scheme, kAddress, m_port, path);
}
