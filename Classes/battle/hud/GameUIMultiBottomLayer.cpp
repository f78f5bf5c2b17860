/*
 * Deals cards from the siege deck into a hand and plays them. The card on top is chosen in advance
 * and shown as a preview; drawCard makes a hand card from it, lowers the rest of the deck and then
 * picks the next one. updateLayer drives the timers for drawing, auto play and the opening hand.
 * useUnit removes a played card, closes the gap and puts the remaining cards on the shared
 * cooldown. The deck counts live in MultiGameManager, while the hand and the timers live here.
 */
#include "battle/hud/GameUIMultiBottomLayer.h"

#include "battle/hud/GameUILayer.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/MultiUnitButton.h"
#include "battle/hud/UnitFace.h"
#include "battle/session/MultiGameManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/Timers.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kHandFull{720000094};
constexpr float kDealInterval = 0.4f;
constexpr float kCardY = 38;
constexpr Size kGauge{34, 4};

MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}

Vec2 atDeck(float x, float y) {
    return fromCenter(198 + x, y);
}

}  // namespace

GameUIMultiBottomLayer::Rules GameUIMultiBottomLayer::currentRules() {
    const GlobalTemplate& all = globals();
    if (isGuildRaid()) {
        return {all.m_multiDeckSize2, all.m_multiDeckRefresh2, all.m_multiLayerValue2, all.m_multiAutoBattleDelay2};
    }
    return {all.m_multiDeckSize1, all.m_multiDeckRefresh1, all.m_multiLayerValue1, all.m_multiAutoBattleDelay1};
}

GameUIMultiBottomLayer::GameUIMultiBottomLayer(GameUILayer& hud) : m_hud(hud) {
    createEmptySlots();
    createUnitDeck();
    initAutoBattle();
}

void GameUIMultiBottomLayer::createEmptySlots() {
    for (int place = 0; place < kSlotCount; ++place) {
        kit::image(this, "ui_nonpack/b_unit_null.png", rowPlace(place, kCardY));
    }
}

void GameUIMultiBottomLayer::initAutoBattle() {
    m_autoTimer = m_rules.autoInterval;
    // Under the cards, its caption over them.
    m_autoRing = autoRing(this, rowPlace(0, kCardY), 1);
    m_autoCaption = autoCaption(this, rowPlace(0, kCardY), 105);
    hideAutoBattle();
}

void GameUIMultiBottomLayer::createUnitDeck() {
    kit::image(this, "ui_nonpack/ingame_unitdeck_bg.png", atDeck(0, kCardY));
    kit::image(this, "ui_nonpack/ingame_unitdeck_cooltimebar_bg.png",
               {.at = atDeck(-29, 10), .anchor = anchor::kLeft, .z = 3});
    m_gauge = kit::image(this, "ui_nonpack/ingame_unitdeck_cooltimebar_bar.png",
                         {.at = atDeck(-28, 10), .anchor = anchor::kLeft, .z = 4});
    // The gauge, count and label must exist before the refresh and hide calls in this method,
    // which use them unchecked.
    refreshUnitDeckGauge();
    m_count = kit::label(this, "", {.at = atDeck(30, 10), .size = 9, .anchor = anchor::kRight, .z = 4});
    m_fullLabel = kit::label(this, kHandFull, {.at = atDeck(0, kCardY), .size = 9, .color = palette::kGrey, .z = 5});
    m_fullLabel->runAction(blinkForever());
    hideFullDeckLabel();
    refreshUnitDeckCount();
    createUnitDeckButton();
}

void GameUIMultiBottomLayer::releaseUnitDeckButton() {
    removeAndClear(m_preview);
}

void GameUIMultiBottomLayer::createUnitDeckButton() {
    releaseUnitDeckButton();
    // The choice is kept in m_nextCard, since the preview and the later hand card are two separate
    // buttons made from the same unit.
    m_nextCard = siege().getUnitDeckRest() > 0 ? siege().generateUnitDeck() : nullptr;
    m_preview = addChild(makeNextCard(), 2);
    if (!m_preview) return;
    m_preview->setPosition(atDeck(0, 42));
    m_preview->showAsPreview();
}

MultiUnitButton* GameUIMultiBottomLayer::makeNextCard() const {
    if (!m_nextCard) return nullptr;
    const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(m_nextCard->m_templateId);
    // A unit without a character template gives no button, so both callers check for null.
    return row ? make<MultiUnitButton>(*m_nextCard, *row) : nullptr;
}

void GameUIMultiBottomLayer::initUnitButtons() {
    log("[GameUIMultiBottomLayer::initUnitButtons]");
    m_cardsToDeal = m_rules.firstHand;
    // Zero leaves no wait before the first card; the others follow 0.4 seconds apart.
    m_dealTimer = 0;
}

// The order matters: addUnitButton needs the present m_nextCard, and createUnitDeckButton replaces
// it according to the lowered rest.
void GameUIMultiBottomLayer::drawCard() {
    if (siege().getUnitDeckRest() <= 0) return;
    addUnitButton();
    siege().minusUnitDeckRest();
    refreshUnitDeckCount();
    createUnitDeckButton();
}

