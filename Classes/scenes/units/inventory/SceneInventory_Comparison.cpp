// The worn item beside an inventory item that could take its place, and what the unit's attack, defence and health
// would become with the swap.
#include <cmath>

#include "data/items/ItemDataUnit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kEquippedCaption{6972};
constexpr TextId kWhenWornCaption{6871};
constexpr float kStatStep = 78;
constexpr float kStatRowY = 116;

// One column of the stat row. The arrow uses arrowTag and the number next to it arrowTag + 1, so
// the tags in the table go up in steps of two: 417 and 418, 419 and 420, 421 and 422.
struct StatEntry {
    const char* icon;
    ItemOptionType stat;
    int arrowTag;
};

constexpr std::array kStats{
    StatEntry{"ui_nonpack/unitstat_icon_str_b.png", ItemOptionType::AttackPower, 417},
    StatEntry{"ui_nonpack/unitstat_icon_def_b.png", ItemOptionType::DefensivePower, 419},
    StatEntry{"ui_nonpack/unitstat_icon_hp_b.png", ItemOptionType::MaxHP, 421},
};

}  // namespace

// Lays out the worn item's panel and the empty stat row below it. The arrows and numbers are given
// tags here because __RefreshLeftItemDiffLayer looks them up again by tag.
void SceneInventory::__InitLeftItemDiffLayer() {
    Layer* layer = m_pLeftLayer[kLeftItemDiff];
    Sprite* panel = __MakeItemPanel(layer, "ui_nonpack/item_infopopup_bg_short.png", {m_winSize.width / 2 - 122, 209},
                                    kTabHeadroom);
    Sprite* tab = kit::image(panel, "ui_nonpack/item_infopopup_equipped_bg.png",
                             {.at = {48, panel->getContentHeight() - 12}, .z = 2});
    kit::label(tab, kEquippedCaption, {.at = tab->getContentCenter(), .size = 10, .color = palette::kGold});

    // At the foot of the panel, under the worn item's few options, so that the row below keeps clear of it.
    Sprite* plate = kit::image(layer, "ui_nonpack/inventory_equipstat_bg.png", {m_winSize.width / 2 - 143, 138});
    kit::label(plate, kWhenWornCaption, {.at = plate->getContentCenter(), .size = 9, .color = palette::kGold});
    const float first = m_winSize.width / 2 - 221;
    for (std::size_t index = 0; index < kStats.size(); ++index) {
        const StatEntry& entry = kStats[index];
        // The columns stand at -221, -143 and -65 from the middle of the window, which puts the
        // second one right under the caption plate.
        const float x = first + kStatStep * static_cast<float>(index);
        kit::image(layer, entry.icon, {x, kStatRowY});
        kit::image(layer, "ui_nonpack/common_upgrade_arrow_equal.png", {x + 17, kStatRowY})->setTag(entry.arrowTag);
        kit::label(layer, "", {.at = {x + 23, kStatRowY}, .size = 11, .anchor = anchor::kLeft})
            ->setTag(entry.arrowTag + 1);
    }
}

// Fills the panel with the worn item, then works out the unit's stats on a trial copy that wears
// the selected item instead. It does nothing unless the comparison is open with both items set.
void SceneInventory::__RefreshLeftItemDiffLayer() {
    if (m_nLeftLayer != kLeftItemDiff || !m_pSelectedEquipSlot || !m_pSelectedItem) return;
    const ItemTemplate* worn =
        TemplateManager::sharedTemplateManager()->findItemTemplate(m_pSelectedEquipSlot->m_templateId);
    Layer* layer = m_pLeftLayer[kLeftItemDiff];
    Node* panel = layer->getChildByTag(kPanelTag);
    if (!worn || !panel) return;
    __FillItemPanel(panel, *m_pSelectedEquipSlot, true);

    // Without a valid selected unit the panel is already filled, but the stat row keeps what it
    // showed before.
    if (m_nSelectedUnitIndex < 0 || m_nSelectedUnitIndex >= static_cast<int>(m_vecUnitList.size())) return;
    const ItemDataUnit& unit = *m_vecUnitList[m_nSelectedUnitIndex];
    // A separate object carries the swap, so trying an item on never changes what the real unit
    // wears.
    ItemDataUnit swapped;
    swapped.m_templateId = unit.m_templateId;
    swapped.m_level = unit.m_level;
    swapped.m_strengthenLevel = unit.m_strengthenLevel;
    swapped.m_category = unit.m_category;
    swapped.m_class = unit.m_class;
    swapped.m_items = unit.m_items;
    // Slot numbers start at 1 and the array at 0, so an item of class 3 sits in m_items[2]. Any
    // class outside the six slots leaves the trial unit as it was.
    if (worn->class_ >= 1 && worn->class_ <= ItemDataUnit::kEquipSlots) {
        ItemDataItem& slot = swapped.m_items[worn->class_ - 1];
        slot.m_uniqueId = m_pSelectedItem->m_uniqueId;
        slot.m_category = m_pSelectedItem->m_category;
        slot.m_class = m_pSelectedItem->m_class;
        slot.m_templateId = m_pSelectedItem->m_templateId;
        slot.m_strengthenLevel = m_pSelectedItem->m_strengthenLevel;
    }
    swapped.InitFullStat();
    // The option sums that other screens read are the selected unit's again.
    m_vecUnitList[m_nSelectedUnitIndex]->InitFullStat();

    for (const StatEntry& entry : kStats) {
        // Both totals are rounded before they are subtracted, so the difference shown agrees with
        // the whole numbers a player sees.
        const auto now = static_cast<long long>(UtilMath::round(unit.m_fullStats[entry.stat], 0));
        const auto then = static_cast<long long>(UtilMath::round(swapped.m_fullStats[entry.stat], 0));
        const long long difference = then - now;
        auto* arrow = layer->getChildByTag<Sprite>(entry.arrowTag);
        auto* label = layer->getChildByTag<Label>(entry.arrowTag + 1);
        // The sign is dropped because arrow and colour carry it: going from 1200 to 1150 shows 50
        // in red beside the arrow pointing down.
        label->setText(UtilString::getNumberString(static_cast<int>(std::llabs(difference)), false));
        // An unchanged stat keeps only its equal sign. The number is hidden, so the last branch
        // need not set a colour.
        label->setVisible(difference != 0);
        if (difference > 0) {
            arrow->setImage("ui_nonpack/common_upgrade_arrow.png");
            label->setColor(palette::kGold);
        } else if (difference < 0) {
            arrow->setImage("ui_nonpack/common_upgrade_arrow_down.png");
            label->setColor(palette::kRed);
        } else {
            arrow->setImage("ui_nonpack/common_upgrade_arrow_equal.png");
        }
    }
}
