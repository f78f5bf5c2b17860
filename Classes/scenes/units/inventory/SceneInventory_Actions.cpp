// The column of action buttons between the two halves: what can be done with the displayed unit next, and whether its
// materials are at hand.
#include <algorithm>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kEnchantMaxed{623};
constexpr TextId kNoPromotion{6966};
constexpr TextId kPromotionNotReady{6971};
constexpr TextId kInParty{8604};
constexpr TextId kToParty{8605};
constexpr TextId kTranscendenceMaxed{720003002};
constexpr TextId kTranscendenceNotReady{720003001};
constexpr TextId kTranscendToEnchant{720003003};

// Tag of the caption label inside an action button. setLook and the party button's refresh find
// the label by it, so it must differ from the tag of any other child that holds text.
constexpr int kCaptionTag = 428;
// Keeps a caption off the studded rim of the small buttons.
constexpr float kCaptionMargin = 16;
// Opacity of a button whose action is out of the question for now. Except for the unequip and
// party buttons, it is only a look: the button still answers and its handler explains why nothing
// happens.
constexpr int kDimmed = 100;
constexpr int kMaterialItemClass = 8;
constexpr float kColumnTop = 252;
constexpr float kColumnStep = 34;

// Index into both m_pActionButton and the row table in __InitButtonLayer, so the order here and
// there must stay the same. The two transcendence entries come last because the guide test relies
// on everything before kTranscendence being a basic button.
enum Action { kLevelUp, kEnchant, kPromotion, kEquipOffAll, kTeam, kTranscendence, kTranscendenceEnchant };

struct ActionRow {
    std::string_view image;
    TextId caption;
    float captionSize;
    int guide;  // 0 for none.
    // Two rows may share a place when one button stands in for the other, as promotion and
    // transcendence do at place 2.
    int place;  // Down the column.
    void (SceneInventory::*handler)();
};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
const GlobalTemplate& globals() {
    return tables().globals();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

// A unit without a template row counts as tier 0, which is below any real tier and keeps callers
// free of null checks.
int tierOf(const ItemDataUnit& unit) {
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    return row ? row->tier : 0;
}

/// The tiers of the unit cards owned: items that stand in for a unit of their character's tier.
std::vector<int> cardTiers() {
    // One entry per matching item, duplicates kept, because promotion counts them: three cards of
    // tier 2 give {2, 2, 2}. A card whose character has no template row is left out.
    std::vector<int> tiers;
    for (const ItemDataItemPtr& item : owned().getEtcItemDataList()) {
        const ItemTemplate* row = tables().findItemTemplate(item->m_templateId);
        if (!row || row->type != static_cast<int>(ItemCategory::Etc) || row->class_ != kMaterialItemClass) continue;
        if (const CharacterTemplate* unit = tables().findCharacterTemplate(row->character_id))
            tiers.push_back(unit->tier);
    }
    return tiers;
}

void setLook(kit::Button* button, int opacity, Color3 caption) {
    button->setOpacity(opacity);
    if (Label* label = button->getChildByTag<Label>(kCaptionTag)) label->setColor(caption);
}
// Marks an action that the unit's own state rules out, whatever materials are at hand. The button
// is not disabled, so a tap still reaches the handler and its message.
void dimmed(kit::Button* button) {
    setLook(button, kDimmed, palette::kRed);
}
// Both outcomes stay fully opaque and only the caption tells them apart: gold when the materials
// are there, red when they are short. Setting the opacity each time also undoes an earlier
// dimmed().
void readyOrShort(kit::Button* button, bool ready) {
    setLook(button, kOpaque, ready ? palette::kGold : palette::kRed);
}

}  // namespace

