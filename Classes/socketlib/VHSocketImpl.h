// A transport: it posts a request's text over HTTPS and reports the outcome to one of three callbacks, on the main
// thread. A callback that is not set is skipped.
#pragma once

#include <functional>
#include <string>

namespace vorn::net {

class VHSocketImpl {
public:
    using ResponseCallback = std::function<void(const std::string& body)>;
    /// Gets the request back, so that it can be sent again.
    using FailureCallback = std::function<void(int code, const std::string& request)>;

    /// The body ends at its first NUL.
    virtual bool request(const std::string& host, unsigned port, const char* body, bool flag) = 0;
    /// No transport blocks the game: this sends nothing.
    virtual int requestSync(const std::string& /*host*/, unsigned /*port*/, const char* /*body*/) { return 0; }
    virtual ~VHSocketImpl() = default;

    void setResponseCallback(ResponseCallback callback) { m_onResponse = std::move(callback); }
    void setTimeoutCallback(FailureCallback callback) { m_onTimeout = std::move(callback); }
    void setErrorCallback(FailureCallback callback) { m_onError = std::move(callback); }

protected:
    ResponseCallback m_onResponse;
    FailureCallback m_onTimeout;
    FailureCallback m_onError;
};

}  // namespace vorn::net
