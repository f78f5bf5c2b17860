// Every button that spends or grants, tapped a second time: in the same frame, while its request is out, through what
// its reply sets off, and after a refusal. The server hears one request for the taps before a reply has been handled,
// and every charge is a price that was in sight at its tap.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/core/Clock.h"
#include "server/model/Inventory.h"
#include "server/model/Populace.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

using sight::iconOf;
using sight::leftmostOf;
using sight::lowestOf;

// The caption on boxes' confirming button. It has two jobs here: the refusal moment taps it to
// close the message, and several cases, such as Coupon and MagicShopRefresh, have it as the very
// button under test.
constexpr TextId kOk{610};

// The values index the kMoments array in nameOf, so their order has to match that array. A new
// moment needs its name there, a branch in tapsTwice and an entry in the Values list of the
// instantiation.
enum class Moment { SameFrame, WhileOut, DuringEffect, AfterARefusal };

/// One button whose handler sends a request that spends or grants, and the way to it.
struct Case {
    // Goes in front of the moment's name to form the test's name, so it must be unique in the list
    // and hold only what GoogleTest accepts in a parameter name: letters, digits and underscores.
    // The cases below fill this struct by position, so a new field belongs at the end.
    std::string name;
    Seed seed;
    // Left empty where the seed's own scene already shows the button, as for Forge and Altar; the
    // test checks for that before it calls. It runs before the purse and the requests are first
    // read, so what it spends or sends on the way is not counted.
    std::function<void(const Player&)> open;  // From the login to the screen that shows the button.
    Target button;
    // The only request whose count is checked. Other requests that the way or the tap sets off are
    // ignored.
    Command command;
    // Without a price the purse always reads 0 and the test ends after counting requests. In that
    // case exactly one request is also demanded during the reply's effect, where a priced button
    // may rightly charge again.
    std::optional<server::Resource> price;  // What the button's price is paid in, when it shows one.
    // Added to the point found for the target. ArenaNextOpponent gives {0, -22}, so a caption
    // found at (400, 100) would be tapped at (400, 78).
    engine::Vec2 offset{};                  // From the target to the button, where the target is a caption above it.
    /// Where the button is, when its caption also stands elsewhere: the lowest of those in sight.
    bool lowest = false;
    /// A refused request leads on all the same, and its message goes with the screen it stood on.
    bool leavesOnARefusal = false;
};

// The integrated rewards, on their tab.
void rewardTab(const Player& player, int tab) {
    // The tab is chosen on the manager before the window opens, so every tab's case can share this
    // one way in.
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(tab);
    player.open(PopupType::IntegratedReward);
    player.settle();
}

// Two gifts wait, for levels 5 and 10, both below the account's level of 20. After the first has
// been claimed there is still one left, so a second request would have something to take.
Seed withWaitingLevelGifts() {
    return {.level = 20, .stage = 10, .more = [](server::World&, server::Account& account) {
                for (const int level : {5, 10})
                    account.sections["level_rewards"].append(server::object({{"level", level}}));
            }};
}

// Replaces the shop's display outright, so the wares are known: the cases look for one by its name
// and could not rely on a random stock.
void stockTheMagicShop(server::World& world, server::Account& account) {
    Json::Value display{Json::arrayValue};
    for (const int place : {691900001, 691900011, 691900014, 691900016}) {
        Json::Value goods;
        goods["magic_id"] = place;
        goods["buy_date"] = "";
        display.append(goods);
    }
    Json::Value& shop = account.sections["magic_shops"]["1000"];
    shop["display"] = display;
    // Five hours after the server's own clock, so the stock set here does not come due for renewal
    // while the case runs.
    shop["refresh_time"] = static_cast<Json::Int64>(world.now() + 5 * server::kHour);
}

// The war machine that machineSeed and enterMachines share. No seed lists it among its things:
// machineSeed only changes one that the account already owns, and its loop would change nothing if
// there were none.
constexpr int kBallista = 120101001;

// The level goes into the lambda by value, because the seed is applied at login, long after this
// function has returned. WarMachineLevel asks for level 4 and WarMachineSkill for level 10.
Seed machineSeed(int tankLevel) {
    return {.level = 10, .gold = 1'000'000, .more = [tankLevel](server::World&, server::Account& account) {
                for (server::Thing& thing : account.things) {
                    if (thing.templateId == kBallista) thing.level = tankLevel;
                }
            }};
}

void enterMachines(const Player& player) {
    // The machine is selected before the scene is entered, since the scene is given no other word
    // of which machine to show.
    TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(kBallista);
    player.goTo(SceneType::TeamSettingTank);
}

/// Enough of everything for two of what the screen makes, so that a second request would be paid.
Seed withThings(std::vector<std::pair<int, int>> things, SceneType scene, int stage = 30) {
    return {.stage = stage,
            .gold = 100'000,
            .more =
                [things](server::World& world, server::Account& account) {
                    // Each pair is a template and a count, granted through the server's inventory.
                    // Forge, for instance, asks for {161005013, 6}, which gives six of that
                    // template. The list is captured by value, as it has to outlive the call that
                    // made the seed.
                    for (const auto& [id, count] : things) server::Inventory(world, account).grant(id, count);
                },
            .scene = scene};
}

void openTower(const Player& player) {
    DeckManager& decks = *DeckManager::sharedDeckManager();
    for (const DeckType tower : {DeckType::DefenceArrowTower, DeckType::DefenceCannonTower}) {
        // The reset comes first, so that the tower's info and its maximum cost set after it are
        // what the window finds. Both towers are prepared, whichever of them the selection below
        // stands for.
        decks.ResetDeck(tower);
        decks.SetTowerInfo(tower, tower == DeckType::DefenceArrowTower ? 131202001 : 131201001, 1);
        decks.SetMaxCost(tower, 12);
    }
    CookieManager::sharedCookieManager()->setSelectedTower(2);
    player.open(PopupType::TowerInfo);
    player.tap(TextId{8716});  // The preview, whose commit button pays.
}

// Two letters, so that after one is taken a second request would still have gold to receive. Their
// texts, "Gift 0" and "Gift 1", tell them apart, and openMailbox waits for the first.
void postGold(server::World& world, server::Account& account) {
    for (int mail = 0; mail < 2; ++mail) {
        Json::Value gold(Json::objectValue);
        gold["template_id"] = 160601001;
        gold["count"] = 500;
        gold["ment"] = fmt::format("Gift {}", mail);
        gold["sent_at"] = world.now();
        account.sections["mail"].append(gold);
    }
}

void openMailbox(const Player& player) {
    player.open(PopupType::Mailbox);
    // An open window need not have its letters yet, so the way ends only when the first letter's
    // text is in sight. Without this the receive button could be looked for in an empty list.
    player.waitFor(Target("Gift 0"));
}

// Friendship is kept on both accounts, so each one's uuid goes into the other's list. If the
// populace held nobody of this name, no friend would be added and the FriendGift case would stop
// at its wait for the name.
void withSaga(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name != "Saga") continue;
        account.sections["friends"].append(other->uuid);
        other->sections["friends"].append(account.uuid);
    }
}

using starts::chooseFirstTempleFloor;
using starts::templeSweeper;

/// The first temple's first floor, with its sweep's choices open.
void templeSweepChoices(const Player& player) {
    chooseFirstTempleFloor(player);
    player.tap(Picture{"b_circle_100px_mopup_normal.png"});
    player.wait(0.5f);
}

