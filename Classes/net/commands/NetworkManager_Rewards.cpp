// The commands of the recurring rewards: season ends, attendance, coupons, levels, the village's tree, jeweller and
// rich king, and the beginner's adventure.
#include <limits>
#include <optional>

#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/SoundId.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/lobby/village/SceneMainLobbyVillage.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kNoBonusLeft{346};
constexpr TextId kBonusNotReady{347};
constexpr TextId kDone{8654};
constexpr TextId kTreeNotRipe{720000356};

constexpr int kBonusUsedUp = 16;
constexpr int kBonusTooEarly = 17;

/// The rich king's request type when his screen wants the prizes on the wheel.
constexpr int kRichKingWheelRequest = 2;

constexpr std::pair<std::string_view, BadgeSlot> kSeasonRewardBadges[] = {
    {"ARENA", BadgeSlot::Reward},
    {"WORLDBOSS", BadgeSlot::WorldBossReward},
    {"WARFARE", BadgeSlot::SiegeReward},
};

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

/// The members of the attendance, each with the values that it can take. Another kind, or a value beyond these, is
/// none: taken, it would draw a month 13 or a day below zero that the server never said, and a next day already
/// past would ask again at every answer.
struct AttendanceMember {
    std::string_view key;
    double least;
    double most;
};
constexpr AttendanceMember kNextDay{"next_time", 0, std::numeric_limits<double>::max()};
constexpr AttendanceMember kAttended{"attendance", 0, 1};
constexpr AttendanceMember kMonth{"month", 1, 12};
constexpr AttendanceMember kDays{"days", 0, 31};

std::optional<double> attendanceMember(const Json::Value& data, const AttendanceMember& bounds) {
    if (!isOfKind(member(data, bounds.key), Kind::Number)) return std::nullopt;
    const double value = asDouble(data, bounds.key);
    if (value < bounds.least || value > bounds.most) return std::nullopt;
    return value;
}

/// A window that is not one, or lacks either end, leaves the mode's window as it was.
void takeResetWindow(const Json::Value& window, RewardResetWindow* mode) {
    if (!lacking(window, {{"start_time", Kind::Number}, {"end_time", Kind::Number}}).empty()) return;
    mode->insertRewardResetTime(asDouble(window, "start_time"), asDouble(window, "end_time"));
}

void showBonusRefusal(int code) {
    switch (code) {
        case kBonusUsedUp: return kit::showMessage(kNoBonusLeft);
        case kBonusTooEarly: return kit::showMessage(kBonusNotReady);
        default: return kit::showError(code);
    }
}

void responseRewardResetTime(const Json::Value& reply) {
    if (const Json::Value* data = takeData(reply)) network().setRewardResetTime(*data);
}

void responseRewardWhetherOrNot(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"reward", Kind::Array}});
    if (!data) return;
    for (const Json::Value& reward : asArray(*data, "reward")) {
        for (const auto& [mode, badge] : kSeasonRewardBadges) {
            if (asString(reward, "name") == mode) marks().UpdateBadgeInfo(badge, !has(reward, "reward_date"));
        }
    }
    scenes().UpdateBadge();
}

void responseAttendanceReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // A member may be left out while the game holds it already; one never heard of would draw the board of month -1.
    if (dailyRewards().getMonth() == -1 && !attendanceMember(*data, kMonth))
        return refuseUnreadable(reply, "\"month\"");
    if (dailyRewards().getDays() == -1 && !attendanceMember(*data, kDays)) return refuseUnreadable(reply, "\"days\"");
    network().setAttendanceReward(*data);
    refreshPopups(RefreshCode::AttendanceInfo);
}

void responseUseCoupon(const Json::Value& reply) {
    if (!takeData(reply)) return;
    kit::showMessage(kDone);
    scenes().UpdateBadge();
}

void responseLevelUpReward(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    if (!hasData(reply)) {
        // Nothing to store; the list says what the server holds.
        refuseUnreadable(reply, "its data");
        return network().requestLevelUpRewardList();
    }
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
    addRewards(dataOf(reply));
    network().requestLevelUpRewardList();
}

void responseLevelUpRewardList(const Json::Value& reply) {
    // Without the list every level would read as claimed or not reached.
    const Json::Value* data = takeData(reply, {{"rewards", Kind::Array}});
    if (!data) return;
    dailyRewards().setLevelUpRewardState(member(*data, "rewards"));
    refreshPopups(RefreshCode::LevelUpRewardList);
}

void responseIdunTreeRewardInfo(const Json::Value& reply) {
    // Without the fruits picked, every fruit of the day would read as still hanging.
    const Json::Value* data = takeData(reply, {{"info", Kind::Array}});
    if (!data) return;
    dailyRewards().setIdunTreeRewardState(member(*data, "info"));
    refreshPopups(RefreshCode::IdunTreeInfo);
}

