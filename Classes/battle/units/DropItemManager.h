// Keeps the money bags and potions that slain units drop, until they have paid out.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

class DropItem;

class DropItemManager {
public:
    static DropItemManager* sharedDropItemManager();

    void initDropItemManager();
    void setDropItemLayer(engine::Node* layer);
    void createDropItem(const CharacterBase* unit, const ItemTemplate* item);
    void addDropItem(DropItem* item);
    /// Takes the drop off the field at once, without paying.
    void releaseDropItem(DropItem* item);
    void update(float dt);
    /// Every drop goes in the next step, without paying.
    void delAll();
    void releaseAll();
    int getCount() const { return static_cast<int>(m_items.size()); }

private:
    engine::WeakPtr<engine::Node> m_layer;
    std::vector<engine::RefPtr<DropItem>> m_items;
};
