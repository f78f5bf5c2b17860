// Enchanting an item, worn or in the storehouse: up to five other pieces of no higher tier are melted into it, for
// gold. The panel shows the chance and the point that earlier failures have left; the server decides.
#include <fmt/format.h>

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/PackageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/RefreshData.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kTitle{6857};
constexpr TextId kItemCaption{6858};
constexpr TextId kMaterialsCaption{6859};
constexpr TextId kEnchantLevelCaption{8613};
constexpr TextId kChanceCaption{7962};
constexpr TextId kBonusCaption{720000853};
constexpr TextId kEnchantCaption{6904};
constexpr TextId kMaxCaption{626};
constexpr TextId kMaterialListTitle{6939};
constexpr TextId kAtHighestLevel{623};
constexpr TextId kNoMaterial{6959};
constexpr TextId kFailed{6946};
// Both the number of material slots on the panel and the limit on the selection; the table of slot
// places is sized by it too.
constexpr int kMostMaterials = 5;
// Percent. Once the summed rate plus the stored point reaches this, no further material is
// accepted.
constexpr double kCertain = 100.0;
// Opacity out of 255 for the enchant button when there is nothing to enchant with or no level left
// to gain.
constexpr int kDimmed = 100;
constexpr int kEnchantResultEvent = 202;
constexpr int kAdventureEnchantClosed = 9;
constexpr float kCircleScale = 0.65f;
constexpr float kMaterialScale = 0.8f;
// A turn of the circles: 5400 degrees a minute.
constexpr float kCirclePeriod = 60;
// Over kCirclePeriod seconds this makes 5400 / 60 = 90 degrees a second, a full turn in four
// seconds.
constexpr float kCircleTurn = 5400;
// Tag of the spin action, by which the refresh can tell that the circles are already turning.
constexpr int kCircleSpin = 77;

constexpr Color3 kNextLevelColor{207, 121, 0};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

// Adds a child label and removes none, so the holder's icon has to be redrawn first. A piece at +0
// gets no mark.
void markEnchantLevel(Sprite* holder, int level) {
    if (level > 0) kit::label(holder, fmt::format("+{}", level), {.at = {22, 30}, .size = 10, .outline = true, .z = 5});
}

}  // namespace

// Into the mode

void SceneInventory::_onItemEnchantAction() {
    if (!__IsDetailButtonShown(kEnchantButton)) return;
    kit::playClick();
    // The selection holds indices into m_vecItemList, which still belongs to the previous mode
    // here. The left panel is drawn before the material list is rebuilt, so old indices would show
    // unrelated pieces as materials.
    m_vecSelectedIndex.clear();
    // Has to be set before the refreshes: both enchant refreshes return at once while there is no
    // piece to enchant.
    m_pEnchantItem = m_pSelectedItem;
    __RefreshLeftLayers(kLeftEnchant);
    __RefreshRightLayers(kRightEnchant);
}

// The same entry for a piece that a unit is wearing. The piece comes from the selected equipment
// slot instead of the storehouse selection.
void SceneInventory::_onEquipedItemEnchantAction() {
    if (m_nLeftLayer != kLeftEquipItem || !m_pSelectedEquipSlot) return;
    kit::playClick();
    m_vecSelectedIndex.clear();
    m_pEnchantItem = m_pSelectedEquipSlot;
    __RefreshLeftLayers(kLeftEnchant);
    __RefreshRightLayers(kRightEnchant);
    // __ResponseEnchantItem turns listening on again when the piece reaches the highest level and
    // the mode ends.
    __SetPartyPanelListening(false);
}

void SceneInventory::_onItemMaxEnchant() {
    if (!isEnable()) return;
    kit::showMessage(kAtHighestLevel);
}

// The panel

