// The level-up mode: experience items are chosen from the list, the gauge predicts the level they lead to, one request
// feeds them, and the reply is played back on the gauge before the level-up result opens.
#include <algorithm>
#include <cmath>

#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

constexpr TextId kLevelUpTitle{6855};
constexpr TextId kListTitle{6856};
constexpr TextId kAtMaxLevel{6957};
constexpr TextId kLevelUpCaption{6958};
constexpr TextId kNothingChosen{6959};
constexpr TextId kSlotsFull{6960};
constexpr TextId kExpToNext{6975};
constexpr TextId kPredictedCaption{56011};
constexpr TextId kWrongTier{720000125};

// The init methods store no pointers to these nodes, apart from the effect; the refresh methods
// find them again by tag, mostly without a null check. A tag therefore has to be changed in both
// places and stay unique among the children of one parent.
constexpr int kPanelTag = 500;
constexpr int kArrowTag = 501;
constexpr int kPredictedTag = 502;
constexpr int kRemainingTag = 503;
constexpr int kCurrentBarTag = 504;
constexpr int kPredictedBarTag = 505;
constexpr int kGlowTag = 506;
constexpr int kButtonTag = 507;
constexpr int kCostTag = 508;
constexpr int kCaptionTag = 509;
constexpr int kCounterPlateTag = 900;
constexpr int kCounterTag = 901;
constexpr int kGaugeTag = 510;
constexpr int kButtonGoldTag = 511;
constexpr int kCounterBoxTag = 902;

// Width of a full bar. It both centres the bars in their track and scales the cut in cutBar, so it
// has to match the bar images.
constexpr float kBarWidth = 126;
constexpr int kDimmed = 100;
constexpr int kExpItemClass = 4;
constexpr int kGuideFeedKind = 1;
constexpr int kAdventureModeClosed = 2;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

// Serves as filter and lookup in one: the result is null for an unknown template, for another
// category and for another class of Etc, so callers need just one test.
const ItemTemplate* expItemRow(const ItemDataItem& item) {
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    return row && row->type == static_cast<int>(ItemCategory::Etc) && row->class_ == kExpItemClass ? row : nullptr;
}

// Narrows the texture rectangle instead of scaling the node, so the art is cut off rather than
// squeezed. A ratio of 0.25 leaves 31.5 of the 126; ratios outside 0 to 1 are clamped. The height
// and the origin are kept, so the bar can be cut again and again.
void cutBar(Node* bar, float ratio) {
    auto* sprite = static_cast<Sprite*>(bar);
    const Rect full = sprite->getTextureRect();
    sprite->setTextureRect({full.x, full.y, kBarWidth * std::clamp(ratio, 0.0f, 1.0f), full.height});
}

}  // namespace

// Building

