// The menu that opens on another player, and the visit to their base.
#pragma once

#include <json/forwards.h>

#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/SceneType.h"

class OtherUserCommunityManager {
public:
    static OtherUserCommunityManager* sharedOtherUserCommunityManager();

    /// Whether the guild information popup was opened from this menu.
    bool getTouchForGuildInfo() const;
    void setGuildInfoUUID(std::string uuid) { m_guildInfoUUID = std::move(uuid); }
    const std::string& getGuildInfoUUID() const { return m_guildInfoUUID; }

    /// Builds the menu for a popup, if that is one of those that list other players.
    void initCommunityPopupByPopup(PopupType type, int);
    static bool isOpenStatePopup(PopupType type);
    /// Closes the menu and forgets whom it was opened on. A pending visit stays.
    void initValue();

    // The same menu on a screen
    void initCommunityPopupByScene(int sceneType);
    void setTouchUserInfo(const std::string& userId, const std::string& name, int highestStage);
    void setSceneTouchPos(engine::Vec2 touch, SceneType scene);
    /// Places the menu beside a touch inside a popup of that type.
    void setPopupTouchPos(engine::Vec2 touch, PopupType popup);
    /// Shows the menu for the touched player, unless that is the player.
    void enablePopup(bool guildMasterActions);
    /// Hides the menu, but not at the end of the very touch that opened it.
    void disablePopup();
    /// The menu exists and shows.
    bool isEnablePopup() const;
    void setOpenState(bool open);
    bool isOpenState() const;
    void enablePopupForGameResult();
    void disablePopupForGameResult();

    void goVisitCommandCenter();
    void setGoVisitState(bool pending) { m_goVisit = pending; }
    bool getGoVisitState() const { return m_goVisit; }
    /// The cave, the village or the command center.
    SceneType getVisitSceneType() const;
    int getVisiterLevel() const;
    std::string getVisiterName() const;

    /// A friendly match has been asked for, and its opponent has not arrived yet.
    void setPushMatching(bool asked) { m_pushMatching = asked; }
    bool getPushMatching() const { return m_pushMatching; }

    // For the reply handlers
    void onMatchStart(const Json::Value& data);
    void onVisitGo(const Json::Value& data);
    void responseMultiLoadDeck();

private:
    std::string m_guildInfoUUID;
    bool m_goVisit = false;
    bool m_pushMatching = false;
};
