// Notifications, and the game's other dealings with the Java side.
#pragma once

class PushManager {
public:
    static PushManager* getInstance();

    void registerNotification();
};
