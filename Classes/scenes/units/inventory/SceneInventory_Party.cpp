// The party panel of class tab 0: the selected party's seven units and the button with its number, which opens the
// party editor; and the questions of party and deck membership that the strip, the sheet and the buttons ask.
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kPartyNumberCaption{720000831};
// The dots share their parent with the number label, whose tag is 1506, so this numbering has room
// for five parties: a sixth dot would get the label's tag.
constexpr int kFirstDotTag = 1500;  // Plus the party.
// These three tags are looked for inside one dot, so they may coincide with the tag of a dot
// itself, as 1503 does for party 3.
constexpr int kDotDisabledTag = 1503;
constexpr int kDotNormalTag = 1504;
constexpr int kDotSelectedTag = 1505;
constexpr int kPartyNumberTag = 1506;
constexpr float kPartyStep = 59;

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

}  // namespace

void SceneInventory::__InitMyPartyLayer() {
    m_pMyPartyLayer = addChild(make<Layer>(), 6);
    m_pMyPartyLayer->setVisible(false);
    // The buttons are made once and empty; later refreshes fill them in place from m_vecUnitList.
    for (int position = 0; position < kPartySize; ++position)
        m_pPartyUnitButton[position] = __MakeMyPartyUnit(position);

    const float middle = m_winSize.width / 2;
    m_pPartyEditButton = kit::button(
        m_pMyPartyLayer,
        {.image = "ui_nonpack/unitlist_mypartynum_bg.png", .pressed = "ui_nonpack/unitlist_mypartynum_tap.png"},
        {middle - 208, 61}, on(&SceneInventory::__onPartyEdit));
    m_pPartyEditButton->setSound(SoundId::None);
    const Vec2 size{m_pPartyEditButton->getContentWidth(), m_pPartyEditButton->getContentHeight()};
    kit::label(m_pPartyEditButton, kPartyNumberCaption,
               {.at = {size.x / 2, size.y - 9}, .size = 8, .color = palette::kGold, .fit = size.x - 6});
    kit::label(m_pPartyEditButton, "1", {.at = {size.x / 2, size.y / 2 - 1}, .size = 14, .color = palette::kGold})
        ->setTag(kPartyNumberTag);
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        // The dots stand 8 apart around party 2: party 1 lies 8 to the left of the middle and
        // party 3 lies 8 to the right.
        Node* dot = kit::group(m_pPartyEditButton, {size.x / 2 + 8.0f * static_cast<float>(party - 2), 8});
        dot->setTag(kFirstDotTag + party);
        // All three pictures lie on top of each other until __RefreshPartyState leaves one
        // visible, so it has to run before the panel is shown.
        kit::image(dot, "ui_nonpack/unitlist_mypartynum_pagecon_normal.png")->setTag(kDotNormalTag);
        kit::image(dot, "ui_nonpack/unitlist_mypartynum_pagecon_disable.png")->setTag(kDotDisabledTag);
        kit::image(dot, "ui_nonpack/unitlist_mypartynum_pagecon_selected.png")->setTag(kDotSelectedTag);
    }
}

kit::Button* SceneInventory::__MakeMyPartyUnit(int position) {
    auto* button = kit::faceButton(m_pMyPartyLayer, kit::sprite("ui_nonpack/b_unit_empty.png"),
                                   kit::sprite("ui_nonpack/b_unit_empty.png"),
                                   {m_winSize.width / 2 - 146 + kPartyStep * static_cast<float>(position), 63},
                                   onSlot(&SceneInventory::_onSelectUnit));
    button->setSound(SoundId::None);
    // All seven buttons share one handler, and the tag tells it which position was tapped.
    button->setTag(position);
    return button;
}

