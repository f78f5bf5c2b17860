// The arena: its lobby and rankings, the search for an opponent and another one for gold, the battle and a lost streak
// kept for diamonds, a challenge after a won stage, and the season's rewards at the next login.
#include <algorithm>
#include <set>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/Palette.h"
#include "modes/arena/SceneArenaMatching.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Seasons.h"
#include "social/OtherUserCommunityManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

// Several of these are formats or sentences rather than button labels. kStreakAtStake, for one, is
// filled in with a win count before it is looked for.
constexpr TextId kOk{610};
constexpr TextId kCancel{607};
constexpr TextId kFriends{8802};
constexpr TextId kAll{8801};
constexpr TextId kSearch{63402};
constexpr TextId kNextOpponent{63330};
constexpr TextId kFight{720000006};
constexpr TextId kGiveUp{62105};
constexpr TextId kKeep{8834};
constexpr TextId kLetItGo{8833};
constexpr TextId kRetry{8847};
constexpr TextId kStreakAtStake{720000020};
constexpr TextId kAccept{8843};
constexpr TextId kSeasonTitle{720000003};
constexpr TextId kFirstChampion{720000388};

// The marks that light a row or a column in the reward table. The tests count them, since the same
// picture appears once for each lit place.
const Picture kRankFocus{"arena_rewardinfo_tr_foucs.png"};
const Picture kTopFocus{"arena_rewardinfo_trtop_focus.png"};
const Picture kColumnFocus{"item_slot_tap.png"};

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

SceneManager& scenes() {
    return *SceneManager::sharedSceneManager();
}

// For use on the matching scene. The callers below go through the result without checking it, so
// the scene has to be waited for first.
SceneArenaMatching* matching() {
    return scenes().getCurrentSceneAs<SceneArenaMatching>();
}

// Slots are numbered from 1 up to and including kSlots. An empty slot yields null and adds
// nothing, so a full team of seven counts 7.
int unitsShown(bool mine) {
    int count = 0;
    for (int slot = 1; slot <= SceneArenaMatching::kSlots; ++slot) count += matching()->getUnit(slot, mine) ? 1 : 0;
    return count;
}

class ArenaJourney : public Journey {
protected:
    ArenaJourney() {}

    /// A fighter of the arena with seven heroes, its points and a streak of two.
    Player enterLobby(Seed seed = {}, bool fought = true) {
        // With fought false the account has no arena match behind it, which leads to the arena's
        // own champion instead of another player.
        const Player player = logIn(starts::arenaFighter(std::move(seed), fought));
        starts::enterArenaLobby(player);
        return player;
    }

    // Goes on from the lobby to the matching scene, with the same seed and the same meaning of
    // fought.
    Player searchOpponent(Seed seed = {}, bool fought = true) {
        const Player player = enterLobby(std::move(seed), fought);
        starts::searchArenaOpponent(player);
        return player;
    }

    // Returns a copy of the data, so it may be kept after the list of requests is gone. When
    // nothing was sent it gives a null value, and a check on one of its fields then fails instead
    // of reading past an empty list.
    static Json::Value lastRequest(const std::vector<Json::Value>& requests) {
        return requests.empty() ? Json::Value{} : requests.back()["data"];
    }

    /// Every hero of the player falls, and the streak of two is at stake.
    static void loseTheBattle(const Player& player) {
        // The condition acts as well as asks. Each poll fells whichever heroes stand at that
        // moment and takes the team's remaining points away, until the question comes up.
        player.waitUntil(
            [] {
                for (CharacterBase* unit : CharacterManager::sharedCharacterManager()->getHumanCharacters())
                    unit->die(false);
                // Subtracting the current value from itself leaves nothing, whatever the battle
                // has already cost.
                arena().minusCurHPMe(arena().getCurHPMe());
                return PopupManager::sharedPopupManager()->findPopup(PopupType::ArenaKeepVictories) != nullptr;
            },
            "the question of the streak", 40);
        player.settle();
    }

    // The result layer is created some time after the battle ends and does not take taps at once,
    // so both are waited for. It must be called while the battle's scene is up, because the layer
    // of its interface is used without a check.
    static void waitForTheResultsButtons(const Player& player) {
        player.waitUntil(
            [] {
                const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
                return result && result->acceptsTaps();
            },
            "the result's buttons");
        player.wait(0.2f);  // For the buttons to fade in, as the picture shows them.
    }
};

