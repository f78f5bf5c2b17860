/*
 * Flies the owner to the right and, from its drop point on, lets guardians fall in timed passes.
 * Crossing the point gathers the rows of the dropship's id once. Each pass then creates at most
 * one unit per row, until a pass yields none and the list is emptied. The flight goes on
 * meanwhile, and ends beyond the right end of the field.
 */
#include "battle/heroes/movement/ActionMoveDropship.h"

#include "battle/actions/ActionRules.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "templates/battle/UnitGuardianTemplate.h"

using namespace actions;

namespace {
constexpr float kDropInterval = 0.1f;
}  // namespace

void ActionMoveDropship::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveDropship::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!m_owner->isFaceRight()) return;

    const float x = m_owner->getPositionX() + m_owner->calculateSpeed() * dt;
    m_owner->setPositionX(x);
    // The flag is never lowered here, so the rows are gathered once although x stays beyond the
    // point.
    if (!m_dropping && Util::isAbove(x, m_owner->getDropDestX())) {
        m_dropping = true;
        startDrop();
    }
    if (Util::isAbove(x, scrollWidth() + kOffFieldMargin)) unitRules::leaveField(*m_owner);
    if (m_dropping) updateDrop(dt);
}

void ActionMoveDropship::startDrop() {
    m_dropPass = 0;
    const int dropshipId = tables().getUnitGuardianDropshipID();
    for (const UnitGuardianTemplate* row : tables().getUnitGuardianTemplates()) {
        if (row->id == dropshipId) m_guardians.push_back(row);
    }
}

void ActionMoveDropship::updateDrop(float dt) {
    if (m_guardians.empty()) return;
    m_dropTimer += dt;
    if (!Util::isAbove(m_dropTimer, kDropInterval)) return;
    // The timer restarts from zero instead of carrying the rest over, so a long frame of 0.35
    // seconds still brings one pass, not three.
    m_dropTimer = 0;
    // Once all have come down it drops no more, though it is still past its drop point.
    if (dropPass()) {
        ++m_dropPass;
    } else {
        m_guardians.clear();
    }
}

// With two rows whose first levels hold 3 and 1, pass 0 drops two units, passes 1 and 2 drop one
// each, and pass 3 drops none, which ends the drop.
bool ActionMoveDropship::dropPass() {
    bool dropped = false;
    for (const UnitGuardianTemplate* row : m_guardians) {
        const ItemDataUnitPtr record = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(row->type);
        // The first level's column tells how many of the class come down.
        if (!record || m_dropPass >= row->lv[0]) continue;
        CharacterBase* unit = units().createCharacter(
            {.templateId = record->m_templateId, .level = record->m_level, .humanTeam = true, .record = record});
        if (!unit) continue;
        dropped = true;
        unit->createGuildIcon(1);
        unit->setPosition(m_owner->getPosition());
        unit->playAction(ActionType::Drop);
    }
    return dropped;
}
