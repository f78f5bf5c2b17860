// The account's own commands: deletion, the push option, running events, badges, the boss hub, and a few small ones.
#include <fmt/format.h>
#include <string>

#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "engine/core/Log.h"
#include "foundation/Calendar.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "modes/bosses/BossModeLinkData.h"
#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/platform/PlatformManager.h"
#include "net/protocol/ReplySteps.h"
#include "net/protocol/ReplyTable.h"
#include "net/protocol/Request.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

struct BadgeCount {
    const char* key;  // None for a badge that the game counts itself.
    BadgeSlot slot;
};

constexpr BadgeCount kBadgeCounts[]{
    {"cnt_mission", BadgeSlot::Mission},
    {"cnt_achievement", BadgeSlot::Achievement},
    {"cnt_quest", BadgeSlot::Quest},
    {"cnt_mail", BadgeSlot::Mail},
    {"cnt_friend", BadgeSlot::Friend},
    {"cnt_guild", BadgeSlot::Guild},
    {"cnt_guild_boss", BadgeSlot::GuildBoss},
    {"cnt_collection_unit", BadgeSlot::UnitCollection},
    {"cnt_collection_equipment", BadgeSlot::EquipmentCollection},
    {"cnt_free_1000", BadgeSlot::MagicShop},
    {"cnt_free_2000", BadgeSlot::VipMagicShop},
    {nullptr, BadgeSlot::Combine},
    {"cnt_bigboss", BadgeSlot::ChapterBoss},
};

void responseUnregisterAttention(const Json::Value& reply) {
    // Without its key the deletion cannot be confirmed: asking with none would only be refused as not allowed.
    if (const Json::Value* data = takeData(reply, {{"action_key", Kind::Text}})) {
        NetworkManager::sharedNetworkManager()->requestUnregisterLast(asString(*data, "action_key"));
    }
}

void responseUnregisterLast(const Json::Value& reply) {
    if (!takeData(reply)) return;
    PlatformManager::getInstance()->resetPlatform();
    // The device has no account any more: the title asks the next newcomer to consent, as on a first start.
    NetworkManager::sharedNetworkManager()->forgetUUID();
    SceneManager::sharedSceneManager()->changeScene(SceneType::Title);
}

/// Each takes the year, month and day of the change.
TextId confirmationOf(OptionPushType change) {
    switch (change) {
        case OptionPushType::PushOn: return TextId{5104};
        case OptionPushType::PushOff: return TextId{5105};
        case OptionPushType::NightPushOn: return TextId{5106};
        case OptionPushType::NightPushOff: return TextId{5107};
        default: return {};
    }
}

void responseSetPushNotification(const Json::Value& reply) {
    // The option is what the player's data takes, and the box names the day of "time".
    const Json::Value* data = takeData(reply, {{"option", Kind::Number}, {"time", Kind::Number}});
    if (!data) return;
    // An option that is none of the three would be stored as the player's, and a time below zero named as its day.
    const int option = asInt(*data, "option");
    if (option < static_cast<int>(PushOption::DayAndNight) || option > static_cast<int>(PushOption::Off)) {
        return refuseUnreadable(reply, "\"option\" among the options");
    }
    if (asDouble(*data, "time") < 0) return refuseUnreadable(reply, "\"time\" not below zero");
    player().setOptionPush(PushOption{option});
    player().saveClientData();

    const TextId confirmation = confirmationOf(cookies().getOptionPushType());
    cookies().resetOptionPushType();
    const Calendar date(Calendar::Kind::Date, asDouble(*data, "time"));
    showBox(formatText(confirmation, date.year, date.month, date.day));
}

void responseEventInfo(const Json::Value& reply) {
    // The events are read afresh, every one that is not in them as ended: without them, or of another shape, the
    // reply says nothing of what runs, those known stay, and the screens that asked are not told that they are new.
    const Json::Value* data = takeData(reply, {{"event", Kind::Object}});
    if (!data) return;
    EventManager::sharedEventManager()->setEventInfo(member(*data, "event"));
    refreshPopupsThenScene(RefreshCode::EventInfo);
}

void responseSocialLoginTankReward(const Json::Value& reply) {
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // No "rewards" is nothing to give; "rewards" of another kind is a war machine given that would be neither shown
    // nor stored.
    if (has(*data, "rewards") && !member(*data, "rewards").isArray()) return refuseUnreadable(reply, "\"rewards\"");
    applyAlarms(*data);
    applyResources(*data);
    addRewards(*data, Acquire::StoreAndShow);
}