TEST_F(ArenaJourney, TheLobbyRanksAllOrFriendsAndItsRewardTableLightsThePlayersRows) {
    const Player player = enterLobby();
    // Entering the lobby by itself asks for the full ranking, before any tab has been touched.
    EXPECT_EQ(lastRequest(server().requests(Command::ArenaList))["list_type"], "ALL");
    for (const char* champion : {"Sigrun", "Hakon", "Ingrid"}) EXPECT_TRUE(player.sees(champion)) << champion;
    EXPECT_TRUE(player.sees(Picture{"common_list_rank_1.png"}));
    EXPECT_EQ(arena().getMyScore(), 1100);
    EXPECT_EQ(arena().getMyCurRelayWinCount(), 2);
    // The score is drawn with a separator for the thousands, so 1100 is looked for as 1,100.
    EXPECT_TRUE(player.reads("1,100 pts"));
    saveScreenshot("arena-lobby");
    // Held, a row keeps its plate's own look.
    int darkened = -1;
    // The callback runs while the finger is down, which is when a pressed look would show. After
    // the hold it would be too late to see it.
    player.hold(Target("Sigrun"), 0.3f, [&] {
        const std::vector<engine::Node*> plates = Target(Picture{"friends_invitefriend_list_bg.png"}).findAll();
        darkened = static_cast<int>(std::ranges::count_if(
            plates, [](const engine::Node* plate) { return plate->getDisplayedColor() != palette::kWhite; }));
    });
    EXPECT_EQ(darkened, 0);

    // Friends: only the player, who has none.
    player.tap(kFriends);
    EXPECT_EQ(lastRequest(server().requests(Command::ArenaList))["list_type"], "FRIEND");
    EXPECT_FALSE(player.sees("Sigrun"));
    EXPECT_TRUE(player.sees("Astrid"));
    player.tap(kAll);
    player.waitFor("Sigrun");

    // Ranked fourth or lower of seven, with twelve matches and a best streak of four.
    player.tap("Arena Rewards");
    player.waitFor(PopupType::ArenaRewardList);
    saveScreenshot("arena-reward-list");
    // Fourth place or lower is outside the rows marked with the top focus.
    EXPECT_FALSE(player.sees(kTopFocus));
    EXPECT_EQ(player.count(kRankFocus), 2) << "a rank range and a share of players";
    EXPECT_EQ(player.count(kColumnFocus), 2) << "ten matches or more, and a streak of three or more";
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::ArenaRewardList));
}

TEST_F(ArenaJourney, APlayerWithoutPointsIsLitOnNoRankingRow) {
    // Only the score is set to 0. The matches and the streak of the seeded fighter stay, which is
    // why the two columns are lit even though no row is.
    const Player player =
        enterLobby({.more = [](server::World&, server::Account& account) { account.sections["arena"]["score"] = 0; }});
    EXPECT_TRUE(player.reads("-"));
    player.tap("Arena Rewards");
    player.waitFor(PopupType::ArenaRewardList);
    EXPECT_FALSE(player.sees(kTopFocus)) << "not the first place, though no rank is below it";
    EXPECT_EQ(player.count(kRankFocus), 0);
    EXPECT_EQ(player.count(kColumnFocus), 2) << "matches and streaks still count";
}

TEST_F(ArenaJourney, ASearchThatFindsNobodyLeavesTheLobbyUsableAndASecondOneFacesTheTeams) {
    const Player player = enterLobby();
    // The prepared refusal is used up by the first search, and the second one below gets the
    // server's ordinary answer.
    server().arrange(Command::ArenaMatch, {.error = server::Error{13}});
    player.tap(kSearch);
    player.waitFor(PopupType::ArenaNoOpponent);
    // The popup takes its text from the table of error codes, under the same number that the
    // server sent.
    EXPECT_TRUE(player.sees(TemplateManager::sharedTemplateManager()->getErrorCodeTextString(13)));
    player.tap(kOk);
    player.settle();
    // A flag left on after the refusal would keep the lobby waiting for a reply that has already
    // come.
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    player.tap(kSearch);
    player.waitFor(SceneType::ArenaMatching);
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::ArenaPoint), 4) << "only the search that found someone is paid for";
    EXPECT_EQ(unitsShown(true), 7);
    EXPECT_EQ(unitsShown(false), 7);
    EXPECT_TRUE(player.sees(kFight));
    EXPECT_TRUE(player.sees(kGiveUp));
    saveScreenshot("arena-matching");

    // A touched hero shows what it is while the finger stays.
    const CharacterBase* foe = matching()->getUnit(1, false);
    ASSERT_TRUE(foe);
    // The name is noted as a text id before the hold, so that the same text can be looked for
    // during it and after it.
    const TextId name = foe->getCharacterTemplate()->text1_id;
    player.hold(foe->getRect().center(), 0.3f, [&] { EXPECT_TRUE(player.sees(name)); });
    player.settle();
    EXPECT_FALSE(player.sees(name));

    // Another opponent, for gold.
    const std::string first = arena().getEnemyUUID();
    const int gold = server().amount(server::Resource::Gold);
    // The tap lands 22 below the text's own point, y growing upwards.
    player.tap(player.reach(kNextOpponent) - engine::Vec2{0, 22});
    player.waitUntil([&] { return arena().getEnemyUUID() != first; }, "another opponent");
    player.waitFor(SceneType::ArenaMatching);
    // The price comes from the global table, so the check follows the table if the price changes.
    EXPECT_EQ(server().amount(server::Resource::Gold),
              gold - TemplateManager::sharedTemplateManager()->globals().m_rematchCount);
    EXPECT_EQ(server().requests(Command::ArenaRematch).size(), 1u);
}

