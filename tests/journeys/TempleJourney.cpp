/*
 * Plays through the temple lobby, its battles and its sweeps as a player would, with taps and
 * waits, against a test server. The checks compare three views of the same event: what is on the
 * screen, which requests reached the server, and what the client's managers now hold. A test logs
 * a player in with a prepared account, goes from the world map into the lobby, and then fights a
 * floor or sweeps it. The order matters: a sweep needs a cleared floor and enough tickets, its
 * gauges come before its roulette, and a scene or popup has to be waited for before anything on it
 * is tapped.
 */
#include <fmt/format.h>

#include <set>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/core/Director.h"
#include "engine/text/Label.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/vocabulary/Palette.h"
#include "modes/temple/SceneTempleLobbyNew.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kStart{8817};
constexpr TextId kSweep{720000095};
constexpr TextId kLockedTemple{85007};
constexpr TextId kFloorLocked{51050};
constexpr TextId kNotClearedYet{720000072};
constexpr TextId kTooFewTickets{720000073};
constexpr TextId kSweepResults{720000075};
constexpr TextId kLeave{1013};
constexpr TextId kReset{52666};
constexpr TextId kOneMore{81116};
constexpr TextId kTakeAll{9103};
// Stands on a won prize, so counting it tells how many prizes the roulette has given so far.
constexpr TextId kAcquired{1028};
constexpr TextId kPartyOpensLater{720000833};
constexpr TextId kPlaysReturn{720000077};

const Picture kTempleButton{"b_menu_sanctuary_normal.png"};
const Picture kThirdTempleTab{"tp_sanc_navi_03_locked.png"};
const Picture kSweepButton{"b_circle_100px_mopup_normal.png"};
const Picture kExit{"result_b_exit_normal.png"};
// The choice offered after one of the day's three plays is used: 3 - 1 = 2. Tests that get their
// cleared floor from the account have used no play, and tap "Sweep x3" instead.
const std::string kSweepAll = "Sweep x2";
// Seen in the lobby in place of the start button once the floor's plays are used up.
const Picture kRecharge{"b_big_256px_dia_normal.png"};

/// With the warrior that every player starts with, one of each class.
const std::vector kOtherClasses{110102011, 110103012, 110104011, 110105013, 110106011, 110107011};

// A won battle and a swept round draw on the same allowance: one win leaves 2 rounds, and sweeping
// those leaves none.
constexpr int kPlaysADay = 3;
// In diamonds. The test that pays it expects both the server's balance and the client's to fall by
// it.
constexpr int kFirstRecharge = 50;

// The fixture keeps no state of its own. Its helpers leave the player at a known place, from which
// the next helper or the test goes on.
class TempleJourney : public Journey {
protected:
    static GameManager& game() { return *GameManager::sharedGameManager(); }
    static TempleManager& temple() { return *TempleManager::sharedInstance(); }
    // Looks up the current scene at each call, so call it once the wait for TempleLobbyNew is
    // over, not during a battle or on the map.
    static SceneTempleLobbyNew* lobby() {
        return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTempleLobbyNew>();
    }

    /// Past the second temple's unlocking stage, short of the third's.
    Player enterTemple(int tickets = 10, bool firstFloorCleared = false,
                       const std::vector<int>& things = kOtherClasses) {
        // The map greets a player of this stage with the boss-mode hub, which is not the temple's.
        const Player player = logIn({.stage = 30,
                                     .diamonds = 500,
                                     .things = things,
                                     .more =
                                         [=](server::World&, server::Account& account) {
                                             // The account is filled in through this callback,
                                             // which takes its own copies of the arguments.
                                             // Resources and cleared floors are thus part of the
                                             // player's data from the login on.
                                             account.resources[server::Resource::BattlePoint] = 40;
                                             // One ticket pays for one round: 10 tickets less a
                                             // sweep of two rounds leaves 8, and a single ticket
                                             // cannot pay for three.
                                             account.resources[server::Resource::SweepTicket] = tickets;
                                             // The keys are the temple, then the floor, both as
                                             // strings. A floor cleared this way has used no play,
                                             // so all three can still be swept.
                                             if (firstFloorCleared) account.sections["temple"]["cleared"]["1"]["1"] = 1;
                                         },
                                     .scene = SceneType::WorldMap});
        // Announcements are dismissed on the map and again in the lobby, so that none is in the
        // way of the next tap.
        player.passAnnouncements();
        player.tap(kTempleButton);
        player.waitFor(SceneType::TempleLobbyNew);
        player.passAnnouncements();
        return player;
    }

