/*
 * Lists the opponent's towers from top to bottom, each with its level, its used capacity and a
 * sideways scrolling strip of its units. Tapping a unit frames it and opens a tooltip, and tapping
 * an equipment slot in the tooltip opens the item popup. The data is read through a pointer
 * obtained from MultiGameManager, and a null pointer leaves the list empty. Buttons let their
 * touches through to the popup, so onTouchesEnded also runs for taps that a button has answered,
 * and m_keepTooltip tells it to leave the tooltip open then.
 */
#include "popups/units/decks/PopupOpponentDeckWindow.h"

#include <algorithm>

#include "battle/session/MultiGameManager.h"
#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataUnit.h"
#include "data/siege/PlayData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupOpponentDeckWindow> kRow{PopupType::OpponentDeck};

constexpr TextId kTitle{62114};
constexpr float kRowHeight = 104;
// Tag of the selection frame that kit::unitFace adds to each unit button, by which _onUnitInfo
// finds it again.
constexpr int kFrameTag = 1500;
constexpr int kFirstRowTag = 1000;

TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// Every control in the tree lets its touch through, so the popup's own touch end sees the tap that it answered.
void passTouchesOn(Node* node) {
    // Nodes that are not buttons are left as they are, but their children are still visited.
    if (auto* button = dynamic_cast<kit::Button*>(node)) button->setPassesTouchesOn(true);
    for (Node* child : node->getChildren()) passTouchesOn(child);
}

}  // namespace

PopupOpponentDeckWindow::~PopupOpponentDeckWindow() {
    m_rows.clear();
}

void PopupOpponentDeckWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // A pointer is kept instead of a copy, and it can be null, so each method that reads it checks
    // first.
    m_enemy = MultiGameManager::sharedInstance()->getEnemyInfoPointer();
    // Creates m_towerList, which __RefreshDeck fills, so it has to come first.
    __InitMainLayer();
    __InitOuter();
    __RefreshDeck();
}

void PopupOpponentDeckWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupOpponentDeckWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupOpponentDeckWindow::__InitMainLayer() {
    Node* layer = kit::screenGroup(this);
    const float middle = Director::get().getWinSize().width / 2;
    m_towerList = layer->addChild(make<ScrollView>(Size{468, 210}));
    m_towerList->setPosition(middle - 234, 66);
    m_towerList->setDirection(ScrollView::Direction::Vertical);
    m_towerList->setTouchEnabled(false);
}