TEST_F(ArenaJourney, ALostStreakIsKeptForDiamondsAndTheResultSaysSo) {
    const Player player = searchOpponent();
    player.tap(kFight);
    player.waitFor(SceneType::Game, 40);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play", 40);
    EXPECT_EQ(server().requests(Command::ArenaStart).size(), 1u);
    player.wait(3);
    saveScreenshot("arena-battle");

    loseTheBattle(player);
    saveScreenshot("arena-keep-streak");
    // The result waits for the answer about the streak, since the request has to say whether the
    // streak is kept.
    EXPECT_TRUE(server().requests(Command::ArenaResult).empty());

    // The back key does not end the battle without an answer.
    player.pressBack();
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::ArenaKeepVictories));

    // Too few diamonds: the shortage box, and nothing is sent.
    ResourceManager::getInstance()->SetResource(ResourceType::Diamond, 5);
    player.tap(kKeep);
    player.waitFor(PopupType::NotEnoughDiamonds);
    EXPECT_TRUE(server().requests(Command::ArenaResult).empty());
    player.pressBack();
    player.settle();
    ASSERT_TRUE(player.sees(PopupType::ArenaKeepVictories));
    // Puts the client back in step with the server, so that the second tap is judged by the real
    // amount.
    ResourceManager::getInstance()->SetResource(ResourceType::Diamond, server().amount(server::Resource::Diamond));

    const int diamonds = server().amount(server::Resource::Diamond);
    player.tap(kKeep);
    // The request can be on its way before the result screen exists, so the two are waited for one
    // after the other.
    player.waitUntil([this] { return !server().requests(Command::ArenaResult).empty(); }, "the result");
    const Json::Value sent = lastRequest(server().requests(Command::ArenaResult));
    EXPECT_EQ(sent["result"], "lose");
    EXPECT_TRUE(sent["keep_relay_win"].asBool());
    // The interface layer is checked as well, because it may be absent while the scene is
    // changing.
    player.waitUntil([] { return UtilGame::getGameUILayer() && UtilGame::getGameUILayer()->getResultLayer(); },
                     "the result screen");
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds - 10 * 2) << "ten for each win of the streak";
    // Server and client have to agree that the streak of two has survived the loss.
    EXPECT_EQ(server().account().sections["arena"]["relay"], 2);
    EXPECT_EQ(arena().getMyCurRelayWinCount(), 2);

    // The battle's HUD has slid away from under the result.
    waitForTheResultsButtons(player);
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/common_header_bg.png"}));
    EXPECT_FALSE(player.sees(Picture{"b_pause_normal.png"}));
    // The kept streak goes on with the next match: the retry would be its third win.
    EXPECT_TRUE(player.sees(formatText(kStreakAtStake, 3)));
    saveScreenshot("arena-result");
}

// Two taps that arrive together both find the button still there, and the second must not buy the
// streak again.
TEST_F(ArenaJourney, KeepTappedTwiceInOneFramePaysForTheStreakOnce) {
    const Player player = searchOpponent();
    player.tap(kFight);
    player.waitFor(SceneType::Game, 40);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play", 40);
    loseTheBattle(player);
    const int diamonds = server().amount(server::Resource::Diamond);
    // Found once and used for both taps, so the second does not depend on the button still being
    // reachable.
    const engine::Vec2 at = player.reach(kKeep);
    // The touches go straight to the input, with no frame between them. player.tap would let the
    // game move on in between and could hide a double payment.
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::get().touchBegan(at);
        engine::Input::get().touchEnded(at);
    }
    // Leaves time for a second request to be sent, if there were one, before the requests are
    // counted.
    player.wait(3);
    player.settle();
    EXPECT_EQ(server().requests(Command::ArenaResult).size(), 1u);
    // One payment for a streak of two, 10 * 2 = 20. A second one would have made it 40.
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds - 20);
}

TEST_F(ArenaJourney, AStreakLetGoEndsWithTheLossAndTheRetryPromisesNoWin) {
    const Player player = searchOpponent();
    player.tap(kFight);
    player.waitFor(SceneType::Game, 40);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play", 40);
    loseTheBattle(player);

    const int diamonds = server().amount(server::Resource::Diamond);
    player.tap(kLetItGo);
    player.waitUntil([this] { return !server().requests(Command::ArenaResult).empty(); }, "the result");
    const Json::Value sent = lastRequest(server().requests(Command::ArenaResult));
    EXPECT_EQ(sent["result"], "lose");
    EXPECT_FALSE(sent["keep_relay_win"].asBool());
    waitForTheResultsButtons(player);
    // Letting the streak go costs nothing, and the count falls to 0 on both sides.
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds);
    EXPECT_EQ(server().account().sections["arena"]["relay"], 0);
    EXPECT_EQ(arena().getMyCurRelayWinCount(), 0);
    EXPECT_TRUE(player.sees(kRetry));
    // After a lost streak the retry would be a first win, and with a kept one it would be the
    // third. Neither promise may stand on the result.
    EXPECT_FALSE(player.reads(formatText(kStreakAtStake, 1)));
    EXPECT_FALSE(player.reads(formatText(kStreakAtStake, 3)));
}

