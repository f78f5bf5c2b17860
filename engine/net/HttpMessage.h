// What is sent to the HTTP client and what comes back from it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  // Whole lines: "Content-Type: text/plain".
    std::string body;
    std::string tag;  // For the sender's own use.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds totalTimeout = std::chrono::seconds(60);  // Zero sets no limit.
};

struct HttpResponse {
    static constexpr int kNoStatus = -1;

    /// A whole reply arrived, and its status is one of 200 to 299.
    bool succeeded() const { return error.empty(); }

    /// The value of the first header of that name, in whatever case it was written.
    std::optional<std::string> header(std::string_view name) const;

    HttpRequest request;
    int status = kNoStatus;  // Stays so unless a whole reply arrived.
    std::string url;         // Where the reply came from, after redirections.
    std::string headers;     // As they were received.
    std::string body;        // As it was received: a compressed body is still compressed.
    std::string error;
};

}  // namespace engine
