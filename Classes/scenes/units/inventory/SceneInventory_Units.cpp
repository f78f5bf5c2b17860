// The unit side of the inventory: which units a class tab lists and in what order, the strip of their buttons, and
// the selection of the unit that the whole screen shows.
#include <algorithm>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/screens/GuideTypeTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Turns a class tab into a sorted list of units, draws the list as a strip of reused buttons and
// makes one of its units the displayed one. __SelectClass runs the steps in order: __LoadUnitList
// fills m_vecUnitList, a refresh of the strip or of the party fills the buttons and returns a
// position, and __SelectUnit takes that position. In the strip, a position means the same in
// m_vecUnitList, in m_pUnitButton and in a button's tag. The button one past the list offers more
// room on the all-units tab.
constexpr TextId kPartyTabCaption{583};
constexpr TextId kAllUnitsCaption{6901};
constexpr TextId kAddSlotCaption{6872};
constexpr TextId kLevelCaption{8632};
constexpr TextId kClassLocked{6983};  // Plus the class.
// _onSelectClass ignores this tab after the click, and __LoadUnitList leaves the list empty for
// it.
constexpr int kNoSuchTab = 9;

constexpr float kTabStep = 52;
constexpr float kTabY = 14;
constexpr float kStripY = 29;
constexpr float kStripHeight = 62;
constexpr float kButtonStep = 59;
constexpr float kFirstButtonX = 76;
constexpr float kButtonY = 34;
constexpr float kAddSlotDimmed = 75;

// The children of a unit button.
constexpr int kIconTag = 200;
constexpr int kPartyFlagTag = 201;
constexpr int kEnchantTag = 202;
constexpr int kLevelPlateTag = 203;
constexpr int kLevelCaptionTag = 204;
constexpr int kLevelTag = 205;
constexpr int kStarsTag = 206;
constexpr int kMasterTag = 207;
constexpr int kSiegeFlagTag = 208;
constexpr int kArenaFlagTag = 209;
constexpr int kNewTag = 210;
constexpr int kNamePlateTag = 211;
constexpr int kNamePlateLabelTag = 212;
constexpr int kTabLabelTag = 300;

// The children of the unit display layer.
constexpr int kUnitStarsTag = 423;
constexpr int kUnitExpBarTag = 424;
constexpr int kUnitLevelPlateTag = 425;
constexpr int kUnitLevelLabelTag = 426;
constexpr int kUnitNameTag = 427;
// The width of the full bar; it has to agree with the 25 by which __InitUnitLayer places it.
constexpr float kExpBarWidth = 25;

constexpr int kMasteredState = 3;
constexpr int kMasteredRewardedState = 4;
constexpr std::array<int, 3> kUnitGuides{201, 202, 203};

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}
const CharacterTemplate* rowOf(const ItemDataUnit& unit) {
    return TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit.m_templateId);
}

/// Both rows, or an assertion and null.
std::pair<const CharacterTemplate*, const CharacterTemplate*> rowsOf(const ItemDataUnit& a, const ItemDataUnit& b) {
    const CharacterTemplate* first = rowOf(a);
    const CharacterTemplate* second = rowOf(b);
    if (!first || !second) {
        assertFailed("CharacterTemplate does not exist");
        // Both are null even if one row was found, so callers need to test just the first. The
        // comparisons then return false both ways round and treat the two units as equal.
        return {nullptr, nullptr};
    }
    return {first, second};
}

// Tab 0 gives the selected unit of each class, tabs 1 to 7 the units of one class, and
// kAllUnitsTab those of all seven. Another number gives an empty list.
ItemDataManager::UnitList unitsOfTab(int tab) {
    ItemDataManager::UnitList units;
    if (tab == 0) {
        for (int unitClass = 1; unitClass <= 7; ++unitClass) {
            // A class without a selected unit is left out, so a position in this list isn't a
            // class: with units in classes 1 and 3, the second one stands at position 1.
            if (ItemDataUnitPtr unit = owned().getSelectedUnitItemData(unitClass)) units.push_back(std::move(unit));
        }
    } else if (tab >= 1 && tab <= 7) {
        units = owned().getUnitItemDataList(tab);
    } else if (tab == SceneInventory::kAllUnitsTab) {
        for (int unitClass = 1; unitClass <= 7; ++unitClass) {
            for (ItemDataUnitPtr& unit : owned().getUnitItemDataList(unitClass)) units.push_back(std::move(unit));
        }
    }
    return units;
}

}  // namespace

