#include "socketlib/VHSocket.h"

#include <memory>

namespace {

std::unique_ptr<VHSocket> s_instance;

}  // namespace

VHSocket* VHSocket::getInstance() {
    if (!s_instance) s_instance = std::make_unique<VHSocket>();
    return s_instance.get();
}

void VHSocket::destroy() {
    s_instance.reset();
}
