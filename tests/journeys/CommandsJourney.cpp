// What full replies do, family by family.
#include "support/CommandsJourney.h"

#include "battle/session/MultiGameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/siege/PlayData.h"
#include "data/social/ChatManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/ResultData.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/BattleSteps.h"
#include "net/commands/ReplayRecord.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/MaterialSets.h"
#include "scenes/units/TeamUIManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kRefusal = 205;

TeamUIManager& unitScreens() {
    return *TeamUIManager::sharedTeamUIManager();
}

TEST_F(CommandsJourney, AStartPaysAndItsPlayKeyIsSentOnce) {
    // goldEntry takes the change and the new total: -10 and 90 mean that 10 were paid and 90 are
    // left.
    exchange(Command::SingleStart, R"({"play_key": "k1", "resources": [)" + goldEntry(-10, 90) + "]}",
             [] { network().requestSinglePlayStart(3, false); });
    EXPECT_EQ(gold(), 90);

    // A double knock-out sends the play key without using it up, so the stage result after it
    // still carries k1.
    exchange(Command::ArenaResult, R"({"result": "double"})", [] { network().sendArenaDoubleKO(); });
    EXPECT_EQ(sent(Command::ArenaResult)["play_key"], "k1");
    // The key is spent by sending it, not by the server's consent: the first result is refused,
    // and the second already goes out with an empty key.
    for (const char* key : {"k1", ""}) {
        refuse(Command::SingleResult, kRefusal, [] { network().requestSingleResult({}); });
        EXPECT_EQ(sent(Command::SingleResult)["play_key"], key);
        EXPECT_TRUE(sent(Command::SingleResult).isMember("play_info"));
        EXPECT_FALSE(NetworkPopupManager::getInstance()->isEmpty());
    }
}

TEST_F(CommandsJourney, ExperienceGoesToTheUnitThatTheServerNames) {
    ResultData result;
    // The wait is for SaveDeck because taking the experience makes the game save the party by
    // itself. The null entry and the one of class 99 have to be passed over.
    exchange(Command::SaveDeck, "null", [&] {
        ReplySteps::takePartyExperience(json(R"({"units": [{"unique_id": "spare", "class": 1, "level": 9, "exp": 90},
            null, {"unique_id": "hero2", "class": 2, "level": 2, "exp": 20}, {"class": 99}]})"),
                                        result);
    });
    // The spare is of hero1's class but not in the party. It gets the level 9 that the server
    // names, while the result keeps showing hero1's own level.
    EXPECT_EQ(owned().getItemDataUnit(1, "spare")->m_level, 9);
    EXPECT_EQ(owned().getItemDataUnit(1, "hero1")->m_level, result.unitLevels[1]);
    EXPECT_EQ(owned().getItemDataUnit(2, "hero2")->m_exp, 20);
    // The result reports 0 here even though hero2 itself is left with 20.
    EXPECT_EQ(result.unitExps[2], 0);
    EXPECT_EQ(server().requests(Command::SaveDeck).size(), 1);
}

TEST_F(CommandsJourney, OnlyFiveBonusRewardsAreKept) {
    expectInLog("5개");
    ResultData result;
    // Six rewards come, and the sixth, with count 7, is dropped with a line in the log. The empty
    // ones keep their places, so the reward of 50 stays at index 4.
    ReplySteps::recordPlusRewards(json(R"({"plus_rewards": [{"item": 110000001, "count": 1}, {}, {}, {},
        {"item": 160601001, "count": 50}, {"item": 7, "count": 7}]})"),
                                  result);
    EXPECT_EQ(result.plusRewards[0].kind, RewardKind::Unit);
    EXPECT_EQ(result.plusRewards[4].count, 50);
    EXPECT_EQ(result.rewardNumenId, 0);
}

