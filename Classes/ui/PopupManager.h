// The stack of popups over the current screen. Popups are asked for by type and built in the next update; whatever
// lies under the top one is disabled. It also keeps the few values that an opener leaves for its popup, and fetches
// the addresses of the notice and terms pages.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/ResourceType.h"
#include "ui/RefreshData.h"

class PopupBaseWindow;
class PopupOkCancelWindow;
struct CharacterTemplate;
struct ItemTemplate;

namespace engine {
class Node;
struct HttpResponse;
}  // namespace engine

/// What the sell popup shows.
struct SellItemInfo {
    std::string name;
    int price = 0;
    ResourceType priceType = ResourceType::Gold;
    int tier = 0;
    int count = 1;
};

/// A web page to show, and where it leads.
struct NoticeInfo {
    enum class Kind { None = 0, Event = 1, Notice = 2 };

    Kind kind = Kind::None;
    std::string url;
    std::string link;
};

class PopupManager {
public:
    PopupManager() = default;
    static PopupManager* sharedPopupManager();

    // There is one request slot, and the first request wins: any other before the next update is dropped.
    void showPopup(PopupType type, bool animate = true);
    void showOkPopup(PopupType type, std::string text, bool animate = true);
    void showOkCancelPopup(PopupType type, std::string text);
    /// Queues a popup to open once those queued before it have closed. The screen hears `QueuedPopupClosed` of each.
    void addPrePopupType(PopupType type) { m_prePopupTypes.push_back(type); }
    /// Whether the popup waits in the queue, or came from it and is still open.
    bool isQueuedPopup(PopupType type) const;

    // For the rare caller that cannot wait for the next update.
    /// The open popup of that type, or else a new one; null when the type has no class.
    PopupBaseWindow* createPopup(PopupType type, bool animate);
    void createOkPopup(PopupType type, std::string text, bool animate);
    PopupOkCancelWindow* createOkCancelPopup(PopupType type, std::string text, bool animate);
    /// Whether `createPopup` would give a popup of that type on the current screen.
    bool canCreatePopup(PopupType type) const;

    /// Called from the update of every screen that shows popups.
    void update(float dt);

    PopupBaseWindow* findPopup(PopupType type) const;
    /// Null unless a `Popup` of that type is open.
    template <class Popup>
    Popup* findPopupAs(PopupType type) const {
        return dynamic_cast<Popup*>(findPopup(type));
    }
    bool isOpenPopup(PopupType type) const { return findPopup(type) != nullptr; }
    /// Whether the request slot holds that popup, to be built in the next update.
    bool isRequestedPopup(PopupType type) const;
    /// The top popup.
    PopupBaseWindow* GetLastestPopup() const { return m_popups.empty() ? nullptr : m_popups.back().get(); }
    int getPopupCount() const { return static_cast<int>(m_popups.size()); }
    bool isEmpty() const { return m_popups.empty(); }
    PopupBaseWindow* getPopupResourceWindow() const;
    PopupBaseWindow* getPopupRescueUnitWindow() const { return findPopup(PopupType::ResultRescue); }

    // To every open popup, from the bottom up.
    void refreshPopup(RefreshCode code, RefreshData* data = nullptr);
    void refreshResource();
    void disableAllPopup();
    void enableAllPopup();
    /// They go in the next update.
    void deleteAllPopup();
    /// They go at once, with the pending request and the queue. For a screen that is being released.
    void releaseAllPopup();

    /// Hands the taps back to the top popup, or to the screen when there is none.
    void enableForemost();

