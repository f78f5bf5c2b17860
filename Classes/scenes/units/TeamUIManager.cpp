#include "scenes/units/TeamUIManager.h"

#include "foundation/NotBuiltYet.h"

TeamUIManager* TeamUIManager::sharedTeamUIManager() {
    static TeamUIManager instance;
    return &instance;
}

void TeamUIManager::setGuideUnitId(const std::string&) {
    NOT_BUILT_YET();
}

void TeamUIManager::setSelectedTeamSettingUnitCategory(int) {
    NOT_BUILT_YET();
}
