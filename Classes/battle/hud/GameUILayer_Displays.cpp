/*
 * Drives the battle HUD's top bars, price labels, unit guide and boss damage readouts. The
 * builders here drop their old node before adding a new one, so a restart can call them again
 * without leaving duplicates. The calls to the top displays, mana charge, numen button and boss
 * panels do nothing while their node is absent, so callers need not know which stage built what.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/BossDamagePanel.h"
#include "battle/hud/HealthBar.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/ManaCharge.h"
#include "battle/hud/NumenButton.h"
#include "battle/hud/TopDisplays.h"
#include "battle/hud/UnitGuide.h"
#include "battle/hud/WorldBossRewardGold.h"
#include "battle/session/SceneGame.h"

using namespace engine;
using namespace hud;

// initBattleMode comes last, when the new displays are already in m_topDisplays.
void GameUILayer::initTopHP() {
    log("[GameUILayer::initTopHP]");
    releaseTopHP();
    m_topDisplays = m_topLayer->addChild(make<TopDisplays>(*m_scene, m_tank));
    initBattleMode();
}

void GameUILayer::releaseTopHP() {
    removeAndClear(m_topDisplays);
}

void GameUILayer::refreshTopMyHP() {
    if (m_topDisplays) m_topDisplays->refreshMyHP(m_tank);
}

void GameUILayer::refreshTopEnemyHP() {
    if (m_topDisplays) m_topDisplays->refreshEnemyHP();
}

void GameUILayer::playTopMyHPLightEffect() {
    if (m_topDisplays) m_topDisplays->ownBar().flash();
}

// The enemy bar flashes just on stages with a stage boss, while the player's own bar has no such
// condition.
void GameUILayer::playTopEnemyHPLightEffect() {
    if (m_topDisplays && stage().hasStageBoss()) m_topDisplays->enemyBar().flash();
}

void GameUILayer::playActionTopMyHP() {
    if (m_topDisplays) m_topDisplays->ownBar().shake();
}

void GameUILayer::refreshGold() {
    if (m_topDisplays) m_topDisplays->refreshGold();
}

void GameUILayer::refreshDiamond() {
    if (m_topDisplays) m_topDisplays->refreshDiamond();
}

void GameUILayer::refreshChargeEnergy() {
    if (m_manaCharge) m_manaCharge->refreshPrice();
}

// Once the numen has been used its price no longer matters, so the label is left alone.
void GameUILayer::refreshNumenButton() {
    if (m_numen && !m_usedNumen) m_numen->refreshPrice();
}

void GameUILayer::ShowChatButton(bool shown) {
    if (m_topDisplays) m_topDisplays->showChatButton(shown);
}

void GameUILayer::updateUnitGuide(float dt) {
    if (m_unitRow && stage().isStageTypeSingle() && !player().isTutorial()) m_unitGuide->update(dt);
}

void GameUILayer::resetUnitGuide() {
    m_unitGuide->reset();
}

// The old panel goes before the stage check, so moving to a stage of another type leaves no panel
// behind.
void GameUILayer::initDamageUI() {
    removeDamageUI();
    if (stage().isStageTypeBigBoss() || stage().isStageTypeWorldBoss() || stage().isStageTypeDayBoss() ||
        isGuildRaid()) {
        m_bossDamage = addChild(make<BossDamagePanel>(), kPanelZ);
    }
}

void GameUILayer::updateDamageUI(float dt) {
    if (m_bossDamage) m_bossDamage->update(dt);
}

void GameUILayer::removeDamageUI() {
    removeAndClear(m_bossDamage);
}

void GameUILayer::createWorldBossRewardGold() {
    releaseWorldBossRewardGold();
    if (stage().isStageTypeWorldBoss()) m_worldBossGold = addChild(make<WorldBossRewardGold>(), kPanelZ);
}

void GameUILayer::updateWorldBossRewardGold(float dt) {
    if (m_worldBossGold) m_worldBossGold->update(dt);
}

void GameUILayer::releaseWorldBossRewardGold() {
    removeAndClear(m_worldBossGold);
}

// The total is read from the panel itself, so after removeDamageUI it is 0.
double GameUILayer::getBossAccrueDamage() const {
    return m_bossDamage ? m_bossDamage->getShownDamage() : 0;
}