/// The temple's first floor played out for the day.
Seed templePlayedOut() {
    Seed seed = templeSweeper();
    // The earlier step is copied into the capture before the member is overwritten, and it runs
    // first, so the sweeper's own preparation stays and the plays are added to it. Reading
    // seed.more inside the lambda instead would refer to a local that is gone by login.
    seed.more = [more = seed.more](server::World& world, server::Account& account) {
        more(world, account);
        Json::Value& plays = account.sections["temple_plays"];
        // The plays carry the start of the server's present day, so they belong to today. The
        // count below is filed under temple 1, floor 1, the floor that chooseFirstTempleFloor
        // opens.
        plays["day"] = server::startOfDay(world.now());
        plays["1"]["1"]["play_count"] = 3;
    };
    return seed;
}

/// A stage won, its gauges passed, and its roulette's free pick made.
void toTheRoulette(const Player& player) {
    // The same stage number that both roulette cases give as their seed's stage. The battle is
    // started by a direct request and not from the map, because the start button has a case of its
    // own.
    constexpr int kStage = 7;
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // The stage is set up on the client before the start is requested, since no stage window was
    // opened that could have done it.
    StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage));
    ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    GameManager& game = *GameManager::sharedGameManager();
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    // Ends the battle as won without playing it. It has to wait for play to begin, which is why
    // isPlaying is polled just above.
    game.gameOver(true);
    player.settle();
    player.skipDialogues();
    const Picture gauges{"result_user_xp_bg.png"};
    player.waitFor(gauges);
    player.wait(0.8f);
    // The gauges are tapped twice to get past them, and their place is looked up afresh for each
    // tap.
    player.tap(player.reach(gauges));
    player.tap(player.reach(gauges));
    player.waitUntil(
        [] {
            // The result layer is null until it has been made, so it is checked before it is
            // asked. Its buttons can be seen before they listen; a tap in that time would be lost,
            // and the case would then wait for a request that never comes.
            const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
            return result && result->acceptsTaps();
        },
        "the result's buttons");
    player.wait(0.2f);
}

/// Past the stage that opens the guild raid, in the village whose guild button opens the guild window.
const Seed kRaider{.level = 30,
                   .stage = 26,
                   .gold = 200'000,
                   .diamonds = 500,
                   .things = {110101011},
                   .scene = SceneType::MainLobbyVillage};

/// The server of the journey that runs, for the steps that need to know what it made.
Backstage* g_server = nullptr;

// Returns the unique id of the last thing in the account, so it relies on the grant appending a
// new entry at the end. The id is returned as a copy and not a reference into the list, which
// further grants may move in memory.
std::string grant(server::World& world, server::Account& account, int templateId) {
    server::Inventory(world, account).grant(templateId);
    return account.things.back().uniqueId;
}

/// A grown hero of a tier, the one that stands at level 30, with more of its tier for materials.
Seed heroWithMaterials(int hero, std::vector<int> materials) {
    // The order matters: the hero is granted and raised first, the materials after it. Both lists
    // are captured by value, because the lambda runs at login.
    return {.gold = 200'000, .more = [=](server::World& world, server::Account& account) {
                const std::string main = grant(world, account, hero);
                for (server::Thing& thing : account.things) {
                    // The hero is found by unique id and not by template, as materials may share
                    // its template: Transcendence uses three of 110101016, of which only the first
                    // may be raised.
                    if (thing.uniqueId != main) continue;
                    // Level 30 is also the mark by which chooseGrownHero recognises the hero, so
                    // the two must change together, and no other thing of the account may stand at
                    // this level.
                    thing.level = 30;
                    thing.enchantLevel = 5;
                }
                for (const int material : materials) grant(world, account, material);
            }};
}

// The client is told the hero's unique id, which only the server's account gives away, so g_server
// must be set before this runs. If several things stood at level 30, the last one would be chosen.
void chooseGrownHero(const Player& player, SceneType screen) {
    player.goTo(SceneType::Inventory);
    for (const server::Thing& thing : g_server->account().things) {
        if (thing.level == 30) TeamUIManager::sharedTeamUIManager()->SetMainUniqueId(thing.uniqueId);
    }
    // The target screen is entered after the choice, so that it opens on that hero.
    player.goTo(screen);
}

/// Every day boss beaten today and resting for an hour, with diamonds to bring them back.
Seed withDayBossesResting() {
    return {.stage = 40,
            .diamonds = 500,
            .more =
                [](server::World& world, server::Account& account) {
                    account.resources[server::Resource::BattlePoint] = 30;
                    Json::Value& today = account.sections["day_bosses"];
                    // The record is dated with the start of the server's day, which makes the
                    // defeats count as today's.
                    today["day"] = server::startOfDay(world.now());
                    // Every row of the boss table is marked, so the case does not depend on which
                    // boss is up on the day it runs.
                    for (const Json::Value& row : world.tables().rows("day_boss")) {
                        Json::Value& boss = today["bosses"][row["id"].asString()];
                        boss["damage"] = 1'000'000'000;
                        // An hour is far longer than the case takes, so no boss returns by itself
                        // and the paid respawn stays on offer.
                        boss["respawn_time"] = static_cast<Json::Int64>(world.now() + server::kHour);
                    }
                },
            .scene = SceneType::WorldMap};
}

/// Every day boss up, and battle points for two attacks.
Seed withDayBossesUp() {
    // Nothing is written about the day's bosses here, in contrast to withDayBossesResting, so none
    // is marked as beaten.
    return {
        .stage = 40,
        .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011},
        .more = [](server::World&, server::Account& account) { account.resources[server::Resource::BattlePoint] = 30; },
        .scene = SceneType::WorldMap};
}

// Expects the world map, as both seeds of the day bosses give it. Announcements are passed twice,
// on the map and again after the change of scene, since either screen may open some over the
// button that is wanted.
void enterDayBosses(const Player& player) {
    player.passAnnouncements();
    player.tap(Picture{"b_menu_boss_normal.png"});
    player.waitFor(PopupType::BossModeLink);
    player.wait(3);  // The tiles settle.
    player.tap(TextId{85006});
    player.waitFor(SceneType::Dayboss);
    player.passAnnouncements();
}

/// The opponent's base in standby, and the attack deck open with a hero in it.
void toTheAttackDeck(const Player& player) {
    // Cleared before the scene is entered, so that the base is not treated as a first visit, whose
    // extra steps would come between the taps below.
    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    player.wait(3);
    player.skipDialogues();
    player.tap(TextId{63402});
    // The search leaves the command centre and comes back to the same type of scene. Waiting for
    // the search's scene in between makes sure that the next wait meets the new command centre and
    // not the old one still standing.
    player.waitFor(SceneType::MultiFindUser);
    player.waitFor(SceneType::MultiCommandCenter);
    player.wait(4);
    player.tap(TextId{8221});
    player.waitFor(PopupType::SiegeDeck);
    player.wait(1);
    // The hero's place is taken once and tapped twice. Looking it up again between the taps could
    // find another place, as the first tap may change what is shown.
    const engine::Vec2 hero = player.reach(Picture{"hero_warrior_1.png"});
    player.tap(hero);
    player.tap(hero);
    player.wait(0.5f);
}

/// A chapter boss that the player found, and battle points for two attacks on it.
Seed withChapterBoss() {
    return {
        .stage = 40,
        .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011},
        .more =
            [](server::World& world, server::Account& account) {
                account.resources[server::Resource::BattlePoint] = 30;
                // The boss stands at full strength, 9000 of 9000, and its time runs out an hour
                // from now, so it can be attacked throughout the case.
                account.sections["chapter_bosses"].append(server::object({{"bigboss_uuid", "boss-0"},
                                                                          {"template_id", 280201001},
                                                                          {"cur_hp", 9000},
                                                                          {"max_hp", 9000},
                                                                          {"end_time", world.now() + server::kHour}}));
            },
        .scene = SceneType::ChapterBoss};
}