void GameUIMultiBottomLayer::addUnitButton() {
    log("[GameUIMultiBottomLayer::addUnitButton]");
    MultiUnitButton* card = addChild(makeNextCard(), 100);
    if (!card) return;
    if (game().isEinherjarBerserkerMode())
        card->face().changeGameUIButtonEinherjarBerserker(m_hud.getEinherjarGageAniTime());
    card->setPosition(atDeck(0, kCardY));
    // The card flies to the place after the last one. Its index is the hand size before the push
    // below, so with three cards in hand it lands at place 3.
    card->playScaleUpAndMove(rowPlace(static_cast<int>(m_cards.size()), kCardY));
    // A card dealt during the shared cooldown joins it part-way, so that it becomes ready together
    // with the rest of the hand.
    if (Util::isUnder(m_sharedElapsed, m_sharedCooltime)) card->face().startProgress(m_sharedCooltime, m_sharedElapsed);
    m_cards.push_back(card);
}

// The id only picks the cooldown. The card itself is found by its used mark, and the first marked
// one from the left is played.
void GameUIMultiBottomLayer::useUnit(const std::string& uniqueId) {
    log("[GameUIMultiBottomLayer::useUnit] uuid : {}", uniqueId);
    startSharedCooltime(uniqueId);
    const auto used = std::ranges::find_if(m_cards, &MultiUnitButton::isUsed);
    if (used == m_cards.end()) return;

    // Taken before the erase, which invalidates the iterator. If place 1 of four is played, the
    // cards at 2 and 3 move to 1 and 2, while place 0 only starts its cooldown.
    const auto gap = used - m_cards.begin();
    (*used)->doUse();
    m_cards.erase(used);
    for (int place = 0; place < std::ssize(m_cards); ++place) {
        m_cards[place]->face().startProgress(m_sharedCooltime);
        if (place >= gap) m_cards[place]->playMoveToDest(rowPlace(place, kCardY));
    }
}

void GameUIMultiBottomLayer::startSharedCooltime(const std::string& uniqueId) {
    const auto& byClass = globals().m_multiUnitCooltimeByClass;
    const ItemDataPtr unit = ItemDataManager::sharedItemDataManager()->getItemData(uniqueId);
    if (isGuildRaid()) {
        // Guild raids use one cooldown for every unit; elsewhere it depends on the unit's class.
        // An unknown unit or a class outside the table leaves the running values as they are.
        m_sharedCooltime = globals().m_multiUnitCooltime2;
    } else if (unit && unit->m_class >= 0 && unit->m_class < std::ssize(byClass)) {
        m_sharedCooltime = byClass[unit->m_class];
    } else {
        return;
    }
    m_sharedElapsed = 0;
}

void GameUIMultiBottomLayer::updateLayer(float dt) {
    for (MultiUnitButton* card : m_cards) card->update(dt);
    // Advanced before any card is dealt below, so a new card gets the same elapsed time as those
    // in hand. The cap keeps it from growing past the cooldown.
    m_sharedElapsed = std::min(m_sharedElapsed + dt, m_sharedCooltime);
    updateUnitDeck(dt);
    updateAutoBattle(dt);
    updateInitUnitButton(dt);
}

void GameUIMultiBottomLayer::updateUnitDeck(float dt) {
    if (siege().getUnitDeckRest() <= 0) return hideFullDeckLabel();
    // A full hand freezes the draw timer instead of resetting it, so the wait goes on from the
    // same point once a card is played.
    if (std::ssize(m_cards) >= m_rules.mostCards) return showFullDeckLabel();
    hideFullDeckLabel();

    m_drawElapsed += dt;
    if (Util::isAbove(m_drawElapsed, m_rules.drawInterval)) {
        m_drawElapsed = 0;
        drawCard();
    }
    refreshUnitDeckGauge();
}

void GameUIMultiBottomLayer::refreshUnitDeckGauge() {
    // The share of the interval passed, scaled to a width of 34: halfway through, the bar is 17
    // wide.
    cutBar(m_gauge, m_drawElapsed > 0 ? m_drawElapsed / m_rules.drawInterval * kGauge.width : 0, kGauge.height);
}

void GameUIMultiBottomLayer::updateAutoBattle(float dt) {
    if (!player().isAutoBattle() || m_cards.empty()) return hideAutoBattle();
    showAutoBattle();
    // An interval of zero or less in the rules means that no card is played automatically, though
    // the ring still shows.
    if (m_autoTimer <= 0) return;
    if (!timers::countDown(m_autoTimer, dt)) return;
    // Restarted even if the front card is still cooling down, in which case the next try comes a
    // full interval later.
    m_autoTimer = m_rules.autoInterval;
    if (!m_cards.front()->face().isCooltime()) m_cards.front()->onUse();
}

void GameUIMultiBottomLayer::updateInitUnitButton(float dt) {
    if (m_cardsToDeal <= 0) return;
    if (!timers::countDown(m_dealTimer, dt)) return;
    log("[GameUIMultiBottomLayer::onInitUnitButton]");
    drawCard();
    // Counted down also when the deck had nothing left to give, so the opening deal always comes
    // to an end.
    --m_cardsToDeal;
    m_dealTimer = kDealInterval;
}

void GameUIMultiBottomLayer::refreshUnitDeckCount() {
    m_count->setText(fmt::format("{}/{}", siege().getUnitDeckRest(), siege().getUnitDeckTotal()));
    m_count->setColor(siege().getUnitDeckRest() > 0 ? palette::kWhite : palette::kRed);
}
