#include "socketlib/curl/VornClient.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "socketlib/LogText.h"
#include "socketlib/curl/NetLog.h"

namespace vorn::net {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr long kKeepAliveSeconds = 45;
constexpr double kHandleIdleMilliseconds = 30'000;
constexpr int kNoCurlCode = -1;

constexpr std::array kTimeoutCodes{
    CURLE_COULDNT_RESOLVE_PROXY, CURLE_COULDNT_RESOLVE_HOST, CURLE_COULDNT_CONNECT, CURLE_HTTP_RETURNED_ERROR,
    CURLE_OPERATION_TIMEDOUT,    CURLE_GOT_NOTHING,          CURLE_SEND_ERROR,      CURLE_RECV_ERROR,
};

bool usesOpenSsl() {
    const char* library = GetCurlVersionInfo().ssl_version;
    return library && std::string_view(library).find("OpenSSL") != std::string_view::npos;
}

int abortIfCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancelled)->load();
}

CURLcode trustCertificateText(CURL*, void* context, void* pem) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(pem, -1), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr), X509_free);
    X509_STORE* trusted = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
    if (certificate && X509_STORE_add_cert(trusted, certificate.get()) == 1) return CURLE_OK;

    std::array<char, 256> reason{};
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    log(fmt::format("PEM_read_bio_X509 failed... {}", reason.data()));
    return CURLE_PEER_FAILED_VERIFICATION;
}

}  // namespace

bool VornClient::shouldProcessTimedout(int curlCode) {
    return std::ranges::count(kTimeoutCodes, curlCode) > 0;
}

VornClient::VornClient(bool tls, bool keepAlive, bool verbose)
    : m_tls(tls), m_keepAlive(keepAlive), m_verbose(verbose), m_openSsl(usesOpenSsl()) {}

VornClient::~VornClient() {
    m_cancelled = true;
    m_worker.reset();
    if (m_verbose) recordTimes();
}

void VornClient::recordTimes() const {
    std::ostringstream record;
    record << m_times;
    engine::files::write(engine::files::writablePath().append(TimeInfo::kRecordFile), record.str());
}

bool VornClient::request(const std::string& host, unsigned port, const char* body, bool) {
    m_worker->push([this, address = fmt::format("https://{}:{}", host, port), body = std::string(body)] {
        if (!m_cancelled) postOrReport(address, body);
    });
    return true;
}

void VornClient::postOrReport(const std::string& address, const std::string& body) {
    try {
        queueAnswer(post(address, body));
    } catch (const CUrlEasyError& failure) {
        if (failure.code() == CURLE_OPERATION_TIMEDOUT) ++m_timeoutCount;
        report(failure, failure.code(), body);
    } catch (const std::exception& failure) {
        report(failure, kNoCurlCode, body);
    }
}

std::string VornClient::post(const std::string& address, const std::string& body) {
    // The server has probably closed a connection that was idle for so long.
    const double now = engine::clock::nowMilliseconds();
    if (m_lastUse && now - *m_lastUse > kHandleIdleMilliseconds) removeHandle(address);
    m_lastUse = now;

    CUrlEasy& handle = handleFor(address);
    Response response = handle.postJson(body);
    m_times.addLastTransfer(handle);
    if (m_verbose) log(describeReplyText(response.body));
    if (!m_keepAlive && !m_tls) removeHandle(address);
    return std::move(response.body);
}

CUrlEasy& VornClient::handleFor(const std::string& address) {
    if (const auto kept = m_handles.find(address); kept != m_handles.end()) return kept->second;

    CUrlEasy handle;
    handle.setOpt(CURLOPT_XFERINFOFUNCTION, &abortIfCancelled).setOpt(CURLOPT_XFERINFODATA, &m_cancelled);
    handle.setOpt(CURLOPT_NOPROGRESS, 0L);
    applyDefaults(handle, address);
    return m_handles.emplace(address, std::move(handle)).first->second;
}

void VornClient::removeHandle(const std::string& address) {
    if (m_verbose) log("cleanup curl easy handler");
    m_handles.erase(address);
}

void VornClient::applyDefaults(CUrlEasy& handle, const std::string& address) {
    if (m_tls) applyTrust(handle);
    handle.setOpt(CURLOPT_SSL_VERIFYPEER, m_tls ? 1L : 0L).setOpt(CURLOPT_SSL_VERIFYHOST, m_tls ? 2L : 0L);
    // libcurl's own trace shows headers but no bodies, and so no keys.
    handle.setOpt(CURLOPT_VERBOSE, long{m_verbose});
    handle.setOpt(CURLOPT_FORBID_REUSE, long{!m_keepAlive && m_tls});
    handle.setOpt(CURLOPT_TIMEOUT, kTimeoutSeconds).setOpt(CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
    handle.setOpt(CURLOPT_NOSIGNAL, 1L).setOpt(CURLOPT_ACCEPT_ENCODING, "").setOpt(CURLOPT_URL, address.c_str());
    // No proxy can reach the local server.
    if (address.starts_with("https://127.")) handle.setOpt(CURLOPT_PROXY, "");

    if (!m_keepAlive && !m_tls) return;
    handle.setOpt(CURLOPT_TCP_NODELAY, 1L).setOpt(CURLOPT_TCP_KEEPALIVE, 1L);
    handle.setOpt(CURLOPT_TCP_KEEPIDLE, kKeepAliveSeconds).setOpt(CURLOPT_TCP_KEEPINTVL, kKeepAliveSeconds);
}

void VornClient::applyTrust(CUrlEasy& handle) {
    if (!m_certificateText.empty() && m_openSsl) {
        handle.setOpt(CURLOPT_SSL_CTX_FUNCTION, &trustCertificateText);
        handle.setOpt(CURLOPT_SSL_CTX_DATA, m_certificateText.data());
    } else if (!m_certificateFile.empty()) {
        handle.setOpt(CURLOPT_CAINFO, m_certificateFile.c_str());
    } else {
        throw std::runtime_error("Can't add certificate");
    }
    handle.setOpt(CURLOPT_SSLCERTTYPE, "PEM");
}

void VornClient::queueAnswer(std::string body) {
    {
        const std::lock_guard lock(m_answersMutex);
        m_answers.push_back(std::move(body));
    }
    runOnMainThread(&VornClient::dispatch);
}

void VornClient::report(const std::exception& failure, int code, const std::string& request) {
    log(failure.what());
    exceptionCallback(failure);
    runOnMainThread([code, request](VornClient& client) {
        const FailureCallback& callback = shouldProcessTimedout(code) ? client.m_onTimeout : client.m_onError;
        if (callback) callback(code, request);
    });
}

// The worker's thread never shares in the client: as its last owner it would have to join itself.
void VornClient::runOnMainThread(std::function<void(VornClient&)> task) {
    if (!m_runner) return;
    m_runner([weakSelf = weak_from_this(), task = std::move(task)] {
        if (const auto self = weakSelf.lock()) task(*self);
    });
}

void VornClient::dispatch() {
    std::vector<std::string> answers;
    {
        const std::lock_guard lock(m_answersMutex);
        answers.swap(m_answers);
    }
    for (const std::string& body : answers) {
        if (m_onResponse) m_onResponse(body);
    }
}

}  // namespace vorn::net
