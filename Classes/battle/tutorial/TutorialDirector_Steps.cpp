// What each step of a tutorial does. A step that addresses something that is not there does nothing.
#include <algorithm>
#include <array>
#include <string_view>

#include "battle/Battlefield.h"
#include "battle/actions/ActionTutorialWarlord.h"
#include "battle/actions/ActionsManager.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/tutorial/TutorialDirector.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/NumenTemplate.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using enum TutorialSequenceType;

namespace {

constexpr int kDeckSlots = 7;
constexpr int kBuffIconZ = 31;
constexpr float kPanelsSlideTime = 1.5f;

enum class AutoTarget { FirstHuman = 1, FirstUndead = 2, FirstUndeadOnGround = 3 };

/// A step's three values, each as whatever the step takes it for.
struct Value {
    // The text id is built from whole, so whole must stay declared before text: members are
    // initialised in the order of their declaration. The fraction is cut off for whole, so 3.9
    // becomes 3, but real keeps it.
    explicit Value(double value) : real(static_cast<float>(value)), whole(static_cast<int>(value)), text{whole} {}

    /// A character's id, where 1 to 7 stand for the party's unit in that slot.
    int unit() const {
        // Numbers outside 1 to 7 are taken as character ids already. A slot without a unit gives
        // back its own number, so 5 with slot 5 empty is looked up as character 5.
        if (whole < 1 || whole > kDeckSlots) return whole;
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(whole);
        return owned ? owned->m_templateId : whole;
    }

