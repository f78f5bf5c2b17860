// Replies of a hero's or a war machine's growth whose records come with a level below their least, of another hero,
// or without what the record is stored with: each is a refusal that the player hears of, and the hero or the war
// machine keeps what it held.
#include <fmt/format.h>

#include <json/writer.h>

#include <algorithm>
#include <functional>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "server/model/Inventory.h"
#include "support/Growth.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/SceneManager.h"

namespace {

using refusals::closeTheBoxWithBack;

using UnitMembersJourney = Journey;

using growth::kBallista;
using growth::kWarrior;
using growth::team;
using growth::thingOf;

constexpr int kWarrior3 = 110101013;
constexpr int kWarrior4 = 110101014;

constexpr TextId kFeed{6958};

constexpr const char* kLacks = "lacks";

/// The data with an empty list of what was paid, as a reply that cost nothing has it, unless it says one.
std::string priced(const std::string& data) {
    Json::Value value = UtilJson::parse(data).value_or(Json::Value{});
    if (!value.isMember("resources")) value["resources"] = Json::arrayValue;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

/// How many heroes and war machines the player holds.
std::size_t heldCount() {
    const ItemDataManager& owned = *ItemDataManager::sharedItemDataManager();
    return owned.getHeroItemDataList().size() + owned.getTankItemDataList().size();
}

}  // namespace

// A war machine's record of a level below one once showed a badge of that level and stored the war machine at it; a
// record of another thing's unique id took that thing's place.
TEST_F(UnitMembersJourney, AWarMachineLevelUpWhoseRecordIsSpoiltLeavesTheWarMachineAsItWas) {
    std::string ballista;
    std::string warrior;
    const Player player = logIn({.level = 10, .gold = 1'000'000, .more = [&](server::World&, server::Account& account) {
                                     thingOf(account, kBallista)->level = 4;
                                     ballista = thingOf(account, kBallista)->uniqueId;
                                     if (const server::Thing* hero = thingOf(account, kWarrior))
                                         warrior = hero->uniqueId;
                                 }});
    ASSERT_FALSE(warrior.empty());
    expectInLog(kLacks);
    team().selectTankTemplateID(kBallista);
    player.goTo(SceneType::TeamSettingTank);

    const auto record = [&](const std::string& uniqueId, const std::string& level, const char* skills = "[1, 1, 1]") {
        return fmt::format(R"({{"item": {{"unique_id": "{}", "template_id": {}, "type": 2, "level": {},
                                          "skill_level": {}}}}})",
                           uniqueId, kBallista, level, skills);
    };
    const std::string cases[] = {
        record(ballista, "0"),         record(ballista, "-5"), record(ballista, "null"),
        record(ballista, "5", "null"), record(warrior, "5"),   record("", "5"),
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(data);
        server().answerWith(Command::LevelUp, priced(data));
        growth::upgradeTankRefused(player, 4);
        const auto hero = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(warrior);
        ASSERT_TRUE(hero) << "the warrior is still held";
        EXPECT_EQ(hero->m_templateId, kWarrior);
    }
    growth::upgradeTankForReal(player, 4);
}

// A feeding whose hero's level is below one, or whose experience is below zero, once played the gauge to it; one
// without the inventory, or with an empty one, played a level-up that the hero then did not hold, or left the player
// holding nothing at all.
TEST_F(UnitMembersJourney, AFeedingWhoseGrowthOrInventoryIsSpoiltLevelsNothingUp) {
    const Player player = logIn({.gold = 1000, .things = {growth::kAle}});
    expectInLog(kLacks);
    growth::openFeeding(player);
    const std::size_t held = heldCount();

    for (const char* data : {
             R"({"unit": {"level": 0, "exp": 50}, "inven": [{"unique_id": "x", "template_id": 120101001}]})",
             R"({"unit": {"level": 2, "exp": -50}, "inven": [{"unique_id": "x", "template_id": 120101001}]})",
             R"({"unit": {"level": 2, "exp": 50}})",
             R"({"unit": {"level": 2, "exp": 50}, "inven": []})",
             R"({"unit": {"level": 2, "exp": 50}, "inven": {"0": 1}})",
         }) {
        SCOPED_TRACE(data);
        server().answerWith(Command::UseExpItem, priced(data));
        player.tap(kFeed);
        player.waitFor(PopupType::Message);
        closeTheBoxWithBack(player);
        growth::expectNothingFed(player);
        EXPECT_EQ(heldCount(), held);
    }
    growth::feedForReal(player);
}

