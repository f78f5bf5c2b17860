/*
 * Puts a spinner, a text and a transparent tap-blocking cover on the main loop scene and drives
 * them from update. Creation hides the first two and starts a one-second countdown, and update
 * shows them when it ends. Named holders share this one set of nodes: hold adds a name and
 * rebuilds the nodes, letGo takes them down once no name is left.
 */
#include "foundation/VHLoadingBar.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr TextId kWaiting{10001};
constexpr int kZOrder = 118;
constexpr float kShowDelay = 1;
constexpr float kDegreesPerSecond = 180;
constexpr float kFullTurn = 360;

}  // namespace

VHLoadingBar* VHLoadingBar::sharedLoadingBar() {
    static VHLoadingBar instance;
    return &instance;
}

void VHLoadingBar::createLoadingBar() {
    log("[LoadingBar::createLoadingBar]");
    // The old nodes go first, so repeated holds do not stack covers. Without a main loop scene no
    // indicator stands, though the holders are kept.
    removeIndicator();
    Node* mainLoop = SceneManager::sharedSceneManager()->getMainLoopScene();
    if (!mainLoop) return;

    const Vec2 centre = winSize().center();
    m_spinner = mainLoop->addChild(Sprite::create("title/common_loading_symbol.png"), kZOrder);
    if (m_spinner) m_spinner->setPosition(centre);
    m_label = mainLoop->addChild(Label::create(formatText(kWaiting), kGameFont, 8), kZOrder);
    if (m_label) m_label->setPosition(centre - Vec2{0, 30});
    m_cover = mainLoop->addChild(getCoverLayer(false), kZOrder);

    m_delay = kShowDelay;
    // Hiding leaves m_delay alone, so the countdown set above still brings the spinner up.
    hideLoadingBar();
}

void VHLoadingBar::showLoadingBar() {
    // Ends a running countdown, so that update does not show the spinner again after a later hide.
    m_delay = 0;
    setSpinnerVisible(true);
}

void VHLoadingBar::hideLoadingBar() {
    setSpinnerVisible(false);
}

void VHLoadingBar::setSpinnerVisible(bool visible) {
    if (m_spinner) m_spinner->setVisible(visible);
    if (m_label) m_label->setVisible(visible);
}

void VHLoadingBar::releaseLoadingBar() {
    m_holders.clear();
    removeIndicator();
}

void VHLoadingBar::hold(std::string_view holder) {
    // A set, not a count: a name that holds twice is gone after one letGo.
    m_holders.emplace(holder);
    createLoadingBar();
}

void VHLoadingBar::letGo(std::string_view holder) {
    if (const auto entry = m_holders.find(holder); entry != m_holders.end()) m_holders.erase(entry);
    if (m_holders.empty()) removeIndicator();
}

void VHLoadingBar::removeIndicator() {
    log("[LoadingBar::releaseLoadingBar]");
    removeAndClear(m_spinner);
    removeAndClear(m_label);
    removeAndClear(m_cover);
    m_delay = 0;
    m_rotation = 0;
}

void VHLoadingBar::update(float dt) {
    if (m_spinner) {
        m_rotation += kDegreesPerSecond * dt;
        // Keeps the angle within one turn: 350 plus 18 for a frame of 0.1 seconds is 368, which
        // becomes 8.
        if (Util::isAbove(m_rotation, kFullTurn)) m_rotation -= kFullTurn;
        m_spinner->setRotation(m_rotation);
    }
    if (Util::isOver(m_delay, 0.f)) {
        if (timers::countDown(m_delay, dt)) showLoadingBar();
    }
}

Node* VHLoadingBar::getCoverLayer(bool dim) {
    constexpr int kDimOpacity = 100;
    auto* item = make<MenuItemSprite>(make<LayerColor>(Color4{255, 0, 0, dim ? kDimOpacity : 0}), nullptr);
    item->setAnchorPoint(anchor::kBottomLeft);
    auto* cover = make<Menu>(item);
    cover->setAnchorPoint(anchor::kBottomLeft);
    cover->setPosition({});
    return cover;
}
