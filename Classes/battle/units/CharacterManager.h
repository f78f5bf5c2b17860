// Makes, owns and steps the units of a battle, and answers who stands where. Each side has a ground and a flying list,
// sorted from its front at the start of every step. No list changes while the units are stepped: births, removals and
// changes of side wait until all have had their turn.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/units/SpawnReserveData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

enum class TankKind;
struct CharacterInitData;

/// A unit to be made.
struct UnitSpawn {
    int templateId = 0;
    int level = 1;
    bool humanTeam = true;
    UnitRecord record;  // Also gives the strengthen level.
    bool alternativeSkin = false;
    bool reserve = false;  // Joins its list after this step's units have been updated.
    bool inGame = true;
};

/// Where a unit starts that does not come from its side's base.
struct UnitPlacement {
    engine::Vec2 position;
    int lane = 0;
    int drawOrder = 0;
};

class CharacterManager {
public:
    static CharacterManager* sharedCharacterManager();

    void update(float dt);
    /// `delAll`, and a fresh start for the lanes, the unique indexes, the war machine and the castle.
    void reset();
    void delAll();
    void delAllHumanCharacters();
    void delAllHumanFlyCharacters();
    void delAllUndeadCharacters();
    void delAllUndeadFlyCharacters();
    void delAllNpcCharacters();
    /// Empties the human ground list without releasing its units.
    void clearHumanCharacters() { m_humans.clear(); }
    /// Takes the unit out of the enemy flying list without releasing it.
    void delUndeadFlyCharacter(CharacterBase* unit) { std::erase(m_flyingUndead, unit); }

    // Registration of a unit that is already made: each appends it to its list.
    void addNpcCharacter(CharacterBase* unit) { m_npcs.push_back(unit); }
    void addHumanCharacter(CharacterBase* unit) { m_humans.push_back(unit); }
    void addHumanFlyCharacter(CharacterBase* unit) { m_flyingHumans.push_back(unit); }
    void addUndeadCharacter(CharacterBase* unit) { m_undead.push_back(unit); }
    void addUndeadFlyCharacter(CharacterBase* unit) { m_flyingUndead.push_back(unit); }
    void addReservedCharacter(CharacterBase* unit) { m_reserved.push_back(unit); }

    // Making units. Each answers null when the row is missing.
    /// At its side's base, on the next lane.
    CharacterBase* createCharacter(const UnitSpawn& spawn);
    /// An enemy of a wave, which takes the enemy's own turn of lanes.
    CharacterBase* createUndead(int templateId, int level, UnitRecord record = {}, bool alternativeSkin = false,
                                bool reserve = false);
    /// The player's unit of a deck slot. With `special`, snow units may fall from the sky and Einherjar go berserk.
    CharacterBase* createSelectedHuman(int slot, bool special);
    CharacterBase* createCharacterAtLine(const UnitSpawn& spawn, const UnitPlacement& placement);
    CharacterBase* createHuman(int templateId, int level, int strengthenLevel, const UnitPlacement& placement);
    CharacterBase* createNumen(int templateId, int level, engine::Vec2 position, bool humanTeam);
    CharacterBase* createUndeadBoss(int templateId, int level);
    /// A standing figure in no list and on no layer. Like any new node, it must be given a parent within the frame.
    CharacterBase* createUnitNode(int templateId, int level = 1, int strengthenLevel = 0, bool humanTeam = true,
                                  UnitRecord record = {}, bool inGame = false, bool alternativeSkin = false);
    void addSpawnReserve(const SpawnReserveData& spawn) { m_spawnReserves.push_back(spawn); }
    void clearSpawnReserve() { m_spawnReserves.clear(); }
    int generateUniqueIndex() { return ++m_lastUniqueIndex; }
    static float getLineHeight(int lane);

