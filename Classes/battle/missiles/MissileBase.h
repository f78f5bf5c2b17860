// The base of every projectile, falling object, beam and lingering blast. A missile moves itself and tests its own hits
// in `update`, which the manager calls until it is flagged. It never removes itself: it calls `setDelete`, and the
// manager releases it at the end of the step.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/BlankRow.h"
#include "battle/missiles/HitList.h"
#include "battle/missiles/MissileOwnerData.h"
#include "engine/scene/Node.h"
#include "templates/MissileTemplate.h"

/// A row's "type", which chooses the class.
enum class MissileType {
    None = 0,
    TankArrow = 1,
    TankCannon = 2,
    TankIceCannon = 3,
    WizardMarble = 4,
    WarlordSpear = 5,
    DragonStone = 6,
    SkeletonBullet = 7,
    GargoylePoison = 8,
    DropThunder = 9,
    DropIceBolt = 10,
    DropMeteor = 11,
    YormungandPoison = 12,
    LaserBeam = 13,
    UndeadCastleCannon = 14,
    UndeadCastleWheel = 15,
    TowerArrow = 16,
    TowerCannon = 17,
    TowerOrb = 18,
    Straight = 20,
    DiagonalDown = 21,
    Parabola = 22,
    Boomerang = 23,
    AllianceOrb = 24,
    SilentOrb = 25,
    UndeadOrb = 26,
    FreyjaLure = 27,
    Ball = 28,
    LuneStone = 29,
    LuneStoneStraight = 30,
    MultiArrow = 31,
};

/// How the shared tests decide whether a missile touches a flyer, a tower, the war machine or the castle.
enum class MissileCollisionType { None = 0, XSpan = 1, Rect = 2, Scope = 3, Sweep = 4, ForwardScope = 5 };

class MissileBase : public engine::Node {
public:
    /// An override calls it first, then builds its picture and takes its place.
    virtual void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position, bool faceRight);
    virtual void releaseMissile();
    virtual void setDelete(bool remove) { m_delete = remove; }
    bool isDelete() const { return m_delete; }
    /// Its work is done, though it may still be seen.
    void setDie(bool finished) { m_die = finished; }
    bool isDie() const { return m_die; }

    // What it is
    const MissileTemplate& row() const { return rowOrBlank(m_template); }
    const MissileTemplate* getMissileTemplate() const { return m_template; }
    int getID() const { return row().id; }
    MissileType getType() const { return static_cast<MissileType>(row().type); }
    int getDetailType() const { return row().class_; }
    MissileCollisionType getCollisionType() const { return static_cast<MissileCollisionType>(row().collision_type); }
    /// Chooses the look of its hits. Its side is `isHumanTeam`.
    bool isHumanType() const { return row().class_type == 1; }

    // Who fired it
    MissileOwnerType getOwnerType() const { return m_owner.ownerType; }
    int getOwnerLevel() const { return m_owner.level; }
    int getLevel() const { return m_owner.level; }
    int getOwnerStrengthenLevel() const { return m_owner.strengthenLevel; }
    int getGrade() const { return m_owner.grade; }
    bool isHumanTeam() const { return m_owner.humanTeam; }
    bool isCritical() const { return m_owner.critical; }
    DamageData& getDamageData() { return m_owner.damage; }
    const DamageData& getDamageData() const { return m_owner.damage; }
    float getAttackPower() const { return m_owner.damage.attackPower; }

    // Flight
    engine::Vec2 getPrePos() const { return m_prePos; }
    void setAngle(float degrees) { m_angle = degrees; }
    void setVelocity(engine::Vec2 velocity) { m_velocity = velocity; }
    void setVelocityX(float x) { m_velocity.x = x; }
    float getVelocityX() const { return m_velocity.x; }
    void setSpriteFlipX(bool flipped);
    void setSpriteRotation(float degrees);

    // Aiming, right after the missile is made. A class that cannot be aimed in that way flies as it would have.
    /// Straight at a point in the air.
    virtual void setAirTargetPos(engine::Vec2 /*target*/) {}
    /// In an arc onto a point.
    virtual void setParabola(engine::Vec2 /*target*/, float /*arc*/) {}

    // Body
    float getScope() const { return m_scope; }
    float getWidth() const { return static_cast<float>(row().width) * getScaleX(); }
    float getHeight() const { return static_cast<float>(row().height) * getScaleY(); }
    virtual engine::Rect getRect() const;
    virtual engine::Rect getRectLocal() const;

    // Hitting
    virtual void playImpactSound() {}
    /// Whether it showed anything.
    virtual bool playImpactEffect() { return false; }
    /// After a hit on the war machine.
    virtual void playImpactEffectSky(engine::Vec2 /*hitPoint*/) {}
    /// A class that must not hit a tower twice remembers it.
    virtual bool isDamageTower(const TowerBase* /*tower*/) const { return false; }
    virtual void addDamageTower(const TowerBase* /*tower*/) {}
    // These may draw from the shared generator.
    /// The grade is the shooter's; neither the knockback nor the push asks it.
    virtual void doKnockbackAndPush(CharacterBase* unit, engine::Vec2 unitPosition, int grade, float pushDistance,
                                    bool forced);
    void addBuff(CharacterBase* unit) const;
    float calculateAddBuffDamage(double hpMax, double hp) const;
    float calculateAttackPowerPlusAddBuffDamage(float attackPower, double hpMax, double hp) const;