// A promotion whose party is of another kind or empty once left the player with no war machine chosen; one without
// the inventory, or without the promoted hero in it, took the hero out of its parties with none in its place; an
// empty inventory left the player holding nothing; a promoted hero without its levels was stored at level 0.
TEST_F(UnitMembersJourney, APromotionWhosePartyInventoryOrHeroIsSpoiltKeepsTheHeroInItsParty) {
    std::string main;
    std::string material;
    std::string tank;
    const Player player = logIn({.gold = 100'000, .more = [&](server::World& world, server::Account& account) {
                                     main = growth::grantGrown(world, account, kWarrior3);
                                     server::Inventory(world, account).grant(kWarrior3);
                                     material = account.things.back().uniqueId;
                                     account.parties[0][0] = main;
                                     tank = thingOf(account, kBallista)->uniqueId;
                                 }});
    expectInLog(kLacks);
    ItemDataManager& owned = *ItemDataManager::sharedItemDataManager();
    DeckManager& decks = *DeckManager::sharedDeckManager();
    ASSERT_TRUE(decks.IsUseUnit(DeckManager::partyDeck(1), main));
    ASSERT_TRUE(owned.getSelectedTankItemData());

    const std::string hero = R"({"unique_id": "promoted", "template_id": 110101014, "type": 1, "class": 1,
        "level": 1, "exp": 0, "enchant_level": 0, "enchant_point": 0, "transcendence_level": 0, "item": []})";
    const std::string machine =
        fmt::format(R"({{"unique_id": "{}", "template_id": {}, "type": 2, "level": 1, "skill_level": [1, 1, 1]}})",
                    tank, kBallista);
    const std::string inventory = fmt::format("[{}, {}]", hero, machine);
    const auto reply = [&](const std::string& upgrade, const std::string& inven, const std::string& bucket) {
        std::string data = R"({"upgrade": )" + upgrade;
        if (!inven.empty()) data += R"(, "inven": )" + inven;
        if (!bucket.empty()) data += R"(, "bucket": )" + bucket;
        return data + R"(, "deck_arena": []})";
    };
    const std::string bucket = fmt::format(R"(["{}", "promoted"])", tank);
    const std::string cases[] = {
        reply(hero, inventory, R"("spoilt")"),
        reply(hero, inventory, "[]"),
        reply(hero, "", bucket),
        reply(hero, "[]", bucket),
        reply(hero, fmt::format("[{}]", machine), bucket),
        reply(R"({"unique_id": "promoted", "template_id": 110101014, "item": []})", inventory, bucket),
        fmt::format(R"({{"upgrade": {}, "inven": {}, "bucket": {}}})", hero, inventory, bucket),
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(data);
        auto promotion = std::make_unique<UnitPromotionSet>();
        promotion->unitId = main;
        promotion->materialIds = {material};
        team().SetUnitPromotionSet(std::move(promotion));
        server().answerWith(Command::UnitUpgrade, priced(data));
        NetworkManager::sharedNetworkManager()->requestUnitPromotion(main, {material});
        player.waitFor(PopupType::Message);
        closeTheBoxWithBack(player);
        EXPECT_TRUE(decks.IsUseUnit(DeckManager::partyDeck(1), main));
        EXPECT_TRUE(owned.find<ItemDataUnit>(main));
        EXPECT_FALSE(owned.find<ItemDataUnit>("promoted"));
        EXPECT_TRUE(owned.getSelectedTankItemData());
        EXPECT_NE(team().GetMainUniqueId(), "promoted");
    }
}

namespace {

constexpr int kChampion = 110101016;

/// A hero's record as the server hands it over, with one member changed.
std::string heroRecord(const std::string& uniqueId, const char* key = nullptr, Json::Value value = {}) {
    Json::Value record;
    record["unique_id"] = uniqueId;
    record["template_id"] = kChampion;
    record["type"] = 1;
    record["class"] = 1;
    record["level"] = 30;
    record["exp"] = 0;
    record["enchant_level"] = 5;
    record["enchant_point"] = 0;
    record["transcendence_level"] = 1;
    record["item"] = Json::arrayValue;
    if (key) record[key] = std::move(value);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, record);
}

}  // namespace

