// The heroes' discussion board, a service of the plain web port apart from the game's commands. A player takes a seat
// by name and level and gets a cookie; with it they read a hero's comments, most liked or newest first, post one, like
// another's once and take back their own.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

// Answers five web routes over three tables of the store: seats, comments and a counter for
// comment ids. logIn creates a seat and hands its secret to the browser as a cookie; list, post,
// vote and remove turn that cookie back into the seat before anything else and answer 410 when
// there is none. vote and remove share targetOf, which also loads the comment that the path names.
// A player is known by server and name, and that text decides who owns a comment and who has liked
// it. Likes are kept inside the comment's record, so a score is counted when it is needed.
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNoSuchComment = 404;  // Gone, or never there.
constexpr int kNotAllowed = 409;     // A second like, an unlike without a like, or another's comment to delete.
constexpr int kSeatLapsed = 410;     // The cookie names no seat: the board has to be opened again.

constexpr const char* kCookieName = "board";
constexpr const char* kSeats = "board_seat";
constexpr const char* kComments = "board_comment";
constexpr const char* kCounter = "board";
constexpr Millis kSeatLasts = 24LL * 60 * 60 * 1000;
// Compared with the decoded text's size in bytes, so the limit is 2400 bytes: 600 characters of
// four bytes, or more of shorter ones.
constexpr std::size_t kLongestComment = 600 * 4;  // Code points, of up to four bytes.
constexpr int kMostRows = 50;

WebReply status(int code) {
    return {.body = "{}", .status = code};
}