void SceneInventory::__InitLeftEnchantItemLayer() {
    // Builds the fixed nodes of the panel and tags those that change. The texts "+0", "+1", "0%",
    // "+0%" and "100" are placeholders; __RefreshLeftEnchantItemLayer finds the nodes by tag and
    // fills them in, so a tag changed here must match there.
    Layer* layer = m_pLeftLayer[kLeftEnchant];
    Sprite* panel = kit::image(layer, "ui_nonpack/item_reinforce_bg.png", {m_winSize.width / 2 - 90, 193});
    panel->setTag(kEnchantPanelTag);
    const float width = panel->getContentWidth();
    const float top = panel->getContentHeight();

    Sprite* title =
        kit::image(panel, "ui_nonpack/generalpopup_title.png", {.at = {width / 2, top - 4}, .scale = 0.68f});
    kit::label(title, kTitle, {.at = {title->getContentWidth() / 2, 42}, .size = 19, .color = palette::kGold});
    // The button itself is silent because _onCloseEnchantItem plays the click, and does so after
    // its guards, so a refused tap makes no sound.
    kit::button(panel, kit::kCloseButton, {width - 12, top - 14}, on(&SceneInventory::_onCloseEnchantItem))
        ->setSound(SoundId::None);

    // Shared centre of both circles and the target slot. Their z values stack them: outer circle
    // 0, inner circle 1, slot 2.
    const Vec2 target{44, top - 70};
    kit::image(panel, "ui_nonpack/unit_grow_magiccircle_out_disabled.png", {.at = target, .scale = kCircleScale})
        ->setTag(kEnchantOuterCircleTag);
    kit::image(panel, "ui_nonpack/unit_grow_magiccircle_in_disabled.png", {.at = target, .scale = kCircleScale, .z = 1})
        ->setTag(kEnchantInnerCircleTag);
    // The name heads the piece and its materials together, above the circle and the upper row of materials.
    kit::group(panel, {82, top - 24}, 3)->setTag(kEnchantNameTag);
    kit::image(panel, "ui_nonpack/item_slot_bg.png", {.at = target, .z = 2})->setTag(kEnchantTargetTag);
    kit::label(panel, kItemCaption, {.at = {44, top - 100}, .size = 9, .color = palette::kGrey});
    kit::image(panel, "ui_nonpack/common_sys_plus.png", {.at = {82, top - 70}, .z = 2});

    // Two above and three below, the width of a slot apart.
    const std::array<Vec2, kMostMaterials> places{{
        {116.75f, top - 54},
        {152.25f, top - 54},
        {99, top - 88},
        {134.5f, top - 88},
        {170, top - 88},
    }};
    // The slots take consecutive tags from kEnchantFirstMaterialTag, so no other child of the
    // panel may use those five values. The pitch is 35.5 and the upper row sits half a pitch in:
    // 99 + 17.75 = 116.75.
    for (int k = 0; k < kMostMaterials; ++k) {
        kit::image(panel, "ui_nonpack/item_slot_bg.png", {.at = places[k], .scale = kMaterialScale, .z = 2})
            ->setTag(kEnchantFirstMaterialTag + k);
    }
    kit::label(panel, kMaterialsCaption, {.at = {134, top - 110}, .size = 9, .color = palette::kGrey});

    Sprite* description = kit::image(panel, "ui_nonpack/item_reinforce_desc_bg.png", {.at = {width / 2, 64}, .z = 1});
    description->setTag(kEnchantDescriptionTag);
    const float row = description->getContentHeight();
    // These five nodes are made without a position because lineUp below places them as one centred
    // row.
    Label* current = kit::label(description, kEnchantLevelCaption, {.size = 10, .color = palette::kGrey});
    Label* currentLevel = kit::label(description, "+0", {.size = 11});
    currentLevel->setTag(kEnchantCurrentLevelTag);
    Sprite* arrow = kit::image(description, "ui_nonpack/common_upgrade_arrow.png");
    arrow->setRotation(90);
    Label* next = kit::label(description, kEnchantLevelCaption, {.size = 10, .color = palette::kGrey});
    Label* nextLevel = kit::label(description, "+1", {.size = 11, .color = kNextLevelColor});
    nextLevel->setTag(kEnchantNextLevelTag);
    kit::lineUp({current, currentLevel, arrow, next, nextLevel}, {description->getContentWidth() / 2, row - 10},
                anchor::kCenter, 4);
    kit::label(description, kChanceCaption,
               {.at = {8, row - 26}, .size = 10, .color = palette::kGrey, .anchor = anchor::kLeft});
    // Anchored on the right, so a longer text such as "60%(+2.5%)" grows to the left and stays
    // inside the box.
    kit::label(description, "0%",
               {.at = {description->getContentWidth() - 8, row - 26},
                .size = 10,
                .color = palette::kGold,
                .anchor = anchor::kRight})
        ->setTag(kEnchantRateTag);
    kit::label(description, kBonusCaption,
               {.at = {8, row - 40}, .size = 10, .color = palette::kGrey, .anchor = anchor::kLeft});
    kit::label(description, "+0%",
               {.at = {description->getContentWidth() - 8, row - 40},
                .size = 10,
                .color = palette::kGreen,
                .anchor = anchor::kRight})
        ->setTag(kEnchantBonusTag);

    auto* button =
        kit::button(panel, {.image = "ui_nonpack/b_big_256px_positive_normal.png", .overlay = kit::kWideButtonTap},
                    {width / 2, 18}, on(&SceneInventory::_onEnchantItem));
    button->setTag(kEnchantButtonTag);
    button->setSound(SoundId::None);
    // Lets the opacity that the refresh sets on the button reach its icon and captions, so that
    // they dim together.
    button->setCascadeOpacityEnabled(true);
    const float middle = button->getContentHeight() / 2;
    kit::image(button, ResourceManager::getSmallResourceIconName(ResourceType::Gold), {.at = {18, middle}, .z = 1})
        ->setTag(kEnchantGoldIconTag);
    kit::label(button, "100",
               {.at = {28, middle}, .size = 13, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kEnchantCostTag);
    kit::label(button, kEnchantCaption,
               {.at = {button->getContentWidth() - 36, middle}, .size = 13, .color = palette::kDarkBrown, .z = 1})
        ->setTag(kEnchantCaptionTag);
    // Shares the button with the gold icon, cost and enchant caption; the refresh shows either
    // this caption or those three.
    kit::label(button, kMaxCaption,
               {.at = button->getContentCenter(), .size = 13, .color = palette::kDarkBrown, .z = 1})
        ->setTag(kEnchantMaxCaptionTag);
}

// Redraws the panel from the piece, the selection and the material list. It also recomputes
// m_nEnchantRate and m_dEnchantPoint, which the material list uses to decide whether another piece
// may be added, so it has to run after a change of selection and before that decision.
void SceneInventory::__RefreshLeftEnchantItemLayer() {
    if (m_nLeftLayer != kLeftEnchant || !m_pEnchantItem) return;
    Node* panel = m_pLeftLayer[kLeftEnchant]->getChildByTag(kEnchantPanelTag);
    const ItemDataItem& target = *m_pEnchantItem;
    // May be null for an unknown template. The name is then left blank and the tier counts as 0
    // below.
    const ItemTemplate* row = tables().findItemTemplate(target.m_templateId);
    const bool chosen = !m_vecSelectedIndex.empty();

    auto* outer = panel->getChildByTag<Sprite>(kEnchantOuterCircleTag);
    auto* inner = panel->getChildByTag<Sprite>(kEnchantInnerCircleTag);
    outer->setImage(chosen ? "ui_nonpack/unit_grow_magiccircle_out_enabled.png"
                           : "ui_nonpack/unit_grow_magiccircle_out_disabled.png");
    inner->setImage(chosen ? "ui_nonpack/unit_grow_magiccircle_in_enabled.png"
                           : "ui_nonpack/unit_grow_magiccircle_in_disabled.png");
    // With nothing chosen the circles stop and return upright, 360 degrees being the same pose as
    // 0. Otherwise the spin is started just once: adding a second material finds the action
    // running and leaves it alone, so the circles do not pile up turns or jump. Checking the outer
    // one is enough, as both start and stop together.
    if (!chosen) {
        for (Sprite* circle : {outer, inner}) {
            circle->stopAllActions();
            circle->setRotation(360);
        }
    } else if (!outer->hasAction(kCircleSpin)) {
        outer->runAction(act::repeatForever(act::rotateBy(kCirclePeriod, kCircleTurn)), kCircleSpin);
        // The negative angle turns the inner circle against the outer one.
        inner->runAction(act::repeatForever(act::rotateBy(kCirclePeriod, -kCircleTurn)), kCircleSpin);
    }

    Node* name = panel->getChildByTag(kEnchantNameTag);
    // The labels are made anew at each refresh, so the earlier ones have to go first or the names
    // would overlap.
    name->removeAllChildren();
    if (row) {
        // At +0 there is no prefix, and lineUp is handed a null first entry.
        Label* plus = target.m_strengthenLevel >= 1
                          ? kit::label(name, fmt::format("+{}", target.m_strengthenLevel), {.size = 9})
                          : nullptr;
        Label* title = kit::label(name, row->text1_id, {.size = 9, .color = TeamUIManager::getTierColor(row->tier)});
        kit::lineUp({plus, title}, {}, anchor::kCenter, 2);
    }

    auto* holder = panel->getChildByTag<Sprite>(kEnchantTargetTag);
    __CopyItemIcon(holder, target.m_templateId, true);
    markEnchantLevel(holder, target.m_strengthenLevel);
    // Slots fill in the order of choosing. With indices 7, 2 and 9 chosen, taking back 2 moves 9
    // into the second slot and empties the third.
    for (int k = 0; k < kMostMaterials; ++k) {
        auto* slot = panel->getChildByTag<Sprite>(kEnchantFirstMaterialTag + k);
        if (k < static_cast<int>(m_vecSelectedIndex.size()) &&
            m_vecSelectedIndex[k] < static_cast<int>(m_vecItemList.size())) {
            const ItemDataItem& material = *m_vecItemList[m_vecSelectedIndex[k]];
            __CopyItemIcon(slot, material.m_templateId, true);
            markEnchantLevel(slot, material.m_strengthenLevel);
        } else {
            // An unused slot loses its level mark along with its other children, then gets the
            // empty frame back.
            slot->removeAllChildren();
            slot->setImage("ui_nonpack/item_slot_bg.png");
        }
    }

    const int highest = tables().globals().m_maxItemEnchant;
    Node* description = panel->getChildByTag(kEnchantDescriptionTag);
    description->getChildByTag<Label>(kEnchantCurrentLevelTag)->setText(fmt::format("+{}", target.m_strengthenLevel));
    // Capped so that a piece at the highest level shows that level on both sides of the arrow and
    // not one beyond it.
    description->getChildByTag<Label>(kEnchantNextLevelTag)
        ->setText(fmt::format("+{}", std::min(target.m_strengthenLevel + 1, highest)));

    const int targetTier = row ? row->tier : 0;
    // Rates add up per material, looked up by the tier of the target and of the material; a
    // material's own enchant level plays no part. The member keeps the uncapped sum: four
    // materials of 30 give 120, while the text below shows 100%.
    m_nEnchantRate = 0;
    double bonus = 0;
    for (const int index : m_vecSelectedIndex) {
        if (index >= static_cast<int>(m_vecItemList.size())) continue;
        const ItemTemplate* material = tables().findItemTemplate(m_vecItemList[index]->m_templateId);
        const int materialTier = material ? material->tier : 0;
        m_nEnchantRate += tables().getItemEnchantRate(targetTier, materialTier);
        bonus += tables().getItemEnchantBonusRate(targetTier, materialTier);
    }
    m_dEnchantBonus = UtilMath::round(bonus, 1);
    // This rounded value, not the raw one on the piece, is what the selection limit is compared
    // with.
    m_dEnchantPoint = UtilMath::round(target.m_enchantPoint, 1);
    const std::string point = fmt::format("(+{}%)", UtilString::getDoubleString(m_dEnchantPoint, 1));
    std::string rate;
    // A zero rate is shown as a dash, still followed by the point, as in "-(+2.5%)".
    if (m_nEnchantRate == 0) {
        rate = "-";
    } else {
        rate = fmt::format("{}%", std::min(m_nEnchantRate, 100));
    }
    description->getChildByTag<Label>(kEnchantRateTag)->setText(rate + point);
    description->getChildByTag<Label>(kEnchantBonusTag)
        ->setText(fmt::format("+{}%", UtilString::getDoubleString(m_dEnchantBonus, 1)));

    auto* button = panel->getChildByTag<kit::Button>(kEnchantButtonTag);
    const bool atHighest = target.m_strengthenLevel == highest;
    button->getChildByTag(kEnchantGoldIconTag)->setVisible(!atHighest);
    button->getChildByTag(kEnchantCostTag)->setVisible(!atHighest);
    button->getChildByTag(kEnchantCaptionTag)->setVisible(!atHighest);
    button->getChildByTag(kEnchantMaxCaptionTag)->setVisible(atHighest);
    // Dimming changes the look alone. The button still takes taps, and with no material chosen
    // _onEnchantItem answers with a message.
    button->setOpacity(atHighest || !chosen ? kDimmed : 255);
    __RefreshEnchantItemCost();
}

// The price depends on the target and is charged per material, whatever the materials are: at 1200
// a piece, three cost 3600. Callers make sure that m_pEnchantItem is set.
int SceneInventory::__EnchantItemTotalCost() const {
    return TeamUIManager::getItemEnchantCost(m_pEnchantItem.get()) * static_cast<int>(m_vecSelectedIndex.size());
}

void SceneInventory::__RefreshEnchantItemCost() {
    if (m_nLeftLayer != kLeftEnchant || !m_pEnchantItem) return;
    Node* button = m_pLeftLayer[kLeftEnchant]->getChildByTag(kEnchantPanelTag)->getChildByTag(kEnchantButtonTag);
    auto* cost = button->getChildByTag<Label>(kEnchantCostTag);
    // The colour is reset along with the text, as it may still be red from an earlier,
    // unaffordable selection.
    if (m_vecSelectedIndex.empty()) {
        cost->setText("0");
        cost->setColor(palette::kDarkBrown);
        return;
    }
    const int total = __EnchantItemTotalCost();
    cost->setText(UtilString::getNumberString(total, false));
    // This only picks the colour; _onEnchantItem checks the gold again before it sends the
    // request.
    const bool enough = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, total, false);
    cost->setColor(enough ? palette::kDarkBrown : palette::kRed);
}

