/*
 * Steps through the pictures with two things running side by side: a chain of captions with their
 * voices, and each picture's two animations, watched by update. showPicture starts the captions of
 * m_picture; after the last of them, or on a tap, changePrologue darkens the screen and
 * onChangeRig moves on or ends the story. m_inputEnabled shuts out taps and the skip button while
 * a change or the skip question is under way. Skipping pauses everything and asks; a cancelled
 * question comes back through refreshScene and is acted on in enableScene.
 */
#include "scenes/lobby/story/ScenePrologue.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "foundation/Text.h"
#include "net/platform/PushManager.h"
#include "rig/RigAniNode.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/boxes/PopupOkCancelWindow.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<ScenePrologue> kRow{SceneType::Prologue};

constexpr TextId kSkip{1036};
constexpr TextId kAskSkip{1107};

// `picture` counts from 0. `seconds` is the time at full opacity, without the two fades, and
// `secondVoiceAfter` runs from the start of the first clip.
struct Caption {
    TextId text;
    int picture;
    float seconds;
    float secondVoiceAfter = 0;  // 0 for a caption that is spoken in one clip.
};

// Captions of one picture must stand together, with the pictures in rising order: firstCaptionOf
// finds where a picture begins, and onNextLabel takes the start of the next one as the end of this
// one.
constexpr std::array kCaptions{
    Caption{TextId{9002}, 0, 7, 4.5f}, Caption{TextId{9003}, 1, 3}, Caption{TextId{9004}, 1, 8, 5.5f},
    Caption{TextId{9005}, 2, 3},       Caption{TextId{9006}, 2, 6}, Caption{TextId{9007}, 3, 7, 3.2f},
};

// The wait comes before a picture's first caption; later captions of the same picture follow
// without one.
constexpr std::array kPauseBeforeCaption{0.8f, 0.2f, 1.4f, 0.3f};  // By picture.

constexpr std::string_view kFirstAnimation = "001";
constexpr std::string_view kSecondAnimation = "002";
constexpr std::string_view kCaptionTimer = "caption";
constexpr std::string_view kVoiceTimer = "voice";

constexpr int kCoverZ = 119;
// One above the black cover, so a fade caught halfway cannot hide the question.
constexpr int kQuestionZ = 120;
constexpr float kCoverSeconds = 0.2f;
constexpr float kCaptionFadeSeconds = 0.5f;
constexpr float kSkipDelay = 0.1f;
constexpr float kMusicUnderVoice = 0.4f;
constexpr float kMusicAfterwards = 0.8f;

/// Captions count from 1.
const Caption& captionAt(int number) {
    return kCaptions.at(number - 1);
}

int firstCaptionOf(int picture) {
    // Picture 2 is first met at index 3, which gives caption 4. For picture 4, which does not
    // exist, the search stops at the end and gives 6 + 1 = 7, one past the last caption;
    // onNextLabel relies on that to finish the last picture.
    return static_cast<int>(std::ranges::find(kCaptions, picture, &Caption::picture) - kCaptions.begin()) + 1;
}

std::string sheetFile(int number) {
    return fmt::format("prologue/prologue{}.plist", number);
}

SoundManager& sound() {
    return *SoundManager::getInstance();
}

}  // namespace

ScenePrologue::~ScenePrologue() {
    // The clip is played by the shared SoundManager, not by this scene, so it would sound on after
    // the scene is gone.
    stopSound();
}

void ScenePrologue::initScene() {
    log("[ScenePrologue::initScene]");
    PushManager::getInstance()->adbrixRetention("openPrologue");
    sound().setEffectSkip(false);
    initPictures();
    showPicture();
    sound().playBgm(MusicId::IntroEarly);

    // The story opens under full black that clears in one second, and input stays off until then.
    // The caption timer is running already, so the first caption starts after 0.8 seconds, under
    // the last of the black.
    addChild(make<LayerColor>(Color4(kBlack)), kCoverZ)
        ->runAction(act::sequence(act::fadeOut(1), act::call([this] { endResumePrologue(); }), act::removeSelf()));
    initSkipButton();
    // Called as the story opens, not at its end, so leaving halfway makes no difference to it.
    GameDataManager::sharedGameDataManager()->savePrologueComplete();
    sound().setBgmVolume(kMusicUnderVoice);
}

