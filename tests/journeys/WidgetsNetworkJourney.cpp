// The HTTP client and the web view against a loopback server.
#include <mutex>

#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkActivity.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/WebView.h"
#include "support/LoopbackServer.h"
#include "support/WidgetsJourney.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Sends requests from the HTTP client and the web view to servers inside the test, and checks what
// arrives, what comes back and when. The network works beside the game, but a reply is handed over
// only when the Director advances a frame, so a test first waits for the network and then runs
// one. fetch() does this for a single request and checks the order on the way. Stalled routes hold
// a request open for as long as a test needs to cancel it, close its view or quit.
HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    HttpClient::get().send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_TRUE(waitForNetwork());
    // The reply is in but its handler has not run, and until then the network still counts as
    // busy.
    EXPECT_TRUE(isNetworkBusy());
    EXPECT_FALSE(answer) << "a reply waits for the next frame";
    // A frame of no length delivers the reply without moving the game on.
    Director::get().advance(0);
    EXPECT_FALSE(isNetworkBusy());
    // Throws if no reply was delivered, so a test cannot go on with an empty one.
    return answer.value();
}

// Sends back what it received, so that the test can read the request from the reply. The port is
// the client's own: the same port again means the same connection. The cookie is bait, since a
// client that kept it would send it along next time and it would turn up in the body.
void echo(const httplib::Request& request, httplib::Response& response) {
    response.set_header("X-Port", std::to_string(request.remote_port));
    response.set_header("Set-Cookie", "kept=no");
    response.body =
        request.method + request.get_header_value("X-Note") + request.get_header_value("Cookie") + request.body;
}

TEST_F(WidgetsJourney, RequestsTravelOverOneVerifiedConnectionAndPastAnyProxy) {
    // Nothing is expected to answer at port 1, so a client that obeyed this setting would fail.
    // The exception below names another host and does not excuse the loopback address.
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.org", 1);
    LoopbackServer server(folder / "server.pem", "127.0.0.1");
    server.routes().Get("/", echo).Post("/", echo).Put("/", echo).Delete("/", echo);
    // The client is told to accept the very certificate this server uses. Without that the
    // connection would be refused.
    HttpClient::get().setTrustedCertificateFile(folder / "server.pem");
    // Replies have to get through while the game is paused.
    Director::get().pause();

    const std::pair<HttpMethod, const char*> cases[] = {
        {HttpMethod::Post, "POST:body"},
        {HttpMethod::Put, "PUT:body"},
        {HttpMethod::Delete, "DELETE:body"},
        {HttpMethod::Get, "GET:"},
    };
    std::set<std::string> ports;
    for (const auto& [method, expected] : cases) {
        // The note's value is the colon in the expected texts. All four requests carry a body, but
        // GET must leave it out, hence "GET:" with nothing after it.
        const HttpResponse response = fetch({method, server.url("/"), {"X-Note: :"}, "body", "tag"});
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, expected);
        EXPECT_EQ(response.request.tag, "tag");
        // Asked for in lower case though the server writes X-Port, since header names do not
        // depend on case.
        ports.insert(response.header("x-port").value());
    }
    EXPECT_EQ(ports.size(), 1u);
}

TEST_F(WidgetsJourney, RequestsOneAtATimeWaitForTheOneBeforeAndAnAbandonedOneNeverLeaves) {
    LoopbackServer server;
    // Becomes ready once the request has reached the server.
    const std::future<void> arrived = server.stall("/slow");
    std::mutex mutex;
    std::vector<std::string> paths;
    server.routes().Get(R"(/(\w+))", [&](const httplib::Request& request, httplib::Response& response) {
        // The server answers on threads of its own, so the list is locked here and where the test
        // reads it.
        const std::lock_guard lock(mutex);
        paths.push_back(request.path);
        response.set_content("", "text/plain");
    });
    HttpClient& client = HttpClient::get();
    client.setOneAtATime(true);
    std::vector<std::string> answered;
    const auto note = [&](const char* name) {
        // The name is captured by value because the handler runs long after note() has returned.
        return [&answered, name](const HttpResponse&) { answered.push_back(name); };
    };

    // Without a time limit it hangs until it is cancelled, and so holds up the queue for as long
    // as the test wants.
    const HttpRequestId slow = client.send({.url = server.url("/slow"), .totalTimeout = {}}, note("slow"));
    const HttpRequestId abandoned = client.send({.url = server.url("/abandoned")}, note("abandoned"));
    client.send({.url = server.url("/next")}, note("next"));
    client.send({.url = server.url("/last")}, note("last"));
    // Cancelled while still waiting its turn, so the server must not hear of it.
    client.cancel(abandoned);
    arrived.wait();
    // Side by side, the others would have come and gone by now.
    EXPECT_FALSE(waitForNetwork(std::chrono::milliseconds(300)));
    {
        const std::lock_guard lock(mutex);
        EXPECT_THAT(paths, testing::IsEmpty());
    }
    // Frees the queue for the next two. A cancelled request gets no answer, so its name must be
    // missing below.
    client.cancel(slow);
    ASSERT_TRUE(waitForNetwork());
    Director::get().advance(0);
    EXPECT_THAT(paths, ElementsAre("/next", "/last"));
    EXPECT_THAT(answered, ElementsAre("next", "last"));
    // The client is shared by the whole program, so the next test would inherit the setting.
    client.setOneAtATime(false);
}