    /// The first floor, fought and won, back in the lobby.
    void winFirstFloor(const Player& player) {
        // Picks the first floor of whichever temple is selected. The lobby opens on the highest
        // open temple, so a caller that wants the first one taps its tab beforehand.
        player.tap("1F");
        player.tap(kStart);
        player.waitFor(SceneType::Game, 60);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        // Ends the battle as a win without fighting it out. The wait before it makes sure that
        // play has begun, so there is a battle to end.
        game().gameOver(true);
        // The comma runs skipDialogues at each poll and then yields whether the exit button shows,
        // so a dialogue that opens late cannot hold up the result.
        player.waitUntil([&] { return player.skipDialogues(), player.sees(kExit); }, "the result", 60);
        saveScreenshot("temple-victory");
        player.tap(kExit);
        player.waitFor(SceneType::TempleLobbyNew);
        player.passAnnouncements();
    }

    /// The first floor's sweep-once button, from the lobby of the first temple.
    static void sweepOnce(const Player& player) {
        // The first temple's tab has to be tapped, as the lobby opens on the second, where no
        // floor is cleared.
        player.tap(Picture{"tp_sanc_navi_01_normal.png"});
        player.tap("1F");
        player.tap(kSweepButton);
        // Gives the choices time to open before the screenshot and the tap on one of them.
        player.wait(0.5f);
        saveScreenshot("temple-sweep-choices");
        player.tap("Sweep x1");
    }

    /// Through the gauges and every row of the roulette, to the buttons below.
    static void watchTheSweep(const Player& player) {
        // The gauges' popup gives way to the roulette's by itself, without a tap. Once the leave
        // button shows, the first prize has been won, so after a sweep of one round callers start
        // from one acquired prize and one TempleSweepPlusReward request.
        player.waitFor(PopupType::SweepResult);
        saveScreenshot("temple-sweep-result");
        player.waitFor(PopupType::SweepResultReward, 30);
        player.waitFor(kLeave, 30);
    }
};

TEST_F(TempleJourney, LockedTemplesFloorsAndUnclearedSweepsSayWhyAndSendNothing) {
    const Player player = enterTemple();
    saveScreenshot("temple-lobby");
    EXPECT_EQ(lobby()->getSelectedTemple(), 2);  // The highest that is open.

    // The help shows while it is held and for a few seconds after, then fades.
    EXPECT_FALSE(player.sees(kPlaysReturn));
    // The callback runs while the button is still held down, which is how the help is checked
    // before the release.
    player.hold(Picture{"common_btn_help_normal.png"}, 0.5f, [&] {
        EXPECT_TRUE(player.sees(kPlaysReturn));
        saveScreenshot("temple-help");
    });
    // Three seconds after the release the help still stands; after four more, seven in all, it
    // must be gone.
    player.wait(3);
    EXPECT_TRUE(player.sees(kPlaysReturn));
    player.wait(4);
    EXPECT_FALSE(player.sees(kPlaysReturn));

    // A locked tab answers with a message and leaves the selection on the second temple.
    player.tap(kThirdTempleTab);
    EXPECT_TRUE(player.sees(kLockedTemple));
    player.tap(kOk);
    EXPECT_EQ(lobby()->getSelectedTemple(), 2);

    player.tap(kSweep);
    EXPECT_TRUE(player.sees(kNotClearedYet));
    player.tap(kOk);

    // A locked floor can be selected, and getCurFloor follows it; it is the start button that
    // refuses.
    player.tap("2F");
    EXPECT_EQ(temple().getCurFloor(), 2);
    saveScreenshot("temple-locked-floor");
    player.tap(kStart);
    EXPECT_TRUE(player.sees(kFloorLocked));
    player.tap(kOk);
    // Checked after all the refusals above, so one pair of expectations covers them: the client
    // turned them down itself.
    EXPECT_TRUE(server().requests(Command::TempleStart).empty());
    EXPECT_TRUE(server().requests(Command::TempleSweep).empty());

    player.tap("1F");
    player.tap(Target(Picture{"gameready_partybtn_normal.png"}).nth(0));  // The second party, not open yet.
    EXPECT_TRUE(player.sees(kPartyOpensLater));
    player.tap(kOk);

    // The day turns while the lobby is open: the floors are asked for once more.
    const std::size_t asked = server().requests(Command::TempleInfo).size();
    // Moves the reset to 1000 past the present server time, so that it falls within the three
    // seconds waited below. Expecting exactly one more request than before also catches a lobby
    // that goes on asking once the time has passed.
    ShopItemDataManager::sharedShopItemDataManager()->setPriceResetTimeOfAP(
        GameDataManager::sharedGameDataManager()->getServerTime() + 1000);
    player.wait(3);
    EXPECT_EQ(server().requests(Command::TempleInfo).size(), asked + 1);
}