// Undoes form encoding: a plus becomes a space and "%21" becomes the byte 0x21, an exclamation
// mark. A percent sign without two hex digits after it stays in the text as it is.
std::string decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            // Both digits must have been read. In "%2G" the parse stops after the 2, so the
            // percent sign is kept and "2G" follows as plain text.
            if (error == std::errc{} && end == text.data() + i + 3) {
                out += static_cast<char>(value);
                // Skips the two digits; the loop's own step passes the percent sign.
                i += 2;
            } else {
                out += text[i];
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The fields of a form body: "heroId=12&content=Hail%21".
std::map<std::string, std::string> formOf(std::string_view body) {
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        // find gives npos for the last pair, and the minimum turns that into the rest of the body.
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = pair.find('=');
        // The pair is split while still encoded, so an encoded "&" or "=" inside a value does not
        // cut it. A pair without "=" is dropped, and a repeated name keeps its last value.
        if (equals != std::string_view::npos)
            fields[decoded(pair.substr(0, equals))] = decoded(pair.substr(equals + 1));
        // Steps over the "&" too, but never past the end, which remove_prefix does not allow.
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return fields;
}

// The whole text has to be a decimal number that fits an int. Empty text, "12a", " 12" and an
// overflowing number all give nullopt, so a missing parameter and a malformed one are refused
// alike.
std::optional<int> numberOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string queryValue(const WebRequest& request, const std::string& key) {
    const auto found = request.query.find(key);
    return found == request.query.end() ? std::string{} : found->second;
}

/// The seat's key: the digest of the cookie's secret, so that the store holds nothing a visitor could sit down with.
std::optional<std::string> seatKeyOf(const WebRequest& request) {
    const std::string prefix = std::string(kCookieName) + "=";
    std::string_view cookies = request.cookie;
    while (!cookies.empty()) {
        const std::size_t end = std::min(cookies.find(';'), cookies.size());
        std::string_view cookie = cookies.substr(0, end);
        while (!cookie.empty() && cookie.front() == ' ') cookie.remove_prefix(1);
        // In "a=1; board=xyz" the second part matches once its leading space is gone, and the
        // digest of "xyz" is the key. The first match wins.
        if (cookie.starts_with(prefix)) return digestOf(cookie.substr(prefix.size()));
        cookies.remove_prefix(std::min(end + 1, cookies.size()));
    }
    return std::nullopt;
}

struct Seat {
    std::string key;
    Json::Value record;
};

// The seat behind the request's cookie, or nullopt without a cookie, without a record, or from the
// moment "until" is reached. Callers answer these cases alike, with kSeatLapsed.
std::optional<Seat> seatOf(World& world, const WebRequest& request) {
    const std::optional<std::string> key = seatKeyOf(request);
    if (!key) return std::nullopt;
    Json::Value record = world.store().get(kSeats, *key);
    if (record.isNull() || record["until"].asInt64() <= world.now()) return std::nullopt;
    return Seat{*key, record};
}

/// Who wrote or liked: one name on one server.
std::string sitterOf(const Json::Value& seat) {
    // Server "3" and name "Ann" give "3/Ann". The text does not depend on the cookie, so likes and
    // comments still belong to the player after a new login.
    return seat["server_id"].asString() + "/" + seat["name"].asString();
}

// Pads the id with zeros: 12 becomes "0000000012". Ten digits hold the largest int, so the keys of
// positive ids sort as text in the order of their numbers.
std::string commentKey(int id) {
    return fmt::format("{:010}", id);
}

// An absent counter reads as 0, so the first comment gets 1. The counter is never lowered, so a
// deleted comment's id is not given out again.
int nextCommentId(World& world) {
    Json::Value counter = world.store().get(kCounter, "comments");
    const int id = counter["last"].asInt() + 1;
    world.store().put(kCounter, "comments", object({{"last", id}}));
    return id;
}

// The comment as one reader sees it: "is_owner" and "voted" depend on `sitter`. The names of those
// who liked it stay out of the row, which tells only their number.
Json::Value rowOf(const Json::Value& comment, const std::string& sitter) {
    const Json::Value& likes = comment["likes"];
    const bool voted = std::ranges::any_of(likes, [&](const Json::Value& who) { return who.asString() == sitter; });
    return object({{"id", comment["id"]},
                   {"level", comment["level"]},
                   {"name", comment["name"]},
                   {"server_id", comment["server_id"]},
                   {"content", comment["content"]},
                   {"score", static_cast<int>(likes.size())},
                   {"is_owner", comment["writer"].asString() == sitter},
                   {"voted", voted}});
}

/// The comment that a path like "/articles/12/vote" names.
std::optional<int> commentIdOf(const std::string& path) {
    constexpr std::string_view kPrefix = "/articles/";
    if (!path.starts_with(kPrefix)) return std::nullopt;
    std::string_view rest = std::string_view(path).substr(kPrefix.size());
    // "12/vote" is cut to "12"; without a second slash the whole rest is taken. "/articles/"
    // leaves empty text, which numberOf turns into nullopt.
    rest = rest.substr(0, std::min(rest.find('/'), rest.size()));
    return numberOf(std::string(rest));
}

WebReply logIn(World& world, const WebRequest& request) {
    const std::string name = queryValue(request, "userName");
    const std::optional<int> hero = numberOf(queryValue(request, "heroId"));
    const std::optional<int> level = numberOf(queryValue(request, "userLevel"));
    if (name.empty() || !hero || !level) return status(kBadRequest);
    const std::string secret = makeSecret();
    // The store gets the digest and the cookie gets the secret itself, which seatKeyOf digests
    // again to find this record.
    world.store().put(kSeats, digestOf(secret),
                      object({{"name", name},
                              {"level", *level},
                              {"server_id", queryValue(request, "serverId")},
                              {"until", world.now() + kSeatLasts}}));
    return {.body = "{}", .headers = {{"Set-Cookie", fmt::format("{}={}; Path=/; HttpOnly", kCookieName, secret)}}};
}

WebReply list(World& world, const WebRequest& request) {
    const std::optional<Seat> seat = seatOf(world, request);
    if (!seat) return status(kSeatLapsed);
    const std::optional<int> hero = numberOf(queryValue(request, "heroId"));
    const std::optional<int> offset = numberOf(queryValue(request, "offset"));
    const std::optional<int> limit = numberOf(queryValue(request, "limit"));
    const std::string order = queryValue(request, "order");
    if (!hero || !offset || !limit || *offset < 0 || *limit < 0 || (order != "score" && order != "insert_time")) {
        return status(kBadRequest);
    }

    std::vector<Json::Value> comments;
    // Comments are not stored by hero, so each listing reads all of them and keeps the hero's.
    for (const std::string& key : world.store().keys(kComments)) {
        Json::Value comment = world.store().get(kComments, key);
        if (comment["hero"].asInt() == *hero) comments.push_back(std::move(comment));
    }
    // Newest first; most liked first, the newer of two equals first.
    std::ranges::sort(comments, [&](const Json::Value& a, const Json::Value& b) {
        if (order == "score" && a["likes"].size() != b["likes"].size()) return a["likes"].size() > b["likes"].size();
        // Ids grow with every post, so the higher id is the newer comment. They are also unique,
        // which keeps the order the same from page to page.
        return a["id"].asInt() > b["id"].asInt();
    });
    Json::Value rows = array();
    const std::string sitter = sitterOf(seat->record);
    // With 120 comments, offset 100 and limit 80, the limit is cut to 50 and the end to 120, which
    // leaves 20 rows. An offset past the end gives an empty list, not an error.
    const std::size_t last = std::min(comments.size(), static_cast<std::size_t>(*offset) + std::min(*limit, kMostRows));
    for (std::size_t i = static_cast<std::size_t>(*offset); i < last; ++i) rows.append(rowOf(comments[i], sitter));
    return {.body = toText(object({{"rows", rows}}))};
}

WebReply post(World& world, const WebRequest& request) {
    const std::optional<Seat> seat = seatOf(world, request);
    if (!seat) return status(kSeatLapsed);
    const std::map<std::string, std::string> form = formOf(request.body);
    // A missing field is read as empty text, which numberOf refuses, so it ends in kBadRequest
    // below.
    const std::optional<int> hero = numberOf(form.contains("heroId") ? form.at("heroId") : std::string{});
    const std::string content = form.contains("content") ? form.at("content") : std::string{};
    if (!hero || content.empty() || content.size() > kLongestComment) return status(kBadRequest);
    const int id = nextCommentId(world);
    // Name, level and server are copied from the seat, so the comment goes on showing the level
    // its writer had when the seat was taken.
    world.store().put(kComments, commentKey(id),
                      object({{"id", id},
                              {"hero", *hero},
                              {"writer", sitterOf(seat->record)},
                              {"name", seat->record["name"]},
                              {"level", seat->record["level"]},
                              {"server_id", seat->record["server_id"]},
                              {"content", content},
                              {"time", world.now()},
                              {"likes", array()}}));
    return status(kOk);
}

/// A like, an unlike and a delete name a comment in their path.
struct Target {
    // Anything but kOk means that seat and comment are left empty and must not be used.
    int status = kOk;
    Seat seat;
    Json::Value comment;
};

// Checks the seat before the comment, so a visitor with a lapsed seat hears 410 even for a comment
// that is gone. A path without a readable id counts as a missing comment.
Target targetOf(World& world, const WebRequest& request) {
    const std::optional<Seat> seat = seatOf(world, request);
    if (!seat) return {.status = kSeatLapsed};
    const std::optional<int> id = commentIdOf(request.path);
    if (!id) return {.status = kNoSuchComment};
    Json::Value comment = world.store().get(kComments, commentKey(*id));
    if (comment.isNull()) return {.status = kNoSuchComment};
    return {.seat = *seat, .comment = comment};
}

WebReply vote(World& world, const WebRequest& request) {
    Target target = targetOf(world, request);
    if (target.status != kOk) return status(target.status);
    const std::string sitter = sitterOf(target.seat.record);
    Json::Value& likes = target.comment["likes"];
    const bool liked = std::ranges::any_of(likes, [&](const Json::Value& who) { return who.asString() == sitter; });
    // One handler serves both directions: a path ending in "/unvote" takes the like back, and any
    // other path routed here gives one.
    const bool liking = !request.path.ends_with("/unvote");
    // The wish must change something: a second like and an unlike without a like both have liked
    // equal to liking. Writers cannot like their own comments.
    if (liked == liking || (liking && target.comment["writer"].asString() == sitter)) return status(kNotAllowed);
    // The list is rebuilt without the sitter, who is then added again for a like. Three likes
    // become four after a like, or two after an unlike.
    Json::Value kept = array();
    for (const Json::Value& who : likes) {
        if (who.asString() != sitter) kept.append(who);
    }
    if (liking) kept.append(sitter);
    // `likes` refers into target.comment, so this assignment is what puts the new list into the
    // record stored next.
    likes = kept;
    world.store().put(kComments, commentKey(target.comment["id"].asInt()), target.comment);
    return {.body = toText(object({{"score", static_cast<int>(likes.size())}}))};
}

WebReply remove(World& world, const WebRequest& request) {
    const Target target = targetOf(world, request);
    if (target.status != kOk) return status(target.status);
    // Compares server and name, not the seat, so a comment can be taken back under a later seat as
    // well.
    if (target.comment["writer"].asString() != sitterOf(target.seat.record)) return status(kNotAllowed);
    world.store().erase(kComments, commentKey(target.comment["id"].asInt()));
    return status(kOk);
}

// vote and remove share one path pattern and are told apart by the method, as are list and post.
const Enrolment kBoard({.webRules = {{"/login", logIn},
                                     {"/articles", list},
                                     {"/articles", post, "POST"},
                                     {"/articles/*", vote, "PUT"},
                                     {"/articles/*", remove, "DELETE"}}});

}  // namespace
}  // namespace server
