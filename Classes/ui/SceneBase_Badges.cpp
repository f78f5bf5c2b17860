// The badges on the menus' buttons.
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/scene/NineSlice.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/SceneBase.h"

using namespace engine;

namespace {

constexpr int kBadgeZ = 3;

/// By `MenuGroup`; a group's buttons have consecutive slots.
constexpr std::array kFirstSlots{BadgeSlot::Inventory, BadgeSlot::Mission, BadgeSlot::Mail};

// Bottom buttons whose second badge, held in m_bottomSubBadges, follows a slot of its own beside
// the one worked out from kFirstSlots. InitSingleBottomMenu makes such a badge for Shop and Tank.
constexpr std::array kSecondSlots{
    std::pair{BottomButton::Shop, BadgeSlot::FreeSummon},
    std::pair{BottomButton::Tank, BadgeSlot::TankUpgrade},
    std::pair{BottomButton::Arena, BadgeSlot::Reward},
    std::pair{BottomButton::Boss, BadgeSlot::WorldBossReward},
};

}  // namespace

// The badge starts with a count of 0 and becomes a child of the button, so the position is in the
// button's own coordinates. The caller stores the pointer for later updates.
NineSlice* SceneBase::addBadge(Node* button, BadgeKind kind, Vec2 at) {
    NineSlice* badge = button->addChild(TeamUIManager::makeBadgeSprite(kind, 0), kBadgeZ);
    if (badge) badge->setPosition(at);
    return badge;
}

void SceneBase::updateBadge() {
    for (const MenuGroup group : {MenuGroup::Left, MenuGroup::Right, MenuGroup::Bottom}) {
        for (int index = 0; index < countButtons(group); ++index) updateBadgesOf({group, index});
    }
}

void SceneBase::updateBadgesOf(MenuButton which) {
    NineSlice* badge = entryOf(which).badge;
    if (which == RightButton::Reward) {
        const bool waiting = IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->IsIntergatedReward();
        TeamUIManager::updateBadgeSpritebyCount(badge, waiting ? 1 : 0);
    } else if (which == LeftButton::Adventure && AdventureDataManager::sharedAdventureDataManager()->isFinishReward()) {
        TeamUIManager::updateBadgeSpritebyCount(badge, 0);
    } else {
        // The button at index 2 of a group gets the group's first slot plus 2. The order of
        // BadgeSlot must therefore match the order of the buttons in each group.
        const int firstSlot = static_cast<int>(kFirstSlots[static_cast<std::size_t>(which.group)]);
        TeamUIManager::updateBadgeSpritebyType(badge, BadgeSlot{firstSlot + which.index});
    }

    for (const auto& [button, slot] : kSecondSlots) {
        if (which == button) TeamUIManager::updateBadgeSpritebyType(m_bottomSubBadges[which.index], slot);
    }
}