bool SceneInventory::compareUnitListByClass(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b) {
    const auto [first, second] = rowsOf(*a, *b);
    if (!first) return false;
    // Class runs upwards and the keys after it downwards, so the strongest come first within a
    // class. Transcendence outranks tier: a tier 5 unit at transcendence 1 stands before a tier 6
    // unit at 0.
    if (first->class_ != second->class_) return first->class_ < second->class_;
    if (a->m_transcendenceLevel != b->m_transcendenceLevel) return a->m_transcendenceLevel > b->m_transcendenceLevel;
    if (first->tier != second->tier) return first->tier > second->tier;
    if (a->m_level != b->m_level) return a->m_level > b->m_level;
    if (a->m_strengthenLevel != b->m_strengthenLevel) return a->m_strengthenLevel > b->m_strengthenLevel;
    // The last key must stay a strict comparison. Units equal in everything return false both
    // ways, as the sort requires, and stable_sort keeps their order.
    return a->m_templateId > b->m_templateId;
}

// Used for the all-units tab: tier leads and class comes second, so the classes mix within the
// whole list but not within a tier. Transcendence plays no part here.
bool SceneInventory::compareUnitListByTier(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b) {
    const auto [first, second] = rowsOf(*a, *b);
    if (!first) return false;
    if (first->tier != second->tier) return first->tier > second->tier;
    if (first->class_ != second->class_) return first->class_ < second->class_;
    if (a->m_level != b->m_level) return a->m_level > b->m_level;
    if (a->m_strengthenLevel != b->m_strengthenLevel) return a->m_strengthenLevel > b->m_strengthenLevel;
    return a->m_templateId > b->m_templateId;
}

void SceneInventory::__LoadUnitList(int tab) {
    // TeamUIManager is told of the tab as well as the scene, and this happens even for a tab that
    // lists nothing.
    team().setSelectedTeamSettingUnitCategory(tab);
    m_nSelectedClass = tab;
    m_vecUnitList.clear();
    if (tab == kNoSuchTab) return;
    m_vecUnitList = unitsOfTab(tab);
    if (m_vecUnitList.size() >= 2) {
        // The party tab is sorted by class too, which is the order in which unitsOfTab collected
        // it.
        std::ranges::stable_sort(m_vecUnitList, tab == kAllUnitsTab ? &compareUnitListByTier : &compareUnitListByClass);
    }
}

// Class tabs

int SceneInventory::__TabToOpen(int remembered) {
    // The tab is remembered across servers and accounts, and this account may own no unit that it lists.
    return remembered != kPartyTab && unitsOfTab(remembered).empty() ? kPartyTab : remembered;
}

