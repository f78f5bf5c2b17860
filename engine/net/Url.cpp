/*
 * Wraps libcurl's URL functions, whose allocated strings pass through takeString() to be copied
 * and freed.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

std::string takeString(char* allocated) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(allocated, curl_free);
    return allocated ? allocated : "";
}

}  // namespace

std::optional<std::string> resolveWebLink(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // With the base already set, libcurl resolves a relative link against it: "c.html" on a page
    // "/a/b.html" leads to "/a/c.html".
    for (const std::string& step : {base, link}) {
        if (curl_url_set(url.get(), CURLUPART_URL, step.c_str(), 0) != CURLUE_OK) return std::nullopt;
    }
    char* text = nullptr;
    curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    std::string address = takeString(text);
    if (!address.starts_with("http://") && !address.starts_with("https://")) return std::nullopt;
    return address;
}

std::string percentEncode(std::string_view text) {
    // libcurl reads a length of 0 as a request to call strlen(), which a string_view cannot
    // support.
    if (text.empty()) return {};
    return takeString(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace engine
