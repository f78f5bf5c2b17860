/*
 * Stands the selected war machine, the unit of each class and the numen at fixed places, and lets
 * a touched figure react. The machine is placed once, by the constructor, while refreshUnits and
 * refreshNumen clear their own nodes and build them again from the current selection. The member
 * lists point at children of this node, so a node and its entry must go together; removeAll sees
 * to that. greetAt searches the same lists.
 */
#include "popups/stages/PartyPreview.h"

#include "battle/machine/HumanTank.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "templates/CharacterTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

// Where a figure stands in this node, its size, and its drawing order: a higher z covers a lower
// one.
struct Place {
    Vec2 at;
    float scale;
    int z;
};

/// By unit class, from 1: the four light classes in front, the heavy three behind them.
constexpr std::array kPlaces{
    Place{{194, 129}, 0.6f, 5}, Place{{169, 129}, 0.6f, 6}, Place{{143, 129}, 0.6f, 7},  Place{{112, 129}, 0.6f, 8},
    Place{{198, 151}, 0.6f, 0}, Place{{162, 151}, 0.5f, 1}, Place{{120, 151}, 0.65f, 2},
};
// Lower and smaller than the figures' line, so that the machine's mast does not lift its level plate into the title.
constexpr Place kTankPlace{{70, 124}, 0.42f, 4};
// The highest z of all the figures, one above its companion, which stands 14 to the right and
// partly behind it.
constexpr Place kNumenPlace{{32, 129}, 0.45f, 9};
constexpr Place kCompanionPlace{{46, 129}, 0.45f, 8};

constexpr float kStarScale = 0.8f;
constexpr float kStarStep = 4.8f;

UnitFigure* addFigure(Node* parent, int characterId, const Place& place) {
    auto* figure = parent->addChild(make<UnitFigure>(characterId), place.z);
    figure->setPosition(place.at);
    figure->setScale(place.scale);
    return figure;
}

// The plate is a sibling of the figure and not its child, so the figure's scale has to be applied
// to the height by hand. A unit 100 high at {194, 129} with scale 0.6 gets its plate at y = 129 +
// 60 = 189.
Node* addPlate(Node* parent, const Place& place, float height, int tier, int level) {
    Node* plate = kit::group(parent, place.at + Vec2{0, height * place.scale}, place.z + 1);
    kit::smallLevelPlate(plate, tier, level, {});
    return plate;
}

template <class Nodes>
void removeAll(Nodes& nodes) {
    // The list is emptied before the first node is removed, so it never holds a pointer to a node
    // that is already gone.
    for (Node* node : std::exchange(nodes, {})) node->removeFromParent();
}

// Where figures overlap, the one added first answers; for units that is the lower class, whatever
// is drawn in front.
UnitFigure* figureAt(const std::vector<UnitFigure*>& figures, Vec2 point) {
    const auto found =
        std::ranges::find_if(figures, [point](const UnitFigure* figure) { return figure->standsAt(point); });
    return found == figures.end() ? nullptr : *found;
}

}  // namespace

PartyPreview::PartyPreview() {
    addTank();
    refreshUnits();
    refreshNumen();
}

void PartyPreview::addTank() {
    const ItemDataTankPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData();
    const TankTemplate* row =
        owned ? TemplateManager::sharedTemplateManager()->findTankTemplate(owned->m_templateId) : nullptr;
    // Having no machine selected is a normal case and ends quietly; testing it first keeps the
    // check's complaint for a selected machine without a row.
    if (!owned || !check(row, "the selected war machine has no row")) return;

    HumanTank* tank = addChild(HumanTank::create(), kTankPlace.z);
    tank->initHumanTank(
        this, {.kind = static_cast<TankKind>(row->class_), .m_level = owned->m_level, .position = kTankPlace.at},
        false);
    tank->setScale(kTankPlace.scale);
    tank->scheduleUpdate();
    // The extra 10 is scaled along with the height, so it lifts the plate by 10 * 0.42 = 4.2.
    Node* plate = addPlate(this, kTankPlace, tank->getHeight() + 10, row->tier, owned->m_level);
    kit::tierStars(plate, row->tier, {.at = {0, 7}, .scale = kStarScale}, kStarStep);
}

void PartyPreview::refreshUnits() {
    removeAll(m_units);
    removeAll(m_plates);
    for (int unitClass = 1; unitClass <= std::ssize(kPlaces); ++unitClass) {
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        const CharacterTemplate* row =
            owned ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(owned->m_templateId) : nullptr;
        // A class without a unit leaves its place empty and adds to neither list, so an index in
        // m_units is not a class number.
        if (!row) continue;
        const Place& place = kPlaces[unitClass - 1];
        m_units.push_back(addFigure(this, row->id, place));
        // The figure must be in m_units already, since its height decides where the plate goes.
        Node* plate =
            m_plates.emplace_back(addPlate(this, place, m_units.back()->getUnitHeight(), row->tier, owned->m_level));
        plate->setName(fmt::format("unitinfo{}", unitClass));
        // Transcendence stars take the place of the tier stars; the two are never shown together.
        if (owned->m_transcendenceLevel > 0) {
            kit::unitStars(plate, row->tier, owned->m_transcendenceLevel, {.at = {2.4f, 8}, .scale = kStarScale});
        } else {
            kit::tierStars(plate, row->tier, {.at = {0, 8}, .scale = kStarScale}, kStarStep);
        }
    }
}

void PartyPreview::refreshNumen() {
    removeAll(m_numen);
    const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(
        UtilGame::getSelectedNumenCharacterTemplateIDAtStageInfo());
    if (!row) return;
    m_numen.push_back(addFigure(this, row->id, kNumenPlace));
    // For this numen summon_wave_id is used as the character id of the companion.
    if (row->isFreyr()) m_numen.push_back(addFigure(this, row->summon_wave_id, kCompanionPlace));
}

// Units are asked before the numen and its companion. The war machine is in neither list, so a
// touch on it returns false.
bool PartyPreview::greetAt(Vec2 point) {
    if (UnitFigure* unit = figureAt(m_units, point)) {
        unit->cheer();
        return true;
    }
    UnitFigure* numen = figureAt(m_numen, point);
    if (numen) numen->preview();
    return numen != nullptr;
}