void SceneInventory::__InitClassTab() {
    // Tab 4 lies in the middle of the window and tab 0 lies 4 x 52 = 208 to its left.
    const float first = m_winSize.width / 2 - 4 * kTabStep;
    for (int tab = 0; tab < kClassTabCount; ++tab) {
        Node* normal = kit::sprite("team_unitlist_tab_bg_normal.png");
        Node* selected = kit::sprite("team_unitlist_tab_bg_selected.png");
        auto* button = kit::faceButton(this, normal, kit::sprite("team_unitlist_tab_bg_selected.png"),
                                       {first + kTabStep * tab, kTabY}, [this, tab] { _onSelectClass(tab); });
        // The chosen tab is a disabled button, as __SetButtonSelected makes it, so its chosen look
        // has to be the disabled image.
        button->setDisabledImage(selected);
        // _onSelectClass plays the click itself, and stays silent while an animation or the
        // enchant layer blocks the change.
        button->setSound(SoundId::None);
        button->setTag(tab);
        button->setZOrder(6);
        const Vec2 middle = button->getContentCenter();
        if (tab == kPartyTab) {
            kit::label(button, kPartyTabCaption, {.at = middle, .size = 9, .box = {46, 0}, .align = HAlign::Center})
                ->setTag(kTabLabelTag);
        } else if (tab == kAllUnitsTab) {
            kit::label(button, kAllUnitsCaption, {.at = middle + Vec2{0, 5}, .size = 9, .fit = 46})
                ->setTag(kTabLabelTag);
            // The count of units is written under the caption of this one tab, and
            // __RefreshUnitCount fills it in.
            m_pUnitCountLabel = kit::label(button, "", {.at = middle - Vec2{0, 6}, .size = 8});
        } else {
            kit::image(button,
                       fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(tab)),
                       middle)
                ->setTag(kTabLabelTag);
        }
        m_pClassTabBadge[tab] = TeamUIManager::makeBadgeSprite(BadgeKind::New, 0);
        button->addChild(m_pClassTabBadge[tab], 2);
        m_pClassTabBadge[tab]->setPosition({button->getContentWidth() - 5, button->getContentHeight() - 3});
        m_pClassTab[tab] = button;
    }
}

void SceneInventory::_onSelectClass(int tab) {
    __FindRecordsAgain();
    // The tab can't change while experience is being animated or the enchant layer is open, since
    // __SelectClass would replace the displayed unit.
    if (m_bExpAnimation || m_nLeftLayer == kLeftEnchant) return;
    kit::playClick();
    if (tab == kNoSuchTab) return;
    if (tab >= 1 && tab <= 7 && !owned().isUnitUnlock(tab)) {
        // The message id is the base plus the class: class 3 gives 6983 + 3 = 6986. The tab that
        // was open stays open.
        kit::showMessage(TextId{static_cast<int>(kClassLocked) + tab});
        return;
    }
    __SelectClass(tab);
}

// Does the change without the tests of _onSelectClass; a caller has to know that the tab may be
// opened.
void SceneInventory::__SelectClass(int tab) {
    // A class tab's caption is its class's icon, tinted as the words of the other tabs are.
    for (kit::Button* button : m_pClassTab) {
        __SetButtonSelected(button, false);
        if (Node* caption = button->getChildByTag(kTabLabelTag)) caption->setColor(palette::kWhite);
    }
    if (tab >= 0 && tab < kClassTabCount) {
        __SetButtonSelected(m_pClassTab[tab], true);
        if (Node* caption = m_pClassTab[tab]->getChildByTag(kTabLabelTag)) caption->setColor(palette::kGold);
    }

    // Cleared before the strip is refreshed, because __RefreshUnitButtonList scrolls to this
    // offset; otherwise the new tab would open where the old one stood.
    m_ptUnitStripOffset = {};
    // Comes before both refreshes, which depend on the new list and the new m_nSelectedClass.
    __LoadUnitList(tab);
    if (tab == kPartyTab) {
        __SelectUnit(__RefreshMyPartyUnit());
        m_pMyPartyLayer->setVisible(true);
        m_pUnitButtonScroll->setVisible(false);
        __RefreshPartyState();
    } else {
        const int position = __RefreshUnitButtonList();
        __SelectUnit(position);
        // Runs after the refresh, which has set the container's new width and put the offset back
        // to the start.
        __ScrollStripTo(position);
        m_pUnitButtonScroll->setVisible(true);
        m_pMyPartyLayer->setVisible(false);
    }
}

// A selected button is a disabled one: that keeps it from being pressed again. Undoing a selection
// therefore also makes the button usable again.
void SceneInventory::__SetButtonSelected(kit::Button* button, bool selected) {
    if (!button) return;
    button->setEnabled(!selected);
    button->setBright(!selected);
}

