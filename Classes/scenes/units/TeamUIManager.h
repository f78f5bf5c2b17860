// What the unit and item screens share: their selections, the network-in-use flag and the factory of their widgets.
#pragma once

#include <string>

#include "data/marks/BadgeSlot.h"

namespace engine {
class NineSlice;
class Node;
}  // namespace engine

class TeamUIManager {
public:
    static TeamUIManager* sharedTeamUIManager();

    void setGuideUnitId(const std::string& uniqueId);
    void setSelectedTeamSettingUnitCategory(int unitClass);

    engine::Node* getUnitIconSprite(int characterTemplateId);
    engine::Node* getEquipItemSpriteInven(int itemTemplateId);

    // A null badge is passed over.
    void updateBadgeSpritebyType(engine::NineSlice* badge, BadgeSlot slot);
    void updateBadgeSpritebyCount(engine::NineSlice* badge, int count);
};
