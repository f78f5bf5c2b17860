/*
 * Holds a counted reference to each drop while the layer displays it, so removal means detaching
 * the node and then giving up the reference. createDropItem builds, files and shows a drop; update
 * advances them all before sweeping out the deleted ones. delAll leaves the removal to that sweep,
 * whereas releaseAll does it at once.
 */
#include "battle/units/DropItemManager.h"

#include "battle/units/CharacterBase.h"
#include "battle/units/DropItem.h"
#include "engine/core/Immortal.h"
#include "foundation/UtilGame.h"

DropItemManager* DropItemManager::sharedDropItemManager() {
    return &engine::immortal<DropItemManager>();
}

void DropItemManager::initDropItemManager() {
    m_items.clear();
}

void DropItemManager::setDropItemLayer(engine::Node* layer) {
    m_layer = layer;
}

void DropItemManager::createDropItem(const CharacterBase* unit, const ItemTemplate* item) {
    if (!unit || !item) return;
    const auto drop = engine::makeRef<DropItem>();
    drop->initDropItem(*item, unit->getPosition());
    addDropItem(drop);
    // Without a layer the drop is not shown, yet it is already filed and update still runs it.
    if (m_layer) m_layer->addChild(drop, UtilGame::getDrawOrderUnitEffect(unit->getLineIndex()));
}

void DropItemManager::addDropItem(DropItem* item) {
    if (item) m_items.emplace_back(item);
}

void DropItemManager::releaseDropItem(DropItem* item) {
    if (!item) return;
    item->releaseDropItem();
    item->removeFromParent();
    // Comes last because the list's reference keeps the item alive through the calls above.
    std::erase_if(m_items, [item](const DropItem* drop) { return drop == item; });
}

void DropItemManager::update(float dt) {
    for (DropItem* drop : m_items) drop->update(dt);
    for (DropItem* drop : m_items) {
        if (!drop->isDeleted()) continue;
        drop->releaseDropItem();
        drop->removeFromParent();
    }
    std::erase_if(m_items, [](const DropItem* drop) { return drop->isDeleted(); });
}

void DropItemManager::delAll() {
    for (DropItem* drop : m_items) drop->setDeleted(true);
}

void DropItemManager::releaseAll() {
    for (DropItem* drop : std::exchange(m_items, {})) {
        drop->releaseDropItem();
        drop->removeFromParent();
    }
}
