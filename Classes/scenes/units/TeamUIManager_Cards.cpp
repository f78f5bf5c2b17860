// The two cards that describe an owned unit. They have the same parts in different places.
#include "scenes/units/TeamUIManager.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/UtilString.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

using TapHandler = TeamUIManager::TapHandler;

// How one card draws its row of worn items. With `tagged`, the button of a worn item carries its
// slot number, counted from 1, as its tag.
struct SlotRow {
    std::string_view background;
    int opacity;
    Vec2 first;
    float step;
    float scale;
    bool tagged;
};

// `valueX` has one entry for each line of kStats and is read by the same index, so the two must
// keep the same length.
struct StatColumn {
    Vec2 firstIcon;
    std::array<float, 3> valueX;
    Color3 valueColor;
    Color3 bonusColor;
};

struct Stat {
    ItemOptionType type;
    std::string_view icon;
};

constexpr int kFaint = 76;
constexpr float kStatStep = 16;

constexpr SlotRow kBigSlots{"ui_nonpack/item_slot_disable.png", kFaint, {74, 23}, 26, 0.54f, true};
constexpr SlotRow kSmallSlots{"ui_nonpack/item_slot_bg.png", kOpaque, {70, 68}, 24, 0.5f, false};
constexpr StatColumn kBigStats{{234, 50}, {243, 243, 243}, palette::kDarkBrown, palette::kBrown};
constexpr StatColumn kSmallStats{{64, 49}, {73, 74, 74}, palette::kWhite, palette::kGold};

constexpr std::array kStats{
    Stat{ItemOptionType::AttackPower, "ui_nonpack/unitstat_icon_str.png"},
    Stat{ItemOptionType::MaxHP, "ui_nonpack/unitstat_icon_hp.png"},
    Stat{ItemOptionType::DefensivePower, "ui_nonpack/unitstat_icon_def.png"},
};

// Answers null for a null unit, so a caller that has tested the character may also dereference the
// unit.
const CharacterTemplate* findCharacter(const ItemDataUnit* unit) {
    return unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
}

// Recolours the sprite it is given and returns that same sprite. Pass one made for the pressed
// face, never the one that serves as the normal face.
Sprite* darkened(Sprite* icon, std::string_view tap) {
    icon->setColor(palette::kPressed);
    kit::overlay(icon, tap, 2);
    return icon;
}

// The portrait's node name carries the unit's unique id. `pressed` may be null, as it is for the
// small card.
Node* addPortrait(Node* card, const ItemDataUnit& unit, Sprite* pressed, Vec2 at) {
    Node* portrait = kit::faceButton(card, TeamUIManager::getUnitIconSprite(&unit), pressed, at, {});
    portrait->setName(unit.m_uniqueId);
    return portrait;
}

/// The enchant level in `style`, and after it the name, which ends by `right`.
void addName(Node* card, const ItemDataUnit& unit, const CharacterTemplate& character, kit::LabelStyle style,
             float right) {
    style.anchor = anchor::kLeft;
    const float width = kit::enchantMark(card, unit.m_strengthenLevel, style)->getContentWidth();
    // The name starts 2 after the enchant mark and loses that much room. On the big card, from x
    // 93 to 224, it may be 131 wide without a mark; a mark 18 wide moves it to 113 and leaves 111.
    if (width > 0) style.at.x += width + 2;
    style.color = TeamUIManager::getTierColor(character.tier);
    style.fit = right - style.at.x;
    kit::label(card, character.text1_id, style);
}

Node* addWornItem(Node* card, const ItemDataItem& item, Vec2 at, const TapHandler& onTap) {
    Sprite* pressed = TeamUIManager::getEquipItemSpriteInven(item.m_templateId);
    // Without a handler the pressed face stays the same as the normal one, so a tap shows no
    // change.
    if (onTap) darkened(pressed, "ui_nonpack/item_slot_tap.png");
    kit::Button* button =
        kit::faceButton(card, TeamUIManager::getEquipItemSpriteInven(item.m_templateId), pressed, at, onTap);
    // The screen that shows the card clicks when the tap does something there.
    button->setSound(SoundId::None);
    kit::enchantMark(button, item.m_strengthenLevel, {.at = {22, 30}, .size = 8});
    return button;
}

