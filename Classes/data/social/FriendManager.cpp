/*
 * Refills the one shared set of friends from the game data, skipping entries that are not strings.
 */
#include "data/social/FriendManager.h"

#include "foundation/UtilJson.h"

FriendManager* FriendManager::sharedFriendManager() {
    static FriendManager instance;
    return &instance;
}

void FriendManager::init(const Json::Value& gameData) {
    clearFriendData();
    for (const Json::Value& uuid : UtilJson::asArray(gameData, "friends")) {
        if (uuid.isString()) addFriend(uuid.asString());
    }
}