void ScenePrologue::initPictures() {
    for (int sheet = 1; sheet <= kSheets; ++sheet) SpriteFrameCache::get().addSheet(sheetFile(sheet));
    for (int index = 0; index < kPictures; ++index) {
        const auto data = RigSkeletonBinary().readSkeletonData(fmt::format("rig/prolouge_{:03}.skel", index + 1));
        RigAniNode* picture = m_pictures[index] = addChild(RigAniNode::create());
        picture->init(data.get(), kFirstAnimation, false);
        picture->setPosition(winSize().center());
        picture->setVisible(false);
    }
}

void ScenePrologue::initSkipButton() {
    m_skipButton = kit::button(this, kit::kMediumButton.captioned(14), kSkip, {winSize().width / 2, 302},
                               [this] { onSkipPrologue(); });
    m_skipButton->setZOrder(1);
    m_skipButton->setSound(SoundId::None);
    m_skipButton->setPassesTouchesOn(true);
}

void ScenePrologue::releaseScene() {
    SceneBase::releaseScene();
    // The nodes go first, then the sheets they draw from, and then the textures, since
    // removeUnused can drop just what nothing holds any more.
    removeAllChildren();
    for (int sheet = 1; sheet <= kSheets; ++sheet) SpriteFrameCache::get().removeSheet(sheetFile(sheet));
    TextureCache::get().removeUnused();
    sound().setBgmVolume(kMusicAfterwards);
}

void ScenePrologue::enableScene() {
    SceneBase::enableScene();
    // The request is cleared as it is read, so a later enabling of the scene without a cancelled
    // question resumes nothing.
    if (std::exchange(m_resumeRequested, false)) resumePrologue();
}

void ScenePrologue::refreshScene(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::QuestionCancelled) m_resumeRequested = true;
}

void ScenePrologue::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    RigAniNode* picture = m_pictures[m_picture];
    picture->update(dt);
    // m_changePending keeps a finished animation from starting a new fade on every frame, and the
    // name check stops the change from repeating once the second animation has ended too.
    if (picture->isEndAni() && !m_changePending && picture->getAniName() == kFirstAnimation) changeAni();
}

void ScenePrologue::onTouchesBegan(const Touches&) {
    // The skip button passes its touches on, so a press on it arrives here as well. Remembering it
    // keeps the lifted finger from also turning the picture.
    m_skipPressed = m_skipButton->isHighlighted();
}

void ScenePrologue::onTouchesEnded(const Touches&) {
    if (!isEnable() || !m_inputEnabled || m_skipPressed) return;
    log("[ScenePrologue::onTouchesEnded]");
    changePrologue();
}

void ScenePrologue::showPicture() {
    m_pictures[m_picture]->setVisible(true);
    m_pictures[m_picture]->update(0);
    m_curLabelIndex = firstCaptionOf(m_picture);
    scheduleOnce(kCaptionTimer, kPauseBeforeCaption[m_picture], [this] { playLabel(); });
}

void ScenePrologue::fadeThroughBlack(std::function<void()> inTheDark) {
    addChild(make<LayerColor>(Color4(kBlack, 0)), kCoverZ)
        ->runAction(act::sequence(act::fadeIn(kCoverSeconds), act::call(std::move(inTheDark)),
                                  act::fadeOut(kCoverSeconds), act::removeSelf()));
}

void ScenePrologue::changePrologue() {
    log("[ScenePrologue::changePrologue]");
    m_inputEnabled = false;
    // Either the caption's timer or its running actions could still call for the next caption
    // while the screen darkens; dropping both leaves the change as the one thing going on.
    unschedule(kCaptionTimer);
    removeAndClear(m_caption);
    fadeThroughBlack([this] { onChangeRig(); });
}

void ScenePrologue::onChangeRig() {
    log("[ScenePrologue::onChangeRig]");
    stopSound();
    m_pictures[m_picture]->setVisible(false);
    // Returning before the increment keeps m_picture within the array, which update goes on
    // reading.
    if (m_picture == kPictures - 1) return endPrologue();
    ++m_picture;
    m_changePending = false;
    // If skip was pressed just before the change, its button is disabled and input must stay off
    // until the question is answered.
    m_inputEnabled = m_skipButton->isEnabled();
    showPicture();
}

void ScenePrologue::changeAni() {
    m_changePending = true;
    // The last picture goes to its second animation without the dark moment in between.
    if (m_picture == kPictures - 1) return onPlayNextAni();
    // A tap may bring the next picture before the screen is dark.
    fadeThroughBlack([this, picture = m_picture] {
        // When the numbers differ, onChangeRig has already cleared m_changePending for the new
        // picture, so nothing is left waiting.
        if (picture == m_picture) onPlayNextAni();
    });
}