void responseIdunTreeReward(const Json::Value& reply) {
    const Json::Value* found = takeData(reply, {{"idun_reward", Kind::Flag}});
    if (!found) return;
    const Json::Value& data = *found;
    if (!asBool(data, "idun_reward")) {
        kit::showMessage(kTreeNotRipe);
        return giveUp(reply);
    }
    // A ripe fruit always pays something; with neither list the fruit would read picked and nothing shown.
    if (!isOfKind(member(data, "resources"), Kind::Array) && !isOfKind(member(data, "rewards"), Kind::Array)) {
        refuseUnreadable(reply, "\"resources\" or \"rewards\"");
        return network().requestIdunTreeRewardInfo();
    }
    applyAlarms(data);
    presentResources(data);
    addRewards(data, Acquire::StoreAndShow);
    network().requestIdunTreeRewardInfo();
}

void responseDiamondRewardInfo(const Json::Value& reply) {
    if (!takeData(reply, {{"continued", Kind::Number}, {"rewards", Kind::Array}})) return;
    network().setDiamondRewardInfo(dataOf(reply));
    refreshPopups(RefreshCode::JewellerInfo);
}

void responseDiamondReward(const Json::Value& reply) {
    // The boxes opened are what the stall shows; without them it would offer today's boxes again.
    if (!takeData(reply, {{"rewards", Kind::Array}})) return;
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
    dailyRewards().setDiamondRewardState(member(dataOf(reply), "rewards"));
    refreshPopups(RefreshCode::JewellerReward);
}

void responseRichKingRewardInfo(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // Each request type reads its own member.
    const int asked = dailyRewards().getRichKingRequestType();
    if (asked == IntegratedRewardDataManager::kRichKingQuietRequest && !isOfKind(member(*data, "no"), Kind::Number)) {
        return refuseUnreadable(reply, "\"no\"");
    }
    // A wheel without prizes is none to spin: the spin that follows would spend a play on a prize never shown.
    if (asked == kRichKingWheelRequest &&
        (!isOfKind(member(*data, "slots"), Kind::Array) || member(*data, "slots").empty())) {
        return refuseUnreadable(reply, "\"slots\"");
    }
    network().setRichKingRewardInfo(*data);
}