void SceneInventory::__RestoreAddSlotLook() {
    const auto count = static_cast<int>(m_vecUnitList.size());
    // The add button has the position just past the last unit. The unit selected before gets its
    // chosen look back, and the add button loses its own.
    if (m_nSelectedUnitIndex < count) __SetButtonSelected(m_pUnitButton.at(m_nSelectedUnitIndex), true);
    if (count < static_cast<int>(m_pUnitButton.size()) && m_pUnitButton[count]) {
        __SetButtonSelected(m_pUnitButton[count], false);
    }
}

// The strip

void SceneInventory::__initUnitButtonLayer() {
    // The container starts empty; __MakeUnitButton adds the buttons as the lists need them.
    m_pUnitButtonContainer = make<Node>();
    m_pUnitButtonScroll = addChild(make<ScrollView>(Size{m_winSize.width, kStripHeight}, m_pUnitButtonContainer), 6);
    m_pUnitButtonScroll->setPosition({0, kStripY});
    m_pUnitButtonScroll->setDirection(ScrollView::Direction::Horizontal);
}

// Returns the button kept for this position or makes it on first use, so changing tabs refills
// buttons instead of building new ones. Position 2 stands at 59 x 2 + 76 = 194.
kit::Button* SceneInventory::__MakeUnitButton(int position) {
    // Positions that resize skips hold null until they are asked for, which is why other methods
    // test the entry as well as the size.
    if (position >= static_cast<int>(m_pUnitButton.size())) m_pUnitButton.resize(position + 1);
    if (kit::Button* button = m_pUnitButton[position]) return button;

    auto* button =
        kit::faceButton(m_pUnitButtonContainer, kit::sprite(UtilGame::getTierUnitBGSpriteName(1)),
                        kit::sprite(UtilGame::getTierUnitBGSpriteName(1)),
                        {kButtonStep * position + kFirstButtonX, kButtonY}, onSlot(&SceneInventory::_onSelectUnit));
    button->setSound(SoundId::None);
    // _onSelectUnit reads the position back from this tag.
    button->setTag(position);
    m_pUnitButton[position] = button;
    return button;
}

