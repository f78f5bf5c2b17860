// The developer console's commands, which change a test account on the server.
#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/lobby/cave/SceneMainLobbyCave.h"
#include "scenes/lobby/worldmap/SceneWorldMap.h"
#include "templates/GlobalTemplate.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace ReplySteps;
using namespace UtilJson;

namespace {

// Shown by the handlers of the acquire and inventory commands alone; the other handlers here end
// without a message of success.
constexpr TextId kDone{8654};

// Null while another kind of scene is current, so each caller tests it before use. It is looked up
// anew on every call, and no pointer is kept across a change of scene.
SceneMainLobbyCave* cave() {
    return scenes().getCurrentSceneAs<SceneMainLobbyCave>();
}

// Brings the current scene in line with a changed stage. The cave sets its team up again and has
// no use for the number; the world map moves to it. In any other scene nothing happens, so the
// player's data must be complete before the call and cannot rely on it.
void showStage(int stage) {
    if (cave()) {
        // The inventory has been reloaded by the time this runs, so the old team is let go before
        // a new one is set up.
        cave()->releaseTeam();
        cave()->initTeam();
    } else if (auto* map = scenes().getCurrentSceneAs<SceneWorldMap>()) {
        // The scroll position and the chapter are both written before refreshMain, or the map
        // would be redrawn with those of the previous stage.
        player().setWorldMapScrollPos(stage);
        player().setCurChapter(WorldMapDataManager::sharedWorldMapDataManager()->getChapter(stage));
        map->refreshMain();
    }
}

// Both values are stored before either refresh, so that nothing is redrawn from a new level beside
// an old count. The scene and the popups listen to codes of their own, and so both are sent.
void setVip(int level, int diamondsBought) {
    VipDataManager::sharedVipDataManager()->setVipLevel(level);
    VipDataManager::sharedVipDataManager()->setDiamondBuyCount(diamondsBought);
    refreshScene(RefreshCode::VipChangedForScene);
    refreshPopups(RefreshCode::VipChangedForPopups);
}

/// The data with the members needed, its alarms applied, with which most of these replies begin; null, and the reply
/// refused, without them. A console that says "done" over nothing would leave the developer testing what never came.
const Json::Value* takeWithAlarms(const Json::Value& reply, std::initializer_list<Need> needs = {},
                                  std::source_location handler = std::source_location::current()) {
    // The handler is passed on by hand. As a default argument it is evaluated where takeWithAlarms
    // is called, and so names the reply's own handler rather than this helper.
    const Json::Value* data = takeData(reply, needs, handler);
    // This happens before a handler makes its own checks of range: a reply refused later for a
    // level too low has still had its alarms applied.
    if (data) applyAlarms(*data);
    return data;
}

/// Whether the member is a number of at least `least`; a console that sets a level, a stage or a count below it would
/// write into the player's data what no play can give.
bool isAtLeast(const Json::Value& object, std::string_view key, int least) {
    // The kind is tested first, so only a number is converted. Reading 64 bits keeps a number too
    // large for an int from wrapping round before it is compared. With a least of 1, a 1 passes,
    // while 0 and a text "5" fail.
    return isOfKind(member(object, key), Kind::Number) && asInt64(object, key) >= least;
}

// Shared by commands that give quite different things, such as gold, heroes and tickets, and so it
// names no member as needed. Resources are applied first, then the rewards are taken in, and the
// party is saved after both.
void responseCheatAcquire(const Json::Value& reply) {
    const Json::Value* data = takeWithAlarms(reply);
    if (!data) return;
    applyResources(*data);
    acquireAll(*data, "rewards");
    saveNewParty();
    // Only the message is withheld from CheatGetItem; its resources, rewards and refresh are
    // handled like the others'.
    if (commandOf(reply) != Command::CheatGetItem) kit::showMessage(kDone);
    refreshScene(RefreshCode::AcquireClosed);
}

// Serves the clearing and both commands that enchant everything. Each of them touches too much to
// patch entry by entry, so the reply's inventory replaces the one held.
void responseCheatAcquireInven(const Json::Value& reply) {
    log("[NetworkManager::responseCheatInvenClear]");
    const Json::Value* data = takeWithAlarms(reply);
    // The clearing keeps the war machines and the parties' heroes: an empty list is no inventory left.
    if (!data || refuseEmptyInventory(reply, *data)) return;
    reloadInventory(*data);

    // Asked for after the reload, so that it reflects the new inventory. Without a value the
    // handler stops here: the inventory stays replaced, but no arena deck is sent.
    const std::optional<std::vector<std::string>> party = fullParty();
    if (!party) return;
    // The reply of this command sets off a second request, which sends the party as the arena
    // deck. The message below does not depend on its outcome.
    network().requestArenaDeckSetting(*party);
    kit::showMessage(kDone);
    refreshScene(RefreshCode::AcquireClosed);
}

// Every refusal comes before the first write, so a refused reply leaves the stage, the inventory
// and the party as they were. After that the order counts: data first, then the party, then the
// scene.
void responseCheatStage(const Json::Value& reply) {
    const Json::Value* found = takeWithAlarms(reply, {{"stage", Kind::Number}});
    if (!found) return;
    const Json::Value& data = *found;
    // So far the stage is known only to be a number. Here 0 passes and -1 is refused.
    if (!isAtLeast(data, "stage", 0)) return refuseUnreadable(reply, "a stage not below zero");
    if (refuseEmptyInventory(reply, data)) return;
    player().setMaxStage(asInt(data, "stage"));
    // It is given no stage, so it could only go by the one the player holds; keep it after
    // setMaxStage.
    dailyRewards().setIntegratedRewardOpenInfo();
    reloadInventory(data);
    saveNewParty();
    showStage(asInt(data, "stage"));
    // Here the deck comes with the reply, whereas responseCheatAcquireInven has to send one.
    takeArenaDeck(data);
}

void responseCheatLevel(const Json::Value& reply) {
    const Json::Value* data = takeWithAlarms(reply, {{"level", Kind::Number}, {"exp", Kind::Number}});
    if (!data) return;
    // Both are checked before either is set, so a bad experience cannot leave a new level beside
    // the old experience. The lowest pair accepted is level 1 with experience 0.
    if (!isAtLeast(*data, "level", 1) || !isAtLeast(*data, "exp", 0)) {
        return refuseUnreadable(reply, "a level of 1 or more and experience not below zero");
    }
    player().setLevel(getIntValue(*data, "level"));
    player().setExp(getIntValue(*data, "exp"));
    // The player's data changes in any scene, but only the cave is told to redraw it.
    if (cave()) {
        cave()->refreshLevel();
        cave()->refreshExp();
    }
}

void responseCheatUnitLevel(const Json::Value& reply) {
    const Json::Value* data = takeWithAlarms(reply, {{"change_unit", Kind::Object}});
    if (!data) return;
    const Json::Value& hero = member(*data, "change_unit");
    // The class and the id together are the key by which the held hero is looked up below.
    if (refuseLacking(reply, hero, {{"class", Kind::Number}, {"unique_id", Kind::Text}}, "the hero's")) return;
    if (!isAtLeast(hero, "level", 1) || !isAtLeast(hero, "exp", 0)) {
        return refuseUnreadable(reply, "the hero's level of 1 or more and experience not below zero");
    }
    // A scratch copy that the reply is read into. Only its level and experience reach the held
    // hero, so whatever else the reply says of the hero is not taken over.
    ItemDataUnit changed;
    setJsonToUnitData(member(*data, "change_unit"), changed);
    // A hero who is not held is passed over silently.
    if (const ItemDataUnitPtr unit = owned().getItemDataUnit(changed.m_class, changed.m_uniqueId)) {
        unit->m_level = changed.m_level;
        unit->m_exp = changed.m_exp;
        // The stats must be worked out again after the level is set, or the hero would keep those
        // of the old level.
        unit->InitUnitStat();
        unit->InitFullStat();
    }
}

void responseCheatUnitStrengthenLevel(const Json::Value& reply) {
    const Json::Value* data = takeWithAlarms(reply, {{"unit", Kind::Object}});
    if (!data) return;
    const Json::Value& changed = member(*data, "unit");
    if (refuseLacking(reply, changed, {{"class", Kind::Number}, {"unique_id", Kind::Text}}, "the hero's")) return;
    // Zero is accepted, so a hero can be set back to no enchantment.
    if (!isAtLeast(changed, "enchant_level", 0)) return refuseUnreadable(reply, "the hero's enchantment");
    if (const ItemDataUnitPtr unit = owned().getItemDataUnit(asInt(changed, "class"), asString(changed, "unique_id"))) {
        // A single number changes, so it is read straight from the reply, without the scratch copy
        // that responseCheatUnitLevel uses. The stats are again worked out after the write.
        unit->m_strengthenLevel = asInt(changed, "enchant_level");
        unit->InitUnitStat();
        unit->InitFullStat();
    }
}

// Unlike a hero, an item is found by its id alone, and no stats are worked out for it here.
void responseCheatItemStrengthenLevel(const Json::Value& reply) {
    const Json::Value* data = takeWithAlarms(reply, {{"item", Kind::Object}});
    if (!data) return;
    const Json::Value& changed = member(*data, "item");
    if (refuseLacking(reply, changed, {{"unique_id", Kind::Text}}, "the item's")) return;
    if (!isAtLeast(changed, "enchant_level", 0)) return refuseUnreadable(reply, "the item's enchantment");
    if (const ItemDataItemPtr item = owned().getItemDataEquipItem(asString(changed, "unique_id"))) {
        item->m_strengthenLevel = asInt(changed, "enchant_level");
    }
    // Sent whether or not the item was found among those held.
    refreshScene(RefreshCode::CheatItemEnchanted);
}

// The reward is not named as needed, so a reply without it is not refused.
void responseCheatTempleFloor(const Json::Value& reply) {
    if (const Json::Value* data = takeWithAlarms(reply)) acquire(member(*data, "first_reward"));
}

// The returned data is dropped, but the call still matters: it refuses a bad reply and applies the
// alarms. The mailed item is not put into the inventory here.
void responseCheatAddMailItem(const Json::Value& reply) {
    takeWithAlarms(reply);
}

// As with the mail, no quest is changed here; only the alarms are taken from the reply.
void responseCheatQuest(const Json::Value& reply) {
    takeWithAlarms(reply);
}

// The reply only confirms. The counts are restored from the global template: hearts and battle
// points share one limit, arena points have their own.
void responseCheatResetRemainCountAP(const Json::Value& reply) {
    if (!takeData(reply)) return;
    ShopItemDataManager* shop = ShopItemDataManager::sharedShopItemDataManager();
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::Heart, globals().m_actingPowerBuyCount);
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::BattlePoint, globals().m_actingPowerBuyCount);
    shop->setTodayRemainBuyCountOfAP(ActingPowerKind::ArenaPoint, globals().m_actingPowerBuyCount2);
    refreshPopups(RefreshCode::RechargeShopInfo);
}