void responseRichKingReward(const Json::Value& reply) {
    // The wheel stops on the prize that "slots" marks; without it, it would turn for ever.
    const Json::Value* found = takeData(reply, {{"no", Kind::Number}, {"slots", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    int prize = 0;
    for (const Json::Value& slot : asArray(data, "slots")) {
        if (asBool(slot, "reward")) prize = asInt(slot, "slot_no");
    }
    // A prize that is none of the wheel's would leave it turning for ever, or stopping on the last spin's prize.
    if (!dailyRewards().getRichKingRewardData(prize))
        return refuseUnreadable(reply, "a prize of the wheel in \"slots\"");
    applyAlarms(data);
    applyResources(data);
    dailyRewards().setRichKingRemainCount(asInt(data, "no"));
    dailyRewards().setRichKingSelectedSlot(prize);
    refreshPopups(RefreshCode::RichKingReward);
}

void responseAdventureReward(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    // Every step pays something and every payment sends the whole chain: without the goods the prize would never
    // show, without the chain the step paid would be offered again. Refused, the board reads what the server holds.
    const Json::Value& data = dataOf(reply);
    if (!hasData(reply)) {
        refuseUnreadable(reply, "its data");
        return network().requestAdventureInfo();
    }
    if (refuseLacking(reply, data, {{"beginner_adventure_list", Kind::Array}})) return network().requestAdventureInfo();
    if (const std::string_view prize = lackingPrize(data); !prize.empty()) {
        refuseUnreadable(reply, prize);
        return network().requestAdventureInfo();
    }
    addRewards(dataOf(reply), Acquire::StoreAndShow);
    presentResources(dataOf(reply));
    adventure().responseAdventureDataInfo(dataOf(reply), false);
    if (adventure().isFinishReward()) adventure().setFinishEffect(true);
    scenes().UpdateBadge();
    const bool acquireShown = CookieManager::sharedCookieManager()->getGachaResultInfoCount() > 0 ||
                              PopupManager::sharedPopupManager()->isOpenPopup(PopupType::Acquire);
    engine::notifications::post(kAdventureRewarded, acquireShown);
}

void responseBonusResource(const Json::Value& reply) {
    logNetworkCall();
    auto* village = scenes().getCurrentSceneAs<SceneMainLobbyVillage>();
    if (errorOf(reply) != 0) {
        showBonusRefusal(errorOf(reply));
        if (village) village->enableBonusResourceBtn();
        return giveUp(reply);
    }
    if (!hasData(reply)) {
        if (village) village->enableBonusResourceBtn();
        return refuseUnreadable(reply, "its data");
    }
    // Its inventory takes the place of the one held.
    if (refuseEmptyInventory(reply, dataOf(reply))) {
        if (village) village->enableBonusResourceBtn();
        return;
    }
    if (village) village->setEnableTree(true);

    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    addRewards(data, Acquire::StoreAndShow);
    applyResources(data);
    reloadInventory(data);
    scenes().UpdateBadge();
    playSound(SoundId::LevelUp);
}

const ReplyRows kRows{
    {Command::RewardResetTime, responseRewardResetTime},
    {Command::RewardWhetherOrNot, responseRewardWhetherOrNot},
    {Command::Attendance, responseAttendanceReward},
    {Command::UseCoupon, responseUseCoupon},
    {Command::LevelUpReward, responseLevelUpReward},
    {Command::LevelUpRewardList, responseLevelUpRewardList},
    {Command::IdunInfo, responseIdunTreeRewardInfo},
    {Command::IdunReward, responseIdunTreeReward},
    {Command::JewellerInfo, responseDiamondRewardInfo},
    {Command::JewellerReward, responseDiamondReward},
    {Command::RichKingRewardInfo, responseRichKingRewardInfo},
    {Command::RichKingReward, responseRichKingReward},
    {Command::AdventureInfo, [](const Json::Value& reply) { network().responseAdventureInfo(reply); }},
    {Command::AdventureReward, responseAdventureReward},
    {Command::BonusResource, responseBonusResource},
};

}  // namespace

void NetworkManager::requestRewardResetTime() {
    sendRequest(Command::RewardResetTime);
}

void NetworkManager::setRewardResetTime(const Json::Value& data) {
    takeResetWindow(member(data, "ARENA"), ArenaManager::sharedInstance());
    takeResetWindow(member(data, "WORLDBOSS"), WorldBossManager::getInstance());
    takeResetWindow(member(data, "WARFARE"), MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager());
}

void NetworkManager::requestRewardWhetherOrNot() {
    sendRequest(Command::RewardWhetherOrNot);
}

void NetworkManager::requestAttendanceReward() {
    sendRequest(Command::Attendance);
}

void NetworkManager::setAttendanceReward(const Json::Value& data) {
    // A member left out, or one that it cannot be, keeps what the game holds.
    const auto next = attendanceMember(data, kNextDay);
    if (next && *next > player().getServerTime()) dailyRewards().setResetTime(*next);
    if (const auto attended = attendanceMember(data, kAttended))
        dailyRewards().setAttendance(static_cast<int>(*attended));
    if (const auto month = attendanceMember(data, kMonth)) dailyRewards().setMonth(static_cast<int>(*month));
    if (const auto days = attendanceMember(data, kDays)) dailyRewards().setDays(static_cast<int>(*days));
    dailyRewards().setAttendanceTemplate();
}

void NetworkManager::requestUseCoupon(const std::string& code, int world) {
    sendRequest(Command::UseCoupon, {{"coupon_string", code}, {"world", world}});
}

void NetworkManager::requestLevelUpReward(const std::string& rewardId) {
    sendRequest(Command::LevelUpReward, {{"reward_id", rewardId}});
}

void NetworkManager::requestLevelUpRewardList() {
    sendRequest(Command::LevelUpRewardList);
}

void NetworkManager::requestIdunTreeRewardInfo() {
    sendRequest(Command::IdunInfo);
}

void NetworkManager::requestIdunTreeReward() {
    sendRequest(Command::IdunReward);
}

void NetworkManager::requestDiamondRewardInfo() {
    sendRequest(Command::JewellerInfo);
}

void NetworkManager::setDiamondRewardInfo(const Json::Value& data) {
    dailyRewards().setDiamondAttendance(asInt(data, "continued"));
    dailyRewards().setDiamondRewardState(member(data, "rewards"));
}

void NetworkManager::requestDiamondReward() {
    sendRequest(Command::JewellerReward);
}

void NetworkManager::requestRichKingRewardInfo() {
    sendRequest(Command::RichKingRewardInfo);
}

void NetworkManager::setRichKingRewardInfo(const Json::Value& data) {
    applyResources(data);
    const int asked = dailyRewards().getRichKingRequestType();
    if (asked == IntegratedRewardDataManager::kRichKingQuietRequest) {
        dailyRewards().setRichKingRemainCount(asInt(data, "no"));
    } else if (asked == kRichKingWheelRequest) {
        dailyRewards().setRichKingRewardData(member(data, "slots"));
        refreshPopups(RefreshCode::RichKingInfo);
    }
}

void NetworkManager::requestRichKingReward() {
    sendRequest(Command::RichKingReward);
}

void NetworkManager::requestAdventureInfo() {
    sendRequest(Command::AdventureInfo);
}

void NetworkManager::responseAdventureInfo(const Json::Value& reply) {
    // Without the goals the board would draw the player's progress as it stood before.
    const Json::Value* data = takeData(reply, {{"beginner_adventure_list", Kind::Array}});
    if (data) adventure().responseAdventureDataInfo(*data, true);
}

void NetworkManager::requestAdventureReward(int grade) {
    sendRequest(Command::AdventureReward, {{"grade", grade}});
}

/// The servers no longer take this command; its reply comes only when one sends it unasked.
void NetworkManager::requestBonusResource(int) {}