// Builds all the buttons once from the table; __RefreshActionButtonState later decides which are
// seen and how they look. It relies on m_pActionButton being filled in enum order.
void SceneInventory::__InitButtonLayer() {
    static const std::array<ActionRow, kActionButtonCount> kRows{{
        {"ui_nonpack/b_small_general_normal.png", TextId{6976}, 12, 201, 0, &SceneInventory::_onLevelUpAction},
        {"ui_nonpack/b_small_general_normal.png", TextId{6915}, 12, 202, 1, &SceneInventory::_onEnchantUnitpAction},
        {"ui_nonpack/b_small_general_normal.png", TextId{6916}, 12, 203, 2, &SceneInventory::_onPromotionAction},
        {"ui_nonpack/b_small_general_normal.png", TextId{6802}, 10, 0, 3, &SceneInventory::_onEquipOffAll},
        {"ui_nonpack/b_small_positive_normal.png", kToParty, 10, 0, 4, &SceneInventory::_onTeam},
        {"ui_nonpack/b_small_transcendence_normal.png", TextId{720003000}, 12, 203, 2,
         &SceneInventory::_onTranscendenceAction},
        {"ui_nonpack/b_small_general_normal.png", TextId{6915}, 12, 202, 1,
         &SceneInventory::_onTranscendenceEnchantUnitAction},
    }};
    m_pButtonLayer = addChild(make<Layer>(), 6);
    const float x = m_winSize.width / 2 + 24;
    for (int index = 0; index < kActionButtonCount; ++index) {
        const ActionRow& row = kRows[index];
        // Place 0 sits at 252 and each further place 34 lower, so the party button at place 4
        // lands at 252 - 136 = 116.
        const Vec2 at{x, kColumnTop - kColumnStep * static_cast<float>(row.place)};
        auto* button = kit::button(m_pButtonLayer, {.image = row.image, .overlay = "ui_nonpack/b_small_tap.png"}, at,
                                   on(row.handler));
        // The party button has the one bright background, so its caption starts dark. The refresh
        // changes its text and opacity but not this colour.
        const bool onGold = index == kTeam;
        kit::label(button, row.caption,
                   {.at = button->getContentCenter(),
                    .size = row.captionSize,
                    .color = onGold ? palette::kDarkBrown : palette::kGold,
                    .fit = button->getContentWidth() - kCaptionMargin})
            ->setTag(kCaptionTag);
        // Taking everything off waits for no request, and clicks only when it does not.
        if (index == kEquipOffAll) button->setSound(SoundId::None);
        m_pActionButton[index] = button;
        // The transcendence rows repeat guides 202 and 203 of the buttons they replace. The index
        // test keeps each guide from being started twice at the same spot.
        if (row.guide > 0 && index < kTranscendence) playGuideBt(row.guide, "ui_nonpack/b_small_tap.png", at);
    }
    // These two cover the same places as promotion and enchant, so they start hidden until a
    // refresh finds a unit that needs them.
    m_pActionButton[kTranscendence]->setVisible(false);
    m_pActionButton[kTranscendenceEnchant]->setVisible(false);
}

// Materials

bool SceneInventory::__HasSourceUnitForEnchantUnit(const ItemDataUnit* unit) const {
    if (!unit) return false;
    const int tier = tierOf(*unit);
    for (const ItemDataUnitPtr& candidate : owned().getHeroItemDataList()) {
        // The unit cannot be its own material, and members of the party are never offered up.
        if (candidate->m_uniqueId == unit->m_uniqueId || __IsTeamUnit(candidate.get())) continue;
        if (tierOf(*candidate) <= tier) return true;
    }
    return std::ranges::any_of(cardTiers(), [tier](int card) { return card <= tier; });
}

// Counts units and cards of exactly the unit's tier, leaving out the unit itself, the party and
// the arena deck. A tier 3 unit needs three, so two spare units and one card of tier 3 pass, while
// any number of tier 2 units does not.
bool SceneInventory::__HasSourceUnitForPromotionUnit(const ItemDataUnit* unit) const {
    if (!unit) return false;
    const int tier = tierOf(*unit);
    const DeckManager* decks = DeckManager::sharedDeckManager();
    int count = 0;
    for (const ItemDataUnitPtr& candidate : owned().getHeroItemDataList()) {
        if (candidate->m_uniqueId == unit->m_uniqueId || __IsTeamUnit(candidate.get())) continue;
        if (tierOf(*candidate) == tier && !decks->IsUseUnit(DeckType::Arena, candidate->m_uniqueId)) ++count;
    }
    count += static_cast<int>(std::ranges::count(cardTiers(), tier));
    // Promoting a unit of tier t takes t units of that tier.
    return count >= tier;
}

// Transcendence asks for a second copy of the same character, matched by template id and not by
// tier. Cards are not considered, and copies in the party or the arena deck are held back.
bool SceneInventory::__HasSourceUnitForTranscendenceUnit(const ItemDataUnit* unit) const {
    if (!unit) return false;
    const DeckManager* decks = DeckManager::sharedDeckManager();
    return std::ranges::any_of(owned().getHeroItemDataList(), [&](const ItemDataUnitPtr& candidate) {
        return candidate->m_uniqueId != unit->m_uniqueId && !__IsTeamUnit(candidate.get()) &&
               candidate->m_templateId == unit->m_templateId &&
               !decks->IsUseUnit(DeckType::Arena, candidate->m_uniqueId);
    });
}

// Looks