    float real;
    int whole;
    TextId text;
};

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

// Where a boss makes its entrance, taken from its appearance skill: the x of the target that the
// skill aims at plus the skill's offset. With the first human at 500 and an offset of 120, the
// boss appears at 620. Without such a skill it appears at 0.
float appearanceX(const CharacterTemplate& boss) {
    const SkillTemplate* skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(boss.skill_appearance);
    if (!skill) return 0;

    const auto offset = static_cast<float>(skill->autotarget_x_pos);
    switch (AutoTarget{skill->autotarget_type}) {
        case AutoTarget::FirstHuman: return UtilGame::getFirstHumanTargetX(false, false) + offset;
        case AutoTarget::FirstUndead: return UtilGame::getFirstUndeadTargetX(false, false, false) + offset;
        case AutoTarget::FirstUndeadOnGround: return UtilGame::getFirstUndeadTargetX(true, false, false) + offset;
    }
    // For any other target type the offset stands alone, as a position on the field.
    return offset;
}

// The boss arrives at level 1 and is made invincible before it plays its entrance. No step for a
// single boss takes that back; NotSuperUndeadTeam addresses the undead as a whole.
void processTutorialSpawnBoss(int templateId) {
    CharacterBase* boss = units().createUndead(templateId, 1);
    if (!boss) return;
    boss->setSuper(true);
    boss->setPositionX(appearanceX(boss->row()));
    boss->playAction(ActionType::Attack, ActionArgument::kAppearance);
    // A boss that is already registered, say by a setup row, keeps its place.
    if (StageManager::getInstance()->isStageModeTypeBoss() && !units().getBossCharacter())
        units().setBossCharacter(boss);
}

// The percentage is of the unit's full hit points, not of what it has left: 20 takes 50 from a
// unit with a maximum of 250, however wounded it is.
void processTutorialMinusHP(int templateId, int percent) {
    CharacterBase* unit = units().findCharacterByID(templateId);
    if (!unit) return;
    // The hundredth is taken first, in doubles, so a share can fall one short: 29 hit points at 100% deal 28.
    const auto hundredth = static_cast<float>(static_cast<int>(unit->getHPMax())) / 100.0;
    const int damage = static_cast<int>(hundredth * percent);
    unit->minusHP(damage, false, true);
    log("[SceneGame::processTutorialMinusHP] hpMinus : {}, hpCur : {}", damage, static_cast<int>(unit->getHP()));
}

void playTowerStep(TutorialSequenceType type, int templateId) {
    TowerBase* tower = TowerManager::sharedTowerManager()->findTowerByID(templateId);
    if (!tower) return;
    if (type == DestroyTower) {
        // A fallen tower may still be listed, waiting for its removal; felled again, a bomb would blast twice.
        if (!tower->isDie()) tower->doDie();
        return;
    }
    // Expects one of the two attack steps here: ResumeTowerAttack turns the attack on,
    // StopTowerAttack turns it off.
    tower->setAttack(type == ResumeTowerAttack);
}

// Pairs a step with its name in the logs. Names may repeat, as for the steps that move the camera,
// so the lookup goes from type to name and not back.
struct StepName {
    TutorialSequenceType type;
    std::string_view name;
};

// The handler of each step, by the name the logs know it by.
constexpr std::array kStepNames{
    StepName{ScrollToStart, "processTutorialMoveScroll"},
    StepName{ScrollTo, "processTutorialMoveScroll"},
    StepName{FadeIn, "processTutorialFadeIn"},
    StepName{FadeOut, "processTutorialFadeOut"},
    StepName{Delay, "processTutorialDelay"},
    StepName{AutoScroll, "processTutorialAutoScroll"},
    StepName{ScrollBack, "processTutorialMoveScroll"},
    StepName{LockScroll, "processTutorialLockScroll"},
    StepName{FlashBorderLine, "processTutorialDLine"},
    StepName{SpawnWarlord, "processTutorialSpawnWarlord"},
    StepName{MoveWarlord, "processTutorialMoveWarlord"},
    StepName{AniWarlord, "processTutorialAniWarlord"},
    StepName{SuperWarlord, "processTutorialSuperWarlord"},
    StepName{NotSuperWarlord, "processTutorialSuperWarlord"},
    StepName{BattleWarlord, "processTutorialBattleWarlord"},
    StepName{SpawnTank, "processTutorialSpawnTank"},
    StepName{MoveTank, "processTutorialMoveTank"},
    StepName{SuperTank, "processTutorialSuperTank"},
    StepName{NotSuperTank, "processTutorialSuperTank"},
    StepName{SpawnBoss, "processTutorialSpawnBoss"},
    StepName{StandHumanTeam, "processTutorialStandHumanTeam"},
    StepName{BattleHumanTeam, "processTutorialBattleHumanTeam"},
    StepName{MoveNpc, "processTutorialMoveNpc"},
    StepName{StandNpc, "processTutorialStandNpc"},
    StepName{Wave, "processTutorialWave"},
    StepName{StandUndeadTeam, "processTutorialStandUndeadTeam"},
    StepName{BattleUndeadTeam, "processTutorialBattleUndeadTeam"},
    StepName{PauseWave, "processTutorialPauseWave"},
    StepName{StartWave, "processTutorialStartWave"},
    StepName{Dialogue, "processTutorialDialogue"},
    StepName{SpeechBubble, "processTutorialSpeechBubble"},
    StepName{ShowUnitButtons, "processTutorialShowUIUnitButton"},
    StepName{HideUnitButtons, "processTutorialHideUIUnitButton"},
    StepName{ShowUnitButton3, "processTutorialShowUIUnitButton"},
    StepName{ShowUnitButton4, "processTutorialShowUIUnitButton"},
    StepName{ShowUnitButton5, "processTutorialShowUIUnitButton"},
    StepName{ShowUnitButton6, "processTutorialShowUIUnitButton"},
    StepName{ShowUnitButton7, "processTutorialShowUIUnitButton"},
    StepName{ShowUnitButton2, "processTutorialShowUIUnitButton"},
    StepName{ShowTankSkill, "processTutorialShowUITankSkill"},
    StepName{HideTankSkill, "processTutorialHideUITankSkill"},
    StepName{ShowNumenSkill, "processTutorialShowUINumenSkill"},
    StepName{HideNumenSkill, "processTutorialHideUINumenSkill"},
    StepName{DieUnit, "processTutorialDieUnit"},
    StepName{GameSpeed, "processTutorialGameSpeed"},
    StepName{ForceKnockback, "processTutorialForceKnockback"},
    StepName{ForceSkill, "processTutorialForceSkill"},
    StepName{Title, "processTutorialTitle"},
    StepName{ForceAni, "processTutorialForceAni"},
    StepName{ForceAniFever, "processTutorialForceAniFever"},
    StepName{DialogueSound, "processTutorialDialogueSound"},
    StepName{GameStart, "processTutorialGameStart"},
    StepName{MinusHP, "processTutorialMinusHP"},
    StepName{StopTowerAttack, "processTutorialStopTowerAttack"},
    StepName{ResumeTowerAttack, "processTutorialResumeTowerAttack"},
    StepName{DestroyTower, "processTutorialDestroyTower"},
};

// These five are logged by the name of their step alone.
constexpr std::array kBareStepNames{
    StepName{SuperHumanTeam, "TutorialSequenceTypeSuperHumanTeam"},
    StepName{NotSuperHumanTeam, "TutorialSequenceTypeNotSuperHumanTeam"},
    StepName{SuperUndeadTeam, "TutorialSequenceTypeSuperUndeadTeam"},
    StepName{NotSuperUndeadTeam, "TutorialSequenceTypeNotSuperUndeadTeam"},
    StepName{EndTutorial, "TutorialSequenceTypeEndTutorial"},
};

// The bare names are tried first and are logged without id or values. The others get both, with
// the numbers as the script gives them, before Value cuts or converts them.
void logStep(const TutorialSequenceTemplate& step) {
    const TutorialSequenceType type{step.type};
    if (const auto bare = std::ranges::find(kBareStepNames, type, &StepName::type); bare != kBareStepNames.end()) {
        return log("{}", bare->name);
    }
    const auto named = std::ranges::find(kStepNames, type, &StepName::type);
    // A type in neither table, such as LeaveForPrologue, is played without being logged.
    if (named == kStepNames.end()) return;
    log("[SceneGame::{}] id : {}, values : {:g}, {:g}, {:g}", named->name, step.id, step.value_01, step.value_02,
        step.value_03);
}

}  // namespace

