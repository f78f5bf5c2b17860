/*
 * Keeps the enrolled families in a function-local static, so the list exists before the first
 * Enrolment adds to it, whichever file is initialised first.
 */
#include "server/Family.h"

namespace server {
namespace {

std::vector<Family>& enrolled() {
    static std::vector<Family> all;
    return all;
}

}  // namespace

Enrolment::Enrolment(Family family) {
    enrolled().push_back(std::move(family));
}

const std::vector<Family>& families() {
    return enrolled();
}

}  // namespace server