// Leaving a ranked match's result ends the arena mode: a realm's lobby visited next dresses its scenery in the
// realm's own sheet, not in the arena's, and finds every picture of it.
TEST_F(ArenaJourney, AMatchLeftForTheLobbyLeavesNoArenaModeBehindForTheNextScenery) {
    const Player player = searchOpponent();
    player.tap(kFight);
    player.waitFor(SceneType::Game, 40);
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play", 40);
    loseTheBattle(player);
    player.tap(kLetItGo);
    waitForTheResultsButtons(player);
    player.tap(Picture{"result_b_exit_normal.png"});
    player.waitFor(SceneType::ArenaLobby, 40);
    // Checked in the lobby, before the temple is entered, since the scenery loaded next depends on
    // this mode.
    EXPECT_FALSE(arena().isArenaMode());

    // The temple's stage is chosen before its lobby is entered, because the map looked up below
    // belongs to that stage.
    TempleManager::sharedInstance()->setCurrentStageIDByClass(1);
    player.goTo(SceneType::TempleLobbyNew);
    player.waitFor(SceneType::TempleLobbyNew);
    const MapTemplate* map = StageManager::getInstance()->getMapTemplate();
    ASSERT_TRUE(map && map->isAlfheim()) << "the first temple stands in Alfheim";
    // The sheets show which scenery was really loaded: the realm's own is there, the arena's is
    // not, and one of the realm's frames can be found by name.
    EXPECT_TRUE(engine::SpriteFrameCache::get().hasSheet("bg/alfheim.plist"));
    EXPECT_FALSE(engine::SpriteFrameCache::get().hasSheet("bg/arena.plist"));
    EXPECT_TRUE(engine::SpriteFrameCache::get().hasFrame("alfheim_03.tile0.0.png"));
}

TEST_F(ArenaJourney, GivingUpBeforeTheBattleCountsAsALossAndLeadsBackToTheLobby) {
    const Player player = searchOpponent();
    player.tap(kGiveUp);
    player.waitFor(PopupType::AskArenaGiveUp);
    player.tap(kOk);
    player.waitFor(SceneType::ArenaLobby);
    // Giving up sends the same kind of result as a lost battle, with no offer to keep the streak.
    // The streak of two therefore ends at 0.
    const Json::Value sent = lastRequest(server().requests(Command::ArenaResult));
    EXPECT_EQ(sent["result"], "lose");
    EXPECT_FALSE(sent["keep_relay_win"].asBool());
    EXPECT_FALSE(arena().isArenaGiveUp()) << "the lobby has cleared it";
    EXPECT_EQ(server().account().sections["arena"]["relay"], 0);
}

TEST_F(ArenaJourney, TooFewArenaPointsAskToBuyAndAnEmptyRankingLeavesTheTabsUsable) {
    const Player player = enterLobby();
    // This code opens the box about arena points, whereas 13 in the test above opens the one about
    // a missing opponent. The lobby has to tell the two apart.
    server().arrange(Command::ArenaMatch, {.error = server::Error{141}});
    player.tap(kSearch);
    player.waitFor(PopupType::NotEnoughArenaPoints);
    player.tap(kCancel);
    player.settle();
    // Cancelling must release the lobby too, or the tabs tapped next would not react.
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    // A ranking that comes without its list is a failure to say so, not a ranking of nobody.
    server().answerWith(Command::ArenaList, "null");
    player.tap(kFriends);
    player.settle();
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_TRUE(player.sees(PopupType::Message));
    player.tap("OK");
    player.tap(kAll);
    // One request from entering the lobby, one from the friends tab and one from going back to
    // all. The failed reply has not blocked the third.
    EXPECT_EQ(server().requests(Command::ArenaList).size(), 3u);

    // The refused search was a single one, so this search goes through and the points suffice
    // after all.
    player.tap(kSearch);
    player.waitFor(SceneType::ArenaMatching);
}