// The materials

void SceneInventory::__InitRightEnchantItemLayer() {
    Layer* layer = m_pRightLayer[kRightEnchant];
    Sprite* background = kit::image(layer, "ui_nonpack/inventory_bg.png", {m_winSize.width / 2 + 146, 195});
    background->setTag(kEnchantListBackgroundTag);
    kit::label(
        background, kMaterialListTitle,
        {.at = {8, background->getContentHeight() - 10}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft});
}

void SceneInventory::__RefreshRightEnchantItemLayer() {
    if (m_nRightLayer != kRightEnchant || !m_pEnchantItem) return;
    const ItemTemplate* row = tables().findItemTemplate(m_pEnchantItem->m_templateId);
    // Without a template there is no tier to compare with, so the list is left as it was.
    if (!row) return;
    m_vecItemList.clear();
    // A material needs a known template, must not be the target itself and may not exceed its
    // tier: a target of tier 3 accepts tiers 1 to 3.
    for (const ItemDataItemPtr& item : owned().getEquipItemDataList()) {
        const ItemTemplate* material = tables().findItemTemplate(item->m_templateId);
        if (material && item->m_uniqueId != m_pEnchantItem->m_uniqueId && material->tier <= row->tier)
            m_vecItemList.push_back(item);
    }
    if (m_vecItemList.size() >= 2) std::ranges::stable_sort(m_vecItemList, compareItemInEnchantItem);
    m_bMultiSelect = true;
    // Indices into the old list mean nothing in the new one. Code that draws the left panel first
    // has to clear the selection itself beforehand, as the entry handlers and the response do.
    m_vecSelectedIndex.clear();
    __LayOutItemGrid(onSlot(&SceneInventory::_onSelectSourceItem));
    // The grid's slots carry a "new" mark, which is kept hidden in this list.
    for (int index = 0; index < __LaidOutSlotCount(); ++index)
        __ItemSlot(index)->getChildByTag(kSlotNewTag)->setVisible(false);
}

