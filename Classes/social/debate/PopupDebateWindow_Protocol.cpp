// The board's requests and replies. Its cookie is never written to the log.
#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/commands/SharedSteps.h"
#include "social/debate/PopupDebateWindow.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Toggle.h"

using namespace engine;
using Kind = PopupDebateWindow::Request::Kind;

namespace {

constexpr TextId kNoSuchComment{720003109};
constexpr TextId kNotAllowed{720003107};
constexpr TextId kSeatLapsed{720003108};
constexpr TextId kConnectFailed{720003075};

/// What a comment's row shows and acts by; without one of them the row would be drawn from defaults.
bool isReadableComment(const Json::Value& row) {
    using ReplySteps::Kind;
    // The list names the keys whose absence or wrong kind rejects a row. "server_id" is not among
    // them, so a row without it still passes and onResponseList reads that key through asString.
    return row.isObject() && ReplySteps::lacking(row, {{"id", Kind::Number},
                                                       {"level", Kind::Number},
                                                       {"name", Kind::Text},
                                                       {"content", Kind::Text},
                                                       {"score", Kind::Number},
                                                       {"is_owner", Kind::Flag},
                                                       {"voted", Kind::Flag}})
                                 .empty();
}

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kGone = 410;
constexpr int kServerError = 500;

// Serves as both the connect limit and the total limit of a request, so an attempt ends after
// three seconds at the latest.
constexpr std::chrono::seconds kTimeout{3};
// Compared with m_retryClock in retry(): below 5 a failed request goes out again, from 5 on the
// window gives up.
constexpr float kRetryFor = 5;
// Taken off the hero's id in boardKey(): a hero with id 106 uses board 100.
constexpr int kTopTier = 6;

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Login: return "login";
        case Kind::List: return "list";
        case Kind::Post: return "post";
        case Kind::Vote: return "vote";
        case Kind::UnVote: return "unvote";
        case Kind::Remove: return "remove";
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return "";
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 0x7F can be.
bool kept(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

// Works on bytes, not characters: "a b" gives "a%20b", and a letter of two UTF-8 bytes, C3 A9,
// gives "%c3%a9".
std::string PopupDebateWindow::urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // std::isalnum follows the C locale and may accept bytes from 0x80 up; the second test
        // makes sure those are escaped whatever the locale.
        if (kept(c) && c < 0x80) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02x}", c);
        }
    }
    return encoded;
}

// Searches a lower-case copy, as header names may come in any case, but cuts the value out of the
// original so that its own case survives. The copy has the same length, so a position in one fits
// the other. "Set-Cookie: sid=Ab1; Path=/" gives "sid=Ab1"; headers without a cookie give an empty
// string.
std::string PopupDebateWindow::findCookie(std::string_view headers) {
    constexpr std::string_view kHeader = "set-cookie: ";
    std::string lower(headers);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find(kHeader);
    if (at == std::string::npos) return {};
    std::string_view cookie = headers.substr(at + kHeader.size());
    // A cookie without attributes ends with its line, not with a semicolon somewhere below.
    cookie = cookie.substr(0, std::min(cookie.find_first_of(";\r\n"), cookie.size()));
    return std::string(cookie);
}

int PopupDebateWindow::boardKey() const {
    // Every tier of a hero shares the board of its top tier.
    return m_hero ? m_hero->id - kTopTier : 0;
}

std::string PopupDebateWindow::address(std::string_view path) const {
    return fmt::format("http://{}:{}{}", m_host, m_port, path);
}

// The board in the address comes from m_hero through boardKey(), so the hero has to be set before
// the login; without one, board 0 is asked for. The heroId given here only goes to the log.
void PopupDebateWindow::requestLogin(int heroId, const std::string& serverName, const std::string& userName,
                                     int userLevel) {
    log("[PopupDebateWindow::requestLogin] hero : {}, level : {}", heroId, userLevel);
    showLoadingCircle();
    Request request{.kind = Kind::Login};
    // Both names are encoded because an "&" or a space in them would otherwise break the query
    // apart.
    request.http.url = address(fmt::format("/login?heroId={}&serverId={}&userName={}&userLevel={}", boardKey(),
                                           urlEncode(serverName), urlEncode(userName), userLevel));
    request.http.headers = {"Accept: application/json"};
    send(std::move(request));
}

void PopupDebateWindow::requestLoadComments(int heroId, int sort, int offset, int limit) {
    // A window that would start before the first comment is cut at the front and keeps its end:
    // offset -5 with limit 20 becomes offset 0 with limit 15.
    if (offset < 0) {
        limit += offset;
        offset = 0;
    }
    log("[PopupDebateWindow::requestLoadComments] hero : {}, sort : {}, offset : {}, limit : {}", heroId, sort, offset,
        limit);
    // The sort is stored first and then read back for both the button and the query, so the two
    // cannot disagree.
    cookies().setDebateSortBy(sort);
    setSelectedItem(m_sortButtons, cookies().getDebateSortBy());
    // Stays raised until onResponseList has placed the rows or endRefusal has given the page up.
    m_listLoading = true;
    // Raising the serial makes the replies to all earlier list requests stale; onResponse drops
    // them.
    Request request{.kind = Kind::List, .listSerial = ++m_listSerial};
    const char* order = cookies().getDebateSortBy() == static_cast<int>(Sort::Newest) ? "insert_time" : "score";
    request.http.url =
        address(fmt::format("/articles?heroId={}&order={}&offset={}&limit={}", boardKey(), order, offset, limit));
    send(std::move(request));
}

