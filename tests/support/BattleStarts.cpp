/*
 * Prepares accounts and walks the player through the client to where a test of the temple, the
 * arena, the siege or the guild raid begins. The functions that return a Seed describe the server
 * account before login; those that take a Player tap and wait for scenes and popups until the next
 * step can be taken. Seeds and steps belong together, such as templeSweeper with
 * chooseFirstTempleFloor or raider with enterRaid, since the steps count on what the seed grants.
 * A step starts on the screen where the one before it stopped, so their order matters.
 */
#include "support/BattleStarts.h"

#include <array>
#include <set>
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
#include "data/rewards/GuideDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "social/guild/SceneGuildRaid.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace starts {
namespace {

constexpr TextId kArenaSearch{63402};
constexpr TextId kFight{720000006};
constexpr TextId kNext{571};
// The same text id as kArenaSearch; the scene on screen tells the two apart.
constexpr TextId kSiegeCaption{63402};
constexpr TextId kAttackCaption{8221};
constexpr TextId kRaid{52640};
constexpr TextId kDeckStart{62107};
constexpr TextId kTempleStart{8817};
constexpr TextId kLeave{1013};

const Picture kExperience{"result_user_xp_bg.png"};
const Picture kRaidButton{"guildraid_btn_bossicon.png"};
const Picture kSiegeHero{"hero_warrior_1.png"};
const Picture kExit{"result_b_exit_normal.png"};
const Picture kTempleButton{"b_menu_sanctuary_normal.png"};
const Picture kFirstTemple{"tp_sanc_navi_01_normal.png"};

/// One hero of each class; the arena team is made of them. Constant from the start, as the journeys' tables of modes
/// are made with it before the program runs, in an order between files that nothing fixes.
constexpr std::array kHeroes{110101011, 110102011, 110103011, 110104011, 110105011, 110106011, 110107011};
constexpr int kArenaStage = 7;
constexpr int kWarrior = 110101011;
/// With the warrior that every player starts with, one of each class.
constexpr std::array kOtherClasses{110102011, 110103012, 110104011, 110105013, 110106011, 110107011};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

/// The first hero of each class that the account owns goes into its arena team.
void fillArenaDeck(server::Account& account) {
    Json::Value deck = Json::arrayValue;
    std::set<int> classes;
    for (const server::Thing& thing : account.things) {
        // Template 110102011 gives 11 for a hero, and 110102 % 100 = 2 for its class. The insert
        // fails for a class already seen, so a later hero of it is passed over.
        const bool hero = thing.templateId / 10000000 == 11;
        if (hero && classes.insert(thing.templateId / 1000 % 100).second) deck.append(thing.uniqueId);
    }
    account.sections["arena_deck"] = deck;
}

std::string idOf(int templateId) {
    // Searches the client's own items, class by class, and gives an empty string when no such hero
    // is found.
    for (int unitClass = 1; unitClass <= 7; ++unitClass) {
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(unitClass)) {
            if (unit->m_templateId == templateId) return unit->m_uniqueId;
        }
    }
    return {};
}

SceneMultiCommandCenter* siegeBase() {
    // Callers test the result for null, since a wait may look while another scene is current.
    return scenes().getCurrentSceneAs<SceneMultiCommandCenter>();
}

}  // namespace

void waitForPlay(const Player& player, float patience) {
    // The patience applies to both waits in turn, so the whole may take up to twice that. The
    // scene alone is not enough, as play may not have begun yet.
    player.waitFor(SceneType::Game, patience);
    player.waitUntil([] { return game().isPlaying(); }, "play", patience);
}

void exitTheResult(const Player& player) {
    // The comma runs skipDialogues on every poll and yields what follows it, so a dialogue that
    // opens late is cleared as well.
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
    player.tap(kExit);
}

void awaitFailureOrResult(const Player& player) {
    // Ends on whichever comes first, so the caller has to find out which one it got.
    player.waitUntil([&] { return player.skipDialogues(), player.seesNetworkBox() || player.sees(kExit); },
                     "the failure box or the result", 60);
}

void enterWorldMap(const Player& player) {
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
}

Seed templeVisitor() {
    return {.stage = 30, .more = [](server::World&, server::Account& account) {
                account.resources[server::Resource::BattlePoint] = 40;
            }};
}

namespace {

/// From the world map, its announcements passed, to the temple's lobby.
void openTempleLobby(const Player& player) {
    player.tap(kTempleButton);
    player.waitFor(SceneType::TempleLobbyNew);
    player.passAnnouncements();
}

}  // namespace

void enterTempleLobby(const Player& player) {
    enterWorldMap(player);
    openTempleLobby(player);
}

Seed templeSweeper() {
    return {.stage = 30,
            .diamonds = 500,
            .things = {kOtherClasses.begin(), kOtherClasses.end()},
            .more =
                [](server::World&, server::Account& account) {
                    account.resources[server::Resource::BattlePoint] = 40;
                    account.resources[server::Resource::SweepTicket] = 10;
                    // With floor 1 cleared beforehand and sweep tickets at hand, a test can sweep
                    // without a battle first.
                    account.sections["temple"]["cleared"]["1"]["1"] = 1;
                },
            .scene = SceneType::WorldMap};
}

