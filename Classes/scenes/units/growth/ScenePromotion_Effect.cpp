// The show of the promoted hero, its card and the way back to the inventory.
#include <cmath>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/social/ChatManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/growth/ScenePromotion.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kOk{610};
// Text ids run on from this base by class number: class 3 is shown with text 11517.
constexpr int kClassNames = 11514;  // Plus the class.
constexpr int kCardZ = 103;
constexpr int kOkZ = 104;
// Tiers up to this one share the plate image of tier 4 and differ by its tint; a higher tier has a
// plate image of its own.
constexpr int kHighestTintedPlate = 4;

constexpr kit::ButtonLook kOkButton{.image = "ui_nonpack/b_big_156px_normal.png",
                                    .overlay = "ui_nonpack/b_big_156px_tap.png",
                                    .captionSize = 14,
                                    .captionColor = palette::kGold};

// Goes by the id that the reply left in TeamUIManager, not by m_mainUnit, which
// startPromotionEffect still reads for the old form. The result is null when no owned unit has
// that id, so both callers test it.
ItemDataUnitPtr promotedUnit() {
    return ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(
        TeamUIManager::sharedTeamUIManager()->GetMainUniqueId());
}

}  // namespace

// Hands the stage to m_effect; the rest happens in its callbacks. The hero's panel stays until the
// effect's figure has joined, the card and the new form come when the flash ends, and the OK
// button comes when the light ends. The screen is disabled from here on, so without that last
// callback the player could not go on.
void ScenePromotion::startPromotionEffect() {
    hideBtnAdviceAlways();
    hideBtnAdviceOnce(false);
    disableScene();
    // The show takes the stage: the choosing is over.
    for (Node* part : std::initializer_list<Node*>{m_slotLayer, m_nextTierPanel, m_listPanel, m_promotionButton}) {
        if (part) part->setVisible(false);
    }
    const int oldCharacterId = m_mainUnit ? m_mainUnit->m_templateId : 0;
    m_effect.start(this, m_winSize.center(), oldCharacterId, {},
                   {.onFigureJoined =
                        [this] {
                            if (m_unitPanel) m_unitPanel->setVisible(false);
                        },
                    .onFlashEnded =
                        [this] {
                            initSpawnUnitInfoLayer();
                            if (const ItemDataUnitPtr unit = promotedUnit()) m_effect.showNewForm(unit->m_templateId);
                        },
                    .onLightEnded = [this] { showOkButton(); }});
}

// Builds the whole card under m_resultCard, so a second call replaces it instead of stacking
// another. Without an owned hero or its template it leaves before touching the card; the OK button
// does not depend on it and still comes.
void ScenePromotion::initSpawnUnitInfoLayer() {
    const ItemDataUnitPtr unit = promotedUnit();
    const CharacterTemplate* character =
        unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
    if (!character) return;
    removeAndClear(m_resultCard);
    m_resultCard = kit::group(this, {}, kCardZ);
    const float middle = m_winSize.width / 2;

    Sprite* classPlate = kit::image(m_resultCard, "ui_nonpack/unit_summon_class_bg.png", Vec2{middle, 292});
    Sprite* classTab = kit::image(
        classPlate,
        fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(character->class_)),
        {.scale = 0.8f});
    Label* className = kit::label(classPlate, TextId{kClassNames + character->class_}, {.size = 9});
    kit::lineUp({classTab, className}, classPlate->getContentCenter(), anchor::kCenter, 4);

    // One star per tier, centred on the middle of the screen: tier 4 gives offsets of -31.5,
    // -10.5, 10.5 and 31.5. Dividing by 2.0f keeps the half step that an even number of stars
    // needs.
    for (int star = 0; star < character->tier; ++star) {
        kit::image(m_resultCard, fmt::format("ui_nonpack/common_icon_tier{:02}_big.png", character->tier),
                   {.at = {middle + (star - (character->tier - 1) / 2.0f) * 21, 260}, .scale = 0.6f});
    }

    // Tier 3 takes plate 04 in the colour of its tier; tier 5 takes plate 05 and keeps the image's
    // own colours.
    const bool ownPlate = character->tier > kHighestTintedPlate;
    Sprite* titlePlate = kit::image(
        m_resultCard,
        fmt::format("ui_nonpack/unit_summon_titlebg_{:02}.png", ownPlate ? character->tier : kHighestTintedPlate),
        Vec2{middle, 232});
    if (!ownPlate) titlePlate->setColor(TeamUIManager::getTierColor(character->tier));
    kit::label(titlePlate, character->text1_id, {.at = titlePlate->getContentCenter(), .size = 19, .outline = true});

    // Z -1 puts the turning rays behind the other parts of the card.
    Sprite* glow =
        kit::image(m_resultCard, "ui_nonpack/unit_summon_unitfx.png", {.at = m_effect.figureCentre(), .z = -1});
    glow->runAction(act::repeatForever(act::rotateBy(5, 360)));

    // Must come before m_baseStats is read below.
    unit->InitUnitStat();
    Sprite* stats = kit::image(m_resultCard, "ui_nonpack/unit_summon_stat_bg.png", Vec2{middle, 78});
    const std::array<std::pair<const char*, ItemOptionType>, 3> pairs{{
        {"ui_nonpack/unitstat_icon_str_b.png", ItemOptionType::AttackPower},
        {"ui_nonpack/unitstat_icon_def_b.png", ItemOptionType::DefensivePower},
        {"ui_nonpack/unitstat_icon_hp_b.png", ItemOptionType::MaxHP},
    }};
    const float step = stats->getContentSize().width / 3;
    // Each icon and its number are centred in their third of the plate: a plate 240 wide puts them
    // at 40, 120 and 200.
    for (int n = 0; n < 3; ++n) {
        const auto& [icon, stat] = pairs[n];
        Sprite* picture = kit::image(stats, icon, kit::Placement{});
        // Rounded to the nearest whole number, so 99.6 shows as 100 and not as 99.
        Label* value =
            kit::label(stats, UtilString::getNumberString(static_cast<int>(std::lround(unit->m_baseStats[stat]))),
                       {.size = 11, .color = palette::kDarkBrown});
        kit::lineUp({picture, value}, {step * (n + 0.5f), stats->getContentSize().height / 2}, anchor::kCenter, 3);
    }
}

// A set m_okMenu means that the show is over; a second call would otherwise lay another button on
// the first and resume the events and the chat again.
void ScenePromotion::showOkButton() {
    if (m_okMenu) return;
    SceneManager::sharedSceneManager()->ResumeEvent();
    ChatManager::sharedChatManager()->ResumeChat();
    kit::Button* ok = kit::button(this, kOkButton, kOk, {m_winSize.width / 2, 28}, [this] { onEnchantOk(); });
    // The scene stays disabled through the show; this button is its only way on.
    ok->setGuarded(false);
    // onEnchantOk plays the click itself, after its test for a second tap.
    ok->setSound(SoundId::None);
    ok->setZOrder(kOkZ);
    m_okMenu = ok;
}

void ScenePromotion::onEnchantOk() {
    // One way back: a second tap while the screen fades out would lead a screen further back than the inventory.
    if (m_leavingShow) return;
    m_leavingShow = true;
    log("[ScenePromotion::onEnchantOk]");
    kit::playClick();
    // The chat preview and the banners came back with the OK button; the music comes back now.
    m_lobbyLife.forget();
    SoundManager::getInstance()->resumeBgm();
    // The inventory selects the promoted hero, whose id the reply left as the promotion unit.
    SceneManager::sharedSceneManager()->changePreScene();
}