// Each reply below once went through as though it said what the player then held: a transcendence or an enchant whose
// record names the twin or a level below zero, in whose place the hero vanished or was stored at it; pieces combined
// without their count, which took them all away, or without the hero made; towers upgraded into none, which left the
// castle unmanned; a skill, a numen or a charge whose inventory is empty or whose price is missing.
TEST_F(UnitMembersJourney, AGrowthReplyWhoseMembersAreSpoiltIsRefusedAndTheHeroesStay) {
    std::string main;
    std::string twin;
    std::string tank;
    const Player player =
        logIn({.level = 20, .gold = 100'000, .more = [&](server::World& world, server::Account& account) {
                   main = growth::grantGrown(world, account, kChampion);
                   server::Inventory(world, account).grant(kChampion);
                   twin = account.things.back().uniqueId;
                   tank = thingOf(account, kBallista)->uniqueId;
               }});
    expectInLog(kLacks);
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    const auto transcend = [&] {
        team().SetUnitTranscendenceSet(std::make_unique<UnitTranscendenceSet>(UnitTranscendenceSet{main, twin}));
        network.requestUnitTranscendence(main, twin);
    };
    const auto enchant = [&] {
        team().SetUnitEnchantSet(std::make_unique<UnitEnchantSet>(UnitEnchantSet{main, {twin}}));
        network.requestUnitEnchant();
    };
    const auto combine = [&] { network.requestCharacterCombine("1"); };
    const auto tower = [&] { network.requestTowerUpgrade(131201001); };
    const std::string pieces = R"({"unique_id": "pieces", "template_id": 161008013, "type": 4, "class": 8)";
    const std::string made = R"("rewards": [)" + heroRecord("made") + "]";

    struct Case {
        Command command;
        std::function<void()> send;
        std::string data;
        bool boxed = true;  // What a battle sends is refused without a box.
        bool paid = true;   // Whether the data is given its list of what was paid.
    };
    const Case cases[] = {
        {Command::UnitTranscendence, transcend, R"({"item": )" + heroRecord(twin) + "}"},
        {Command::UnitTranscendence, transcend, R"({"item": )" + heroRecord(main, "transcendence_level", -1) + "}"},
        {Command::UnitTranscendence, transcend, R"({"item": )" + heroRecord(main, "item", "none") + "}"},
        {Command::UnitEnchant, enchant, R"({"result": true, "item": )" + heroRecord(twin) + "}"},
        {Command::UnitEnchant, enchant,
         R"({"result": true, "item": )" + heroRecord(main, "enchant_level", "six") + "}"},
        {Command::UnitEnchant, enchant, R"({"result": false, "item": )" + heroRecord(main, "level", 0) + "}"},
        {Command::UnitEnchant, enchant, R"({"result": 2, "item": )" + heroRecord(main) + "}"},
        {Command::UnitTranscendence, transcend, R"({"item": )" + heroRecord(main) + "}", true, false},
        {Command::SoulstoneMake, combine, R"({"soulstone": )" + pieces + "}, " + made + "}"},
        {Command::SoulstoneMake, combine, R"({"soulstone": )" + pieces + R"(, "count": -3}, )" + made + "}"},
        {Command::SoulstoneMake, combine, R"({"soulstone": )" + pieces + R"(, "count": 2}})"},
        {Command::WarfareTowerUpgrade, tower, R"({"defense_unit_data": []})"},
        {Command::WarfareTowerUpgrade, tower, R"({"defense_unit_data": [{"tower_id": 131201002, "level": 2}]})"},
        {Command::WarfareTowerUpgrade, tower,
         R"({"defense_unit_data": [{"tower_id": "spoilt", "level": 0, "units": []}]})"},
        {Command::TankSkillLevelUp, [&] { network.requestTankSkillLevelUp(tank, 1); }, R"({"inven": []})"},
        {Command::CallNumen, [&] { network.requestCallNumen(300000001); }, R"({"inven": []})", false},
        {Command::ChargeMana, [&] { network.requestChargeMana(); }, R"({"resources": []})", false},
    };
    const std::size_t held = heldCount();
    int refusals = 0;
    const int listener = 0;
    onRefusal(&listener, {Command::CallNumen, Command::ChargeMana}, [&] { ++refusals; });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.data);
        server().answerWith(row.command, row.paid ? priced(row.data) : row.data);
        row.send();
        if (row.boxed) {
            player.waitFor(PopupType::Message);
            closeTheBoxWithBack(player);
        } else {
            const int before = refusals;
            player.settle();
            EXPECT_EQ(refusals, before + 1) << "the refusal is heard";
        }
        EXPECT_FALSE(team().isNetworkUse());
        EXPECT_EQ(heldCount(), held);
        const auto hero = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(main);
        ASSERT_TRUE(hero) << "the hero is still held";
        EXPECT_EQ(hero->m_level, 30);
        EXPECT_EQ(hero->m_strengthenLevel, 5);
        EXPECT_EQ(hero->m_transcendenceLevel, 0);
        EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(twin));
        EXPECT_FALSE(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>("made"));
    }
}