void chooseFirstTempleFloor(const Player& player) {
    // There is no walk to the world map here, because templeSweeper already names it as the scene.
    player.passAnnouncements();
    openTempleLobby(player);
    player.tap(kFirstTemple);
    player.tap("1F");
}

void watchTheSweep(const Player& player) {
    player.waitFor(PopupType::SweepResult);
    player.waitFor(PopupType::SweepResultReward, 30);
    player.waitFor(kLeave, 30);
}

void playTempleFloor(const Player& player) {
    // The list with 1F has to be on screen already.
    player.tap("1F");
    player.tap(kTempleStart);
    waitForPlay(player);
}

Seed arenaFighter(Seed seed, bool fought) {
    seed.level = 20;
    seed.stage = kArenaStage;
    seed.things.insert(seed.things.begin(), kHeroes.begin(), kHeroes.end());
    // An amount that the caller set is kept, even 0; the defaults 1000 and 5000 fill in for one
    // left unset. Level, stage and scene are overwritten.
    seed.diamonds = seed.diamonds.value_or(1000);
    seed.gold = seed.gold.value_or(5000);
    seed.scene = SceneType::ArenaLobby;
    // The caller's function is copied out first, since the new one takes its place and calls it.
    // It runs last, so it can change the deck, the points or the arena record set here.
    const auto more = seed.more;
    seed.more = [more, fought](server::World& world, server::Account& account) {
        fillArenaDeck(account);
        account.resources[server::Resource::ArenaPoint] = 5;
        account.sections["arena"] = server::object(
            {{"score", 1100}, {"wins", 6}, {"plays", 12}, {"relay", 2}, {"best", 4}, {"fought", fought}});
        if (more) more(world, account);
    };
    return seed;
}

void enterArenaLobby(const Player& player) {
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    if (player.scene() != SceneType::ArenaLobby) player.goTo(SceneType::ArenaLobby);
    player.waitFor(SceneType::ArenaLobby);
    // The scene can open before the ranking has arrived; a user total above 0 shows that it has.
    player.waitUntil([] { return ArenaManager::sharedInstance()->getTotalUser() > 0; }, "the ranking");
    player.settle();
}

void searchArenaOpponent(const Player& player) {
    player.tap(kArenaSearch);
    player.waitFor(SceneType::ArenaMatching);
    player.settle();
}

void fightArenaMatch(const Player& player) {
    player.tap(kFight);
    waitForPlay(player, 40);
}

void winArenaMatch(const Player& player) {
    // The condition does the work: each poll kills the units alive at that moment and takes away
    // the enemy's remaining health. This repeats until play stops, so units that appear later are
    // dealt with too.
    player.waitUntil(
        [] {
            const auto* units = CharacterManager::sharedCharacterManager();
            for (CharacterBase* unit : units->getUndeadCharacters()) unit->die(false);
            for (CharacterBase* unit : units->getUndeadFlyCharacters()) unit->die(false);
            ArenaManager& arena = *ArenaManager::sharedInstance();
            arena.minusCurHPEnemy(arena.getCurHPEnemy());
            return !game().isPlaying();
        },
        "the match won", 40);
}

void playStage(const Player& player, int stage) {
    // Starts the stage directly in the client, without a walk through the menus.
    game().startSingleGame(stage, TemplateManager::sharedTemplateManager()->findStageTemplateByStage(stage));
    waitForPlay(player, Player::kPatience);
}

Seed arenaTeam() {
    return {.level = 20,
            .stage = kArenaStage,
            .things = {kHeroes.begin(), kHeroes.end()},
            .more = [](server::World&, server::Account& account) { fillArenaDeck(account); }};
}

Seed arenaChallenged() {
    return {.level = 20,
            .stage = kArenaStage,
            .things = {kHeroes.begin(), kHeroes.end()},
            .more = [](server::World&, server::Account& account) {
                fillArenaDeck(account);
                // Apart from this entry the account is that of arenaTeam.
                account.sections["encounter"] = 2;
            }};
}

void winStageForChallenge(const Player& player, bool repeating) {
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // Sigrun has said all she has to say after a victory, or her advice would come before the challenger.
    for (const auto& [id, guide] : TemplateManager::sharedTemplateManager()->getGuideTemplates())
        GameDataManager::sharedGameDataManager()->setGuideStateData(id, 2);
    GuideDataManager::sharedGuideDataManager()->init();
    // No menu is used here, so the stage is set up by hand before the start request goes out.
    StageManager::getInstance()->initStage(
        TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kArenaStage));
    network().requestSinglePlayStart(kArenaStage, repeating);
    waitForPlay(player, Player::kPatience);
    // Ends the stage as won at once, without a fight.
    game().gameOver(true);
    player.settle();
    player.skipDialogues();
    player.waitFor(kExperience);
    player.tap(player.reach(kExperience));
    player.tap(player.reach(kExperience));
    player.waitUntil([] { return UtilGame::getGameUILayer()->getResultLayer()->acceptsTaps(); }, "the buttons");
    player.wait(0.2f);
    // Stops here with a plain reason instead of letting the wait for the popup run out.
    if (!ArenaManager::sharedInstance()->isEncounter()) throw JourneyStopped("the result brings no challenger");
    player.tap(kNext);
    player.waitFor(PopupType::ArenaEncounter);
}