TEST_F(WidgetsJourney, ACertificateMustBeTrustedAndNameTheHost) {
    LoopbackServer stranger(folder / "stranger.pem", "127.0.0.1");
    LoopbackServer impostor(folder / "impostor.pem", "127.0.0.2");
    HttpClient::get().setTrustedCertificateFile(folder / "impostor.pem");
    for (const LoopbackServer* server : {&stranger, &impostor}) {
        const HttpResponse response = fetch({.url = server->url("/")});
        EXPECT_EQ(response.status, HttpResponse::kNoStatus);
        EXPECT_THAT(response.error, HasSubstr("certificate"));
    }
}

TEST_F(WidgetsJourney, TimeOutsBadStatusesAndOtherSchemesAreFailures) {
    LoopbackServer server;
    server.stall("/slow");
    // The redirect leads from HTTP to a local file, which must not be read and passed off as a
    // reply.
    server.routes().Get("/trap",
                        [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hosts"); });

    // A 404 did come back from the server and keeps its status, yet counts as a failure. The
    // others have no status to show, hence -1.
    const std::pair<HttpRequest, int> cases[] = {
        {{.url = server.url("/slow"), .totalTimeout = std::chrono::milliseconds(50)}, -1},
        {{.url = server.url("/nothing")}, 404},
        {{.url = server.url("/trap")}, -1},
        {{.url = "file:///etc/hosts"}, -1},
        {{.url = "http://127.0.0.1:1/"}, -1},
        {{.url = ""}, -1},
    };
    for (const auto& [request, status] : cases) {
        // fetch() also checks that requests refused outright, such as the empty address, are
        // answered on the next frame and not inside send().
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded()) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(WidgetsJourney, QuittingDoesNotWaitForARequest) {
    // Threads are about, so the child process starts the test program anew instead of carrying on
    // from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quit = [this] {
        LoopbackServer server;
        const std::future<void> arrived = server.stall("/slow");
        // If the reply were delivered after all, the child would abort and not end with code 0.
        HttpClient::get().send({.url = server.url("/slow"), .totalTimeout = {}}, [](const auto&) { std::abort(); });
        arrived.wait();
        // std::exit does not unwind the stack, so the fixture's own clean-up will not run in the
        // child.
        std::filesystem::remove_all(folder);
        // Static objects are torn down here with the request still hanging. Waiting for it would
        // keep the child from ending.
        std::exit(0);
    };
    EXPECT_EXIT(quit(), testing::ExitedWithCode(0), "");
}

TEST_F(WidgetsJourney, AWebViewFollowsALinkAndGoesBack) {
    LoopbackServer server;
    server.serve("/news/today", "<h1>News</h1><p>Read <a href='more'>on</a> or <a href='/lost'>not</a>.");
    server.serve("/news/more", "<p>The rest.");
    WebView* view = place(make<WebView>(Size{400, 240}), {284, 160});
    std::vector<std::string> finished;
    std::vector<std::string> failed;
    view->onDidFinishLoading = [&](const std::string& url) { finished.push_back(url); };
    view->onDidFailLoading = [&](const std::string& url) { failed.push_back(url); };
    // Links are found in reverse order, so 0 is "not", the last on the page, and 1 is "on".
    const auto followLink = [&](size_t fromLast) {
        tap(findVisibleControls(*view).at(fromLast)->getWorldBoundingBox().center());
        awaitNetwork();
    };

    view->loadURL(server.url("/news/today"));
    awaitNetwork();
    saveScreenshot("widgets-web-view");
    followLink(0);
    EXPECT_THAT(failed, ElementsAre(server.url("/lost")));
    // The failed page leaves the old one standing. The plain texts are listed before the links, so
    // this is not the reading order.
    EXPECT_THAT(shownTexts(), ElementsAre("News", "Read", "or", ".", "on", "not"));
    // A page that failed to load must not enter the history.
    EXPECT_FALSE(view->canGoBack());

    // "more" has no leading slash, so it is taken relative to /news/ and leads to /news/more.
    followLink(1);
    EXPECT_THAT(shownTexts(), ElementsAre("The rest."));
    EXPECT_TRUE(view->canGoBack());

    view->goBack();
    awaitNetwork();
    EXPECT_FALSE(view->canGoBack());
    // Going back loads the page again, so its address is there twice.
    EXPECT_THAT(finished, ElementsAre(server.url("/news/today"), server.url("/news/more"), server.url("/news/today")));

    // Refuses every load from here on, so the tap must leave the address as it was.
    view->onShouldStartLoading = [](const std::string&) { return false; };
    followLink(1);
    EXPECT_EQ(view->getURL(), server.url("/news/today"));
}

TEST_F(WidgetsJourney, AClosedWebViewAbandonsItsRequest) {
    LoopbackServer server;
    const std::future<void> arrived = server.stall("/slow");
    WebView* view = place(make<WebView>(Size{400, 240}), {});
    // Closing the view is not a failed load, so this must stay silent.
    view->onDidFailLoading = [](const std::string&) { ADD_FAILURE(); };
    view->loadURL(server.url("/slow"));
    arrived.wait();
    view->removeFromParent();
    // The stalled server does not reply, so the network can fall quiet only if the view's request
    // was given up along with it.
    awaitNetwork();
}

}  // namespace
