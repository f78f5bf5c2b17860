/*
 * Holds the table of villagers and the rules that depend on their role: when one is unlocked, when
 * his button has news, and when his figure fidgets. The lobby reads the rows once to build its
 * entries, then calls the other methods on those entries, which need a row to be set first. Lock
 * and news are worked out anew from the player's data on every call, so nothing here has to be
 * refreshed.
 */
#include "scenes/lobby/village/VillageNpc.h"

#include "battle/units/CharacterBase.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/VipDataManager.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

using enum VillageNpc::Role;

namespace {

using Row = VillageNpc::Row;

// The lobby files each villager under his role and not under his place here, so the rows may be
// reordered, but two rows with the same role would overwrite one another's entry.
constexpr std::array kRows{
    Row{Jeweller,
        111101109,
        {948, 81},
        false,
        131101101,
        "npc_banner_diamond.png",
        "ui_nonpack/town_btn_getdia_normal.png",
        {948, 157}},
    Row{RichKing,
        111101111,
        {1012, 101},
        true,
        131101102,
        "npc_banner_gold.png",
        "ui_nonpack/town_btn_getgold_normal.png",
        {1012, 176}},
    Row{Smith,
        111101108,
        {1088, 81},
        false,
        131101103,
        "npc_banner_blacksmith.png",
        "ui_nonpack/town_btn_forge_normal.png",
        {1088, 157}},
    Row{MagicShop,
        111101107,
        {871, 101},
        false,
        131101104,
        "npc_banner_magic.png",
        "ui_nonpack/town_btn_magicshop_normal.png",
        {873, 180}},
    Row{VipShop,
        111101115,
        {1160, 101},
        true,
        131101105,
        "npc_banner_shopping.png",
        "ui_nonpack/town_btn_vipshop_normal.png",
        {1158, 176}},
};

// Upper bound for the draw in milliseconds; a draw of 2500 becomes a pause of 2.5 seconds.
constexpr int kLongestPauseMs = 5000;

}  // namespace

std::span<const Row> VillageNpc::rows() {
    return kRows;
}

// The stage bounds are strict: with an open stage of 20 the villager is still locked at a furthest
// stage of 20 and appears at 21. The numbers in the field names do not follow the order of the
// roles, as the jeweller uses 2 and the rich king 1. The VIP merchant depends on the VIP level and
// not on stages.
bool VillageNpc::isUnlocked() const {
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    const int stage = GameDataManager::sharedGameDataManager()->getMaxStage();
    switch (row->role) {
        case Role::Jeweller: return stage > globals.m_villageNpcOpenStage2;
        case Role::RichKing: return stage > globals.m_villageNpcOpenStage1;
        case Role::Smith: return stage > globals.m_manufactureOpenStage;
        case Role::MagicShop: return stage > globals.m_villageNpcOpenStage3;
        case Role::VipShop: return VipDataManager::sharedVipDataManager()->getVipLevel() > 0;
    }
    // Reached only with a value that is none of the roles, which then counts as locked.
    return false;
}

bool VillageNpc::hasNews() const {
    const auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    const auto* shops = MagicShopDataManager::sharedMagicShopDataManager();
    switch (row->role) {
        case Role::Jeweller: return rewards->IsIntergatedReward(IntegratedRewardType::Diamond);
        case Role::RichKing: return rewards->IsIntergatedReward(IntegratedRewardType::RichKing);
        case Role::Smith:
            return ManufactureManager::sharedManufactureManager()->getCountPossibleManufactureByAllTier() > 0;
        case Role::MagicShop: return shops->getMagicShopFreeItemCount() > 0;
        case Role::VipShop: return shops->getVipMagicShopFreeItemCount() > 0;
    }
    return false;
}

void VillageNpc::pauseAtRandom() {
    idleTime = static_cast<float>(Util::getRandom(kLongestPauseMs)) * 0.001f;
}

// A pause drawn as 0 counts down too, or the villager would never fidget again.
void VillageNpc::idle(float dt) {
    // The pause runs only while the figure is in its plain stance, so a greeting or a fidget
    // suspends the countdown instead of being cut short by it.
    if (!figure || figure->getNowAniType() != AniType::Stand) return;
    idleTime -= dt;
    // With 0.25 seconds left and updates of 0.125, the count goes to 0.125, then 0, and the third
    // update brings it below zero and starts the fidget.
    if (idleTime >= 0) return;
    pauseAtRandom();
    figure->playAni(AniType::Stand2);
}
