// The scratch pad on which screens, popups and reply handlers leave small pieces of state for one another. Nothing
// here is saved, and nothing is cleared by a scene change: each reader resets its own group when it is done.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CookieRecords.h"
#include "foundation/vocabulary/PopupType.h"

enum class TemplateType;

class CookieManager {
public:
    /// As a discussion board's scroll offset: the list follows its rows.
    static constexpr int kNoDebateScrollOffset = 1000;

    static CookieManager* sharedCookieManager();

    // Acquisitions: one parked directly, and a list that the acquisition popup works through.
    void setBuyResultInfo(const C_BuyResultInfo& info) { m_buyResult = info; }
    /// The parked one if there is one, else the next taken out of the list. A parked result is handed over once: a
    /// window that leaves with its scene, and never closes, must not leave it to the next acquisition window.
    C_BuyResultInfo getBuyResultInfo();
    void resetBuyResultInfo() { m_buyResult = {}; }

    void addGachaResultInfo(int type, int classType, int templateId, int count, int level = 0, int enchantLevel = 0);
    void setGachaResultType(GachaResultType type) { m_gachaResultType = type; }
    /// Moves the next entry into `info`; false when the list is empty.
    bool getGachaResultWithErase(C_BuyResultInfo& info);
    /// Moves the newest entry whose template is of that category into `info`; false when the list holds none.
    bool takeLastGachaResultOf(TemplateType category, C_BuyResultInfo& info);
    bool getFirstGachaResultByRareUnit() const;
    int getGachaResultInfoCount() const { return static_cast<int>(m_gachaResults.size()); }
    const std::vector<C_BuyResultInfo>& getGachaResultInfo() const { return m_gachaResults; }
    C_BuyResultInfo getLastGachaResultInfo() const;
    void resetGachaResultInfo();

    // Purchases
    void setBuyState(const C_BuyState& state) { m_buyState = state; }
    const C_BuyState& getBuyState() const { return m_buyState; }
    void resetBuyState() { m_buyState = {}; }

    void setItemBuyInfo(const C_ItemBuyInfo& info) { m_itemBuy = info; }
    C_ItemBuyInfo getItemBuyInfo() const { return m_itemBuy; }
    void resetItemBuyInfo() { m_itemBuy = {}; }

    void setBuyNumenType(int type) { m_buyNumenType = type; }
    int getBuyNumenType() const { return m_buyNumenType; }
    void resetBuyNumenType() { m_buyNumenType = 0; }

    void setFirstBuyDiamondState(int packIndex, bool state);
    /// True for every pack but the one last set.
    bool isFirstBuyDiamondState(int packIndex) const { return packIndex != m_diamondPack || m_diamondPackFirstBuy; }
    void resetFirstBuyDiamondState() { setFirstBuyDiamondState(0, true); }

    void setSeriesInfo(C_SeriesSelectInfo info) { m_series = std::move(info); }
    C_SeriesSelectInfo getSeriesInfo() const { return m_series; }

    // What the next popup is about
    void setItemInfo(std::string uniqueId, int kind = 0, int value = 0, int templateId = 0, int level = 0);
    C_ItemInfo getItemInfo() const { return m_itemInfo; }
    void resetItemInfo() { m_itemInfo = {}; }

    void setUniqueId(std::string id) { m_uniqueId = std::move(id); }
    std::string getUniqueId() const { return m_uniqueId; }
    void resetUniqueId() { m_uniqueId.clear(); }

    void setTemplateId(int id) { m_templateId = id; }
    int getTemplateId() const { return m_templateId; }
    void resetTemplateId() { m_templateId = 0; }

    void setSelectedTower(int tower) { m_selectedTower = tower; }
    int getSelectedTower() const { return m_selectedTower; }
    void resetSelectedTower() { m_selectedTower = 0; }

    void setPartyEditType(PartyEditType type) { m_partyEditType = type; }
    PartyEditType getPartyEditType() const { return m_partyEditType; }
    void resetPartyEditType() { m_partyEditType = PartyEditType::None; }

