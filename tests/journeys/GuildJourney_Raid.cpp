// The guild raid lobby: the boss list of the guild's open slots, a raid started through the deck, the shared HP that a
// result lowers and the battle log that it fills, the master's respawn and the plays that diamonds win back.
#include <algorithm>
#include <functional>
#include <string>

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemData.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/SceneGuildRaid.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "templates/AniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/GuildBossTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"

namespace {

using GuildJourney = Journey;

// The tests find these texts on the screen by their ids. Some also serve as something to tap:
// `kOpensAt` is both the label of a locked slot and the way to touch it.
constexpr TextId kRaid{52640};
constexpr TextId kEmptyLog{52659};
constexpr TextId kOpensAt{52639};
constexpr TextId kNotJoined{52638};
constexpr TextId kRecharge{52663};
constexpr TextId kBeaten{52655};
constexpr TextId kReset{52666};
constexpr TextId kPlaysHelp{52668};

const Picture kLogButton{"guildraid_btn_rankinglist_normal.png"};
// Found by its picture, this button is tapped to respawn the boss, and it is also where the search
// for the whole respawn plate starts.
const Picture kRespawnButton{"b_small_124px_dia_normal.png"};

const Seed kRaider = starts::raider();

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

// Works only while the raid lobby is the current scene: in any other scene the cast gives null,
// which is dereferenced here. The scene is looked up on each call, so a lobby left for a battle is
// not kept by mistake.
SceneGuildRaid& lobby() {
    return *dynamic_cast<SceneGuildRaid*>(SceneManager::sharedSceneManager()->getCurrentScene());
}

using starts::foundGuild;

// A failed assertion here returns from this helper only, and the calling test runs on.
void enterRaid(const Player& player) {
    starts::enterRaid(player);
    ASSERT_EQ(lobby().getSelectedSlot(), 1) << "the raid button chooses the first slot";
}

// Goes from the slot to the boss's id, from there to its character template and then to the
// localized name. The slot must hold a boss whose template exists, as neither pointer is checked.
std::string bossName(int slot) {
    const RaidBossInfo* boss = guilds().getMyGuildData()->getRaidBoss(slot);
    const CharacterTemplate* unit = TemplateManager::sharedTemplateManager()->findCharacterTemplate(boss->m_bossId);
    return formatText(TextId{unit->text1_id});
}

}  // namespace

