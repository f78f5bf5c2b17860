/*
 * Plays a script as a queue of copied steps. start fills the queue, and resume plays from its
 * front until a step of the waiting class holds it. From then on update tests that step's
 * condition, while other code may call resume directly to end the wait. Both paths meet in resume,
 * whose two flags keep a call made from inside a step from starting a second loop.
 */
#include "battle/tutorial/TutorialDirector.h"

#include "battle/hud/GameUILayer.h"
#include "battle/session/SceneGame.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateReader.h"

using namespace engine;

namespace {

constexpr int kWaitingClass = 1;

}  // namespace

void TutorialDirector::loadStageTutorialTemplate() {
    if (!StageManager::getInstance()->isStageTypeSingle()) return;

    const int stage = StageManager::getInstance()->getStage();
    TemplateReader::sharedTemplateReader()->loadTutorialTemplates(fmt::format("template/stage{:02}_setup", stage),
                                                                  fmt::format("template/stage{:02}_sequence", stage));
}

void TutorialDirector::start() {
    for (const auto& [id, step] : TemplateManager::sharedTemplateManager()->getTutorialSequenceTemplates()) {
        m_pending.push_back(*step);
    }
    resume();
}

void TutorialDirector::resume() {
    // A step's own call to resume lands here. It leaves a mark, and the loop below then doesn't
    // let that step wait.
    if (m_running) {
        m_resumedMeanwhile = true;
        return;
    }
    log("[SceneGame::processTutorialSequence]");
    m_waiting.reset();
    m_running = true;
    while (!m_pending.empty() && !m_waiting) {
        const Step step = std::move(m_pending.front());
        m_pending.pop_front();
        log("[SceneGame::processTutorialSequence] process id : {}", step.id);
        m_resumedMeanwhile = false;
        playStep(step);
        if (step.class_ == kWaitingClass && !m_resumedMeanwhile) m_waiting = step;
    }
    m_running = false;
}

void TutorialDirector::update(float) {
    if (m_speedTween) Director::get().setGameSpeed(m_speedTween->getScaleX());
    // Also goes on when a timer has cleared m_waiting, as the Delay step's does.
    if (!m_waiting || isWaitOver(*m_waiting)) resume();
}

void TutorialDirector::stop() {
    m_pending.clear();
    m_waiting.reset();
    m_resumedMeanwhile = true;  // A step that is under way must not begin to wait.
    stopVoice();
}

// Relies on six consecutive enum values from ShowUnitButton3 on: index 0 gives slot 3, index 5
// gives slot 2.
int TutorialDirector::slotTaughtBy(TutorialSequenceType type) {
    constexpr std::array kSlots{3, 4, 5, 6, 7, 2};
    const int index = static_cast<int>(type) - static_cast<int>(TutorialSequenceType::ShowUnitButton3);
    return index >= 0 && index < std::ssize(kSlots) ? kSlots[index] : 0;
}

bool TutorialDirector::isWaitOver(const Step& step) {
    const TutorialSequenceType type{step.type};
    // This check performs the skill itself, so it is tried anew on each update until it succeeds.
    if (type == TutorialSequenceType::ForceSkill) {
        return processTutorialForceSkill(static_cast<int>(step.value_01), static_cast<int>(step.value_02),
                                         static_cast<float>(step.value_03));
    }
    GameUILayer* hud = m_scene.getGameUILayer();
    if (!hud) return false;
    if (type == TutorialSequenceType::ShowUnitButtons) return hud->isTutorialUseAllUnitButton();
    // Steps that teach no slot are never over by themselves; they need a call to resume.
    if (slotTaughtBy(type) == 0 || !hud->isTutorialUseUnitButton()) return false;
    hud->setTutorialUnitType(0);
    return true;
}