    void setAdviceInfo(int topic, int subtopic, int page) { m_advice = {topic, subtopic, page}; }
    C_AdviceInfo getAdviceInfo() const { return m_advice; }
    void resetAdviceInfo() { m_advice = {}; }

    void setPopupShowAction(bool animate) { m_popupShowAction = animate; }
    bool isPopupShowAction() const { return m_popupShowAction; }
    void resetPopupShowAction() { m_popupShowAction = true; }

    void setExpansionLevel(int level) { m_expansionLevel = level; }
    int getExpansionLevel() const { return m_expansionLevel; }
    void resetExpansionLevel() { m_expansionLevel = 0; }

    void setBossLogSelectIndex(int index) { m_bossLogIndex = index; }
    int getBossLogSelectIndex() const { return m_bossLogIndex; }
    void resetBossLogSelectIndex() { m_bossLogIndex = 0; }

    // What opens when the next scene starts
    void setReservePopup(PopupType type);
    bool IsReservedPopup() const { return m_reservedPopup.has_value(); }
    PopupType getReservePopupType() const { return m_reservedPopup.value_or(PopupType::None); }
    void resetReservePopup();

    bool IsReservedDeckPopup() const { return m_reservedDeckPopup.has_value(); }
    /// -1 when none is reserved.
    PopupType GetReservedDeckPopupType() const { return m_reservedDeckPopup.value_or(PopupType{-1}); }
    void OpendDeckPopup() { m_reservedDeckPopup.reset(); }

    /// Reserves the stage's information popup; the stage is kept within those that the player has reached.
    void setReservedStage(int stage);
    int getReservedStage() const { return m_reservedStage; }
    void resetReservedStageInfo();

    // After a battle
    /// A stage of 0 leaves the previous one.
    void setUnlockStageInfo(bool unlocked, int stage);
    C_UnlockStageInfo getUnockStageInfo() const { return m_unlockStage; }
    void resetUnlockStageInfo() { m_unlockStage = {}; }

    void setLevelUp(bool levelUp) { m_levelUp = levelUp; }
    bool isLevelUp() const { return m_levelUp; }
    void resetLevelUp() { m_levelUp = false; }

    void setMainLobbyButton(bool pressed) { m_mainLobbyButton = pressed; }
    bool IsMainLobbyButton() const { return m_mainLobbyButton; }
    void resetMainLobby() { m_mainLobbyButton = false; }

    void SetQuestId(int id) { m_playedQuestId = id; }
    int GetPlayedQuestId() const { return m_playedQuestId; }
    void resetPlayedQuestId() { m_playedQuestId = 0; }

    void setPlunderData(const C_PlunderData& data) { m_plunder = data; }
    const C_PlunderData& getPlunderData() const { return m_plunder; }
    void resetPlunderData() { m_plunder = {}; }

    /// The selected party has changed and the server has not heard of it yet.
    void SetNewBucketData(bool changed) { m_newBucketData = changed; }
    bool IsNewBucketData() const { return m_newBucketData; }

    // War-machine collections that are complete and not yet announced
    void AddCompleteTankCollection(int id);
    bool HasCompleteTankCollection() const { return !m_completeTankCollections.empty(); }
    /// Takes the first and records it in the player's data; 0 when there is none.
    int GetCompleteTankCollection();
    void resetCompleteTankCollection() { m_completeTankCollections.clear(); }

    // Tutorials and guides
    /// The battle tutorial forces the next attack to be a skill.
    void setFlag(bool forced) { m_forcedSkill = forced; }
    bool isFlag() const { return m_forcedSkill; }
    void resetFlag() { m_forcedSkill = false; }

    void setTutorialType(int type) { m_tutorialType = type; }
    int getTutorialType() const { return m_tutorialType; }
    void resetTutorialType() { m_tutorialType = 0; }

    void setGuideTypeTemplateID(int id) { m_guideTemplateId = id; }
    int getGuideTypeTemplateID() const { return m_guideTemplateId; }
    void resetGuideTypeTemplateID() { m_guideTemplateId = 0; }

    void setAdventureStage(int stage) { m_adventureStage = stage; }
    int getAdventureStage() const { return m_adventureStage; }
    void resetAdventureStage() { m_adventureStage = 0; }