/// The children of a unit button are made afresh at every fill: a unit of another tier or class may take its place.
void SceneInventory::__FillUnitButton(kit::Button* button, const ItemDataUnit& unit) {
    const CharacterTemplate* row = rowOf(unit);
    // A unit without a template row gets the look of tier 1 and, further down, no children at all.
    const int tier = row ? row->tier : 1;
    const std::string background = UtilGame::getTierUnitBGSpriteName(std::clamp(tier, 1, 6));
    // The pressed and the selected face look alike but are two sprites, since each is handed to
    // the button as a face of its own.
    Sprite* pressed = kit::sprite(background);
    kit::overlay(pressed, "ui_nonpack/b_unit_tap.png");
    Sprite* selected = kit::sprite(background);
    kit::overlay(selected, "ui_nonpack/b_unit_tap.png");
    button->setNormalImage(kit::sprite(background));
    button->setPressedImage(pressed);
    button->setDisabledImage(selected);
    // The name plate belongs to the add button. It is removed too, because a longer list can put a
    // unit where the add button was. The level's caption and number are children of the level
    // plate and go with it.
    for (const int tag : {kIconTag, kEnchantTag, kLevelPlateTag, kStarsTag, kPartyFlagTag, kMasterTag, kSiegeFlagTag,
                          kArenaFlagTag, kNewTag, kNamePlateTag}) {
        button->removeChildByTag(tag);
    }
    // The button may have been hidden by a shorter list or dimmed as the add button, so both are
    // undone.
    button->setVisible(true);
    button->setOpacity(kOpaque);
    button->setName(unit.m_uniqueId);
    if (!row) return;

    const Vec2 middle = button->getContentCenter();
    Sprite* icon = kit::sprite(UtilString::getUnitIconFilename(row->resource_name));
    if (icon->getContentWidth() <= 0) assertFailed("유닛 아이콘 스프라이트 생성 실패");
    button->addChild(icon, 1, kIconTag);
    icon->setPosition(middle);

    // The four flags of __FillUnitButtonFlags are made for each unit with a row, whether or not
    // they apply. A later change of party or deck then just switches them on or off.
    kit::image(button, "ui_nonpack/b_unit_flag_part.png", {.at = middle, .z = 3})->setTag(kPartyFlagTag);
    if (unit.m_strengthenLevel >= 1) {
        kit::enchantMark(button, unit.m_strengthenLevel, {.at = middle + Vec2{0, 14}, .size = 9, .z = 4})
            ->setTag(kEnchantTag);
    }
    const Color3 tierColor = TeamUIManager::getTierColor(tier);
    Sprite* plate = kit::image(button, "ui_nonpack/b_unit_lvl_bg.png", {.at = {middle.x, 5}, .z = 4});
    plate->setColor(tierColor);
    plate->setTag(kLevelPlateTag);
    const float plateY = plate->getContentHeight() / 2;
    kit::label(plate, kit::Text(kit::Text(kLevelCaption).value + "."),
               {.at = {2, plateY}, .size = 7, .color = tierColor, .anchor = anchor::kLeft})
        ->setTag(kLevelCaptionTag);
    kit::label(plate, fmt::format("{}", unit.m_level),
               {.at = {plate->getContentWidth() - 2, plateY}, .size = 8, .color = tierColor, .anchor = anchor::kRight})
        ->setTag(kLevelTag);
    Node* stars = kit::group(button, {middle.x, button->getContentHeight() - 5}, 4);
    stars->setTag(kStarsTag);
    // A transcendence level of 0 takes the plain tier stars with the item step; from 1 on,
    // unitStars draws both levels together.
    if (unit.m_transcendenceLevel == 0) {
        kit::tierStars(stars, tier, {}, kit::kItemStarStep);
    } else {
        kit::unitStars(stars, tier, unit.m_transcendenceLevel, {});
    }
    kit::image(button, "ui_nonpack/collection_unit_master.png", {.at = {8, 14}, .z = 4})->setTag(kMasterTag);
    kit::image(button, "ui_nonpack/b_unit_flag_defense.png", {.at = {44, 22}, .z = 4})->setTag(kSiegeFlagTag);
    kit::image(button, "ui_nonpack/b_unit_flag_arena.png", {.at = {44, 36}, .z = 4})->setTag(kArenaFlagTag);
    NineSlice* fresh = TeamUIManager::MakeNewBadge();
    button->addChild(fresh, 5, kNewTag);
    fresh->setPosition({button->getContentWidth() - 8, button->getContentHeight() - 6});
    // Set when the button is filled. __RefreshUnitButtonListState doesn't go over it, so a change
    // of this mark needs a new fill.
    fresh->setVisible(NewObjectManager::sharedInstance()->IsNewUnit(unit.m_uniqueId));
    __FillUnitButtonFlags(button, unit);
}

void SceneInventory::__FillUnitButtonFlags(kit::Button* button, const ItemDataUnit& unit) {
    const auto show = [button](int tag, bool visible) {
        // A button filled for a unit without a template row has none of these children, hence the
        // test.
        if (Node* child = button->getChildByTag(tag)) child->setVisible(visible);
    };
    const int collection = GameDataManager::sharedGameDataManager()->getCollectionState(unit.m_templateId);
    show(kPartyFlagTag, __IsTeamUnit(&unit));
    show(kMasterTag, collection == kMasteredState || collection == kMasteredRewardedState);
    show(kSiegeFlagTag, __isMultiBattleDeckUsing(unit.m_uniqueId));
    show(kArenaFlagTag, DeckManager::sharedDeckManager()->IsUseUnit(DeckType::Arena, unit.m_uniqueId));
}