bool isCount(const Json::Value& value) {
    return isOfKind(value, Kind::Number) && asDouble(value) >= 0;
}

void responseBadgeInfo(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    marks().setLastResponseTime(asDouble(reply, "curtime"));
    const Json::Value* found = takeData(reply);
    if (!found) return;
    const Json::Value& data = *found;
    // Each count is the server's word on its badge. One left out, of another kind or below zero would clear a badge
    // that the server never said was cleared, and a sum of two badges with it; "tanks" only ever adds.
    for (const auto& [key, slot] : kBadgeCounts) {
        if (key && !isCount(member(data, key))) return refuseUnreadable(reply, fmt::format("the count \"{}\"", key));
    }

    for (const auto& [key, slot] : kBadgeCounts) marks().UpdateBadgeInfo(slot, key ? asInt(data, key) : 0);
    // An id of another kind, or of no set, names no collection finished: read as 0, it would ask for set 0's reward.
    for (const Json::Value& id : asArray(data, "tanks")) {
        if (isOfKind(id, Kind::Number) && asInt(id) > 0) cookies().AddCompleteTankCollection(asInt(id));
    }
    marks().UpdateShopBadgeInfo();
    marks().UpdateChapterBossCount();
    SceneManager::sharedSceneManager()->UpdateBadge();
}

bool isOpenAndStanding(const Json::Value& boss) {
    const TemplateManager* tables = TemplateManager::sharedTemplateManager();
    const DayBossTemplate* row = tables->findDayBossTemplateByType(asInt(boss, "boss_id"));
    const CharacterTemplate* unit = row ? tables->findCharacterTemplate(row->boss_id) : nullptr;
    return unit && row->boss_unlock_stage < player().getMaxStage() &&
           asDouble(boss, "respawn_time") <= player().getServerTime() && asDouble(boss, "damage") < unit->getHP(1, 0);
}

void readChapterBoss(const Json::Value& boss, BossModeLinkData& hub) {
    marks().UpdateBadgeInfo(BadgeSlot::ChapterBoss, asInt(boss, "count"));
    hub.chapterBossTemplateId = asInt(boss, "template_id");
    hub.chapterBossFinder = asString(boss, "user_name");
}

void readDayBosses(const Json::Value& day, BossModeLinkData& hub) {
    const Json::Value& bosses = asArray(day, "day_boss_list");
    marks().UpdateBadgeInfo(BadgeSlot::DayBoss, static_cast<int>(bosses.size()));
    hub.dayBossesAlive = static_cast<int>(std::count_if(bosses.begin(), bosses.end(), isOpenAndStanding));
    hub.serverTime = player().getServerTime();
    hub.weekDay = asInt(day, "current_week");
    hub.nextDayTime = asDouble(day, "next_day_time");
}

void readWorldBoss(const Json::Value& standing, BossModeLinkData& hub) {
    const int playsPerDay = TemplateManager::sharedTemplateManager()->globals().m_worldBossPlayCount;
    marks().UpdateBadgeInfo(BadgeSlot::WorldBoss, playsPerDay - asInt(standing, "play_count"));
    hub.worldBossRank = asInt(standing, "rank");
    hub.worldBossUsers = asInt(standing, "total_user_count");
    hub.worldBossScore = asInt64(standing, "score");
}

/// A week day that names one of the day tile's pictures and one of the days' names.
bool isWeekDay(const Json::Value& value) {
    return isOfKind(value, Kind::Number) && asInt(value) >= 1 && asInt(value) <= 7;
}

/// What the hub's reply lacks of the three parts that its tiles are drawn from; empty when it holds them all.
std::string lackingHub(const Json::Value& data) {
    const Json::Value& chapter = member(data, "bigboss");
    if (const std::string_view missing =
            lacking(chapter, {{"count", Kind::Number}, {"template_id", Kind::Number}, {"user_name", Kind::Text}});
        !missing.empty()) {
        return fmt::format("\"{}\" of its chapter boss", missing);
    }
    if (!isCount(member(chapter, "count"))) return "a count of its chapter bosses";
    const Json::Value& day = member(data, "dayboss");
    if (const std::string_view missing =
            lacking(day, {{"next_day_time", Kind::Number}, {"day_boss_list", Kind::Array}});
        !missing.empty()) {
        return fmt::format("\"{}\" of its day boss", missing);
    }
    if (!isWeekDay(member(day, "current_week"))) return "a week day";
    const Json::Value& standing = member(data, "worldboss");
    if (const std::string_view missing = lacking(standing, {{"play_count", Kind::Number},
                                                            {"rank", Kind::Number},
                                                            {"total_user_count", Kind::Number},
                                                            {"score", Kind::Number}});
        !missing.empty()) {
        return fmt::format("\"{}\" of its world boss", missing);
    }
    if (!isCount(member(standing, "play_count"))) return "a count of its world-boss plays";
    return {};
}