    // The fixed things of the field. Each may be null, and the screen that sets one takes it back when it goes.
    void setCharacterLayer(engine::Node* layer) { m_layer = layer; }
    engine::Node* getCharacterLayer() const { return m_layer; }
    void setHumanTank(HumanTank* tank) { m_tank = tank; }
    HumanTank* getHumanTank() const { return m_tank; }
    TankKind getHumanTankType() const;
    void setUndeadPortal(UndeadPortal* castle) { m_castle = castle; }
    UndeadPortal* getUndeadPortal() const { return m_castle; }
    void setBossCharacter(CharacterBase* boss) { m_boss = boss; }
    CharacterBase* getBossCharacter() const { return m_boss; }
    CharacterBase* getNumenCharacter() const { return m_numen; }

    // The lists, which include the dying
    const CharacterList& getHumanCharacters() const { return m_humans; }
    const CharacterList& getHumanFlyCharacters() const { return m_flyingHumans; }
    const CharacterList& getUndeadCharacters() const { return m_undead; }
    const CharacterList& getUndeadFlyCharacters() const { return m_flyingUndead; }
    const CharacterList& getCharacters(bool humanTeam) const { return humanTeam ? m_humans : m_undead; }
    const CharacterList& getFlyCharacters(bool humanTeam) const { return humanTeam ? m_flyingHumans : m_flyingUndead; }
    int getHumanCharactersCount() const { return static_cast<int>(m_humans.size()); }
    int getHumanFlyCharactersCount() const { return static_cast<int>(m_flyingHumans.size()); }
    int getUndeadCharactersCount() const { return static_cast<int>(m_undead.size()); }
    int getUndeadFlyCharactersCount() const { return static_cast<int>(m_flyingUndead.size()); }

    // Lookups; null when there is none.
    CharacterBase* getFirstHumanCharacter() const { return m_humans.empty() ? nullptr : m_humans.front(); }
    CharacterBase* getFirstHumanFlyCharacter() const {
        return m_flyingHumans.empty() ? nullptr : m_flyingHumans.front();
    }
    // Unlike those two, these pass over units that cannot be attacked; the camera's only over the dead.
    CharacterBase* getFirstUndeadCharacter() const;
    CharacterBase* getFirstUndeadFlyCharacter() const;
    CharacterBase* getFirstUndeadCharacterUseCamera() const;
    CharacterBase* findHumanFlyCharacterByUniqueIndex(int uniqueIndex) const;
    CharacterBase* findUndeadFlyCharacterByUniqueIndex(int uniqueIndex) const;
    CharacterBase* findCharacterByID(int templateId) const;
    bool isHumanCharactersAllDie() const;
    bool isUndeadCharactersAllDie() const;
    int getRusalkaCount(bool humanTeam) const;
    bool isCollisionOtherHumanCharacters(const CharacterBase* unit) const;

    // Range queries over the units that can be attacked. The bounds may come in either order.
    // `isInScope...` tests a unit's position, `...InScope` its front edge, and the two lists take either.
    bool isInScopeHumanTarget(float from, float to) const;
    bool isInScopeHumanTank(float x) const;
    bool isInScopeHumanCharacter(float from, float to, bool skipWizards = false) const;
    bool isInScopeHumanFlyCharacter(float from, float to) const;
    bool isInScopeUndeadCharacter(float from, float to, bool skipWizards = false) const;
    bool isHumanCharacterInScope(float from, float to) const;
    bool isFlyHumanCharacterInScope(float from, float to) const;
    bool isUndeadCharacterInScope(float from, float to) const;
    bool isFlyUndeadCharacterInScope(float from, float to) const;
    bool IsHumanTankInScope(float from, float to) const;
    bool IsUndeadCastleInScope(float x) const;
    CharacterList getHumanCharactersInScope(float from, float to) const;
    CharacterList getUndeadCharactersInScope(float from, float to) const;
    /// The origin when no flyer is there.
    engine::Vec2 getUndeadFlyTargetPos(float from, float to) const;

    // Buffs for many. Id 0 is none.
    void addAuraBuffHumanCharacters(const CharacterBase* source, int buff1, int buff2, float scope);
    void addAuraBuffUndeadCharacters(const CharacterBase* source, int buff1, int buff2, float scope);
    void addBuffAllHumanCharacters(int buff1, int buff2);
    void addBuffAllUndeadCharacters(int buff1, int buff2);
    void addBuffHumanCharactersInScope(float from, float to, int buff1, int buff2);
    void addBuffUndeadCharactersInScope(float from, float to, int buff1, int buff2);
    void addBuffAllRusalka(bool humanTeam, int buff1, int buff2);
    void healAllRusalka(bool humanTeam, int buffId);
    void playAllRusalkaSkillAppearance(bool humanTeam);
    void detectionHideUndeadCharacters(float from, float to);
    void delBuffAllHumanCharacters();

