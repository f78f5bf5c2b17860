// One libcurl handle, whose failures are exceptions.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vorn::net {

class CUrlEasyError : public std::runtime_error {
public:
    CUrlEasyError(CURLcode code, std::string step);

    CURLcode code() const { return m_code; }
    const std::string& step() const { return m_step; }

private:
    CURLcode m_code;
    std::string m_step;
};

class CUrlEasySetOptError : public CUrlEasyError {
public:
    CUrlEasySetOptError(CURLcode code, CURLoption option) : CUrlEasyError(code, "opt"), m_option(option) {}

    CURLoption option() const { return m_option; }

private:
    CURLoption m_option;
};

struct Response {
    /// libcurl's write callback, for a `target` that is one of the two strings.
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* target);

    std::string headers;
    std::string body;
};

class CUrlEasy {
public:
    template <class Value>
    CUrlEasy& setOpt(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(m_handle.get(), option, value);
        if (result != CURLE_OK) throw CUrlEasySetOptError(result, option);
        return *this;
    }

    Response postJson(const std::string& body);
    /// One of the CURLINFO_..._TIME values of the last transfer.
    double seconds(CURLINFO time) const;

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

const curl_version_info_data& GetCurlVersionInfo();

}  // namespace vorn::net
