/*
 * Runs the card as a chain of fades: the callback at the end of each step builds the nodes of the
 * next, from picture to title to bottom text, and the last one starts a countdown that update
 * carries to the next scene. m_playing separates the two phases: while it is set, update counts
 * nothing and a touch jumps to the finished card; once it is clear, a touch leaves. Both ways out
 * meet in replaceNextScene.
 */
#include "scenes/lobby/story/SceneChapterScenario.h"

#include <functional>

#include "data/modes/ChapterScenarioManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/WorldmapChapterTemplate.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneChapterScenario> kRow{SceneType::ChapterScenario};

constexpr float kPictureSeconds = 1.3f;
constexpr float kPictureStartScale = 1.1f;
constexpr float kTextSeconds = 0.63f;
constexpr float kTitleBGScale = 2;
// The part of the card's display time that its animation takes.
constexpr float kAnimationSeconds = kPictureSeconds + 2 * kTextSeconds;

/// Transparent, and fading in; `then` runs when it has.
void fadeInStep(Node* node, std::function<void()> then = {}) {
    node->setOpacity(0);
    if (then) {
        node->runAction(act::sequence(act::fadeIn(kTextSeconds), act::call(std::move(then))));
    } else {
        node->runAction(act::fadeIn(kTextSeconds));
    }
}

}  // namespace

void SceneChapterScenario::initScene() {
    CookieManager::sharedCookieManager()->resetReservedStageInfo();
    m_playing = true;
    auto* stories = ChapterScenarioManager::sharedInstance();
    // The next scene and the chapter are read before resetCurData, so the card does not depend on
    // what the manager holds afterwards.
    m_nextSceneType = stories->getNextSceneType();
    const int chapterId = stories->getWorldmapChapterID();
    stories->resetCurData();
    m_chapter = TemplateManager::sharedTemplateManager()->findWorldmapChapterTemplate(chapterId);
    // With no template there is nothing to show. m_playing is still set then, so onTouchesBegan
    // tests m_chapter as well, or a touch would reach for a picture that was never built.
    if (!m_chapter) return replaceNextScene();
    createBG();
}

void SceneChapterScenario::createBG() {
    m_picture =
        kit::image(this, kit::uiFile(m_chapter->img_file), {.at = winSize().center(), .scale = kPictureStartScale});
    m_picture->setOpacity(0);
    // Without its picture the card goes no further by itself; a touch shows the rest.
    if (!m_picture->getTexture()) return;
    // Shrinking from 1.1 to 1 and fading in run side by side for 1.3 seconds; the title comes
    // after both.
    m_picture->runAction(act::sequence(act::spawn(act::scaleTo(kPictureSeconds, 1), act::fadeIn(kPictureSeconds)),
                                       act::call([this] { onEndBG(); })));
}

void SceneChapterScenario::onEndBG() {
    createTitle();
}

void SceneChapterScenario::createTitle() {
    const float x = winSize().width / 2;
    m_titleBG =
        kit::image(this, "ui_nonpack/chapterclear_text_bg.png", {.at = {x, 283}, .scale = kTitleBGScale, .z = 1});
    m_title = kit::label(this, m_chapter->text_ids[0], {.at = {x, 294}, .size = 20, .z = 2});
    m_subtitle = kit::label(this, m_chapter->text_ids[1], {.at = {x, 269}, .size = 13, .z = 2});
    m_titleLine = kit::image(this, "ui_nonpack/chapter_title_line.png", {.at = {x, 281}, .z = 2});
    for (Node* node : std::initializer_list<Node*>{m_titleBG, m_title, m_subtitle}) fadeInStep(node);
    // The four title nodes fade for the same time, so one callback on the last of them is enough
    // to start the next step.
    fadeInStep(m_titleLine, [this] { onEndTitle(); });
}

void SceneChapterScenario::onEndTitle() {
    createBottomText();
}

void SceneChapterScenario::createBottomText() {
    const float x = winSize().width / 2;
    m_bottomText1 = kit::label(this, m_chapter->text_ids[2], {.at = {x, 33}, .size = 12, .z = 2});
    m_bottomText2 = kit::label(this, m_chapter->text_ids[3], {.at = {x, 15}, .size = 12, .z = 2});
    fadeInStep(m_bottomText1);
    fadeInStep(m_bottomText2, [this] { onEndBottomText(); });
}

void SceneChapterScenario::onEndBottomText() {
    m_playing = false;
    startCountdown();
}

void SceneChapterScenario::doEndActionNode(Node* node, float scale) {
    node->setVisible(true);
    // Stopping the actions also drops the callback waiting at the end of a fade. Otherwise the
    // chain would go on after a touch and build the next step a second time.
    node->stopAllActions();
    node->setOpacity(kOpaque);
    node->setScale(scale);
}

void SceneChapterScenario::doEndBG() {
    doEndActionNode(m_picture, 1);
}

void SceneChapterScenario::doEndTitle() {
    // A title built here starts its own fades and callback, which the calls below cancel at once.
    // One that exists already is reused, not doubled.
    if (!isCreateTitle()) createTitle();
    doEndActionNode(m_titleBG, kTitleBGScale);
    for (Node* node : std::initializer_list<Node*>{m_title, m_subtitle, m_titleLine}) doEndActionNode(node, 1);
}

void SceneChapterScenario::doEndBottomText() {
    if (!isCreateBottomText()) createBottomText();
    doEndActionNode(m_bottomText1, 1);
    doEndActionNode(m_bottomText2, 1);
}

void SceneChapterScenario::startCountdown() {
    // The table gives the time for the whole card, and the animation's share is 1.3 + 2 * 0.63 =
    // 2.56 seconds, so a table value of 5 leaves 2.44. The same share is taken off when a touch
    // has cut the animation short.
    m_remainingTime = TemplateManager::sharedTemplateManager()->globals().m_scenarioTextTime - kAnimationSeconds;
}

void SceneChapterScenario::update(float dt) {
    if (m_playing || !Util::isOver(m_remainingTime, 0.f)) return;
    if (timers::countDown(m_remainingTime, dt)) replaceNextScene();
}

void SceneChapterScenario::onTouchesBegan(const Touches&) {
    if (!m_playing || !m_chapter) return replaceNextScene();
    m_playing = false;
    doEndBG();
    doEndTitle();
    doEndBottomText();
    startCountdown();
}

void SceneChapterScenario::replaceNextScene() {
    // With the time at zero update returns early, so a countdown still running when a touch leaves
    // cannot ask for the scene again.
    m_remainingTime = 0;
    kit::goTo(m_nextSceneType);
}
