/*
 * Runs one blocking JSON post on a curl handle, collecting body and headers into a Response. A
 * transfer that fails is thrown as a CUrlEasyError, which keeps the code and the step beside its
 * message.
 */
#include "socketlib/curl/CUrlEasy.h"

#include <fmt/format.h>

namespace vorn::net {

CUrlEasyError::CUrlEasyError(CURLcode code, std::string step)
    : std::runtime_error(fmt::format("{}:{}", static_cast<int>(code), curl_easy_strerror(code))),
      m_code(code),
      m_step(std::move(step)) {}

std::size_t Response::onWrite(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Any other count would make curl abort the transfer.
    return size * count;
}

Response CUrlEasy::postJson(const std::string& body) {
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    Response response;
    setOpt(CURLOPT_WRITEFUNCTION, &Response::onWrite).setOpt(CURLOPT_WRITEDATA, &response.body);
    setOpt(CURLOPT_HEADERFUNCTION, &Response::onWrite).setOpt(CURLOPT_HEADERDATA, &response.headers);
    setOpt(CURLOPT_HTTPHEADER, headers.get()).setOpt(CURLOPT_POST, 1L);
    // Curl does not copy the body, so it must outlive the perform call, as must the header list.
    // The explicit size lets a body with NULs go out whole.
    setOpt(CURLOPT_POSTFIELDS, body.data()).setOpt(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));

    const CURLcode result = curl_easy_perform(m_handle.get());
    if (result != CURLE_OK) throw CUrlEasyError(result, "perform");
    return response;
}

// Takes only those infos that curl reports as a double; a failed query leaves 0.
double CUrlEasy::seconds(CURLINFO time) const {
    double value = 0;
    curl_easy_getinfo(m_handle.get(), time, &value);
    return value;
}

const curl_version_info_data& GetCurlVersionInfo() {
    // The struct is libcurl's own static data and must not be freed.
    return *curl_version_info(CURLVERSION_FOURTH);
}

}  // namespace vorn::net
