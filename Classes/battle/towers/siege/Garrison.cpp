/*
 * Places a deck's units beside a siege tower, walks them in when the scene calls for it, and draws
 * a panel with name, level and deck cost above the tower. The units are children of the character
 * layer and are held weakly here, so they must be released explicitly. The panel is a child of the
 * tower. A deck change rebuilds both, and update drives the units, the walk-in and the state of
 * the deck button.
 */
#include "battle/towers/siege/Garrison.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <vector>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/Palette.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

// The step of the gain-warfare sequence in which the defenders walk in.
constexpr int kWalkInStep = 1;
constexpr float kWalkInOffset = 40;
constexpr float kFirstColumnGap = 45;
constexpr float kColumnWidth = 60;

struct Row {
    Vec2 offset;
    int z;
};
// Units take these two rows in turn. The second stands 15 further right and 15 lower, and is drawn
// in front.
constexpr std::array kRows{Row{{0, 6}, 57}, Row{{15, -9}, 59}};

constexpr int kPanelZ = 85;
constexpr float kNameY = 183;
constexpr float kCostY = 171;
constexpr Size kCostBar{62, 8};
constexpr std::string_view kDeckButton = "ui_nonpack/header_rsc_btn.png";  // Pressed as well.

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

std::vector<int> listOwnDeck(DeckType deck) {
    std::vector<int> ids;
    for (const UnitDeckData& entry : decks().GetDeckList(deck)) ids.push_back(entry.templateId);
    return ids;
}

std::vector<int> listEnemyDeck(int towerId) {
    const MultiEnemyInfo& enemy = MultiGameManager::sharedInstance()->getEnemyInfo();
    std::vector<int> ids;
    for (const std::string& uniqueId : enemy.getTowerDecks(towerId)) {
        // Ids without unit data are left out, so the list can be shorter than the deck.
        if (const ItemDataUnit* unit = enemy.getItemDataUnit(uniqueId)) ids.push_back(unit->m_templateId);
    }
    return ids;
}

}  // namespace

void Garrison::initUnitDeckData() {
    const bool enemyBase = MultiGameManager::sharedInstance()->isStandby();
    // On standby the enemy's deck is shown, and no deck of the player's is remembered.
    m_shownDeck = enemyBase ? std::vector<int>{} : listOwnDeck(m_deck);
    placeDefenders(enemyBase ? listEnemyDeck(m_tower.getID()) : m_shownDeck);
}

void Garrison::placeDefenders(const std::vector<int>& templateIds) {
    Node* layer = tower::units().getCharacterLayer();
    if (!layer) return;
    const bool walksIn =
        tower::game().getGainWarfareSequence() == kWalkInStep && StageManager::getInstance()->getStageTemplate();
    for (std::size_t place = 0; place < templateIds.size(); ++place) {
        // The deck is laid out from its end, so its last unit stands nearest the tower. Five units
        // take columns 0, 0, 1, 1, 2 and rows 0, 1, 0, 1, 0. A unit that can't be created leaves
        // its place empty.
        CharacterBase* unit = tower::units().createUnitNode(templateIds[templateIds.size() - 1 - place]);
        if (!unit) continue;
        const Row& row = kRows[place % kRows.size()];
        const auto column = static_cast<float>(place / kRows.size());
        Vec2 slot = m_tower.getPosition() + row.offset;
        slot.x -= m_tower.getWidthHalfFront() + kFirstColumnGap + kColumnWidth * column;

        layer->addChild(unit, row.z);
        unit->setFaceRight(false);
        // A unit that walks in starts to the right of the tower at the height of its slot, then
        // moves left until updateEntry stops it.
        unit->setPosition(walksIn ? Vec2{m_tower.getPositionX() + kWalkInOffset, slot.y} : slot);
        if (walksIn) unit->playAction(ActionType::Move);
        m_defenders.push_back({unit, slot.x});
    }
}

void Garrison::releaseUnitDeckData() {
    for (const Defender& defender : m_defenders) {
        if (defender.unit) defender.unit->removeFromParent();
    }
    m_defenders.clear();
}

bool Garrison::__IsDeckChanged() const {
    // The order counts too: the same units rearranged are a change.
    return listOwnDeck(m_deck) != m_shownDeck;
}

void Garrison::refreshUnitDeckData() {
    if (!__IsDeckChanged()) return;
    // Placing appends to m_defenders, so the old units have to go first or both sets would stand
    // there.
    releaseUnitDeckData();
    initUnitDeckData();
    initTowerInfo();
}

void Garrison::dismiss() {
    releaseUnitDeckData();
    // Keeps updateEntry from ever reporting this tower's walk-in to the scene.
    m_entryDone = true;
}