void SceneInventory::__RefreshActionButtonState() {
    // The refresh may be called before __InitButtonLayer has run; the first button stands for all
    // of them.
    if (!m_pActionButton[kLevelUp]) return;
    // The column gives way to the comparison, level-up and enchant views on the left, and to an
    // item's details on the right while the left shows the unit or a worn item.
    const bool hidden = m_nLeftLayer == kLeftItemDiff || m_nLeftLayer == kLeftLevelUp || m_nLeftLayer == kLeftEnchant ||
                        ((m_nLeftLayer == kLeftUnit || m_nLeftLayer == kLeftEquipItem) && m_nRightLayer == kRightItem);
    if (hidden || !m_pDisplayedUnit) {
        // The guides lie on the buttons' places but are not hidden with them, so they are removed
        // first.
        __RemoveActionGuides();
        for (kit::Button* button : m_pActionButton) button->setVisible(false);
        return;
    }
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    const GlobalTemplate& limits = globals();
    const int tier = tierOf(unit);
    const bool highestTier = tier == limits.m_maxUnitTier;
    // Everything is shown first and the replaced buttons are hidden below. This also restores the
    // column after it was hidden as a whole.
    for (kit::Button* button : m_pActionButton) button->setVisible(true);

    kit::Button* levelUp = m_pActionButton[kLevelUp];
    unit.isMaxUnitLevel() ? dimmed(levelUp) : readyOrShort(levelUp, __HasExpItem());

    kit::Button* enchant = m_pActionButton[kEnchant];
    m_pActionButton[kTranscendenceEnchant]->setVisible(false);
    unit.m_strengthenLevel == limits.m_maxUnitEnchant ? dimmed(enchant)
                                                      : readyOrShort(enchant, __HasSourceUnitForEnchantUnit(&unit));
    // Once a top-tier unit has reached the normal enchant limit and has been transcended at least
    // once, the second enchant button takes the first one's place. If the normal limit were 5 and
    // the extended one 10, a unit at 5 would switch over here and could go on towards 10.
    if (highestTier && unit.m_strengthenLevel >= limits.m_maxUnitEnchant && unit.m_transcendenceLevel > 0) {
        enchant->setVisible(false);
        kit::Button* further = m_pActionButton[kTranscendenceEnchant];
        further->setVisible(true);
        // Going on needs full transcendence and the highest level, and stops at the extended
        // limit. The handler tests the same conditions, so keep the two in step.
        const bool possible = unit.m_strengthenLevel != limits.m_maxTranscendenceUnitEnchant &&
                              unit.m_transcendenceLevel == limits.m_maxTranscendenceLevel && unit.isMaxUnitLevel();
        possible ? readyOrShort(further, __HasSourceUnitForEnchantUnit(&unit)) : dimmed(further);
    }

    kit::Button* promotion = m_pActionButton[kPromotion];
    m_pActionButton[kTranscendence]->setVisible(false);
    // Promotion needs a tier above the present one and both level and enchant at their limits;
    // only then are the materials looked up.
    const bool promotable =
        !highestTier && unit.m_level == limits.m_maxUnitLevel && unit.m_strengthenLevel == limits.m_maxUnitEnchant;
    promotable ? readyOrShort(promotion, __HasSourceUnitForPromotionUnit(&unit)) : dimmed(promotion);
    // At the top tier there is nothing to promote to, so transcendence takes over the same place
    // in the column.
    if (highestTier) {
        promotion->setVisible(false);
        kit::Button* transcendence = m_pActionButton[kTranscendence];
        transcendence->setVisible(true);
        const bool possible = unit.m_transcendenceLevel != limits.m_maxTranscendenceLevel && unit.isMaxUnitLevel() &&
                              unit.m_strengthenLevel == limits.m_maxUnitEnchant;
        possible ? readyOrShort(transcendence, __HasSourceUnitForTranscendenceUnit(&unit)) : dimmed(transcendence);
    }

    // Unequip all stays in sight while the unit wears nothing, dimmed and without effect.
    kit::Button* off = m_pActionButton[kEquipOffAll];
    off->setOpacity(unit.isEquip() ? kOpaque : kDimmed);
    off->setEnabled(unit.isEquip());

    kit::Button* party = m_pActionButton[kTeam];
    // A unit already in the party cannot be added again, so here the button is truly disabled and
    // its caption changes to say so.
    const bool inParty = __IsTeamUnit(&unit);
    party->setOpacity(inParty ? kDimmed : kOpaque);
    party->setEnabled(!inParty);
    // The two captions differ in length, so the text is fitted to the button's width again on each
    // change.
    kit::setFittedText(*party->getChildByTag<Label>(kCaptionTag), inParty ? kInParty : kToParty, 10,
                       party->getContentWidth() - kCaptionMargin);
}