void SceneInventory::__InitLeftLevelUpUnitLayer() {
    Layer* layer = m_pLeftLayer[kLeftLevelUp];
    const Vec2 middle{m_winSize.width / 2 - 90, 193};
    Sprite* panel = kit::image(layer, "ui_nonpack/item_reinforce_bg.png", middle);
    panel->setTag(kPanelTag);
    const Size size = panel->getContentSize();
    // Turns a position on the layer into one inside the panel, whose centre stands at middle. For
    // example y 290 becomes 97 above the panel's centre, as 290 - 193 = 97.
    const auto at = [&](float x, float y) { return Vec2{x, y} - middle + size.center(); };

    // The title stands across the panel's top edge, where the menu tabs are while no mode is open.
    Sprite* title = kit::image(panel, "ui_nonpack/generalpopup_title.png", {.at = at(middle.x, 290), .scale = 0.8f});
    kit::label(title, kLevelUpTitle,
               {.at = {title->getContentWidth() / 2, 42},
                .size = 19,
                .color = palette::kGold,
                .fit = title->getContentWidth() - 40});
    kit::button(panel, kit::kCloseButton, {size.width - 10, size.height - 10}, on(&SceneInventory::_onCloseLevelUpUnit))
        ->setSound(SoundId::None);

    m_pLevelUpEffect = kit::skeleton(panel, "hero_grow", {.animation = "stand", .loop = true, .at = at(middle.x, 166)});

    Label* caption = kit::label(panel, kPredictedCaption, {.size = 10, .color = palette::kGold});
    Sprite* arrow = kit::sprite("ui_nonpack/common_upgrade_arrow.png");
    panel->addChild(arrow, 1, kArrowTag);
    Label* level = kit::label(panel, "1", {.size = 13, .color = palette::kGold, .outline = true});
    level->setTag(kPredictedTag);
    kit::lineUp({caption, arrow, level}, at(middle.x, 276), anchor::kCenter, 4);

    Sprite* track = kit::image(panel, "ui_nonpack/unit_grow_xp_gauge_bg.png", at(middle.x, 152));
    track->setTag(kGaugeTag);
    // The bars are anchored at their left end, so a cut takes away from the right while the start
    // stays in place.
    const Vec2 barStart{(track->getContentWidth() - kBarWidth) / 2, track->getContentHeight() / 2};
    // The predicted bar lies under the current one, z 1 against 2, so within one level just the
    // experience that would be added shows beyond the current bar.
    kit::image(track, "ui_nonpack/unit_grow_xp_gauge_bar_ex.png", {.at = barStart, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPredictedBarTag);
    kit::image(track, "ui_nonpack/unit_grow_xp_gauge_bar.png", {.at = barStart, .anchor = anchor::kLeft, .z = 2})
        ->setTag(kCurrentBarTag);
    kit::image(track, "ui_nonpack/unit_grow_xp_gauge_fx.png", {.at = track->getContentCenter(), .z = 3})
        ->setTag(kGlowTag);
    kit::label(track, "", {.at = track->getContentCenter(), .size = 8, .outline = true, .z = 4})->setTag(kRemainingTag);

    auto* button = kit::button(panel, kit::kWideConfirmButton, at(middle.x + 1, 125), on(&SceneInventory::_onLevelup));
    button->setTag(kButtonTag);
    button->setSound(SoundId::None);
    Sprite* gold = kit::sprite("ui_nonpack/common_icon_rsc_gold.png");
    button->addChild(gold, 1, kButtonGoldTag);
    Label* cost = kit::label(button, "0", {.size = 13, .color = palette::kDarkBrown});
    cost->setTag(kCostTag);
    Label* label = kit::label(button, kLevelUpCaption, {.size = 13, .color = palette::kDarkBrown});
    label->setTag(kCaptionTag);
    kit::lineUp({gold, cost, label}, button->getContentCenter(), anchor::kCenter, 4);
}

void SceneInventory::__InitRightLevelUpUnitLayer() {
    Layer* layer = m_pRightLayer[kRightLevelUp];
    const float middle = m_winSize.width / 2 + 146;
    Sprite* plate = kit::image(layer, "ui_nonpack/inventory_bg.png", {middle, 195});
    kit::label(layer, kListTitle, {.at = {middle, 276}, .size = 12});
    // The counter sits three levels deep, plate, box and label, and __RefreshLevelUpCounter walks
    // down the same three tags.
    plate->setTag(kCounterPlateTag);
    Sprite* amount = kit::image(plate, "ui_nonpack/inventory_amount_normal.png", {plate->getContentWidth() - 30, 13});
    amount->setTag(kCounterBoxTag);
    kit::label(amount, "", {.at = amount->getContentCenter(), .size = 8})->setTag(kCounterTag);
}

// Which items, and what they cost

bool SceneInventory::__IsUsableExpItem(const ItemDataItem& item) const {
    const ItemTemplate* row = expItemRow(item);
    if (!row || !m_pDisplayedUnit) return false;
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId);
    // Tier 0 fits units of every tier. Otherwise the tiers must be equal: a tier 3 item is refused
    // for a tier 2 unit, and also when the unit has no template row.
    return row->tier == 0 || (unit && row->tier == unit->tier);
}

// Looks through the owned items, not m_vecItemList, so the answer does not depend on the list
// having been filled for this mode.
bool SceneInventory::__HasExpItem() const {
    const auto items = ItemDataManager::sharedItemDataManager()->getEtcItemDataList();
    return std::ranges::any_of(items, [this](const ItemDataItemPtr& item) { return __IsUsableExpItem(*item); });
}

