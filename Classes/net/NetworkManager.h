// The game's one client of the servers: it builds every request and hands every reply to its handler.
#pragma once

#include <json/forwards.h>

#include <string>

class NetworkManager {
public:
    static NetworkManager* sharedNetworkManager();

    /// Must run before any request.
    void initNetwork();
    void release();

    // The transport's three answers
    void doRecvData(const std::string& body);
    void onNetTimeout(int code, const std::string& request);
    void onNetError(int code, const std::string& text);
    /// Tests a reply's error code and reports it; true when the handler may go on.
    bool isResponseResult(const Json::Value& reply);

    // The account id, which every request carries
    /// Read from the session file on first need; empty on a device without an account.
    std::string getUUID();
    /// Sets and stores it. Without `force`, an id that is already set stays.
    void setUUID(const std::string& uuid, bool force);
    /// Sets it in memory only.
    void saveUUID(const std::string& uuid) { m_uuid = uuid; }
    /// A fresh platform id for a guest account.
    std::string makeGeneratorID() const;

    // Tables pushed by a server. No server does so at present, and no reply number leads here.
    void requestTemplateData();
    void responseTemplateData(const Json::Value& reply);
    void responseCheckHash(const Json::Value& reply);
    void checkHashTemplateData(const std::string& hash);
    void parseTemplateData() {}
    void setTemplateProgress(int progress);

    void requestAttendanceReward();
    void requestIdunTreeRewardInfo();
    void requestDiamondRewardInfo();
    void requestRichKingRewardInfo();
    void requestEventInfo();
    void requestChatList();
    void requestGuildMyInfo();
    void requestBadgeInfo(bool force);
    void requestMagicShopInfo(int shopType, bool loading);
    void requestPackageShopInfo(int packageId);
    void requestCollectionRewardUnitSet(int collectionId);

private:
    std::string m_uuid;
    std::string m_expectedTemplateHash;
};