TEST_F(CommandsJourney, AReplaySurvivesBeingWrittenAndReadBack) {
    PlayData battle;
    // One event carries a position and the other a unit's id, so both ways of filling an event
    // make the trip.
    battle.m_replay = {
        77, {{120, InputEventType::TopSkill1, 0, 310.5f, ""}, {300, InputEventType::UseDeckUnit, 0, 0, "hero1"}}};
    battle.m_tank = {3, 12, {1, 2, 3, 4}};
    battle.m_attacker = {.m_uuid = "a",
                         .m_deck = {"hero1"},
                         .m_units = {{"hero1", *owned().getItemDataUnit(1, "hero1")}},
                         .m_buffs = {5}};
    const MultiEnemyInfo defender{
        .m_uuid = "d", .m_rank = 8, .m_towers = {{.m_towerId = 6, .m_level = 2, .m_unitIds = {"x"}}}};

    // The defender is passed separately when writing, but reading puts it into the battle's
    // m_enemy, which is what the second write below takes.
    Json::Value record = ReplayRecord::write(battle, defender);
    // 310.5 has an exact binary form, so plain equality holds even after passing through a float.
    EXPECT_EQ(record["event_data"][0]["float_value"], 310.5);
    EXPECT_EQ(record["enemy_info"]["towers"][0]["units"][0], "x");
    // Copied before the record is overfilled, to have the original to compare with.
    const Json::Value written = record;

    // Another player's data may hold more than there is room for.
    record["tank_info"]["tank_skill"].append(99);
    record["attacker_info"]["units"][0]["item"].append(json(R"({"template_id": 99})"));
    const PlayData read = ReplayRecord::read(record);
    EXPECT_EQ(read.m_attacker.m_units.at("hero1").m_templateId, 110000001);
    // Writing again must give the first record: the fifth tank skill and the surplus item were
    // dropped on reading, and nothing else was lost.
    EXPECT_EQ(ReplayRecord::write(read, read.m_enemy), written);

    Json::Value outcome;
    MultiGameManager::setMultiResultDataToJosn({.m_win = true}, outcome);
    MultiResultData readOutcome;
    MultiGameManager::setJsonToMultiResultData(outcome, readOutcome);
    // A result with nothing but the win set is written as that one member, with no defaults beside
    // it.
    EXPECT_EQ(outcome, json(R"({"win": true})"));
    EXPECT_TRUE(readOutcome.m_win);

    // The reply tells an outcome but holds no battle to replay, so a message comes and the scene
    // stays as it was.
    exchange(Command::WarfareReplayData, R"({"is_win": true})", [] { network().requestReplayData("r"); });
    EXPECT_TRUE(m_player.sees(PopupType::Message));
    EXPECT_EQ(m_player.scene(), kBlankScene);
}

TEST_F(CommandsJourney, AnArenaMatchLeadsToItsResult) {
    ArenaManager* arena = ArenaManager::sharedInstance();
    // Marks the screens as waiting for a reply; the refusal has to lift the mark, or they would
    // stay blocked.
    unitScreens().setNetworkUse(true);
    // This code gets a popup of its own, for a lack of arena points, in place of the failure box.
    refuse(Command::ArenaMatch, 141, [] { network().requestArenaMatching(); });
    EXPECT_TRUE(m_player.sees(PopupType::NotEnoughArenaPoints));
    EXPECT_FALSE(unitScreens().isNetworkUse());
    dismissBoxes();

    exchange(Command::ArenaMatch,
             R"({"play_key": "k", "uuid": "b1", "name": "Bjorn", "level": 9, "enemyrank": 0, "enemyscore": 0,
             "unit": []})",
             [] { network().requestArenaMatching(); });
    EXPECT_EQ(m_player.scene(), SceneType::ArenaMatching);

    // Gives the old rank a known value: the result moves 40 to the old ranking and puts 31 in its
    // place.
    arena->setMyRanking(40);
    exchange(Command::ArenaResult,
             R"({"result": "win", "rank": 31, "win_count": 9, "relay_win_count": 2,
             "max_relay_win_count": 4, "resources": [)" +
                 goldEntry(25, 125) + "]}",
             [] { network().requestArenaResult(true, false); });
    // Compared as one array, so a failure shows the six values side by side. The last is the gain
    // of 25, not the total of 125.
    EXPECT_THAT((std::array{arena->getMyOldRanking(), arena->getMyRanking(), arena->getMyWinCount(),
                            arena->getMyCurRelayWinCount(), arena->getMyBestRelayWinCount(), arena->getAddGold()}),
                ElementsAre(40, 31, 9, 2, 4, 25));

    // The next match is lost and earns nothing: its screen shows none of the gold of the one before.
    exchange(Command::ArenaResult, R"({"result": "lose", "rank": 33})",
             [] { network().requestArenaResult(false, false); });
    EXPECT_EQ(arena->getAddGold(), 0);
}

