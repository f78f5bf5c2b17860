// Replies of the guild raid lobby that come without their data, with a member of another kind, refused or lost: the
// lobby says what failed, draws nothing from what the reply did not say, and is left usable.
#include <functional>
#include <string>

#include "data/decks/DeckManager.h"
#include "data/items/ItemData.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "net/NetworkManager.h"
#include "server/families/Guild.h"
#include "social/guild/SceneGuildRaid.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/GuildBossTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

using RaidRepliesJourney = Journey;

constexpr int kWarrior = 110101011;
constexpr TextId kRaid{52640};
constexpr TextId kDeckStart{62107};
constexpr TextId kListTitle{52657};
constexpr TextId kRecharge{52663};
constexpr TextId kReset{52666};
constexpr TextId kGuildPointsCaption{52636};

const Picture kRaidButton{"guildraid_btn_bossicon.png"};
const Picture kLogButton{"guildraid_btn_rankinglist_normal.png"};
const Picture kBack{"b_header_back_normal.png"};
const Picture kRespawnButton{"b_small_124px_dia_normal.png"};

/// The points that raise a guild to level 2, whose second raid slot is open.
constexpr int kSecondLevelPoints = 5000;

/// The logged line of a handler whose reply lacks what it needs.
constexpr const char* kLacks = "lacks";

const Seed kRaider = starts::raider();

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

GameDataManager& gameData() {
    return *GameDataManager::sharedGameDataManager();
}

SceneGuildRaid& lobby() {
    return *dynamic_cast<SceneGuildRaid*>(SceneManager::sharedSceneManager()->getCurrentScene());
}

/// The player's own guild, with that many points on the server, and the player's member record.
void foundGuild(const Player& player, Backstage& server, int points = 0) {
    starts::foundGuild(player, [&](const std::string& id) {
        server.edit([&](server::World& world, server::Account&) {
            Json::Value guild = server::loadGuild(world, id);
            guild["points"] = points;
            server::saveGuild(world, guild);
        });
    });
}

/// Through the raid button of the guild window, up to the lobby's first request.
void walkIntoRaid(const Player& player) {
    if (!PopupManager::sharedPopupManager()->isOpenPopup(PopupType::Guild)) {
        SceneManager::sharedSceneManager()->getCurrentScene()->onSideGuild();
        player.waitFor(PopupType::Guild);
    }
    player.tap(kRaidButton);
    player.waitFor(SceneType::GuildRaid);
}

void enterRaid(const Player& player) {
    walkIntoRaid(player);
    player.waitUntil([] { return !lobby().isListRequested(); }, "the boss list");
    player.settle();
}

/// The box of a refusal, closed; the lobby under it is the one that waited.
void closeTheFailure(const Player& player) {
    player.waitUntil([&] { return !player.popups().empty(); }, "the failure box");
    player.settle();
    ASSERT_EQ(player.popups().size(), 1u) << player.describeScreen();
    player.pressBack();
    player.settle();
    ASSERT_TRUE(player.popups().empty()) << player.describeScreen();
}

/// A refusal of each kind, arranged for the next request of the command.
struct Spoilt {
    const char* what;
    std::function<void(Backstage&, Command)> arrange;
};

std::function<void(Backstage&, Command)> answering(std::string data) {
    return [data = std::move(data)](Backstage& server, Command command) { server.answerWith(command, data); };
}

const std::function<void(Backstage&, Command)> kRefused = [](Backstage& server, Command command) {
    server.arrange(command, {.error = server::Error::Internal});
};

void putInDeck(int templateId) {
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(unitClass)) {
            if (unit->m_templateId != templateId) continue;
            DeckManager::sharedDeckManager()->AddUnitToDeck(
                DeckType::SiegeAttack,
                UnitDeckData::of(unit->m_uniqueId,
                                 *TemplateManager::sharedTemplateManager()->findCharacterTemplate(templateId)));
            DeckManager::sharedDeckManager()->SaveDeckData();
            return;
        }
    }
}

}  // namespace