// Puts the least valuable pieces first: by tier, then enchant level, class and template id. A tier
// 1 piece at +3 therefore comes before a tier 2 piece at +0. The list is filled with pieces that
// have a template, so the check holds for it.
bool SceneInventory::compareItemInEnchantItem(const ItemDataItemPtr& a, const ItemDataItemPtr& b) {
    const ItemTemplate* first = tables().findItemTemplate(a->m_templateId);
    const ItemTemplate* second = tables().findItemTemplate(b->m_templateId);
    if (!engine::check(first && second, "ItemTemplate does not exist")) return false;
    return std::tuple(first->tier, a->m_strengthenLevel, first->class_, first->id) <
           std::tuple(second->tier, b->m_strengthenLevel, second->class_, second->id);
}

void SceneInventory::_onSelectSourceItem(kit::Button* slot) {
    if (m_nRightLayer != kRightEnchant || m_bTouchHandled || m_bTouchOutsideList) return;
    const float offset = m_pInvenScroll->getContentOffset().y;
    const Rect box = slot->getBoundingBox();
    // Ignores slots scrolled out of the visible window. A slot at y 60 with height 50 and an
    // offset of -120 ends at -10, below the lower edge, so it takes no tap.
    if (box.y + offset > kListHeight || box.y + box.height + offset < 0) return;
    // The slot's tag is its index in m_vecItemList; a tag beyond the list has no item behind it.
    const int index = slot->getTag();
    if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) return;
    // Set once the tap is known to hit a real item, so that the same touch is not handled a second
    // time.
    m_bTouchHandled = true;
    kit::playClick();

    // Tapping a chosen piece takes it back. This is tested before the limits, so a full selection
    // can still be changed.
    const auto chosen = std::ranges::find(m_vecSelectedIndex, index);
    if (chosen != m_vecSelectedIndex.end()) {
        slot->getChildByTag(kSlotDimTag)->setVisible(false);
        slot->getChildByTag(kSlotCheckTag)->setVisible(false);
        m_vecSelectedIndex.erase(chosen);
    } else if (static_cast<int>(m_vecSelectedIndex.size()) < kMostMaterials &&
               m_nEnchantRate + m_dEnchantPoint < kCertain) {
        // The limit looks at the chance before this piece is added. At 90 with no point, another
        // material of 30 still goes in and makes 120; after that, new ones are refused.
        m_vecSelectedIndex.push_back(index);
        slot->getChildByTag(kSlotDimTag)->setVisible(true);
        slot->getChildByTag(kSlotCheckTag)->setVisible(true);
    } else {
        return;
    }
    // The left panel goes first because its refresh recomputes the rate that
    // __RefreshEnchantItemSelectState reads. In the other order the dimming would lag one tap
    // behind.
    __RefreshLeftLayers(kLeftEnchant);
    __RefreshEnchantItemSelectState();
}