Seed besieger(int stage) {
    return {.level = 20, .stage = stage, .things = {kWarrior}};
}

void enterSiegeBase(const Player& player, bool open) {
    game().setFirstMultiCommandCenter(false);
    player.goTo(SceneType::MultiCommandCenter);
    // A caller that does not expect the base's data passes false, or this wait would run out.
    if (open) player.waitUntil([] { return siegeBase() && siegeBase()->isDataReady(); }, "the base");
    player.wait(3);
    player.skipDialogues();
}

void findSiegeOpponent(const Player& player) {
    player.tap(kSiegeCaption);
    // The opponent's base is the same scene type as the player's own. Without the wait for the
    // search scene in between, the next wait could be met at once by the base being left.
    player.waitFor(SceneType::MultiFindUser);
    player.waitFor(SceneType::MultiCommandCenter);
    player.waitUntil([] { return siegeBase() && siegeBase()->isDataReady(); }, "the opponent's base");
    player.wait(4);
}

void attackSiegeOpponent(const Player& player) {
    sendSiegeAttack(player);
    waitForPlay(player, Player::kPatience);
}

void sendSiegeAttack(const Player& player) {
    player.tap(kAttackCaption);
    player.waitFor(PopupType::SiegeDeck);
    player.wait(1);
    // The deck is kept from one siege to the next; a tap on a hero already in it would take it out.
    if (decks().GetDeckList(DeckType::SiegeAttack).empty()) {
        const engine::Vec2 hero = player.reach(kSiegeHero);
        player.tap(hero);
        player.tap(hero);
        player.wait(0.5f);
    }
    player.tap(Target("Start"));
}

Seed raider() {
    return {.level = 30,
            .stage = 26,
            .gold = 200'000,
            .diamonds = 500,
            .things = {kWarrior},
            .scene = SceneType::MainLobbyVillage};
}

void foundGuild(const Player& player, const std::function<void(const std::string& guild)>& beforeInfo) {
    player.passAnnouncements();
    network().requestGuildCreate("Ravens", "We sail at dawn", 2, 103, false);
    player.waitUntil([] { return guilds().getMyGuildData() != nullptr; }, "the player's guild");
    player.settle();
    const std::string id = guilds().getMyGuildInfoData().m_guildUuid;
    // Runs when the guild exists but before the client asks for its details, so what the caller
    // changes on the server can still show in the answer.
    if (beforeInfo) beforeInfo(id);
    network().requestGuildInfo(id);
    player.waitUntil([] { return guilds().getMyGuildMemberData() != nullptr; }, "the player's member record");
    player.settle();
}

void enterRaid(const Player& player) {
    // With the guild popup already open the walk goes on from there; otherwise it starts from the
    // village.
    if (!PopupManager::sharedPopupManager()->isOpenPopup(PopupType::Guild)) {
        if (scenes().getCurrentSceneType() != SceneType::MainLobbyVillage) player.goTo(SceneType::MainLobbyVillage);
        player.passAnnouncements();
        scenes().getCurrentScene()->onSideGuild();
        player.waitFor(PopupType::Guild);
    }
    player.waitFor(kRaidButton);
    // Set before the tap, so that the choice of boss is in place when the raid scene opens.
    guilds().setSelectedGuildRaidBossIndex(3);
    player.tap(kRaidButton);
    player.waitFor(SceneType::GuildRaid);
    player.waitUntil(
        [] {
            // The scene can be current while its list is still on the way, so both are checked.
            const auto* lobby = scenes().getCurrentSceneAs<SceneGuildRaid>();
            return lobby && !lobby->isListRequested();
        },
        "the boss list");
    player.settle();
}

void startRaid(const Player& player) {
    // The raid fights with the same deck as the siege, and a deck already filled is left alone.
    // The warrior must be owned, as raider provides, or idOf gives an empty id.
    if (decks().GetDeckList(DeckType::SiegeAttack).empty()) {
        decks().AddUnitToDeck(
            DeckType::SiegeAttack,
            UnitDeckData::of(idOf(kWarrior),
                             *TemplateManager::sharedTemplateManager()->findCharacterTemplate(kWarrior)));
        decks().SaveDeckData();
    }
    player.tap(kRaid);
    player.waitFor(PopupType::SiegeDeck);
    player.tap(kDeckStart);
    waitForPlay(player, 60);
}

}  // namespace starts

void StageInPlayJourney::SetUp() {
    Journey::SetUp();
    // The account is one stage further than kStage, so the stage played lies behind it.
    m_player = logIn({.stage = kStage + 1});
    starts::playStage(m_player, kStage);
}
