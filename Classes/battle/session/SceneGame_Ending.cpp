/*
 * Takes a decided battle to its result, and can set the battle up again in place. gameOver stops
 * the HUD's controls and the camera, then picks an ending by mode: stage and siege endings lead to
 * onEndGameOver, which breaks the cage, shows a dialogue or calls requestResult, while an arena
 * goes to onArenaResult. requestResult reports the outcome by mode, and the response methods act
 * on the replies, largely through the HUD. A restart clears first and rebuilds after, since both
 * steps work on the same managers.
 */
#include <array>

#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/Managers.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerMultiCastle.h"
#include "battle/units/Cage.h"
#include "battle/units/DamageManager.h"
#include "battle/units/DropItemManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/modes/BossStageTemplate.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace session;

namespace {

constexpr float kPauseAfterLostSiege = 1;
constexpr float kPauseBeforeArenaResult = 1.5f;
constexpr float kDamagePerWorldBossPoint = 10;

// From the right end of the field.
constexpr std::array kFinaleMeteors{Vec2{0, 0}, Vec2{35, -42}, Vec2{31, 57}, Vec2{9, -30}};

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

void playAllEndings(bool win) {
    characters().playAllVictoryAni(win);
    characters().playAllDieAction(win);
}

const RaidBossInfo* findAttackedRaidBoss() {
    GuildData* guild = guilds().getMyGuildData();
    return guild ? guild->getRaidBoss(guilds().GetAttackRaidBossIndex()) : nullptr;
}

void leaveBattle() {
    SceneManager::sharedSceneManager()->changePreScene();
}

}  // namespace

void SceneGame::gameOver() {
    log("[SceneGame::gameOver]");
    releaseTutorial();
    unschedule("music");
    disableScrollView();
    if (m_hud) {
        m_hud->setCannonState(CannonState::Stop);
        m_hud->enableAutoBattleMenu(false);
        m_hud->enableFastBattleMenu(false);
        m_hud->hideUndeadIndicator();
        m_hud->hideHumanIndicator();
    }
    DropItemManager::sharedDropItemManager()->delAll();
    releaseCaution();
    // Only the play steps move a shake, so one running now would leave the field where its last step put it.
    m_effects->endShake();

    const bool win = game().isWin();
    if (siege().isMultiMode()) {
        playSiegeEnding(win);
    } else if (arena().isArenaMode()) {
        playAllEndings(win);
        scheduleOnce("result", kPauseBeforeArenaResult, [this] { onArenaResult(); });
    } else {
        playStageEnding(win);
    }
    tellHud(&GameUILayer::runHideLayer);

    SoundManager* sound = SoundManager::getInstance();
    // A loss returns after its sound, so the towers, the buffs and the event manager stay as they
    // are until a restart clears them.
    if (!win) {
        sound->stopBgm();
        sound->playEffect(SoundId::Lose);
        return;
    }
    if (!siege().isMultiMode()) {
        sound->playEffect(SoundId::Victory);
        sound->playBgm(MusicId::Victory);
    }
    GameEventManager::getInstance()->releaseManager();
    towers().dieAllTowers();
    characters().delBuffAllHumanCharacters();
}

void SceneGame::playStageEnding(bool win) {
    const bool isMelee = stage().isStageModeTypeArena() || stage().isStageModeTypeDieAllMonsters();
    if (isMelee || stage().isStageModeTypeDestroyAllTower()) playAllEndings(win);

    // What has fallen decides where the camera goes: on a win the castle at the right end, on a
    // loss the tank at the left. With no ruin, in a melee or under a fixed camera, the ending goes
    // straight on. Over a hidden width of 768 the rush takes 0.5 s and its pause another 0.5 s, so
    // onEndGameOver comes after one second.
    const bool hasRuin = win ? m_castle && m_castle->isDie() : m_tank && m_tank->isDie();
    if (!hasRuin || isMelee || stage().isStageCameraTypeFix()) return onEndGameOver();
    rushCamera(win ? -getHiddenWidth() : 0, [this] { onEndGameOver(); });
}

void SceneGame::playSiegeEnding(bool win) {
    if (m_tank) m_tank->playTankAni(TankAniType::Stand);
    const auto end = [this] { onEndGameOver(); };
    if (!win) return runAction(act::after(kPauseAfterLostSiege, end));

    // Each delay counts from the step before it. The scroll starts at 0, the meteors fall at 0.5,
    // 1.0, 1.2 and 1.5 s, the ground bombs follow at 2.3 and onEndGameOver at 2.8.
    std::vector finale{act::after(0, [this] { onMultiEndScroll(); }), act::after(0.5f, [this] { onMultiEndMeteor1(); }),
                       act::after(0.5f, [this] { onMultiEndMeteor2(); }),
                       act::after(0.2f, [this] { onMultiEndMeteor3(); }),
                       act::after(0.3f, [this] { onMultiEndMeteor4(); })};
    finale.push_back(act::after(0.8f, [this] { onMultiEndGroundBomb(); }));
    finale.push_back(act::after(0.5f, end));
    if (m_groundLayer) m_groundLayer->runAction(act::sequence(std::move(finale)));
}

