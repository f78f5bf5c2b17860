// The base of everything that stands on the field and is no unit: towers, traps, hazards, spawners and buildings. Its
// row tells its kind (`tower->row().isPortal()`). A tower leaves in two steps: it dies, perhaps with an animation, and
// then flags itself for the manager to remove.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/BlankRow.h"
#include "battle/DamageData.h"
#include "battle/towers/TowerInitData.h"
#include "engine/scene/Node.h"
#include "foundation/SheetSet.h"
#include "templates/TowerTemplate.h"

class TowerBase : public engine::Node {
public:
    ~TowerBase() override { m_sheets.release(); }

    // Life. An override of these three calls the base first.
    /// False without a row.
    virtual bool initTower(const TowerInitData& data);
    virtual void releaseTower();
    /// Steps the skeleton, the hit tint and the floating numbers.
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
    /// Takes hits but loses nothing by them.
    bool isAttackSuper() const { return row().attack_super; }
    bool isAttackGround() const { return row().attack_ground; }
    bool isAttackAir() const { return row().attack_air; }
    /// Only the war machine's shots can hit it.
    bool isAttackOnlyTank() const { return row().attack_only_tank; }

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

    /// Lurking out of sight, so that nobody walks toward it.
    virtual bool isHide() const { return false; }

    // Look
    /// Tints the body layers.
    void setColor(engine::Color3 color) override;
    void showHPBar();
    void hideHPBar();
    /// The answer to a tap in a lobby.
    virtual void playSelectedAction();

protected:
    /// The tint of a kind whose skeleton flashes with its body layers. A skeleton that is a part of its own, beside the
    /// body, keeps its colours.
    void tintWithSkeleton(engine::Color3 color);

    struct FrameStyle {
        engine::Vec2 at{};
        engine::Vec2 anchor = engine::anchor::kBottom;
        int z = 2;
        bool visible = true;
    };

    struct SkeletonStyle {
        std::string_view animation = "stand";
        bool loop = true;
        std::string_view skin = "001_01";
        engine::Vec2 at{};
        int z = 0;
        bool flipped = false;
        /// How far it is played before it is first shown.
        float lead = 0;
    };
    /// One frame of the display, by which some skeletons are played ahead to show their first pose.
    static constexpr float kOneFrame = 1.0f / 60;

    /// The kind's own way of dying, which sooner or later flags most kinds for removal.
    virtual void startDie() { setDelete(true); }
    /// Runs when the tower is flagged for removal.
    virtual void exit() {}
    /// Runs first at every hit, even one that does no harm.
    virtual void playDamageEffect() {}
    virtual void updateDuration(float dt);
    virtual void setBreakPos(engine::Vec2 position) { m_breakPos = position; }

    // Pictures. Each is a child of the tower, and null when its name is "empty" or its art is missing.
    /// Loads the row's sprite sheet for as long as the tower lives.
    void loadSheet();
    engine::Sprite* addFrame(std::string_view name, const FrameStyle& style);
    /// The row's sheet, and its first layer as the body.
    void initBody(int z = 2, engine::Vec2 at = {});
    /// The row's layers as the body, from image files.
    void initSpriteLayer();
    /// By the bare names of the skeleton and of its sheet among the towers'.
    RigAniNode* addSkeleton(std::string_view name, const SkeletonStyle& style);
    RigAniNode* addSkeleton(std::string_view name, std::string_view sheet, const SkeletonStyle& style);
    RigAniNode* addSkeletonFile(std::string_view file, std::string_view sheetFile, const SkeletonStyle& style);
    static RigAniNode* createSkeleton(std::string_view file, std::string_view sheetFile, const SkeletonStyle& style);
    // These pass over a missing skeleton.
    void playAni(std::string_view name, bool loop);
    bool isEndAni() const;
    bool isPlaying(std::string_view name) const;
    /// Swaps the body for the wreck, which lingers, fades, and takes the tower with it.
    void leaveWreck(float lingerTime, float fadeTime);
    /// The end of the wreck's fade.
    void onEndDie();

    // Shapes, around the tower's own origin
    engine::Rect getStandingRect() const { return {-getWidth() / 2, 0, getWidth(), getHeight()}; }
    engine::Rect getHangingRect() const { return {-getWidth() / 2, -getHeight() / 2, getWidth(), getHeight()}; }
    engine::Rect toField(const engine::Rect& local) const { return {local.origin() + getPosition(), local.size()}; }

    // Answers to a hit
    void startColor();
    /// Rock dust somewhere in an area around the origin. Draws twice from the shared generator.
    void playCrashEffect(const engine::Rect& area);
    /// The tint and dust of a wall; thin ones raise none.
    void playWallDamageEffect();
    void resetHP();
    void refreshHPBar();

    // Attacking
    bool isInScopeHumanTarget(float reach) const;
    std::optional<engine::Vec2> getMissileDestPos() const;
    /// Draws from the shared generator.
    bool rollCritical() const;
    /// Strikes up to the row's count of units on either side.
    void blastBothSides();
    /// A second tower of the row's link, on the enemy's side and only in a battle. Answers its unique index, or 0.
    int createLinkedTower(engine::Vec2 at, int drawOrder) const;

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

    engine::Sprite* m_body = nullptr;
    engine::Sprite* m_body2 = nullptr;  // A second layer, or the wreck.
    RigAniNode* m_skeleton = nullptr;

private:
    friend class TowerManager;

    struct DamageNumber {
        int id = 0;
        engine::WeakPtr<engine::Node> node;
        float timeLeft = 0;
    };

    bool isHP() const;
    void initHPBar();
    engine::Vec2 getHPBarOffset() const;
    void updateColor(float dt);
    void endColor();
    void playBreakEffect() const;
    void playDamageNumber(int damage, HitKind kind);
    void updateDamageNumber(float dt);

    static constexpr int kGroundGrid = 2;
    static constexpr int kAirGrid = 3;

    SheetSet m_sheets;
    engine::Sprite* m_gauge = nullptr;
    engine::Sprite* m_gaugeBar = nullptr;
    int m_countedHP = 0;  // What is left of its share in the stage's total.
    float m_tintTime = 0;

    std::vector<DamageNumber> m_numbers;
    float m_stackingTime = 0;  // While it lasts, a new number pushes the others up.
    float m_lastNumberHeight = 0;
};