void Garrison::update(float dt) {
    // Units removed elsewhere leave null pointers. Dropping them first lets the loop below and
    // updateEntry use the rest untested.
    std::erase_if(m_defenders, [](const Defender& defender) { return !defender.unit; });
    for (const Defender& defender : m_defenders) {
        defender.unit->update(dt);
        if (defender.unit->isEndAni()) defender.unit->playAni(AniType::Stand);
    }
    updateEntry();
    // The button can't be pressed while a popup is open.
    if (m_deckButton) m_deckButton->setEnabled(PopupManager::sharedPopupManager()->getPopupCount() == 0);
}

void Garrison::updateEntry() {
    const GameManager& game = tower::game();
    if (m_entryDone || !game.isGainWarfareDirect() || game.getGainWarfareSequence() != kWalkInStep) return;
    for (const auto& [unit, slotX] : m_defenders) {
        // The test for Move makes each unit stop once, in the first frame in which it is left of
        // its slot.
        if (unit->getNowAniType() != AniType::Move || !Util::isUnder(unit->getPositionX(), slotX)) continue;
        unit->playAction(ActionType::Stand);
        unit->playAni(AniType::Fever);
    }
    // A unit that has arrived plays Fever first and counts as in place when update has put it back
    // to Stand. With no defenders the condition holds at once. The flag then makes sure the scene
    // is told a single time.
    m_entryDone = std::ranges::all_of(
        m_defenders, [](const Defender& defender) { return defender.unit->getNowAniType() == AniType::Stand; });
    if (m_entryDone) SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::DefendersInPlace);
}

void Garrison::initTowerInfo() {
    // Lets the panel be built again without leaving the old one on the tower.
    releaseTowerInfo();
    m_panel = kit::group(&m_tower, {}, kPanelZ);
    addName();
    addDeckCost();
}

void Garrison::addName() {
    const TowerTemplate& row = m_tower.row();
    kit::image(m_panel, "ui_nonpack/multi_structure_name_bg.png", Vec2{0, kNameY});
    const auto* name = kit::label(m_panel, row.text1_id, {.at = {0, kNameY}, .size = 10, .color = palette::kGold});
    // The level goes to the left of the name and the badge to the right, both 8 beyond its edge: a
    // name 60 wide puts them at -38 and 38.
    const float sideX = 8 + name->getContentWidth() / 2;
    kit::image(m_panel, "ui_nonpack/multi_structure_level_bg.png", Vec2{-sideX, kNameY});
    kit::label(m_panel, std::to_string(row.upgrade_lv), {.at = {-sideX, kNameY}, .size = 8});

    // The badge needs both an upgradable row and a player of sufficient level.
    if (!row.upgrade_enable || GameDataManager::sharedGameDataManager()->getLevel() < row.upgrade_player_lv) return;
    NineSlice* badge = m_panel->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::Upgradable, 1));
    if (badge) badge->setPosition(sideX, kNameY);
}

void Garrison::addDeckCost() {
    const Sprite* track = kit::image(m_panel, "ui_nonpack/multi_unitsetting_manabar_bg.png", Vec2{0, kCostY});
    const float left = -track->getContentWidth() / 2;
    Sprite* bar = kit::image(m_panel, "ui_nonpack/multi_unitsetting_manabar_bar.png",
                             {.at = {left + 1, kCostY}, .anchor = anchor::kLeft});
    // Crops the picture instead of scaling it. A rate of 0.5 shows the left 31 of 62, and the left
    // anchor keeps that edge in place.
    bar->setTextureRect({0, 0, decks().GetDeckRemainRate(m_deck) * kCostBar.width, kCostBar.height});

    const int most = decks().GetDeckMaxCost(m_deck);
    const int used = most - decks().GetDeckRemainCost(m_deck);
    // A cost of 30 out of 50 reads "30/50", and one that reaches the limit reads "FULL/50".
    const std::string cost = fmt::format("{}/{}", used < most ? std::to_string(used) : "FULL", most);
    kit::label(m_panel, cost, {.at = {0, kCostY}, .size = 8, .outline = true});

    m_deckButton = kit::button(m_panel, {.image = kDeckButton, .pressed = kDeckButton}, {left - 10, kCostY},
                               [this] { onUnitDeck(); });
}

void Garrison::releaseTowerInfo() {
    removeAndClear(m_panel);
    // The button belonged to the panel, and update would otherwise go on using it.
    m_deckButton = nullptr;
}

void Garrison::onUnitDeck() {
    decks().ShowDeck(m_deck, true);
}

void Garrison::setTowerInfoVisible(bool visible) {
    tower::setShown(m_panel, visible);
}