void SceneInventory::__RefreshEnchantItemSelectState() {
    if (m_nRightLayer != kRightEnchant) return;
    // The exact opposite of the condition for adding in _onSelectSourceItem. The two must change
    // together, or slots would look open while refusing taps, or the reverse.
    const bool full =
        static_cast<int>(m_vecSelectedIndex.size()) == kMostMaterials || m_nEnchantRate + m_dEnchantPoint >= kCertain;
    const int listed = std::min(__LaidOutSlotCount(), static_cast<int>(m_vecItemList.size()));
    for (int index = 0; index < listed; ++index) {
        const bool isChosen = std::ranges::count(m_vecSelectedIndex, index) > 0;
        Node* slot = __ItemSlot(index);
        // When the selection is full the whole list is dimmed, and the check mark tells the chosen
        // pieces from the blocked ones.
        slot->getChildByTag(kSlotDimTag)->setVisible(isChosen || full);
        slot->getChildByTag(kSlotCheckTag)->setVisible(isChosen);
    }
}

// Leaving, and the request

void SceneInventory::_onCloseEnchantItem() {
    // Closing is refused while a request is under way, since __ResponseEnchantItem still works on
    // m_pEnchantItem and this mode's layers.
    if (m_nLeftLayer != kLeftEnchant || team().isNetworkUse()) return;
    kit::playClick();
    __LeaveMode();
    AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAdventureEnchantClosed);
}

