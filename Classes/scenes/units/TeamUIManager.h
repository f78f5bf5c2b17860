// What the unit and item screens share: their selections, the network-in-use flag and the factory of their widgets.
#pragma once

#include <string>

class TeamUIManager {
public:
    static TeamUIManager* sharedTeamUIManager();

    void setGuideUnitId(const std::string& uniqueId);
    void setSelectedTeamSettingUnitCategory(int unitClass);
};