// A refused first list once left the lobby dimmed for good: nothing asked again until the player went out and back.
TEST_F(RaidRepliesJourney, ARefusedFirstListIsAskedForAgainOnceItsBoxIsClosed) {
    const Spoilt cases[] = {
        {"no data", answering("null")},
        {"bosses of another kind",
         answering(R"({"remain_count": 3, "recharge_count": 0, "guild_boss_list": "spoilt", "reset_time": 0})")},
        {"no reset time", answering(R"({"remain_count": 3, "recharge_count": 0, "guild_boss_list": []})")},
        {"plays of another kind",
         answering(R"({"remain_count": {}, "recharge_count": 0, "guild_boss_list": [], "reset_time": 0})")},
        {"an error", kRefused},
    };
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server());
    for (const Spoilt& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        const std::size_t lists = server().requests(Command::GuildRaidList).size();
        spoilt.arrange(server(), Command::GuildRaidList);
        walkIntoRaid(player);
        player.waitUntil([&] { return !player.popups().empty(); }, "the failure box");
        // However long the box stands, no second one is asked for under it.
        player.wait(15);
        EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 1);
        EXPECT_FALSE(player.sees(kListTitle));
        closeTheFailure(player);
        player.waitUntil([&] { return server().requests(Command::GuildRaidList).size() == lists + 2; },
                         "the list asked for again");
        player.settle();
        EXPECT_FALSE(lobby().isListRequested());
        EXPECT_TRUE(player.sees(kListTitle));
        EXPECT_TRUE(player.sees(kRaid));
        player.tap(kBack);
        player.waitFor(PopupType::Guild);
    }
}

// The lobby is no dead end meanwhile: its way back takes the player out before the next try.
TEST_F(RaidRepliesJourney, TheLobbyOfARefusedListLetsThePlayerLeave) {
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server());
    server().answerWith(Command::GuildRaidList, "null");
    walkIntoRaid(player);
    closeTheFailure(player);
    player.tap(kBack);
    player.waitFor(PopupType::Guild);
    EXPECT_EQ(server().requests(Command::GuildRaidList).size(), 1u);
}

// The countdown's list after the reset, refused, once left the lobby without a list for the rest of its visit.
TEST_F(RaidRepliesJourney, ARefusedListAfterTheResetIsAskedForAgainTenSecondsLater) {
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server());
    enterRaid(player);
    for (const Spoilt& spoilt : {Spoilt{"no data", answering("null")}, Spoilt{"an error", kRefused}}) {
        SCOPED_TRACE(spoilt.what);
        const std::size_t lists = server().requests(Command::GuildRaidList).size();
        spoilt.arrange(server(), Command::GuildRaidList);
        guilds().SetGuildraidResetTime(gameData().getServerTime() - 1);
        player.wait(0.1f);
        closeTheFailure(player);
        EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 1);
        player.wait(5);
        EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 1) << "no storm of requests";
        player.wait(6);
        player.settle();
        EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 2);
        EXPECT_FALSE(lobby().isListRequested());
        EXPECT_TRUE(player.popups().empty());
        // The server's own reset time stands again, and the countdown waits for it.
        guilds().SetGuildraidResetTime(gameData().getServerTime() + 60'000);
    }
    // A lost list and its retry end in the list.
    server().arrange(Command::GuildRaidList, {.loseRequest = true});
    guilds().SetGuildraidResetTime(gameData().getServerTime() - 1);
    player.waitFor("Cancel");
    player.tap("OK");
    player.settle();
    EXPECT_FALSE(lobby().isListRequested());
    EXPECT_TRUE(player.popups().empty());
}

// A refused log opens no panel and leaves the rewards to their taps; one refused for another boss closes the panel
// that showed the last boss's players, which once stayed up under the new boss.
TEST_F(RaidRepliesJourney, ARefusedBattleLogShowsNoPanelAndNoOtherBosssPlayers) {
    const Spoilt cases[] = {
        {"no data", answering("null")},
        {"a log of another kind", answering(R"({"battle_log": {}})")},
        {"an error", kRefused},
    };
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server(), kSecondLevelPoints);
    enterRaid(player);
    ASSERT_EQ(guilds().getMyGuildLevel(), 2);
    for (const Spoilt& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        spoilt.arrange(server(), Command::GuildRaidLog);
        player.tap(kLogButton);
        closeTheFailure(player);
        EXPECT_FALSE(lobby().isLogShown());
        player.tap(player.reach(kGuildPointsCaption) + engine::Vec2{0, -23});
        player.waitFor(PopupType::ItemInfo);
        player.pressBack();
        player.settle();

        player.tap(kLogButton);
        player.waitUntil([] { return lobby().isLogShown(); }, "the first boss's log");
        const int other = lobby().getSelectedSlot() == 1 ? 2 : 1;
        spoilt.arrange(server(), Command::GuildRaidLog);
        player.tap(Target(Picture{"guildraid_list_boss_bg.png"}).nth(other - 1));
        closeTheFailure(player);
        EXPECT_EQ(lobby().getSelectedSlot(), other);
        EXPECT_FALSE(lobby().isLogShown());
        EXPECT_FALSE(player.sees(Picture{"guildraid_ranking_bg.png"}));
    }
}

