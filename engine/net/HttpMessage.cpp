/*
 * Finds a header in the raw text of a reply.
 */
#include "engine/net/HttpMessage.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <sstream>

namespace engine {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    std::istringstream lines(headers);
    for (std::string line; std::getline(lines, line);) {
        // The first colon ends the name, so "Host: a:80" yields "a:80". Trimming also removes the
        // carriage return that getline leaves.
        const size_t colon = line.find(':');
        if (colon != std::string::npos && boost::iequals(line.substr(0, colon), name)) {
            return boost::trim_copy(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

}  // namespace engine