// Fills the buttons and returns the position to select: the preferred unit if it is among them,
// else the first unit that is the chosen one of its class, else 0. An empty list gives 0 as well,
// so the result alone does not prove that a unit is there.
int SceneInventory::__RefreshMyPartyUnit() {
    const std::string preferred = __PreferredUnitId();
    const std::string animated = CookieManager::sharedCookieManager()->getUniqueId();
    const int count = std::min(static_cast<int>(m_vecUnitList.size()), kPartySize);
    int preferredPosition = -1;
    int firstInParty = -1;
    for (int position = 0; position < count; ++position) {
        const ItemDataUnit& unit = *m_vecUnitList[position];
        __FillUnitButton(m_pPartyUnitButton[position], unit);
        // While a level-up is played back, the selection is tied to the fed unit by its id, since
        // its position may have changed with the reload. The returned position is not affected by
        // this.
        if (m_bExpAnimation && unit.m_uniqueId == animated) m_nSelectedUnitIndex = position;
        if (!preferred.empty() && unit.m_uniqueId == preferred) preferredPosition = position;
        if (firstInParty < 0 && __IsTeamUnit(&unit)) firstInParty = position;
    }
    return preferredPosition >= 0 ? preferredPosition : std::max(firstInParty, 0);
}

// Redraws the flags without filling the buttons again and without touching the selection, for
// changes that leave the list as it is.
void SceneInventory::__RefreshMyPartyUnitState() {
    const int count = std::min(static_cast<int>(m_vecUnitList.size()), kPartySize);
    for (int position = 0; position < count; ++position) {
        __FillUnitButtonFlags(m_pPartyUnitButton[position], *m_vecUnitList[position]);
    }
}

void SceneInventory::__RefreshPartyState() {
    const GameDataManager* player = GameDataManager::sharedGameDataManager();
    for (int party = 1; party <= GameDataManager::kPartyCount; ++party) {
        // No picture has the tag 0, so a state that the switch does not know would hide all three.
        int shown = 0;
        switch (player->getNormalPartyState(party)) {
            case PartyState::Full: shown = kDotNormalTag; break;
            case PartyState::Locked:
            // A locked party and an incomplete one look the same here.
            case PartyState::Incomplete: shown = kDotDisabledTag; break;
            case PartyState::Selected: shown = kDotSelectedTag; break;
        }
        if (Node* dot = m_pPartyEditButton->getChildByTag(kFirstDotTag + party)) {
            for (Node* sprite : dot->getChildren()) sprite->setVisible(sprite->getTag() == shown);
        }
    }
    m_pPartyEditButton->getChildByTag<Label>(kPartyNumberTag)
        ->setText(fmt::format("{}", player->getSelectedPartyIndex()));
}

// Each class has one selected unit, and membership means being that unit. The ids are compared,
// not the pointers or templates, so a second copy of the same hero does not count.
bool SceneInventory::__IsTeamUnit(const ItemDataUnit* unit) const {
    if (!unit) return false;
    const ItemDataUnitPtr selected = owned().getSelectedUnitItemData(unit->m_class);
    return selected && selected->m_uniqueId == unit->m_uniqueId;
}

// Looks through the four siege and defence decks and stops at the first that uses the unit; the
// normal parties are not asked.
bool SceneInventory::__isMultiBattleDeckUsing(const std::string& uniqueId) {
    const DeckManager* decks = DeckManager::sharedDeckManager();
    for (const DeckType deck :
         {DeckType::SiegeAttack, DeckType::DefenceArrowTower, DeckType::DefenceCannonTower, DeckType::DefenceCastle}) {
        if (decks->IsUseUnit(deck, uniqueId)) return true;
    }
    return false;
}

void SceneInventory::__onPartyEdit() {
    // No editing during a playback, which writes to the unit on show, nor while the enchant layer
    // is open.
    if (m_bExpAnimation || m_nLeftLayer == kLeftEnchant) return;
    kit::playClick();
    // Set before the popup opens, so that the editor can find its mode when it is built.
    CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::Parties);
    kit::open(PopupType::PartyEdit);
}

// Switches the touches of the whole panel without hiding it. Until __InitMyPartyLayer has made the
// layer, a call has no effect and is not remembered.
void SceneInventory::__SetPartyPanelListening(bool listening) {
    if (!m_pMyPartyLayer) return;
    listening ? m_pMyPartyLayer->resumeListeners() : m_pMyPartyLayer->pauseListeners();
}