// The selection holds positions in m_vecItemList, so it has a meaning just for the list it was
// made on; positions outside the list are skipped. Each position counts use_exp once, whatever the
// size of its stack.
int SceneInventory::__LevelUpGain() const {
    int gain = 0;
    for (const int index : m_vecSelectedIndex) {
        if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) continue;
        if (const ItemTemplate* row = expItemRow(*m_vecItemList[index])) gain += row->use_exp;
    }
    return gain;
}

// Each item costs its base gold times a factor for the unit's level times one for its tier: 100
// gold with factors 1.2 and 1.5 makes 180. The level is the present one, not the predicted one, so
// an item's price does not change as more are chosen. An item with a missing factor adds nothing.
int SceneInventory::__LevelUpCost() const {
    if (!m_pDisplayedUnit) return 0;
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId);
    double sum = 0;
    for (const int index : m_vecSelectedIndex) {
        if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) continue;
        const ItemTemplate* row = expItemRow(*m_vecItemList[index]);
        const ConstantTemplate* byLevel = row ? tables().findConstantTemplate(row->use_exp_gold_cid1) : nullptr;
        const ConstantTemplate* byTier = row ? tables().findConstantTemplate(row->use_exp_gold_cid2) : nullptr;
        if (!byLevel || !byTier || !unit) continue;
        sum += row->use_exp_gold * byLevel->getValue(m_pDisplayedUnit->m_level) * byTier->getValue(unit->tier);
    }
    // Rounded once, after the sum, so the fractions of single items are not lost one by one.
    return static_cast<int>(UtilMath::round(sum, 0));
}

bool SceneInventory::__IsMaxExp() const {
    if (!m_pDisplayedUnit) return false;
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId);
    if (!unit) return false;
    const int maxLevel = m_pDisplayedUnit->getMaxUnitLevelInTranscendenceLevel();
    // getMaxExp(level) is the total experience at which a level ends, so the top level begins
    // where the one before it ends. With a top level of 30 the total is compared with
    // getMaxExp(29); reaching that value exactly is enough.
    return m_pDisplayedUnit->m_exp + __LevelUpGain() >= unit->getMaxExp(maxLevel - 1);
}

// Opening the mode

void SceneInventory::_onLevelUpAction() {
    __RemoveActionGuides();
    __RefreshLeftLayers(kLeftLevelUp);
    __RefreshRightLayers(kRightLevelUp);
}

void SceneInventory::_onItemExp() {
    // The button check stands before the use of m_pSelectedItem, which is read below without a
    // test of its own.
    if (team().isNetworkUse() || !__IsDetailButtonShown(kExpButton) || !m_pDisplayedUnit) return;
    const ItemTemplate* row = expItemRow(*m_pSelectedItem);
    const CharacterTemplate* unit = tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId);
    if (!row || !unit) return;
    kit::playClick();
    // The mode's list would leave this item out, as __IsUsableExpItem applies the same tier rule,
    // so the player is told here and the mode stays closed.
    if (row->tier != 0 && row->tier != unit->tier) {
        kit::showMessage(kWrongTier);
        return;
    }
    // For a unit at its top level the mode still opens, but with nothing chosen beforehand.
    if (!m_pDisplayedUnit->isMaxUnitLevel()) m_strPreselectId = m_pSelectedItem->m_uniqueId;
    m_vecSelectedIndex.clear();
    // The left side goes first. Its refresh empties the selection, which would drop the
    // preselected item if it came second, and the gauge ignores every redraw until m_nLeftLayer is
    // kLeftLevelUp.
    __RefreshLeftLayers(kLeftLevelUp);
    __RefreshRightLayers(kRightLevelUp);
}

// The list