// A promotion unit comes before the guide's unit, and the guide counts just for the types in
// kUnitGuides. An empty result means that nothing is preferred.
std::string SceneInventory::__PreferredUnitId() const {
    if (team().isPromotionUnitUniqueID()) return team().getPromotionUnitUniqueID();
    const int guideId = CookieManager::sharedCookieManager()->getGuideTypeTemplateID();
    if (const GuideTypeTemplate* guide = TemplateManager::sharedTemplateManager()->findGuideTypeTemplate(guideId);
        guide && std::ranges::count(kUnitGuides, guide->type) > 0) {
        return team().getGuideUnitId();
    }
    return {};
}

// Fills the strip from m_vecUnitList and returns the position to select, leaving the selecting to
// the caller. A caller that wants to keep the present unit can ignore the result, as
// __ResponseSell does.
int SceneInventory::__RefreshUnitButtonList() {
    const std::string preferred = __PreferredUnitId();
    const auto count = static_cast<int>(m_vecUnitList.size());
    const std::string animated = CookieManager::sharedCookieManager()->getUniqueId();
    int preferredPosition = -1;
    int firstInParty = -1;
    for (int position = 0; position < count; ++position) {
        const ItemDataUnit& unit = *m_vecUnitList[position];
        __FillUnitButton(__MakeUnitButton(position), unit);
        // During the experience animation the selection follows the unit by its id, because its
        // new level may have moved it within the sorted list.
        if (m_bExpAnimation && unit.m_uniqueId == animated) m_nSelectedUnitIndex = position;
        if (!preferred.empty() && unit.m_uniqueId == preferred) preferredPosition = position;
        if (firstInParty < 0 && __IsTeamUnit(&unit)) firstInParty = position;
    }
    // The preferred unit wins, then the first one in the party, then the first of all. With
    // nothing preferred and party units at 3 and 5 this gives 3; with no party unit it gives 0.
    const int toSelect = preferredPosition >= 0 ? preferredPosition : std::max(firstInParty, 0);

    const bool withAddSlot = m_nSelectedClass == kAllUnitsTab;
    if (withAddSlot) {
        kit::Button* add = __MakeUnitButton(count);
        // The list has become shorter and the selected position now falls on the add button. With
        // five units and position 4 selected, losing one makes the count 4, so the selection steps
        // back to 3. The button is enabled again, as it was disabled while selected.
        if (m_nSelectedUnitIndex == count) {
            m_nSelectedUnitIndex = std::max(count - 1, 0);
            __SetButtonSelected(add, false);
        }
        for (const int face : {0, 1, 2}) {
            Sprite* art = kit::sprite("ui_nonpack/b_unit_addslot.png");
            face == 0 ? add->setNormalImage(art) : face == 1 ? add->setPressedImage(art) : add->setDisabledImage(art);
        }
        // If this button showed a unit before, its icon, stars and flags must not show through.
        // The name plate is hidden along with them and shown again below.
        for (Node* child : add->getChildren()) child->setVisible(false);
        add->setVisible(true);
        add->setName("");
        // Made once and then kept, until __FillUnitButton removes it for a unit that takes this
        // place.
        auto* plate = add->getChildByTag<Sprite>(kNamePlateTag);
        if (!plate) {
            plate = kit::image(add, "ui_nonpack/b_menu_name_bg.png", {.at = {add->getContentWidth() / 2, 6}, .z = 4});
            plate->setTag(kNamePlateTag);
            kit::label(plate, "", {.at = plate->getContentCenter(), .size = 8})->setTag(kNamePlateLabelTag);
        }
        plate->setVisible(true);
        const int largest = globals().m_maxUnitInvenSize;
        // Compares the room bought so far with the largest allowed, not with the number of units
        // owned. At the limit the button reads "MAX" and is dimmed, but it stays in the strip.
        const bool roomLeft = GameDataManager::sharedGameDataManager()->getUnitInvenSize() < largest;
        auto* caption = plate->getChildByTag<Label>(kNamePlateLabelTag);
        kit::setFittedText(*caption, roomLeft ? kit::Text(kAddSlotCaption) : kit::Text("MAX"), 8, 46);
        caption->setOpacity(kOpaque);
        add->setOpacity(roomLeft ? kOpaque : static_cast<int>(kAddSlotDimmed));
    } else if (count < static_cast<int>(m_pUnitButton.size()) && m_pUnitButton[count]) {
        m_pUnitButton[count]->setVisible(false);
    }
    // Buttons left over from a longer list are hidden and kept for later use.
    for (int position = count + 1; position < static_cast<int>(m_pUnitButton.size()); ++position) {
        if (m_pUnitButton[position]) m_pUnitButton[position]->setVisible(false);
    }

    // Ten units and the add button need 590 + 59 + 76 = 725; without the add button it is 666.
    m_pUnitButtonScroll->setContainerSize(
        {kButtonStep * static_cast<float>(count) + (withAddSlot ? kButtonStep : 0) + kFirstButtonX, kStripHeight});
    m_pUnitButtonScroll->setContentOffset(m_ptUnitStripOffset);
    return toSelect;
}