    /// The finger guide's targets, in slots 0 to 2.
    void setAdventurePoint(engine::Vec2 point, int slot);
    engine::Vec2 getAdventurePoint(int slot) const;
    void resetAdventurePoint(int slot) { setAdventurePoint({}, slot); }
    void resetAdventurePointAll() { m_adventurePoints = {}; }

    void setAdventureStart(bool start) { m_adventureStart = start; }
    bool getAdventureStart() const { return m_adventureStart; }

    // The experience gauge's run
    void setFromLevel(int level) { m_fromLevel = level; }
    int getFromLevel() const { return m_fromLevel; }
    void setFromExp(int exp) { m_fromExp = exp; }
    int getFromExp() const { return m_fromExp; }
    /// Ignored until the game data has arrived, which sets it to 0.
    void setToLevel(int level);
    int getToLevel() const { return m_toLevel.value_or(1); }
    void setToExp(int exp) { m_toExp = exp; }
    int getToExp() const { return m_toExp; }
    void CalcExpAniInterval();
    int getExpAniInterval() const { return m_expAniInterval; }

    // The altar
    void setAltarInfo(const C_AltarInfo& info) { m_altar = info; }
    C_AltarInfo getAltarInfo() const { return m_altar; }
    void resetAltarInfo() { m_altar = {}; }

    // Guilds and friends
    void setGuild_uuid(std::string uuid) { m_guildUuid = std::move(uuid); }
    std::string getGuild_uuid() const { return m_guildUuid; }
    void resetGuild_uuid() { m_guildUuid.clear(); }

    void setGuildCreateInfo(C_GuildCreateInfo info) { m_guildCreate = std::move(info); }
    C_GuildCreateInfo getGuildCreateInfo() const { return m_guildCreate; }
    void resetGuildCreateInfo() { m_guildCreate = {}; }

    void setGuildRankingTypeWeekly(bool weekly) { m_guildRankingWeekly = weekly; }
    bool isGuildRankingTypeWeekly() const { return m_guildRankingWeekly; }
    void resetGuildRankingTypeWeek() { m_guildRankingWeekly = false; }

    int getInviteRewardCount() const { return m_inviteRewardCount; }
    void resetInviteRewardCount() { m_inviteRewardCount = 0; }

    void setProfileUrl(std::string url) { m_profileUrl = std::move(url); }
    std::string getProfileUrl() const { return m_profileUrl; }
    void resetProfileUrl() { m_profileUrl.clear(); }

    // The hero discussion board
    void setDebateUnitId(int templateId) { m_debateUnitId = templateId; }
    int getDebateUnitId() const { return m_debateUnitId; }
    void resetDebateUnitId() { m_debateUnitId = 0; }

    void setDebateCookie(std::string cookie) { m_debateCookie = std::move(cookie); }
    std::string getDebateCookie() const { return m_debateCookie; }
    void resetDebateCookie() { m_debateCookie.clear(); }

    void setDebateCommentOffset(int offset) { m_debateCommentOffset = offset; }
    int getDebateCommentOffset() const { return m_debateCommentOffset; }
    void resetDebateCommentOffset() { m_debateCommentOffset = 0; }

    void setDebateScrollOffset(int offset) { m_debateScrollOffset = offset; }
    int getDebateScrollOffset() const { return m_debateScrollOffset; }
    void resetDebateScrollOffset() { m_debateScrollOffset = kNoDebateScrollOffset; }

    /// 0 most liked, 1 newest.
    void setDebateSortBy(int order);
    int getDebateSortBy() const { return m_debateSortBy; }
    void resetDebateSortBy() { m_debateSortBy = 0; }

    // The account
    void SetBlockInfo(C_BlockInfo info) { m_block = std::move(info); }
    void SetBlockInfo(int kind, std::string heading, std::string caption, std::string message, std::string period);
    C_BlockInfo GetBlockInfo() const { return m_block; }
    void resetBlockInfo() { m_block = {}; }

