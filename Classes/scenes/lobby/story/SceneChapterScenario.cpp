#include "scenes/lobby/story/SceneChapterScenario.h"

#include "data/modes/ChapterScenarioManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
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

// The picture, the title and the bottom text fade in one after another.
constexpr float kPictureSeconds = 1.3f;
constexpr float kTextSeconds = 0.63f;
constexpr float kAnimationSeconds = kPictureSeconds + 2 * kTextSeconds;
constexpr std::string_view kAnimationTimer = "animation";

}  // namespace

void SceneChapterScenario::initScene() {
    CookieManager::sharedCookieManager()->resetReservedStageInfo();
    auto* stories = ChapterScenarioManager::sharedInstance();
    m_nextSceneType = stories->getNextSceneType();
    m_chapter = TemplateManager::sharedTemplateManager()->findWorldmapChapterTemplate(stories->getWorldmapChapterID());
    stories->resetCurData();
    if (!m_chapter) return replaceNextScene();

    m_playing = true;
    createBG();
    createTitle();
    createBottomText();
    scheduleOnce(kAnimationTimer, kAnimationSeconds, [this] { finishAnimation(); });
}

void SceneChapterScenario::createBG() {
    m_picture = kit::image(this, kit::uiFile(m_chapter->img_file), {.at = winSize().center(), .scale = 1.1f});
    m_picture->runAction(act::scaleTo(kPictureSeconds, 1));
    appear(m_picture, 0, kPictureSeconds);
}

void SceneChapterScenario::createTitle() {
    const float x = winSize().width / 2;
    for (Node* node : std::initializer_list<Node*>{
             kit::image(this, "ui_nonpack/chapterclear_text_bg.png", {.at = {x, 283}, .scale = 2, .z = 1}),
             kit::label(this, m_chapter->text_ids[0], {.at = {x, 294}, .size = 20, .z = 2}),
             kit::label(this, m_chapter->text_ids[1], {.at = {x, 269}, .size = 13, .z = 2}),
             kit::image(this, "ui_nonpack/chapter_title_line.png", {.at = {x, 281}, .z = 2}),
         }) {
        appear(node, kPictureSeconds, kTextSeconds);
    }
}

void SceneChapterScenario::createBottomText() {
    const float x = winSize().width / 2;
    for (Node* line : {kit::label(this, m_chapter->text_ids[2], {.at = {x, 33}, .size = 12, .z = 2}),
                       kit::label(this, m_chapter->text_ids[3], {.at = {x, 15}, .size = 12, .z = 2})}) {
        appear(line, kPictureSeconds + kTextSeconds, kTextSeconds);
    }
}

void SceneChapterScenario::appear(Node* node, float after, float seconds) {
    node->setOpacity(0);
    node->runAction(act::sequence(act::delay(after), act::fadeIn(seconds)));
    m_elements.push_back(node);
}

void SceneChapterScenario::finishAnimation() {
    unschedule(kAnimationTimer);
    for (Node* node : m_elements) {
        node->stopAllActions();
        node->setOpacity(kOpaque);
    }
    m_picture->setScale(1);
    m_playing = false;
    m_remainingTime = TemplateManager::sharedTemplateManager()->globals().m_scenarioTextTime - kAnimationSeconds;
}

void SceneChapterScenario::update(float dt) {
    if (m_playing || !Util::isOver(m_remainingTime, 0.f)) return;
    m_remainingTime -= dt;
    if (!Util::isOver(m_remainingTime, 0.f)) replaceNextScene();
}

void SceneChapterScenario::onTouchesBegan(const Touches&) {
    if (m_playing) {
        finishAnimation();
    } else {
        replaceNextScene();
    }
}

void SceneChapterScenario::replaceNextScene() {
    m_remainingTime = 0;
    kit::goTo(m_nextSceneType);
}