void SceneGame::onMultiEndScroll() {
    log("SceneGame::onMultiEndScroll");
    // The half second equals the wait before the first meteor, so the view has reached the right
    // end when it drops. setScrollViewOffsetX would also schedule onEndScroll, which brings the
    // buff icon back.
    if (m_scrollView) m_scrollView->setContentOffsetInDuration({-getHiddenWidth(), 0}, 0.5f);
}

void SceneGame::onMultiEndMeteor1() {
    dropFinaleMeteor(1);
}

void SceneGame::onMultiEndMeteor2() {
    dropFinaleMeteor(2);
}

void SceneGame::onMultiEndMeteor3() {
    dropFinaleMeteor(3);
}

void SceneGame::onMultiEndMeteor4() {
    dropFinaleMeteor(4);
}

void SceneGame::dropFinaleMeteor(int number) {
    log("SceneGame::onMultiEndMeteor{}", number);
    // The number counts from 1 and the table from 0, so meteor 2 takes {35, -42}. It has to stay
    // within 1 to 4.
    m_effects->playFinaleMeteor(kFinaleMeteors[number - 1]);
}

void SceneGame::onMultiEndGroundBomb() {
    log("SceneGame::onMultiEndGroundBomb");
    m_effects->playFinaleGroundBombs();
    if (auto* castle = static_cast<TowerMultiCastle*>(towers().getMultiCastle())) {
        castle->destroy();
        m_effects->playFinaleCastleBomb(castle->getPosition());
    }
    // In a siege the victory poses wait for this point, because gameOver does not call
    // playAllEndings there.
    characters().playAllVictoryAni(true);
}

void SceneGame::onEndGameOver() {
    log("[SceneGame::onEndGameOver]");
    removeAndClear(m_cameraFollowNode);
    // A stage that has stars was cleared before, so its dialogue counts as 0 and is passed over.
    // After a win with a cage, neither the dialogue nor the request happens here; a loss goes
    // straight to the request.
    const int dialogue = stage().getStarCount() > 0 ? 0 : stage().getStageClearDialogueID();
    if (game().isWin() && m_cage) {
        m_cage->playBreak();
    } else if (game().isWin() && dialogue > 0) {
        m_stageClearDialogue = true;
        showDialogue(dialogue);
    } else {
        requestResult();
    }
    removeMenuBuff();
}

void SceneGame::onArenaResult() {
    log("SceneGame::onArenaResult");
    if (arena().getFriendlyMatchMode()) return arena().createResult();
    arena().requestResult();
}

// The first mode that matches takes the result, so the order of the tests matters wherever two
// could hold at once. Big boss, day boss and guild raid need the record of the chosen boss for its
// id; without it there is nothing to report and the battle is left.
void SceneGame::requestResult() {
    log("[SceneGame::requestResult]");
    const bool win = game().isWin();
    const int gold = game().getGainGold();
    const TempleManager* temple = TempleManager::sharedInstance();

    if (siege().isMultiMode()) {
        const bool visiting = OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState();
        // Nothing is sent for a replay or a visit: the HUD shows the result directly.
        if (siege().isReplayMode() || visiting) return tellHud(&GameUILayer::createMultiResult);
        ReplayManager::sharedInstance()->setWin(win);
        network().requestWarfareResult(win, siege().getEnemyUUID());
    } else if (temple->isTempleMode()) {
        network().requestTempleResult(temple->getClassOnStage(), temple->getCurFloor(), win, gold);
    } else if (stage().isStageTypeBigBoss()) {
        const SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData();
        if (!boss) return leaveBattle();
        network().requestBigBossResult(boss->m_bossUuid, getBossDamage(), gold);
    } else if (stage().isStageTypeDayBoss()) {
        const DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
        if (!boss) return leaveBattle();
        network().requestDayBossResult(boss->getBossTemplateId(), win, getBossDamage(), gold);
    } else if (stage().isStageTypeWorldBoss()) {
        // Ten damage make a point and the cast drops the remainder: 1239 damage gives 123.9, sent
        // as 123.
        const float points = static_cast<float>(getBossDamage()) / kDamagePerWorldBossPoint;
        network().requestWorldBossResult(static_cast<int>(points), gold);
    } else if (stage().isStageTypeQuest()) {
        network().requestQuestResult(game().GetQuestId(), win, gold);
    } else if (guilds().isGuildRaidMode()) {
        const RaidBossInfo* boss = findAttackedRaidBoss();
        if (!boss) return leaveBattle();
        network().requestGuildRaidEnd(boss->m_bossUuid, getBossDamage(), gold);
    } else {
        tellHud(&GameUILayer::requestSingleResult);
    }
}