// Each kind of shop keeps two counters that must be reset together: refreshes used go to zero, and
// those remaining to the base plus the VIP benefit. With a base of 3 and a benefit of 2, say, the
// shop ends with 0 used and 5 remaining.
void responseCheatResetMagicShopRefreshCount(const Json::Value& reply) {
    if (!takeData(reply)) return;
    MagicShopDataManager* shops = MagicShopDataManager::sharedMagicShopDataManager();
    const VipDataManager* vip = VipDataManager::sharedVipDataManager();
    shops->setMagicShopRefreshCount(0);
    shops->setMagicShopRefreshRemainCount(globals().m_magicShopRefreshCount + vip->getBenefitMagicShopRefreshCount());
    shops->setVipMagicShopRefreshCount(0);
    shops->setVipMagicShopRefreshRemainCount(globals().m_vipMagicShopRefreshCount +
                                             vip->getBenefitVipMagicShopRefreshCount());
}

void responseCheatResetVipLevel(const Json::Value& reply) {
    if (takeData(reply)) setVip(0, 0);
}

void responseCheatVipLevel(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"vip_level", Kind::Number}, {"vip_counter", Kind::Number}});
    if (!data) return;
    // Checked as a pair before setVip, so that neither is stored without the other.
    if (!isAtLeast(*data, "vip_level", 0) || !isAtLeast(*data, "vip_counter", 0)) {
        return refuseUnreadable(reply, "a VIP level and counter not below zero");
    }
    setVip(asInt(*data, "vip_level"), asInt(*data, "vip_counter"));
}

