/*
 * Sets up one libcurl handle from a request and gathers the reply in m_response. The constructor
 * sets the options, streamTo may then send the body elsewhere, libcurl calls the static functions
 * while the transfer runs, and finish makes the response of the outcome. libcurl keeps pointers to
 * this object, its header list and its request body, so the object must stay in place until the
 * transfer is over.
 */
#include "engine/net/HttpTransfer.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirections = 5;
constexpr size_t kMaxKeptBody = 64 * 1024 * 1024;
constexpr long kSilenceSeconds = 30;

// The lower-case variable wins if it is set, even to nothing. A lone "*" turns proxies off
// altogether and has that meaning only by itself, so nothing is put before it.
std::string hostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (!configured) configured = "";
    if (std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", configured);
}

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const std::string& trustedCertificateFile)
    : m_response{.request = std::move(request)} {
    set(CURLOPT_URL, m_response.request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // This replaces the bundle file only: the system's certificate folder is still consulted.
    if (!trustedCertificateFile.empty()) set(CURLOPT_CAINFO, trustedCertificateFile.c_str());

    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_response.request.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_response.request.totalTimeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Abandoning a transfer must not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);

    set(CURLOPT_ERRORBUFFER, m_errorText.data());
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, this);
    setMethod();
    setHeaders();
}

// Only GET follows redirections. For the other methods a 302 is the final reply, which finish
// reports as an error.
void HttpTransfer::setMethod() {
    const HttpRequest& request = m_response.request;
    if (request.method == HttpMethod::Get) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirections);
        return;
    }
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
    // Setting the post fields has made this a POST. The custom request changes just the word that
    // is sent, so the body travels the same way.
    if (request.method == HttpMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) set(CURLOPT_CUSTOMREQUEST, "DELETE");
}

void HttpTransfer::setHeaders() {
    // An empty Expect saves the round trip that would ask permission to send a large body.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : m_response.request.headers) {
        // Cut at the first line break, so that one entry cannot become two headers: "A: 1\r\nB: 2"
        // sends "A: 1".
        const std::string firstLine = line.substr(0, line.find_first_of("\r\n"));
        lines = curl_slist_append(lines, firstLine.c_str());
    }
    // libcurl does not copy the list. It is freed after the handle, because m_handle is declared
    // later and so destroyed first.
    m_headers.reset(lines);
    set(CURLOPT_HTTPHEADER, lines);
}

// To be called before the transfer starts. The progress sink must hold a function, as onProgress
// calls it unasked. Failing on statuses from 400 keeps an error page out of the body sink, and
// less than one byte a second for kSilenceSeconds ends the transfer.
void HttpTransfer::streamTo(BodySink body, ProgressSink progress) {
    m_bodySink = std::move(body);
    m_progressSink = std::move(progress);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
}

// To be called once, as it moves the response out.
HttpResponse HttpTransfer::finish(CURLcode result) {
    const char* url = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
    m_response.url = url ? url : m_response.request.url;

    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        // A 404 is still a whole reply: it keeps its status and body, and only the error text
        // makes succeeded() false.
        if (!isSuccess(status)) m_response.error = fmt::format("The server answered with status {}", status);
    } else {
        // What arrived of the body is dropped and the status stays kNoStatus. The error buffer
        // tells more than the general text for the code, but libcurl may leave it empty.
        m_response.body.clear();
        m_response.error = m_errorText.front() ? m_errorText.data() : curl_easy_strerror(result);
    }
    return std::move(m_response);
}

// libcurl passes 1 as the unnamed size, so count is the number of bytes.
size_t HttpTransfer::onHeader(char* bytes, size_t, size_t count, void* transfer) {
    std::string& headers = static_cast<HttpTransfer*>(transfer)->m_response.headers;
    const std::string_view line(bytes, count);
    // Each redirection starts over with a status line; only the last reply's headers are wanted.
    if (line.starts_with("HTTP/")) headers.clear();
    headers += line;
    return count;
}

size_t HttpTransfer::onBody(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Any answer other than count makes libcurl end the transfer with a write error; this is how a
    // sink stops it.
    if (self.m_bodySink) return self.m_bodySink({bytes, count}) ? count : 0;
    // Checked before appending, so the kept body never grows beyond the limit.
    if (self.m_response.body.size() + count > kMaxKeptBody) return 0;
    self.m_response.body.append(bytes, count);
    return count;
}

int HttpTransfer::onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    // For this callback libcurl takes zero as leave to go on, the reverse of the sink's answer.
    return static_cast<HttpTransfer*>(transfer)->m_progressSink(received, expected) ? 0 : 1;
}

}  // namespace engine