// Updates the flags on the buttons as they stand, without filling them anew or changing the order,
// the scroll offset or the selection.
void SceneInventory::__RefreshUnitButtonListState() {
    const auto count = static_cast<int>(m_vecUnitList.size());
    const int largest = globals().m_maxUnitInvenSize;
    for (int position = 0; position < count && position <= largest; ++position) {
        if (position < static_cast<int>(m_pUnitButton.size()) && m_pUnitButton[position])
            __FillUnitButtonFlags(m_pUnitButton[position], *m_vecUnitList[position]);
    }
    const auto shown = [this](int position, bool visible) {
        if (position < static_cast<int>(m_pUnitButton.size()) && m_pUnitButton[position])
            m_pUnitButton[position]->setVisible(visible);
    };
    // The position just past the units is the add button on the all-units tab and a leftover
    // button on the others.
    shown(count, m_nSelectedClass == kAllUnitsTab);
    shown(count + 1, false);
}

void SceneInventory::__RefreshUnitCount() {
    // The label exists once __InitClassTab has run; an earlier call does nothing.
    if (!m_pUnitCountLabel) return;
    m_pUnitCountLabel->setText(fmt::format("{}/{}", owned().getUsingUnitSlotCount(),
                                           GameDataManager::sharedGameDataManager()->getUnitInvenSize()));
}

// Selection

void SceneInventory::_onSelectUnit(kit::Button* button) {
    if (m_bExpAnimation) return;
    const int position = button->getTag();
    const auto count = static_cast<int>(m_vecUnitList.size());
    if (m_nSelectedClass == kPartyTab) {
        // An empty place of the party stands for no unit; it neither selects one nor offers more room.
        if (position >= count) return;
    } else if (position == count) {
        kit::playClick();
        // Decided before the enchant test below, so the add button answers while the enchant layer
        // is open, whereas a unit button doesn't.
        __OnUnitInvenCapacity();
        return;
    }
    if (m_nLeftLayer == kLeftEnchant) return;
    kit::playClick();
    __SelectUnit(position);
}

