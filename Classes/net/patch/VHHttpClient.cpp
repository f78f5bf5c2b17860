#include "net/patch/VHHttpClient.h"

#include "foundation/NotBuiltYet.h"

VHHttpClient* VHHttpClient::getInstance() {
    static VHHttpClient instance;
    return &instance;
}

std::string VHHttpClient::getUpdateStoreURL() const {
    NOT_BUILT_YET();
    return {};
}
