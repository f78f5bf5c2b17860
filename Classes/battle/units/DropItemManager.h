// Keeps the money bags and potions that slain units drop, until they have paid out.
#pragma once

#include "battle/BattleFwd.h"
#include "templates/TemplateFwd.h"

class DropItemManager {
public:
    static DropItemManager* sharedDropItemManager();

    void initDropItemManager();
    void setDropItemLayer(engine::Node* layer);
    void createDropItem(const CharacterBase* unit, const ItemTemplate* item);
    void update(float dt);
    /// Every drop goes in the next step, without paying.
    void delAll();
    void releaseAll();
};