int SceneGame::getBossDamage() const {
    return m_hud ? static_cast<int>(m_hud->getBossAccrueDamage()) : 0;
}

void SceneGame::responseBigBossStart(int stageId) {
    if (!m_hud) return;
    const SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData();
    // A non-zero flag keeps the current stage. Otherwise the id leads to a boss stage and that to
    // a stage row; if either lookup fails, the stage also stays. A new row and its waves go in
    // before restartGame, so that the restart already finds them.
    const bool isRetry = boss && boss->m_flag != 0;
    const BossStageTemplate* bossStage = isRetry ? nullptr : templates().findBossStageTemplate(stageId);
    if (const StageTemplate* row = bossStage ? templates().findStageTemplate(bossStage->stage_id) : nullptr) {
        stage().initStage(row);
        WaveManager::sharedWaveManager()->reload(row->wave_id);
    }
    m_hud->restartGame();
    m_hud->enableAppearanceLayer();
}

void SceneGame::responseBigBossEnd(bool win, double curHp) {
    // The reply has the last word: its win replaces the one the battle decided, before the HUD
    // creates the result.
    game().setWin(win);
    if (SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData()) boss->m_curHp = curHp;
    tellHud(&GameUILayer::createBigBossResult);
}

void SceneGame::responseDayBossStart() {
    log("[SceneGame::responseDayBossStart]");
    const DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
    if (boss && boss->isRestart()) tellHud(&GameUILayer::restartGame);
}

void SceneGame::responseDayBossEnd(bool win, double damage, double respawnTime, double serverTime) {
    game().setWin(win);
    if (DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData()) {
        boss->setData(static_cast<double>(player().getBossAccrueDamage()), damage, respawnTime, serverTime);
    }
    tellHud(&GameUILayer::createDayBossResult);
}

// The world boss is never beaten: the fight's worth is its points.
void SceneGame::responseWorldBossStart(int playCount) {
    game().setWin(false);
    // A count equal to the limit still plays: with a limit of 3, a count of 3 restarts the battle,
    // while 4 is neither stored nor started.
    if (playCount > templates().globals().m_worldBossPlayCount) return;
    WorldBossManager::getInstance()->setWorldBossPlayCount(playCount);
    tellHud(&GameUILayer::restartGame);
}

void SceneGame::responseWorldBossEnd() {
    game().setWin(false);
    tellHud(&GameUILayer::createWorldBossResult);
}

void SceneGame::responseQuestRestart(const StageTemplate* row) {
    if (!m_hud || !row) return leaveBattle();
    m_hud->restartQuest(row->mode_type);
}

void SceneGame::restart() {
    log("[SceneGame::restart]");
    reset();
}

void SceneGame::reset() {
    log("[SceneGame::reset]");
    clearBattlefield(true);
    rebuildBattlefield();
}

void SceneGame::restartQuest() {
    clearBattlefield(false);
    rebuildBattlefield();
}

void SceneGame::clearBattlefield(bool whole) {
    // Inputs still waiting belong to the finished battle and would otherwise be left for the steps
    // of the new one.
    m_inputs.clear();
    m_stageClearDialogue = false;
    game().initInGame();
    // The tank and the castle are reset in place, since the characters' manager was given pointers
    // to them when they were made. The skill values come after the tank's reset, just as initTank
    // sets them after creating the tank.
    if (m_tank) m_tank->reset();
    game().initInGameTankSkillUseValue();
    if (m_castle) m_castle->reset();
    removeAndClear(m_cage);

    GameEventManager::getInstance()->releaseManager();
    WaveManager::sharedWaveManager()->restartWave();
    if (whole) arena().restartWave();
    towers().delAll();
    characters().delAll();
    DropItemManager::sharedDropItemManager()->delAll();
    MissileManager::sharedMissileManager()->delAll();
    if (whole) DamageManager::sharedInstance()->reset();
    m_effects->endShake();
}

void SceneGame::rebuildBattlefield() {
    // The width comes first, because the camera's start and the boss's place are measured from it.
    // The stage row may have changed since the last battle, as in responseBigBossStart, so the old
    // width cannot be kept.
    initScrollWidth();
    initScrollViewPos();
    initTower();
    initBoss();
    initReadyState();
    tellHud(&GameUILayer::reset);
    if (siege().isMultiMode()) return;
    tellHud(&GameUILayer::runShowLayer);
    tellHud(&GameUILayer::runActionGameStart);
}
