/*
 * Moves the view over a battlefield that can be wider than the screen, by changing one value, the
 * scroll view's x offset. Several drivers share it: the player's drag, a timed glide, a follow
 * node moved by actions, and a spring that chases the front. A drag starts a delay during which
 * the spring rests, and a glide switches dragging off until onEndScroll. The spring counts
 * distance from the left end as positive while the offset is negative, so the sign flips between
 * them.
 */
#include <algorithm>

#include "battle/session/Background.h"
#include "battle/session/Managers.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/GlobalTemplate.h"

using namespace engine;
using namespace session;

namespace {

constexpr int kScrollViewZ = 28;
constexpr float kFarthestZoom = 0.75f;

// Points a second
constexpr float kJumpSpeed = 2000;
constexpr float kRushSpeed = 1536;

// Seconds
constexpr float kPauseAfterRush = 0.5f;
constexpr double kRestAtStart = 1;

}  // namespace

void SceneGame::initScrollView() {
    m_scrollView = m_gameLayer->addChild(make<ScrollView>(m_winSize, make<Layer>()), kScrollViewZ);
    initScrollWidth();
    m_scrollView->setTouchRect({62, 60, m_winSize.width - 62, m_winSize.height - 140});  // Clear of the HUD.
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setBounceable(false);
    m_scrollView->setZoomLimits(1, 1);
    m_scrollView->scrollViewDidScroll = [this] {
        if (m_scrollView->isTouchMoved()) setAutoScrollDelayTime();
    };
    // A fixed camera is placed here, since initScrollViewPos and updateAutoScroll both return
    // early for it and enableScrollView keeps dragging off. A camera_position_x of 300 becomes an
    // offset of -300.
    if (!stage().isStageCameraTypeFix()) return;
    disableScrollView();
    placeCamera(static_cast<float>(-stage().getStageTemplate()->camera_position_x));
}

void SceneGame::initScrollWidth() {
    const StageTemplate* row = stage().getStageTemplate();
    const bool oneScreen = arena().isArenaMode() || (stage().isStageTypeQuest() && stage().isStageModeTypeArena());
    stage().setScrollWidth(row && !oneScreen ? row->scroll_width : m_winSize.width);
    if (m_scrollView) m_scrollView->setContainerSize({stage().getScrollWidth(), m_winSize.height});
}

void SceneGame::initScrollViewPos() {
    if (!m_scrollView || stage().isStageCameraTypeFix()) return;
    setScrollViewScaleMin();
    // The visible width grows as the zoom shrinks: at 0.75 a screen of 900 shows 1200, so a field
    // of 1500 hides 300 and the battle opens at -300, its right end. A field narrower than the
    // view would give a positive offset, hence the 0, which a siege uses too.
    const float hidden = stage().getScrollWidth() - m_winSize.width / m_scrollView->getZoomScale();
    placeCamera(siege().isMultiMode() || hidden < 0 ? 0 : -hidden);
}

// Never below 0, which keeps the bounds of the clamps built on it in order; std::clamp is
// undefined when the lower bound exceeds the upper.
float SceneGame::getHiddenWidth() const {
    return std::max(stage().getScrollWidth() - m_winSize.width, 0.f);
}

void SceneGame::setScrollViewScale(float scale) {
    if (m_scrollView) m_scrollView->setZoomScale(scale);
}

void SceneGame::setScrollViewScaleMin() {
    setScrollViewScale(kFarthestZoom);
}

void SceneGame::enableScrollView() {
    // The game-over test keeps a glide that ends late from giving back the dragging that gameOver
    // took away.
    if (!m_scrollView || player().isTutorial() || game().isGameOver()) return;
    m_scrollView->setTouchEnabled(!stage().isStageCameraTypeFix());
}

