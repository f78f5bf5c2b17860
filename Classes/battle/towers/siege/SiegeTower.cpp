/*
 * Drives a tower made of several skeleton layers, with a crew, a barrel and a destruction
 * animation, and sends out its defending units. Outside a battle the garrison displays the deck.
 * In a siege, the deck is read into m_defenders at the start and released one record at a time by
 * a timer. Death hides all layers but the destruction, and the tower is deleted when that has
 * played out.
 */
#include "battle/towers/siege/SiegeTower.h"

#include "battle/actions/ActionBase.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

bool isSiege() {
    return MultiGameManager::sharedInstance()->isMultiMode();
}

const MultiEnemyInfo& defender() {
    const MultiGameManager& siege = *MultiGameManager::sharedInstance();
    // A replay takes the defender's decks and units from the recording, not from the current
    // enemy.
    return siege.isReplayMode() ? ReplayManager::sharedInstance()->getEnemyInfo() : siege.getEnemyInfo();
}

float getReleaseInterval(const CharacterTemplate* unit) {
    const auto& byClass = tower::templates().globals().m_multiTowerWave;
    // An unknown unit or a class outside the table gives 0, so no wait is added before the next
    // defender.
    return unit && unit->class_ >= 0 && unit->class_ < std::ssize(byClass) ? byClass[unit->class_] : 0;
}

}  // namespace

void SiegeTower::initCrew(RigAniNode* carrier, std::string_view crew, int crewZ) {
    // Without a carrier both parts sit at the tower's origin.
    const auto bone = [carrier](std::string_view name) { return carrier ? carrier->getBonePos(name) : Vec2{}; };
    m_barrel = addSkeleton(row().image_layer2, "", {.at = bone("shoot"), .z = 2});
    m_crew = addSkeleton(crew, {.at = bone("character"), .z = crewZ});
}

void SiegeTower::initDestruction(std::string_view name, int z) {
    m_destruction = addSkeleton(name, {.animation = "destroy", .loop = false, .z = z});
    // Made in advance but kept hidden until startDie.
    tower::setShown(m_destruction, false);
}

void SiegeTower::initDefenders() {
    const SceneType scene = SceneManager::sharedSceneManager()->getCurrentSceneType();
    // These two scenes show the deck as standing units. A siege keeps records instead, from which
    // units are made on release.
    if (scene == SceneType::MultiCommandCenter || scene == SceneType::Visit) {
        m_garrison.initUnitDeckData();
    } else if (isSiege()) {
        for (const std::string& uniqueId : defender().getTowerDecks(getID())) {
            if (const ItemDataUnit* unit = defender().getItemDataUnit(uniqueId)) m_defenders.emplace_back(unit);
        }
    }
    // The panel belongs to the player's own base, so it is left out on standby, when the garrison
    // shows the enemy's deck.
    if (scene == SceneType::MultiCommandCenter && !MultiGameManager::sharedInstance()->isStandby()) {
        m_garrison.initTowerInfo();
    }
}

void SiegeTower::releaseTower() {
    TowerBase::releaseTower();
    removeAndClear(m_skeleton);
    removeAndClear(m_base);
    removeAndClear(m_crew);
    removeAndClear(m_barrel);
    removeAndClear(m_destruction);
    // The garrison's units stand on another layer, and removing the tower's own parts doesn't
    // reach them.
    m_garrison.releaseUnitDeckData();
}

void SiegeTower::setColor(Color3 color) {
    TowerBase::setColor(color);
    // The body flashes with the rest, whatever the plain towers do with theirs.
    if (m_skeleton) m_skeleton->setColor(color);
    for (RigAniNode* layer : getLayers()) {
        if (layer) layer->setColor(color);
    }
}