/// A fighter of the arena with a team of one hero of each class, five arena points and gold for another opponent.
Seed arenaSeed() {
    return {.level = 20,
            .stage = 7,
            .gold = 5000,
            .diamonds = 1000,
            .things = {110101011, 110102011, 110103011, 110104011, 110105011, 110106011, 110107011},
            .more =
                [](server::World&, server::Account& account) {
                    Json::Value deck = Json::arrayValue;
                    // Holds the classes already in the deck. The account may own heroes besides
                    // the seven of the seed, and a second of the same class must not enter the
                    // team.
                    std::set<int> classes;
                    for (const server::Thing& thing : account.things) {
                        // The leading two digits of the nine mark a hero: 110101011 / 10'000'000
                        // is 11, while the sword 160401111 gives 16.
                        const bool hero = thing.templateId / 10'000'000 == 11;
                        // The class is the fourth and fifth digit pair read as one number:
                        // 110102011 / 1000 is 110102, and % 100 leaves 2. The insertion reports
                        // true only for a class not seen before. As the hero check comes first,
                        // other things never take up a class.
                        if (hero && classes.insert(thing.templateId / 1000 % 100).second) deck.append(thing.uniqueId);
                    }
                    account.sections["arena_deck"] = deck;
                    account.resources[server::Resource::ArenaPoint] = 5;
                    account.sections["arena"] = server::object(
                        {{"score", 1100}, {"wins", 6}, {"plays", 12}, {"relay", 2}, {"best", 4}, {"fought", true}});
                },
            .scene = SceneType::ArenaLobby};
}

// Only waits for the arena's lobby and does not go there. The caller must already be on the way,
// either by the seed's scene, as in arenaSeed, or by a goTo before this call, as in the cases of
// waysOut.
void enterArena(const Player& player) {
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    player.waitFor(SceneType::ArenaLobby);
    // The lobby stands before its ranking has arrived. A positive number of users shows that the
    // reply is in, so the taps that follow do not meet a screen that is still loading.
    player.waitUntil([] { return ArenaManager::sharedInstance()->getTotalUser() > 0; }, "the ranking");
    player.settle();
}

/// The master of a new guild in the raid's lobby, its first boss beaten by the day's three raids.
void raidPlayedOut(const Player& player) {
    GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    player.passAnnouncements();
    // The guild is founded by a direct request, as the founding form has its own case. The
    // founding costs gold, which the raider's seed covers.
    network.requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
    player.waitUntil([&] { return guilds.getMyGuildData() != nullptr; }, "the player's guild");
    player.settle();
    // The member record is awaited separately, after asking for the guild's details. The request
    // needs the guild's uuid, so it can go out only when the guild itself has arrived.
    network.requestGuildInfo(guilds.getMyGuildInfoData().m_guildUuid);
    player.waitUntil([&] { return guilds.getMyGuildMemberData() != nullptr; }, "the player's member record");
    player.settle();
    // The way through the village's guild button, used twice. It works only from a scene with that
    // button, which is why kRaider starts in the village and the second call is preceded by a
    // return there.
    const auto enter = [&] {
        SceneManager::sharedSceneManager()->getCurrentScene()->onSideGuild();
        player.waitFor(PopupType::Guild);
        guilds.setSelectedGuildRaidBossIndex(3);
        player.tap(Picture{"guildraid_btn_bossicon.png"});
        player.waitFor(SceneType::GuildRaid);
        player.settle();
    };
    enter();
    const RaidBossInfo* first = guilds.getMyGuildData()->getRaidBoss(1);
    // The uuid and the strength are copied before the first fight. The replies to the raids may
    // renew the guild's data, and then the pointer to the boss could no longer be relied on.
    const std::string boss = first->m_bossUuid;
    const int hp = first->m_maxHp;
    guilds.SelectAttackRaidBossIndex(1);
    for (int fight = 0; fight < 3; ++fight) {
        network.requestGuildRaidStart(boss, 1);
        player.settle();
        // The boss must fall with the last of the three raids. With a strength of 1000 the blows
        // are 1, 1 and 1000: the boss outlives the first two, and the third brings it down as the
        // day's raids run out. A full blow at once would beat it with raids left over.
        network.requestGuildRaidEnd(boss, fight < 2 ? 1 : hp, 0);
        player.settle();
    }
    // The fights went by request alone, behind the lobby's back. Leaving and entering again builds
    // the lobby anew from the present state, with the recharge and the respawn on offer.
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    enter();
}

// The short way in, straight to the raid's scene without the guild window. It serves where no raid
// has to be fought first; raidPlayedOut needs the longer one.
void enterRaid(const Player& player) {
    GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    NetworkManager::sharedNetworkManager()->requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
    player.waitUntil([&] { return guilds.getMyGuildData() != nullptr; }, "the player's guild");
    player.settle();
    player.goTo(SceneType::GuildRaid);
}

// Cases give this sword in pairs: one is enchanted with the other as material, or one is sold
// while another remains for a second sale.
constexpr int kWornSword = 160401111;
// Given twice in the GiftBox case, so that a second request would find another box to open.
constexpr int kRaggedChest = 160701001;

/// A worn sword in the enchant, with a second one of the same as its material.
void swordInTheEnchant(const Player& player) {
    player.goTo(SceneType::Inventory);
    // Two equal icons stand in the grid, so the first is named outright. After this sword has gone
    // into the enchant, the last tap of this function picks the other as the material.
    player.tap(Target(iconOf(kWornSword)).nth(0));
    player.tap(TextId{6806});
    player.settle();
    player.tap(Picture{"team_unit_equip_icon_01.png"});
    // The caption can be in sight more than once, so the leftmost one is meant.
    player.tap(leftmostOf(TextId{6805}));
    player.tap(iconOf(kWornSword));
}

/// An item of the storehouse, chosen in the inventory's grid.
std::function<void(const Player&)> itemInTheGrid(int templateId) {
    // Returns the way instead of walking it: cases() is evaluated before any player has logged in.
    // The template is captured by value for the same reason.
    return [templateId](const Player& player) {
        player.goTo(SceneType::Inventory);
        player.tap(Target(iconOf(templateId)).nth(0));
    };
}

/// A hero's ticket spent on the archer, with the last question open.
void heroTicketAsked(const Player& player) {
    ItemDataManager& owned = *ItemDataManager::sharedItemDataManager();
    // The ticket's unique id is taken from the client's data, and the result is used without a
    // check, so the seed has to grant that ticket. It becomes the main item before the window
    // opens, as the window is told nothing else about it.
    TeamUIManager::sharedTeamUIManager()->SetMainUniqueId(owned.getItemDataByTemplateID(161006033)->m_uniqueId);
    player.open(PopupType::Selection);
    player.tap(Picture{"hero_archer_3.png"});
    player.tap(TextId{720000366});
    player.waitFor(PopupType::UseSelectionSingle);
}

/// The arena's battle lost with a streak of two at stake.
void arenaStreakAtStake(const Player& player) {
    enterArena(player);
    player.tap(TextId{63402});
    player.waitFor(SceneType::ArenaMatching);
    player.settle();
    player.tap(TextId{720000006});
    // Entering and starting this battle may take longer than the usual wait allows, hence the
    // limit of 40 here and in the two waits after it.
    player.waitFor(SceneType::Game, 40);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play", 40);
    player.wait(3);
    ArenaManager& arena = *ArenaManager::sharedInstance();
    player.waitUntil(
        [&] {
            // Run again at each poll, not just once: units that arrive later fall as well, until
            // the battle is lost and the question is open.
            for (CharacterBase* unit : CharacterManager::sharedCharacterManager()->getHumanCharacters())
                unit->die(false);
            // Takes off whatever strength is left, so the first poll brings it to zero and later
            // ones take off only what may have come back.
            arena.minusCurHPMe(arena.getCurHPMe());
            return PopupManager::sharedPopupManager()->findPopup(PopupType::ArenaKeepVictories) != nullptr;
        },
        "the question of the streak", 40);
}