TEST_F(CommandsJourney, AnUpgradeRefillsTheCastleOverItsDefenders) {
    // Heroes of one set may not defend together.
    loadRows(TemplateType::Character, R"([{"id": 110000001, "type": 1, "class": 1, "set_id": 1},
                                          {"id": 110000003, "type": 1, "class": 3, "set_id": 3},
                                          {"id": 110000004, "type": 1, "class": 4, "set_id": 4},
                                          {"id": 110000005, "type": 1, "class": 5, "set_id": 5}])");
    // The first tower's capacity of 20 is multiplied by this row's value for its level: 20 at
    // level 1 and 40 at level 2.
    loadRows(TemplateType::Constant, R"([{"id": 320000001, "lv1": 1, "lv2": 2}])");
    loadRows(TemplateType::Tower, R"([{"id": 131201002, "type": 12, "class": 1, "upgrade_lv": 2, "unit_capacity": 20,
                                       "unit_capacity_cid": 320000001},
                                      {"id": 131203002, "type": 12, "class": 3, "upgrade_lv": 2, "unit_capacity": 20},
                                      {"id": 131302001, "type": 13, "class": 2}])");
    // The three towers try three cases: a plain defender, one that the player no longer owns and
    // that is left out, and a tower of another type, whose hero2 enters none of the decks checked.
    exchange(Command::WarfareGetDecksInfo, R"({"play_count": 2, "defense_unit_data": [
        {"tower_id": 131201002, "level": 2, "units": ["hero1"]},
        {"tower_id": 131203002, "level": 2, "units": ["hero3", "sold"]},
        {"tower_id": 131302001, "level": 1, "units": ["hero2"]}]})",
             [] { network().requestWarfareGetDecksInfo(); });
    EXPECT_THAT(idsIn(DeckType::DefenceCannonTower), ElementsAre("hero1"));
    EXPECT_THAT(idsIn(DeckType::DefenceCastle), ElementsAre("hero3"));
    EXPECT_THAT(idsIn(DeckType::DefenceArrowTower), IsEmpty());
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::SiegeDecksInfo));
    // The list gives a tower what it holds at level 1, an upgrade what its own level allows.
    const auto roomLeft = [] {
        // What remains plus the cost of the one defender gives the whole capacity, whatever that
        // hero costs. It needs a defender in the tower, as at(0) throws on an empty list.
        return decks().GetDeckRemainCost(DeckType::DefenceCannonTower) +
               decks().GetDeckList(DeckType::DefenceCannonTower).at(0).cost;
    };
    EXPECT_EQ(roomLeft(), 20);

    // The two towers are treated differently: in the cannon tower hero5 replaces hero1, while in
    // the castle hero4 joins hero3.
    exchange(Command::WarfareTowerUpgrade, R"({"resources": [], "defense_unit_data": [
        {"tower_id": 131201002, "level": 2, "units": ["hero5"]},
        {"tower_id": 131203002, "level": 2, "units": ["hero4"]}]})",
             [] { network().requestTowerUpgrade(131201001); });
    EXPECT_THAT(idsIn(DeckType::DefenceCannonTower), ElementsAre("hero5"));
    // The upgrade counts level 2: 20 * 2 = 40, where the list before gave 20.
    EXPECT_EQ(roomLeft(), 40);
    EXPECT_THAT(idsIn(DeckType::DefenceCastle), ElementsAre("hero3", "hero4"));
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::TowerUpgraded));

    // The request is built from the decks as they now stand, so the castle is sent with both
    // heroes, though the upgrade's reply named just one.
    exchange(Command::WarfareSetDefenseUnits, "null", [] { network().requestWarfareSetDefenseUnits(); });
    EXPECT_EQ(sent(Command::WarfareSetDefenseUnits)["defense_data"],
              json(R"([{"tower_id": 131201002, "level": 2, "units": ["hero5"]},
                       {"tower_id": 131203002, "level": 2, "units": ["hero3", "hero4"]}])"));
}

TEST_F(CommandsJourney, ASiegeResultTellsOnlyTheHonourThatItGrants) {
    // The same number serves as gain and as total. The doubled braces are fmt's way of writing
    // single ones.
    const auto honour = [](int gain) {
        return fmt::format(R"({{"template_id": 160609001, "variation": [0, {}, {}]}})", gain, gain);
    };
    const auto settle = [] { network().requestWarfareResult(true, "defender"); };
    // Two entries of honour come in one reply, and the last one counts: 20, not the sum of 32.
    exchange(Command::WarfareResult, R"({"resources": [)" + honour(12) + "," + honour(20) + "]}", settle);
    EXPECT_EQ(MultiGameManager::sharedInstance()->getAddHonorPoint(), 20);

    // A win over a defender whose tier grants none; the last siege's honour is not this one's.
    exchange(Command::WarfareResult, R"({"resources": [)" + goldEntry(5, 105) + "]}", settle);
    EXPECT_EQ(MultiGameManager::sharedInstance()->getAddHonorPoint(), 0);
}