// Offers the step to every group in turn; a group that doesn't know the type returns without
// effect. The step is the copy held by resume, so it remains valid for the later groups even if an
// earlier one has released the script's rows.
void TutorialDirector::playStep(const Step& step) {
    logStep(step);
    playPresentationStep(step);
    playWarlordStep(step);
    playTankStep(step);
    playFieldStep(step);
    playLessonStep(step);
}

// The three values change meaning with the type. For a camera move or a fade the first is the
// duration, for a title it is a text id, and for a speech bubble the speaker.
void TutorialDirector::playPresentationStep(const Step& step) {
    const Value first(step.value_01), second(step.value_02), third(step.value_03);
    switch (TutorialSequenceType{step.type}) {
        case ScrollToStart:
        case ScrollBack: return processTutorialMoveScroll(first.real, 0);
        // The script gives the position as a positive distance along the field; the camera's
        // offset is its negative, so 600 leads to -600.
        case ScrollTo: return processTutorialMoveScroll(first.real, -second.real);
        case AutoScroll: return m_scene.processTutorialAutoScroll();
        case LockScroll: return processTutorialLockScroll();
        // FadeIn also sets the game state to Play before the cover begins to clear; FadeOut leaves
        // the state alone.
        case FadeIn: GameManager::sharedGameManager()->setGameState(GameState::Play); return fade(false, first.real);
        case FadeOut: return fade(true, first.real);
        case Delay:
            // The timer doesn't play the next step itself. It clears m_waiting, and the next
            // update finds nothing waiting and resumes. The Delay step therefore needs the waiting
            // class to hold the script.
            return scheduleOnce(first.real, [this] {
                log("[SceneGame::onProcessTutorialDelayEnd]");
                m_waiting.reset();
            });
        case GameSpeed: return processTutorialGameSpeed(first.real, second.real);
        case Title: return processTutorialTitle(first.text, second.text, third.real);
        case Dialogue:
            m_scene.showDialogue(first.whole);
            if (!m_scene.hasDialogue()) resume();  // Nothing would ever close a line that has no row.
            return;
        case DialogueSound: return processTutorialDialogueSound(step.value_string);
        case SpeechBubble:
            if (CharacterBase* speaker = units().findCharacterByID(first.unit())) {
                speaker->showSpeechBubble(step.kind, second.real, third.text, step.value_string);
            }
            return;
        case GameStart: return processTutorialGameStart();
        // releaseTutorial stops the director first, which empties the queue and keeps this step
        // from waiting, so the loop in resume ends once the step returns.
        case LeaveForPrologue: m_scene.releaseTutorial(); return kit::goTo(SceneType::Prologue);
        default: return;
    }
}