void SceneInventory::_onEnchantItem() {
    if (m_nLeftLayer != kLeftEnchant || team().isNetworkUse() || !m_pEnchantItem) return;
    kit::playClick();
    if (m_vecSelectedIndex.empty()) return kit::showMessage(kNoMaterial);
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, __EnchantItemTotalCost(), true)) return;

    // Blocks a second request and the closing of the panel until __ResponseEnchantItem clears it.
    team().setNetworkUse(true);
    auto choice = std::make_unique<ItemEnchantSet>();
    choice->itemId = m_pEnchantItem->m_uniqueId;
    for (const int index : m_vecSelectedIndex) {
        if (index < static_cast<int>(m_vecItemList.size()))
            choice->materialIds.push_back(m_vecItemList[index]->m_uniqueId);
    }
    // The request call takes no arguments, so the choice has to be stored first. The response
    // reads it again to learn which pieces were used up.
    team().SetItemEnchantSet(std::move(choice));
    NetworkManager::sharedNetworkManager()->requestItemEnchant();
}

// Applies the server's reply and picks the layers to show next. Without data, a stored choice or a
// piece, it skips to the end, redraws the mode and releases the network flag.
void SceneInventory::__ResponseEnchantItem(RefreshData* data) {
    int left = kLeftEnchant;
    int right = kRightEnchant;
    const ItemEnchantSet* choice = team().GetItemEnchantSet();
    if (data && choice && m_pEnchantItem) {
        // Cleared before pieces leave the storehouse, because the left panel is redrawn before the
        // list is rebuilt.
        m_vecSelectedIndex.clear();
        const Json::Value reply = UtilJson::str2json(data->m_stringValue);
        const bool success = UtilJson::asBool(reply, "result");
        const Json::Value& item = UtilJson::member(reply, "item");

        NewObjectManager* marks = NewObjectManager::sharedInstance();
        // The materials are gone whether the enchant succeeded or failed, so this does not depend
        // on the result.
        for (const std::string& material : choice->materialIds) {
            owned().remove(material);
            marks->EraseBadgedItem(material);
        }
        updateBadge();

        // Read before the piece is replaced or overwritten below; the failure message needs the
        // difference.
        const double pointBefore = m_pEnchantItem->m_enchantPoint;
        const ItemTemplate* row = tables().findItemTemplate(m_pEnchantItem->m_templateId);
        const int itemClass = row ? row->class_ : m_pEnchantItem->m_class;
        const std::string targetId = choice->itemId;
        // Tells a stored piece from a worn one, and so decides both how the reply is applied and
        // which layers follow at the highest level.
        const bool inInventory = owned().getItemData(targetId) != nullptr;
        if (inInventory) {
            // The stored piece is replaced by the one in the reply. m_pEnchantItem still points to
            // the removed object, so it is looked up again by id, and may come back null.
            owned().remove(targetId);
            GameDataManager::sharedGameDataManager()->ProcessAcquire(item, true, false);
            m_pEnchantItem = owned().find<ItemDataItem>(targetId);
        } else if (m_pDisplayedUnit && itemClass >= 1 && itemClass <= ItemDataUnit::kEquipSlots) {
            // Classes count from 1 and slots from 0, so class 1 is m_items[0]. A worn piece is
            // updated in place with its new level and point, after which the unit's stats are set
            // up again.
            ItemDataItem& slot = m_pDisplayedUnit->m_items[itemClass - 1];
            slot.m_strengthenLevel = UtilJson::asInt(item, "enchant_level");
            slot.m_enchantPoint = UtilJson::asDouble(item, "enchant_point");
            m_pDisplayedUnit->InitFullStat();
            // The slot is part of the unit, so the pointer is made from the unit together with the
            // slot's address and does not own the slot on its own.
            m_pEnchantItem = ItemDataItemPtr(m_pDisplayedUnit, &slot);
            m_nLeftLayer = left;
            m_nRightLayer = right;
            __SelectUnit(m_nSelectedUnitIndex);
        }

        // A separate handle, because m_pEnchantItem is set to null at the highest level while the
        // piece is still needed.
        const ItemDataItemPtr enchanted = m_pEnchantItem;
        if (!enchanted) {
            // Nothing of that id came back: there is nothing left to enchant.
            __LeaveMode();
            // This early exit has to release the flag too, or the enchant and close buttons would
            // stay blocked.
            team().setNetworkUse(false);
            return;
        }
        if (success) {
            // Handed over before the popup is shown, so the result is already in place when it
            // opens.
            team().setItemDataItem(enchanted);
            PopupManager::sharedPopupManager()->showPopup(PopupType::ResultItemEnchant);
            PackageManager::sharedPackageManager()->setCurShowEventType(kEnchantResultEvent);
            // No further level is possible, so the mode ends here; below this level the panel
            // stays open for another try.
            if (enchanted->m_strengthenLevel == tables().globals().m_maxItemEnchant) {
                m_pEnchantItem = nullptr;
                if (inInventory) {
                    m_pSelectedItem = enchanted;
                    const ItemDataItemPtr worn = __WornInSlotOf(*enchanted);
                    // A slot may exist yet be empty, which its empty id shows. The comparison
                    // layer is chosen only when there is a worn piece to compare with; otherwise
                    // the unit layer is shown.
                    const bool filled = worn && !worn->m_uniqueId.empty();
                    m_pSelectedEquipSlot = filled ? worn : nullptr;
                    left = filled ? kLeftItemDiff : kLeftUnit;
                    right = kRightItem;
                } else {
                    m_pSelectedEquipSlot = enchanted;
                    left = kLeftEquipItem;
                    right = kRightInven;
                }
                // Out of the mode, so the party panel listens again.
                __SetPartyPanelListening(true);
            }
        } else {
            // The point gained by the failure: from 10 to 12.5 gives 2.5.
            const double gained = UtilMath::round(enchanted->m_enchantPoint - pointBefore, 1);
            kit::showMessage(formatText(kFailed, UtilString::getFloatString(static_cast<float>(gained), 1)));
            SoundManager::getInstance()->playEffect(SoundId::Fail);
        }
    }
    // If the mode goes on, this shows an empty selection, and the list is rebuilt without the
    // pieces just used up. The flag is released last, once the screen matches the new state.
    __RefreshLeftLayers(left);
    __RefreshRightLayers(right);
    team().setNetworkUse(false);
}