TEST_F(CommandsJourney, BossRepliesKeepWhatTheyReport) {
    // The first boss ended long ago and the second ends far in the future, so the badge counts
    // one.
    exchange(Command::BigBossList, R"({"list": [{"bigboss_uuid": "gone", "cur_hp": 5, "end_time": 1},
        {"bigboss_uuid": "here", "cur_hp": 5, "end_time": 9e12,
         "users": [{"user_uuid": "a", "accrue_damage": 1}, {"user_uuid": "b", "accrue_damage": 8}]}]})",
             [] { network().requestBigBossLogData(); });
    EXPECT_EQ(badge(BadgeSlot::ChapterBoss), 1);
    // Entry 0 is the boss still running, and its fighters are sorted by damage: b with 8 stands
    // before a with 1, against the order of the reply.
    EXPECT_EQ(BigBossManager::getInstance()->getBossLogData(0)->getJoinUserData(0)->m_uuid, "b");

    // 5,000,000,000 is more than a 32-bit integer holds, whose limit is 2,147,483,647, so the
    // score must stay 64 bits wide all the way.
    exchange(Command::WorldBossResult, R"({"score": 5000000000, "stage_reward": )" + goldEntry(30, 130) + "}",
             [] { network().requestWorldBossResult(7, 30); });
    EXPECT_EQ(WorldBossManager::getInstance()->getTotalScore(), 5'000'000'000);
    EXPECT_EQ(WorldBossManager::getInstance()->getAddGold(), 30);
}

TEST_F(CommandsJourney, AQuestStartPaysFromTheEnvelope) {
    // Written out as a whole reply because the two lists of resources differ by place: the one
    // beside the data leaves 99 gold and the one inside it 5. The outer one must win.
    server().arrange(Command::QuestStart,
                     {.text = R"({"cmd": 1150051, "resources": [)" + goldEntry(-1, 99) +
                              R"(], "data": {"play_key": "k", "resources": [)" + goldEntry(-95, 5) + "]}}"});
    network().requestQuestPlay(4, 6, "");
    m_player.settle();
    EXPECT_EQ(gold(), 99);
}

TEST_F(CommandsJourney, OnlyAFullChangedPartyIsSaved) {
    const auto save = [] { network().requestSaveDeck(NetworkManager::kPartySet, false); };
    CookieManager::sharedCookieManager()->SetNewBucketData(true);
    // The party has not changed, so nothing is sent, yet the mark for new data is cleared. The
    // count of requests at the end of the test proves the first part.
    save();
    EXPECT_FALSE(CookieManager::sharedCookieManager()->IsNewBucketData());

    // The change that makes the next save worth sending: the spare takes hero1's place in slot 1.
    owned().setSelectedUnitItemData(1, "spare");
    exchange(Command::SaveDeck, R"({"deck_type": 110, "main_deck_no": 2, "bucket": [["spare"],
        ["hero1", "hero2", "hero3", "hero4", "hero5", "hero6", "hero7"], []]})",
             save);
    // The request holds the party as the player chose it, with the spare in front.
    EXPECT_EQ(sent(Command::SaveDeck)["decks"][0],
              json(R"(["spare", "hero2", "hero3", "hero4", "hero5", "hero6", "hero7"])"));
    // The reply has the last word: it selects party 2, whose first hero is hero1, so the spare is
    // out of slot 1 again while party 1 holds the spare alone.
    EXPECT_EQ(model().getSelectedPartyIndex(), 2);
    EXPECT_EQ(owned().getSelectedUnitItemData(1)->m_uniqueId, "hero1");
    EXPECT_THAT(idsIn(DeckType::Party1), ElementsAre("spare"));
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::PartiesSaved));

    // Without hero4 the party has a gap, and an incomplete party is not sent even though it has
    // changed.
    owned().remove("hero4");
    network().requestSaveDeck(NetworkManager::kPartySet, true);
    m_player.settle();
    // Three saves were asked for and one was sent: the unchanged party and the incomplete one
    // stayed at home.
    EXPECT_EQ(server().requests(Command::SaveDeck).size(), 1);
}