    void setErrorUUID(std::string uuid) { m_errorUuid = std::move(uuid); }
    std::string getErrorUUID() const { return m_errorUuid; }
    void setErrorNickname(std::string nickname) { m_errorNickname = std::move(nickname); }
    std::string getErrorNickname() const { return m_errorNickname; }

    void setOptionPushType(OptionPushType type) { m_optionPushType = type; }
    OptionPushType getOptionPushType() const { return m_optionPushType; }
    void resetOptionPushType() { m_optionPushType = OptionPushType::None; }

    void setplatformLoginInfo(int type, std::string platformId, bool initSet);
    C_PlatformLoginInfo getplatformLoginInfo() const { return m_platformLogin; }
    void resetplatformLoginInfo() { m_platformLogin = {}; }

    void setplatformLoginInfo_change(C_PlatformDataInfo_Change info) { m_platformChange = std::move(info); }
    C_PlatformDataInfo_Change getplatformLoginInfo_change() const { return m_platformChange; }
    void resetplatformLoginInfo_chagne() { m_platformChange = {}; }

    void setUnregError(bool failed) { m_unregError = failed; }
    bool isUnregError() const { return m_unregError; }

    void setNetworkFail(bool failed) { m_networkFail = failed; }
    bool isNetworkFail() const { return m_networkFail; }
    void resetNetworkFail() { m_networkFail = false; }

    void setLogout(bool logout) { m_logout = logout; }
    bool isLogout() const { return m_logout; }
    void resetLogout();

private:
    void takeGachaResult(std::size_t index, C_BuyResultInfo& info);
    bool isAdventureSlot(int slot) const { return slot >= 0 && slot < std::ssize(m_adventurePoints); }

    C_BuyResultInfo m_buyResult;
    std::vector<C_BuyResultInfo> m_gachaResults;
    GachaResultType m_gachaResultType = GachaResultType::Shuffled;

    C_BuyState m_buyState;
    C_ItemBuyInfo m_itemBuy;
    int m_buyNumenType = 0;
    int m_diamondPack = 0;
    bool m_diamondPackFirstBuy = true;
    C_SeriesSelectInfo m_series;

    C_ItemInfo m_itemInfo;
    std::string m_uniqueId;
    int m_templateId = 0;
    int m_selectedTower = 0;
    PartyEditType m_partyEditType = PartyEditType::None;
    C_AdviceInfo m_advice;
    bool m_popupShowAction = true;
    int m_expansionLevel = 0;
    int m_bossLogIndex = 0;

    std::optional<PopupType> m_reservedPopup;
    std::optional<PopupType> m_reservedDeckPopup;
    int m_reservedStage = 0;

    C_UnlockStageInfo m_unlockStage;
    bool m_levelUp = false;
    bool m_mainLobbyButton = false;
    int m_playedQuestId = 0;
    C_PlunderData m_plunder;
    bool m_newBucketData = false;
    std::deque<int> m_completeTankCollections;

    bool m_forcedSkill = false;
    int m_tutorialType = 0;
    int m_guideTemplateId = 0;
    int m_adventureStage = 0;
    std::array<engine::Vec2, 3> m_adventurePoints{};
    bool m_adventureStart = false;

    int m_fromLevel = 0;
    int m_fromExp = 0;
    std::optional<int> m_toLevel;
    int m_toExp = 0;
    int m_expAniInterval = 0;

    C_AltarInfo m_altar;

    std::string m_guildUuid;
    C_GuildCreateInfo m_guildCreate;
    bool m_guildRankingWeekly = false;
    int m_inviteRewardCount = 0;
    std::string m_profileUrl;

    int m_debateUnitId = 0;
    std::string m_debateCookie;
    int m_debateCommentOffset = 0;
    int m_debateScrollOffset = kNoDebateScrollOffset;
    int m_debateSortBy = 0;

    C_BlockInfo m_block;
    std::string m_errorUuid;
    std::string m_errorNickname;
    OptionPushType m_optionPushType = OptionPushType::None;
    C_PlatformLoginInfo m_platformLogin;
    C_PlatformDataInfo_Change m_platformChange;
    bool m_unregError = false;
    bool m_networkFail = false;
    bool m_logout = false;
};