/// The founding form filled in with a free name, and the question of the founding open.
void guildFormFilled(const Player& player) {
    player.open(PopupType::GuildCreate);
    player.tap(TextId{52308});
    player.type("Ravens");
    player.tap(TextId{52309});
    player.type("We sail at dawn");
    player.tap(TextId{52301});
    player.waitFor(TextId{52662});
    // Closes the answer to the check of the name. The form's own button comes after it, and the
    // question it opens is left unanswered: confirming that is the tap that the GuildFound case
    // tests.
    player.tap(kOk);
    player.tap(Picture{"b_big_256px_positive_normal.png"});
    player.waitFor(TextId{52623});
}

/// The start of the raid against the first boss, with a hero in the deck.
void raidDeck(const Player& player) {
    // Ends one tap before the raid's start, with the hero put into the deck by two taps on one
    // point, as in toTheAttackDeck.
    enterRaid(player);
    player.settle();
    player.tap(Picture{"common_b_start_normal.png"});
    player.waitFor(PopupType::SiegeDeck);
    player.wait(1);
    const engine::Vec2 hero = player.reach(Picture{"hero_warrior_1.png"});
    player.tap(hero);
    player.tap(hero);
    player.wait(0.5f);
}

// Evaluated while the tests are being registered, before any game or server exists. The entries
// may therefore only build seeds and functions; whatever touches a manager has to stay inside the
// lambdas. Each way stops just before the tap that sends the case's command, and fields left out
// at the end keep their defaults.
std::vector<Case> cases() {
    return {
        {"TowerUpgrade",
         {.level = 20, .gold = 100'000},
         openTower,
         Picture{"b_small_148px_positive_normal.png"},
         Command::WarfareTowerUpgrade,
         server::Resource::Gold},
        {"LevelGift",
         withWaitingLevelGifts(),
         [](const Player& p) { rewardTab(p, 2); },
         Target(TextId{720000326}).nth(0),
         Command::LevelUpReward,
         {}},
        {"TreeFruit",
         {.stage = 10},
         [](const Player& p) { rewardTab(p, 3); },
         TextId{720000328},
         Command::IdunReward,
         {}},
        {"JewellerBoxes",
         {.stage = 20},
         [](const Player& p) { rewardTab(p, 4); },
         TextId{720000338},
         Command::JewellerReward,
         {}},
        {"RichKingSpin",
         {.stage = 20},
         [](const Player& p) { rewardTab(p, 5); },
         TextId{720000340},
         Command::RichKingReward,
         {}},
        {"MissionClaim",
         {.level = 12,
          .stage = 20,
          .more =
              [](server::World& world, server::Account& account) {
                  // The day's count is dated today, so it is not taken for an older day's. The
                  // deed is entered both for the day and in the lasting record.
                  account.sections["deeds_today"]["day"] = server::startOfDay(world.now());
                  account.sections["deeds_today"]["1"] = 1;
                  account.sections["deeds"]["1"] = 1;
              }},
         [](const Player& p) { p.open(PopupType::Mission); },
         TextId{56015},
         Command::MissionReward,
         {}},
        {"QuestReward",
         {.level = 15,
          .stage = 21,
          .more =
              [](server::World&, server::Account& account) {
                  account.sections["quests"].append(server::object({{"quest_id", 470000101}, {"status", 2}}));
                  account.sections["quests"].append(server::object({{"quest_id", 470000001}, {"status", 0}}));
              }},
         [](const Player& p) { p.open(PopupType::Quest); },
         TextId{313},
         Command::QuestReward,
         {}},
        {"CollectionSet",
         {.level = 20, .things = {110104011}},  // With the first warrior, the first set of heroes.
         [](const Player& p) {
             p.open(PopupType::Collection);
             p.skipDialogues();
             // The window may be open before the set can be claimed. The client's state for this
             // set is polled, so that the button is looked for only when it has reached the
             // awaited value.
             p.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(521800001) == 3; });
         },
         TextId{56015},
         Command::CollectionRewardUnitSet,
         {}},
        {"MailReceive", {.more = postGold}, openMailbox, Target(TextId{81102}).nth(0), Command::MailReward, {}},
        {"MailReceiveAll", {.more = postGold}, openMailbox, TextId{9103}, Command::MailReward, {}},
        {"FriendGift",
         {.level = 20, .stage = 30, .more = withSaga},
         [](const Player& p) {
             PopupManager::sharedPopupManager()->setFriendWindowTap(0);
             p.open(PopupType::Friend);
             // The friend's name shows that the list has arrived. The gift button stands in the
             // friend's row, so it cannot be found earlier.
             p.waitFor(Target("Saga"));
         },
         Picture{"friends_func_icon_gift.png"},
         Command::FriendPresentSend,
         {}},
        {"TempleSweep", templeSweeper(), templeSweepChoices, "Sweep x1", Command::TempleSweep,
         server::Resource::SweepTicket},
        {"TempleSweepOneMore", templeSweeper(),
         [](const Player& p) {
             templeSweepChoices(p);
             // This first sweep sends TempleSweep, while the case counts TempleSweepPlusReward, so
             // the two do not mix. The sweep runs for a while before its rewards and buttons are
             // there, hence the long waits below.
             p.tap("Sweep x1");
             p.waitFor(PopupType::SweepResultReward, 30);
             p.waitFor(TextId{1013}, 30);
         },
         TextId{81116}, Command::TempleSweepPlusReward, server::Resource::Diamond},
        {"TempleSweepGetAll", templeSweeper(),
         [](const Player& p) {
             templeSweepChoices(p);
             p.tap("Sweep x1");
             p.waitFor(PopupType::SweepResultReward, 30);
             p.waitFor(TextId{1013}, 30);
         },
         TextId{9103}, Command::TempleSweepPlusReward, server::Resource::Diamond},
        {"TempleSweepAgain", templeSweeper(),
         [](const Player& p) {
             templeSweepChoices(p);
             // Here the way sends the very command that the case counts. It does no harm, because
             // the test takes its starting count and purse only after the way has been walked, and
             // compares with those.
             p.tap("Sweep x1");
             p.waitFor(PopupType::SweepResultReward, 30);
             p.waitFor(TextId{1013}, 30);
         },
         "Sweep x1", Command::TempleSweep, server::Resource::SweepTicket},
        {"BattleOneMorePick",
         {.stage = 7, .diamonds = 1000},
         toTheRoulette,
         TextId{81116},
         Command::PlusReward,
         server::Resource::Diamond},
        {"BattleGetAll",
         {.stage = 7, .diamonds = 1000},
         toTheRoulette,
         TextId{9103},
         Command::PlusReward,
         server::Resource::Diamond},
        {"Promotion", heroWithMaterials(110101013, {110103013, 110103013, 110103013, 161008013}),
         [](const Player& p) {
             chooseGrownHero(p, SceneType::Promotion);
             p.tap(Picture{"b_samll_close_normal.png"});  // The first visit's hint.
             p.tap(Picture{"hero_warrior_3.png"});
             // Two of the three archers are chosen by their places in the list, so the third stays
             // behind as material for a second request.
             p.tap(Target(Picture{"hero_archer_3.png"}).nth(0));
             p.tap(Target(Picture{"hero_archer_3.png"}).nth(1));
             // The screen's button and the one in the question it opens carry the same caption.
             // Waiting for the question afterwards makes the case tap the second, which pays.
             p.tap(TextId{6967});
             p.waitFor(PopupType::ConfirmPromotion);
         },
         TextId{6967}, Command::UnitUpgrade, server::Resource::Gold},
        {"Transcendence", heroWithMaterials(110101016, {110101016, 110101016}),
         [](const Player& p) {
             chooseGrownHero(p, SceneType::Transcendence);
             p.tap(Target(Picture{"hero_warrior_6.png"}).nth(0));
             p.tap(TextId{720003000});
             p.waitFor(PopupType::ConfirmTranscendence);
         },
         TextId{720003000}, Command::UnitTranscendence, server::Resource::Gold},
        {"UnitEnchant",
         {.level = 20, .gold = 100'000, .things = {110101012, 161008002, 161008002}},
         [](const Player& p) {
             p.goTo(SceneType::Inventory);
             p.skipDialogues();
             p.tap(TextId{58017});
             p.tap(Picture{"team_unitlist_tab_warrior.png"});
             p.tap(Picture{"hero_warrior_2.png"});
             p.tap(TextId{6915});
             p.waitFor(PopupType::UnitEnchant);
             p.skipDialogues();
             p.tap(Target(Picture{"hero_warrior_2.png"}).nth(0));  // A soul stone of its tier.
             p.tap(TextId{6904});
             p.waitFor(PopupType::ConfirmUnitEnchant);
         },
         TextId{6915},
         Command::UnitEnchant,
         server::Resource::Gold},
        {"ItemRoom",
         {.diamonds = 1000},
         [](const Player& p) { p.open(PopupType::ConfirmExtendItemInventory); },
         TextId{6870},
         Command::ShopInvenUnlock,
         server::Resource::Diamond},
        {"ItemRoomAllSteps",
         {.diamonds = 5000},
         [](const Player& p) { p.open(PopupType::ConfirmExtendItemInventory); },
         TextId{6880},
         Command::ShopInvenUnlock,
         server::Resource::Diamond},
        {"HeroRoom",
         {.diamonds = 1000},
         [](const Player& p) { p.open(PopupType::ConfirmExtendUnitInventory); },
         TextId{6870},
         Command::ShopUnitInvenUnlock,
         server::Resource::Diamond},
        {"Coupon",
         {},
         [](const Player& p) {
             p.open(PopupType::Option);
             p.tap(TextId{325});
             p.waitFor(PopupType::Coupon);
             // The input field is found by its place, 21 above the window's centre, because it is
             // neither a caption nor a picture that could be named before anything has been typed.
             p.tap(engine::Director::get().getWinSize().center() + engine::Vec2{0, 21});
             p.type("WELCOMECHIEFTAIN");
         },
         kOk,
         Command::UseCoupon,
         {}},
        {"Rename",
         {.diamonds = 1000},
         [](const Player& p) {
             p.open(PopupType::Option);
             p.tap(TextId{607040011});
             p.tap(engine::Director::get().getWinSize().center() + engine::Vec2{0, 21});
             p.type("Brynhild");
             // Accepts the new name, which leads to the price. The case's own button, with the
             // diamond, is the one that pays.
             p.tap(kOk);
         },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopBuy3,
         server::Resource::Diamond},
        {"SiegeAttack",
         {.level = 20, .stage = 26, .things = {110101011}},
         toTheAttackDeck,
         Target("Start"),
         Command::WarfareStart,
         {}},
        {"ChapterBossAttack", withChapterBoss(), [](const Player& p) { p.waitFor(TextId{8914}); }, TextId{8914},
         Command::BigBossStart, server::Resource::BattlePoint},
        {"DayBossRespawn", withDayBossesResting(), enterDayBosses, TextId{85004}, Command::DayBossRespawn,
         server::Resource::Diamond},
        {"GuildBuff",
         {.level = 12, .gold = 100'000},
         [](const Player& p) {
             // Founding the guild takes gold too, so the seed must cover both the founding and the
             // buff. The purse is first read after this way, which keeps the founding out of the
             // price that is checked.
             NetworkManager::sharedNetworkManager()->requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
             p.waitUntil([] { return GuildDataManager::sharedGuildDataManager()->getMyGuildData() != nullptr; },
                         "the player's guild");
             p.settle();
             p.open(PopupType::GuildBuffManage);
         },
         Picture{"b_small_148px_positive_normal.png"},
         Command::GuildBuyActiveBuff,
         server::Resource::Gold},
        {"StageStart",
         {.level = 3,
          .stage = 2,
          .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011},
          .scene = SceneType::WorldMap},
         [](const Player& p) {
             p.passAnnouncements();
             p.tap(Picture{"challenge_worldmap_marker_02.png"});
             p.waitFor(PopupType::StageInfo);
         },
         TextId{8904},
         Command::SingleStart,
         server::Resource::Heart},
        {"ArenaSearch", arenaSeed(), enterArena, TextId{63402}, Command::ArenaMatch, server::Resource::ArenaPoint},
        {"ArenaNextOpponent",
         arenaSeed(),
         [](const Player& p) {
             enterArena(p);
             p.tap(TextId{63402});
             p.waitFor(SceneType::ArenaMatching);
             p.settle();
         },
         TextId{63330},
         Command::ArenaRematch,
         server::Resource::Gold,
         {0, -22}},
        {"ArenaStart",
         arenaSeed(),
         [](const Player& p) {
             // The search has already taken the arena point, as the ArenaSearch case shows, so the
             // start that is tested here has no price.
             enterArena(p);
             p.tap(TextId{63402});
             p.waitFor(SceneType::ArenaMatching);
             p.settle();
         },
         TextId{720000006},
         Command::ArenaStart,
         {}},
        {"DayBossStart", withDayBossesUp(), enterDayBosses, Picture{"common_b_start_normal.png"}, Command::DayBossStart,
         server::Resource::BattlePoint},
        {"TempleStart", templeSweeper(), chooseFirstTempleFloor, Picture{"b_circle_100px_start_normal.png"},
         Command::TempleStart, server::Resource::BattlePoint},
        {"TempleRecharge", templePlayedOut(), chooseFirstTempleFloor, TextId{52666}, Command::TempleRecharge,
         server::Resource::Diamond},
        {"GuildRaidRecharge", kRaider,
         [](const Player& p) {
             raidPlayedOut(p);
             p.tap(TextId{52663});
             p.waitFor(PopupType::ResetGuildRaidCount);
         },
         TextId{52666}, Command::GuildRaidRechargeCount, server::Resource::Diamond},
        {"GuildRaidRespawn", kRaider, raidPlayedOut, Picture{"b_small_124px_dia_normal.png"}, Command::GuildRaidRespawn,
         server::Resource::Diamond},
        {"FeedAle",
         {.gold = 1000, .things = {161004001, 161004001, 161004001}},
         [](const Player& p) {
             p.goTo(SceneType::Inventory);
             p.tap(Picture{"team_unitlist_tab_warrior.png"});
             p.tap(TextId{6976});
             p.tap(Picture{"item_mead_1.png"});
         },
         TextId{6958},
         Command::UseExpItem,
         server::Resource::Gold},
        {"MagicShopWare",
         {.level = 10, .gold = 10'000, .diamonds = 100, .more = stockTheMagicShop},
         [](const Player& p) {
             p.open(PopupType::MagicShop);
             p.tap(TextId{160401121});
             p.waitFor(PopupType::BuyMagicShopItem);
         },
         Picture{"b_big_256px_positive_normal.png"},
         Command::ShopMagicBuy,
         server::Resource::Gold},
        {"MagicShopRefresh",
         {.level = 10, .gold = 10'000, .diamonds = 100, .more = stockTheMagicShop},
         [](const Player& p) {
             p.open(PopupType::MagicShop);
             p.waitFor(TextId{160401121});
             // The refresh button shows a price as well, but it only opens the question; the
             // answer to that is what the case tests. The ware is awaited first, so that the
             // shop's stock is in before its renewal is asked.
             p.tap(Picture{"b_small_124px_dia_normal.png"});
             p.waitFor(PopupType::AskMagicShopRefresh);
         },
         kOk,
         Command::ShopMagicRefresh,
         server::Resource::Diamond},
        {"Hearts",
         {.level = 10, .diamonds = 200},
         [](const Player& p) {
             p.open(PopupType::StoreEnergy);
             p.waitFor(TextId{7642});
             p.tap(Picture{"resourceshop_hearts.png"});
             p.waitFor(PopupType::BuyResource);
         },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopBuy1,
         server::Resource::Diamond},
        {"HeartsRecharge",
         {.level = 10, .diamonds = 200},
         [](const Player& p) { p.open(PopupType::BuyHearts); },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopBuy1,
         server::Resource::Diamond},
        {"BattlePointsRecharge",
         {.level = 10, .diamonds = 200},
         [](const Player& p) { p.open(PopupType::BuyBattlePoints); },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopBuy1,
         server::Resource::Diamond},
        {"SingleSummon",
         {.level = 10, .diamonds = 1000, .scene = SceneType::Shop},
         [](const Player& p) {
             p.tap(Picture{"shop_summon_single.png"});
             p.waitFor(PopupType::BuySummon);
         },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopGacha,
         server::Resource::Diamond},
        {"WarMachineLevel", machineSeed(4),
         [](const Player& p) {
             enterMachines(p);
             p.tap(TextId{8713});  // The preview; the second tap of the same button pays.
         },
         TextId{8713}, Command::LevelUp, server::Resource::Gold},
        {"WarMachineSkill", machineSeed(10),
         [](const Player& p) {
             enterMachines(p);
             p.tap(TextId{8704});
             p.waitFor(PopupType::TankSkillUpgrade);
         },
         Target(TextId{6904}).nth(0), Command::TankSkillLevelUp, server::Resource::Gold},
        {"Forge",
         withThings({{161005013, 6}, {161005023, 2}, {161005033, 2}}, SceneType::Forge),
         {},
         TextId{9307},
         Command::Manufacture,
         server::Resource::Gold},
        {"Altar",
         withThings({{162002002, 25}}, SceneType::AltarOfHeros),
         {},
         TextId{720000311},
         Command::SoulstoneMake,
         server::Resource::Gold},
        {"WarMachineTeam",
         // The server keeps only a full party, one hero of each class.
         {.level = 10, .things = {120102001, 110102011, 110103011, 110104011, 110105011, 110106011, 110107011}},
         [](const Player& p) {
             TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(120102001);
             p.goTo(SceneType::TeamSettingTank);
         },
         TextId{8605},
         Command::SaveDeck,
         {}},
        {"TenSummon",
         {.level = 10, .diamonds = 5000, .scene = SceneType::Shop},
         [](const Player& p) {
             p.tap(Picture{"shop_summon_ten.png"});
             p.waitFor(PopupType::BuySummon);
         },
         Picture{"b_big_256px_dia_normal.png"},
         Command::ShopGacha,
         server::Resource::Diamond},
        {"FreeSummon",
         {.level = 10, .scene = SceneType::Shop},
         [](const Player& p) {
             p.tap(Picture{"shop_summon_free.png"});
             p.waitFor(PopupType::BuySummon);
         },
         TextId{7600},  // On the popup's button, over the price tag that reads the same.
         Command::ShopGacha,
         {}},
        {"ArenaGiveUp",
         arenaSeed(),
         [](const Player& p) {
             enterArena(p);
             p.tap(TextId{63402});
             p.waitFor(SceneType::ArenaMatching);
             p.settle();
             p.tap(TextId{62105});
             p.waitFor(PopupType::AskArenaGiveUp);
         },
         kOk,
         Command::ArenaResult,
         {},
         {},
         false,
         true},
        {"ArenaKeepStreak", arenaSeed(), arenaStreakAtStake, TextId{8834}, Command::ArenaResult,
         server::Resource::Diamond},
        {"GuildRaidStart", kRaider, raidDeck, Target("Start"), Command::GuildRaidStart, {}},
        {"GuildFound",
         {.level = 12, .gold = 100'000},
         guildFormFilled,
         kOk,
         Command::GuildCreate,
         server::Resource::Gold},
        {"ItemEnchant",
         {.gold = 50'000, .things = {kWornSword, kWornSword}},
         swordInTheEnchant,
         TextId{6904},
         Command::ItemEnchant,
         server::Resource::Gold,
         {},
         true},
        {"Sale",
         {.things = {kWornSword, kWornSword}},
         [](const Player& p) {
             p.goTo(SceneType::Inventory);
             p.tap(TextId{6937});
             p.tap(Target(iconOf(kWornSword)).nth(0));
             // The same caption stands on the inventory's button and in the box it opens. This tap
             // opens the box, and the case then taps the one that sells.
             p.tap(TextId{6803});
             p.waitFor(PopupType::SellSelectedItems);
         },
         TextId{6803},
         Command::ShopSell,
         {}},
        {"GiftBox",
         {.things = {kRaggedChest, kRaggedChest}},
         itemInTheGrid(kRaggedChest),
         TextId{7986},
         Command::OpenBox,
         {}},
        {"QuestItem",
         {.things = {161005001, 161005001}},
         itemInTheGrid(161005001),
         TextId{6974},
         Command::QuestGetFromItem,
         {}},
        {"SelectionTicket",
         {.things = {161006033, 161006033}},
         heroTicketAsked,
         TextId{51036},
         Command::UseSingleSelectionItem,
         {}},
        {"VipShopRefresh",
         {.level = 10,
          .diamonds = 300,
          .more =
              [](server::World&, server::Account& account) {
                  account.vipLevel = 5;
                  account.vipCounter = 2'000;
              }},
         [](const Player& p) {
             p.open(PopupType::VipMagicShop);
             p.waitFor(TextId{710000115});
             p.settle();
             p.tap(Picture{"b_small_124px_dia_normal.png"});
             p.waitFor(PopupType::AskMagicShopRefresh);
         },
         kOk,
         Command::ShopMagicRefresh,
         server::Resource::Diamond},
    };
}

// Joins the case's name and the moment's, as in TowerUpgradeWhileOut. The moment serves as an
// index without a check, so kMoments must keep the order of the enum.
std::string nameOf(const testing::TestParamInfo<std::tuple<Case, Moment>>& info) {
    constexpr std::array kMoments{"InOneFrame", "WhileOut", "DuringTheEffect", "AfterARefusal"};
    return std::get<0>(info.param).name + kMoments[static_cast<int>(std::get<1>(info.param))];
}

/// Whether a text in sight showed this price as a number of its own, with or without its thousands' commas, and not
/// as a part of a larger one.
bool showsPrice(const std::vector<std::string>& texts, int amount) {
    // A comma counts as part of a number, so that 500 is not found at the end of "1,500". The cast
    // is needed because isdigit is undefined for negative values, which the bytes of non-ASCII
    // text can have.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; };
    return std::ranges::any_of(texts, [&](const std::string& text) {
        // For 1500 this looks for "1,500" and then for "1500". Below a thousand both spellings are
        // the same, and the second pass changes nothing.
        for (const std::string& price : {UtilString::getNumberString(amount), std::to_string(amount)}) {
            // A hit inside a larger number does not end the search. Looking for 500 in "1500 /
            // 500", the hit at index 1 has a 1 before it and is passed over, and the one at index
            // 7 stands alone and counts.
            for (std::size_t at = text.find(price); at != std::string::npos; at = text.find(price, at + 1)) {
                const std::size_t after = at + price.size();
                // The start and the end of the text count as borders, and are checked first, so
                // that no character outside the text is read.
                if ((at == 0 || !digit(text[at - 1])) && (after == text.size() || !digit(text[after]))) return true;
            }
        }
        return false;
    });
}

// Runs one case at one moment. The test sets m_purse before it calls tapsTwice, which calls it
// without a check; tapsTwice collects the charges that no text explained, and the test judges them
// together with the number of requests.
class SecondTapsJourney : public Journey, public testing::WithParamInterface<std::tuple<Case, Moment>> {
protected:
    // With the pause below, eight taps cover two seconds after the first request: at 0.25 s, 0.50
    // s and so on up to 2.00 s.
    static constexpr int kTapsDuringTheEffect = 8;
    static constexpr float kBetweenTaps = 0.25f;

    /// What the price is paid from, and the charges of taps after the reply that no text in sight showed.
    std::function<int()> m_purse;
    std::vector<std::string> m_unseenPrices;

    /// Taps the button, and again at the moment given.
    void tapsTwice(const Player& player, const Case& sample, Moment when) {
        const Command command = sample.command;
        // The place is worked out once, and every later tap goes there, whatever the screen shows
        // by then. That is how an impatient player taps, and it lets a tap reach something new
        // that has moved under the finger.
        const engine::Vec2 at = (sample.lowest ? lowestOf(sample.button) : player.reach(sample.button)) + sample.offset;
        const std::size_t sent = server().countRequests(command);
        switch (when) {
            case Moment::SameFrame:
                for (int tap = 0; tap < 2; ++tap) {
                    // The touches go straight to the input, with no frame run between them, so the
                    // second arrives before the game has had a chance to change anything after the
                    // first.
                    engine::Input::get().touchBegan(at);
                    engine::Input::get().touchEnded(at);
                }
                break;
            case Moment::WhileOut:
                // The reply is kept back, so the request stays out as long as the taps last. Four
                // taps follow: the first, one after 0.2 s, one when the server has certainly heard
                // the request, and one half a second later.
                server().holdReplies(command);
                player.whileNetworkHangs([&] {
                    player.tapQuickly(at);
                    // A screen may play something before it sends: the hammer falls first in the forge.
                    player.wait(0.2f);
                    player.tapQuickly(at);
                    // Makes sure that the next two taps really fall while the request is out, even
                    // on a screen that sends only after an animation.
                    player.waitInRealTime([&] { return server().countRequests(command) > sent; }, "the request");
                    player.tapQuickly(at);
                    player.wait(0.5f);
                    player.tapQuickly(at);
                });
                // Let go only after the last tap, so that the waits at the end of this function
                // can see the reply handled.
                server().releaseReplies();
                break;
            case Moment::DuringEffect: {
                // Read before the tap, as the tap may close the box that shows the price.
                const std::vector<std::string> shown = sight::texts();
                const int purse = m_purse();
                player.tapQuickly(at);
                player.waitUntil([&] { return server().countRequests(command) > sent; }, "the request");
                // Unlike the checks further down, this one has no exception for a charge of 0: the
                // first tap has to pay. For a case without a price it may note a 0, which does no
                // harm, since the test returns before it looks at these notes.
                if (const int paid = purse - m_purse(); !showsPrice(shown, paid)) {
                    m_unseenPrices.push_back(fmt::format("{} at the first tap", paid));
                }
                // The reply is in. Through what it sets off, every tap pays at most the price then in sight.
                for (int tap = 0; tap < kTapsDuringTheEffect; ++tap) {
                    player.wait(kBetweenTaps);
                    // Texts and purse are read again for each tap, because the reply may change
                    // the price. A second purchase at a new price is accepted when that price was
                    // in sight before its tap.
                    const std::vector<std::string> shown = sight::texts();
                    const int purse = m_purse();
                    player.tapQuickly(at);
                    if (const int paid = purse - m_purse(); paid != 0 && !showsPrice(shown, paid)) {
                        // The loop waits before it taps, so tap 0 falls at 0.25 s; hence the tap +
                        // 1.
                        m_unseenPrices.push_back(fmt::format("{} at {:.2f} s", paid, (tap + 1) * kBetweenTaps));
                    }
                }
                break;
            }
            case Moment::AfterARefusal: {
                // Set up before the tap, so that the request meets an error. The client answers it
                // with a message, which must be closed before the button can be reached again.
                server().arrange(command, {.error = server::Error{1}});
                player.tapQuickly(at);
                player.waitFor(PopupType::Message);
                player.tap(kOk);
                player.wait(1);
                // Nothing was paid. Where the button is there again, it asks the price that it shows now.
                const std::vector<std::string> shown = sight::texts();
                const int purse = m_purse();
                // The button may be gone by now, and then this tap hits nothing of its own. That
                // is why a charge of 0 is accepted below, and the test allows one request here as
                // well as two.
                player.tap(at);
                player.wait(3);
                if (const int paid = purse - m_purse(); paid != 0 && !showsPrice(shown, paid)) {
                    m_unseenPrices.push_back(fmt::format("{} after the refusal", paid));
                }
                break;
            }
        }
        // Gives a late second request or a charge still under way time to arrive, so that the test
        // does not count too early.
        player.wait(3);
        player.settle();
    }
};

TEST_P(SecondTapsJourney, SendsOneRequestAtThePriceShown) {
    const auto& [sample, when] = GetParam();
    // Decided before the login, so that no session is started for nothing.
    if (when == Moment::AfterARefusal && sample.leavesOnARefusal) GTEST_SKIP() << "nothing stays to be tapped again";
    const Player player = logIn(sample.seed);
    // Set after the login and before the way is walked, since chooseGrownHero reads the account
    // through it. Each test points it at its own server, so it must not be used outside a running
    // test.
    g_server = &server();
    if (sample.open) sample.open(player);
    player.settle();
    const std::vector<std::string> shown = sight::texts();
    // Reads the server's account and not the client's display, so it shows what was really
    // charged. It refers to the case by reference, which holds because it is called only while
    // this test runs.
    m_purse = [&] { return sample.price ? server().amount(*sample.price) : 0; };
    // Taken after the way to the button, so what that way spent is left out of the comparison.
    const int before = m_purse();
    const std::size_t sentBefore = server().countRequests(sample.command);

    tapsTwice(player, sample, when);

    // Once its reply has been handled, a button that shows a price may take a tap again and charge the price then in
    // sight; nothing else may send a second request.
    const std::size_t sent = server().countRequests(sample.command) - sentBefore;
    if (when == Moment::AfterARefusal) {
        EXPECT_LE(sent, 2u) << "the refused request, and at most one after it";
    } else if (when != Moment::DuringEffect || !sample.price) {
        // Holds for two taps in a frame and for taps while the request is out, whatever the
        // button, and during the effect for buttons without a price. A priced button is left out
        // there, since it may sell again once its reply is handled.
        EXPECT_EQ(sent, 1u);
    }
    if (!sample.price) return;
    EXPECT_THAT(m_unseenPrices, testing::IsEmpty());
    // At these two moments more than one charge, or none, can be right, so the whole sum need not
    // be a price. Their charges were checked one by one in tapsTwice.
    if (when == Moment::DuringEffect || when == Moment::AfterARefusal) return;
    const int paid = before - m_purse();
    // The charge has to be real. Without this, a purse that never moved could pass below if a 0
    // stood somewhere on the screen.
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(showsPrice(shown, paid)) << "paid " << paid;
}

// Combines every case with all four moments, so a new entry in cases() brings four tests.
INSTANTIATE_TEST_SUITE_P(Buttons, SecondTapsJourney,
                         testing::Combine(testing::ValuesIn(cases()),
                                          testing::Values(Moment::SameFrame, Moment::WhileOut, Moment::DuringEffect,
                                                          Moment::AfterARefusal)),
                         nameOf);

/// A button that leads to another screen or sends the request that does, and the way to it from the world map.
struct WayOut {
    std::string name;
    Seed seed;
    // Starts from the world map, where the test has taken the player, and not from the seed's
    // scene, which the test replaces.
    std::function<void(const Player&)> open;
    Target button;
    // An entry that leaves this out expects the world map, while an explicit {} empties it, and
    // the destination is then not checked. The entries that start a battle use {}, as only their
    // request matters.
    std::optional<SceneType> leadsTo = SceneType::WorldMap;  // Where a tap of it leads, when the screen stays put.
    // Empty for plain back buttons, whose entries are judged by the scene they lead to and not by
    // requests.
    std::optional<Command> sends;                            // The request that takes the player there.
    std::optional<Target> other;  // Tapped while the screen fades out, where that is not the button itself.
};

// The first leaves by the button under test. The second leaves by an error box that sends the
// player to the lobby, and only the two taps after it go to the button.
enum class Leaving { ItsOwnWay, ABoxsWay };

const Picture kBack{"b_header_back_normal.png"};

// Takes the same steps as enterDayBosses but stops at the tiles, because here a tile is itself the
// way out that is tested.
void openBossTiles(const Player& player) {
    player.passAnnouncements();
    player.tap(Picture{"b_menu_boss_normal.png"});
    player.waitFor(PopupType::BossModeLink);
    player.wait(3);  // The tiles settle.
}

std::vector<WayOut> waysOut() {
    return {
        {"WarMachinesBack", machineSeed(4), enterMachines, kBack},
        {"ArenaStart",
         arenaSeed(),
         [](const Player& p) {
             // The test begins on the world map, and enterArena only waits for the lobby, so this
             // has to go there first. The arena cases of cases() do without it because their seed
             // starts in the lobby.
             p.goTo(SceneType::ArenaLobby);
             enterArena(p);
             p.tap(TextId{63402});
             p.waitFor(SceneType::ArenaMatching);
         },
         TextId{720000006},
         {},
         Command::ArenaStart},
        {"DayBossStart",
         withDayBossesUp(),
         enterDayBosses,
         Picture{"common_b_start_normal.png"},
         {},
         Command::DayBossStart},
        {"TempleStart",
         templeSweeper(),
         chooseFirstTempleFloor,
         Picture{"b_circle_100px_start_normal.png"},
         {},
         Command::TempleStart},
        {"ArenaGiveUp", arenaSeed(),
         [](const Player& p) {
             p.goTo(SceneType::ArenaLobby);
             enterArena(p);
             p.tap(TextId{63402});
             p.waitFor(SceneType::ArenaMatching);
             p.settle();
             p.tap(TextId{62105});
             p.waitFor(PopupType::AskArenaGiveUp);
         },
         kOk, SceneType::ArenaLobby, Command::ArenaResult},
        {"GuildRaidStart", kRaider, raidDeck, Target("Start"), {}, Command::GuildRaidStart},
        // The day's bosses wait for their list; the chapter boss's tile leads on at once.
        {"BossTiles", withDayBossesUp(), openBossTiles, TextId{85006}, SceneType::Dayboss, Command::DayBossList,
         TextId{14}},
        {"GuildRaidBack", kRaider, enterRaid, kBack},
        {"ForgeBack", withThings({{161005013, 6}}, kBlankScene), [](const Player& p) { p.goTo(SceneType::Forge); },
         kBack},
        {"ShopBack", {.level = 10}, [](const Player& p) { p.goTo(SceneType::Shop); }, kBack},
        {"DayBossBack", withDayBossesResting(), enterDayBosses, kBack},
        {"InventoryBack",
         {.level = 10},
         [](const Player& p) {
             p.goTo(SceneType::Inventory);
             p.skipDialogues();
         },
         kBack},
        {"AltarBack", withThings({{162002002, 25}}, kBlankScene),
         [](const Player& p) { p.goTo(SceneType::AltarOfHeros); }, kBack},
    };
}

class LeavingJourney : public Journey, public testing::WithParamInterface<std::tuple<WayOut, Leaving>> {};

// The screen's way out is chosen, by the button itself or by a box that leads to the lobby: while the screen fades
// out, which the box's closing outlasts, two more taps neither lead elsewhere nor send a request again.
TEST_P(LeavingJourney, AScreenOnItsWayOutTakesNoTap) {
    // The seed is copied, as the parameter is constant and its scene has to be replaced.
    const auto& [sample, leaving] = GetParam();
    Seed seed = sample.seed;
    seed.scene = kBlankScene;  // A screen before the world map, where a way back would lead on to.
    const Player player = logIn(seed);
    g_server = &server();
    // The map is visited before the way is walked, so a back button has it to return to. This is
    // what the default of leadsTo relies on.
    player.goTo(SceneType::WorldMap);
    sample.open(player);
    player.settle();
    const SceneType screen = player.scene();
    // Both points are worked out while the screen still stands. Once it fades or a box covers it,
    // the targets might no longer be found.
    const engine::Vec2 button = player.reach(sample.button);
    const engine::Vec2 again = sample.other ? player.reach(*sample.other) : button;
    const std::size_t sent = sample.sends ? server().countRequests(*sample.sends) : 0;

    if (leaving == Leaving::ABoxsWay) {
        // The error is put on the mission list because no entry sends that request. The box
        // therefore appears without adding to the counts that are compared at the end.
        server().arrange(Command::MissionList, {.error = server::Error{131}});
        NetworkManager::sharedNetworkManager()->requestMissionList(EMissionType::Daily);
        player.waitFor(PopupType::ErrorToLobby);
        player.tapQuickly(player.reach(kOk));
    } else {
        player.tapQuickly(button);
        const SceneManager& scenes = *SceneManager::sharedSceneManager();
        // Some ways wait for a reply before the screen begins to leave. Waiting for that state
        // makes sure that the next taps fall into the fade and not before it.
        player.waitUntil([&] { return scenes.getCurrentScene()->isLeaving(); }, "the way out");
    }
    for (int tap = 0; tap < 2; ++tap) player.tapQuickly(again);
    // The first settling lets the change of scene finish. The pause and the second settling catch
    // a further change that one of the extra taps might have set off with a delay.
    player.settle();
    player.wait(1);
    player.settle();
    const SceneType now = player.scene();
    if (leaving == Leaving::ABoxsWay) {
        EXPECT_TRUE(isLobby(now)) << "from scene " << static_cast<int>(screen) << " to " << static_cast<int>(now);
    } else if (sample.leadsTo) {
        EXPECT_EQ(now, *sample.leadsTo) << "from scene " << static_cast<int>(screen);
    }
    if (sample.sends) {
        // On its own way the button sends one request, and the taps during the fade add none. By
        // the box's way the button is tapped only while the screen is leaving, so not a single
        // request may go out.
        EXPECT_EQ(server().countRequests(*sample.sends) - sent, leaving == Leaving::ItsOwnWay ? 1U : 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingJourney,
                         testing::Combine(testing::ValuesIn(waysOut()),
                                          testing::Values(Leaving::ItsOwnWay, Leaving::ABoxsWay)),
                         [](const testing::TestParamInfo<std::tuple<WayOut, Leaving>>& info) {
                             // The name again joins the entry and the way, as in
                             // ForgeBackABoxsWay, so entry names must be unique and hold only
                             // letters, digits and underscores.
                             const bool own = std::get<1>(info.param) == Leaving::ItsOwnWay;
                             return std::get<0>(info.param).name + (own ? "ItsOwnWay" : "ABoxsWay");
                         });

}  // namespace
