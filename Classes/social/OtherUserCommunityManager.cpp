#include "social/OtherUserCommunityManager.h"

#include "foundation/NotBuiltYet.h"

OtherUserCommunityManager* OtherUserCommunityManager::sharedOtherUserCommunityManager() {
    static OtherUserCommunityManager instance;
    return &instance;
}

bool OtherUserCommunityManager::getTouchForGuildInfo() const {
    NOT_BUILT_YET();
    return false;
}