// A start or a recharge that was refused leaves the lobby as it stood, ready for another try.
TEST_F(RaidRepliesJourney, ARefusedStartBringsNoBattleAndReadsTheListAgain) {
    const Spoilt cases[] = {
        {"no data", answering("null")},
        {"no full HP", answering(R"({"cur_hp": 500, "resources": []})")},
        {"HP of another kind", answering(R"({"cur_hp": "all", "max_hp": 500})")},
        {"HP below zero", answering(R"({"cur_hp": -5, "max_hp": 500, "resources": []})")},
        {"an error", kRefused},
    };
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    gameData().setPrologue(false);
    foundGuild(player, server());
    enterRaid(player);
    putInDeck(kWarrior);
    for (const Spoilt& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        const std::size_t lists = server().requests(Command::GuildRaidList).size();
        spoilt.arrange(server(), Command::GuildRaidStart);
        player.tap(kRaid);
        player.waitFor(PopupType::SiegeDeck);
        player.tap(kDeckStart);
        closeTheFailure(player);
        EXPECT_EQ(player.scene(), SceneType::GuildRaid);
        EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 1);
        EXPECT_TRUE(player.sees(kRaid));
    }
    player.tap(kRaid);
    player.waitFor(PopupType::SiegeDeck);
    player.tap(kDeckStart);
    player.waitFor(SceneType::Game, 60);
}

TEST_F(RaidRepliesJourney, ARefusedRechargeKeepsThePlaysAndItsBoxForAnotherTry) {
    const Spoilt cases[] = {
        {"no data", answering("null")},
        {"counts of another kind", answering(R"({"remain_count": "five", "recharge_count": 1, "resources": []})")},
        {"an error", kRefused},
    };
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server());
    // The day's plays are spent, as the server says, and its reset is far.
    server().answerWith(Command::GuildRaidList, R"({"remain_count": 0, "recharge_count": 0, "guild_boss_list": [],
                                                    "reset_time": 0})");
    guilds().SetGuildraidResetTime(gameData().getServerTime() + 600'000);
    enterRaid(player);
    const int recharges = gameData().GetGuildRaidReChargeCount();
    player.tap(kRecharge);
    player.waitFor(PopupType::ResetGuildRaidCount);
    for (const Spoilt& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        spoilt.arrange(server(), Command::GuildRaidRechargeCount);
        player.tap(kReset);
        player.waitFor(PopupType::Message);
        player.pressBack();
        player.settle();
        EXPECT_EQ(player.popups(), std::vector{PopupType::ResetGuildRaidCount});
        EXPECT_EQ(gameData().GetGuildRaidRemainCount(), 0);
        EXPECT_EQ(gameData().GetGuildRaidReChargeCount(), recharges);
    }
    player.tap(kReset);
    player.waitUntil([] { return gameData().GetGuildRaidRemainCount() > 0; }, "the recharged plays");
    player.settle();
    EXPECT_TRUE(player.popups().empty());
    EXPECT_FALSE(player.sees(kRecharge));
}

// A respawn answered without the price it took says so, and the list that follows shows the boss as the server has it.
TEST_F(RaidRepliesJourney, ARespawnWithoutItsPriceIsToldOfAndReadsTheListAgain) {
    const Player player = logIn(kRaider);
    expectInLog(kLacks);
    foundGuild(player, server());
    const GuildBossTemplate* first = TemplateManager::sharedTemplateManager()->getBaseGuildBossTemplate(1);
    ASSERT_NE(first, nullptr);
    server().answerWith(Command::GuildRaidList, R"({"remain_count": 3, "recharge_count": 0, "reset_time": 4102444800000,
        "guild_boss_list": [{"template_id": )" + std::to_string(first->id) +
                                                    R"(, "boss_uuid": "beaten", "cur_hp": 0, "max_hp": 500}]})");
    enterRaid(player);
    const int diamonds = ResourceManager::getInstance()->GetResource(ResourceType::Diamond);
    const std::size_t lists = server().requests(Command::GuildRaidList).size();
    server().answerWith(Command::GuildRaidRespawn, R"({"alarms": []})");
    player.tap(kRespawnButton);
    closeTheFailure(player);
    player.settle();
    EXPECT_EQ(server().requests(Command::GuildRaidList).size(), lists + 1);
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), diamonds);
    EXPECT_EQ(guilds().getMyGuildData()->getRaidBoss(1)->m_state, RaidBossState::Alive) << "the server's own boss";
}