void SceneGame::disableScrollView() {
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

bool SceneGame::isEnableScrollView() const {
    return m_scrollView && m_scrollView->isTouchEnabled();
}

float SceneGame::getScrollViewOffsetX() const {
    return m_scrollView ? m_scrollView->getContentOffset().x : 0;
}

float SceneGame::getScrollViewScreenCenterX() const {
    return m_scrollView ? m_winSize.width / 2 - getScrollViewOffsetX() : 0;
}

void SceneGame::placeCamera(float offsetX) {
    if (m_scrollView) m_scrollView->setContentOffset({offsetX, m_scrollView->getContentOffset().y});
}

void SceneGame::setScrollViewOffsetX(float x) {
    if (!m_scrollView) return;
    const float seconds = std::abs(getScrollViewOffsetX() - x) / kJumpSpeed;
    disableScrollView();
    m_scrollView->setContentOffsetInDuration({x, m_scrollView->getContentOffset().y}, seconds);
    scheduleOnce("end scroll", seconds, [this] { onEndScroll(); });
}

void SceneGame::onEndScroll() {
    enableScrollView();
    enableMenuBuffIcon();
    // The ready time, counted in steps, starts a replay as it starts the battle, so it begins at the recorded step.
    if (!siege().isReplayMode() || game().isEnded() || game().getGameState() == GameState::Ready) return;
    characters().resetProtectGod();
    game().setGameState(GameState::Play);
    playBGM();
}

void SceneGame::onStartReplay(float) {
    placeCamera(0);
}

// Drops the earlier node, and any move on it, before making the new one. The node stays when its
// move is over and goes on holding the camera until it is removed, as onEndGameOver does.
void SceneGame::leadCamera(const Action& move) {
    removeAndClear(m_cameraFollowNode);
    m_cameraFollowNode = addChild(make<Node>());
    m_cameraFollowNode->setPositionX(getScrollViewOffsetX());
    m_cameraFollowNode->runAction(move);
}

void SceneGame::rushCamera(float offsetX, std::function<void()> afterwards) {
    const float seconds = std::abs(getScrollViewOffsetX() - offsetX) / kRushSpeed;
    leadCamera(act::sequence(act::easeIn(act::moveTo(seconds, {offsetX, 0}), 3),
                             act::after(kPauseAfterRush, std::move(afterwards))));
}

void SceneGame::doBossScrollMove() {
    const CharacterBase* boss = characters().getBossCharacter();
    if (!m_scrollView || !stage().isStageModeTypeBoss() || !boss || !boss->isDie()) return;
    // Centres the fallen boss as far as the field allows: with a screen of 1000, a boss at 1400
    // asks for -900, but a hidden width of 600 stops the camera at -600.
    rushCamera(std::clamp(m_winSize.width / 2 - boss->getPositionX(), -getHiddenWidth(), 0.f), [] {});
}

void SceneGame::updateCameraFollow(float dt) {
    if (!m_scrollView) return;
    if (m_cameraFollowNode) placeCamera(m_cameraFollowNode->getPositionX());
    if (m_background) m_background->update(dt, m_scrollView->getContentOffset());
}

void SceneGame::setAutoBattleSpring(float position) {
    m_autoScrollSpring.setPosition(position);
}

void SceneGame::setAutoScrollDelayTime() {
    m_autoScrollDelay = static_cast<float>(templates().globals().m_autoScrollDelay);
}

void SceneGame::updateAutoScroll(float dt) {
    if (!m_scrollView || stage().isStageCameraTypeFix()) return;
    if (player().isTutorial() ? m_tutorialScrollLock : Util::isBelow(game().getPlayTime(), kRestAtStart)) return;

    if (timers::isRunning(m_autoScrollDelay)) {
        // Following starts again from where the player left the camera.
        if (timers::runsOut(m_autoScrollDelay, dt)) setAutoBattleSpring(std::abs(getScrollViewOffsetX()));
        return;
    }
    const bool hasUnits = characters().getHumanCharactersCount() + characters().getHumanFlyCharactersCount() > 0;
    const float front =
        hasUnits ? UtilGame::getFirstHumanTargetX(false, false) : UtilGame::getFirstUndeadTargetX(false, false, true);
    // Puts the front in the middle of the screen: a front at 900 and a screen of 1000 give 400.
    // Near either end the clamp holds the target, so the spring is not pulled outside the field.
    m_autoScrollSpring.update(std::clamp(front - m_winSize.width / 2, 0.f, getHiddenWidth()), dt);
    placeCamera(-m_autoScrollSpring.getPosition());
}