TEST_F(CommandsJourney, ASoldHeroLeavesThePartiesAndTheInventory) {
    // Puts the spare into a party first, so that the sale has a place to remove it from.
    ReplySteps::refillDeck(DeckType::Party2, json(R"(["spare"])"));
    exchange(Command::ShopSell,
             R"({"sell_items": [{"unique_id": "spare", "template_id": 110000001}], "gainGold": )" + goldEntry(40, 140) +
                 R"(, "inven": [{"template_id": 110000002, "type": 1, "unique_id": "hero2", "level": 1}]})",
             [] { network().requestSellItem(json(R"({"unique_id": ["spare"]})")); });
    EXPECT_THAT(idsIn(DeckType::Party2), IsEmpty());
    // The inventory in the reply replaces the old one instead of adding to it: it names hero2
    // alone, so one slot is in use.
    EXPECT_EQ(owned().getUsingUnitSlotCount(), 1);
    // The order matters: the screens hear that the owned things were reset before they hear of the
    // sale.
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::OwnedThingsReset, RefreshCode::Sold));
    // The sale reports the gain of 40, not the new total of 140.
    EXPECT_EQ(screen().lastData.m_intValue, 40);
}

TEST_F(CommandsJourney, APromotedHeroTakesTheOldOnesPlaceInTheParties) {
    // The party holds both the hero to be promoted and the material, so the reply has to replace
    // the one and remove the other.
    ReplySteps::refillDeck(DeckType::Party2, json(R"(["spare", "hero2"])"));
    auto promotion = std::make_unique<UnitPromotionSet>();
    promotion->unitId = "spare";
    promotion->materialIds = {"hero2"};
    // The screens take ownership of the choice, and the reply's handling depends on it.
    unitScreens().SetUnitPromotionSet(std::move(promotion));

    const std::string promoted = R"({"template_id": 110000001, "type": 1, "class": 1, "unique_id": "promoted",
        "level": 1, "exp": 0, "enchant_level": 0, "enchant_point": 0, "transcendence_level": 0, "item": []})";
    exchange(
        Command::UnitUpgrade,
        fmt::format(R"({{"upgrade": {0}, "inven": [{0}], "bucket": ["promoted"], "resources": [], "deck_arena": []}})",
                    promoted),
        [] {
            // The empty id stands for a material place left free and must not reach the server.
            network().requestUnitPromotion("spare", {"", "hero2"});
        });
    EXPECT_EQ(sent(Command::UnitUpgrade)["materials"], json(R"(["hero2"])"));
    EXPECT_THAT(idsIn(DeckType::Party2), ElementsAre("promoted"));
    // The screen's main hero follows the promotion, since the old id no longer names a hero.
    EXPECT_EQ(unitScreens().GetMainUniqueId(), "promoted");
    EXPECT_THAT(screen().codes, Contains(RefreshCode::UnitPromoted));
}

// Without its data an enchant is refused: the materials that the server may still hold stay in their party.
TEST_F(CommandsJourney, EnchantMaterialsLeaveThePartiesOnlyWithTheEnchantedHero) {
    expectInLog("lacks");
    ReplySteps::refillDeck(DeckType::Party2, json(R"(["spare", "hero2"])"));
    auto enchant = std::make_unique<UnitEnchantSet>();
    enchant->unitId = "hero1";
    enchant->materialIds = {"spare"};
    unitScreens().SetUnitEnchantSet(std::move(enchant));
    // The choice survives this refusal: the second request below works from the same set.
    exchange(Command::UnitEnchant, "null", [] { network().requestUnitEnchant(); });
    EXPECT_THAT(idsIn(DeckType::Party2), ElementsAre("spare", "hero2"));
    EXPECT_THAT(screen().codes, IsEmpty());

    exchange(
        Command::UnitEnchant,
        R"({"result": true, "resources": [], "item": {"template_id": 110000001, "type": 1, "class": 1, "unique_id": "hero1", "level": 1,
                 "exp": 0, "enchant_level": 1, "enchant_point": 0, "transcendence_level": 0, "item": []}})",
        [] { network().requestUnitEnchant(); });
    // With the enchanted hero in the reply, the spare is used up and leaves the party, while
    // hero2, which was no material, stays.
    EXPECT_THAT(idsIn(DeckType::Party2), ElementsAre("hero2"));
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::UnitEnchanted));

    // A reply that comes after the screen has let go of its choice tells nobody.
    unitScreens().SetUnitEnchantSet(nullptr);
    exchange(
        Command::UnitEnchant,
        R"({"result": true, "resources": [], "item": {"template_id": 110000001, "type": 1, "class": 1, "unique_id": "hero1", "level": 1,
                 "exp": 0, "enchant_level": 1, "enchant_point": 0, "transcendence_level": 0, "item": []}})",
        [] { network().requestServer(network().makePacket(Command::UnitEnchant, Json::objectValue), true); });
    EXPECT_THAT(screen().codes, IsEmpty());
}