void TutorialDirector::playWarlordStep(const Step& step) {
    const TutorialSequenceType type{step.type};
    const Value first(step.value_01);
    // Handled ahead of the lookup below, since this is the step that creates him; the others need
    // him to be there already.
    if (type == SpawnWarlord) return processTutorialSpawnWarlord(first.whole);

    CharacterBase* hero = warlord();
    if (!hero) return;
    switch (type) {
        case MoveWarlord:
            // The walk is the action that processTutorialSpawnWarlord created, so the cast relies
            // on that type of action being registered under this ActionType. The step just gives
            // it a new destination.
            if (auto* walk = static_cast<ActionTutorialWarlord*>(hero->findAction(ActionType::TutorialWarlord))) {
                walk->setDestX(first.real);
            }
            return;
        case AniWarlord: return hero->playAni(AniType::Skill, first.whole, true, true);
        case SuperWarlord:
        case NotSuperWarlord: return hero->setSuper(type == SuperWarlord);
        case BattleWarlord: hero->playAction(ActionType::Move); return;
        default: return;
    }
}

void TutorialDirector::playTankStep(const Step& step) {
    // Handled before the scene's tank is looked up, because it addresses the tank registered with
    // the CharacterManager and must not depend on the other being there.
    if (TutorialSequenceType{step.type} == EndTutorial) {
        if (HumanTank* registered = units().getHumanTank()) registered->setSuper(false);
        return;
    }
    HumanTank* tank = m_scene.getHumanTank();
    if (!tank) return;
    switch (TutorialSequenceType{step.type}) {
        case SpawnTank: return tank->showTank(true);
        case MoveTank: tank->playTankAni(TankAniType::MoveFront); return tank->setMoveDestX(Value(step.value_01).real);
        case SuperTank: return tank->setSuper(true);
        case NotSuperTank: return tank->setSuper(false);
        default: return;
    }
}

// Steps that come as opposites share a case, and the comparison with the type supplies the flag:
// StandHumanTeam passes true, BattleHumanTeam false.
void TutorialDirector::playFieldStep(const Step& step) {
    const TutorialSequenceType type{step.type};
    const Value first(step.value_01), second(step.value_02);
    switch (type) {
        case SpawnBoss: return processTutorialSpawnBoss(first.whole);
        case StandHumanTeam:
        case BattleHumanTeam: return units().setForceStandHumanCharacters(type == StandHumanTeam);
        case StandUndeadTeam:
        case BattleUndeadTeam: return setUndeadTeamStanding(type == StandUndeadTeam);
        case MoveNpc: return units().playAllMoveActionNpcCharacters();
        case StandNpc: return units().playAllStandActionNpcCharacters();
        case Wave: return GameEventManager::getInstance()->addWave({.waveId = first.whole});
        case PauseWave:
        case StartWave: return WaveManager::sharedWaveManager()->setPauseWave(type == PauseWave);
        case SuperHumanTeam:
        case NotSuperHumanTeam: return setSuperHumanTeam(type == SuperHumanTeam);
        case SuperUndeadTeam:
        case NotSuperUndeadTeam: return units().setSuperUndeadCharacters(type == SuperUndeadTeam);
        // Steps that use unit() can address the player's own choice: a first value of 3 means the
        // party's unit in slot 3. SpawnBoss and the tower steps use the number as it is, so there
        // 3 is the template id 3.
        case DieUnit: return units().setForceDieCharacters(first.unit());
        case ForceKnockback: return units().setForceKnockbackCharacters(first.unit());
        case ForceAni: return units().setForceAniCharacters(first.unit(), second.whole);
        case ForceAniFever: return units().setForceFeverAniCharacters(first.unit());
        case MinusHP: return processTutorialMinusHP(first.unit(), second.whole);
        case StopTowerAttack:
        case ResumeTowerAttack:
        case DestroyTower: return playTowerStep(type, first.whole);
        default: return;
    }
}

