// The other transport, chosen by the setting "transport": "libcurl". It posts on a thread of its own, one request at a
// time, and keeps a handle for each address so that connections are used again. It must be held by a shared_ptr, and
// set up before its first request.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "socketlib/VHSocketImpl.h"
#include "socketlib/curl/CUrlEasy.h"
#include "socketlib/curl/TimeInfo.h"
#include "socketlib/curl/Worker.h"

namespace vorn::net {

class VornClient : public VHSocketImpl, public std::enable_shared_from_this<VornClient> {
public:
    /// Hears of every failure first, on the worker's thread.
    static inline std::function<void(const std::exception&)> exceptionCallback = [](const std::exception&) {};

    /// Whether a failure is worth sending the request again.
    static bool shouldProcessTimedout(int curlCode);

    /// `tls` verifies the server, against a certificate text or file. The game never goes without.
    VornClient(bool tls, bool keepAlive, bool verbose);
    /// Breaks off the running post and drops those that wait.
    ~VornClient() override;

    void setCertificateText(std::string pem) { m_certificateText = std::move(pem); }
    void setCertificateFile(std::string path) { m_certificateFile = std::move(path); }
    /// The way to the main thread. Without one no callback runs.
    void setRunner(std::function<void(Task)> runner) { m_runner = std::move(runner); }

    bool request(const std::string& host, unsigned port, const char* body, bool flag) override;
    int remainCount() const { return m_worker->remainCount(); }
    int timeoutCount() const { return m_timeoutCount; }

private:
    // On the worker's thread
    void postOrReport(const std::string& address, const std::string& body);
    std::string post(const std::string& address, const std::string& body);
    CUrlEasy& handleFor(const std::string& address);
    void removeHandle(const std::string& address);
    void applyDefaults(CUrlEasy& handle, const std::string& address);
    void applyTrust(CUrlEasy& handle);
    void queueAnswer(std::string body);
    void report(const std::exception& failure, int code, const std::string& request);
    void runOnMainThread(std::function<void(VornClient&)> task);

    void dispatch();
    void recordTimes() const;

    const bool m_tls;
    const bool m_keepAlive;
    const bool m_verbose;
    const bool m_openSsl;
    std::string m_certificateText;
    std::string m_certificateFile;
    std::function<void(Task)> m_runner;

    std::map<std::string, CUrlEasy> m_handles;  // By address.
    std::optional<double> m_lastUse;
    TimeInfo m_times;
    std::atomic<int> m_timeoutCount = 0;
    std::atomic<bool> m_cancelled = false;

    std::mutex m_answersMutex;
    std::vector<std::string> m_answers;

    std::optional<Worker> m_worker{std::in_place};
};

}  // namespace vorn::net
