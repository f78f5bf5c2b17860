/*
 * Runs the cage from its idle bars to the ending of the stage. initCage comes first, as it decides
 * from the stage whether there is a cage; update then animates prisoner and bars. playBreak starts
 * the break, checkEndAni times it, and showDialogue follows with the clear dialogue or, if the
 * stage has none, a result popup. A stage without a cage gets to the same ending by a timer.
 */
#include "battle/units/Cage.h"

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {
constexpr std::array kSkeletons{"rig/cage_01_small.skel", "rig/cage_01_middle.skel", "rig/cage_01_large.skel"};
constexpr int kPrisonerZ = 75;
constexpr int kDialogueZ = 99;
constexpr float kCheerTime = 1.83f;
constexpr float kDelayWithoutCage = 2;
}  // namespace

Cage::~Cage() {
    engine::log("[Cage::~Cage]");
    // The prisoner hangs on the unit layer, not on this node, so it would stay in the scene if it
    // were not taken off here.
    if (m_prisoner) m_prisoner->removeFromParent();
}

void Cage::initCage() {
    engine::log("[Cage::initCage]");
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    m_cageVisible = stage && stage->cage_visible;
    if (!m_cageVisible) return;
    createCage(stage->cage);
    if (stage->cage_cha > 0) createPrisoner(stage->cage_cha);
}

void Cage::createCage(int kind) {
    engine::log("[Cage::createCage] cage : {}", kind);
    // Kinds count from 1, so 1 to 3 pick entries 0 to 2. Another kind leaves m_bars null, which
    // the rest of the class allows for.
    if (kind < 1 || kind > std::ssize(kSkeletons)) return;
    auto* skeletons = SkeletonDataResourceManager::sharedInstance();
    auto* data = skeletons->createSkeletonData(kSkeletons[kind - 1], "tower/cage_001.plist");
    m_bars = addChild(RigAniNode::create(data, "normal", true));
    if (m_bars) m_bars->setSkin("001_01");
}

void Cage::createPrisoner(int templateId) {
    m_prisoner = makeRef<CharacterBase>();
    // While this flag is set, the unit's own update plays its animation but runs neither its
    // actions nor its aura.
    m_prisoner->setIsInCage(true);
    m_prisoner->initCharacter({.templateId = templateId});
    m_prisoner->setFaceRight(false);
    m_prisoner->hideHPBar();
    m_prisoner->playAni(prisonerRow().isNpc() ? AniType::GroggyLoop : AniType::Stand);
    if (Node* layer = CharacterManager::sharedCharacterManager()->getCharacterLayer()) {
        layer->addChild(m_prisoner, kPrisonerZ);
    }
}

void Cage::update(float dt) {
    if (!m_cageVisible) return;
    if (m_prisoner) {
        m_prisoner->update(dt);
        if (m_prisoner->isEndAni()) m_prisoner->playAni(AniType::Stand);
    }
    // Once the break is over the bars stay in their last pose, but the prisoner above still moves.
    if (m_ended) return;
    if (m_breaking) checkEndAni(dt);
    if (!m_bars) return;
    // The prisoner follows the bars as they stood before this frame moves them.
    if (m_prisoner) m_prisoner->setPosition(getPosition() + m_bars->getBonePos("bone2"));
    m_bars->update(dt);
}

void Cage::checkEndAni(float dt) {
    // Keeping the time before and after the step lets the cheer start in the one step that crosses
    // 1.83, such as from 1.82 to 1.84. If the bars' animation ends sooner, there is no cheer.
    const float previous = std::exchange(m_breakTime, m_breakTime + dt);
    if (Util::isAbove(m_breakTime, m_bars ? m_bars->getDuration() : 0.0f)) {
        m_ended = true;
        showDialogue();
    } else if (m_prisoner && timers::passed(kCheerTime, previous, m_breakTime)) {
        m_prisoner->playAni(AniType::Fever);
    }
}

void Cage::playBreak() {
    engine::log("[Cage::playBreak]");
    // Without a cage update returns early and would never reach checkEndAni, so a timer brings the
    // ending after 2 seconds.
    if (!m_cageVisible) return scheduleOnce(kDelayWithoutCage, [this] { showDialogue(); });
    if (m_bars) m_bars->playAni("destruction", false);
    m_breakTime = 0;
    m_breaking = true;
}

void Cage::playNormal() {
    engine::log("[Cage::playNormal]");
    if (m_bars) m_bars->playAni("normal", true);
    m_breaking = false;
}

void Cage::reset() {
    m_ended = false;
    if (m_cageVisible) playNormal();
}

void Cage::showDialogue() {
    if (const int dialogue = StageManager::getInstance()->getStageClearDialogueID(); dialogue > 0) {
        m_clearDialogue = true;
        SceneManager::sharedSceneManager()->showDialogue(dialogue, false, kDialogueZ);
    } else {
        PopupManager::sharedPopupManager()->showPopup(m_cageVisible ? PopupType::ResultRescue
                                                                    : PopupType::ResultNewUnit);
    }
}

const CharacterTemplate& Cage::prisonerRow() const {
    // Without a prisoner this gives a blank row, so the questions below need no null test of their
    // own.
    return rowOrBlank(m_prisoner ? m_prisoner->getCharacterTemplate() : nullptr);
}

bool Cage::isNpcGold() const {
    return prisonerRow().isNpcCast();
}

bool Cage::isNpcDiamond() const {
    return prisonerRow().isNpcJeweller();
}

bool Cage::isNpcSmithy() const {
    return prisonerRow().isNpcSmithy();
}

bool Cage::isNpcMagicShop() const {
    return prisonerRow().isNpcMagicShop();
}

bool Cage::IsThreeStarUnit() const {
    return prisonerRow().tier == 3;
}

int Cage::getUnitId() const {
    return prisonerRow().id;
}

int Cage::getUnitClass() const {
    return prisonerRow().class_;
}
