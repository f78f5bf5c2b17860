/*
 * Creates the single VHSocket on first use and picks its transport from the "transport" setting:
 * the curl client for "libcurl", otherwise the engine's HTTP client. The choice is made in the
 * constructor, so a changed setting counts only after destroy and the next getInstance.
 */
#include "socketlib/VHSocket.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "socketlib/HttpImpl.h"
#include "socketlib/curl/NetLog.h"
#include "socketlib/curl/VornClient.h"

using namespace engine;
using namespace vorn::net;

namespace {

std::unique_ptr<VHSocket> s_instance;

std::shared_ptr<VornClient> makeCurlClient() {
    // The line goes in as an argument, since braces in it would otherwise be read as format
    // fields.
    setLogger([](const std::string& line) { engine::log("{}", line); });
    const auto client =
        std::make_shared<VornClient>(/*tls*/ true, /*keepAlive*/ true, settings::get("transport_verbose") == "true");
    const std::string& trusted = HttpClient::get().getTrustedCertificateFile();
    // cainfo is null when libcurl was built without a default bundle; the configured path is then
    // passed on even if empty.
    const char* systemBundle = GetCurlVersionInfo().cainfo;
    client->setCertificateFile(trusted.empty() && systemBundle ? systemBundle : trusted);
    client->setRunner(postToMainThread);
    return client;
}

std::shared_ptr<VHSocketImpl> factory() {
    if (settings::get("transport") == "libcurl") return makeCurlClient();
    return std::make_shared<HttpImpl>();
}

}  // namespace

VHSocket::VHSocket() : m_impl(factory()) {}

VHSocket* VHSocket::getInstance() {
    if (!s_instance) s_instance = std::make_unique<VHSocket>();
    return s_instance.get();
}

// Pointers got from getInstance dangle after this, and the next instance starts with no callbacks
// set.
void VHSocket::destroy() {
    s_instance.reset();
}
