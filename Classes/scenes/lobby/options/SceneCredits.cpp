/*
 * Rolls a page of text lines and pictures up the screen, then returns to the previous scene with
 * the options popup reserved. The init steps build a layer, a scroll view in it and the rows from
 * the production templates, and update moves the scroll offset towards 0. A touch holds the roll
 * while it lasts. The end of the roll, the back button and the back key all meet in endCredits,
 * which acts once. m_paused and m_ended carry that state between them.
 */
#include "scenes/lobby/options/SceneCredits.h"

#include "data/social/ChatManager.h"
#include "engine/core/Director.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ProductionTemplate.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const SceneRow<SceneCredits> kRow{SceneType::Credits};

constexpr double kSpeedScale = 0.01;
constexpr float kTopMargin = 100;
constexpr float kLastLineLift = 80;

// The anchor decides which part of a text sits on the row's x: its middle for 0, its left edge for
// 1, its right edge for 2. Other values are centred.
Vec2 anchorOf(int sort) {
    switch (sort) {
        case 0: return anchor::kCenter;
        case 1: return anchor::kLeft;
        case 2: return anchor::kRight;
        default: return anchor::kCenter;
    }
}

}  // namespace

// initLayer comes first because the later steps use m_size and m_pageLayer, and initCredits needs
// the container made by initScrollView.
void SceneCredits::initScene() {
    SceneBase::initScene();
    initLayer();
    initEndButton();
    initScrollView();
    initCredits();
}

void SceneCredits::initLayer() {
    m_size = winSize();
    m_speed = TemplateManager::sharedTemplateManager()->globals().m_creditsSpeed * kSpeedScale;
    m_pageLayer = kit::group(this, {m_size.width / 2, 0});
}

void SceneCredits::initEndButton() {
    m_backButton = kit::button(this, kit::kBackButton, {m_size.width / 2 - 216, 300}, [this] { onEnd(); });
    m_backButton->setZOrder(1);
}

void SceneCredits::initScrollView() {
    m_scrollView = m_pageLayer->addChild(make<ScrollView>(m_size));
    m_container = m_scrollView->getContainer();
    m_scrollView->setContainerSize(m_size);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setBounceable(false);
    // The page layer stands at the middle of the screen, so half a width back puts the view's left
    // edge on the screen's.
    m_scrollView->setPosition(-m_size.width / 2, 0);
}

void SceneCredits::initCredits() {
    const auto& rows = TemplateManager::sharedTemplateManager()->getProductionTemplates();
    float pageHeight = 0;
    if (!rows.empty()) {
        // The last row in the map sets the height, so it must be the one lowest on the page. With
        // a screen 320 high and a last y of 1000, the page is 1000 + 640 - 80 = 1560 high.
        pageHeight = static_cast<float>(rows.rbegin()->second->y01_axis) + 2 * m_size.height - kLastLineLift;
    }
    for (const auto& [id, line] : rows) {
        const ProductionTemplate& row = *line;
        // Template y grows downwards and container y upwards, hence the subtraction. On that page
        // of 1560, a row with y 0 lands at 1340 and the last one at 340.
        const Vec2 at{m_size.width / 2 + static_cast<float>(row.x01_axis),
                      pageHeight - m_size.height - static_cast<float>(row.y01_axis) + kTopMargin};
        if (!row.isTextLine()) {
            kit::image(m_container, "ui_nonpack/" + row.production_img, at);
        } else {
            kit::label(m_container, row.text01_id,
                       {.at = at, .size = static_cast<float>(row.pont01_size), .anchor = anchorOf(row.pont01_sort)});
        }
    }
    m_scrollView->setContainerSize({m_size.width, pageHeight});
    // Starts at the top of the page: 320 - 1560 = -1240 shows 1240 to 1560, with the row at 1340
    // already in view. At offset 0 the last row, at 340, has just passed the top edge. Without
    // rows the offset starts at or above 0, and the first update ends the credits.
    m_scrollView->setContentOffset({0, m_size.height - pageHeight});
}

void SceneCredits::releaseScene() {
    releaseScrollView();
    releaseMenu();
    releaseLayer();
    SceneBase::releaseScene();
}

// Empties the container before the scroll view that holds it. The view itself goes with the page
// layer in releaseLayer, and the cleared pointers make a later updateCredits return at once.
void SceneCredits::releaseScrollView() {
    if (m_container) m_container->removeAllChildren();
    if (m_scrollView) m_scrollView->removeAllChildren();
    m_container = nullptr;
    m_scrollView = nullptr;
}

void SceneCredits::releaseMenu() {
    if (m_backButton) m_backButton->removeFromParent();
    m_backButton = nullptr;
}

void SceneCredits::releaseLayer() {
    if (m_pageLayer) m_pageLayer->removeFromParent();
    m_pageLayer = nullptr;
}

void SceneCredits::enableScene() {
    SceneBase::enableScene();
    if (m_backButton) m_backButton->setEnabled(true);
}

void SceneCredits::disableScene() {
    SceneBase::disableScene();
    if (m_backButton) m_backButton->setEnabled(false);
}

void SceneCredits::update(float dt) {
    SceneBase::update(dt);
    updateCredits();
}

void SceneCredits::updateCredits() {
    if (!m_scrollView || m_paused) return;
    const Vec2 offset = m_scrollView->getContentOffset();
    // The step is taken once per update: a template speed of 50 becomes 0.5 and raises the page by
    // that much each time.
    const float next = offset.y + static_cast<float>(m_speed);
    if (next < 0) {
        m_scrollView->setContentOffset({offset.x, next});
    } else {
        m_paused = true;
        endCredits();
    }
}

void SceneCredits::onTouchesBegan(const Touches& touches) {
    m_paused = true;
    SceneBase::onTouchesBegan(touches);
}

void SceneCredits::onTouchesEnded(const Touches& touches) {
    // Letting go resumes the roll, unless the credits have ended, in which case they stay paused.
    m_paused = m_ended;
    SceneBase::onTouchesEnded(touches);
}

void SceneCredits::onKeyReleased(KeyCode key) {
    // During a fade a second press would take another screen off the history.
    if (key != KeyCode::Back || isFading()) return;
    kit::playClick();
    onEnd();
}

void SceneCredits::onEnd() {
    endCredits();
}

void SceneCredits::endCredits() {
    // A tap, a key press and the end of the roll may follow one another while the scene is
    // changing; only the first may go back a scene.
    if (m_ended) return;
    m_ended = true;
    m_paused = true;
    SceneManager::sharedSceneManager()->changePreScene();
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::Option);
    ChatManager::sharedChatManager()->ResumeChat();
}
