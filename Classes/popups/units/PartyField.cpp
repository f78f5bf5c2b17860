/*
 * Shows a party as figures standing on seven fixed places, and tells which place a point touches.
 * The constructor makes what stays for the field's life: the touch areas, the outlines and the
 * lights. createDeckUnit() and deleteDeckUnit() add and remove what belongs to a unit, namely its
 * figure, stars, level and enchant mark. Places are stored from 0 but addressed from outside by
 * unit class from 1, so class 0 can mean none.
 */
#include "popups/units/PartyField.h"

#include "battle/units/CharacterBase.h"
#include "data/decks/UnitDeckInfo.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/actions/Actions.h"
#include "templates/TemplateManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

/// By unit class, from 1.
constexpr std::array<Vec2, kHeroClassCount> kFeet{
    {{267, 54}, {199, 48}, {131, 48}, {60, 54}, {242, 76}, {165, 76}, {92, 76}}};

// The layers from back to front: ground, figures at 301 to 307, level plates, enchant marks,
// stars, and the light over everything.
constexpr int kGroundZ = 300;
constexpr int kFrontZ = 308;
constexpr int kEnchantZ = 309;
constexpr int kTierZ = 310;
constexpr int kLightZ = 311;
constexpr float kLightSeconds = 0.25f;
constexpr float kStarStep = 6;

}  // namespace

PartyField::PartyField() {
    const Sprite* ground = kit::image(this, "ui_nonpack/arena_party_bg.png", {.anchor = anchor::kBottomLeft});
    setContentSize(ground->getContentSize());
    setAnchorPoint(anchor::kCenter);
    for (size_t index = 0; index < m_places.size(); ++index) {
        Place& place = m_places[index];
        const int unitClass = static_cast<int>(index) + 1;
        const kit::Placement onGround{.at = kFeet[index] + Vec2{0, 3}, .z = kGroundZ};
        place.touchArea = kit::image(this, "ui_nonpack/arena_party_unitplace_toucharea.png", onGround);
        place.touchArea->setName(fmt::format("class{}", unitClass));
        place.line = kit::image(this, "ui_nonpack/arena_party_unitplaceline.png", onGround);
        place.line->setName(fmt::format("line{}", unitClass));
        place.light = kit::image(this, "ui_nonpack/arena_party_unitchangelight.png",
                                 {.at = kFeet[index] - Vec2{0, 5}, .anchor = anchor::kBottom, .z = kLightZ});
        place.light->setName(fmt::format("light{}", unitClass));
        // The light is invisible until setUnitChangeEffect() flashes it.
        place.light->setOpacity(0);
    }
    showLine(0);
}

void PartyField::createDeckUnit(const UnitDeckData& entry) {
    const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(entry.uniqueId);
    const CharacterTemplate* row =
        unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
    // These checks come before anything is removed, so an entry with an unknown unit or class
    // leaves the place as it was. The class is also an array index below.
    if (!row || !isHeroClass(entry.unitClass)) return;

    Place& place = m_places[entry.unitClass - 1];
    const Vec2 feet = kFeet[entry.unitClass - 1];
    const float scale = HeroClass{entry.unitClass} == HeroClass::Golem ? 0.5f : 0.7f;
    // The old nodes must go before the pointers are overwritten, or they would stay on the field
    // with nothing left to remove them by.
    deleteDeckUnit(place);
    // Lower classes are drawn in front: class 1 gets z 307 and class 7 gets 301. Classes 5 to 7
    // have their feet higher up, at y 76, and so stand behind the others.
    place.figure = addChild(make<UnitFigure>(row->id), kFrontZ - entry.unitClass);
    place.figure->setPosition(feet);
    place.figure->setScale(scale);
    place.figure->setName(fmt::format("unit{}", entry.unitClass));
    if (CharacterBase* body = place.figure->getUnit()) body->setItemDataUnit(unit);

    // The marks hang above the head at the figure's scaled height. A height of 100 at scale 0.7
    // puts the head at 70, the level plate 75 and the stars 85 above the feet.
    const float head = place.figure->getUnitHeight() * scale;
    place.tier = kit::group(this, feet + Vec2{0, head + 15}, kTierZ);
    place.tier->setName(fmt::format("tier{}", entry.unitClass));
    if (unit->m_transcendenceLevel > 0) {
        kit::unitStars(place.tier, row->tier, unit->m_transcendenceLevel, {});
    } else {
        kit::tierStars(place.tier, row->tier, {}, kStarStep);
    }
    place.level = kit::smallLevelPlate(this, row->tier, unit->m_level, {.at = feet + Vec2{0, head + 5}, .z = kFrontZ});
    place.level->setName(fmt::format("level{}", entry.unitClass));
    // Without strengthening there is no mark and the pointer stays null from deleteDeckUnit().
    if (unit->m_strengthenLevel > 0) {
        place.enchant =
            kit::enchantMark(this, unit->m_strengthenLevel,
                             {.at = feet + Vec2{-10, head + 5}, .size = 7, .anchor = anchor::kRight, .z = kEnchantZ});
        place.enchant->setName(fmt::format("strengthlevel{}", entry.unitClass));
    }
}

// Runs on empty places too, on the first createDeckUnit() and in clear(), so these pointers may be
// null. The touch area, line and light are not touched.
void PartyField::deleteDeckUnit(Place& place) {
    removeAndClear(place.figure);
    removeAndClear(place.tier);
    removeAndClear(place.level);
    removeAndClear(place.enchant);
}

void PartyField::clear() {
    std::ranges::for_each(m_places, deleteDeckUnit);
}

void PartyField::cheer(int unitClass) {
    // An empty place is ignored, but a class outside 1 to 7 makes at() throw.
    if (UnitFigure* figure = m_places.at(unitClass - 1).figure) figure->cheer();
}

void PartyField::setUnitChangeEffect(int unitClass) {
    Node* light = m_places.at(unitClass - 1).light;
    light->setOpacity(0);
    light->runAction(act::sequence(act::fadeIn(kLightSeconds), act::fadeOut(kLightSeconds)));
}

void PartyField::showLine(int unitClass) {
    // With 0 no index matches, so every line is hidden.
    for (int index = 0; index < kHeroClassCount; ++index) m_places[index].line->setVisible(index + 1 == unitClass);
}

bool PartyField::holds(Vec2 point) const {
    // The box is in the parent's space, so the field must already have a parent.
    return getBoundingBox().contains(getParent()->convertToNodeSpace(point));
}

int PartyField::classAt(Vec2 point) const {
    for (int index = 0; index < kHeroClassCount; ++index) {
        const Place& place = m_places[index];
        // A standing unit is tested by its own figure, which takes the window point as it is; an
        // empty place is tested by its touch area, whose box is in the field's space. Where two
        // overlap, the lower class wins.
        if (place.figure ? place.figure->standsAt(point)
                         : place.touchArea->getBoundingBox().contains(convertToNodeSpace(point)))
            return index + 1;
    }
    return 0;
}