TEST_F(ArenaJourney, TheGuideFingerLeadsOnFromTheLobbyToTheTeams) {
    const Player player = enterLobby();
    // Makes sure that the finger seen later comes from the goal set below and was not there from
    // the start.
    ASSERT_FALSE(scenes().getCurrentScene()->hasFingerRig());

    // A step that leads through the arena, its finger handed over by the world map.
    static const AdventureTemplate kStep = recordOf<AdventureTemplate>(
        R"({"id": 920000099, "shortcut": 1, "shortcut_flag": 3, "x_pos2": -100, "y_pos2": 200, "x_pos3": 170, "y_pos3": 36})");
    AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    ASSERT_TRUE(goal);
    goal->m_template = &kStep;
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    // Points are counted from 0 here, so index 1 is the one read from x_pos2 and y_pos2. The lobby
    // picks it up from the cookies when it is entered, which is why it is set before the scene is
    // opened again.
    cookies.setAdventurePoint(kStep.points[1], 1);
    player.goTo(SceneType::ArenaLobby);
    player.waitUntil([] { return arena().getTotalUser() > 0; }, "the ranking");
    // The x of a point counts from the middle of the window and its y from the bottom. In a window
    // 568 wide, -100 would put the finger at 284 - 100 = 184.
    const float middle = engine::winSize().width / 2;
    ASSERT_TRUE(scenes().getCurrentScene()->hasFingerRig());
    EXPECT_EQ(scenes().getCurrentScene()->getFingerRigPos(), (engine::Vec2{middle - 100, 200}));
    EXPECT_EQ(cookies.getAdventurePoint(1), engine::Vec2{}) << "shown once";

    // The tap on the search also hands the finger on: the next scene shows the point at index 2,
    // read from x_pos3 and y_pos3, and uses it up in turn.
    player.tap(kSearch);
    player.waitFor(SceneType::ArenaMatching);
    ASSERT_TRUE(scenes().getCurrentScene()->hasFingerRig());
    EXPECT_EQ(scenes().getCurrentScene()->getFingerRigPos(), (engine::Vec2{middle + 170, 36})) << "on the fight";
    EXPECT_EQ(cookies.getAdventurePoint(2), engine::Vec2{});
}

TEST_F(ArenaJourney, AFirstMatchFacesTheArenasOwnChampionWithNoOtherOnOffer) {
    // The second argument leaves the account without a fought match, which makes this its first.
    const Player player = searchOpponent({}, false);
    EXPECT_TRUE(arena().isArenaFirst());
    EXPECT_TRUE(player.sees(kFirstChampion)) << "named in full";
    EXPECT_EQ(unitsShown(false), 7);
    EXPECT_EQ(arena().getEnemyUnit(1)->m_templateId, 110101011);
    // There is no one else to exchange the champion for, so the button that costs gold is not
    // shown.
    EXPECT_FALSE(player.sees(kNextOpponent));
}

TEST_F(ArenaJourney, ASavedArenaTeamRebuildsOnlyTheHeroesThatChanged) {
    constexpr int kOtherWarrior = 110101012;
    // The second warrior is owned but not on the team, so it can be put into the deck without
    // granting anything later.
    const Player player = searchOpponent({.things = {kOtherWarrior}});
    // The nodes themselves are remembered, not just their templates. The check at the end compares
    // addresses to see which heroes were built again.
    const CharacterBase* warrior = matching()->getUnit(1, true);
    const CharacterBase* archer = matching()->getUnit(2, true);
    ASSERT_TRUE(warrior && archer);
    // Without this the swap could change nothing and the test would pass for no reason.
    ASSERT_NE(warrior->getCharacterTemplate()->id, kOtherWarrior);

    DeckManager& decks = *DeckManager::sharedDeckManager();
    // A copy, so it keeps the old team after the deck is reset below.
    std::vector<UnitDeckData> team = decks.GetDeckList(DeckType::Arena);
    // The deck refers to heroes by their unique ids, so the owned copy of the warrior has to be
    // found first. It takes the first place of the list, which the scene shows in slot 1.
    for (const auto& owned : ItemDataManager::sharedItemDataManager()->getHeroItemDataList()) {
        if (owned->m_templateId == kOtherWarrior) {
            team[0] = UnitDeckData::of(owned->m_uniqueId, *templates().findCharacterTemplate(kOtherWarrior));
        }
    }
    // The deck is emptied before it is filled again, and its cost limit is raised so that the
    // exchanged team is not turned away for its cost.
    decks.ResetDeck(DeckType::Arena);
    decks.SetMaxCost(DeckType::Arena, 99);
    for (const UnitDeckData& entry : team) decks.AddUnitToDeck(DeckType::Arena, entry);
    // Tells the matching scene that the deck was saved, as no popup for editing it has been opened
    // here.
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::ArenaDeckSaved);
    player.settle();

    ASSERT_TRUE(matching()->getUnit(1, true));
    EXPECT_EQ(matching()->getUnit(1, true)->getCharacterTemplate()->id, kOtherWarrior);
    // The same address as before: the archer was left standing, and only the changed slot was
    // rebuilt.
    EXPECT_EQ(matching()->getUnit(2, true), archer);
    EXPECT_EQ(unitsShown(true), 7);
}

TEST_F(ArenaJourney, AFriendlyMatchOffersNoOtherOpponentAndStartsWithoutAsking) {
    const Player player = logIn(starts::arenaTeam());
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // Both are set before the scene opens, because it reads the mode and the enemy while it builds
    // itself. The player's own team stands in as the enemy.
    arena().setFriendlyMatchMode(true);
    arena().setEnemyMe();
    player.goTo(SceneType::ArenaMatching);
    EXPECT_EQ(unitsShown(false), 7);
    EXPECT_FALSE(player.sees(kNextOpponent));
    player.tap(kFight);
    player.waitFor(SceneType::Game, 40);
    // A friendly match is not announced to the server, unlike a ranked one, which sends exactly
    // one start.
    EXPECT_TRUE(server().requests(Command::ArenaStart).empty());
}

