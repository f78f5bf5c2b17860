/*
 * Supplies the pieces that unit growth screens have in common: a hero panel, material toggles with
 * deck flags, a title, a note and the way back to the inventory. The functions keep no state of
 * their own; they read the shared managers, attach nodes to the parent they are given and return
 * pointers the caller may hold. Lookups that can fail yield null or an empty result, which the
 * caller has to check.
 */
#include "scenes/units/growth/GrowthLooks.h"

#include <algorithm>
#include <array>

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/UtilGame.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Toggle.h"

using namespace engine;

namespace growth {

const CharacterTemplate* characterOf(const ItemData* record) {
    return record ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(record->m_templateId) : nullptr;
}

// A unit without a known character gives an empty HeroPanel and adds nothing to the parent. The
// figure can be null even when the panel exists, so it needs its own check.
HeroPanel heroPanel(Node* parent, Vec2 at, const ItemDataUnitPtr& unit, bool showsTranscendence) {
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const CharacterTemplate* character = characterOf(unit.get());
    if (!character) return {};

    HeroPanel hero{.panel = kit::group(parent, at, 2)};
    hero.figure = CharacterManager::sharedCharacterManager()->createUnitNode(
        unit->m_templateId, unit->m_level, unit->m_strengthenLevel, true, UnitRecord(unit));
    if (hero.figure) {
        hero.panel->addChild(hero.figure);
        hero.figure->setScale(figureScale(character->class_));
    }

    const Color3 tierColor = TeamUIManager::getTierColor(character->tier);
    Sprite* plate = kit::image(hero.panel, "ui_nonpack/unit_lvl_l_bg.png", Vec2{-40, 122});
    plate->setColor(tierColor);
    kit::label(plate, fmt::format("{}", unit->m_level), {.at = {9, 6}, .size = 7});
    Sprite* bar = kit::image(plate, "ui_nonpack/unit_lvl_l_bar.png", {.at = {15, 6}, .anchor = anchor::kLeft});
    // Crops the bar from its left end to show progress: a value of 0.4 leaves 10 of the 25 units
    // of width.
    bar->setTextureRect({0, 0, 25 * unit->getExpPercentage(), bar->getContentSize().height});
    if (showsTranscendence && unit->m_transcendenceLevel > 0) {
        kit::image(hero.panel, UtilGame::getTranscendenceStarIconSpriteName(unit->m_transcendenceLevel),
                   Vec2{-40, 136});
    } else {
        kit::tierStars(hero.panel, character->tier, {.at = {-40, 134}}, 6);
    }

    Node* enchant = nullptr;
    // The mark is made only for levels from 1 to the table's maximum; otherwise enchant stays null
    // in the row lined up below.
    if (unit->m_strengthenLevel > 0 && unit->m_strengthenLevel <= tables.getMaxUnitEnchant())
        enchant = kit::enchantMark(hero.panel, unit->m_strengthenLevel, {.size = 9, .outline = true});
    Node* name = kit::label(hero.panel, character->text1_id, {.size = 9, .color = tierColor, .outline = true});
    kit::lineUp({enchant, name}, {-22, 122}, anchor::kLeft, 3);
    return hero;
}

bool isInParty(const ItemDataUnit& unit) {
    return std::ranges::any_of(std::array{1, 2, 3}, [&](int party) {
        return DeckManager::sharedDeckManager()->IsUseUnit(DeckManager::partyDeck(party), unit.m_uniqueId);
    });
}

void flagDecks(Node* button, const ItemDataUnit& unit) {
    const DeckManager& decks = *DeckManager::sharedDeckManager();
    if (decks.IsUseUnit(DeckType::Arena, unit.m_uniqueId))
        kit::image(button, "ui_nonpack/b_unit_flag_arena.png", {.at = {44, 36}, .z = 10});
    // Placed 14 below the arena flag, so a unit used in both shows the two one under the other.
    if (decks.IsUseMultiDeck(unit.m_uniqueId))
        kit::image(button, "ui_nonpack/b_unit_flag_defense.png", {.at = {44, 22}, .z = 10});
}

// The index goes into the tag so that the shared handler can tell which material was tapped.
// Locking only dims the picture and leaves the handler in place, so onTap must deal with locked
// units itself.
kit::Toggle* materialToggle(Node* grid, int index, Vec2 at, const ItemDataUnit& unit, bool locked,
                            Handler<kit::Toggle> onTap) {
    kit::Toggle* toggle = TeamUIManager::getUnitButtonEnchantMaterial(std::move(onTap), &unit, false);
    if (!toggle) return nullptr;
    toggle->setTag(index);
    toggle->setPassesTouchesOn(true);
    toggle->setPosition(at);
    grid->addChild(toggle);
    if (locked) tintTree(toggle->getPicture(false), palette::kDimmed);
    flagDecks(toggle, unit);
    return toggle;
}

void title(Node* scene, Size winSize, TextId text) {
    kit::label(scene, text,
               {.at = {48, winSize.height - 22},
                .size = 19,
                .color = palette::kGold,
                .anchor = anchor::kLeft,
                .outline = true});
}

void backToInventory(const ItemDataUnit* hero, const std::string& heroId) {
    TeamUIManager& team = *TeamUIManager::sharedTeamUIManager();
    // Without a hero the category stays as it was, while the id is handed over in either case.
    if (hero) team.setSelectedTeamSettingUnitCategory(hero->m_class);
    team.setPromotionUnitUniqueID(heroId);
    SceneManager::sharedSceneManager()->changePreScene();
}

void showOffAt(CharacterBase* figure, Vec2 worldPoint) {
    // The point is converted to the parent's space, not the figure's, because getRect() is
    // compared in the coordinates the figure is placed in.
    if (figure && figure->getRect().contains(figure->getParent()->convertToNodeSpace(worldPoint)))
        figure->playAction(ActionType::Preview);
}

void scrollBack(ScrollView& list, Vec2 saved) {
    const float top = list.getViewSize().height - list.getContainerSize().height;
    // A negative saved.x marks that nothing was saved, and the list opens at its top. Otherwise
    // the offset is kept from going above the top of a list that has shrunk: with a view of 200
    // and a container of 500 the top is -300, so a saved -350 becomes -300.
    list.setContentOffset({0, saved.x < 0 ? top : std::max(saved.y, top)});
}

// Creates the note on the first call and only moves and shows it later, so the caller must keep
// the returned pointer and pass it in again. Text and width count at creation only; a different
// text on a later call has no effect.
NineSlice* showMaterialNote(Node* scene, NineSlice* note, TextId text, float textWidth, Vec2 at) {
    if (!note) {
        note = kit::nineSlice(scene, "ui_nonpack/tooltip_bg.png", {170, 45}, {.z = 110});
        kit::label(note, text, {.at = {85, 22.5f}, .size = 9, .box = {textWidth, 40}});
    }
    note->setPosition(at);
    note->setVisible(true);
    return note;
}

}  // namespace growth