TEST_F(TempleJourney, TheLobbysCaptionsStandAtTheirOwnSizeOutlinedOverButtonsAndTheBattlefield) {
    enterTemple();
    struct Caption {
        Target text;
        float size;
        bool outlined;
    };
    // Each row gives a caption, its font size and whether it has an outline. The tickets' caption
    // is the one row that expects none.
    const std::vector<Caption> captions{
        {TextId{270030201}, 13, true},  // The floor's description.
        {TextId{720000391}, 8, true},   // Pieces to be won.
        {TextId{720000076}, 8, true},   // Plays today.
        {TextId{720000011}, 8, true},   // The map button.
        {kStart, 12, true},
        {kSweep, 12, true},
        {TextId{85003}, 8, false},  // Owned tickets.
    };
    // Every message carries the caption's description, since the line number is the same for all
    // rows. A caption that is not found, or is not a label, ends the test there, as the checks
    // after it need the label.
    for (const Caption& caption : captions) {
        const std::vector<engine::Node*> found = caption.text.findAll();
        ASSERT_FALSE(found.empty()) << caption.text.describe();
        const auto* label = dynamic_cast<const engine::Label*>(found.front());
        ASSERT_NE(label, nullptr) << caption.text.describe();
        EXPECT_FLOAT_EQ(label->getFontSize(), caption.size) << caption.text.describe();
        EXPECT_EQ(label->getOutlineWidth() > 0, caption.outlined) << caption.text.describe();
    }
}