void ScenePrologue::onPlayNextAni() {
    m_pictures[m_picture]->playAni(kSecondAnimation, false);
    m_changePending = false;
}

void ScenePrologue::endPrologue() {
    m_skipButton->setVisible(false);
    auto* player = GameDataManager::sharedGameDataManager();
    // A first viewing goes on to the lobby. One asked for from the options clears its flags and
    // returns to the scene before.
    if (!player->isOptionViewPrologue()) return kit::goTo(SceneType::MainLobbyCave);
    player->setPrologue(false);
    player->setOptionViewPrologue(false);
    SceneManager::sharedSceneManager()->changePreScene();
}

void ScenePrologue::playLabel() {
    log("[ScenePrologue::playLabelAction] label index : {}", m_curLabelIndex);
    const Caption& caption = captionAt(m_curLabelIndex);
    m_caption = kit::label(this, caption.text, {.at = {winSize().width / 2, 30}, .size = 14, .outline = true, .z = 1});
    m_caption->setOpacity(0);
    // The first caption takes 0.5 + 7 + 0.5 = 8 seconds in all, and its voice starts together with
    // the fade in.
    m_caption->runAction(act::sequence(act::fadeIn(kCaptionFadeSeconds), act::delay(caption.seconds),
                                       act::fadeOut(kCaptionFadeSeconds), act::call([this] { onNextLabel(); })));
    playSound();
}

void ScenePrologue::onNextLabel() {
    log("[ScenePrologue::onNextLabel]");
    // After caption 2 the next is 3 and picture 2 starts at 4, so caption 3 follows on the same
    // picture. After caption 3 the two numbers meet and the picture changes.
    if (m_curLabelIndex + 1 == firstCaptionOf(m_picture + 1)) return changePrologue();
    removeAndClear(m_caption);
    ++m_curLabelIndex;
    playLabel();
}

void ScenePrologue::playSound() {
    log("[ScenePrologue::playSound] m_curLabelIndex : {}", m_curLabelIndex);
    stopSound();
    const float secondPartAfter = captionAt(m_curLabelIndex).secondVoiceAfter;
    const bool hasTwoParts = secondPartAfter > 0;
    // File numbers run one ahead of the captions: caption 1 plays 02_01 and later 02_02, while
    // caption 2, spoken in one clip, plays 03 with no suffix.
    m_voice =
        sound().playEffect(fmt::format("voice_ko_prologue_{:02}{}.wav", m_curLabelIndex + 1, hasTwoParts ? "_01" : ""));
    if (hasTwoParts) scheduleOnce(kVoiceTimer, secondPartAfter, [this] { playSubSound(); });
}

void ScenePrologue::playSubSound() {
    log("[ScenePrologue::playSubSound] m_curLabelIndex : {}, m_soundSubIndex : 2", m_curLabelIndex);
    m_voice = sound().playEffect(fmt::format("voice_ko_prologue_{:02}_02.wav", m_curLabelIndex + 1));
}

void ScenePrologue::stopSound() {
    // Done before the test of the handle, so that a second clip still waiting is cancelled even
    // when no voice is held.
    unschedule(kVoiceTimer);
    if (m_voice == 0) return;
    log("[ScenePrologue::stopSound] soundID : {}", m_voice);
    sound().stopEffect(std::exchange(m_voice, 0));
}

void ScenePrologue::onSkipPrologue() {
    // The button can be pressed during a fade between pictures, when input is off; such a press is
    // ignored.
    if (!m_inputEnabled) return;
    kit::playClick();
    m_inputEnabled = false;
    m_skipButton->setEnabled(false);
    scheduleOnce(kSkipDelay, [this] { endOnSkipPrologue(); });
}

void ScenePrologue::endOnSkipPrologue() {
    Director::get().pause();
    sound().pauseBgm();
    sound().pauseEffectAll();
    auto* popups = PopupManager::sharedPopupManager();
    if (auto* question = popups->createOkCancelPopup(PopupType::AskSkipTutorial, formatText(kAskSkip), false)) {
        question->setZOrder(kQuestionZ);
    }
    // The press that opened the question is over; left set, the mark could block a tap after the
    // return.
    m_skipPressed = false;
}

void ScenePrologue::resumePrologue() {
    m_skipButton->setEnabled(true);
    sound().resumeEffectAll();
    // Input returns a moment after the button does, and taps in between change nothing.
    scheduleOnce(kSkipDelay, [this] { endResumePrologue(); });
}
