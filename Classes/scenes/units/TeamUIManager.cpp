#include "scenes/units/TeamUIManager.h"

#include "engine/scene/NineSlice.h"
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

engine::Node* TeamUIManager::getUnitIconSprite(int) {
    NOT_BUILT_YET();
    return nullptr;
}

engine::Node* TeamUIManager::getEquipItemSpriteInven(int) {
    NOT_BUILT_YET();
    return nullptr;
}

void TeamUIManager::updateBadgeSpritebyType(engine::NineSlice* badge, BadgeSlot) {
    if (badge) NOT_BUILT_YET();
}

void TeamUIManager::updateBadgeSpritebyCount(engine::NineSlice* badge, int count) {
    if (badge) badge->setVisible(count > 0);
}