TEST_F(ArenaJourney, EachPlaceDrawsItsHeroAtItsOwnScaleAndTheBigKindsSmaller) {
    struct Case {
        int slot;
        int templateId;
        float scale;
    };
    // The scale is the slot's own times a factor for the big kinds. Slot 6 has 0.9, so its kinds
    // with 0.9 and 0.8 come to 0.81 and 0.72. Slot 7 has 1.05, and 1.05 * 0.8 = 0.84. Slot 8 does
    // not exist and gives 0.
    const std::array cases{
        Case{1, 110101011, 1},     Case{3, 110103011, 1},     Case{4, 110104011, 1},     Case{4, 110104085, 0.9f},
        Case{4, 110104095, 0.8f},  Case{5, 110105105, 0.8f},  Case{6, 110106011, 0.9f},  Case{6, 110106085, 0.81f},
        Case{6, 110106095, 0.72f}, Case{7, 110107011, 1.05f}, Case{7, 110107105, 0.84f}, Case{8, 110101011, 0},
    };
    logIn();
    for (const Case& test : cases) {
        CharacterBase* unit = CharacterManager::sharedCharacterManager()->createUnitNode(test.templateId);
        ASSERT_TRUE(unit) << test.templateId;
        // Each unit joins the scene while it is measured and leaves it again before the next one
        // is made, so the cases do not pile up.
        SceneManager::sharedSceneManager()->getCurrentScene()->addChild(unit);
        EXPECT_FLOAT_EQ(SceneArenaMatching::getUnitScale(test.slot, unit), test.scale)
            << "slot " << test.slot << ", " << test.templateId;
        unit->removeFromParent();
    }
    // Without a unit there is no kind to make smaller, so the slot's own scale comes back.
    EXPECT_FLOAT_EQ(SceneArenaMatching::getUnitScale(2, nullptr), 1);
    const engine::Size window{568, 320};
    // The two teams mirror each other about the middle of the window. At a width of 568 the middle
    // is 284, and slot 5 stands 152 to either side of it at the same height.
    EXPECT_EQ(SceneArenaMatching::getUnitPos(5, true, window), (engine::Vec2{284 - 152, 122}));
    EXPECT_EQ(SceneArenaMatching::getUnitPos(5, false, window), (engine::Vec2{284 + 152, 122}));
    // Slots start at 1, so 0 has no place and gives the zero point.
    EXPECT_EQ(SceneArenaMatching::getUnitPos(0, true, window), engine::Vec2{});
    // Lower slots are drawn over higher ones, and a number past the last slot gives 0 rather than
    // a negative order.
    EXPECT_EQ(SceneArenaMatching::getUnitDrawOrder(1), 7);
    EXPECT_EQ(SceneArenaMatching::getUnitDrawOrder(9), 0);
}

// Starts from a won stage instead of the lobby, since a challenge comes up after a battle of
// another kind.
class ArenaJourneyChallenge : public ArenaJourney {
protected:
    /// A won stage, after which a challenger has been arranged.
    Player winStage(bool repeating = false) {
        const Player player = logIn(starts::arenaChallenged());
        starts::winStageForChallenge(player, repeating);
        // The won stage asks for a challenger by itself and does so once. The tests build on that
        // request and do not send their own.
        EXPECT_EQ(server().requests(Command::ArenaEncounterMatch).size(), 1u);
        return player;
    }
};

TEST_F(ArenaJourneyChallenge, AnAcceptedChallengeShowsTheTeamsWithoutControlsAndGoesOnByItself) {
    const Player player = winStage();
    saveScreenshot("arena-challenge");
    // The name is filled in by the server's reply. An empty one would make the sight check below
    // mean nothing.
    EXPECT_FALSE(arena().getEnemyName().empty());
    EXPECT_TRUE(player.sees(arena().getEnemyName()));
    player.tap(kAccept);
    player.waitFor(SceneType::ArenaMatching);
    EXPECT_EQ(server().requests(Command::ArenaEncounterStart).size(), 1u);
    EXPECT_TRUE(arena().isEncounterMode());
    // A short wait that lets the teams appear for the picture and still ends before the scene goes
    // on by itself.
    player.wait(0.5f);
    saveScreenshot("arena-challenge-teams");
    EXPECT_FALSE(player.sees(kFight));
    EXPECT_FALSE(player.sees(kGiveUp));
    EXPECT_FALSE(player.sees(kNextOpponent));
    EXPECT_GT(unitsShown(false), 0);
    // The loading screen may come and go between two polls, so the battle itself is accepted as
    // well.
    player.waitUntil([&] { return player.scene() == SceneType::Loading || player.scene() == SceneType::Game; },
                     "the battle", 5);
}

TEST_F(ArenaJourneyChallenge, TheTeamsCoveredWhenTheirTimeRunsOutGoOnOnceUncovered) {
    const Player player = winStage();
    player.tap(kAccept);
    player.waitFor(SceneType::ArenaMatching);
    player.open(PopupType::ArenaRewardList);
    // One second past the time after which the scene would otherwise go on, so staying here is due
    // to the popup that covers it.
    player.wait(SceneArenaMatching::kEncounterDelay + 1);
    EXPECT_EQ(player.scene(), SceneType::ArenaMatching);
    player.pressBack();
    // The time has already run out, so uncovering the teams has to be enough to start the battle.
    player.waitUntil([&] { return player.scene() == SceneType::Loading || player.scene() == SceneType::Game; },
                     "the battle", 5);
}