void SiegeTower::update(float dt) {
    TowerBase::update(dt);
    // The base update may have marked the tower for deletion, and then nothing below should run.
    if (m_delete) return;
    for (RigAniNode* layer : getLayers()) {
        // Hidden layers stand still, so the destruction animation doesn't advance before startDie
        // shows it.
        if (layer && layer->isVisible()) layer->update(dt);
    }
    m_garrison.update(dt);
    if (!battlefield::isBattleScene()) return;

    if (tower::game().isPlaying() && m_crew && m_crew->getAniName() == "stand") m_crew->playAni("attack1", true);
    if (isEndAni()) playAni("stand", true);
    if (canFight()) {
        checkImpactTime(dt);
        updateAim(dt);
    }
    checkEndAni_destroy();
    // The release timer doesn't run in frames where mayRelease refuses.
    if (isSiege() && mayRelease(dt)) updateMultiWave(dt);
}

void SiegeTower::checkEndAni_destroy() {
    // A tower without a destruction layer has nothing to wait for and goes at once.
    if (m_die && (!m_destruction || m_destruction->isEndAni())) setDelete(true);
}

void SiegeTower::startDie() {
    tower::setShown(m_skeleton, false);
    for (RigAniNode* layer : getLayers()) tower::setShown(layer, layer == m_destruction);
    // Starts the animation from the call that shows it, as checkEndAni_destroy waits for its end.
    if (m_destruction) m_destruction->playAni("destroy", false);
}

void SiegeTower::updateMultiWave(float dt) {
    // The index is tested first, so the timer rests once all defenders are out.
    if (m_nextDefender >= m_defenders.size() || !timers::countDownToZero(m_releaseTimer, dt)) return;
    const UnitRecord& record = m_defenders[m_nextDefender++];
    release(record);
    if (isPlaying("stand")) playAni("attack1", false);
    // The wait depends on the class of the unit just released, not of the next one.
    m_releaseTimer = getReleaseInterval(tower::templates().findCharacterTemplate(record->m_templateId));
}

void SiegeTower::release(const UnitRecord& record) const {
    const CharacterTemplate* unit = tower::templates().findCharacterTemplate(record->m_templateId);
    // With a spawn_num of 3 and a spawn_per_time of 0.5, one unit comes now and two are reserved
    // at 0.5 and 1. An unknown template counts as 1, so the loop that reads the template is not
    // entered.
    const int count = unit ? unit->spawn_num : 1;
    if (count > 0) releaseFirst(record, unit);
    for (int i = 1; i < count; ++i) {
        tower::units().addSpawnReserve({.delay = unit->spawn_per_time * static_cast<float>(i),
                                        .templateId = record->m_templateId,
                                        .level = record->m_level,
                                        .humanTeam = false,
                                        .record = record,
                                        .x = getPositionX()});
    }
}

void SiegeTower::releaseFirst(const UnitRecord& record, const CharacterTemplate* unit) const {
    const bool snow = unit && unit->isSnowSeries();
    if (snow) {
        const SkillTemplate* skill = tower::templates().findSkillTemplate(unit->skill_appearance);
        // A snow unit without its skill is not released at all, not even on foot.
        if (!skill) return;
        // With the attackers near, a snow unit drops on them out of the sky.
        if (Util::isBelow(UtilGame::getDistanceFirstTarget(false, getPosition()), skill->distance)) {
            // The unit that falls comes from the skill's summon_wave_id, not from the record's
            // template, but takes its level and data from the record.
            CharacterBase* falling = tower::units().createCharacter(
                {.templateId = skill->summon_wave_id, .level = record->m_level, .humanTeam = false});
            if (!falling) return;
            falling->setItemDataUnit(record);
            // Tells the target search that the arrow tower is asking.
            const bool secondOffset = m_deck == DeckType::DefenceArrowTower;
            falling->setPosition(UtilGame::getSkillAutoTargetPosX(skill, false, secondOffset), tower::kCeilingY);
            return;
        }
    }
    // Reached by ordinary units, and by snow units whose target is not yet near enough.
    CharacterBase* walking = tower::units().createUndead(record->m_templateId, record->m_level, record);
    if (!walking) return;
    walking->setPositionX(getPositionX());
    ActionBase* action = walking->getNowAction();
    // The action already exists when the unit is moved to the tower, so its start is set again
    // from the new position. Snow units are left as they are.
    if (action && !snow) action->setStartPos(walking->getPosition());
}
