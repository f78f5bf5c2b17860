// Members of replies that the game's data is built from, missing or of another kind: the wallet, the progress and the
// inventories' sizes of a game data. Each is read as missing, and what the player holds stays, rather than 0 written
// over it.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "foundation/CookieManager.h"
#include "support/CommandsJourney.h"

namespace {

class LeftoverMembersJourney : public CommandsJourney {};

/// The members that every game data carries, with the values that this one holds.
const std::vector<std::pair<std::string, std::string>> kGameData{
    {"name", R"("Astrid")"},
    {"level", "1"},
    {"exp", "0"},
    {"gold", "4321"},
    {"diamond", "234"},
    {"heart", "25"},
    {"heart_stime", "0"},
    {"stage", "9"},
    {"cur_stage", "8"},
    {"inven_size", "70"},
    {"inven_unlock_count", "1"},
    {"inven_unit_size", "80"},
    {"inven_unit_unlock_count", "2"},
};

/// The game data with one member left out (an empty value) or replaced, and any further members.
std::string gameDataWith(const std::string& key, const std::string& value, const std::string& further = "") {
    std::string members = further;
    for (const auto& [name, held] : kGameData) {
        if (name == key && value.empty()) continue;
        if (!members.empty()) members += ", ";
        members += fmt::format(R"("{}": {})", name, name == key ? value : held);
    }
    return "{" + members + "}";
}

// A game data without its wallet, progress or inventories' sizes, or with one of another kind, is refused: the gold,
// diamonds, hearts, stages and bags that the player holds stay, where read as 0 they would be taken away.
TEST_F(LeftoverMembersJourney, AGameDataWithoutItsWalletProgressOrBagsKeepsWhatIsHeld) {
    ResourceManager& wallet = *ResourceManager::getInstance();
    exchange(Command::GetData, gameDataWith("", ""), [] { network().requestGameData("Astrid"); });
    ASSERT_EQ(wallet.GetResource(ResourceType::Gold), 4321);
    ASSERT_EQ(model().getMaxStage(), 9);
    for (const auto& [key, held] : kGameData) {
        if (key == "name" || key == "level") continue;  // Refused already, elsewhere.
        for (const char* other : {"", R"("many")", "{}", "[]", "null"}) {
            SCOPED_TRACE(key + " as " + (*other ? other : "missing"));
            exchange(Command::GetData, gameDataWith(key, other), [] { network().requestGameData("Astrid"); });
            dismissBoxes();
            EXPECT_EQ(wallet.GetResource(ResourceType::Gold), 4321);
            EXPECT_EQ(wallet.GetResource(ResourceType::Diamond), 234);
            EXPECT_EQ(wallet.GetResource(ResourceType::Heart), 25);
            EXPECT_EQ(model().getLevel(), 1);
            EXPECT_EQ(model().getMaxStage(), 9);
            EXPECT_EQ(model().getCurStage(), 8);
            EXPECT_EQ(model().getInvenSize(), 70);
        }
    }
    // A number in a text is a number: the game data is taken.
    exchange(Command::GetData, gameDataWith("gold", R"("5000")"), [] { network().requestGameData("Astrid"); });
    EXPECT_EQ(wallet.GetResource(ResourceType::Gold), 5000);
}

// The next free summon of a game data, of another kind or below zero, keeps the moment held: read as 0 it would show
// the free summon ready.
TEST_F(LeftoverMembersJourney, AFreeSummonMomentOfAnotherKindKeepsTheOneHeld) {
    ResourceManager& wallet = *ResourceManager::getInstance();
    const auto send = [] { network().requestGameData("Astrid"); };
    exchange(Command::GetData, gameDataWith("", "", R"("free_hero_ttl": 1800000000000)"), send);
    ASSERT_EQ(wallet.GetNextGenTime(ResourceType::FreeHeroSummon), 1800000000000.0);
    for (const char* other : {"{}", "[]", R"("soon")", "true", "null", "-1"}) {
        SCOPED_TRACE(other);
        exchange(Command::GetData, gameDataWith("", "", fmt::format(R"("free_hero_ttl": {})", other)), send);
        EXPECT_EQ(wallet.GetNextGenTime(ResourceType::FreeHeroSummon), 1800000000000.0);
    }
    exchange(Command::GetData, gameDataWith("", "", R"("free_hero_ttl": "1800000600000")"), send);
    EXPECT_EQ(wallet.GetNextGenTime(ResourceType::FreeHeroSummon), 1800000600000.0);
}

// A magic shop's next refresh missing or of another kind: the VIP shop, which counts down from every reply, refuses it
// rather than refresh at once; the other shop keeps the moment held, as it does when the reply leaves it out.
TEST_F(LeftoverMembersJourney, AMagicShopRefreshMomentOfAnotherKindKeepsTheOneHeld) {
    for (const MagicShopType type : {MagicShopType::Vip, MagicShopType::Normal}) {
        MagicShop& shop = MagicShopDataManager::sharedMagicShopDataManager()->shop(type);
        const auto send = [type] { network().requestMagicShopInfo(type, false); };
        const auto reply = [type](const std::string& refreshTime) {
            return fmt::format(R"({{"shop_type": {}, "refresh_count": 0, "display": []{}}})", static_cast<int>(type),
                               refreshTime.empty() ? "" : R"(, "refresh_time": )" + refreshTime);
        };
        SCOPED_TRACE(static_cast<int>(type));
        exchange(Command::ShopMagicInfo, reply("1800000000000"), send);
        ASSERT_EQ(shop.getRefreshTime(), 1800000000000.0);
        for (const char* other : {"", "{}", "[]", R"("soon")", "null"}) {
            SCOPED_TRACE(other);
            exchange(Command::ShopMagicInfo, reply(other), send);
            dismissBoxes();
            EXPECT_EQ(shop.getRefreshTime(), 1800000000000.0);
        }
    }
}

// A goal of the adventure board without its grade, or with a count of another kind or below zero, is read as missing:
// grade 0's state, and the count held, stay as they were.
TEST_F(LeftoverMembersJourney, AnAdventureGoalWithoutItsGradeOrWithACountBelowZeroKeepsWhatIsHeld) {
    AdventureDataManager& board = *AdventureDataManager::sharedAdventureDataManager();
    const auto send = [] { network().requestAdventureInfo(); };
    exchange(Command::AdventureInfo,
             R"({"beginner_adventure_list": [{"grade": 0, "rcnt": 1}, {"grade": 1, "rcnt": 2}]})", send);
    ASSERT_NE(board.getAdventureData(1), nullptr);
    ASSERT_EQ(board.getAdventureData(0)->m_count, 1);
    for (const char* goal : {R"({"rcnt": 3, "comp_date": 1})", R"({"grade": "first", "rcnt": 3, "comp_date": 1})",
                             R"({"grade": {}, "rcnt": 3})", R"({"grade": 1, "rcnt": -4})",
                             R"({"grade": 1, "rcnt": {}})", R"({"grade": 1})"}) {
        SCOPED_TRACE(goal);
        exchange(Command::AdventureInfo, fmt::format(R"({{"beginner_adventure_list": [{}]}})", goal), send);
        EXPECT_EQ(board.getAdventureData(0)->m_count, 1);
        EXPECT_FALSE(board.getAdventureData(0)->m_complete);
        EXPECT_EQ(board.getAdventureData(1)->m_count, 2);
    }
    exchange(Command::AdventureInfo, R"({"beginner_adventure_list": [{"grade": 1, "rcnt": "5"}]})", send);
    EXPECT_EQ(board.getAdventureData(1)->m_count, 5);
}

// A finished war machine collection named by an id of another kind, or of no set, is none: it is not taken for set 0,
// whose reward the machine screen would then ask for; the ids beside it are taken.
TEST_F(LeftoverMembersJourney, ABadgeTankIdOfAnotherKindNamesNoCollection) {
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    const auto badges = [](const std::string& tanks) {
        return fmt::format(R"({{"cnt_mail": 0, "cnt_quest": 0, "cnt_mission": 0, "cnt_achievement": 0, "cnt_friend": 0,
            "cnt_guild": 0, "cnt_guild_boss": 0, "cnt_collection_unit": 0, "cnt_collection_equipment": 0,
            "cnt_bigboss": 0, "cnt_free_1000": 0, "cnt_free_2000": 0, "tanks": {}}})",
                           tanks);
    };
    const auto send = [] { network().requestBadgeInfo(true); };
    cookies.resetCompleteTankCollection();
    exchange(Command::BadgeInfo, badges(R"(["nine", {}, [], null, true, -3, 0])"), send);
    EXPECT_FALSE(cookies.HasCompleteTankCollection());
    exchange(Command::BadgeInfo, badges(R"(["nine", 9])"), send);
    ASSERT_TRUE(cookies.HasCompleteTankCollection());
    EXPECT_EQ(cookies.GetCompleteTankCollection(), 9);
    EXPECT_FALSE(cookies.HasCompleteTankCollection());
}

}  // namespace