TEST_F(CommandsJourney, ASummonedHeroIsOwnedAndPaidFor) {
    // Set by hand to stand for a screen that waits; the reply must release it, which the last
    // check shows.
    unitScreens().setNetworkUse(true);
    exchange(
        Command::ShopGacha,
        R"({"rewards": [{"template_id": 110000003, "type": 1, "class": 3, "unique_id": "new", "count": 1, "level": 1}],
                 "resources": [)" +
            goldEntry(-60, 40) + "]}",
        [] { network().requestGacha(7); });
    EXPECT_TRUE(owned().getItemDataUnit(3, "new"));
    EXPECT_EQ(gold(), 40);
    EXPECT_FALSE(unitScreens().isNetworkUse());
}

TEST_F(CommandsJourney, ACollectionIsRewardedOnce) {
    const auto claim = [] { network().requestCollectionRewardUnitSet(9); };
    // The first claim goes to the server and is paid: 5 gained, 105 in total.
    exchange(Command::CollectionRewardUnitSet, R"({"template_id": 9, "resources": [)" + goldEntry(5, 105) + "]}",
             claim);
    EXPECT_EQ(gold(), 105);
    EXPECT_THAT(screen().codes, Contains(RefreshCode::CollectionReward));

    claim();
    m_player.settle();
    // The second claim is settled without the server: the count of requests stays at 1, but the
    // screens still get a notice and do not wait in vain.
    EXPECT_EQ(server().requests(Command::CollectionRewardUnitSet).size(), 1);
    EXPECT_THAT(screen().codes, Contains(RefreshCode::CollectionRewardChecked));

    // Answered without data, it names no collection rewarded: it is refused, and the hand-out goes on with the next.
    exchange(Command::CollectionRewardMaster, "null", [] { network().requestCollectionRewardMaster(10); });
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::CollectionRewardChecked));
    EXPECT_NE(model().getCollectionState(10), 4);
}

TEST_F(CommandsJourney, AnExtensionTellsTheSlotsGained) {
    // A known size before the reply, as the message tells the difference: 55 - 50 = 5 slots.
    model().setUnitInvenSize(50);
    exchange(Command::ShopUnitInvenUnlock, R"({"inven_unit_size": 55, "inven_unit_unlock_count": 1})",
             [] { network().requestUnitInvenExtension(false); });
    EXPECT_TRUE(m_player.reads(formatText(TextId{6863}, 5)));
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::UnitInventoryExtended));
}

TEST_F(CommandsJourney, ShopRepliesReachThePopups) {
    openListeningPopup();
    // The purchase makes the game ask for the recharge shop by itself, so a second command has to
    // be expected.
    expectFollowUp(Command::ShopRechargeShopInfo);
    exchange(Command::ShopBuy1, R"({"gaintype": 2, "resources": [], "heart_count": 3, "arenapoint_count": 1})",
             [] { network().requestBuyResouce(5); });
    // ElementsAre checks the order as well. The recharge shop is told twice, although the last
    // check finds a single request for it.
    EXPECT_THAT(popup().codes, ElementsAre(RefreshCode::RechargeShopInfo, RefreshCode::RechargeShopInfo,
                                           RefreshCode::MagicShopRefreshed, RefreshCode::VipChangedForPopups,
                                           RefreshCode::DiamondsBought));
    EXPECT_EQ(server().requests(Command::ShopRechargeShopInfo).size(), 1);
}