void TutorialDirector::playLessonStep(const Step& step) {
    // Without a HUD there is nothing to teach on, and the whole group is passed over.
    GameUILayer* hud = m_scene.getGameUILayer();
    if (!hud) return;
    const TutorialSequenceType type{step.type};
    const Value first(step.value_01), second(step.value_02);
    // A step for a single button first tells the HUD which slot is taught and then shows the
    // button with its text. isWaitOver sets the slot back to 0 once the player has used it.
    if (const int slot = slotTaughtBy(type)) {
        hud->setTutorialUnitType(slot);
        hud->initTutorialUnitButton(first.text);
        return hud->setVisibleBottomEnergy(false);
    }
    switch (type) {
        case FlashBorderLine: return hud->playDLine();
        case ShowUnitButtons: return hud->initTutorialUnitButton(first.text);
        case HideUnitButtons: return hud->hideTutorialUnitButton();
        case ShowTankSkill: return hud->initTutorialTankSkill({});
        case HideTankSkill: return hud->hideTutorialTankSkill();
        case ShowNumenSkill: return processTutorialShowUINumenSkill(first.whole);
        case HideNumenSkill: return hud->hideTutorialNumenSkill();
        default: return;
    }
}

// Leads the camera to targetX over the given time, slow at both ends.
void TutorialDirector::processTutorialMoveScroll(float duration, float targetX) {
    if (!m_scene.m_scrollView) return;
    const auto arrive = [this, targetX] {
        log("[SceneGame::onProcessTutorialMoveScrollEnd]");
        // Sets the exact end position before the node that led the camera is removed, so the view
        // rests on targetX and is no longer led.
        m_scene.placeCamera(targetX);
        removeAndClear(m_scene.m_cameraFollowNode);
    };
    m_scene.leadCamera(act::sequence(act::easeInOut(act::moveTo(duration, {targetX, 0}), 2), act::call(arrive)));
}

// Takes away everything that could move the camera by itself: besides the lock, the pending delay
// and the spring are set to 0. AutoScroll gives the spring a value again and lifts the lock.
void TutorialDirector::processTutorialLockScroll() {
    m_scene.m_tutorialScrollLock = true;
    m_scene.m_autoScrollDelay = 0;
    m_scene.setAutoBattleSpring(0);
}

// Changes the speed gradually by animating the scale of an empty node, which update copies to the
// Director. Going from 1 to 0.5, the scale starts at 1 and the game slows as it shrinks, quickly
// at first and gently towards the end.
void TutorialDirector::processTutorialGameSpeed(float speed, float duration) {
    // A change still under way is dropped, so two never compete. The new one starts from the speed
    // reached so far, without a jump.
    removeAndClear(m_speedTween);
    m_speedTween = addChild(make<Node>());
    m_speedTween->setScale(Director::get().getGameSpeed());
    m_speedTween->runAction(act::sequence(act::easeOut(act::scaleTo(duration, speed), 2), act::call([this, speed] {
                                              log("[SceneGame::onProcessTutorialGameSpeed]");
                                              // Set outright, because update stops copying the
                                              // scale once the node is gone.
                                              Director::get().setGameSpeed(speed);
                                              // Must remain the last statement: it removes the
                                              // node whose action is running this very function.
                                              removeAndClear(m_speedTween);
                                          })));
}

// The weak pointer covers a hero who no longer exists, and isDelete one who still does but is
// marked for removal. Steps should reach him through here and not through m_warlord.
CharacterBase* TutorialDirector::warlord() const {
    CharacterBase* hero = m_warlord;
    return hero && !hero->isDelete() ? hero : nullptr;
}

// He enters at x 0 on the nearest lane, at level 1.
void TutorialDirector::processTutorialSpawnWarlord(int templateId) {
    constexpr int kLane = battlefield::kNearestLane;
    CharacterBase* hero = units().createHuman(templateId, 1, 0,
                                              {.position = {0, CharacterManager::getLineHeight(kLane)},
                                               .lane = kLane,
                                               .drawOrder = UtilGame::getDrawOrderUnit(kLane)});
    // Stored before the test, so a failed creation also forgets an earlier hero, and the later
    // steps for him do nothing.
    m_warlord = hero;
    if (!hero) return;
    // The action has to be created before it can be played, and MoveWarlord later looks it up to
    // set the destination.
    hero->getActionsManager()->createTutorialWarlordAction();
    hero->playAction(ActionType::TutorialWarlord);
}

// The warlord has steps of his own for this, so the team's setting must not change his. His state
// is read before the call for all humans and put back after it: if he is invincible when
// NotSuperHumanTeam comes, the others lose it and he keeps it.
void TutorialDirector::setSuperHumanTeam(bool invincible) {
    CharacterBase* hero = warlord();
    const bool heroInvincible = hero && hero->isSuper();
    units().setSuperHumanCharacters(invincible);
    if (hero) hero->setSuper(heroInvincible);
}