TEST_F(TempleJourney, AClassWithEveryFloorClearedWearsTheMastersStarOnItsTab) {
    // Clearing more floors than exist spares the test from knowing how many the table has: floors
    // 1 to 40 are marked, which takes in all the real ones.
    constexpr int kMoreFloorsThanAnyClassHas = 40;
    // Logs in by itself because enterTemple can clear one floor at most.
    const Player player = logIn({.stage = 30,
                                 .more =
                                     [](server::World&, server::Account& account) {
                                         Json::Value& firstClass = account.sections["temple"]["cleared"]["1"];
                                         for (int floor = 1; floor <= kMoreFloorsThanAnyClassHas; ++floor)
                                             firstClass[std::to_string(floor)] = 3;
                                     },
                                 .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.tap(kTempleButton);
    player.waitFor(SceneType::TempleLobbyNew);
    player.passAnnouncements();
    // The first class has its star in place of the count of its floors; the second, not yet begun, its count.
    EXPECT_EQ(Target(Picture{"ui_nonpack/chapter_master.png"}).findAll().size(), 1u);
    EXPECT_EQ(Target(Picture{"tp_sanc_navi_desc_bg.png"}).findAll().size(), 1u);
    saveScreenshot("temple-class-mastered");
}

TEST_F(TempleJourney, FreyrOnThePlayersSideBringsHisBoarAtHisOwnScale) {
    // Stage 40 is far enough for the third temple's tab to be open, where enterTemple's stage 30
    // leaves it locked. With floors 1 to 3 cleared there, the tab opens on floor 4, the one under
    // test.
    const Player player = logIn({.stage = 40,
                                 .things = kOtherClasses,
                                 .more =
                                     [](server::World&, server::Account& account) {
                                         for (const char* floor : {"1", "2", "3"})
                                             account.sections["temple"]["cleared"]["3"][floor] = 1;
                                     },
                                 .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.tap(kTempleButton);
    player.waitFor(SceneType::TempleLobbyNew);
    player.passAnnouncements();
    player.tap(Picture{"tp_sanc_navi_03_normal.png"});
    ASSERT_EQ(temple().getCurFloor(), 4);  // Whose line-up has Freyr on the player's side.

    const CharacterTemplate* freyr = TemplateManager::sharedTemplateManager()->findCharacterTemplate(110320101);
    ASSERT_NE(freyr, nullptr);
    std::vector<const CharacterBase*> shown;
    // A std::function rather than a plain lambda, because it has to call itself by name. It goes
    // through the whole tree under the lobby and gathers the units at any depth.
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
        if (const auto* unit = dynamic_cast<const CharacterBase*>(node)) shown.push_back(unit);
        for (const engine::Node* child : node->getChildren()) walk(child);
    };
    walk(lobby());
    int found = 0;
    for (const CharacterBase* unit : shown) {
        // A unit without a template gets 0 and so drops out at the filter below.
        const int id = unit->getCharacterTemplate() ? unit->getCharacterTemplate()->id : 0;
        // Keeps the player's side, and there just Freyr and the unit he summons, whose template id
        // is in summon_wave_id.
        if (!unit->isHumanTeam() || (id != freyr->id && id != freyr->summon_wave_id)) continue;
        EXPECT_FLOAT_EQ(unit->getScale(), 0.6f) << id;
        EXPECT_LT(unit->getPosition().x, 183) << id;
        ++found;
    }
    // Freyr and his boar, one of each. Without this count the loop would pass even if neither were
    // shown.
    EXPECT_EQ(found, 2);
}

TEST_F(TempleJourney, ABattlePointComingBackLeavesTheStartOfALockedFloorGrey) {
    const Player player = enterTemple();
    player.tap("2F");
    // The picture is the button's face, while the colour is read from the button itself, so the
    // loop below climbs the parents until it meets a kit::Button.
    const std::vector<engine::Node*> face = Target(Picture{"b_circle_100px_start_normal.png"}).findAll();
    ASSERT_EQ(face.size(), 1U);
    const engine::Node* start = face.front();
    while (start && !dynamic_cast<const kit::Button*>(start)) start = start->getParent();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getColor(), palette::kGreyedOut);
    lobby()->refreshResource();  // What the lobby does on the frame that a battle point comes back.
    EXPECT_EQ(start->getColor(), palette::kGreyedOut);
    // The same node is read again after the change of floor: the colour belongs to the selected
    // floor, grey for the locked second and white for the open first.
    player.tap("1F");
    EXPECT_EQ(start->getColor(), palette::kWhite);
}

TEST_F(TempleJourney, DraggingTheFloorListChangesNoFloorAndGivesTheButtonsBack) {
    const Player player = enterTemple();
    ASSERT_EQ(temple().getCurFloor(), 1);
    // The drag starts on the second floor's own row, so if its release were taken for a tap, the
    // current floor would become 2.
    const engine::Vec2 from = player.reach(Target("2F"));
    player.drag(from, from - engine::Vec2{0, 90});
    // Lets the list come to rest, as the buttons answer again only after that.
    player.wait(1);
    EXPECT_EQ(temple().getCurFloor(), 1);

    player.tap(kSweep);  // Answered, so the list's settling has enabled it again.
    EXPECT_TRUE(player.sees(kNotClearedYet));
    player.tap(kOk);
    EXPECT_EQ(temple().getCurFloor(), 1);
}

TEST_F(TempleJourney, AWonFloorOpensTheNextAndIsSweptForEveryPlayLeft) {
    const Player player = enterTemple();
    player.tap(Picture{"tp_sanc_navi_01_normal.png"});
    ASSERT_EQ(lobby()->getSelectedTemple(), 1);
    winFirstFloor(player);
    // One battle makes one start and one result, and the floor the player has reached moves from 1
    // to 2.
    EXPECT_EQ(server().requests(Command::TempleStart).size(), 1U);
    EXPECT_EQ(server().requests(Command::TempleResult).size(), 1U);
    EXPECT_EQ(temple().getMyFloorOnStage(), 2);
    saveScreenshot("temple-floor-two-open");

    player.tap("1F");
    ASSERT_EQ(temple().getCurFloor(), 1);
    player.tap(kSweepButton);
    player.wait(0.5f);
    saveScreenshot("temple-sweep-choices");
    player.tap(kSweepAll);
    const std::vector<Json::Value> sweeps = server().requests(Command::TempleSweep);
    ASSERT_EQ(sweeps.size(), 1U);
    // The round sent is the number of plays left: 3 a day less the one fought, so 2.
    EXPECT_EQ(sweeps[0]["data"]["round"].asInt(), kPlaysADay - 1);

    watchTheSweep(player);
    saveScreenshot("temple-sweep-roulette");
    // One request for the first prizes, although two rounds were swept.
    EXPECT_EQ(server().requests(Command::TempleSweepPlusReward).size(), 1U);
    EXPECT_TRUE(player.sees(kSweepResults));
    EXPECT_TRUE(player.reads("The Ember Gate (x2)"));  // The floor, and the rounds swept.
    EXPECT_EQ(server().amount(server::Resource::SweepTicket), 10 - (kPlaysADay - 1));

    player.tap(kExit);
    player.waitUntil([&] { return player.popups().empty(); }, "the lobby");
    saveScreenshot("temple-played-out");
    // One play fought and two swept make three, so the recharge button has taken the place of the
    // start button.
    EXPECT_TRUE(player.sees(kRecharge));
    EXPECT_FALSE(player.sees(kStart));

    // Read here rather than taken as the 500 of the login, so the check holds whatever the battle
    // and the sweep gave.
    const int diamonds = server().amount(server::Resource::Diamond);
    player.tap(kReset);
    player.settle();
    EXPECT_EQ(server().requests(Command::TempleRecharge).size(), 1U);
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds - kFirstRecharge);
    // The client keeps its own balance, which has to agree with the server's after the payment.
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), diamonds - kFirstRecharge);
    EXPECT_TRUE(player.sees(kStart));
}