// Handlers

void SceneInventory::__RemoveActionGuides() {
    for (const int guide : {201, 202, 203}) removeGuideBt(guide);
}

// Hands the displayed unit over to another scene. It reads m_pDisplayedUnit without a check, so
// callers must have made sure there is one, as both handlers below do.
void SceneInventory::__LeaveForGrowth(SceneType scene) {
    disableScene();
    m_pUnitButtonContainer->setVisible(false);
    // The id has to be stored before the scene change, so that the next scene can learn which unit
    // it is about.
    team().SetMainUniqueId(m_pDisplayedUnit->m_uniqueId);
    kit::goTo(scene);
}

// Checks the limit again, because a dimmed button can still be tapped. Below the limit the popup
// opens even without materials; at the limit a message says whether the unit is finished or can go
// on through transcendence.
void SceneInventory::_onEnchantUnitpAction() {
    __RemoveActionGuides();
    if (!m_pDisplayedUnit) return;
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    if (unit.m_strengthenLevel < globals().m_maxUnitEnchant) {
        team().SetMainUniqueId(unit.m_uniqueId);
        kit::open(PopupType::UnitEnchant);
    } else {
        kit::showMessage(tierOf(unit) != globals().m_maxUnitTier ? kEnchantMaxed : kTranscendToEnchant);
    }
    // Runs after either outcome, popup or message, but not when no unit is displayed.
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 10) removeFingerRig();
}

void SceneInventory::_onTranscendenceEnchantUnitAction() {
    __RemoveActionGuides();
    if (!m_pDisplayedUnit) return;
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    // The final limit is tested first, so a finished unit is told that it is finished and not sent
    // to transcend further.
    if (unit.m_strengthenLevel == globals().m_maxTranscendenceUnitEnchant) {
        kit::showMessage(kEnchantMaxed);
    } else if (unit.m_transcendenceLevel == globals().m_maxTranscendenceLevel && unit.isMaxUnitLevel()) {
        team().SetMainUniqueId(unit.m_uniqueId);
        kit::open(PopupType::UnitEnchant);
    } else {
        kit::showMessage(kTranscendToEnchant);
    }
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 10) removeFingerRig();
}

void SceneInventory::_onPromotionAction() {
    __RemoveActionGuides();
    if (!m_pDisplayedUnit) return;
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    // Whether a promotion exists is read from the template's target character, not from the tier.
    // A missing row on either side ends in the same message.
    if (!row || !tables().findCharacterTemplate(row->promotion_chr_id)) {
        kit::showMessage(kNoPromotion);
    } else if (unit.m_level < globals().m_maxUnitLevel || unit.m_strengthenLevel < globals().m_maxUnitEnchant) {
        kit::showMessage(kPromotionNotReady);
    } else {
        __LeaveForGrowth(SceneType::Promotion);
    }
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 21) removeFingerRig();
}

// The tests go from finished, to ready, to not yet. Missing materials do not stop the move to the
// next scene; they only turn the caption red beforehand.
void SceneInventory::_onTranscendenceAction() {
    __RemoveActionGuides();
    if (!m_pDisplayedUnit) return;
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    if (unit.m_transcendenceLevel == globals().m_maxTranscendenceLevel) {
        kit::showMessage(kTranscendenceMaxed);
    } else if (unit.isMaxUnitLevel() && unit.m_strengthenLevel >= globals().m_maxUnitEnchant) {
        __LeaveForGrowth(SceneType::Transcendence);
    } else {
        // The message text holds a placeholder for the level the unit must reach at its present
        // transcendence stage, so a translation has to keep it.
        kit::showMessage(
            fmt::sprintf(kit::Text(kTranscendenceNotReady).value, unit.getMaxUnitLevelInTranscendenceLevel()));
    }
    if (AdventureDataManager::sharedAdventureDataManager()->getCurAdventureIndex() == 21) removeFingerRig();
}

void SceneInventory::_onTeam() {
    if (!m_pDisplayedUnit) return;
    // The unit is chosen under its own class, and this comes before the request and the refreshes
    // so that they work from the new party.
    owned().setSelectedUnitItemData(m_pDisplayedUnit->m_class, m_pDisplayedUnit->m_uniqueId);
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);
    __RefreshUnitButtonListState();
    // The party tab and the stat layer are redrawn only while they are open, as each has its own
    // content to bring up to date.
    if (m_nSelectedClass == kPartyTab) __RefreshMyPartyUnitState();
    __RefreshActionButtonState();
    if (m_nRightLayer == kRightStat) __RefreshRightStatLayer();
}
