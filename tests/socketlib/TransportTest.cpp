/*
 * Runs VHSocket and VornClient against a local TLS server that echoes the request, and checks
 * trust in certificates, the unpacking of replies, the reuse of connections and what the log
 * shows. An exchange sets the callbacks, sends one request and turns the main loop until a
 * callback has answered. The transport setting is changed before a socket is made, so one test can
 * try both transports.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "socketlib/LogText.h"
#include "socketlib/VHSocket.h"
#include "socketlib/curl/NetLog.h"
#include "socketlib/curl/VornClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace testing;
using namespace vorn::net;

namespace {

constexpr const char* kHost = "127.0.0.1";

/// A server that echoes the body, with the headers in `m_headers`.
class TransportTest : public EngineTest {
protected:
    explicit TransportTest(const std::string& certified = kHost) : m_server(m_certificate, certified) {
        m_server.routes().Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            // The headers are assigned first because this replaces the whole set, and set_content
            // then adds the content type.
            response.headers = m_headers;
            response.set_content(request.body, "application/octet-stream");
            m_clientPorts.push_back(request.remote_port);
        });
    }

    unsigned port() const {
        const std::string url = m_server.url("");
        return std::stoi(url.substr(url.rfind(':') + 1));
    }

    /// Which callback answered, and with what.
    template <class Transport>
    std::string exchange(Transport& transport, const char* body) {
        // The callbacks write to this local by reference, so each call sets all three anew. While
        // it is empty, none has answered yet.
        std::string outcome;
        transport.setResponseCallback([&](const std::string& text) { outcome = "reply " + text; });
        transport.setTimeoutCallback([&](int code, auto& text) { outcome = fmt::format("timeout {} {}", code, text); });
        transport.setErrorCallback([&](int code, auto& text) { outcome = fmt::format("error {} {}", code, text); });
        transport.request(kHost, port(), body, true);
        runUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    static std::shared_ptr<VornClient> makeCurlClient() {
        const auto client = std::make_shared<VornClient>(true, true, false);
        client->setRunner(postToMainThread);
        return client;
    }

    std::string m_certificate = files::writablePath() + "server.pem";
    httplib::Headers m_headers;
    std::vector<int> m_clientPorts;
    // Declared last because members are made in this order and the server needs m_certificate. It
    // is also destroyed first, before the headers and ports that its handler uses.
    LoopbackServer m_server;
};

class ImpostorTest : public TransportTest {
protected:
    ImpostorTest() : TransportTest("127.0.0.9") {}
};

TEST_F(TransportTest, OnlyTheContentEncodingSaysThatAReplyIsPacked) {
    HttpClient::get().setTrustedCertificateFile(m_certificate);
    VHSocket socket;
    m_headers = {{"X-Note", "gzip"}};
    EXPECT_EQ(exchange(socket, "plain\0hidden"), "reply plain");
    // The header promises gzip but the body is not packed, so the reply arrives empty rather than
    // as an error.
    m_headers = {{"Content-Encoding", "gzip"}};
    EXPECT_EQ(exchange(socket, "not packed at all"), "reply ");
}

TEST_F(TransportTest, NeitherTransportTalksToAnUntrustedServer) {
    VHSocket usual;
    EXPECT_EQ(exchange(usual, "key"), "timeout -1 key");
    settings::set("transport", "libcurl");
    VHSocket other;
    // 60 is curl's code for a peer certificate that fails verification. Both transports hand the
    // request's body back with the failure.
    EXPECT_EQ(exchange(other, "key"), "error 60 key");
    // The handler noted no port, so no request got as far as being answered.
    EXPECT_THAT(m_clientPorts, IsEmpty());
}

TEST_F(ImpostorTest, NeitherTransportAcceptsTheCertificateOfAnotherHost) {
    HttpClient::get().setTrustedCertificateFile(m_certificate);
    VHSocket usual;
    EXPECT_EQ(exchange(usual, "key"), "timeout -1 key");
    settings::set("transport", "libcurl");
    VHSocket other;
    EXPECT_EQ(exchange(other, "key"), "error 60 key");
}

TEST_F(TransportTest, TheCurlClientNeedsASoundCertificateText) {
    // With no certificate text at all the code is -1, not one of curl's; a text that holds no
    // certificate fails with curl's 60.
    EXPECT_EQ(exchange(*makeCurlClient(), "a"), "error -1 a");
    const auto misled = makeCurlClient();
    misled->setCertificateText("no certificate");
    EXPECT_EQ(exchange(*misled, "a"), "error 60 a");
}

TEST_F(TransportTest, TheCurlClientKeepsItsConnectionUntilALongPause) {
    const auto client = makeCurlClient();
    client->setCertificateText(files::read(m_certificate));
    EXPECT_EQ(exchange(*client, "a"), "reply a");
    EXPECT_EQ(exchange(*client, "b"), "reply b");
    runFor(31);
    EXPECT_EQ(exchange(*client, "c"), "reply c");
    ASSERT_EQ(m_clientPorts.size(), 3u);
    // The same client port means the same connection; after the pause a new connection brings a
    // new port.
    EXPECT_EQ(m_clientPorts[0], m_clientPorts[1]);
    EXPECT_NE(m_clientPorts[1], m_clientPorts[2]);
    EXPECT_EQ(client->remainCount(), 0);
}

TEST_F(TransportTest, TheCurlClientOffersToRetryWhenNobodyListens) {
    const auto client = makeCurlClient();
    client->setCertificateFile(m_certificate);
    int code = 0;
    // A refused connection is reported through the timeout callback, not the error callback. The
    // code starts at 0, so it cannot match by chance.
    client->setTimeoutCallback([&](int curlCode, const std::string&) { code = curlCode; });
    client->request(kHost, 1, "a", true);
    EXPECT_TRUE(runUntil([&] { return code == CURLE_COULDNT_CONNECT; }));
}

TEST_F(TransportTest, ClientsMadeOnTwoThreadsShareTheLogSafely) {
    std::atomic<int> lines = 0;
    const auto start = [&] {
        setLogger([&](const std::string&) { ++lines; });
        auto client = makeCurlClient();
        client->request(kHost, port(), "a", true);
        return client;
    };
    std::shared_ptr<VornClient> first;
    std::shared_ptr<VornClient> second;
    std::thread one([&] { first = start(); });
    std::thread other([&] { second = start(); });
    one.join();
    other.join();
    // Neither has a certificate to trust, so each logs its failure on its own thread.
    EXPECT_TRUE(runUntil([&] { return lines >= 2; }));
    // The logger counts into the local lines, so the clients go first and the logger is removed
    // before that local ends.
    first.reset();
    second.reset();
    setLogger({});
}

TEST(LogTextTest, NoIdOrKeyIsShownAtAnyDepth) {
    // A capital S marks each secret and occurs nowhere else in this input, so one search finds any
    // leak, including S3 in the JSON kept as a string inside orgData.
    const std::string line = describeReplyText(R"({"uuid": "S1", "session_key": "S2", "orgData": "{\"uuid\":\"S3\"}",
        "data": {"account_id": "S4", "list": [{"play_key": "S5", "action_key": "S6", "replay_key": "S7-1", "gold": 7}]}})");
    EXPECT_THAT(line, AllOf(Not(HasSubstr("S")), HasSubstr(R"("gold":7)")));
    // The cut text is 19 bytes long, and its length is all that is told of it.
    EXPECT_EQ(describeReplyText(R"({"session_key": "S2)"), "19 unreadable bytes");
}

}  // namespace
