// The transport in use: it posts through the engine's HTTP client. A request in flight keeps it alive.
#pragma once

#include <memory>

#include "socketlib/VHSocketImpl.h"

namespace engine {
struct HttpResponse;
}

namespace vorn::net {

class HttpImpl : public VHSocketImpl, public std::enable_shared_from_this<HttpImpl> {
public:
    bool request(const std::string& host, unsigned port, const char* body, bool flag) override;
    void handleResponse(const engine::HttpResponse* response) const;
};

}  // namespace vorn::net
