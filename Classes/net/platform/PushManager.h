// Notifications, vibration, analytics and the store calls: the small services that sit on the Java side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PushManager {
public:
    struct FacebookFriend {
        std::string id;
        std::string name;
        std::string photoUrl;
    };

    static PushManager* getInstance();

    // Notifications.
    void registerNotification();
    void unregisterNotification();
    bool isRegisterNotification() const;
    void registerPushID(const std::string& token);
    void addLocalNotification(int id, std::int64_t time, const std::string& title, const std::string& message,
                              int interval, bool repeats);
    void resetLocalNotification(int id);

    // The director and a running battle. The game pauses and resumes itself in the application shell instead.
    void pauseGame();
    /// Not while the question whether to skip the tutorial is open.
    void resumeGame();

    // The device.
    void vibrate(int milliseconds);
    bool canVibrate() const;
    void hideKeyboard();
    std::string getAdID() const;

    // Analytics.
    /// Each screen reports its opening: "openShop".
    void adbrixRetention(const std::string& event);
    void adbrixFirstTimeExperience(const std::string& event);
    void adbrixSetUserId(const std::string& accountId);
    void adbrixBuy(const std::string& productId);
    void adbrixShowAD(const std::string& key);
    void adbrixEndSessionCall();
    void facebookLogPurchase(float price);
    void cashslideSdkCall();

    // The store.
    void requestIAB(const std::string& productId, const std::string& tid);
    void responseIAB(const std::string& receipt, const std::string& signature);
    void responseReadyCancel();
    void purchaseFinishConsumeAsync(const std::string& tid, const std::string& productId);
    void startActivityIndicator();
    void endActivityIndicator();

    // Facebook's friends.
    void requestFacebookInviteDialog();
    void addFacebookFriends(std::string id, std::string name, std::string photoUrl);
    void resetFacebookFriends() { m_facebookFriends.clear(); }
    void endFacebookFriends() const;

    // The address that the application was opened with.
    std::string getUrlSchemeHostOnlyAndroid() const;
    std::string getUrlSchemeSerialCodeOnlyAndroid() const;
    void setUrlSchemes(const std::string& host);
    std::string getUrlSchemes_host() const { return {}; }

private:
    std::vector<FacebookFriend> m_facebookFriends;
};