// The lobby is entered twice: first to record the untouched boss and start the raid, then after
// the result, to see the lowered HP and the log as the player would.
TEST_F(GuildJourney, ARaidStartsThroughTheDeckAndItsResultLowersTheSharedHpAndFillsTheLog) {
    Player player = logIn(kRaider);
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    foundGuild(player);
    enterRaid(player);

    ASSERT_EQ(server().requests(Command::GuildRaidList).size(), 1u);
    // A new guild is of level 1: its first slot is open, the others show the level that opens them.
    RaidBossInfo* first = guilds().getMyGuildData()->getRaidBoss(1);
    ASSERT_EQ(first->m_state, RaidBossState::Alive);
    EXPECT_EQ(guilds().getMyGuildData()->getRaidBoss(2)->m_state, RaidBossState::Locked);
    EXPECT_TRUE(player.reads(bossName(1)));
    EXPECT_TRUE(player.sees(kOpensAt));
    EXPECT_TRUE(player.sees(kNotJoined));
    // Copied before the battle, since the checks after it measure the lowered HP against this
    // number.
    const int fullHp = first->m_maxHp;
    EXPECT_TRUE(player.reads(UtilString::getNumberString(fullHp)));
    saveScreenshot("guild-raid-lobby");

    // A locked slot cannot be chosen.
    player.tap(kOpensAt);
    // Still the slot that `enterRaid` found selected.
    EXPECT_EQ(lobby().getSelectedSlot(), 1);

    starts::startRaid(player);
    const auto sent = server().requests(Command::GuildRaidStart);
    // The size is asserted before the first entry is read, and it also shows that a single start
    // was sent.
    ASSERT_EQ(sent.size(), 1u);
    const std::string bossId = first->m_bossUuid;
    EXPECT_EQ(sent[0]["data"]["boss_uuid"].asString(), bossId);
    EXPECT_EQ(sent[0]["data"]["deck_number"].asInt(), static_cast<int>(DeckType::SiegeAttack));

    // The battle's end reports the damage dealt to the boss.
    GameDataManager::sharedGameDataManager()->setBossAccrueDamage(1234);
    player.wait(0.2f);
    // The battle is ended by hand, so the damage reported is the number set above and nobody has
    // to play the fight.
    GameManager::sharedGameManager()->gameOver(false);
    player.waitUntil([&] { return !server().requests(Command::GuildRaidResult).empty(); }, "the raid's result", 60);
    // The wait above ends as soon as the server has the request. Settling gives the client time to
    // take in the reply before its HP is read.
    player.settle();
    const auto results = server().requests(Command::GuildRaidResult);
    EXPECT_EQ(results[0]["data"]["boss_uuid"].asString(), bossId);
    EXPECT_EQ(results[0]["data"]["damage"].asInt(), 1234);
    // With a full HP of 10000 the slot would now hold 8766. The boss is looked up again, so the
    // check does not lean on the pointer taken before the battle.
    EXPECT_EQ(guilds().getMyGuildData()->getRaidBoss(1)->m_curHp, fullHp - 1234);

    enterRaid(player);
    EXPECT_TRUE(player.reads(UtilString::getNumberString(fullHp - 1234) + "/" + UtilString::getNumberString(fullHp)));
    EXPECT_FALSE(player.sees(kNotJoined)) << "the player now has a rank against the boss";
    player.tap(kLogButton);
    player.waitUntil([] { return lobby().isLogShown(); }, "the battle log");
    EXPECT_TRUE(player.reads("Astrid"));
    EXPECT_TRUE(player.reads(UtilString::getNumberString(1234)));
    EXPECT_FALSE(player.sees(kEmptyLog));
    saveScreenshot("guild-raid-log");
}