// The count comes from the global template, not from the reply, and no refresh follows.
void responseCheatResetGuildRaidRechargeCount(const Json::Value& reply) {
    if (takeData(reply)) player().SetGuildRaidRechargeCount(globals().m_guildRaidRechargeCount);
}

// Nothing held by the client changes: an accepted reply needs no further step, and a refused one
// is given up.
void responseCheatResetWorldBoss(const Json::Value& reply) {
    if (!accept(reply)) giveUp(reply);
}

void responseCheatResetWarfarePlayCount(const Json::Value& reply) {
    if (!accept(reply)) giveUp(reply);
}

// The only place where the handlers are tied to their commands. A command may share a handler only
// if its reply has the same shape: one given to responseCheatAcquireInven must bring the inventory
// left, since what is held gets replaced by it.
const ReplyRows kRows{
    {Command::CheatSetStage, responseCheatStage},
    {Command::CheatSetLevel, responseCheatLevel},
    {Command::CheatWorldBossReset, responseCheatResetWorldBoss},
    {Command::CheatUnitLevelUp, responseCheatUnitLevel},
    {Command::CheatUnitEnchant, responseCheatUnitStrengthenLevel},
    {Command::CheatItemEnchant, responseCheatItemStrengthenLevel},
    {Command::CheatTemple, responseCheatTempleFloor},
    {Command::CheatMailItem, responseCheatAddMailItem},
    {Command::CheatQuest, responseCheatQuest},
    {Command::CheatResetWarfarePlayCount, responseCheatResetWarfarePlayCount},
    {Command::CheatResetResourceRechargeCount, responseCheatResetRemainCountAP},
    {Command::CheatResetMagicRefreshCount, responseCheatResetMagicShopRefreshCount},
    {Command::CheatResetVip, responseCheatResetVipLevel},
    {Command::CheatVipLevel, responseCheatVipLevel},
    {Command::CheatResetGuildRaidRechargeCount, responseCheatResetGuildRaidRechargeCount},
    {Command::CheatInvenClear, responseCheatAcquireInven},
    {Command::CheatEnchantAllEquipment, responseCheatAcquireInven},
    {Command::CheatEnchantAllUnit, responseCheatAcquireInven},
    {Command::CheatUnitGet, responseCheatAcquire},
    {Command::CheatHonorPoint, responseCheatAcquire},
    {Command::CheatFriendPoint, responseCheatAcquire},
    {Command::CheatGetItem, responseCheatAcquire},
    {Command::CheatGold, responseCheatAcquire},
    {Command::CheatDiamond, responseCheatAcquire},
    {Command::CheatGuildPoint, responseCheatAcquire},
    {Command::CheatAddHeart, responseCheatAcquire},
    {Command::CheatAddBattlePoint, responseCheatAcquire},
    {Command::CheatSetEncounter, responseCheatAcquire},
    {Command::CheatWarfarePoint, responseCheatAcquire},
    {Command::CheatGetCollection, responseCheatAcquire},
    {Command::CheatGetAllTanks, responseCheatAcquire},
    {Command::CheatAddSweepTicket, responseCheatAcquire},
};

}  // namespace

