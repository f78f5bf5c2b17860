/*
 * Runs the player's machine controls: the cannon gauge, the active skill on it, the two top skills
 * and the numen call. A tap checks that its button is usable, disables it or takes payment, and
 * then queues an input event or summons the numen. The per-frame updates turn the cannon and bring
 * cooled skills back once they can be paid for. Top skills are numbered from 1, while the arrays
 * and use values behind them count from 0. The gauge must exist before the active skill button,
 * which is its child.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/hud/CannonGauge.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/NumenButton.h"
#include "battle/hud/OffscreenIndicator.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "templates/CharacterTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr Vec2 kCannonPlace{32, 215};
// Indexed by button number minus one. The tap handlers reuse these places for the light effect, so
// button and effect move together.
constexpr std::array kTopSkillPlaces{Vec2{32, 156}, Vec2{32, 108}};
constexpr Color3 kEnergyCostColor{20, 216, 251};

// The cannon's limits
constexpr float kHighestAngle = -30;
// Angles grow as the cannon turns down, so the highest position has the smallest number.
constexpr float kLowestAngle = 50;
constexpr float kLowestDwarfAngle = 52;

constexpr float kNumenCastleGap = 45;
constexpr float kNextLessonDelay = 1.5f;

// The values are those of autotarget_type in the skill templates. Any other value, 0 included,
// matches no case in aim.
enum class AutoTarget { OwnFront = 1, EnemyFront = 2, EnemyGroundFront = 3 };

// Gives the x where a skill lands: the front of the chosen side plus the template's own shift, so
// a front at 700 with a shift of -40 gives 660. A null skill counts as type 0 and lands at the
// centre of the screen, without a shift.
float aim(const SkillTemplate* skill, const SceneGame& scene) {
    switch (AutoTarget{skill ? skill->autotarget_type : 0}) {
        case AutoTarget::OwnFront: return UtilGame::getFirstHumanTargetX(false, false) + skill->autotarget_x_pos;
        case AutoTarget::EnemyFront:
            return UtilGame::getFirstUndeadTargetX(false, false, false) + skill->autotarget_x_pos;
        case AutoTarget::EnemyGroundFront:
            return UtilGame::getFirstUndeadTargetX(true, false, false) + skill->autotarget_x_pos;
    }
    return scene.getScrollViewScreenCenterX();
}

// Button 0 stands for the active skill and 1 and 2 for the top skills, so the three slots must
// stay consecutive from kActive on.
int slotOf(int topButton) {
    return TankSkill::kActive + topButton;
}

// The use value is counted in cells, so a value of 3 costs three times kEnergyPerCell.
int energyCost(int topButton) {
    return UtilGame::getTankSkillUseValue(topButton - 1) * kEnergyPerCell;
}

}  // namespace

// Arena rules and replays get no gauge, and this call builds no indicators for them either. The
// release comes before that check, so an old gauge goes in any case.
void GameUILayer::initCannonFrame() {
    releaseCannonFrame();
    if (hasArenaRules() || isReplay()) return;

    m_cannonGauge = m_leftLayer->addChild(make<CannonGauge>(), 3);
    m_cannonGauge->setPosition(kCannonPlace);
    initTankActiveSkill();
    initUndeadIndicator();
    initHumanIndicator();
}

// The active skill button is a child of the gauge and goes with it. Its pointer is just cleared
// here, since removing it again would touch a node that is already gone.
void GameUILayer::releaseCannonFrame() {
    removeAndClear(m_cannonGauge);
    m_activeSkill = nullptr;
}

void GameUILayer::initTankActiveSkill() {
    releaseTankActiveSkill();
    if (!m_tank || !m_cannonGauge) return;
    // Without the skill a plain picture fills the place and m_activeSkill stays null, which turns
    // the other active skill methods into no-ops.
    if (m_tank->isEnableSkill(TankSkill::kActive)) {
        m_activeSkill = m_cannonGauge->addChild(make<SkillButton>(
            kit::uiFile(m_tank->getSkillIconName(TankSkill::kActive)), [this] { onTankActiveSkill(); }));
    } else {
        kit::image(m_cannonGauge, "ui_nonpack/b_skill_disabled.png");
    }
}

void GameUILayer::releaseTankActiveSkill() {
    removeAndClear(m_activeSkill);
}

void GameUILayer::setReservedCannonState(CannonState state, bool force) {
    if (force || state != m_cannonState) m_cannonState = state;
}

void GameUILayer::refreshCannonNeedle() {
    if (m_cannonGauge) m_cannonGauge->setAngle(game().getCannonAngle());
}

// The reserved state holds until it is changed, so the cannon keeps turning frame after frame. The
// session's angle changes first, and the gauge and the tank then take their angle from it.
void GameUILayer::updateCannonControl(float dt) {
    if (!m_tank) return;
    if (m_cannonState == CannonState::Up) {
        game().rotateCannonUp(dt);
        updateCannonUp(dt);
    } else if (m_cannonState == CannonState::Down) {
        game().rotateCannonDown(dt);
        updateCannonDown(dt);
    }
}

void GameUILayer::updateCannonUp(float dt) {
    const float angle = game().getCannonAngle();
    // The second argument turns true when the cannon is past its limit, for instance at -31
    // against -30.
    if (m_cannonGauge) m_cannonGauge->turnTo(angle, Util::isBelow(angle, kHighestAngle), dt);
    if (m_tank) m_tank->rotateCannon(angle);
}

void GameUILayer::updateCannonDown(float dt) {
    const float angle = game().getCannonAngle();
    // A dwarf tank may turn two units lower: 51 is past the limit for other tanks but still within
    // its own.
    const float lowest = m_tank && m_tank->getType() == TankKind::Dwarf ? kLowestDwarfAngle : kLowestAngle;
    if (m_cannonGauge) m_cannonGauge->turnTo(angle, Util::isAbove(angle, lowest), dt);
    if (m_tank) m_tank->rotateCannon(angle);
}

// Builds the top skill buttons, then the numen button, and then sets captions and readiness.
// Outside the tutorial initTankSkillCooltime must run last, because refreshTankSkill may just have
// enabled the buttons that have to start out disabled.
void GameUILayer::initTankTopSkill() {
    releaseTankTopSkill();
    if (isReplay() || !m_tank) return;

    constexpr std::array kHandlers{&GameUILayer::onTankTopSkill1, &GameUILayer::onTankTopSkill2};
    for (int button : {1, 2}) {
        // A skipped skill leaves its entry null, and topSkill then reports no button for it.
        if (!m_tank->isEnableSkill(slotOf(button))) continue;
        // The handler is picked now and stored by value in the callback, so the tap does not
        // depend on the loop variable.
        auto* skill = make<SkillButton>(kit::uiFile(m_tank->getSkillIconName(slotOf(button))),
                                        [this, onTap = kHandlers[button - 1]] { (this->*onTap)(); });
        skill->setPosition(kTopSkillPlaces[button - 1]);
        m_topSkills[button - 1] = m_leftLayer->addChild(skill, -button);
    }
    // In a tutorial the buttons stay as they were made: no captions, no starting cooldown and no
    // numen button from here.
    if (player().isTutorial()) return;

    initNumenButton();
    refreshTankSkill();
    refreshTankTopSkillCount();
    initTankSkillCooltime();
}

void GameUILayer::releaseTankTopSkill() {
    for (SkillButton*& skill : m_topSkills) removeAndClear(skill);
}

void GameUILayer::initTankSkillCooltime() {
    disableTankActiveSkillBtn();
    for (int button : {1, 2}) disableTankTopSkillBtn(button);
}

void GameUILayer::onTankTopSkill1() {
    if (!isEnableTankTopSkill(1)) return;
    kit::playClick();
    doTankTopSkill(1);
    m_scene->effects().playButtonLightEffect(kTopSkillPlaces[0]);
}

void GameUILayer::onTankTopSkill2() {
    if (!isEnableTankTopSkill(2)) return;
    kit::playClick();
    doTankTopSkill(2);
    m_scene->effects().playButtonLightEffect(kTopSkillPlaces[1]);
}

// The one lookup behind the numbered methods, which lets the numen button share them with the two
// top skills. Any other number gives null, so callers test the result.
SkillButton* GameUILayer::topSkill(int button) const {
    if (button == kNumenButton) return m_numen;
    return button == 1 || button == 2 ? m_topSkills[button - 1] : nullptr;
}

// Energy stages show the fixed price of a use, count stages the uses that are left. On other
// stages the caption is not touched.
void GameUILayer::refreshTankTopSkillCount() {
    for (int button : {1, 2}) {
        SkillButton* skill = topSkill(button);
        if (skill && stage().isStageTankSkillTypeEnergy()) {
            skill->setCaption(fmt::format("x{}", energyCost(button)), kEnergyCostColor);
        } else if (skill && stage().isStageTankSkillTypeCount()) {
            skill->setCaption(fmt::format("x{}", game().getCurTankSkillUseValue(button - 1)), palette::kWhite);
        }
    }
}

// Enables each button that shows no progress. A numen already used is passed over, or this would
// switch its button on again.
void GameUILayer::refreshTankSkill() {
    for (int button : {1, 2, kNumenButton}) {
        if (button == kNumenButton && m_usedNumen) continue;
        if (topSkill(button) && !isTankTopSkillCooltime(button)) enableTankTopSkillBtn(button);
    }
}

// Handles just the buttons whose progress is visible; finishCooling is the way out of that state
// here. Button 0 is the active skill, which topSkill does not know, so it is picked separately.
void GameUILayer::updateTankSkill(float) {
    if (!m_tank || player().isTutorial()) return;
    for (int button : {0, 1, 2}) {
        SkillButton* skill = button == 0 ? m_activeSkill : topSkill(button);
        if (!skill || !skill->isProgressVisible()) continue;
        if (m_tank->isCooltimeSkill(slotOf(button))) {
            // The share is what remains of the cooldown: a quarter done gives 1 - 0.25 = 0.75.
            skill->setShare(1 - m_tank->getTopSkillCooltimePercentage(slotOf(button)));
        } else if (button == 0 || canPayTopSkill(button)) {
            skill->finishCooling();
        } else {
            // Cooled down but not affordable: the share is held at 1 and the button is checked
            // again on the next update, until canPayTopSkill agrees.
            skill->setShare(1);
        }
    }
}

// Count stages need at least one use left and energy stages enough energy for the price. A stage
// of neither type charges nothing, so the answer is true.
bool GameUILayer::canPayTopSkill(int button) const {
    if (stage().isStageTankSkillTypeCount()) return game().getCurTankSkillUseValue(button - 1) > 0;
    return !stage().isStageTankSkillTypeEnergy() ||
           Util::isAbove(energy(m_tank), static_cast<double>(energyCost(button)));
}

void GameUILayer::onTankActiveSkill() {
    if (!m_tank || !isEnableTankActiveSkill()) return;
    disableTankActiveSkillBtn();
    // The skill is not fired here. The tap goes into the scene's input event data, as the top
    // skills do.
    m_scene->addInputEventData(InputEventType::TankActiveSkill);
    if (player().isTutorial()) {
        endTeaching();
        // The next lesson waits 1.5 seconds, which leaves the skill time on screen.
        scheduleOnce(kNextLessonDelay, [this] { onTutorialSkill1(); });
        m_scene->processTutorialAutoScroll();
    }
    m_scene->effects().playButtonLightEffect(kCannonPlace);
    if (m_tank->isRusalka()) {
        SoundManager::getInstance()->playEffect("effect_tank_shoot_cannon.wav", true);
    } else {
        SoundManager::getInstance()->playEffect(SoundId::TankSkillActive);
    }
}

// Shared path for the numbered buttons. The numen branches off at once, and its payment lies in
// onNumen, not here. For a top skill the target x is fixed at this moment and travels with the
// input event.
void GameUILayer::doTankTopSkill(int button) {
    if (button == kNumenButton) return callNumen();

    const bool first = button == 1;
    const float x =
        aim(first ? UtilGame::getHumanTankTopSkillTemplate1() : UtilGame::getHumanTankTopSkillTemplate2(), *m_scene);
    disableTankTopSkillBtn(button);
    if (stage().isStageTankSkillTypeEnergy()) {
        spendEnergy(m_tank, energyCost(button));
    } else if (stage().isStageTankSkillTypeCount()) {
        // The count drops before the captions are rewritten, so a button showing x3 goes to x2
        // with this tap.
        game().minuseTankSkillUseCount(button - 1);
        refreshTankTopSkillCount();
    }
    m_scene->addInputEventData(first ? InputEventType::TopSkill1 : InputEventType::TopSkill2, 0, x);

    if (player().isTutorial()) {
        endTeaching();
        // The first skill leads to the second lesson after a delay, while the second moves the
        // tutorial sequence on at once.
        if (first) {
            scheduleOnce(kNextLessonDelay, [this] { onTutorialSkill2(); });
        } else {
            m_scene->processTutorialSequence();
        }
    }
    // Paying may have changed what the other buttons can do, so they are gone over again at the
    // end.
    refreshTankSkill();
}

// Goes by the cooling state, whereas isEnableTankTopSkill asks whether the button itself is
// enabled.
bool GameUILayer::isEnableTankActiveSkill() const {
    return m_activeSkill && !m_activeSkill->isCooling();
}

void GameUILayer::enableTankActiveSkillBtn() {
    if (m_activeSkill) m_activeSkill->setReady(true);
}

void GameUILayer::setVisibleTankActiveProgress(bool visible) {
    if (m_activeSkill) m_activeSkill->setProgressVisible(visible);
}

bool GameUILayer::isVisibleTankActiveProgress() const {
    return m_activeSkill && m_activeSkill->isProgressVisible();
}

void GameUILayer::selectedTankActiveSkillBtn() {
    if (m_activeSkill) m_activeSkill->button().setHighlighted(true);
}

void GameUILayer::unselectedTankActiveSkillBtn() {
    if (m_activeSkill) m_activeSkill->button().setHighlighted(false);
}

void GameUILayer::disableTankActiveSkillBtn() {
    if (m_activeSkill) m_activeSkill->setReady(false);
}

void GameUILayer::selectedTankTopSkillBtn(int button) {
    if (SkillButton* skill = topSkill(button)) skill->button().setHighlighted(true);
}

void GameUILayer::unselectedTankTopSkillBtn(int button) {
    if (SkillButton* skill = topSkill(button)) skill->button().setHighlighted(false);
}

void GameUILayer::enableTankTopSkillBtn(int button) {
    if (SkillButton* skill = topSkill(button)) skill->setReady(true);
}

void GameUILayer::disableTankTopSkillBtn(int button) {
    if (SkillButton* skill = topSkill(button)) skill->setReady(false);
}

bool GameUILayer::isEnableTankTopSkill(int button) const {
    const SkillButton* skill = topSkill(button);
    return skill && skill->button().isEnabled();
}

// Visible progress is what counts as cooldown here, not the tank's own timer. Hiding it through
// setVisibleTankTopSkillProgress therefore lets refreshTankSkill enable the button.
bool GameUILayer::isTankTopSkillCooltime(int button) const {
    const SkillButton* skill = topSkill(button);
    return skill && skill->isProgressVisible();
}

void GameUILayer::setVisibleTankTopSkillProgress(int button, bool visible) {
    if (SkillButton* skill = topSkill(button)) skill->setProgressVisible(visible);
}

void GameUILayer::enableNumenButton() {
    enableTankTopSkillBtn(kNumenButton);
}

bool GameUILayer::isNumenSkillCooltime() const {
    return isTankTopSkillCooltime(kNumenButton);
}

void GameUILayer::initNumenButton() {
    log("[GameUILayer::initNumenButton]");
    releaseNumenButton();
    // The tutorial offers a numen even when the player has none selected. The stage still has to
    // permit one.
    const bool hasNumen = player().isTutorial() || ItemDataManager::sharedItemDataManager()->getSelectedNumenItemData();
    if (stage().isStageUsableNumen() && hasNumen)
        m_numen = m_bottomLayer->addChild(make<NumenButton>([this] { onNumen(); }), 1);
}

void GameUILayer::releaseNumenButton() {
    removeAndClear(m_numen);
}

void GameUILayer::updateNumenSkill(float dt) {
    if (m_numen && !m_usedNumen) m_numen->update(dt);
}

void GameUILayer::runActionHideNumenSkill() {
    log("[GameUILayer::runActionHideNumenSkill]");
    runActionHideTopNode(m_numen, false);
}

void GameUILayer::onNumen() {
    if (!game().isPlaying() || m_usedNumen) return;
    log("[GameUILayer::onNumen]");
    kit::playClick();
    // A failed payment ends the tap before anything has been summoned, logged or marked as used.
    if (!m_numen->pay()) return;
    refreshDiamond();
    refreshNumenButton();
    callNumen();
    game().addLogNumenCount();
    // Set at the end because refreshNumenButton above does nothing once the flag is up. From then
    // on further taps, price refreshes and updates are skipped.
    m_usedNumen = true;
}

// Summons the numen at the spot where its boss counterpart's appearance skill would aim. The
// lookup runs from numen type to boss type, boss id, template and skill, and if the template is
// missing the screen centre is used.
void GameUILayer::callNumen() {
    const TemplateManager& templates = *TemplateManager::sharedTemplateManager();
    const int type = game().getNumenType();
    const CharacterTemplate* god = templates.findCharacterTemplate(
        templates.getCharacterBossIDByBossType(UtilGame::convertNumenTypeToBossType(type)));
    float x = aim(god ? templates.findSkillTemplate(god->skill_appearance) : nullptr, *m_scene);
    // Keeps the numen at least 45 in front of the enemy castle. With the castle's front at 900, an
    // aim of 1000 becomes 855 and an aim of 600 stays.
    if (const UndeadPortal* castle = m_scene->getUndeadPortal()) x = std::min(x, castle->getFrontX() - kNumenCastleGap);
    CharacterBase* numen = CharacterManager::sharedCharacterManager()->createNumen(templates.getCharacterNumenID(type),
                                                                                   1, {x, battlefield::kGroundY}, true);
    // The tutorial keeps the button in place but disabled and moves its sequence on, while a
    // normal battle hides it and refreshes the skill buttons.
    if (player().isTutorial()) {
        if (numen) numen->setSuper(true);
        disableTankTopSkillBtn(kNumenButton);
        endTeaching();
        m_scene->processTutorialSequence();
    } else {
        runActionHideNumenSkill();
        refreshTankSkill();
    }
}
