/*
 * Drives Freyr's shots and his coming on the boar. For an appearance startSkill hides him and puts
 * a boar's node on the character layer; update steps that node until its animation ends, then
 * shows him, sets him back and may leave a unit in the boar's place. The presence of the node is
 * the mark of an appearance under way, and it also decides where volley shots start. Other skills
 * take the base's start and act in fireImpact.
 */
#include "battle/heroes/ActionAttackFreyr.h"

#include "battle/actions/ActionRules.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "rig/readers/RigSkeletonBinary.h"

using namespace actions;
using namespace engine;

namespace {

enum class FreyrSkill { AimedTwice = 59, AtTheFoe = 60 };

constexpr std::string_view kBoarSkeleton = "rig/freyr_gullinbursti_001_01.skel";
constexpr std::string_view kBoarSheet = "effect/freyr_gullinbursti_001_01.plist";
constexpr std::string_view kBoarAnimation = "appearance";
constexpr std::string_view kBoarSkin = "001_01";
constexpr int kBoarZ = 65;
/// Where he steps down, behind the boar.
constexpr float kStepDown = 139;
constexpr int kBoarLane = 3;
constexpr int kBoarDrawOrder = 65;
// The boar's arrows: the first from behind him, the rest from before him.
constexpr float kFirstBoarShot = -70;
constexpr float kLaterBoarShots = 20;
constexpr Vec2 kSecondAimedShot{-40, -5};
constexpr float kTargetSlack = 50;

}  // namespace

ActionAttackFreyr::~ActionAttackFreyr() {
    // Only the boar is let go here; the owner is not touched, as he is in releaseSkillAppearance.
    dropAppearance();
}

void ActionAttackFreyr::exit() {
    releaseSkillAppearance();
}

void ActionAttackFreyr::startSkill() {
    if (!isAppearance()) {
        ActionAttackHero::startSkill();
        return;
    }
    m_owner->playAni(AniType::Stand, 0, true, false);
    doSkillAppearance();
}

void ActionAttackFreyr::doSkillAppearance() {
    m_owner->setVisible(false);
    SpriteFrameCache::get().addSheet(kBoarSheet);  // The skeleton finds its pictures as it is read.
    m_appearanceData = RigSkeletonBinary().readSkeletonData(kBoarSkeleton);
    Node* layer = units().getCharacterLayer();
    if (m_appearanceData && layer) {
        m_appearanceNode = RigAniNode::create(m_appearanceData, kBoarAnimation, false);
    }
    const bool shoots = m_skill->missile_shoot_type == ShootType::kScatteredBurst;
    // Armed before the boar is known to exist, so a failed load does not keep the volley from
    // being armed.
    if (shoots) armVolley();
    // The node is missing when the skeleton could not be read or when there is no layer to hold
    // it.
    if (!m_appearanceNode) {
        // Without the boar he simply stands where he came, to be seen and fought.
        m_appearanceData = nullptr;
        m_owner->setVisible(true);
        m_owner->setSuper(false);
        stand();
        return;
    }
    m_appearanceNode->setPosition(m_owner->getPosition());
    m_appearanceNode->setFlippedX(m_owner->isHumanTeam());
    m_appearanceNode->setSkin(std::string(kBoarSkin));
    // The layer needs no test here, since the node is made only when there is one.
    layer->addChild(m_appearanceNode.get(), kBoarZ);
}

void ActionAttackFreyr::update(float dt) {
    if (!m_owner) return;
    // May finish the appearance and make him stand, so the current action and its skill are tested
    // afterwards.
    updateSkillAppearance(dt);
    if (isCurrent() && m_skill) {
        checkImpactTime();
        if (isCurrent()) checkEndAni();
    }
    // Stands outside the test above, so a volley under way is still stepped after this action has
    // ceased to be current.
    updateMissile(dt);
}

