/*
 * Keeps the map from popup type to the function that makes its window. `PopupRow` objects fill and
 * restore it through `addRow`, and `PopupManager` reads it through `create` and `hasRow`. The list
 * of types builds nothing; it only decides whether a missing row is logged as an error.
 */
#include "ui/PopupTable.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "ui/MakerRows.h"
#include "ui/PopupBaseWindow.h"

using namespace engine;

namespace PopupTable {
namespace {

using enum PopupType;

/// The types that are due a row. All others are message boxes, or nothing.
// clang-format off
constexpr std::array kTypesWithClass{
    BuyBattlePoints, BuyHearts, BuyArenaPoints, ResetGuildRaidCount, UseSelectionSingle, UseSelectionSet,
    NetworkRetry,

    ResultRescue, Acquire, Info, InfoLevelUp, ConfirmExtendItemInventory, ConfirmExtendUnitInventory,
    ConfirmUnitEnchant, ConfirmPromotion, ResultLevelUp, ResultUnitEnchant, ResultUnitStats,
    ResultUnitEnchantFailed, ResultItemEnchant, ResultNewUnit, Selection, ResultTranscendence, ConfirmTranscendence,

    Exit, WebNotice, WebEvent, WebTerms, ChangeNickname, ChangeGuildName, ServerInfo, Option, Coupon, NewUpdate,
    Block, WebCombinedNotice, PlatformLogin, LoadAccount, PlatformDataLoad, RecommendLogin, DormantAccount,
    DormantAccountBlocked,

    TankSkillUpgrade, TankSkill, UnitEnchant, SellSelectedItems, SellUnit, SellEquippedItem, SellItem, Collection,
    UnitInfo, ItemInfo, SiegeDeck, TierGradeEffect, TowerInfo, TankAcquire, PartyEdit, AutoDeck, OpponentDeck,
    MaterialInfo, TranscendenceRewardHelp,

    StageInfo, ChapterBossBattleLog, DayBossRewardInfo, Mission, Achievement, LevelUp, Quest, BossModeLink,
    SweepResult, SweepResultReward, IntegratedReward, Adventure, AdventureAlarm, Advice, ContinueBattleOption,

    StoreEnergy, StoreGold, StoreDiamonds, BuyNumenSummonItem, MagicShop, PackageShop, VipInfo, VipMagicShop,
    BuyResource, BuyMonthlyTicket, BuySummon, BuyMagicShopItem, BuyMagicShopUnit, VipLevelUp, SpecialSaleShop,
    LimitedSaleShop, MonthlyTicketBought, PackageBought, HotTime,

    BattleLog, AttackAlarm, ArenaRewardList, ArenaKeepVictories, ArenaEncounter, WorldBossRewardList,
    SiegeStartWarning, SiegeInfo, WarfareTier, WarfareReward, WorldBossSeasonReward, ArenaSeasonReward,
    SiegeDefenceLog,

    Mailbox, Guild, GuildCreate, GuildManage, GuildInfo, GuildBuffManage, Chat, Friend, GuildJoin, Debate,
};
// clang-format on

std::map<PopupType, Maker>& rows() {
    // Made on first use, so a row added while another source file's globals are being set up finds
    // it ready. Being finished before that first row is, it is also destroyed after it, and the
    // row's destructor can still use it.
    static std::map<PopupType, Maker> table;
    return table;
}

}  // namespace

Maker addRow(PopupType type, Maker maker) {
    return MakerRows::replace(rows(), type, maker);
}

RefPtr<PopupBaseWindow> create(PopupType type) {
    if (const auto row = rows().find(type); row != rows().end()) {
        const RefPtr<PopupBaseWindow> popup = row->second();
        // One class may serve several types, so it cannot know its own; `findPopup` and the queue
        // go by this value.
        popup->setType(type);
        return popup;
    }
    // Types outside the list give null without a log entry.
    if (std::ranges::count(kTypesWithClass, type) > 0) {
        logError("[PopupTable::create] no row for popup type {}", static_cast<int>(type));
    }
    return nullptr;
}

// Logs nothing for a missing row, so it suits a mere question.
bool hasRow(PopupType type) {
    return rows().contains(type);
}

Maker rowOf(PopupType type) {
    return MakerRows::find(rows(), type);
}

}  // namespace PopupTable