TEST_F(TempleJourney, TooFewTicketsStopASweepBeforeItIsSent) {
    // One ticket and a cleared floor: the sweep can be chosen, but its three rounds need three
    // tickets.
    const Player player = enterTemple(1, true);
    player.tap(Picture{"tp_sanc_navi_01_normal.png"});
    player.tap("1F");
    player.tap(kSweepButton);
    player.wait(0.5f);
    player.tap("Sweep x3");  // Every play of the day.
    EXPECT_TRUE(player.sees(kTooFewTickets));
    player.tap(kOk);
    EXPECT_TRUE(server().requests(Command::TempleSweep).empty());
}

TEST_F(TempleJourney, TheLastPrizeOfARowIsWonOnlyWhenTheServerGrantsIt) {
    const Player player = enterTemple(10, true);
    sweepOnce(player);
    watchTheSweep(player);
    ASSERT_EQ(player.count(kAcquired), 1);

    // The first prize came with the sweep, so three paid spins bring the count from 1 to 4. Each
    // spin has to end before the next tap, which is why the loop waits for the count.
    for (int prizes = 2; prizes <= 4; ++prizes) {
        player.tap(kOneMore);
        player.waitUntil([&] { return player.count(kAcquired) == prizes; }, "the spin", 30);
    }
    EXPECT_EQ(server().requests(Command::TempleSweepPlusReward).size(), 4U);
    const int diamonds = ResourceManager::getInstance()->GetResource(ResourceType::Diamond);
    // The price rises by 10 with each spin: 20, 30 and 40 leave 410 of the 500 diamonds.
    EXPECT_EQ(diamonds, 500 - 20 - 30 - 40);

    // From here the server refuses the fifth prize for want of diamonds, though the client has 410
    // and so sends the request.
    server().arrange(Command::TempleSweepPlusReward, {.error = server::Error::CannotAfford});
    player.tap(kOneMore);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    // Long enough for a spin to have shown a prize, had one begun. The count must stay at 4, the
    // balance on the screen at 410, and the button must still be there for another try.
    player.wait(3);
    saveScreenshot("temple-refused-prize");
    EXPECT_EQ(player.count(kAcquired), 4);
    EXPECT_TRUE(player.sees(std::to_string(diamonds)));
    EXPECT_TRUE(player.sees(kOneMore));

    // Swept again from the roulette, the floor's next result follows.
    player.tap("Sweep x1");
    player.waitFor(PopupType::SweepResult);
    EXPECT_EQ(server().requests(Command::TempleSweep).size(), 2U);
    // The roulette has closed behind the new gauges. The wait above would not show this, as it is
    // met as soon as the gauges' popup is there.
    EXPECT_FALSE(player.sees(PopupType::SweepResultReward));
}