void SceneInventory::__RefreshRightLevelUpUnitLayer() {
    if (m_nRightLayer != kRightLevelUp) return;
    m_vecItemList.clear();
    for (const ItemDataItemPtr& item : ItemDataManager::sharedItemDataManager()->getEtcItemDataList()) {
        if (__IsUsableExpItem(*item)) m_vecItemList.push_back(item);
    }
    m_bMultiSelect = true;
    // The old positions point into the list that was just replaced, so they cannot be kept.
    m_vecSelectedIndex.clear();
    __LayOutItemGrid(onSlot(&SceneInventory::_onSelectExpSlot));

    const int shown = std::min(__LaidOutSlotCount(), static_cast<int>(m_vecItemList.size()));
    for (int index = 0; index < __LaidOutSlotCount(); ++index)
        __ItemSlot(index)->getChildByTag(kSlotNewTag)->setVisible(false);
    for (int index = 0; index < shown; ++index) {
        // Finds the item that the mode was opened with and marks it as a tap would. The search
        // covers just the slots laid out, so an item beyond them is not preselected.
        if (m_strPreselectId.empty() || m_vecItemList[index]->m_uniqueId != m_strPreselectId) continue;
        __ItemSlot(index)->getChildByTag(kSlotDimTag)->setVisible(true);
        __ItemSlot(index)->getChildByTag(kSlotCheckTag)->setVisible(true);
        m_vecSelectedIndex.push_back(index);
    }
    __RefreshLevelUpCounter();
    __RefreshLevelUpSelectState();
    // The gauge has to be redrawn here because the preselected item changed the gain and the cost.
    // Clearing the id afterwards keeps the next refresh from choosing the item again.
    if (!m_strPreselectId.empty()) {
        __RefreshLevelUpExpGage();
        m_strPreselectId.clear();
    }
}

void SceneInventory::__RefreshLevelUpCounter() {
    const int limit = tables().globals().m_maxExpMaterialSlots;
    const auto chosen = static_cast<int>(m_vecSelectedIndex.size());
    auto* counter = m_pRightLayer[kRightLevelUp]
                        ->getChildByTag(kCounterPlateTag)
                        ->getChildByTag(kCounterBoxTag)
                        ->getChildByTag<Label>(kCounterTag);
    counter->setText(fmt::format("{}/{}", chosen, limit));
    counter->setColor(chosen == limit ? palette::kRed : palette::kWhite);
}

// Redraws the marks of all slots from m_vecSelectedIndex. The dimming is for the eye alone:
// _onSelectExpSlot makes its own checks, so a tap on a dimmed slot still gets a message.
void SceneInventory::__RefreshLevelUpSelectState() {
    if (m_nRightLayer != kRightLevelUp) return;
    const int limit = tables().globals().m_maxExpMaterialSlots;
    const auto chosen = static_cast<int>(m_vecSelectedIndex.size());
    // With a limit of 10, ten chosen items dim every slot and nine dim just the chosen ones; with
    // fewer, the rest are dimmed once the chosen experience reaches the top level.
    const bool dim = chosen == limit ? true : chosen == limit - 1 ? false : __IsMaxExp();
    // Only the slots that the grid has laid out: rewards can overfill the inventory.
    const int shown = std::min(__LaidOutSlotCount(), static_cast<int>(m_vecItemList.size()));
    for (int index = 0; index < shown; ++index) {
        Node* slot = __ItemSlot(index);
        const bool isChosen = std::ranges::count(m_vecSelectedIndex, index) > 0;
        slot->getChildByTag(kSlotDimTag)->setVisible(isChosen || dim);
        slot->getChildByTag(kSlotCheckTag)->setVisible(isChosen);
    }
}

void SceneInventory::_onSelectExpSlot(kit::Button* slot) {
    log("SceneInventory::_onSelectExpSlot");
    // During the playback a tap must not alter the selection, since the gauge is then drawn from
    // the unit's running experience.
    if (m_nRightLayer != kRightLevelUp || m_bTouchHandled || m_bExpAnimation || m_bTouchOutsideList) return;
    kit::playClick();
    Node* dim = slot->getChildByTag(kSlotDimTag);
    Node* check = slot->getChildByTag(kSlotCheckTag);
    if (!dim || !check) return;
    // Set before the test for an empty slot, so a tap on an empty slot counts as handled too.
    m_bTouchHandled = true;
    // The slot's tag is its position in the grid and at the same time the index into
    // m_vecItemList.
    const int position = slot->getTag();
    if (position >= static_cast<int>(m_vecItemList.size())) return;  // An empty slot.

    const int limit = tables().globals().m_maxExpMaterialSlots;
    // Taking an item back is tried first, so it works even when the level or the slots are at
    // their limit. Of the two refusals the one for the level goes first: when both apply, the
    // player reads that message.
    if (const auto chosen = std::ranges::find(m_vecSelectedIndex, position); chosen != m_vecSelectedIndex.end()) {
        m_vecSelectedIndex.erase(chosen);
        dim->setVisible(false);
        check->setVisible(false);
    } else if (__IsMaxExp()) {
        kit::showMessage(kAtMaxLevel);
    } else if (static_cast<int>(m_vecSelectedIndex.size()) == limit) {
        kit::showMessage(kSlotsFull);
    } else {
        m_vecSelectedIndex.push_back(position);
        dim->setVisible(true);
        check->setVisible(true);
    }
    __RefreshLevelUpCounter();
    __RefreshLevelUpExpGage();
    // One item more or less can change the dimming of all the others, so every slot is redrawn and
    // not just the tapped one.
    __RefreshLevelUpSelectState();
}