void addSlots(Node* card, const ItemDataUnit& unit, const SlotRow& row, const TapHandler& onTap) {
    kit::Placement place{.at = row.first, .scale = row.scale};
    // Slots count from 1 for the picture names and tags, while m_items counts from 0. The x
    // position advances in the loop header, so an empty slot that leaves by `continue` still moves
    // the row on: the big card puts its slots at 74, 100, 126 and so forth.
    for (int slot = 1; slot <= ItemDataUnit::kEquipSlots; ++slot, place.at.x += row.step) {
        kit::image(card, row.background, place)->setOpacity(row.opacity);
        const ItemDataItem& item = unit.m_items[slot - 1];
        // A slot counts as empty when its item id has no template. It then shows a faint picture
        // of its own, numbered with two digits.
        if (!TemplateManager::sharedTemplateManager()->findItemTemplate(item.m_templateId)) {
            kit::image(card, fmt::format("ui_nonpack/team_unit_equip_icon_{:02}.png", slot), place)->setOpacity(kFaint);
            continue;
        }
        Node* button = addWornItem(card, item, place.at, onTap);
        button->setScale(row.scale);
        if (row.tagged) button->setTag(slot);
    }
}

void addStats(Node* card, const ItemDataUnit& unit, const StatColumn& column) {
    Vec2 at = column.firstIcon;
    for (std::size_t line = 0; line < kStats.size(); ++line, at.y -= kStatStep) {
        const auto& [type, icon] = kStats[line];
        const auto base = static_cast<int>(std::lround(unit.m_baseStats[type]));
        // The bonus is rounded from the exact difference, not from two rounded numbers. A base of
        // 10.4 and a full value of 11.0 give 10 and a bonus of 1, since 0.6 rounds up.
        const auto bonus = static_cast<int>(std::lround(unit.m_fullStats[type] - unit.m_baseStats[type]));

        kit::image(card, icon, {.at = at, .scale = 0.85f});
        Label* value = kit::label(card, UtilString::getNumberString(base), {.size = 10, .color = column.valueColor});
        Label* added = nullptr;
        if (bonus != 0) {
            added = kit::label(card, fmt::format("(+{})", UtilString::getNumberString(bonus)),
                               {.size = 9, .color = column.bonusColor});
        }
        // `added` is still null here when the bonus rounds to zero, and lineUp is given it all the
        // same.
        kit::lineUp({value, added}, {column.valueX[line], at.y});
    }
}

}  // namespace

// Gives null when the unit is null or its character is not found, so the caller must test the card
// before using it.
Sprite* TeamUIManager::makeUnitInfoTooltipBig(const ItemDataUnit* unit, const TapHandler& onItemTap) {
    const CharacterTemplate* character = findCharacter(unit);
    if (!character) return nullptr;

    Sprite* card = kit::sprite("ui_nonpack/multi_unitsetting_unitdesc_bg.png");
    addPortrait(card, *unit, darkened(getUnitIconSprite(unit), "ui_nonpack/b_unit_tap.png"), {32, 34});
    kit::levelPlate(card, character->tier, unit->m_level, {.at = {76, 48}});
    addName(card, *unit, *character, {.at = {93, 48}, .size = 13}, 224);
    addSlots(card, *unit, kBigSlots, onItemTap);
    addStats(card, *unit, kBigStats);
    return card;
}

// The handle in `unit` lives until the card is built. If the lookup yields null, the other
// overload turns that into a null card.
Sprite* TeamUIManager::makeUnitInfoTooltipBig(const std::string& uniqueId, const TapHandler& onItemTap) {
    const auto unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(uniqueId);
    return makeUnitInfoTooltipBig(unit.get(), onItemTap);
}

NineSlice* TeamUIManager::makeUnitInfoTooltipSmall(const ItemDataUnit* unit, const TapHandler& onItemTap) {
    const CharacterTemplate* character = findCharacter(unit);
    if (!character) return nullptr;

    auto* card = make<NineSlice>(kit::sprite("ui_nonpack/tooltip_bg.png"));
    card->setContentSize({208, 108});
    Node* portrait = addPortrait(card, *unit, nullptr, {31, 73});
    // The plate hangs on the portrait here, not on the card, so its position is measured from the
    // portrait's corner.
    kit::levelPlate(portrait, character->tier, unit->m_level, {.at = {portrait->getContentWidth() / 2, 3}});
    // The color given here goes to the enchant mark; addName sets the tier color again for the
    // name itself.
    addName(card, *unit, *character, {.at = {62, 90}, .size = 11, .color = getTierColor(character->tier)}, 202);
    addSlots(card, *unit, kSmallSlots, onItemTap);
    addStats(card, *unit, kSmallStats);
    return card;
}