    // Blasts. Each answers whether it stopped at its count of victims.
    bool checkDamageHumanCharactersByTower(TowerBase* tower);
    bool checkDamageUndeadCharactersByTower(TowerBase* tower);
    bool checkDamageHumanCharactersBySkill(const SkillTemplate* skill, CharacterBase* caster);
    bool checkDamageUndeadCharactersBySkill(const SkillTemplate* skill, CharacterBase* caster);

    // The hit tests that missiles share. Each answers whether it hit.
    bool checkDamageUndeadPortalByMissile(MissileBase* missile);
    bool checkDamageHumanTankByMissile(MissileBase* missile);
    bool checkDamageUndeadFlyCharactersByMissile(MissileBase* missile, engine::Vec2 previousPosition);
    bool checkDamageHumanFlyCharactersByMissile(MissileBase* missile, engine::Vec2 previousPosition);
    // Asked by no missile: they hit nothing.
    static bool checkDamageHumanCharactersByMissile(MissileBase*) { return false; }
    static bool checkDamageUndeadCharactersByMissile(MissileBase*) { return false; }

    // The end of a battle. Both take who won: the first cheers that side, the second kills the other.
    void playAllVictoryAni(bool humansWon);
    void playAllDieAction(bool humansWon);
    void hideHPBarAllCharacters();
    void clearDamageNumbers();

    // Stage directions
    void setSuperHumanCharacters(bool invincible);
    void setSuperUndeadCharacters(bool invincible);
    void setForceStandHumanCharacters(bool stand);
    void setForceStandUndeadCharacters(bool stand);
    void setForceDieCharacters(int templateId);
    void setForceKnockbackCharacters(int templateId);
    void setForceAniCharacters(int templateId, int aniId);
    void setForceFeverAniCharacters(int templateId);
    void playAllMoveActionHumanCharacters();
    void playAllStandActionHumanCharacters();
    void playAllMoveActionNpcCharacters();
    void playAllStandActionNpcCharacters();
    void resetProtectGod();

private:
    CharacterBase* create(const CharacterInitData& data, int drawOrder);
    CharacterList& listFor(const CharacterBase& unit);
    engine::Vec2 getStartPosition(const CharacterTemplate& row, bool humanTeam, int lane) const;
    void releaseCharacter(CharacterBase* unit);
    void releaseAll(CharacterList& units);
    /// A copy of the four lists of the two sides.
    CharacterList getFighters() const;

    /// Front first: the human side by falling x, the enemy side by rising x, each beyond the tolerance.
    static bool compareHumanPos(const CharacterBase* a, const CharacterBase* b);
    static bool compareUndeadPos(const CharacterBase* a, const CharacterBase* b);
    void sortHumanCharacters();
    void sortHumanFlyCharacters();
    void sortUndeadCharacters();
    void sortUndeadFlyCharacters();
    void updateCharacters(float dt);
    void updateNpcCharacter(float dt);
    void updateDeletedCharacters();
    void updateChangeList();
    void updateReservedCharacters(float dt);
    void updateSpawnReserve(float dt);

    engine::Node* m_layer = nullptr;
    HumanTank* m_tank = nullptr;
    UndeadPortal* m_castle = nullptr;
    CharacterBase* m_boss = nullptr;
    CharacterBase* m_numen = nullptr;

    CharacterList m_humans;
    CharacterList m_flyingHumans;
    CharacterList m_undead;
    CharacterList m_flyingUndead;
    CharacterList m_npcs;
    CharacterList m_reserved;
    std::vector<engine::RefPtr<CharacterBase>> m_held;  // All that are in those lists.
    std::vector<SpawnReserveData> m_spawnReserves;
    int m_nextLane = 0;
    int m_nextUndeadLane = 0;
    int m_lastUniqueIndex = 0;
};