void PopupDebateWindow::requestPostComment(int heroId, const std::string& text) {
    log("[PopupDebateWindow::requestPostComment] hero : {}", heroId);
    showLoadingCircle();
    Request request{.kind = Kind::Post};
    request.http.method = HttpMethod::Post;
    request.http.url = address("/articles");
    // The filter runs before the encoding, since it has to see the words themselves and not their
    // "%" escapes.
    const std::string filtered = TemplateManager::sharedTemplateManager()->ExchangeFilterChat(text);
    request.http.body = "heroId=" + urlEncode(std::to_string(boardKey())) + "&content=" + urlEncode(filtered);
    send(std::move(request));
}

void PopupDebateWindow::requestVote(int commentId) {
    showLoadingCircle();
    // The id travels with the request, because onResponseVote and onResponseRemove find their row
    // by it and not by anything in the reply.
    Request request{.kind = Kind::Vote, .commentId = commentId};
    request.http.method = HttpMethod::Put;
    request.http.url = address(fmt::format("/articles/{}/vote", commentId));
    send(std::move(request));
}

void PopupDebateWindow::requestUnVote(int commentId) {
    showLoadingCircle();
    Request request{.kind = Kind::UnVote, .commentId = commentId};
    request.http.method = HttpMethod::Put;
    request.http.url = address(fmt::format("/articles/{}/unvote", commentId));
    send(std::move(request));
}

void PopupDebateWindow::requestRemove(int commentId) {
    showLoadingCircle();
    Request request{.kind = Kind::Remove, .commentId = commentId};
    request.http.method = HttpMethod::Delete;
    request.http.url = address(fmt::format("/articles/{}", commentId));
    send(std::move(request));
}

// Completes a request once: limits, tag and cookie. A retry goes through resend() instead, so the
// cookie header is not added a second time. A login carries no cookie, as its reply is what brings
// one.
void PopupDebateWindow::send(Request request) {
    request.http.totalTimeout = kTimeout;
    request.http.connectTimeout = kTimeout;
    request.http.tag = nameOf(request.kind);
    if (request.kind != Kind::Login) request.http.headers.push_back("Cookie: " + cookies().getDebateCookie());
    resend(request);
}

// The callback holds its own copy of the request, so a retry can send it again after the caller's
// is gone.
void PopupDebateWindow::resend(const Request& request) {
    // A reply that comes after the board has closed finds no one to hear it.
    HttpClient::get().send(request.http, whileAlive(this, [this, request](const HttpResponse& response) {
                               onResponse(request, response);
                           }));
}

void PopupDebateWindow::onResponse(const Request& request, const HttpResponse& response) {
    log("[PopupDebateWindow::onResponse] {} : {}", nameOf(request.kind), response.status);
    // Tested before the status, so that a stale list's failure shows no message, starts no retry
    // and leaves m_listLoading to the newer request. With m_listSerial at 4, a reply of serial 3
    // ends here.
    if (request.kind == Kind::List && request.listSerial != m_listSerial) return;
    if (response.status != kOk) return checkResponseCode(request, response.status);
    switch (request.kind) {
        case Kind::Login: return onResponseLogin(response);
        case Kind::List: return onResponseList(request, response);
        case Kind::Post: return onResponsePost();
        case Kind::Vote:
        case Kind::UnVote: return onResponseVote(request, response);
        case Kind::Remove: return onResponseRemove(request);
    }
}

void PopupDebateWindow::onResponseLogin(const HttpResponse& response) {
    const std::string cookie = findCookie(response.headers);
    if (cookie.empty()) {
        log("[PopupDebateWindow::onResponseLogin] no cookie in the reply");
        return debateConnectFail();
    }
    // Stored before the first page is loaded, because send() reads the cookie from there for each
    // request after the login.
    cookies().setDebateCookie(cookie);
    loadNewCommentPage(m_hero ? m_hero->id : 0, static_cast<int>(Sort::Liked));
    hideLoadingCircle();
}

