// What is new to the player: the badges, the things acquired and not looked at yet, and the content that has opened.
// Marks and open states are kept in an enciphered file, which the scene manager saves at each scene change.
#pragma once

#include <json/forwards.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/marks/BadgeSlot.h"

enum class ContentsButtonState {
    Locked = 0,
    JustOpened = 1,
    Announced = 2,  // Shown, but not visited yet.
    Open = 3,
};

class NewObjectManager {
public:
    static NewObjectManager* sharedInstance();

    /// Forgets the badges and reads the file.
    void Init();
    /// Writes only what has changed, and never before the player has left the title.
    void SaveNewObjects();
    static void removeNewObjects();

    // New things
    /// Marks an acquisition entry. Call it before the thing is created, or a new stack looks like an old one.
    void AddNewObject(const Json::Value& entry);
    bool IsNewUnit(const std::string& uniqueId) const;
    bool IsNewItem(const std::string& uniqueId) const;
    bool IsNewTank(int templateId) const;
    void EraseBadgedUnit(int unitClass, const std::string& uniqueId);
    void EraseBadgedItem(const std::string& uniqueId);
    void ReleaseNewUnit();
    void ReleaseNewItem();
    void ReleaseNewTank();
    int getNewClassCount(int unitClass) const;
    /// Of the newest such unit; empty when there is none.
    std::string GetNewUnitUniqueIdByTemplateId(int templateId) const;

    // Badges
    /// Also recomputes the badges that follow from this one.
    void UpdateBadgeInfo(BadgeSlot slot, int value);
    int GetBadgeInfo(BadgeSlot slot);
    /// How many heroes of a tier can be combined; for 0, of all tiers.
    int getCombinePossibleCount(int tier) const;
    void UpdateChapterBossCount();
    void UpdateShopBadgeInfo();
    void UpdateUpgradeBadgeInfo();
    void setLastResponseTime(double time) { m_lastResponseTime = time; }
    /// The last badge reply is old enough to ask again.
    bool isEnoughToRequest() const;

    // Content that opens with progress. Scenes and popups give their states meanings of their own; 0 is never entered.
    void InitContentsOpenSound() { m_contentsOpenSound = false; }
    void UseContentsOpenSound() { m_contentsOpenSound = true; }
    bool IsContentsOpenSound() const { return m_contentsOpenSound; }
    ContentsButtonState GetContentsButtonStatus(int group, int button) const;
    void SetContentsButtonStatus(int group, int button, ContentsButtonState state);
    int GetContentsSceneEnterStatus(int scene) const;
    void SetContentsSceneEnterStatus(int scene, int state);
    int GetContentsPopupEnterStatus(int popup) const;
    void SetContentsPopupEnterStatus(int popup, int state);
    void UpdateContentsButtonState(int maxStage);

    // Counts by id, in collection groups 0 and 1
    void AddCollectionGroupInfo(int group, int id) { ++m_collectionCounts[{group, id}]; }
    int getCollectionGroupInfo(int group, int id) const;
    void ReleaseCollectionGroupInfo() { m_collectionCounts.clear(); }

private:
    using States = std::map<int, int>;

    /// All that the file holds. The lists are newest first.
    struct Marks {
        static Marks fromJson(const Json::Value& file);
        Json::Value toJson() const;

        std::vector<int> tanks;
        std::vector<std::string> items;
        std::vector<std::string> units;
        std::array<int, 8> classCounts{};
        std::array<int, 7> combineCounts{};  // The total, then by tier.
        std::array<States, 4> buttons;       // By content group.
        States scenes;
        States popups;
    };

    void loadNewObjects();
    void addNewItem(int templateId, const std::string& uniqueId);
    void addNewUnit(int templateId, const std::string& uniqueId);
    void recountCombinations(int changedTier);
    void renewSiegePlays();
    void setState(States& states, int id, int state);
    int& badge(BadgeSlot slot) { return m_badges[static_cast<std::size_t>(slot)]; }

    Marks m_marks;
    bool m_dirty = false;
    bool m_contentsOpenSound = false;
    double m_lastResponseTime = 0;
    std::array<int, kBadgeSlotCount> m_badges{};
    std::map<std::pair<int, int>, int> m_collectionCounts;
};