TEST_F(CommandsJourney, ABoostStillRunningRefusesANewNameOnlyWhileItRuns) {
    constexpr int kBoostStillRunning = 89;
    ShopItemDataManager::sharedShopItemDataManager()->setSelectedFunctionItemClass(2);
    // The error and the new name come in the same reply, so the text is written out whole. What
    // the game makes of it depends on whether a boost runs.
    const auto buyName = [&](const std::string& name) {
        server().arrange(Command::ShopBuy3,
                         {.text = fmt::format(R"({{"cmd": 1140041, "error": {}, "data": {{"name": "{}"}}}})",
                                              kBoostStillRunning, name)});
        network().requestItem(5, 1, name);
        m_player.settle();
    };
    // No boost runs, so the error doesn't count and the new name is taken.
    buyName("Ragna");
    EXPECT_EQ(model().getName(), "Ragna");
    EXPECT_TRUE(m_player.sees(formatText(TextId{720000022})));
    dismissBoxes();

    // The boost now ends 90,000 after the server's present time, so it is running when the same
    // error comes.
    model().UpdateBuff(BuffData::kExpBoost, {.endTime = model().getServerTime() + 90'000});
    buyName("Sigrid");
    // The name stays as it was, and the box shows the error's text with a second line below it.
    EXPECT_EQ(model().getName(), "Ragna");
    EXPECT_TRUE(
        m_player.reads(templates().getErrorCodeTextString(kBoostStillRunning) + "\n" + formatText(TextId{8006})));
}

TEST_F(CommandsJourney, ARefusedClaimFreesTheScreenThatWaits) {
    std::vector<Command> refused;
    // The observer holds a reference to the local list, so it has to be removed before the test
    // returns.
    engine::notifications::observe(
        this, kRequestRefused, [&](const std::any& command) { refused.push_back(std::any_cast<Command>(command)); });
    unitScreens().setNetworkUse(true);
    refuse(Command::JewellerReward, kRefusal, [] { network().requestDiamondReward(); });
    EXPECT_FALSE(unitScreens().isNetworkUse());
    dismissBoxes();

    // A reply without an error can still be a refusal: a false idun_reward is announced like one,
    // and the tree's state is not asked for again.
    exchange(Command::IdunReward, R"({"idun_reward": false})", [] { network().requestIdunTreeReward(); });
    EXPECT_THAT(refused, ElementsAre(Command::JewellerReward, Command::IdunReward));
    EXPECT_THAT(server().requests(Command::IdunInfo), IsEmpty());
    engine::notifications::removeAll(this);
}

TEST_F(CommandsJourney, ReadyMissionsAreCountedAndClaimedOneAtATime) {
    loadRows(TemplateType::Mission,
             R"([{"id": 560000001, "group_id": 1, "count": 5}, {"id": 560000002, "group_id": 2, "count": 5},
                                        {"id": 560000003, "group_id": 3, "count": 5}])");
    // One case of each kind against a goal of 5: 7 is ready, 4 falls short, and 5 with a reward
    // date has been claimed already. That leaves 1 for the badge.
    exchange(Command::MissionList,
             R"({"missions": [{"mission_id": 560000001, "count": 7}, {"mission_id": 560000002, "count": 4},
        {"mission_id": 560000003, "count": 5, "reward_date": 1}]})",
             [] { network().requestMissionList(EMissionType::Daily); });
    EXPECT_EQ(badge(BadgeSlot::Mission), 1);

    // A mission that no row describes sends nothing and leaves the screens free.
    network().requestMissionReward(560000099);
    EXPECT_FALSE(unitScreens().isNetworkUse());

    // The second call comes before the first is answered and must be swallowed, or the reward
    // would be asked for twice.
    exchange(Command::MissionReward, R"({"resources": [)" + goldEntry(5, 105) + "]}", [] {
        network().requestMissionReward(560000001);
        network().requestMissionReward(560000001);
    });
    EXPECT_EQ(server().requests(Command::MissionReward).size(), 1);
    EXPECT_TRUE(m_player.sees(PopupType::Acquire));
    // The popup is given the 5 gained, not the total of 105.
    EXPECT_EQ(CookieManager::sharedCookieManager()->getLastGachaResultInfo().count, 5);

    // The screens stay held until the claim's popup has had its say; a background command that fails meanwhile
    // was never what they waited for.
    ASSERT_TRUE(unitScreens().isNetworkUse());
    for (const Command background : {Command::BadgeInfo, Command::CollectionUnitInfo}) {
        const std::size_t sentBefore = server().requests(background).size();
        // The request gets lost, so the command fails with no reply to handle.
        server().arrange(background, {.loseRequest = true});
        if (background == Command::BadgeInfo) network().requestBadgeInfo(true);
        if (background == Command::CollectionUnitInfo) network().requestCollectionInfo(CollectionKind::Units);
        m_player.settle();
        // Proves that the command did go out; otherwise the mark could have stayed for want of a
        // failure.
        EXPECT_EQ(server().requests(background).size(), sentBefore + 1) << static_cast<int>(background);
        EXPECT_TRUE(unitScreens().isNetworkUse()) << "freed by " << static_cast<int>(background);
    }
    // The screens are still held and this mission stands at 4 of 5, so the claim sends nothing,
    // neither as a mission nor as an achievement.
    network().requestMissionReward(560000002);
    m_player.settle();
    EXPECT_THAT(server().requests(Command::AchievementReward), IsEmpty());
    EXPECT_EQ(server().requests(Command::MissionReward).size(), 1);
}