// The panel and its gauge

void SceneInventory::__RefreshLeftLevelUpUnitLayer() {
    if (m_nLeftLayer != kLeftLevelUp) return;
    m_pUnitLayer->setVisible(true);
    m_pUnitLayer->setPosition({m_winSize.width / 2 - 90, 164});
    const int detail = m_pUnitCharacter ? m_pUnitCharacter->getDetailType() : 0;
    // Detail types 1 to 5 are drawn larger and 6 and 7 smaller; any other value, including the 0
    // used when there is no character, keeps the normal size.
    __PlaceUnitDisplay(detail >= 1 && detail <= 5 ? 1.2f : detail == 6 || detail == 7 ? 0.85f : 1.0f, 8, 12);
    Node* panel = m_pLeftLayer[kLeftLevelUp]->getChildByTag(kPanelTag);
    panel->getChildByTag(kArrowTag)->setVisible(false);
    panel->getChildByTag(kGaugeTag)->getChildByTag(kGlowTag)->setVisible(false);
    // Emptied before the gauge is drawn, because gain, cost and predicted level are all worked out
    // from the selection.
    m_vecSelectedIndex.clear();
    __RefreshLevelUpExpGage();
}

// A unit at its top level is shown a cost of 0 whatever is chosen. Caption and number turn red
// together when the gold does not suffice.
void SceneInventory::__RefreshLevelUpCost(bool withOpacity) {
    Node* panel = m_pLeftLayer[kLeftLevelUp]->getChildByTag(kPanelTag);
    auto* button = panel->getChildByTag<kit::Button>(kButtonTag);
    const int cost = m_pDisplayedUnit && m_pDisplayedUnit->isMaxUnitLevel() ? 0 : __LevelUpCost();
    auto* costLabel = button->getChildByTag<Label>(kCostTag);
    costLabel->setText(UtilString::getNumberString(cost));
    // The number's width changes with the cost, so icon, number and caption are centred anew each
    // time.
    kit::lineUp({button->getChildByTag<Sprite>(kButtonGoldTag), costLabel, button->getChildByTag<Label>(kCaptionTag)},
                button->getContentCenter(), anchor::kCenter, 4);
    const bool affordable = ResourceManager::getInstance()->IsEnough(ResourceType::Gold, cost, false);
    const Color3 colour = affordable ? palette::kDarkBrown : palette::kRed;
    costLabel->setColor(colour);
    button->getChildByTag<Label>(kCaptionTag)->setColor(colour);
    // A cost of 0 makes the button paler but does not switch it off: _onLevelup still answers the
    // tap, with a message that says why nothing is sent.
    if (withOpacity) button->setOpacity(cost != 0 ? kOpaque : kDimmed);
}