// The parameter is the request that gets refused, either the search for a challenger or the start
// of the accepted battle.
class ArenaJourneyRefused : public ArenaJourneyChallenge, public testing::WithParamInterface<Command> {};

INSTANTIATE_TEST_SUITE_P(StartOrSearch, ArenaJourneyRefused,
                         testing::Values(Command::ArenaEncounterStart, Command::ArenaEncounterMatch));

// A challenge refused by the server is over: a friendly match later is a friendly match, with its own controls.
TEST_P(ArenaJourneyRefused, AChallengeRefusedLeavesTheNextFriendlyMatchItsControls) {
    const Command refused = GetParam();
    // winStage already sends the search for a challenger and needs it to succeed. It therefore
    // serves only for the refused start; the refused search begins from a plain login and is sent
    // by hand below.
    const Player player = refused == Command::ArenaEncounterStart ? winStage() : logIn({.level = 20});
    // Arranged after the won stage, so that the refusal meets the request under test and not an
    // earlier one.
    server().arrange(refused, {.error = server::Error{1}});
    if (refused == Command::ArenaEncounterStart) {
        player.tap(kAccept);
    } else {
        arena().setEncounterMode(true);  // As the result screen sets it when it asks for a challenger.
        NetworkManager::sharedNetworkManager()->requestArenaEncountMatching();
    }
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    // The mode was on while the challenge was pending. Left on, it would make the friendly match
    // below hide its controls and start by itself.
    EXPECT_FALSE(arena().isEncounterMode());

    // The arena's champions, one of whom the player challenges.
    NetworkManager::sharedNetworkManager()->requestArenaData(RankingList::All);
    player.waitUntil([this] { return !server().requests(Command::ArenaList).empty(); }, "the ranking");
    std::string sigrun;
    // The champion's id is read from the server's world, as the challenge names its opponent by id
    // and not by name.
    server().edit([&](server::World& world, server::Account&) {
        if (const server::Account* champion = world.findAccountByName("Sigrun")) sigrun = champion->uuid;
    });
    ASSERT_FALSE(sigrun.empty());
    // Set before the request, so that the reply is taken as a friendly challenge to another
    // player.
    OtherUserCommunityManager::sharedOtherUserCommunityManager()->setPushMatching(true);
    NetworkManager::sharedNetworkManager()->requestArenaChallengeMatching(sigrun);
    player.waitFor(SceneType::ArenaMatching);
    // Waits out the time after which a challenge would go on by itself. A mode left behind would
    // show up here as a battle that nobody started.
    player.wait(SceneArenaMatching::kEncounterDelay + 1);
    EXPECT_EQ(player.scene(), SceneType::ArenaMatching) << "no battle without the player's start";
    EXPECT_TRUE(player.sees(kFight));
    EXPECT_TRUE(player.sees(kGiveUp));
}

TEST_F(ArenaJourneyChallenge, TheBackKeyTurnsAChallengeDown) {
    const Player player = winStage();
    player.pressBack();
    player.waitFor(SceneType::WorldMap);
    // Both flags must be down. They are kept separately, one for the mode and one for the
    // encounter itself.
    EXPECT_FALSE(arena().isEncounterMode());
    EXPECT_FALSE(arena().isEncounter());
    // Turning a challenge down is settled on the client, and the server gets no start for it.
    EXPECT_TRUE(server().requests(Command::ArenaEncounterStart).empty());
}

// The parameter says whether the player stops the repeating during the countdown.
class ArenaJourneyRepeating : public ArenaJourney, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(StoppedOrNot, ArenaJourneyRepeating, testing::Bool());