void ActionAttackFreyr::updateSkillAppearance(float dt) {
    if (!m_appearanceNode) return;
    m_appearanceNode->update(dt);
    if (!m_appearanceNode->isEndAni()) return;

    m_owner->setSuper(false);
    // The node goes before stand is called. Should that lead to exit, releaseSkillAppearance finds
    // no node and does nothing more.
    dropAppearance();
    m_owner->setVisible(true);
    // Kept before he is moved, as the unit below takes this place. Arriving at 600 with ahead at
    // 1, he steps down at 461 and the unit is made at 600.
    const Vec2 arrival = m_owner->getPosition();
    m_owner->setPositionX(arrival.x - ahead(*m_owner) * kStepDown);
    stand();
    // A wave id of zero means that no unit is left behind.
    if (m_owner->getSummonWaveID() > 0) {
        units().createCharacterAtLine({.templateId = m_owner->getSummonWaveID(),
                                       .level = 1,
                                       .humanTeam = m_owner->isHumanTeam(),
                                       .reserve = true},
                                      {.position = arrival, .lane = kBoarLane, .drawOrder = kBoarDrawOrder});
    }
}

void ActionAttackFreyr::releaseSkillAppearance() {
    // Without an appearance to end, his visibility and his super state are left as they are.
    if (!m_appearanceNode) return;
    dropAppearance();
    m_owner->setVisible(true);
    m_owner->setSuper(false);
}

void ActionAttackFreyr::dropAppearance() {
    // Taken off its parent first, as the layer would otherwise go on holding and drawing the node
    // after this reference is dropped.
    if (m_appearanceNode) m_appearanceNode->removeFromParent();
    m_appearanceNode = nullptr;
    m_appearanceData = nullptr;
}

void ActionAttackFreyr::fireImpact(int impact) {
    if (typeOf(*m_skill) != SkillType::Missile) {
        checkDamage(impact);
        return;
    }
    if (m_skill->missile_shoot_type == ShootType::kScatteredBurst) {
        armVolley();
        return;
    }
    Vec2 point = m_owner->getPosition();
    const float ahead = actions::ahead(*m_owner);
    // Impacts count from 0, so this is the second shot. From 300, 100 with ahead at 1 it starts at
    // 260, 95.
    if (FreyrSkill{m_skill->class_} == FreyrSkill::AimedTwice && impact == 1) {
        point += Vec2{ahead * kSecondAimedShot.x, kSecondAimedShot.y};
    } else if (FreyrSkill{m_skill->class_} == FreyrSkill::AtTheFoe) {
        const float range = m_owner->calculateAttackRange();
        float target = UtilGame::getFirstTargetPosX(m_owner, false);
        // A target of zero is read as no foe found. At x 300 with a range of 400, a foe at 740 is
        // 440 away and within the slack, so it is kept; one at 760 is 460 away, and the shot goes
        // to 700.
        if (Util::isEqual(target, 0.0f) || Util::isOver(std::abs(target - point.x), range + kTargetSlack)) {
            target = point.x + ahead * range;
        }
        // The second shot lands 50 further on than the first would.
        if (impact == 1) target += ahead * kTargetSlack;
        point.x = target;
    }
    createMissile(m_skill->missile_id, point);
}

Vec2 ActionAttackFreyr::volleyPosition() {
    Vec2 point = m_owner->getPosition();
    if (m_appearanceNode) {
        point.x += m_volley.shots == 1 ? kFirstBoarShot : kLaterBoarShots;
    } else {
        const int spread = m_skill ? m_skill->missile_add_value : 0;
        const int draw = Util::getRandom(spread);
        // Half the spread is taken off to centre the shots on him: with a spread of 200, a draw of
        // 50 gives an offset of -50.
        point.x += static_cast<float>(draw) - static_cast<float>(spread) * 0.5f;
    }
    return point;
}

void ActionAttackFreyr::fireVolleyShot() {
    // His shots count from 1.
    ++m_volley.shots;
    createMissile(m_volley.missileId, volleyPosition());
}
