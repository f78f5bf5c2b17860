// A tutorial's titles, fades and voices, and the button that skips the prologue.
#include "battle/session/SceneGame.h"
#include "battle/tutorial/TutorialDirector.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerColor.h"
#include "foundation/Text.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kSkip{1036};
constexpr TextId kAskToSkip{1107};

constexpr int kSkipButtonZ = 91;
constexpr int kTitleZ = 98;
constexpr int kFadeZ = 119;

float screenCenterX() {
    return Director::get().getWinSize().width / 2;
}

/// Comes down on the screen from three times its size, stays, and fades away.
void stamp(Node* node, float scale, float duration) {
    node->setOpacity(0);
    node->setScale(scale * 3);
    // The node removes itself, so callers need not keep it. With a duration of 2 it lasts 2.75
    // seconds: 0.5 to land, 2 to stay, 0.25 to fade.
    node->runAction(act::sequence(act::spawn(act::fadeIn(0.5f), act::easeOut(act::scaleTo(0.5f, scale), 3)),
                                  act::delay(duration), act::fadeOut(0.25f), act::removeSelf()));
}

/// On a campaign stage, with its chapter and its number in that chapter.
std::string numberedHeading(TextId heading) {
    const StageManager* stage = StageManager::getInstance();
    if (!stage->isStageTypeSingle()) return formatText(heading);
    // The third stage of chapter 2 puts "2-3" after the heading.
    return formatPattern("%s %d-%d", formatText(heading), stage->getChapter(),
                         GameDataManager::sharedGameDataManager()->getCurStageInChapter(stage->getStage()));
}

}  // namespace

// The picture lies behind both lines because it is added first at the same z. It is stamped at
// scale 2, so it begins at 6, while the texts begin at 3.
void TutorialDirector::processTutorialTitle(TextId heading, TextId name, float duration) {
    log("[SceneGame::processTutorialTitle] id1 : {}, id2 : {}", static_cast<int>(heading), static_cast<int>(name));
    const float x = screenCenterX();
    stamp(kit::image(&m_scene, "ui_nonpack/ingame_text_stage.png", {.at = {x, 170}, .z = kTitleZ}), 2, duration);
    stamp(kit::label(&m_scene, numberedHeading(heading), {.at = {x, 188}, .size = 14, .z = kTitleZ}), 1, duration);
    stamp(kit::label(&m_scene, name, {.at = {x, 166}, .size = 24, .z = kTitleZ}), 1, duration);
}

void TutorialDirector::fade(bool toBlack, float duration) {
    Node* cover = m_scene.addChild(make<LayerColor>(Color4{0, 0, 0, 255}), kFadeZ);
    // The cover is made opaque, which suits clearing from black; going to black it must start out
    // transparent. Either way it is removed when the time is up.
    if (toBlack) cover->setOpacity(0);
    cover->runAction(act::sequence(toBlack ? act::fadeIn(duration) : act::fadeOut(duration), act::removeSelf()));
}

void TutorialDirector::processTutorialDialogueSound(const std::string& file) {
    log("[SceneGame::processTutorialDialogueSound] sound : {}", file);
    // Stays on until stopVoice turns it off, which also happens when the script is stopped or the
    // director leaves the scene.
    SoundManager::getInstance()->setEffectSkip(true);
    m_voice = SoundManager::getInstance()->playEffect(file, true);
}

void TutorialDirector::stopVoice() {
    // A handle of 0 means that no voice is held. The skip is lifted below in either case, so
    // calling this twice does no harm.
    if (m_voice != 0) SoundManager::getInstance()->stopEffect(m_voice);
    m_voice = 0;
    SoundManager::getInstance()->setEffectSkip(false);
}

void TutorialDirector::initTutorialSkipBtn() {
    // A campaign stage gets no button. The pointer then stays null, which is why the methods below
    // test it.
    if (StageManager::getInstance()->isStageTypeSingle()) return;
    m_skipButton =
        m_scene.addChild(make<kit::Button>(kit::kMediumButton.captioned(14), [this] { askToSkip(); }), kSkipButtonZ);
    m_skipButton->setPosition({screenCenterX(), 302});
    m_skipButton->setCaption(kSkip);
    m_skipButton->setGuarded(false);
}

// The button is disabled first, so that it can't open a second popup over the first. Game and
// music stay paused when this returns; enableSkipButton gives back the button alone.
void TutorialDirector::askToSkip() {
    if (m_skipButton) m_skipButton->setEnabled(false);
    Director::get().pause();
    SoundManager::getInstance()->pauseBgm();
    PopupManager::sharedPopupManager()->createOkCancelPopup(PopupType::AskSkipTutorial, formatText(kAskToSkip), false);
}

void TutorialDirector::enableSkipButton() {
    if (m_skipButton) m_skipButton->setEnabled(true);
}
