// Makes, owns, steps and finds the towers of a battlefield, a village or a siege base.
#pragma once

#include <string>

#include "battle/BattleFwd.h"
#include "battle/towers/TowerInitData.h"
#include "engine/core/Ref.h"

enum class TowerType;

class TowerManager {
public:
    TowerManager();
    ~TowerManager();
    static TowerManager* sharedTowerManager();

    void setGroundLayer(engine::Node* layer) { m_layer = layer; }

    /// Null when the row is missing or of no known kind.
    TowerBase* createTower(const TowerInitData& data, int drawOrder);
    /// A tower to look at, in no list and on no layer. Like any new node, it must be given a parent within the frame.
    TowerBase* createTowerNode(int templateId);
    int generateUniqueIndex() { return ++m_lastUniqueIndex; }
    static int getSingleDrawOrder(const TowerTemplate* row);
    static int getMultiDrawOrder(int slot);

    /// Steps every tower, then removes at most one that is flagged.
    void update(float dt);
    /// From left to right. Towers made later are appended.
    void sortTowers();
    /// Whether the first stands further left.
    static bool compareTowerPos(const TowerBase* first, const TowerBase* second);
    /// Spares the castle of a siege.
    void dieAllTowers();
    void delTower(TowerBase* tower);
    void delAll();

    // Lookups; null when there is none. A dead tower is found for as long as it is listed.
    const TowerList& getTowers() const { return m_towers; }
    TowerBase* findTowerByUniqueIndex(int uniqueIndex) const;
    TowerBase* findTowerByID(int templateId) const;
    TowerBase* getTower(const std::string& uniqueId) const;
    TowerBase* getTower(TowerType type, int towerClass) const;
    TowerBase* getGate() const;
    TowerBase* getControl() const;
    TowerBase* getPortal() const;
    TowerBase* getMultiArrow() const;
    TowerBase* getMultiCannon() const;
    TowerBase* getMultiCastle() const;

    // The towers that can be attacked, from a side's front
    TowerBase* getFirstHumanTower(bool withAir) const;
    TowerBase* getFirstUndeadTower(bool withAir) const;
    int getHumanTowerCount(bool withAir) const;
    int getUndeadTowerCount(bool withAir) const;
    bool isHumanTowerInScope(const CharacterBase* attacker, float from, float to) const;
    bool isUndeadTowerInScope(const CharacterBase* attacker, float from, float to) const;

    // The living
    int getTowerCount(bool humanTeam) const;
    bool isControl() const;
    bool isMultiCastle() const;
    bool isPortal() const;

    /// A unit's strike. Adds its victims to `hitCount`, and answers whether the skill's count is now full.
    bool checkDamageByCharacter(CharacterBase* unit, const SkillTemplate* skill, engine::Vec2 position, float reach,
                                int impactIndex, bool critical, int& hitCount);
    /// Whether the missile hit a tower.
    bool checkDamageByMissile(MissileBase* missile, engine::Vec2 previousPosition);

private:
    engine::RefPtr<TowerBase> makeTower(TowerInitData data);
    void releaseTower(TowerBase* tower);

    engine::Node* m_layer = nullptr;
    TowerList m_towers;
    std::vector<engine::RefPtr<TowerBase>> m_held;
    int m_lastUniqueIndex = 0;
};