// Draws the panel in one of three states, tested in this order: a playback, a unit at its top
// level, or the prediction for the chosen items. The playback comes first because the unit's
// experience then runs ahead of its m_level, which keeps the old value until the end.
void SceneInventory::__RefreshLevelUpExpGage() {
    if (m_nLeftLayer != kLeftLevelUp || !m_pDisplayedUnit) return;
    Node* panel = m_pLeftLayer[kLeftLevelUp]->getChildByTag(kPanelTag);
    Node* gauge = panel->getChildByTag(kGaugeTag);
    Node* arrow = panel->getChildByTag(kArrowTag);
    auto* predicted = panel->getChildByTag<Label>(kPredictedTag);
    auto* remaining = gauge->getChildByTag<Label>(kRemainingTag);
    Node* currentBar = gauge->getChildByTag(kCurrentBarTag);
    Node* predictedBar = gauge->getChildByTag(kPredictedBarTag);
    Node* glow = gauge->getChildByTag(kGlowTag);
    auto* button = panel->getChildByTag<kit::Button>(kButtonTag);

    ItemDataUnit& unit = *m_pDisplayedUnit;
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    const int maxLevel = unit.getMaxUnitLevelInTranscendenceLevel();
    const auto maxExp = [row](int level) { return row ? row->getMaxExp(level) : 0; };
    // Finds the first level, from the unit's own upwards, that ends above exp. If levels 1 to 3
    // end at 100, 250 and 450, a level 1 unit with 300 gets level 3; exactly 250 gives 3 as well,
    // since a level's end belongs to the next. The result does not go above the top level.
    const auto levelFor = [&](int exp) {
        for (int level = unit.m_level; level < maxLevel; ++level) {
            if (exp < maxExp(level)) return level;
        }
        return maxLevel;
    };
    // Share of one level that is filled. With the ends 100, 250 and 450, a total of 300 in level 3
    // gives (300 - 250) / (450 - 250) = 0.25. Level 1 starts at 0, and a level without any span
    // counts as full, which avoids a division by zero.
    const auto ratioWithin = [&](int level, int exp) {
        const int floor = level <= 1 ? 0 : maxExp(level - 1);
        const int span = maxExp(level) - floor;
        return span > 0 ? static_cast<float>(exp - floor) / static_cast<float>(span) : 1.0f;
    };
    const auto remainingText = [](int exp) {
        return fmt::sprintf(kit::Text(kExpToNext).value, UtilString::getNumberString(std::max(exp, 0)));
    };
    const float current = std::clamp(unit.getExpPercentage(), 0.0f, 1.0f);

    if (m_bExpAnimation) {
        // The level is worked out from the running experience, so the number climbs during the
        // playback although m_level stands still.
        const int level = levelFor(unit.m_exp);
        arrow->setVisible(true);
        predicted->setText(fmt::format("{}", level));
        remaining->setText(remainingText(row ? maxExp(level) - unit.m_exp : 0));
        // Past the unit's own level the current bar is emptied: it belongs to the old level and
        // would cover the new level's progress, which starts at the left again.
        cutBar(currentBar, level == unit.m_level ? current : 0);
        cutBar(predictedBar, ratioWithin(level, unit.m_exp));
        glow->setVisible(true);
        button->setVisible(false);
        return;
    }
    if (unit.m_level >= maxLevel) {
        // Nothing more can be fed to this unit, so leftover choices are dropped before the cost
        // and the guide are refreshed.
        m_vecSelectedIndex.clear();
        if (m_pLevelUpEffect && m_pLevelUpEffect->getAniName() != "stand") m_pLevelUpEffect->playAni("stand", true);
        arrow->setVisible(false);
        predicted->setText(fmt::format("{}", unit.m_level));
        remaining->setText(remainingText(0));
        cutBar(currentBar, 1);
        cutBar(predictedBar, 0);
        glow->setVisible(false);
        __RefreshLevelUpCost(true);
        button->setVisible(true);
        __UpdateLevelUpGuide(0);
        return;
    }

    int gain = __LevelUpGain();
    const int cost = __LevelUpCost();
    // Once the chosen items reach the top level, the gain is replaced by what fills that level
    // completely. With a total of 900 and a last end of 1000 it becomes 100, which leaves a full
    // bar and 0 remaining. The cost was taken before and still covers all chosen items.
    if (__IsMaxExp()) gain = maxExp(maxLevel) - unit.m_exp;
    const int level = levelFor(unit.m_exp + gain);
    if (m_pLevelUpEffect) {
        // The name is compared first so that a refresh does not restart an animation that is
        // already running.
        if (m_vecSelectedIndex.empty() && m_pLevelUpEffect->getAniName() != "stand") {
            m_pLevelUpEffect->playAni("stand", true);
        } else if (m_vecSelectedIndex.size() == 1 && m_pLevelUpEffect->getAniName() != "loop") {
            m_pLevelUpEffect->playAni("loop", true);
        }
    }
    arrow->setVisible(cost != 0);
    glow->setVisible(cost != 0);
    predicted->setText(fmt::format("{}", level));
    remaining->setText(remainingText(row ? maxExp(level) - unit.m_exp - gain : 0));
    cutBar(currentBar, level == unit.m_level ? current : 0);
    cutBar(predictedBar, ratioWithin(level, unit.m_exp + gain));
    __RefreshLevelUpCost(true);
    button->setVisible(true);
    __UpdateLevelUpGuide(cost);
}