    // What an opener leaves for its popup
    void setRequestFriendListType(int type) { m_requestFriendListType = type; }
    int getRequestFriendListType() const { return m_requestFriendListType; }
    void setFriendWindowTap(int tab) { m_friendWindowTap = tab; }
    int getFriendWindowTap() const { return m_friendWindowTap; }
    void setPopupCautionText(std::string text) { m_popupCautionText = std::move(text); }
    const std::string& getPopupCautionText() const { return m_popupCautionText; }
    void setSellItemInfo(const ItemTemplate* item);
    void setSellItemInfo(const CharacterTemplate* unit);
    /// Several things at once get a general name.
    void setSellItemInfo(const SellItemInfo& info);
    const SellItemInfo& getSellItemInfo() const { return m_sellItemInfo; }
    void setBuyItemShopID(int shopId) { m_buyItemShopID = shopId; }
    int getBuyItemShopID() const { return m_buyItemShopID; }
    void setJoinGuildID(std::string guildId) { m_joinGuildID = std::move(guildId); }
    const std::string& getJoinGuildID() const { return m_joinGuildID; }
    /// Tabs are 1 to 5; anything else is the first.
    void setIntegratedRewardWindowTap(int tab);
    int getIntegratedRewardWindowTap() const { return m_integratedRewardWindowTap; }
    void setCheckedAdbrixPopup(bool checked) { m_isCheckedAdbrixPopup = checked; }
    bool isCheckedAdbrixPopup() const { return m_isCheckedAdbrixPopup; }

    // Notices and events. The front entry of each list is the one on show.
    /// Fetches both lists once; the screen hears `NoticeFetchFailed` when that fails.
    void checkNoticeInfo();
    bool isCheckedNoticeInfo() const;
    void setCheckedNoticeInfo(bool checked);
    void initNoticeInfo();
    bool hasNotices() const { return !m_notices.empty(); }
    NoticeInfo getCurrentNotice() const { return m_notices.empty() ? NoticeInfo{} : m_notices.front(); }
    NoticeInfo getCurrentEvent() const { return m_events.empty() ? NoticeInfo{} : m_events.front(); }
    /// Drop the entry on show and ask for the next one's popup; false when there is none.
    bool showNextNotice() { return showNextPage(m_notices, PopupType::WebNotice); }
    bool showNextEvent() { return showNextPage(m_events, PopupType::WebEvent); }
    const std::string& getCombineNoticeURL() const { return m_strCombineNoticeURL; }

    /// Asks for the two addresses until they arrive, then opens the consent popup.
    void requestTerms();
    const std::string& getTermsURL() const { return m_termsURL; }
    const std::string& getPrivacyURL() const { return m_privacyURL; }

private:
    enum class RequestKind { None = 0, Popup = 1, OkCancelBox = 2, OkBox = 3 };

    void request(RequestKind kind, PopupType type, bool animate, std::string text);
    void clearRequest();
    void buildRequest();
    void updatePreType();
    void deletePrePopup(PopupType type);
    void updateDeleted();
    void updateOpenAction(float dt);

    bool initWindow(PopupBaseWindow* popup, bool animate);
    void onEndAction();
    void _onOpenActionFinish();
    void addWindow(PopupBaseWindow* popup);
    void removeWindow(PopupBaseWindow* popup);
    void createBlackSprite(const PopupBaseWindow& popup);
    void removeBlackSprite();
    void enableLastPopup();
    void enableCurScene();

    void onHttpRequestCheckNoticeInfoCompleted(const engine::HttpResponse& response);
    void onHttpRequestCheckTermsCompleted(const engine::HttpResponse& response);
    bool showNextPage(std::deque<NoticeInfo>& pages, PopupType popup);

    std::vector<engine::RefPtr<PopupBaseWindow>> m_popups;  // From the bottom up.
    float m_openActionTime = 0;
    // The one request slot.
    RequestKind m_requestKind = RequestKind::None;
    PopupType m_requestType = PopupType::None;
    bool m_requestAnimate = true;
    std::string m_requestText;  // Of an OK or OK/Cancel box.
    std::deque<PopupType> m_prePopupTypes;
    engine::WeakPtr<engine::Node> m_blackSprite;

    int m_requestFriendListType = 0;
    int m_friendWindowTap = 0;
    std::string m_popupCautionText;
    SellItemInfo m_sellItemInfo;
    int m_buyItemShopID = 0;
    std::string m_joinGuildID;
    int m_integratedRewardWindowTap = 0;
    bool m_isCheckedAdbrixPopup = false;

    bool m_isCheckedNoticeInfo = false;
    std::deque<NoticeInfo> m_notices;
    std::deque<NoticeInfo> m_events;
    std::string m_strCombineNoticeURL;
    std::string m_termsURL;
    std::string m_privacyURL;
};