void PopupOpponentDeckWindow::__InitOuter() {
    Node* layer = kit::screenGroup(this, 1);
    const float middle = Director::get().getWinSize().width / 2;
    kit::image(layer, "ui_nonpack/multidefense_title_icon.png", {middle - 208, 298});
    // Without an enemy the title is still built, with an empty name.
    const std::string name = m_enemy ? m_enemy->m_name : "";
    kit::label(layer, fmt::sprintf(kit::Text(kTitle).value, name),
               {.at = {middle - 182, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 380});
    kit::button(layer, kit::kCloseButton, {middle + 215, 298}, [this](kit::Button*) {
        _onClose();
    })->setSound(SoundId::None);
}

void PopupOpponentDeckWindow::__RefreshDeck() {
    Node* content = m_towerList->getContainer();
    content->removeAllChildren();
    // The strips and the selected button were children of the container just emptied, so these
    // pointers are dropped together with them.
    m_rows.clear();
    m_selected = nullptr;
    if (!m_enemy) return;
    const int count = static_cast<int>(m_enemy->m_towers.size());
    // The list takes no touches, so the offset stays at 0: with more towers than fit, the last ones are in view.
    m_towerList->setContainerSize({468, kRowHeight * static_cast<float>(count)});

    for (int i = 0; i < count; ++i) {
        const MultiTowerData& tower = m_enemy->m_towers[i];
        const TowerTemplate* row = tables().findTowerTemplate(tower.m_towerId);
        // The position depends on the index, so a tower without a template leaves a gap in the
        // list rather than moving the others up.
        if (!row) continue;
        // Heights count from the bottom, so the index is turned round to put the first tower on
        // top. With three towers, tower 0 stands at 104 * 2 - 2 = 206 and tower 2 at -2.
        auto* band =
            kit::image(content, "ui_nonpack/multi_unitsetting_bg.png",
                       {.at = {234, kRowHeight * static_cast<float>(count - 1 - i) - 2}, .anchor = anchor::kBottom});
        kit::label(band, fmt::format("Lv.{}", tower.m_level), {.at = {11, 99}, .size = 9});
        kit::label(band, row->text1_id, {.at = {22, 99}, .size = 12, .anchor = anchor::kLeft});
        kit::image(band, "ui_nonpack/multi_unitsetting_arrow.png", band->getContentCenter());

        const int capacity = row->getUnitCapacity(tower.m_level);
        kit::image(band, "ui_nonpack/common_icon_tankenergy.png", {395, 97});
        auto* gauge = kit::image(band, "ui_nonpack/multi_unitsetting_manabar_bg.png", {433, 97});
        auto* bar = kit::image(gauge, "ui_nonpack/multi_unitsetting_manabar_bar.png",
                               {.at = {0, gauge->getContentHeight() / 2}, .anchor = anchor::kLeft});
        // A tower without capacity counts as full rather than dividing by zero.
        const float share = capacity > 0 ? static_cast<float>(tower.m_deckCost) / static_cast<float>(capacity) : 1;
        // The bar is cropped from its full width of 62: a cost of 15 with a capacity of 20 shows
        // 46.5. A cost above the capacity is cut to the full bar, while the label still gives the
        // true numbers.
        bar->setTextureRect({0, 0, 62 * std::min(share, 1.0f), 8});
        kit::label(gauge,
                   tower.m_deckCost == capacity ? fmt::format("FULL / {}", capacity)
                                                : fmt::format("{} / {}", tower.m_deckCost, capacity),
                   {.at = gauge->getContentCenter(), .size = 8, .z = 1});

        auto* strip = band->addChild(make<ScrollView>(Size{460, 74}), 1, kFirstRowTag + i);
        strip->setPosition(4, 6);
        strip->setDirection(ScrollView::Direction::Horizontal);
        // Each unit takes 60, and the extra 54 leaves room at the ends. Six units need 414 and fit
        // the visible 460, while seven need 474 and make the strip scroll.
        strip->setContainerSize({static_cast<float>(tower.m_unitIds.size()) * 60 + 54, 74});
        m_rows.push_back(strip);
        for (int k = 0; k < static_cast<int>(tower.m_unitIds.size()); ++k) {
            const std::string& uniqueId = tower.m_unitIds[k];
            const ItemDataUnit* unit = m_enemy->getItemDataUnit(uniqueId);
            ItemDataUnit empty;
            // A unit id that the enemy data doesn't know still gets a button, made from a default
            // unit, so the numbering of the strip stays complete.
            kit::Button* button = __MakeUnitButton(unit ? *unit : empty);
            strip->getContainer()->addChild(button);
            // The id is kept as the button's name, and both tap handlers use it to look the unit
            // up again.
            button->setName(uniqueId);
            button->setPosition(54 + 60.0f * static_cast<float>(k), 41);
            auto* flag = kit::image(strip->getContainer(), "ui_nonpack/common_battleorder_flag.png",
                                    {.at = {41 + 60.0f * static_cast<float>(k), 55}, .z = 1});
            kit::label(flag, fmt::format("{}", k + 1),
                       {.at = flag->getContentCenter(), .size = 7, .color = palette::kGold});
        }
    }
}

kit::Button* PopupOpponentDeckWindow::__MakeUnitButton(const ItemDataUnit& unit) {
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    // A unit without a template gets the tier 1 background.
    const std::string back = UtilGame::getTierUnitBGSpriteName(row ? row->tier : 1);
    auto* button =
        make<kit::Button>(kit::sprite(back), kit::sprite(back), [this](kit::Button* tapped) { _onUnitInfo(tapped); });
    button->setSound(SoundId::None);
    // The popup's touch end reads whether this tap opened the tooltip.
    button->setPassesTouchesOn(true);
    kit::unitFace(button, unit, {.frame = kFrameTag});
    return button;
}

void PopupOpponentDeckWindow::_onClose() {
    if (!acceptsTaps()) return;
    kit::playClick();
    setDeleted(true);
}

void PopupOpponentDeckWindow::_onUnitInfo(kit::Button* button) {
    if (!acceptsTaps() || !m_enemy) return;
    kit::playClick();
    // The frame moves from the previous button to the tapped one. Both lines count on each unit
    // button having a child with kFrameTag.
    if (m_selected) m_selected->getChildByTag(kFrameTag)->setVisible(false);
    button->getChildByTag(kFrameTag)->setVisible(true);
    m_selected = button;
    const ItemDataUnit* found = m_enemy->getItemDataUnit(button->getName());
    const ItemDataUnit unit = found ? *found : ItemDataUnit{};
    // Only one tooltip is open at a time, so the old one goes before the new one is made.
    removeAndClear(m_tooltip);
    m_tooltip = addChild(
        TeamUIManager::makeUnitInfoTooltipBig(&unit, [this](kit::Button* slot) { _onItemInfo(slot->getTag()); }), 10);
    if (m_tooltip) {
        m_tooltip->setPosition(-68, 35);
        // Taps on the tooltip's own buttons must reach onTouchesEnded as well, or the flag set in
        // _onItemInfo would stay on and swallow the next tap meant to close the tooltip.
        passTouchesOn(m_tooltip);
    }
    // The touch end of this same tap follows and would otherwise remove the tooltip just opened.
    m_keepTooltip = true;
}

void PopupOpponentDeckWindow::_onItemInfo(int slot) {
    if (!acceptsTaps() || !m_selected || !m_enemy) return;
    kit::playClick();
    const ItemDataUnit* unit = m_enemy->getItemDataUnit(m_selected->getName());
    // Slots are numbered from 1 and the items from 0, so slot 1 shows item 0. Other tags and units
    // that are not found are ignored.
    if (!unit || slot < 1 || slot > ItemDataUnit::kEquipSlots) return;
    const ItemDataItem& item = unit->m_items.at(slot - 1);
    // The item is parked in CookieManager before the popup opens, so that its details are already
    // in place by then.
    CookieManager::sharedCookieManager()->setItemInfo(item.m_uniqueId, static_cast<int>(item.m_category), item.m_class,
                                                      item.m_templateId, item.m_strengthenLevel);
    kit::open(PopupType::ItemInfo);
    // Keeps the tooltip open underneath the item popup.
    m_keepTooltip = true;
}

void PopupOpponentDeckWindow::onTouchesBegan(const Touches& touches) {
    if (!acceptsTaps()) return;
    PopupBaseWindow::onTouchesBegan(touches);
    m_moved = false;
}

void PopupOpponentDeckWindow::onTouchesMoved(const Touches& touches) {
    // Only the first move of a touch is logged; onTouchesBegan clears the flag for the next one.
    if (!acceptsTaps() || m_moved) return;
    m_moved = true;
    const Vec2 point = touches.front().location;
    log("Touch : {:f} / {:f}", point.x, point.y);
}

void PopupOpponentDeckWindow::onTouchesEnded(const Touches& touches) {
    if (!acceptsTaps()) return;
    PopupBaseWindow::onTouchesEnded(touches);
    // The flag holds for one touch end. The tap that opens the tooltip uses it up here, and the
    // next tap that no handler claims falls through and closes the tooltip.
    if (m_keepTooltip) {
        m_keepTooltip = false;
        return;
    }
    removeAndClear(m_tooltip);
}