void responseBossModeLinkInfo(const Json::Value& reply) {
    // Every tile is drawn from its part of the reply, and the chapter and world parts rewrite their badges: a hub built
    // without one would show a boss never found, plays and a standing of zeros, and a week day 0 that has neither
    // picture nor name, as the server's. The server always sends all three; the hub closes as on an error instead.
    const Json::Value* data =
        takeData(reply, {{"bigboss", Kind::Object}, {"dayboss", Kind::Object}, {"worldboss", Kind::Object}});
    if (!data) return refreshPopups(RefreshCode::BossLinkFailed);
    if (const std::string missing = lackingHub(*data); !missing.empty()) {
        refuseUnreadable(reply, missing);
        return refreshPopups(RefreshCode::BossLinkFailed);
    }

    BossModeLinkData hub;
    readChapterBoss(member(*data, "bigboss"), hub);
    readDayBosses(member(*data, "dayboss"), hub);
    readWorldBoss(member(*data, "worldboss"), hub);

    auto* popup = PopupManager::sharedPopupManager()->findPopupAs<PopupBossModeLinkWindow>(PopupType::BossModeLink);
    if (popup) popup->refreshMain(hub);
}

void responseTutorialComplete(const Json::Value& reply) {
    if (!accept(reply)) giveUp(reply);
}

void responseBucketData(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    ItemDataManager::sharedItemDataManager()->updateBucket();
}

void responseTestPacket(const Json::Value& reply) {
    logNetworkCall();
    // The probe runs no error test, so a refusal ends it without a box, and what a refused probe carries was never
    // granted; a "done" without data is no answer to it.
    if (errorOf(reply) != 0) return giveUp(reply);
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    applyAlarms(dataOf(reply));
    acquireAll(dataOf(reply), "rewards");
    saveNewParty();
}

const ReplyRows kRows{
    {Command::UnregAttention, responseUnregisterAttention},
    {Command::UnregLast, responseUnregisterLast},
    {Command::SetPushNotification, responseSetPushNotification},
    {Command::EventInfo, responseEventInfo},
    {Command::SocialLoginTankReward, responseSocialLoginTankReward},
    {Command::BadgeInfo, responseBadgeInfo},
    {Command::BossLinkInfo, responseBossModeLinkInfo},
    {Command::TutorialComplete, responseTutorialComplete},
    {Command::SaveBucket, responseBucketData},
    {Command::PacketTest, responseTestPacket},
};

}  // namespace

void NetworkManager::requestUnregisterAttention() {
    sendRequest(Command::UnregAttention);
}

void NetworkManager::requestUnregisterLast(const std::string& actionKey) {
    sendRequest(Command::UnregLast, {{"action_key", actionKey}});
}

void NetworkManager::requestSetPushNotification(PushOption option) {
    sendRequest(Command::SetPushNotification, {{"option", static_cast<int>(option)}});
}

void NetworkManager::requestEventInfo() {
    sendRequest(Command::EventInfo);
}

void NetworkManager::requestSocialLoginTankReward() {
    sendRequest(Command::SocialLoginTankReward);
}

void NetworkManager::requestBadgeInfo(bool force) {
    if (force || marks().isEnoughToRequest()) return sendRequest(Command::BadgeInfo);
    log("[NetworkManager::requestBadgeInfo] too soon");
}

void NetworkManager::requestBossModeLinkInfo() {
    sendRequest(Command::BossLinkInfo);
}

void NetworkManager::requestTutorialComplete(int tutorialId, bool complete, int skipStep) {
    sendRequest(Command::TutorialComplete,
                {{"tutorial_id", tutorialId}, {"result", complete ? "E" : "S"}, {"skip_step", skipStep}});
}

void NetworkManager::requestBucketData(bool force) {
    cookies().SetNewBucketData(false);
    const ItemDataManager* owned = ItemDataManager::sharedItemDataManager();
    if (force || owned->isChangeBucket()) return sendRequest(Command::SaveBucket, owned->getBucketData());
    log("[NetworkManager::requestBucketData] cancel");
}

void NetworkManager::requestTestPacket() {
    sendRequest(Command::PacketTest);
}

void NetworkManager::sendLogData(const std::string& text) {
    sendRequest(Command::SaveDebugData, {{"saveData", text}}, /*showLoading*/ false);
}