TEST_F(CommandsJourney, MailAndFriendsGetTheirRepliesAsText) {
    openListeningPopup();
    exchange(Command::FriendSearch,
             R"({"search": {"uuid": "u1", "name": "Bjorn", "level": 9, "stage": 4, "lastLoginTime": 0}})",
             [] { network().requestFriendListSearch("Bjorn"); });
    // The popup gets the found friend as JSON text and not as an object, so it has to be parsed
    // again.
    EXPECT_EQ(json(popup().lastData.m_stringValue)["search"]["name"], "Bjorn");

    std::vector<bool> delivered;
    engine::notifications::observe(this, kResponseMailReward,
                                   [&](const std::any& text) { delivered.push_back(text.has_value()); });
    // The two codes are treated differently although their data is the same: with 52 the text is
    // still delivered, with the plain refusal the notification comes without it.
    for (const int code : {52, kRefusal}) {
        server().arrange(Command::MailReward,
                         {.text = fmt::format(
                              R"({{"cmd": 1050021, "error": {}, "data": {{"resources": [], "rewards": []}}}})", code)});
        network().requestMailReward(json(R"({"list": [1]})"));
        m_player.settle();
    }
    EXPECT_THAT(delivered, ElementsAre(true, false));
    engine::notifications::removeAll(this);
}

TEST_F(CommandsJourney, APlayerWithoutAGuildIsOfferedSome) {
    GuildDataManager* guilds = GuildDataManager::sharedGuildDataManager();
    // Arranged before the player's own guild is asked for: its empty id makes the game request
    // recommendations at once.
    server().answerWith(Command::GuildRecommend, R"({"list": [{"guild_uuid": "g1", "guild_name": "Ravens"}, null,
                                                                 {"guild_uuid": "g2", "guild_name": "Crows"}]})");
    exchange(Command::GuildMyInfo, R"({"guild_uuid": "", "guild_point": 0})", [] { network().requestGuildMyInfo(); });
    m_player.waitFor(PopupType::Guild);
    // Of the three places one is null and is left out, so two guilds remain.
    EXPECT_EQ(guilds->getGuildDataCount(), 2);

    exchange(Command::GuildList, R"({"list": [{"guild_uuid": "g1", "guild_name": "Ravens", "rank": 7}]})",
             [] { network().requestGuildList(1, false); });
    // Looked up by id; the reply's rank becomes the total rank.
    EXPECT_EQ(guilds->getGuildData("g1")->m_totalRank, 7);
    exchange(Command::GuildDestroy, R"({"destroy": false, "members": 3})", [] { network().requestGuildDestroy("g1"); });
    // A guild that still has members is not dissolved, and the message tells how many there are.
    EXPECT_TRUE(m_player.reads("3 members"));
}

TEST_F(CommandsJourney, ChatLinesAndNoticesAreFiled) {
    openListeningPopup();
    // The lines are chosen to be sorted out: one for the guild with an item, one notice for
    // everyone, one for another system, and one of a type that needs an interval but has none.
    exchange(Command::ChatRead, R"({"global_chat_channel": 1, "globalDatas": [],
        "guildDatas": [{"type": 2, "text": "a line too long to preview", "time": 5, "item": {"id": 7, "from": 1},
            "user_name": "Sigrid", "user_uuid": "u1"}],
        "noticeDatas": [{"os": "all", "type": 3, "text": "for all"}, {"os": "other", "type": 3, "text": "not for us"},
                        {"os": "all", "type": 14, "text": "without an interval", "idx": 1}]})",
             [] { network().requestChatList(); });
    const ChatManager* chat = ChatManager::sharedChatManager();
    EXPECT_THAT(chat->getChatList(EChatType::Guild), ElementsAre(testing::Field(&ChatSet::m_itemId, 7)));
    // Of the three notices just the first is filed: the second is for another system and the third
    // lacks its interval.
    EXPECT_THAT(chat->getChatList(EChatType::All), ElementsAre(testing::Field(&ChatSet::m_text, "for all")));
    EXPECT_THAT(popup().codes, Contains(RefreshCode::ChatList));
}

}  // namespace