// Moves the guide's finger on. Apart from the playback, every drawing of the gauge calls this, and
// steps 0 and 1 each last for one call at most, so the order of refreshes matters here: an extra
// redraw would push the finger on without a tap.
void SceneInventory::__UpdateLevelUpGuide(int cost) {
    if (!hasFingerRig()) return;
    AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    if (!step || !step->m_template || step->m_template->clear_type != kGuideFeedKind) {
        // For another kind of task the finger is hidden but kept, so that _onCloseLevelUpUnit can
        // show it again.
        setFingerVisible(false);
        return;
    }
    const Vec2 levelUpButton{m_winSize.width / 2 - 89, 125};
    if (m_nGuideStep == 0) {
        // Without a usable item there is nothing to point at; the finger goes and the step stays
        // 0.
        if (__HasExpItem()) {
            createFingerRig(m_pInvenContainer, {21.5f, 831.5f}, 113);
            cookies().resetAdventurePoint(1);
            m_nGuideStep = 1;
        } else {
            removeFingerRig();
        }
    } else if (m_nGuideStep == 1) {
        m_nGuideStep = 2;
        createFingerRig(this, levelUpButton, 113);
        cookies().resetAdventurePoint(2);
    } else if (cost == 0) {
        removeFingerRig();
    } else {
        createFingerRig(this, levelUpButton, 113);
    }
}

// The request and the reply

void SceneInventory::_onLevelup() {
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 1) removeFingerRig();
    if (m_nLeftLayer != kLeftLevelUp || team().isNetworkUse() || !m_pDisplayedUnit) return;
    kit::playClick();
    ItemDataUnit& unit = *m_pDisplayedUnit;
    // The refusals stand before any state is changed, so a refused tap leaves just its message.
    if (unit.m_level >= unit.getMaxUnitLevelInTranscendenceLevel()) {
        kit::showMessage(kAtMaxLevel);
        return;
    }
    if (m_vecSelectedIndex.empty()) {
        kit::showMessage(kNothingChosen);
        return;
    }
    m_vecBadgedIds.clear();
    Json::Value materials(Json::arrayValue);
    for (const int index : m_vecSelectedIndex) {
        if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) continue;
        const ItemDataItem& item = *m_vecItemList[index];
        if (!expItemRow(item)) continue;
        materials.append(item.m_uniqueId);
        // Kept as ids and not as positions: the marks are erased after the reply, when the
        // positions may no longer fit the list.
        m_vecBadgedIds.push_back(item.m_uniqueId);
    }
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Gold, __LevelUpCost(), true)) return;
    // The state before feeding is put aside here. __StartExpAnimation winds the unit back to it
    // and compares the id to see whether the same unit is still on show.
    cookies().setFromExp(unit.m_exp);
    cookies().setFromLevel(unit.m_level);
    cookies().setUniqueId(unit.m_uniqueId);
    // Stays set through the playback too, until __FinishExpAnimation clears it; until then both a
    // second level-up and the closing of the mode are turned away.
    team().setNetworkUse(true);
    Json::Value data(Json::objectValue);
    data["unit"] = unit.m_uniqueId;
    data["materials"] = materials;
    NetworkManager::sharedNetworkManager()->requestUseUnitExpItem(data);
}