// Capped from above only: with a highest stage of 500, a request for 800 sends 500 and one for 300
// sends 300. What the player then gets is the stage in the reply, not this one.
void NetworkManager::requestCheatStage(int stage) {
    sendRequest(Command::CheatSetStage, {{"stage", std::min(stage, globals().m_maxStage)}});
}

// Nothing is stored on sending; the level and experience change when responseCheatLevel reads them
// from the reply.
void NetworkManager::requestCheatLevel(int level) {
    sendRequest(Command::CheatSetLevel, {{"level", level}});
}

void NetworkManager::requestCheatResetWorldBoss() {
    sendRequest(Command::CheatWorldBossReset);
}

void NetworkManager::requestCheatAddUnit(int templateId, int count) {
    sendRequest(Command::CheatUnitGet, {{"template_id", templateId}, {"count", count}});
}

void NetworkManager::requestCheatUnitLevel(const std::string& uniqueId, int level) {
    sendRequest(Command::CheatUnitLevelUp, {{"unique_id", uniqueId}, {"level", level}});
}

// The count is unsigned, as in most of the requests that add points or currency. A caller passing
// an int of -1 would send 4294967295 where unsigned has 32 bits.
void NetworkManager::requestCheatAddHonorPoint(unsigned points) {
    sendRequest(Command::CheatHonorPoint, {{"point", points}});
}

void NetworkManager::requestCheatAddFriendPoint(unsigned points) {
    sendRequest(Command::CheatFriendPoint, {{"point", points}});
}

void NetworkManager::requestCheatAddItem(int templateId, int count) {
    sendRequest(Command::CheatGetItem, {{"template_id", templateId}, {"count", count}});
}

void NetworkManager::requestCheatUnitStrengthenLevel(const std::string& uniqueId, int level) {
    sendRequest(Command::CheatUnitEnchant, {{"unique_id", uniqueId}, {"level", level}});
}

void NetworkManager::requestCheatItemStrengthenLevel(const std::string& uniqueId, int level) {
    sendRequest(Command::CheatItemEnchant, {{"unique_id", uniqueId}, {"level", level}});
}