// The portal is set idle along with the units, so that the undead side halts and starts again as a
// whole.
void TutorialDirector::setUndeadTeamStanding(bool standing) {
    if (UndeadPortal* castle = m_scene.getUndeadPortal()) castle->setIdle(standing);
    units().setForceStandUndeadCharacters(standing);
}

// Tried on each update while the step waits. False means try again: the unit is still attacking,
// or its first target is too far off. With a distance of 150, a target 200 away keeps the script
// waiting.
bool TutorialDirector::processTutorialForceSkill(int templateId, int skillIndex, float distance) {
    CharacterBase* unit = units().findCharacterByID(templateId);
    // A missing unit counts as done; otherwise the script would wait for it without end.
    if (!unit) return true;
    if (unit->isAttackAction()) return false;
    if (!Util::isBelow(UtilGame::getDistanceFirstTarget(unit->isHumanTeam(), unit->getPosition()), distance))
        return false;

    log("[SceneGame::processTutorialForceSkill] id : {}, skillIndex : {}, distance : {:f}", templateId, skillIndex,
        distance);
    // The flag is raised for this one call and lowered straight after it, so it must enclose
    // nothing else.
    CookieManager::sharedCookieManager()->setFlag(true);
    // Skills are counted from the appearance argument: index 0 plays the appearance itself, index
    // 2 the second argument after it.
    unit->playAction(ActionType::Attack, ActionArgument::kAppearance + skillIndex);
    CookieManager::sharedCookieManager()->setFlag(false);
    return true;
}

void TutorialDirector::processTutorialShowUINumenSkill(int numenId) {
    const NumenTemplate* numen = TemplateManager::sharedTemplateManager()->findNumenTemplate(numenId);
    // An unknown numen shows no button that the player could press. Called from within the step,
    // resume lets it pass without waiting.
    if (!numen) return resume();
    GameManager::sharedGameManager()->setNumenType(numen->type);
    // The HUD is not tested here because playLessonStep, the caller, has already returned if there
    // is none.
    m_scene.getGameUILayer()->initTutorialNumenSkill({});
}

// Turns the lesson into an ordinary battle: marks the tutorial as ended, builds the panels that
// were held back, slides them in and gives the player the scroll view again. Without a HUD the
// rest still happens.
void TutorialDirector::processTutorialGameStart() {
    GameDataManager::sharedGameDataManager()->setTutorialEnd(true);
    GameUILayer* hud = m_scene.getGameUILayer();
    if (hud) {
        hud->initBottomEnergy();
        hud->initBottomUnitButtons();
        hud->InitEinherjarUI();
        hud->initChargeEnergy();
        hud->initCannonFrame();
        hud->initTankTopSkill();
        hud->initTopHP();
        hud->initPauseMenu();
    }
    m_scene.createBuffIcon(kBuffIconZ);
    // The panels are all built above before any of them is set moving here.
    if (hud) {
        hud->runActionGameStartText();
        hud->runShowLeftLayer();
        hud->runShowTopLayer();
        hud->runShowBottomLayer();
        hud->runShowIngameButtonLayer();
        hud->appearBtnAdviceOnce();
    }

    // Looks up the tank and the HUD at each call instead of capturing them, since the second call
    // comes 1.5 seconds later and either may be gone by then.
    const auto setPanelsInPlace = [this](bool inPlace) {
        if (HumanTank* tank = m_scene.getHumanTank()) tank->setUpdateEnergy(inPlace);
        if (GameUILayer* panels = m_scene.getGameUILayer()) panels->setEndShowUI(inPlace);
    };
    // While the panels slide in, the tank's energy does not update and the HUD counts as not yet
    // ready. The timer below reverses both, and it belongs to the director, so it does not outlive
    // it.
    setPanelsInPlace(false);
    scheduleOnce(kPanelsSlideTime, [setPanelsInPlace] {
        log("[SceneGame::onTutorialEndShowUI]");
        setPanelsInPlace(true);
    });
    // Undoes the disableScrollView of initTutorial. It does not wait for the panels.
    m_scene.enableScrollView();
}