// Replaces the displayed unit and its figure and refreshes the layers around it. It accepts a
// position out of range and an empty list, so callers can pass an old position after the list has
// changed.
void SceneInventory::__SelectUnit(int position) {
    __HideGoldCost();
    const auto count = static_cast<int>(m_vecUnitList.size());
    if (m_nSelectedClass == kPartyTab) {
        for (kit::Button* button : m_pPartyUnitButton) __SetButtonSelected(button, false);
    } else {
        for (int p = 0; p < count && p < static_cast<int>(m_pUnitButton.size()); ++p) {
            __SetButtonSelected(m_pUnitButton[p], false);
        }
    }
    // Position 7 in a list of five becomes 4. An empty list gives 0, and the count test below then
    // leaves no unit displayed.
    m_nSelectedUnitIndex = std::clamp(position, 0, std::max(count - 1, 0));
    if (m_pUnitCharacter) {
        // The old figure is removed before the new one is made, even if the same unit is selected
        // again, so that a new level or item shows on it.
        m_pUnitLayer->removeChild(m_pUnitCharacter);
        m_pUnitCharacter = nullptr;
    }
    m_pDisplayedUnit = count > 0 ? m_vecUnitList[m_nSelectedUnitIndex] : nullptr;
    if (m_pDisplayedUnit) {
        kit::Button* selected = m_nSelectedClass == kPartyTab
                                    ? m_pPartyUnitButton[std::min(m_nSelectedUnitIndex, kPartySize - 1)]
                                    : m_pUnitButton.at(m_nSelectedUnitIndex);
        // Comes after all buttons were released above, which leaves a single one selected.
        __SetButtonSelected(selected, true);

        const ItemDataUnit& unit = *m_pDisplayedUnit;
        m_pUnitCharacter = CharacterManager::sharedCharacterManager()->createUnitNode(
            unit.m_templateId, unit.m_level, unit.m_strengthenLevel, true, UnitRecord(m_pDisplayedUnit), false, false);
        if (m_pUnitCharacter) m_pUnitLayer->addChild(m_pUnitCharacter, 1);
    }

    const CharacterTemplate* row = m_pDisplayedUnit ? rowOf(*m_pDisplayedUnit) : nullptr;
    // Without a figure the height counts as 0, so the stars and the plate still get a defined
    // place.
    const float top = (m_pUnitCharacter ? m_pUnitCharacter->getRectLocal().height : 0) + 20;
    const int tier = row ? row->tier : 1;
    const Color3 tierColor = TeamUIManager::getTierColor(tier);
    Node* stars = m_pUnitLayer->getChildByTag(kUnitStarsTag);
    // The stars and the name are built from scratch for each unit, so the old ones have to go even
    // when no unit follows.
    stars->removeAllChildren();
    stars->setPosition({0, top + 5});
    auto* plate = m_pUnitLayer->getChildByTag<Sprite>(kUnitLevelPlateTag);
    plate->setPosition({0, top});
    plate->setColor(tierColor);
    Node* name = m_pUnitLayer->getChildByTag(kUnitNameTag);
    name->removeAllChildren();
    name->setPosition({0, top - 10});
    stars->setVisible(m_pDisplayedUnit != nullptr);
    plate->setVisible(m_pDisplayedUnit != nullptr);
    if (m_pDisplayedUnit && row) {
        const ItemDataUnit& unit = *m_pDisplayedUnit;
        kit::unitStars(stars, tier, unit.m_transcendenceLevel, {});
        auto* bar = plate->getChildByTag<Sprite>(kUnitExpBarTag);
        // Cuts the bar to the share of experience reached: 0.4 leaves 10 of the 25. The clamp
        // keeps a share outside 0 to 1 from giving a negative width or one beyond the bar.
        bar->setTextureRect(
            {0, 0, kExpBarWidth * std::clamp(unit.getExpPercentage(), 0.0f, 1.0f), bar->getTextureRect().height});
        auto* level = plate->getChildByTag<Label>(kUnitLevelLabelTag);
        level->setText(fmt::format("{}", unit.m_level));
        level->setColor(tierColor);
        // A unit without an enchant level has no such label, and the null is passed on to lineUp
        // with the title.
        Label* enchant = unit.m_strengthenLevel >= 1 ? kit::label(name, fmt::format("+{}", unit.m_strengthenLevel),
                                                                  {.size = 12, .outline = true})
                                                     : nullptr;
        Label* title = kit::label(name, row->text1_id, {.size = 11, .color = tierColor, .outline = true});
        kit::lineUp({enchant, title}, {}, anchor::kCenter, 2);
    }

    // These come last because they read m_pDisplayedUnit and m_pUnitCharacter, which must already
    // be those of the new unit. The open left and right layers stay the same and are filled for
    // it.
    __RefreshEquipSlotLayer();
    __RefreshLeftLayers(m_nLeftLayer);
    __RefreshRightLayers(m_nRightLayer);
}
