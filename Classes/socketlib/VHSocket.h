// The front of the transport, and the keeper of the enciphered files: the game's private files in the writable folder
// and the packaged tables. The cipher only deters casual editing; its key is a setting of the build.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "socketlib/VHSocketImpl.h"

class VHSocket {
public:
    using Transport = vorn::net::VHSocketImpl;

    static VHSocket* getInstance();
    static void destroy();

    VHSocket();

    bool request(const std::string& host, unsigned port, const char* body, bool flag) {
        return m_impl->request(host, port, body, flag);
    }
    int requestSync(const std::string& host, unsigned port, const char* body) {
        return m_impl->requestSync(host, port, body);
    }
    void setResponseCallback(Transport::ResponseCallback callback) { m_impl->setResponseCallback(std::move(callback)); }
    void setTimeoutCallback(Transport::FailureCallback callback) { m_impl->setTimeoutCallback(std::move(callback)); }
    void setErrorCallback(Transport::FailureCallback callback) { m_impl->setErrorCallback(std::move(callback)); }

    /// Replaces the file whole or not at all. Answers the bytes written, or -1.
    static int writeSecureFile(std::string_view name, std::string_view contents);
    /// Empty when the file is missing or cut short.
    static std::string readSecureFile(std::string_view name);
    static void deleteSecureFile(std::string_view name);

    /// The text of the packaged table `name` + ".vhb", or of its patched copy. Safe on a worker thread.
    static std::string readTemplateFile(std::string_view name);

    /// HMAC-SHA1 under the application's key, in hexadecimal.
    static std::string getHMAC(std::string_view text);

private:
    std::shared_ptr<Transport> m_impl;
};