protected:
    // The row's picture. Missing art leaves the missile without one.
    void createSprite(bool flipped = false, engine::Vec2 anchor = engine::anchor::kCenter);
    /// A sprite that trails behind the missile's point, as `getTrailingRect` does.
    void createTrailingSprite();
    void createSkeleton(bool flipped, std::string_view sheetFile = {});
    /// A sprite or a skeleton, whichever the row asks for.
    void createPicture(bool flipped);
    bool hasSpriteRow() const { return row().resource_type == 1; }
    bool hasSkeletonRow() const { return row().resource_type == 2; }
    /// Makes the picture additive if the row asks for that.
    void applyRowBlend();
    void glowAndPulse();
    void setPictureRotation(float degrees);
    void spin(float degrees);
    /// Turns the picture further from wherever it stands, whatever the start angle.
    void turnPicture(float degrees);
    bool isAnimationOver() const;

    // Flight
    /// Notes where the step starts, and advances the skeleton.
    void beginStep(float dt);
    /// Moves on along the ballistic curve from the start.
    void followTrajectory(float dt);
    /// Turns the picture toward a flyer, lifts the missile to the shooter's hand if asked, and answers the direction.
    engine::Vec2 turnToward(engine::Vec2 target, bool lift);
    /// Flies straight at a flyer at its present speed.
    void flyToward(engine::Vec2 target, bool lift);
    bool isOutOfRange() const;
    /// Unscaled, and relative to the missile's point, which is at the fraction `anchorX` of its width.
    engine::Rect getAnchoredRect(float anchorX) const;
    engine::Rect getTrailingRect() const { return getAnchoredRect(m_faceRight ? 1 : 0); }

    // The parts of a hit, which every class puts together in its own order
    HitKind getHitKind() const { return hitKindOf(isCritical()); }
    bool touches(const CharacterBase* unit) const;
    void damage(CharacterBase* unit, bool bigHit = false) const { damage(unit, getHitKind(), bigHit); }
    void damage(CharacterBase* unit, HitKind kind, bool bigHit) const;
    /// Sets the bonus damage of the next hit.
    void rollAddDamage(const CharacterBase* unit);
    /// What most heavy and tower missiles hand on to the knockback.
    static constexpr int kHeavyGrade = 8;
    void knockBack(CharacterBase* unit) { knockBack(unit, getGrade()); }
    /// With the grade that this kind of missile hands on in place of its shooter's.
    void knockBack(CharacterBase* unit, int grade);
    /// Moves the unit by the push distance at once. `direction` is 1 or -1.
    void shove(CharacterBase* unit, float direction) const;
    /// Draws whatever the rate is.
    bool drawBuffChance() const;
    /// Like `addBuff`, but the buffs come from nobody and so have level 1.
    void addPlainBuffs(CharacterBase* unit) const;
    /// Only the first buff, from nobody. It draws whatever the rate is.
    void addFirstBuff(CharacterBase* unit) const;
    /// The whole hit of something heavy that falls: damage, knockback at grade 8 and the first buff.
    void smash(CharacterBase* unit);
    /// Brings the unit over to the missile's side under the first buff, unless it resists.
    void charm(CharacterBase* unit) const;
    /// Counts a victim, and answers whether the row's count is now full.
    bool countHit() { return ++m_hitCount >= row().att_count; }
    bool isCountFull() const { return m_hitCount >= row().att_count; }
    /// The plain attack power against the war machine or the castle, at its front edge and the missile's height.
    void damageTank(HumanTank& tank, HitKind kind) const;
    void damageCastle(UndeadPortal& castle) const;
    /// Ends on the war machine, with `playImpactEffectSky`, if it has reached it.
    bool stopAtTank(HitKind kind);

    // The shared tests. Each answers whether it hit.
    bool hitCastle();
    bool hitTank();
    bool hitOpposingBase() { return isHumanTeam() ? hitCastle() : hitTank(); }
    bool hitTower(engine::Vec2 previous = {});
    bool hitOpposingFlyer();

    // What it leaves behind
    void createLinkMissile(engine::Vec2 at) const { createLinkMissile(at, m_owner.drawOrder); }
    void createLinkMissile(engine::Vec2 at, int drawOrder) const;
    /// The short-lived tower whose id the row keeps in "hit_type". Null when there is no such row.
    TowerBase* leaveTower(float x) const;

    const MissileTemplate* m_template = nullptr;
    MissileOwnerData m_owner;
    bool m_die = false;
    bool m_delete = false;

    float m_elapsedMs = 0;
    engine::Vec2 m_startPos;
    engine::Vec2 m_prePos;  // At the start of this step.
    engine::Vec2 m_velocity;
    float m_angle = 0;
    bool m_faceRight = true;

    float m_scope = 0;
    float m_pushDistance = 0;
    int m_hitCount = 0;
    HitList m_hitUnits;  // For the classes that hit a unit only once.

    // At most one of these is the picture.
    engine::Sprite* m_sprite = nullptr;
    RigAniNode* m_skeleton = nullptr;
};
