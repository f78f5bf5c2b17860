// The front of the transport, and the keeper of the enciphered files: the game's private files in the writable folder
// and the packaged tables. The cipher only deters casual editing; its key is a setting of the build.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class VHSocket {
public:
    using ResponseCallback = std::function<void(const std::string& body)>;
    using FailureCallback = std::function<void(int code, const std::string& text)>;

    static VHSocket* getInstance();
    static void destroy();

    void setResponseCallback(ResponseCallback callback) { m_onResponse = std::move(callback); }
    void setTimeoutCallback(FailureCallback callback) { m_onTimeout = std::move(callback); }
    void setErrorCallback(FailureCallback callback) { m_onError = std::move(callback); }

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
    ResponseCallback m_onResponse;
    FailureCallback m_onTimeout;
    FailureCallback m_onError;
};