// The raids are sent as bare requests, without battles, to reach quickly the state where no plays
// are left and the boss is beaten. The plays are then recharged before the boss is brought back.
TEST_F(GuildJourney, TheMasterBringsABeatenBossBackAndSpentPlaysAreRecharged) {
    Player player = logIn(kRaider);
    foundGuild(player);
    enterRaid(player);
    const RaidBossInfo* first = guilds().getMyGuildData()->getRaidBoss(1);
    // A copy, because the respawn gives the slot another id and the old one is needed for the
    // comparison.
    const std::string bossId = first->m_bossUuid;

    // Three raids use up the day's plays; the last one beats the boss.
    guilds().SelectAttackRaidBossIndex(1);
    for (int fight = 0; fight < 3; ++fight) {
        network().requestGuildRaidStart(bossId, 1);
        player.settle();
        // The first two raids deal 1 damage each. The third deals the full HP, so it is enough
        // whatever the others have left.
        network().requestGuildRaidEnd(bossId, fight < 2 ? 1 : first->m_maxHp, 0);
        player.settle();
    }
    enterRaid(player);
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->GetGuildRaidRemainCount(), 0);
    EXPECT_TRUE(player.sees(kBeaten));
    EXPECT_TRUE(player.sees(kRecharge));
    EXPECT_FALSE(player.sees(kRaid));
    saveScreenshot("guild-raid-beaten");

    player.tap(kRecharge);
    player.waitFor(PopupType::ResetGuildRaidCount);
    player.tap(kReset);
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->GetGuildRaidRemainCount() > 0; },
                     "the recharged plays");
    player.settle();
    EXPECT_EQ(server().requests(Command::GuildRaidRechargeCount).size(), 1u);

    // The respawn is bought with diamonds, as its plate says: the icon on it and the price that is paid.
    const engine::Node* respawn = Target(kRespawnButton).findReachable();
    while (respawn && respawn->getName() != "respawn") respawn = respawn->getParent();
    // The climb through the parents ends at the node named "respawn" or at null, which also covers
    // a button that was not found at all.
    ASSERT_NE(respawn, nullptr);
    const std::string diamondIcon = ResourceManager::getSmallResourceIconName(ResourceType::Diamond);
    // The search calls itself for the children, so it needs a declared type: a lambda held in
    // `auto` cannot name itself in its own initializer.
    const std::function<bool(const engine::Node&)> showsDiamond = [&](const engine::Node& node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        // Only the end of the name is compared, so a folder in front of it does not matter.
        if (sprite && sprite->getImageName().ends_with(diamondIcon)) return true;
        return std::ranges::any_of(node.getChildren(), [&](const engine::Node* child) { return showsDiamond(*child); });
    };
    EXPECT_TRUE(showsDiamond(*respawn));
    // Read after the recharge and just before the respawn, so that the difference measured below
    // is the respawn's price alone: 1000 diamonds and a price of 100 must leave 900.
    const int diamonds = server().amount(server::Resource::Diamond);
    const int price = TemplateManager::sharedTemplateManager()->getBaseGuildBossTemplate(1)->respawn_cost;
    EXPECT_TRUE(player.sees(std::to_string(price)));

    player.tap(kRespawnButton);
    player.waitUntil([] { return guilds().getMyGuildData()->getRaidBoss(1)->m_state == RaidBossState::Alive; },
                     "the boss back");
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds - price);
    const auto respawns = server().requests(Command::GuildRaidRespawn);
    ASSERT_EQ(respawns.size(), 1u);
    EXPECT_EQ(respawns[0]["data"]["boss_uuid"].asString(), bossId);
    EXPECT_NE(guilds().getMyGuildData()->getRaidBoss(1)->m_bossUuid, bossId) << "a new boss stands in the slot";
    EXPECT_TRUE(player.sees(kRaid));

    // The lobby hears the end of the recharge's touch, and the respawn keeps nothing from the boss.
    EXPECT_FALSE(lobby().isButtonTouched());
}

TEST_F(GuildJourney, TheLogSharesRanksForEqualDamageAndOpensTheBoxOnlyOnAnotherMembersRow) {
    Player player = logIn(kRaider);
    foundGuild(player);
    enterRaid(player);
    const std::string me = network().getUUID();
    // The reply is cut open to put in the player's own id, which is what makes the first row the
    // player's. The rows come with the lowest damage first, so the order checked below cannot
    // simply be the server's.
    server().answerWith(Command::GuildRaidLog,
                        R"({"battle_log": [
                              {"user_uuid": ")" +
                            me + R"(", "name": "Astrid", "level": 30, "accrue_damage": 100,
                               "play_count": 1, "photo_url": "", "stage": 30},
                              {"user_uuid": "u-sigrid", "name": "Sigrid", "level": 22, "accrue_damage": 500,
                               "play_count": 2, "photo_url": "", "stage": 40},
                              {"user_uuid": "u-bjorn", "name": "Bjorn", "level": 18, "accrue_damage": 500,
                               "play_count": 3, "photo_url": "", "stage": 35}]})");
    player.tap(kLogButton);
    player.waitUntil([] { return lobby().isLogShown(); }, "the battle log");
    std::vector<int> ranks;
    for (int index = 0; index < guilds().getRaidBattleLogSize(); ++index)
        ranks.push_back(guilds().getRaidBattleLogItem(index)->m_rank);
    // Sorted by damage the rows are 500, 500 and 100. The equal ones share rank 1, and the next
    // takes its place in the list, 3 rather than 2.
    EXPECT_EQ(ranks, (std::vector{1, 1, 3}));
    EXPECT_EQ(guilds().getRaidBattleLogItem(2)->m_name, "Astrid");
    saveScreenshot("guild-raid-log-ranks");

    OtherUserCommunityManager& community = *OtherUserCommunityManager::sharedOtherUserCommunityManager();
    // Another member's row comes first, so that the tap on the player's own row has an open box to
    // close.
    player.tap("Bjorn");
    EXPECT_TRUE(community.isEnablePopup());
    EXPECT_TRUE(community.containsPoint({350, 120})) << "the box stands where the lobby placed it";
    player.tap("Astrid");
    EXPECT_FALSE(community.isEnablePopup()) << "one's own row";

    // The log closes again, and the boss's rewards take taps once more.
    player.tap(kLogButton);
    EXPECT_FALSE(lobby().isLogShown());
}

