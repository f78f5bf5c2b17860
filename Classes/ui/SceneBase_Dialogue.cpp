// The dialogue strip across the bottom of a screen.
#include "engine/core/Log.h"
#include "foundation/NotBuiltYet.h"
#include "templates/screens/DialogueTemplate.h"
#include "ui/SceneBase.h"
#include "ui/guidance/DialogueBox.h"

using namespace engine;

void SceneBase::showDialogue(int /*dialogueId*/, bool /*continued*/, int /*z*/) {
    NOT_BUILT_YET();
}

void SceneBase::updateDialogue(float dt) {
    if (m_removeDialogue) {
        removeDialogue();
    } else if (m_dialogueLayer && m_dialogueLayer->step(dt)) {
        hideDialogue();
    }
}

void SceneBase::hideDialogue() {
    NOT_BUILT_YET();
}

void SceneBase::removeDialogue() {
    NOT_BUILT_YET();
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

int SceneBase::getDialogueNextID() const {
    return hasDialogue() ? m_dialogueTemplate->next_id : 0;
}
