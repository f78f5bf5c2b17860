// The base of everything that stands on the field and is no unit: towers, traps, hazards, spawners and buildings. Its
// row tells its kind (`tower->row().isPortal()`). A tower leaves in two steps: it dies, perhaps with an animation, and
// then flags itself for the manager to remove.
#pragma once

#include <string>

#include "battle/BattleFwd.h"
#include "battle/BlankRow.h"
#include "battle/DamageData.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Node.h"
#include "templates/TowerTemplate.h"

class TowerBase : public engine::Node {
public:
    // Life. An override of these three calls the base first.
    /// False without a row.
    virtual bool initTower(const TowerInitData& data);
    virtual void releaseTower();
    void update(float dt) override;
    void setDelete(bool remove);
    bool isDelete() const { return m_delete; }
    void setDie(bool dead) { m_die = dead; }
    bool isDie() const { return m_die; }
    /// A life time in seconds for the kinds that honour one; 0 is unlimited.
    void setDuration(float seconds) { m_duration = seconds; }

    // What it is
    const TowerTemplate& row() const { return rowOrBlank(m_template); }
    const TowerTemplate* getTowerTemplate() const { return m_template; }
    int getID() const { return row().id; }
    int getTier() const { return m_template ? m_template->tier : 1; }
    bool isGroundTower() const { return row().grid_type == kGroundGrid; }
    bool isAirTower() const { return row().grid_type == kAirGrid; }
    bool isAttackEnable() const { return row().attack_enable; }

    const std::string& getUniqueId() const { return m_uniqueId; }
    void setUniqueId(std::string id) { m_uniqueId = std::move(id); }
    int getUniqueIndex() const { return m_uniqueIndex; }
    void setUniqueIndex(int index) { m_uniqueIndex = index; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getStrengthenLevel() const { return m_strengthenLevel; }
    void setStrengthenLevel(int level) { m_strengthenLevel = level; }
    bool isHumanTeam() const { return m_humanTeam; }
    void setHumanTeam(bool humanTeam) { m_humanTeam = humanTeam; }

    // Body
    float getWidth() const { return row().width; }
    float getWidthHalfFront() const { return row().width_half_front; }
    float getWidthHalfBack() const { return getWidth() - getWidthHalfFront(); }
    virtual float getHeight() const { return row().height; }
    /// The edge toward the other side's base.
    float getFrontX() const { return getPositionX() + (m_humanTeam ? getWidthHalfFront() : -getWidthHalfFront()); }
    virtual engine::Rect getRect() const;
    virtual engine::Rect getRectLocal() const;
    virtual engine::Rect getTouchRect() const;

    /// For the siege towers that hold a defence deck, when the deck has been saved.
    virtual void refreshUnitDeckData() {}

    // Being hit
    int getHP() const { return m_hp; }
    void setHP(int hp) { m_hp = hp; }
    int getHPMax() const { return m_hpMax; }
    void setHPMax(int hp) { m_hpMax = hp; }
    /// From 0 to 1.
    float getHPPercentage() const;
    /// Adds its HP to the total that a stage of towers is won by. Only HP counted in this way is ever taken off it.
    void countTowardTotalHP();
    bool canAttackByCharacter(const CharacterBase* unit, bool skillHit) const;
    bool canAttackByMissile(const MissileBase* missile) const;
    void damage(float amount, HitKind kind, engine::Vec2 hitPoint);
    void minusHP(int amount);
    void doDie();
    virtual void playImpactSound() {}
    virtual void playImpactEffect() {}

    // Hitting
    /// Draws from the shared generator.
    float getAttackPower(bool critical) const;
    /// How many units its blasts have struck.
    int getDamageCount() const { return m_damageCount; }
    void setDamageCount(int count) { m_damageCount = count; }
    void setAttack(bool attacking) { m_attack = attacking; }
    bool isAttack() const { return m_attack; }

    // Look
    void setColor(engine::Color3 color) override;
    void showHPBar();
    void hideHPBar();
    /// The answer to a tap in a lobby.
    virtual void playSelectedAction();

protected:
    /// Runs when the tower is flagged for removal.
    virtual void exit() {}
    /// Runs first at every hit, even one that does no harm.
    virtual void playDamageEffect() {}
    virtual void updateDuration(float dt);
    virtual void setBreakPos(engine::Vec2 position) { m_breakPos = position; }

    const TowerTemplate* m_template = nullptr;
    std::string m_uniqueId;
    int m_uniqueIndex = 0;
    int m_level = 1;
    int m_strengthenLevel = 0;
    bool m_humanTeam = false;

    int m_hp = 0;
    int m_hpMax = 0;
    int m_damageCount = 0;
    bool m_attack = true;
    bool m_die = false;
    bool m_delete = false;
    float m_duration = 0;
    engine::Vec2 m_breakPos;

private:
    static constexpr int kGroundGrid = 2;
    static constexpr int kAirGrid = 3;
};
