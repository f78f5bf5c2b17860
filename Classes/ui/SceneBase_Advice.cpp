// The advice buttons and guides of a screen.
#include <algorithm>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/CookieManager.h"
#include "templates/TemplateManager.h"
#include "templates/screens/GuideTypeTemplate.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "ui/SceneBase.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/guidance/AdviceButtons.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr int kAdviceZ = 85;
constexpr float kAdviceEdgeInset = 15;
// The help button's normal height. Its left-right place is taken from the right window edge, so
// the two together follow the window's width but not its height.
constexpr float kAdviceY = 288;
constexpr float kHeaderGap = 3;
constexpr int kGuideImageZ = 97;
constexpr int kParticleZ = 113;

/// These bring in the help button themselves, at the end of their entry events.
constexpr std::array kLobbies{SceneType::MainLobbyCave, SceneType::MainLobbyVillage, SceneType::MultiCommandCenter};

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

std::string_view fileOf(SceneParticle particle) {
    switch (particle) {
        case SceneParticle::HeroEvent: return "particle/particle_hero_event.plist";
        case SceneParticle::HeroIcon: return "particle/hero_icon_particle.plist";
        case SceneParticle::ResultShow: return "particle/result_show_particle.plist";
    }
    return {};
}

}  // namespace

// Rebuilds both buttons from the screen's row, so calling it again leaves no doubles. With advice
// switched off it returns before the cleanup, and buttons already standing are left as they are.
void SceneBase::checkAdvice() {
    const auto* player = GameDataManager::sharedGameDataManager();
    if (!player->isVisibleAdvice()) return;
    cookies().resetAdviceInfo();
    removeAndClear(m_adviceAlwaysButton);
    removeAndClear(m_adviceOnceButton);
    const SceneDefinitionTemplate* row = getSceneDefinitionTemplate();
    // The old buttons are gone by now, so a screen without a row ends up with neither.
    if (!row) return;

    // In battle the one-time button is built but not brought in here; that waits for a call of
    // appearBtnAdviceOnce. The help button is not built there at all.
    const bool inBattle = m_sceneType == SceneType::Game;
    if (row->once_advice_check && !player->isUsedAdvice(row->id)) {
        initBtnAdviceOnce(row);
        if (!inBattle) appearBtnAdviceOnce();
    }
    if (row->always_advice_check && !inBattle) {
        initBtnAdviceAlways(row);
        if (std::ranges::count(kLobbies, m_sceneType) == 0) appearBtnAdviceAlways(false);
    }
}

void SceneBase::initBtnAdviceAlways(const SceneDefinitionTemplate* row) {
    if (!row) return;
    removeAndClear(m_adviceAlwaysButton);
    const Vec2 place{m_winSize.width - kAdviceEdgeInset, kAdviceY};
    m_adviceAlwaysButton = addChild(make<AdviceAlwaysButton>(*row, place, [this] { onAdviceAlways(); }), kAdviceZ);
    // The button is built at the default place first and moved here, because adviceAlwaysPlace
    // measures it through m_adviceAlwaysButton and can give no other answer until that is set.
    placeBtnAdviceAlways();
}

// The help button stands at the right edge, just under the header's end. A screen too narrow for it beside the chat
// button puts it in the header itself, left of the counters and buttons there, where it covers none of them.
Vec2 SceneBase::adviceAlwaysPlace() const {
    const Vec2 place{m_winSize.width - kAdviceEdgeInset, kAdviceY};
    if (!m_adviceAlwaysButton || !m_chatButton) return place;
    const Size size = m_adviceAlwaysButton->getContentSize();
    const Rect chat = m_chatButton->getBoundingBox();
    // The chat button's box grown by the gap on each side, hence twice the gap in width and
    // height. Touching this margin already counts as a collision.
    const Rect clearance{chat.x - kHeaderGap, chat.y - kHeaderGap, chat.width + 2 * kHeaderGap,
                         chat.height + 2 * kHeaderGap};
    if (!clearance.intersects(Rect{place - size.center(), size})) return place;
    // Finds the leftmost edge in the header, starting from the chat button. Empty entries in
    // m_topButtons are skipped.
    float left = chat.minX();
    for (const Node* header : m_topButtons) {
        if (header) left = std::min(left, header->getBoundingBox().minX());
    }
    if (m_sideButton) left = std::min(left, m_sideButton->getBoundingBox().minX());
    // The place is a centre, so half the width comes off as well as the gap. With the leftmost
    // edge at 400 and a button 30 wide, x is 400 - 3 - 15 = 382, and the button ends at 397.
    return {left - kHeaderGap - size.width / 2, m_chatButton->getPositionY()};
}

// Must run again whenever the chat button comes or goes, as createChatButton and releaseChatButton
// do, since the place depends on it.
void SceneBase::placeBtnAdviceAlways() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->setPlace(adviceAlwaysPlace());
}

void SceneBase::appearBtnAdviceAlways(bool animated) {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->appear(animated);
}