TEST_F(TempleJourney, TakingAllOfARowPaysForEveryPrizeLeftAndShowsThemWonWithoutASpin) {
    const Player player = enterTemple(10, true);
    sweepOnce(player);
    watchTheSweep(player);
    ASSERT_EQ(player.count(kAcquired), 1);

    player.tap(kTakeAll);
    player.waitUntil([&] { return player.count(kAcquired) == 5; }, "the prizes", 30);
    // The four remaining prizes go in one request, the second after the one for the first prize.
    EXPECT_EQ(server().requests(Command::TempleSweepPlusReward).size(), 2U);
    // Taking all costs the same as four single spins: 20 + 30 + 40 + 50 = 140, which leaves 360.
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Diamond), 500 - 20 - 30 - 40 - 50);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 500 - 20 - 30 - 40 - 50);
    // With five prizes won the row is complete, so both ways of buying more are gone and leaving
    // remains.
    EXPECT_FALSE(player.sees(kTakeAll));
    EXPECT_FALSE(player.sees(kOneMore));
    EXPECT_TRUE(player.sees(kLeave));
}

TEST_F(TempleJourney, GaugesEndOnTheLevelAndExperienceThatEachHeroNowHasWhoeverArrivesFirst) {
    const Player player = enterTemple(10, true);
    ItemDataManager& items = *ItemDataManager::sharedItemDataManager();
    const ItemDataUnitPtr warrior = items.getSelectedUnitItemData(1);
    const ItemDataUnitPtr rogue = items.getSelectedUnitItemData(2);
    ASSERT_TRUE(warrior && rogue);
    // The rows give the experience at which a level ends. Experience is a running total, so a
    // value just past the end of the next level belongs to the level after it, two above the
    // present one.
    const CharacterTemplate* warriorRow =
        TemplateManager::sharedTemplateManager()->findCharacterTemplate(warrior->m_templateId);
    const CharacterTemplate* rogueRow =
        TemplateManager::sharedTemplateManager()->findCharacterTemplate(rogue->m_templateId);
    // Two levels for the warrior, next to nothing for the rogue, whose gauge would reach its end first.
    const int warriorExp = warriorRow->getMaxExp(warrior->m_level + 1) + 7;
    const int rogueExp = rogue->m_exp + 3;
    // Replaces the server's own answer, so that the gains are known exactly. Doubled braces are
    // literal ones to fmt::format; the single pairs take the values listed below.
    server().answerWith(
        Command::TempleSweep,
        fmt::format(
            R"({{"units": [{{"class": 1, "unique_id": "{}", "level": {}, "exp": {}}},
                     {{"class": 2, "unique_id": "{}", "level": {}, "exp": {}}}],
            "sweep_plus_rewards": [[{{"item": 160601001, "count": 5}}]],
            "sanctuary_info": {{"1": {{"1": {{"star": 1, "play_count": 1, "recharge_count": 0}}}}}}}})",
            warrior->m_uniqueId, warrior->m_level + 2, warriorExp, rogue->m_uniqueId, rogue->m_level, rogueExp));
    // Worked out before the sweep, because its answer may change the level held in warrior.
    const int warriorLevel = warrior->m_level + 2;

    sweepOnce(player);
    player.waitFor(PopupType::SweepResult);
    // Builds the text a gauge should end on, to one decimal, from the level and experience in the
    // server's answer.
    const auto percentOf = [](const CharacterTemplate* row, int level, int exp) {
        return fmt::format("{:.1f}%", UtilGame::getUnitExpPercentage(row, level, exp) * 100);
    };
    // The rogue's gauge is full at once, which ends the filling for both.
    player.waitUntil([&] { return player.sees(percentOf(warriorRow, warriorLevel, warriorExp)); },
                     "the warrior's gauge");
    saveScreenshot("temple-gauges-ended");
    // The gauges' popup must still be open when the final figures show, so the player gets to see
    // them before the roulette.
    EXPECT_TRUE(player.sees(PopupType::SweepResult));
    EXPECT_TRUE(player.sees(percentOf(rogueRow, rogue->m_level, rogueExp)));
}

