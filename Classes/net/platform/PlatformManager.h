// The outside accounts that a player can link to the game account, and the platform's leaderboards and achievements.
// A platform id is a credential: none is ever logged.
#pragma once

#include <json/forwards.h>

#include <array>
#include <string>
#include <string_view>

struct C_PlatformDataInfo_Change;
struct C_PlatformLoginInfo;

namespace engine {
struct HttpResponse;
}

enum class PlatformType { GameCenter = 0, GooglePlay = 1, Facebook = 2, Naver = 3, Guest = 4 };
enum class Leaderboard { Arena = 1, Siege = 2 };

class PlatformManager {
public:
    static PlatformManager* getInstance();

    // A kind and its two-letter code. Whatever is unknown is the guest.
    static std::string getDevicePlatform(PlatformType type);
    static PlatformType getDevicePlatform(std::string_view code);

    /// Until this has run, the Java side's answers are ignored.
    void loadPlatformInfo();
    /// Selects the kind to log in with, making a guest id when there is none.
    void initPlatformInfo();
    void savePlatformInfo() const;

    void setSelectedDevicePlatform(std::string code) { m_selectedCode = std::move(code); }
    const std::string& getSelectedDevicePlatform() const { return m_selectedCode; }
    void setSelectedDevicePlatformId(std::string id) { m_selectedId = std::move(id); }
    const std::string& getSelectedDevicePlatformId() const { return m_selectedId; }
    void setAccountID(std::string id) { m_accountId = std::move(id); }
    const std::string& getAccountID() const { return m_accountId; }

    void setID_platform(PlatformType type, std::string id);
    std::string getID_Platform(PlatformType type) const;
    void setPlatformLoginState(PlatformType type, bool loggedIn);
    bool isPlatformLoginState(PlatformType type) const;
    bool isOnlyGuestUser() const;
    const std::string& getLoginGameCenterId_otherUser() const { return m_otherGameCenterId; }

    // Through the Java side, which answers a login with `response_platform`.
    bool isLogined_platform(PlatformType type) const;
    bool isLogined_facebook() const { return isLogined_platform(PlatformType::Facebook); }
    bool isLogined_gooleplus() const { return isLogined_platform(PlatformType::GooglePlay); }
    void login_platform(PlatformType type);
    void login_facebook() { login_platform(PlatformType::Facebook); }
    void login_naver() { login_platform(PlatformType::Naver); }
    /// Does nothing when signed in already.
    void login_googleplus(bool interactive);
    void logout_platform(PlatformType type);
    void logout_gamecenter();
    void logout_googleplus();
    void logout_facebook();
    void logout_naver();
    /// `text` is the platform id, or for Naver an access token; empty when the login failed.
    void response_platform(PlatformType type, const std::string& text);

    // Which game account a platform id belongs to, and linking one that belongs to none.
    void requestCheckUserFlatform(const std::string& code, const std::string& id, bool initialSet);
    void responseCheckUserFlatform(const Json::Value& data, int error);
    void requestAddPlatform(const std::string& code, const std::string& id, const std::string& accountId);
    void responseAddPlatform(const Json::Value& reply);
    /// Whether a link's result is one of its outcomes, as a text.
    static bool isLinkResult(const Json::Value& result);

    // The player's answer when an id belongs to another game account.
    void changePlatform();
    void changePlatform_cancel();
    /// Forgets every id, once the account has been deleted.
    void resetPlatform();

    void requestScore(Leaderboard leaderboard, int score);
    void requestAchievement(const std::string& achievementId);
    void showLeaderboard();
    void showAchievements();

    /// Whether screens show the developers' log of the linked accounts.
    void setLogVisible(bool visible) { m_logVisible = visible; }
    bool isLogVisible() const { return m_logVisible; }

private:
    static constexpr int kKinds = 5;

    void onGooglePlayId(const std::string& id);
    void onSocialId(PlatformType type, const std::string& id);
    void requestNaverUserProfile(const std::string& accessToken);
    void onResponseNaverUserProfile(const engine::HttpResponse& response);
    void onUnknownId(PlatformType type, const std::string& id);
    void onLinked(PlatformType type, const std::string& id);
    void setPlatform(const Json::Value& data);
    void select(PlatformType type, const std::string& id);
    void storeLoginState(PlatformType type, bool loggedIn);
    void showLoggedOut(PlatformType type);
    void refreshPlatformUI();

    std::array<bool, kKinds> m_loggedIn{};
    std::string m_selectedCode;
    std::string m_selectedId;
    std::array<std::string, kKinds> m_ids;
    bool m_loaded = false;
    bool m_logVisible = false;
    std::string m_otherGameCenterId;
    std::string m_accountId;
};
