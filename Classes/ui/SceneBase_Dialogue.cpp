// The dialogue strip across the bottom of a screen.
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/DialogueTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/guidance/DialogueBox.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// True when the player has reached the opening stage and the first adventure is the current one,
// neither completed nor rewarded.
bool isAdventureAboutToStart() {
    const int openingStage = TemplateManager::sharedTemplateManager()->globals().m_sceneEnterOpenStage;
    if (GameDataManager::sharedGameDataManager()->getMaxStage() < openingStage) return false;

    auto* adventure = AdventureDataManager::sharedAdventureDataManager();
    const AdventureData* first = adventure->getAdventureData(0);
    return adventure->getCurAdventureIndex() == 0 && first && !first->m_complete && !first->m_rewarded;
}

}  // namespace

void SceneBase::showDialogue(int dialogueId, bool continued, int z) {
    log("[SceneBase::showDialogue] id : {}", dialogueId);
    // The old dialogue goes first, so an unknown id leaves the screen with no dialogue at all.
    removeDialogue();
    m_dialogueTemplate = TemplateManager::sharedTemplateManager()->findDialogueTemplate(dialogueId);
    if (!m_dialogueTemplate) return;

    m_dialogueLayer = addChild(make<DialogueBox>(*m_dialogueTemplate, continued), z);
    if (m_dialogueLayer->isQuestion()) addDialogueAnswers();
}

void SceneBase::addDialogueAnswers() {
    DialogueBox* box = m_dialogueLayer;
    box->blockOtherTaps();
    const auto addAnswer = [&](const kit::ButtonLook& look, TextId text, float y, void (SceneBase::*answer)()) {
        // The box stays through the fade of a screen that an answer leaves, and must not answer again meanwhile.
        const auto onTap = [this, answer] {
            if (!m_leaving) (this->*answer)();
        };
        addSharedButton(box, make<kit::Button>(look.captioned(11), onTap), box->mirrored({m_winSize.width - 49, y}))
            ->setCaption(text);
    };
    addAnswer(kit::kMediumConfirmButton, m_dialogueTemplate->button_1_text_id, 62, &SceneBase::onDialogueBtn1);
    addAnswer(kit::kMediumButton, m_dialogueTemplate->button_2_text_id, 26, &SceneBase::onDialogueBtn2);
}

// Removal takes two steps: hideDialogue sets m_removeDialogue, and the next update takes the box
// away. The box is thus not destroyed in the same call in which its step() reports the end.
void SceneBase::updateDialogue(float dt) {
    if (m_removeDialogue) {
        removeDialogue();
    } else if (m_dialogueLayer && m_dialogueLayer->step(dt)) {
        hideDialogue();
    }
}

void SceneBase::hideDialogue() {
    log("[SceneBase::hideDialogue]");
    // A chained dialogue replaces this one directly. The screen is not enabled in between, and the
    // unlock step's event is ended by removeDialogue on the way.
    if (hasDialogueNext()) return showDialogue(getDialogueNextID(), true);

    // Under a popup the screen stays disabled; the popup manager enables it when the last one closes.
    if (PopupManager::sharedPopupManager()->isEmpty() && !m_leaving) enableScene();
    if (m_sceneEnterStep == kUnlockStep) {
        if (hasDialogue()) endUnlockEventOf(m_dialogueTemplate->id);
        if (isAdventureAboutToStart()) {
            // Set before the alarm opens, so that the popup can already find it.
            CookieManager::sharedCookieManager()->setAdventureStart(true);
            kit::open(PopupType::AdventureAlarm);
        }
    }
    // Stays false when there is no dialogue, so no needless removal is scheduled.
    m_removeDialogue = hasDialogue();
}

void SceneBase::removeDialogue() {
    // Must come first, because the id is read through m_dialogueTemplate, which is cleared below.
    if (hasDialogue() && m_sceneEnterStep == kUnlockStep) endUnlockEventOf(m_dialogueTemplate->id);
    removeAndClear(m_dialogueLayer);
    m_removeDialogue = false;
    m_dialogueTemplate = nullptr;
}

void SceneBase::onDialogueBtn1() {
    log("SceneBase::onDialogueBtn1");
}

void SceneBase::onDialogueBtn2() {
    log("SceneBase::onDialogueBtn2");
}

bool SceneBase::hasDialogueBtn() const {
    return hasDialogue() && m_dialogueTemplate->type > 0;
}

// A result of 0 covers the case where no dialogue is showing.
int SceneBase::getDialogueNextID() const {
    return hasDialogue() ? m_dialogueTemplate->next_id : 0;
}
