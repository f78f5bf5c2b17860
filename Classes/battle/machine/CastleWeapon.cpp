/*
 * Chooses what a castle fights with and gives all such weapons their common ground. The stage's
 * castle type selects either the cannon or one of the guardian figures, and each is built on the
 * same castle, look and stage. The base constructor looks up the skill and then that skill's
 * missile. Derived weapons ask `mayAct` whether they may act and fire through `createMissile`,
 * which marks every shot as the enemy's.
 */
#include "battle/machine/CastleWeapon.h"

#include "battle/machine/CastleCannon.h"
#include "battle/machine/CastleGuardians.h"
#include "battle/machine/CastleLook.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "engine/core/Log.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

std::unique_ptr<CastleWeapon> CastleWeapon::create(const UndeadPortal& castle, CastleLook& look,
                                                   const StageTemplate& stage) {
    // The cast accepts any number. A portal's type, such as 101, matches no case and falls through
    // to the null return.
    switch (CastleType{stage.castle_type}) {
        case CastleType::Midgard:
        case CastleType::Nidavellir:
        case CastleType::Muspellheim: return CastleCannon::create(castle, look, stage);
        case CastleType::Alfheim: return std::make_unique<AlfheimGuardian>(castle, look, stage);
        case CastleType::Svartalfheim: return std::make_unique<SvartalfheimGuardian>(castle, look, stage);
        case CastleType::Jotunheim: return std::make_unique<JotunheimGuardian>(castle, look, stage);
        case CastleType::Vanaheim: return std::make_unique<VanaheimGuardian>(castle, look, stage);
        case CastleType::Niflheim: return std::make_unique<NiflheimGuardian>(castle, look, stage);
        case CastleType::Asgard: return std::make_unique<AsgardGuardian>(castle, look, stage);
    }
    return nullptr;
}

CastleWeapon::CastleWeapon(const UndeadPortal& castle, const StageTemplate& stage)
    : m_castle(castle),
      m_skillTemplate(TemplateManager::sharedTemplateManager()->findSkillTemplate(stage.skill_id)),
      m_skillCooltime(stage.skill_cooltime),
      m_skillCooltimeLeft(stage.skill_cooltime) {
    // A stage may leave its castle without a skill. Both templates then stay null, and `mayAct`
    // answers false for good.
    if (!m_skillTemplate) return;
    m_missileTemplate = TemplateManager::sharedTemplateManager()->findMissileTemplate(m_skillTemplate->missile_id);
    check(m_missileTemplate, "미사일 템플릿 없으면 절대 안된다.!!");
}

bool CastleWeapon::mayAct() const {
    return m_skillTemplate && !m_castle.isDie() && GameManager::sharedGameManager()->isPlaying();
}

MissileBase* CastleWeapon::createMissile(const MissileTemplate* missile, Vec2 position, int z) {
    // Leaves before anything is drawn, so a missing row does not move the shared generator on.
    if (!missile) return nullptr;
    MissileOwnerData owner;
    owner.ownerType = MissileOwnerType::Tower;
    owner.grade = kGrade;
    owner.humanTeam = false;
    owner.critical = missile->isCritical(1);
    owner.damage.attackPower = missile->calculateFinalAttackPower(1, 0);
    return MissileManager::sharedMissileManager()->createMissile(missile, owner, position, false, z);
}