void PopupDebateWindow::onResponseList(const Request& request, const HttpResponse& response) {
    // The rows are all checked before the first is added, so a page is taken whole or not at all.
    const Json::Value reply = UtilJson::str2json(response.body);
    const Json::Value& rows = UtilJson::member(reply, "rows");
    // A page that did not come is no empty board: it is refused, and the next pull asks for it again. So is a page
    // with a comment that cannot tell its words, its writer or its id, which a like or a deletion would go to.
    if (!rows.isArray() || std::ranges::any_of(rows, [](const Json::Value& row) { return !isReadableComment(row); })) {
        log("[PopupDebateWindow::onResponseList] the reply holds no rows, or one that cannot be read");
        kit::showMessage(kConnectFailed);
        return endRefusal(request);
    }
    int added = 0;
    for (const Json::Value& row : rows) {
        addNewComment(UtilJson::asInt(row, "level"), UtilJson::asString(row, "name"),
                      UtilJson::asString(row, "server_id"), UtilJson::asString(row, "content"),
                      UtilJson::asInt(row, "score"), UtilJson::asBool(row, "is_owner"), UtilJson::asBool(row, "voted"),
                      UtilJson::asInt(row, "id"));
        ++added;
    }
    // A page A, B, C stands as C, B, A at the front of m_rows; reversing the first three restores
    // it. A single row needs no turning.
    if (!m_pagingDown && added > 1) {
        // Each row went to the top, so the page stands reversed above the window; put it back in board order.
        std::reverse(m_rows.begin(), m_rows.begin() + added);
    }
    // Only a page pulled at the lower end moves the end of the window: an end of 20 with 10 rows
    // added becomes 30.
    if (m_pagingDown) m_endOffset += added;
    cleanupOverSizeComment(added);
    refreshComments();
    setCommentGoldLike();
    hideLoadingCircle();
    m_listLoading = false;
}

void PopupDebateWindow::onResponsePost() {
    // Reloads the board by newest, where the player's own new comment is among the first.
    loadNewCommentPage(m_hero ? m_hero->id : 0, static_cast<int>(Sort::Newest));
    hideLoadingCircle();
}

void PopupDebateWindow::onResponseVote(const Request& request, const HttpResponse& response) {
    hideLoadingCircle();
    // Paging may have dropped the row meanwhile.
    Row* row = findRow(request.commentId);
    if (!row) return;
    // The kind of request sent decides the new state, not what the toggle happens to show.
    const bool liked = request.kind == Kind::Vote;
    const Json::Value reply = UtilJson::str2json(response.body);
    // The like is taken whatever the count says; a count that is missing, of another kind or below zero is unknown,
    // and shown as none rather than as no likes.
    const Json::Value& score = UtilJson::member(reply, "score");
    const bool known = ReplySteps::isOfKind(score, ReplySteps::Kind::Number) && UtilJson::asInt(score) >= 0;
    row->likes->setText(known ? std::to_string(UtilJson::asInt(score)) : std::string{});
    row->likes->setColor(liked ? palette::kDarkBrown : palette::kWhite);
    row->like->setOn(liked);
}

void PopupDebateWindow::onResponseRemove(const Request& request) {
    hideLoadingCircle();
    Row* row = findRow(request.commentId);
    if (!row) return;
    // Copied now, because row points into m_rows and must not be used after the erase below.
    const float height = row->height;
    row->layout->removeFromParent();
    std::erase_if(m_rows, [&](const Row& held) { return held.commentId == request.commentId; });
    m_container->setContentSize({m_container->getContentWidth(), m_container->getContentHeight() - height});
    cookies().setDebateScrollOffset(static_cast<int>(m_scrollView->getContentOffset().y));
    const int offset = cookies().getDebateCommentOffset();
    // Each comment after the deleted one has moved up a place on the server, so one row is fetched
    // to fill the window again: a stored offset of 20 becomes 19, and the request asks for a
    // single row at 19.
    cookies().setDebateCommentOffset(offset - 1);
    --m_endOffset;
    // Paging down makes onResponseList count the fetched row, which gives back the one just taken
    // off m_endOffset.
    m_pagingDown = true;
    if (m_hero) requestLoadComments(m_hero->id, cookies().getDebateSortBy(), offset - 1, 1);
}

void PopupDebateWindow::checkResponseCode(const Request& request, int status) {
    switch (status) {
        case kNotFound: kit::showMessage(kNoSuchComment); break;
        case kConflict: kit::showMessage(kNotAllowed); break;
        case kGone: kit::showMessage(kSeatLapsed); break;
        case kServerError:
        // Returns without endRefusal, so the loading circle and m_listLoading stay up while the
        // request is tried again.
        case HttpResponse::kNoStatus: return retry(request);
        default: kit::showMessage(std::string{}); break;
    }
    endRefusal(request);
}

void PopupDebateWindow::endRefusal(const Request& request) {
    hideLoadingCircle();
    // A refused page leaves the paging free, or no pull would ever load the board again.
    if (request.kind == Kind::List) m_listLoading = false;
}

// Sends the very same request again, a list with its old serial, so a newer list still outdates
// it. Each failed try comes back here through checkResponseCode until the clock runs out.
void PopupDebateWindow::retry(const Request& request) {
    showLoadingCircle();
    if (m_retryClock < kRetryFor) return resend(request);
    debateConnectFail();
}

// Ends the whole window and not just one request: the message is handed to the popup manager,
// which shows it apart from this window.
void PopupDebateWindow::debateConnectFail() {
    hideLoadingCircle();
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::None, formatText(kConnectFailed));
    setDeleted(true);
}