TEST_F(TempleJourney, GaugesStandInTheirPartysColumnsAndMarkEveryLevelClimbed) {
    // Just two heroes join the warrior, so the party is made of classes 1, 3 and 7, with gaps
    // between them. This tells a column taken from the place in the party from one taken from the
    // class number.
    const Player player = enterTemple(10, true, {110103012, 110107011});
    ItemDataManager& items = *ItemDataManager::sharedItemDataManager();
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const ItemDataUnitPtr warrior = items.getSelectedUnitItemData(1);
    const ItemDataUnitPtr archer = items.getSelectedUnitItemData(3);
    const ItemDataUnitPtr warlord = items.getSelectedUnitItemData(7);
    ASSERT_TRUE(warrior && archer && warlord);
    ASSERT_FALSE(items.getSelectedUnitItemData(2));
    // The archer stands at its cap and gains nothing; the other two climb two levels by the same gain.
    archer->m_level =
        tables.globals().m_maxUnitLevel + archer->m_transcendenceLevel * tables.globals().m_transcendenceUnitLevel;
    const CharacterTemplate* warriorRow = tables.findCharacterTemplate(warrior->m_templateId);
    const CharacterTemplate* warlordRow = tables.findCharacterTemplate(warlord->m_templateId);
    // Brings the warrior's total to 5 past the end of the next level, whatever it holds now, which
    // makes two levels climbed.
    const int gain = warriorRow->getMaxExp(warrior->m_level + 1) + 5 - warrior->m_exp;
    // The answer below uses this one gain for both heroes, so the test stops here if the warlord
    // would need a different one.
    ASSERT_EQ(warlordRow->getMaxExp(warlord->m_level + 1) + 5 - warlord->m_exp, gain);
    server().answerWith(
        Command::TempleSweep,
        fmt::format(
            R"({{"units": [{{"class": 1, "unique_id": "{}", "level": {}, "exp": {}}},
                     {{"class": 3, "unique_id": "{}", "level": {}, "exp": {}}},
                     {{"class": 7, "unique_id": "{}", "level": {}, "exp": {}}}],
            "sweep_plus_rewards": [[{{"item": 160601001, "count": 5}}]],
            "sanctuary_info": {{"1": {{"1": {{"star": 1, "play_count": 1, "recharge_count": 0}}}}}}}})",
            warrior->m_uniqueId, warrior->m_level + 2, warrior->m_exp + gain, archer->m_uniqueId, archer->m_level,
            archer->m_exp, warlord->m_uniqueId, warlord->m_level + 2, warlord->m_exp + gain));

    // With the account's experience boost, one bonus row under its caption.
    GameDataManager& account = *GameDataManager::sharedGameDataManager();
    // Set on the client, and ending an hour after the present server time, so the boost lasts
    // through the test.
    account.UpdateBuff(BuffData::kExpBoost, {230617001, account.getServerTime() + 3'600'000});

    sweepOnce(player);
    player.waitFor(PopupType::SweepResult);
    player.waitFor("+50%");
    // Positions in the popup are measured from its centre, so half the window's width to the left
    // is its left edge.
    const float left = -engine::Director::get().getWinSize().width / 2;
    const engine::Node* bonus = Target("+50%").findAll().front()->getParent();
    EXPECT_EQ(bonus->getPosition(), engine::Vec2(left, 126));
    const engine::Node* caption = Target(TextId{588}).findAll().front();
    EXPECT_EQ(caption->getPosition(), engine::Vec2(left + 5, 126 + 22));
    player.wait(0.9f);
    saveScreenshot("temple-sweep-bonus");
    const Target mark{Picture{"ui_nonpack/result_levelup_text.png"}};
    // A tag put on marks already counted. The wait below polls again and again, and a mark that
    // stays on the screen would otherwise be counted at each poll.
    constexpr int kCounted = 4242;
    std::multiset<float> columns;  // Each level-up mark seen, by its column.
    bool capped = false;
    // Marks and the "MAX" text may be gone before the roulette opens, so they are collected at
    // each poll on the way there. Once capped is true it stays true.
    player.waitUntil(
        [&] {
            for (engine::Node* node : mark.findAll()) {
                if (node->getTag() == kCounted) continue;
                node->setTag(kCounted);
                columns.insert(node->getPositionX());
            }
            capped = capped || player.reads("MAX");
            return player.sees(PopupType::SweepResultReward);
        },
        "the roulette", 30);
    // Two marks in each of two columns: two heroes with two levels each. The capped archer adds
    // none.
    EXPECT_EQ(columns, (std::multiset<float>{-168, -168, -56, -56}));
    EXPECT_TRUE(capped);
}

