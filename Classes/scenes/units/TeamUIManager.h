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

    // While a request of these screens is under way, they ignore taps.
    void setNetworkUse(bool inUse) { m_networkUse = inUse; }
    bool isNetworkUse() const { return m_networkUse; }
    void initNetworkUse() { m_networkUse = false; }

    void setGuideUnitId(const std::string& uniqueId);
    void setSelectedTeamSettingUnitCategory(int unitClass);

    engine::Node* getUnitIconSprite(int characterTemplateId);
    engine::Node* getEquipItemSpriteInven(int itemTemplateId);

    // A null badge is passed over.
    void updateBadgeSpritebyType(engine::NineSlice* badge, BadgeSlot slot);
    void updateBadgeSpritebyCount(engine::NineSlice* badge, int count);

private:
    bool m_networkUse = false;
};