TEST_P(ArenaJourneyRepeating, AChallengeIsDeclinedByItselfUnlessTheRepeatingStops) {
    const bool stopped = GetParam();
    const Player player = logIn();
    // The challenger is written in directly, so the popup can be opened without winning a stage
    // first.
    arena().setEnemyInfo(UtilJson::str2json(R"({"uuid": "u", "name": "Sigrun", "level": 24})"));
    arena().setEncounterMode(true);
    // Set before the popup opens, since it is the repeating that makes it count down.
    ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(true);
    player.open(PopupType::ArenaEncounter);
    // The countdown comes up after half a second, and at 0.7 it still shows its first number.
    player.wait(0.7f);
    EXPECT_TRUE(player.reads("5"));
    saveScreenshot("arena-challenge-repeating");
    player.pressBack();
    EXPECT_TRUE(player.sees(PopupType::ArenaEncounter)) << "the back key waits while the stage repeats";
    if (stopped) {
        // The y of a touch grows upwards, so a point 16 below the top edge is the window's height
        // less 16.
        player.tap(engine::Vec2{26, engine::winSize().height - 16});  // The stop button, in the top left corner.
        player.waitFor(PopupType::AskStopContinueBattle);
        player.tap(kOk);
        player.settle();
        EXPECT_FALSE(ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
    }
    player.wait(5);
    // The two outcomes are opposites. Without the stop the popup is gone, the world map is up and
    // the challenge is over; with it the popup still waits for an answer and the challenge still
    // stands.
    EXPECT_EQ(player.sees(PopupType::ArenaEncounter), stopped);
    EXPECT_EQ(player.scene() == SceneType::WorldMap, !stopped);
    EXPECT_EQ(arena().isEncounterMode(), stopped);
}

// The repeating stopped in the half second before the countdown comes up: it does not come up later.
TEST_F(ArenaJourney, AChallengeWhoseRepeatingStopsAtOnceWaitsForItsAnswer) {
    const Player player = logIn();
    arena().setEnemyInfo(UtilJson::str2json(R"({"uuid": "u", "name": "Sigrun", "level": 24})"));
    arena().setEncounterMode(true);
    ContinueBattleManager& repeating = *ContinueBattleManager::sharedContinueBattleManager();
    repeating.setPlayContinueBattle(true);
    // Shown through the manager with no wait after it, because the half second before the
    // countdown is already running.
    PopupManager::sharedPopupManager()->showPopup(PopupType::ArenaEncounter);
    // The stop button in the top left corner, and the question's OK, each as soon as it takes a tap; a tap is two
    // frames.
    int taps = 0;
    // The counter is raised only while the question is not up yet. Both loops share it, so it
    // holds the taps of the whole way and also ends a loop that gets nowhere.
    while (!player.sees(PopupType::AskStopContinueBattle) && ++taps < 30)
        player.tapQuickly(engine::Vec2{26, engine::winSize().height - 16});
    while (repeating.isPlayContinueBattle() && ++taps < 30) {
        // The OK can be tapped only once its popup lets touches through, so it is looked for again
        // in each round.
        if (const engine::Node* ok = Target(kOk).findReachable()) player.tapQuickly(sight::middleOf(*ok));
    }
    ASSERT_FALSE(repeating.isPlayContinueBattle());
    // At two frames a tap, fewer than 30 frames is half a second at 60 frames a second. Fourteen
    // taps pass with 28 frames, fifteen would not.
    ASSERT_LT(taps * 2, 30) << "within the half second";
    // Longer than the half second and the count from 5 together, so a countdown that came up late
    // would have run out by now.
    player.wait(7);
    EXPECT_TRUE(player.sees(PopupType::ArenaEncounter));
    EXPECT_NE(player.scene(), SceneType::WorldMap);
    EXPECT_TRUE(arena().isEncounterMode());
}

TEST_F(ArenaJourney, TheFirstLoginAfterTheSeasonShowsItsRewardsOnce) {
    // The start of the current tally less a week gives a season that has already closed, so its
    // rewards are due at this login.
    const server::Millis closed =
        server::startOfTally(static_cast<server::Millis>(engine::clock::nowMilliseconds())) - server::kWeek;
    const Player player =
        logIn({.level = 20,
               .stage = 12,
               .more =
                   [closed](server::World&, server::Account& account) {
                       // Replaces the whole section, so the account carries no rewards or matches
                       // other than the ones given here.
                       account.sections["arena"] = server::object(
                           {{"score", 1500}, {"plays", 31}, {"best", 5}, {"season", closed}, {"fought", true}});
                   },
               .scene = SceneType::MainLobbyVillage});
    ASSERT_GT(arena().getRewardTemplateIdCount(), 0);
    // The lobby's other greetings come first.
    for (int second = 0; second < 30 && !player.sees(PopupType::ArenaSeasonReward); ++second) {
        player.wait(1);
        // Checked again after the wait, because the rewards may have come up during that second
        // and the back key would dismiss them unseen.
        if (!player.popups().empty() && !player.sees(PopupType::ArenaSeasonReward)) player.pressBack();
    }
    ASSERT_TRUE(player.sees(PopupType::ArenaSeasonReward));
    player.settle();
    saveScreenshot("arena-season-rewards");
    EXPECT_EQ(arena().getLastSeasonRewardInfo().m_rank, 1) << "alone in its season";
    // The three rewards are expected in this order: ElementsAre compares position by position and
    // allows no extra ones.
    EXPECT_THAT(arena().getRewardTemplateIds(), testing::ElementsAre(410100001, 410100022, 410100032));
    EXPECT_TRUE(player.sees(kSeasonTitle));

    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::ArenaSeasonReward));
    // Closing the popup clears the client's list, which is what keeps it from being shown a second
    // time.
    EXPECT_EQ(arena().getRewardTemplateIdCount(), 0);
    const server::Account account = server().account();
    EXPECT_FALSE(account.sections["arena"].isMember("reward")) << "told once";
    // The rewards themselves come by mail, so there must be at least as many letters as the three
    // listed. Other mail may add to them.
    EXPECT_GE(account.sections["mail"].size(), 3u);
}

}  // namespace