TEST_F(TempleJourney, ARechargeFromTheRouletteBringsBackBothSweeps) {
    const Player player = enterTemple(10, true);
    player.tap(Picture{"tp_sanc_navi_01_normal.png"});
    player.tap("1F");
    player.tap(kSweepButton);
    player.wait(0.5f);
    player.tap("Sweep x3");
    watchTheSweep(player);
    // Three rounds use up the day's plays, so the roulette has no sweep left to offer until a
    // recharge.
    EXPECT_FALSE(player.sees("Sweep x1"));

    const Picture diamondButton{"b_circle_100px_dia_normal.png"};
    ASSERT_EQ(player.count(diamondButton), 4);  // One more spin for each of the three rows, then the recharge.
    // Counted from zero, so this is the fourth button, the recharge, after the three rows' spins.
    player.tap(Target(diamondButton).nth(3));
    player.settle();
    saveScreenshot("temple-roulette-recharged");
    EXPECT_EQ(server().requests(Command::TempleRecharge).size(), 1U);
    EXPECT_TRUE(player.sees(PopupType::SweepResultReward));
    EXPECT_TRUE(player.sees("Sweep x3"));
    EXPECT_TRUE(player.sees("Sweep x1"));
    // The recharge button has gone, while the three rows keep their spins.
    EXPECT_EQ(player.count(diamondButton), 3);
}

TEST_F(TempleJourney, AWonNumenIsShownForThreeSecondsAndBecomesTheSelectedOne) {
    constexpr int kFreyr = 110320101;
    constexpr TextId kNumenJoins{71006};
    std::vector<int> things = kOtherClasses;
    // The player must own the numen already, as the reward is put into the result by hand and no
    // server grants it.
    things.push_back(kFreyr);
    const Player player = enterTemple(10, false, things);
    player.tap("1F");
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    game().gameOver(true);
    // Stops at the gauges rather than at the exit button, because the reward has to be in place
    // before the result goes on to show it.
    player.waitUntil([&] { return player.skipDialogues(), player.sees(Picture{"ui_nonpack/result_unit_xp_bg.png"}); },
                     "the gauges", 60);

    // As if the floor had given the numen.
    UtilGame::getGameUILayer()->getResultData().rewardNumenId = kFreyr;
    // The taps move the result on from the gauges to the numen.
    player.tap(engine::winSize().center());
    player.tap(engine::winSize().center());
    // The numen's name goes into the sentence first, which gives the full text to look for.
    const std::string title = formatText(kNumenJoins, formatText(templates().findCharacterTemplate(kFreyr)->text1_id));
    player.waitUntil([&] { return player.reads(title); }, "the numen");
    saveScreenshot("temple-numen");
    const ItemDataUnitPtr numen = ItemDataManager::sharedItemDataManager()->getSelectedNumenItemData();
    ASSERT_TRUE(numen);
    EXPECT_EQ(numen->m_templateId, kFreyr);
    // The exit waits until the numen has been shown, so the player cannot leave before that.
    EXPECT_FALSE(player.sees(kExit));

    // Just over the three seconds that the numen stays, after which its title goes and the exit
    // appears without another tap.
    player.wait(3.1f);
    EXPECT_FALSE(player.reads(title));
    player.waitFor(kExit);
}

}  // namespace