void NetworkManager::requestCheatTempleFloor(int templeClass, int floor) {
    sendRequest(Command::CheatTemple, {{"class", templeClass}, {"floor", floor}});
}

void NetworkManager::requestCheatGold(unsigned gold) {
    sendRequest(Command::CheatGold, {{"gold", gold}});
}

void NetworkManager::requestCheatDiamond(unsigned diamonds) {
    sendRequest(Command::CheatDiamond, {{"diamond", diamonds}});
}

void NetworkManager::requestCheatQuest(int questId) {
    sendRequest(Command::CheatQuest, {{"quest_id", questId}});
}

void NetworkManager::requestCheatGuildPoint(unsigned points) {
    sendRequest(Command::CheatGuildPoint, {{"point", points}});
}

void NetworkManager::requestCheatAddBotFriend(int count) {
    sendRequest(Command::CheatAddBotFriend, {{"count", count}});
}

void NetworkManager::requestCheatGetMail(int count) {
    sendRequest(Command::CheatGetMail, {{"count", count}});
}

void NetworkManager::requestCheatAddHeart(unsigned hearts) {
    sendRequest(Command::CheatAddHeart, {{"heart", hearts}});
}

void NetworkManager::requestCheatAddBattlePoint(unsigned points) {
    sendRequest(Command::CheatAddBattlePoint, {{"battlepoint", points}});
}

// The reply still has to list what the clearing keeps, as its handler refuses an empty inventory.
void NetworkManager::requestCheatInvenClear() {
    sendRequest(Command::CheatInvenClear);
}

void NetworkManager::requestCheatResetWarfarePlayCount() {
    sendRequest(Command::CheatResetWarfarePlayCount);
}

void NetworkManager::requestCheatResetRemainCountAP() {
    sendRequest(Command::CheatResetResourceRechargeCount);
}

void NetworkManager::requestCheatResetMagicShopRefreshCount() {
    sendRequest(Command::CheatResetMagicRefreshCount);
}

void NetworkManager::requestCheatMeeting(int encount) {
    sendRequest(Command::CheatSetEncounter, {{"encount", encount}});
}

void NetworkManager::requestCheatResetVipLevel() {
    sendRequest(Command::CheatResetVip);
}

void NetworkManager::requestCheatSiegeUser(const std::string& name) {
    sendRequest(Command::CheatSiegeUser, {{"name", name}});
}

// Signed, unlike the other points, so a negative number is sent as it is.
void NetworkManager::requestCheatWarfarePoint(int points) {
    sendRequest(Command::CheatWarfarePoint, {{"warfarepoint", points}});
}

void NetworkManager::requestCheatGetCollectionReward(int collectionId) {
    sendRequest(Command::CheatGetCollection, {{"collection_id", collectionId}});
}

void NetworkManager::requestCheatGetAllTank() {
    sendRequest(Command::CheatGetAllTanks);
}

// Only the level is sent, but the reply must also bring the counter, which setVip stores as the
// count of diamonds bought.
void NetworkManager::requestCheatVipLevel(int level) {
    sendRequest(Command::CheatVipLevel, {{"vip_level", level}});
}

void NetworkManager::requestCheatAddSweepTicket(int count) {
    sendRequest(Command::CheatAddSweepTicket, {{"sweep_ticket", count}});
}

void NetworkManager::requestCheatResetGuildRaidRechargeCount() {
    sendRequest(Command::CheatResetGuildRaidRechargeCount);
}

void NetworkManager::requestCheatAddMailItem(int templateId, int count, const std::string& receiverUuid,
                                             const std::string& message, bool pr) {
    // Built as a value first, since one member depends on a condition; the other requests pass
    // their members directly.
    Json::Value mail = jsonObject({{"template_id", templateId}, {"count", count}, {"ment", message}, {"PR", pr}});
    // Without a receiver the key is left out altogether rather than sent as an empty text.
    if (!receiverUuid.empty()) mail["recv_uuid"] = receiverUuid;
    sendRequest(Command::CheatMailItem, mail);
}

// A target that is neither of the two sends nothing. Either command is answered with an inventory,
// which responseCheatAcquireInven puts in place of the one held.
void NetworkManager::requestCheatAllEnchant(CheatEnchantTarget target) {
    if (target == CheatEnchantTarget::Equipment) sendRequest(Command::CheatEnchantAllEquipment);
    if (target == CheatEnchantTarget::Units) sendRequest(Command::CheatEnchantAllUnit);
}
