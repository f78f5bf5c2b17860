/*
 * Posts a JSON body over HTTPS and sorts the reply into one of three callbacks. request hands the
 * post to the engine's client, whose completion calls handleResponse; that one tells a missing
 * reply from a failed one and unpacks a gzipped body before passing it on.
 */
#include "socketlib/HttpImpl.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/UtilString.h"

using namespace engine;

namespace vorn::net {
namespace {

constexpr std::size_t kLongestAddress = 511;
constexpr std::chrono::seconds kTimeout{15};
constexpr std::size_t kLargestReply = 64 << 20;
// Adding 32 to the window bits makes zlib tell a gzip header from a zlib one by itself.
constexpr int kGzipOrZlib = MAX_WBITS + 32;

/// Empty when the stream is damaged, cut short or absurdly large.
std::string inflated(const std::string& packed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipOrZlib) != Z_OK) return {};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string text;
    std::array<char, 16384> piece;
    int status = Z_OK;
    // A stream cut short ends the loop too: with no input left inflate answers Z_BUF_ERROR, not
    // Z_OK.
    while (status == Z_OK && text.size() < kLargestReply) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(piece.data(), piece.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // Only a stream that reached its own end counts, so a partial text is never returned, nor one
    // stopped by the size limit.
    return status == Z_STREAM_END ? text : "";
}

bool isGzipped(const HttpResponse& response) {
    return UtilString::ToLower(response.header("Content-Encoding").value_or("")).find("gzip") != std::string::npos;
}

}  // namespace

bool HttpImpl::request(const std::string& host, unsigned port, const char* body, bool) {
    HttpRequest post{
        .method = HttpMethod::Post,
        .url = fmt::format("https://{}:{}/", host, port).substr(0, kLongestAddress),
        .headers = {"Content-Type: application/json; charset=utf-8"},
        .body = body,
        .connectTimeout = kTimeout,
        .totalTimeout = kTimeout,
    };
    // shared_from_this needs the object to be owned by a shared_ptr already.
    HttpClient::get().send(std::move(post), [self = shared_from_this()](const HttpResponse& response) {
        self->handleResponse(&response);
    });
    // True says only that the post was handed over; its outcome comes through the callbacks.
    return true;
}

void HttpImpl::handleResponse(const HttpResponse* response) const {
    if (!check(response, "response is nullptr")) {
        if (m_onError) m_onError(HttpResponse::kNoStatus, "");
    } else if (!response->succeeded()) {
        log("[HttpImpl::handleResponse] HTTP status code: {}, error buffer: {}", response->status, response->error);
        // Every unsuccessful reply lands here, not just timeouts, and brings the request's body
        // along for a resend.
        if (m_onTimeout) m_onTimeout(response->status, response->request.body);
    } else if (m_onResponse) {
        m_onResponse(isGzipped(*response) ? inflated(response->body) : response->body);
    }
}

}  // namespace vorn::net