void SceneBase::hideBtnAdviceAlways() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->hide();
}

void SceneBase::runTextBalloon() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->runTextBalloon();
}

// The row is looked up again at the tap rather than kept from the button's creation. Without a row
// the book is asked for id 0.
void SceneBase::onAdviceAlways() {
    if (!acceptTap("onAdviceAlways")) return;
    const SceneDefinitionTemplate* row = getSceneDefinitionTemplate();
    openAdviceBook(row ? row->always_advice_id : 0, m_sceneType != SceneType::Game);
}

void SceneBase::initBtnAdviceOnce(const SceneDefinitionTemplate* row) {
    if (!row) return;
    removeAndClear(m_adviceOnceButton);
    // This place is fixed. Unlike the help button, this one does not make way for the chat button.
    const Vec2 place{m_winSize.width - 65, 232};
    const auto onTap = [this] { onAdviceOnce(); };
    // The button takes two callbacks: one opens the book, the other just puts the button away.
    m_adviceOnceButton = addChild(make<AdviceOnceButton>(*row, place, onTap, [this] { onAdviceClose(); }), kAdviceZ);
}

void SceneBase::appearBtnAdviceOnce() {
    if (m_adviceOnceButton) m_adviceOnceButton->appear();
}

void SceneBase::hideBtnAdviceOnce(bool animated) {
    if (m_adviceOnceButton) m_adviceOnceButton->hide(animated);
}

void SceneBase::disableBtnAdviceOnce() {
    // Hides the button at once without its hide() and keeps the object, so m_adviceOnceButton
    // stays set.
    if (m_adviceOnceButton) m_adviceOnceButton->setVisible(false);
}

bool SceneBase::isBtnAdviceOnceSelected() const {
    return m_adviceOnceButton && m_adviceOnceButton->isHighlighted();
}

void SceneBase::onAdviceOnce() {
    // Checked before acceptTap, so a tap during a paused battle leaves no trace there.
    if (m_sceneType == SceneType::Game && GameManager::sharedGameManager()->getGameState() == GameState::Pause) return;
    // The button must have come to rest; a tap while it still moves in or out opens nothing.
    if (!acceptTap("onAdviceOnce") || !m_adviceOnceButton || !m_adviceOnceButton->isAtRest()) return;
    hideBtnAdviceOnce(false);
    const SceneDefinitionTemplate* row = getSceneDefinitionTemplate();
    openAdviceBook(row ? row->once_advice_id : 0);
}

void SceneBase::onAdviceClose() {
    if (acceptTap("onAdviceClose")) hideBtnAdviceOnce(false);
}

// Shows the guide if the template id stored in the cookies belongs to the asked type. A screen can
// therefore call this for each of its guides, and those of another type do nothing.
void SceneBase::playGuideBt(int guideType, std::string_view image, Vec2 position) {
    const GuideTypeTemplate* guide =
        TemplateManager::sharedTemplateManager()->findGuideTypeTemplate(cookies().getGuideTypeTemplateID());
    if (!guide || guide->type != guideType) return;

    using namespace act;
    // Must follow the lookup above. With a guide already up, this also resets the stored id, and a
    // lookup made afterwards would go by the reset value.
    clearGuideBt();
    m_guideButton = kit::image(this, image, {.at = position, .z = kGuideImageZ});
    // The tag carries the type, which is how removeGuideBt knows whose guide is showing.
    m_guideButton->setTag(guideType);
    // One round takes 0.81 seconds: a wait of 0.3, a snap back to full opacity and normal size in
    // 0.01, then 0.5 of growing to one and a half times while fading out.
    m_guideButton->runAction(repeatForever(sequence(delay(0.3f), spawn(act::fadeIn(0.01f), scaleTo(0.01f, 1)),
                                                    spawn(scaleTo(0.5f, 1.5f), act::fadeOut(0.5f)))));
}

void SceneBase::removeGuideBt(int guideType) {
    if (m_guideButton && m_guideButton->getTag() == guideType) clearGuideBt();
}

void SceneBase::clearGuideBt() {
    // With no guide showing, the stored id is left alone, so a guide that is still to come is not
    // lost.
    if (!m_guideButton) return;
    removeAndClear(m_guideButton);
    cookies().resetGuideTypeTemplateID();
}

// Without a parent the effect goes on the screen itself, and the given z is ignored in favour of
// kParticleZ.
void SceneBase::playParticle(SceneParticle kind, Vec2 position, float scale, Node* parent, int z) {
    ParticleSystem* particles = ParticleSystem::create(fileOf(kind));
    if (!particles) return;
    particles->setPosition(position);
    particles->setPositionType(ParticleSystem::PositionType::Relative);
    particles->setScale(scale);
    // No pointer to the effect is kept, so it has to remove itself when it ends.
    particles->setAutoRemoveOnFinish(true);
    (parent ? parent : this)->addChild(particles, parent ? z : kParticleZ);
}
