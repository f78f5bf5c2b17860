// One request as libcurl performs it, with the rules that hold for all of the engine's traffic: web addresses only,
// verified certificates, and no proxy on the way to this machine.
#pragma once

#include <curl/curl.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/net/HttpMessage.h"

namespace engine {

class HttpTransfer {
public:
    /// Both answer whether the transfer is to go on.
    using BodySink = std::function<bool(std::string_view bytes)>;
    using ProgressSink = std::function<bool(std::int64_t received, std::int64_t expected)>;

    HttpTransfer(HttpRequest request, const std::string& trustedCertificateFile);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Hands the body over as it arrives instead of keeping it, and gives up on a server that falls silent.
    void streamTo(BodySink body, ProgressSink progress);

    CURL* handle() const { return m_handle.get(); }

    /// The response, once libcurl has ended the transfer with `result`.
    HttpResponse finish(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setMethod();
    void setHeaders();

    static size_t onHeader(char* bytes, size_t, size_t count, void* transfer);
    static size_t onBody(char* bytes, size_t, size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    HttpResponse m_response;
    BodySink m_bodySink;
    ProgressSink m_progressSink;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