// Starts the playback after the reply. It expects the values from before the feeding, which
// _onLevelup stored, and the target values in CookieManager.
void SceneInventory::__StartExpAnimation() {
    NewObjectManager* marks = NewObjectManager::sharedInstance();
    for (const std::string& id : m_vecBadgedIds) marks->EraseBadgedItem(id);
    m_vecBadgedIds.clear();
    updateBadge();
    if (m_pLevelUpEffect) m_pLevelUpEffect->playAni("spot", true);
    // Has to be on before the list is reloaded: while it is, __RefreshMyPartyUnit moves
    // m_nSelectedUnitIndex to the fed unit, and __SelectUnit below then picks that index.
    m_bExpAnimation = true;
    m_vecSelectedIndex.clear();

    __ReloadList();
    __SelectUnit(m_nSelectedUnitIndex);
    if (!m_pDisplayedUnit || m_pDisplayedUnit->m_uniqueId != cookies().getUniqueId()) {
        // The fed unit is not on show: there is nothing to play the reply back on.
        m_bExpAnimation = false;
        // This way out does not pass through __FinishExpAnimation, so the network flag has to be
        // released here, or the buttons would go on refusing taps.
        team().setNetworkUse(false);
        __RefreshLeftLayers(m_nLeftLayer);
        return;
    }
    // The unit is set back to its old values so that the gauge can count up from them to the
    // target.
    m_pDisplayedUnit->m_exp = cookies().getFromExp();
    m_pDisplayedUnit->m_level = cookies().getFromLevel();
    cookies().CalcExpAniInterval();
    __RefreshLevelUpExpGage();
}

// Takes one step of the playback. The target is tested before stepping, so the call that reaches
// it still draws the final gauge and the next call finishes.
void SceneInventory::__UpdateExpAnimation(float dt) {
    if (!m_pDisplayedUnit) {
        m_bExpAnimation = false;
        return;
    }
    ItemDataUnit& unit = *m_pDisplayedUnit;
    const int target = cookies().getToExp();
    if (unit.m_exp >= target) {
        __FinishExpAnimation(false);
        return;
    }
    // Experience per second times the time passed: 1000 at a dt of 0.25 gives 250. A slow pace
    // such as 30 at 0.02 gives 0.6, which is cut to 0 and raised to 1, so the playback cannot
    // stall.
    const int step = std::max(1, static_cast<int>(static_cast<float>(cookies().getExpAniInterval()) * dt));
    // The last step is shortened to end on the target: with 40 left, a step of 250 adds 40.
    unit.m_exp = std::min(unit.m_exp + step, target);
    __RefreshLevelUpExpGage();
}

// Ends the playback, whether it ran out or was cut short by closing. Without a playback it returns
// at once, so closing may call it in any case.
void SceneInventory::__FinishExpAnimation(bool early) {
    if (!m_bExpAnimation) return;
    // Switched off before the panel is refreshed, otherwise the gauge would draw the playback
    // state again and keep the button hidden.
    m_bExpAnimation = false;
    if (m_pDisplayedUnit) {
        ItemDataUnit& unit = *m_pDisplayedUnit;
        unit.m_level = cookies().getToLevel();
        unit.setCompensationLevel();
        // Cut short, the experience stands somewhere on the way and is moved to the target; after
        // a full run it is already there.
        if (early) {
            unit.m_exp = cookies().getToExp();
        } else {
            unit.InitUnitStat();
            unit.InitFullStat();
        }
    }
    __RefreshLeftLevelUpUnitLayer();
    __RefreshActionButtonState();
    team().setNetworkUse(false);
    NetworkManager::sharedNetworkManager()->requestCollectionInfo(CollectionKind::Units);
    // Items that did not lift the unit to another level end the playback without a result popup.
    if (m_pDisplayedUnit && cookies().getFromLevel() != cookies().getToLevel()) {
        team().SetMainUniqueId(m_pDisplayedUnit->m_uniqueId);
        kit::open(PopupType::ResultLevelUp);
    }
}

void SceneInventory::_onCloseLevelUpUnit() {
    if (m_nLeftLayer != kLeftLevelUp || team().isNetworkUse()) return;
    kit::playClick();
    team().setNetworkUse(false);
    // Runs before the layers change, because its refresh of the panel does nothing once
    // m_nLeftLayer has left the mode.
    __FinishExpAnimation(true);
    __RefreshLeftLayers(kLeftUnit);
    __RefreshRightLayers(m_nSelectedMenu == 0 ? kRightInven : kRightUnit);
    AdventureDataManager::sharedAdventureDataManager()->updateAdventureAlarm(kAdventureModeClosed);
    // The finger of adventure 1 is taken away for good; for the others it may just have been
    // hidden by __UpdateLevelUpGuide and is shown again.
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 1) {
        removeFingerRig();
    } else {
        setFingerVisible(true);
    }
}