TEST_F(GuildJourney, TheRaidBossStandsAtItsOwnPace) {
    Player player = logIn(kRaider);
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    foundGuild(player);
    enterRaid(player);
    const UnitFigure* figure = lobby().getBossFigure();
    ASSERT_TRUE(figure && figure->getUnit());
    CharacterBase& boss = *figure->getUnit();
    // The animation must be longer than the time measured, or its clock could start over before it
    // is read.
    ASSERT_GT(boss.getAniTemplate()->duration, 0.5f);
    boss.setAniTime(0);
    player.wait(0.25f);
    // At speed 1 the clock has to read between 0.22 and 0.28. A figure advanced twice a frame
    // would be near 0.5 and fail.
    EXPECT_NEAR(boss.getAniTime(), 0.25f * boss.getAniSpeed(), 0.03f);
}

TEST_F(GuildJourney, TheRaidAsksForItsListOnceTheResetHasPassedAndAgainEveryTenSeconds) {
    Player player = logIn(kRaider);
    foundGuild(player);
    enterRaid(player);
    ASSERT_EQ(server().requests(Command::GuildRaidList).size(), 1u);

    // The server's bosses stay the same, so its reset time is not taken again.
    guilds().SetGuildraidResetTime(GameDataManager::sharedGameDataManager()->getServerTime() - 1);
    player.wait(0.1f);
    player.settle();
    EXPECT_EQ(server().requests(Command::GuildRaidList).size(), 2u);
    // About five seconds after the second request it is too early for another. The six seconds
    // that follow pass the ten-second mark but not the twentieth second, so exactly one more is
    // due.
    player.wait(5);
    EXPECT_EQ(server().requests(Command::GuildRaidList).size(), 2u);
    player.wait(6);
    EXPECT_EQ(server().requests(Command::GuildRaidList).size(), 3u);
}

TEST_F(GuildJourney, ThePlaysTooltipStaysWhileHeldAndFadesAfterwards) {
    Player player = logIn(kRaider);
    foundGuild(player);
    enterRaid(player);
    int clicks = 0;
    // The observer writes to the local `clicks`, so it has to be taken off again before the test
    // returns.
    engine::audio::setPlayObserver(
        [&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    player.hold(Picture{"header_rsc_btn_help_normal.png"}, 5, [&] { EXPECT_TRUE(player.sees(kPlaysHelp)); });
    // Counted after the whole hold, so the release has not added a second click.
    EXPECT_EQ(clicks, 1) << "the click comes as the touch begins";
    EXPECT_TRUE(player.sees(kPlaysHelp)) << "held longer than its three seconds";
    saveScreenshot("guild-raid-plays-tooltip");
    player.wait(4.5f);
    EXPECT_FALSE(player.sees(kPlaysHelp));

    // Starts the count afresh, so that the help button's click is not taken for the back button's.
    clicks = 0;
    player.tap(Picture{"b_header_back_normal.png"});
    player.waitFor(PopupType::Guild);
    engine::audio::setPlayObserver({});
    EXPECT_EQ(clicks, 1) << "the way back clicks once";
}
