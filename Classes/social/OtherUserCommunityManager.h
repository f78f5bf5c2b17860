// The small box of actions that opens beside another player wherever the game lists one (chat, friends, guild members,
// rankings, results): visit, match, friend request and the guild master's two. It also keeps the pending visit that
// the visit lobbies, the siege command center and the battle read while the player is in another player's base.
#pragma once

#include <json/value.h>

#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/SceneType.h"

namespace engine {
class Label;
class NineSlice;
class Node;
}  // namespace engine
namespace kit {
class Button;
}
class PopupBaseWindow;
class SceneBase;

/// The buttons of one showing, in their fixed order from the top.
struct _CommunityButtonInfo {
    int count = 0;
    bool visit = false;
    bool match = false;
    bool requestFriend = false;
    bool guildMasterDelegation = false;
    bool guildBanish = false;
};

class OtherUserCommunityManager {
public:
    static OtherUserCommunityManager* sharedOtherUserCommunityManager();
    virtual ~OtherUserCommunityManager();

    // The box
    void initCommunityPopup(_CommunityButtonInfo& info, bool onPopup);
    /// Builds the box for a popup, if that is one of those that list other players.
    void initCommunityPopupByPopup(PopupType type, int);
    /// Builds the box on the current scene for the screens that list other players; 29 is the battle result's panel.
    void initCommunityPopupByScene(int sceneType);
    static bool isOpenStatePopup(PopupType type);
    void releaseCommunityPopup();
    /// Closes the box and forgets whom it was opened on. A pending visit stays.
    void initValue();

    // Showing and hiding
    void setTouchUserInfo(const std::string& userId, const std::string& name, int highestStage);
    /// Places the box beside a touch inside a popup of that type.
    void setPopupTouchPos(engine::Vec2 touch, PopupType popup);
    void setSceneTouchPos(engine::Vec2 touch, SceneType scene);
    /// Shows the box for the touched player, unless that is the player.
    void enablePopup(bool guildMasterActions);
    /// Hides the box, but not at the end of the very touch that opened it.
    void disablePopup();
    void enablePopupForGameResult();
    void disablePopupForGameResult();
    /// The box exists and shows.
    bool isEnablePopup() const;
    void setOpenState(bool open) { m_openState = open; }
    bool isOpenState() const { return m_openState; }
    bool containsPoint(engine::Vec2 worldPoint) const;
    const std::string& getTargetUUID() const { return m_targetUserId; }
    static bool isWrongSceneType(int sceneType);

    // The pending visit
    void setGoVisitState(bool pending) { m_goVisit = pending; }
    bool getGoVisitState() const { return m_goVisit; }
    /// The cave, the village or the command center.
    SceneType getVisitSceneType() const { return m_visitSceneType; }
    int getVisiterLevel() const { return m_visiterLevel; }
    std::string getVisiterName() const { return m_visiterName; }
    std::string getVisiterProfileUrl() const { return m_visiterPhotoUrl; }
    void goVisitCave();
    void goVisitVillage();
    void goVisitCommandCenter();

    /// The guild whose information popup the player came from.
    void setGuildInfoUUID(std::string uuid) { m_guildInfoUUID = std::move(uuid); }
    const std::string& getGuildInfoUUID() const { return m_guildInfoUUID; }
    /// The visit or match started from a guild's information popup, which is to reopen on the way back.
    void setTouchForGuildInfo(bool fromGuildInfo) { m_touchForGuildInfo = fromGuildInfo; }
    bool getTouchForGuildInfo() const { return m_touchForGuildInfo; }
    /// A friendly match has been asked for, and its opponent has not arrived yet.
    void setPushMatching(bool asked) { m_pushMatching = asked; }
    bool getPushMatching() const { return m_pushMatching; }

    // For the reply handlers
    void onVisitGo(const Json::Value& data);
    void onMatchStart(const Json::Value& data);
    /// The siege decks arrived during a visit: the visited base is shown again.
    void responseMultiLoadDeck();

private:
    void initPopupBG(int count, bool onPopup);
    void initVisitButton();
    void initMatchButton();
    void initRequestFriendButton();
    void initGuildMasterDelegationButton();
    void initGuildBanish();
    kit::Button* addButton(int text, void (OtherUserCommunityManager::*action)());

    _CommunityButtonInfo setAttachPopupButtonInfo(bool guildMasterActions) const;
    _CommunityButtonInfo setAttachSceneButtonInfo() const;
    /// Drops the buttons that this player and the touched one cannot use.
    void dropUnusableButtons(_CommunityButtonInfo& info) const;
    void setCommunityPopupInfo(const _CommunityButtonInfo& info);
    void setPositionButton(kit::Button* button, bool shown, int count, int& place);
    void playAction();
    bool actsInBattle() const;

    void onVisit();
    void onMatch();
    void onRequestFriend();
    void onGuildMasterDelegation();
    void onGuildBanish();

    void reserveAttachedPopup();
    void parkGuildInfo();
    void requestMultiLoadDeck(const Json::Value& data);
    void setOpenSiegeUserData(const Json::Value& data);
    void setVillageUserData(const Json::Value& data);
    void takeVisiter(const Json::Value& data);

    engine::WeakPtr<SceneBase> m_attachScene;
    engine::WeakPtr<PopupBaseWindow> m_attachPopup;
    bool m_attachedToPopup = false;
    engine::RefPtr<engine::NineSlice> m_box;
    engine::Label* m_title = nullptr;
    kit::Button* m_visitButton = nullptr;
    kit::Button* m_matchButton = nullptr;
    kit::Button* m_friendButton = nullptr;
    kit::Button* m_delegationButton = nullptr;
    kit::Button* m_banishButton = nullptr;

    std::string m_targetUserId;
    std::string m_visiterName;
    std::string m_visiterPhotoUrl;
    std::string m_guildInfoUUID;
    Json::Value m_visitRecord;
    int m_builtButtons = 0;
    int m_visiterLevel = 0;
    bool m_pushMatching = false;
    bool m_touchForGuildInfo = false;
    bool m_goVisit = false;
    bool m_openState = false;
    SceneType m_visitSceneType = SceneType::None;
    int m_targetHighestStage = 1;
};
