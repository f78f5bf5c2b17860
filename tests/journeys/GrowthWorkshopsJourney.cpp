// The growth journey's workshops: the war-machine screen with its skills, the forge and the altar of heroes.
#include <algorithm>

#include "battle/machine/HumanTank.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/rewards/ManufactureManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/altar/SceneAltarOfHeros.h"
#include "scenes/units/forge/SceneForge.h"
#include "support/Forge.h"
#include "support/GrowthJourney.h"
#include "templates/MissileTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr int kBallista = 120101001;

/// To the war-machine screen, which shows the war machine that it showed last.
void enterMachines(const Player& player, int shown = kBallista) {
    // The choice is made before the scene change, so that the screen comes up on it. An id of 0
    // stands for no choice: the screen then opens with an empty panel.
    TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(shown);
    player.goTo(SceneType::TeamSettingTank);
}

constexpr TextId kUpgrade{8713};
constexpr TextId kSkills{8704};
constexpr TextId kLearn{6904};
constexpr TextId kSkillRaised{8725};
constexpr TextId kHowToGet{9207};
constexpr TextId kNeedsPlayerLevel{8719};
constexpr TextId kTakeAlong{8605};
constexpr TextId kInUse{8604};
const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kArrow{"common_upgrade_arrow.png"};

constexpr int kFenrir = 120102001;
constexpr int kGriffon = 120110001;
constexpr int kBlackHeidrun = 120109001;

// Gives the first entry with this template id, or null if the account holds none. The pointer
// leads into the account's own list, so it must not outlive the account passed in or a change to
// that list's size.
server::Thing* thingOf(server::Account& account, int templateId) {
    for (server::Thing& thing : account.things) {
        if (thing.templateId == templateId) return &thing;
    }
    return nullptr;
}

/// The player's war machine of the first kind, at a level, with gold to spend.
Seed machineSeed(int playerLevel, int tankLevel, int gold = 1'000'000) {
    return {
        .level = playerLevel,
        .gold = gold,
        .more =
            [tankLevel](server::World&, server::Account& account) {
                // The level is written straight into the server's account, and an account without
                // this war machine is left alone. The lambda keeps its own copy of the level
                // because it runs after this function has returned.
                if (server::Thing* tank = thingOf(account, kBallista)) tank->level = tankLevel;
            },
    };
}

// The picture's number is padded to four digits: kind 2 gives b_tank_0002.png and kind 10 gives
// b_tank_0010.png.
Target machineButton(int kind) {
    return Picture{fmt::format("b_tank_{:04}.png", kind)};
}

// The level that the server holds, not the one on screen; 0 means that the player does not own the
// war machine.
int serverTankLevel(Backstage& server, int templateId) {
    // Kept in a local so that the pointer found in it stays valid until the level is read.
    server::Account account = server.account();
    const server::Thing* tank = thingOf(account, templateId);
    return tank ? tank->level : 0;
}

}  // namespace

// Upgrade takes two taps on the same button. The first only opens the preview, marked by the
// arrow, and the second confirms it and sends the request.
TEST_F(GrowthJourney, AWarMachineUpgradePreviewsItsNextLevelAndConfirmPaysForIt) {
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player);
    EXPECT_FALSE(player.sees(kArrow));

    player.tap(kUpgrade);
    EXPECT_TRUE(player.sees(kArrow));
    EXPECT_TRUE(server().requests(Command::LevelUp).empty());
    saveScreenshot("war-machine-preview");

    player.tap(kUpgrade);
    // The answer takes time, so the test polls the server's account until level 4 has become 5
    // before it looks at the screen.
    player.waitUntil([&] { return serverTankLevel(server(), kBallista) == 5; }, "the level-up");
    EXPECT_EQ(server().requests(Command::LevelUp).size(), 1u);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_TRUE(player.sees(Picture{"tank_levelup.png"}));
    EXPECT_LT(server().amount(server::Resource::Gold), 1'000'000);
    // The busy flag must be down again after the answer, since Upgrade ignores taps while it is
    // up.
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    saveScreenshot("war-machine-levelled-up");
}

// The attack row and its increase give the cannon's least blow at each level, the one its shells always reach.
TEST_F(GrowthJourney, TheAttackRowShowsTheCannonsLeastBlowAndItsRise) {
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player);
    // The shell is taken from the war machine standing on the screen, so this works only after the
    // screen has been entered.
    const HumanTank* standing = CharacterManager::sharedCharacterManager()->getHumanTank();
    ASSERT_NE(standing, nullptr);
    const MissileTemplate* shell = standing->getMissileTemplate();
    ASSERT_NE(shell, nullptr);
    // The 4 here must match the level given in the seed.
    const float least = shell->getAttackPowerMin(4, 0);
    const float most = shell->getAttackPowerMax(4, 0);
    // Both blows are looked up as text with one decimal. If they rounded to the same text, finding
    // one and missing the other could not both hold, so the test stops here.
    ASSERT_NE(UtilString::getDoubleString(least, 1), UtilString::getDoubleString(most, 1));
    EXPECT_TRUE(player.sees(UtilString::getDoubleString(least, 1)));
    EXPECT_FALSE(player.sees(UtilString::getDoubleString(most, 1)));

    player.tap(kUpgrade);
    // The preview shows a difference, not the new value: the least blow at level 5 less that at
    // level 4.
    EXPECT_TRUE(player.sees(UtilString::getDoubleString(shell->getAttackPowerMin(5, 0) - least, 1)));
}

// The seed's last argument leaves the player without gold, so the preview can still be opened but
// not paid for.
TEST_F(GrowthJourney, AnyOtherTouchClosesThePreviewAndShortGoldSendsNothing) {
    const Player player = logIn(machineSeed(10, 4, 0));
    enterMachines(player);
    player.tap(kUpgrade);
    ASSERT_TRUE(player.sees(kArrow));
    // A spot away from the Upgrade button. The touch closes the preview and does not count as a
    // confirmation.
    player.tap(Vec2{60, 200});
    EXPECT_FALSE(player.sees(kArrow));

    // The preview was closed above, so this tap opens it anew and the next one is the confirmation
    // that fails for want of gold.
    player.tap(kUpgrade);
    player.tap(kUpgrade);
    EXPECT_TRUE(server().requests(Command::LevelUp).empty());
    EXPECT_EQ(serverTankLevel(server(), kBallista), 4);
}

// The busy flag is raised by hand in place of a real request, once before the preview and once
// while it is open, so that both taps of an upgrade are covered.
TEST_F(GrowthJourney, UpgradeWaitsInSilenceForTheRequestInFlight) {
    int clicks = 0;
    // The comparison adds 1 for the button's click and 0 for other sounds, such as music. The
    // observer refers to the local count, so it has to be taken off before that count goes.
    audio::setPlayObserver([&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player);
    // Drops whatever clicks the login and the way to the screen have made.
    clicks = 0;
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    player.tap(kUpgrade);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_EQ(clicks, 0);

    TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
    player.tap(kUpgrade);
    ASSERT_TRUE(player.sees(kArrow));
    // Reads the count and sets it back to 0 in one step, so that the check at the end sees the
    // last tap alone.
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    player.tap(kUpgrade);
    EXPECT_TRUE(server().requests(Command::LevelUp).empty());
    EXPECT_EQ(clicks, 0);
    audio::setPlayObserver({});
}

TEST_F(GrowthJourney, ARefusedLevelUpLeavesTheWarMachineAsItWasAndTheButtonsFree) {
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player);
    // The refusal has to be arranged before the confirming tap, or the server would answer by its
    // usual rules and grant the level.
    server().arrange(Command::LevelUp, {.error = server::Error::CannotAfford});
    player.tap(kUpgrade);
    player.tap(kUpgrade);
    player.settle();
    player.tap(TextId{610});  // The error box.
    EXPECT_EQ(serverTankLevel(server(), kBallista), 4);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_FALSE(player.sees(kArrow));
    // A single tap opens a preview again. That shows the refused attempt left no half-confirmed
    // state behind, in which this tap would have sent a second request.
    player.tap(kUpgrade);
    EXPECT_TRUE(player.sees(kArrow));
}

// The popup is opened straight after login, without a visit to the war-machine screen, so it has
// no such screen beneath it to act on.
TEST_F(GrowthJourney, TheNewSkillQuestionAwayFromTheWarMachinesOnlyAsksAndCloses) {
    const Player player = logIn();
    player.open(PopupType::TankSkill);
    EXPECT_TRUE(player.sees(TextId{8658}));
    EXPECT_FALSE(player.sees(TextId{8655}));
    saveScreenshot("war-machine-new-skill");
    player.tap(TextId{8703});
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::TankSkill));
    EXPECT_TRUE(server().requests(Command::TankSkillLevelUp).empty());
}

TEST_F(GrowthJourney, AtThePlayersCapUpgradeIsLockedAndSaysWhichLevelFreesIt) {
    // A player of level 1 may raise a war machine to level 3.
    const Player player = logIn(machineSeed(1, 3));
    // The war machine stands at the cap already, so the lock shows on entry, before any tap.
    enterMachines(player);
    EXPECT_TRUE(player.sees("2"));  // The player level that unlocks level 4.
    // The locked button still takes the tap, but answers with the reason and opens no preview.
    player.tap(kUpgrade);
    EXPECT_TRUE(player.sees(kNeedsPlayerLevel));
    EXPECT_FALSE(player.sees(kArrow));
    saveScreenshot("war-machine-locked");
}

TEST_F(GrowthJourney, AWarMachineNotOwnedShowsHowToGetItAndNoButtons) {
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player);
    // Pulls the row of buttons to the left, 320 units along its height, to bring the tenth kind
    // within reach.
    player.drag({400, 31}, {80, 31});
    player.tap(machineButton(10));
    EXPECT_TRUE(player.sees(kHowToGet));
    EXPECT_FALSE(player.sees(kSkills));
    EXPECT_FALSE(player.sees(kUpgrade));
    // A war machine can be chosen for viewing without being owned; the selection moves from the
    // Ballista to the Griffon.
    EXPECT_EQ(TeamUIManager::sharedTeamUIManager()->getSelectedTankTemplateID(), kGriffon);
    saveScreenshot("war-machine-not-owned");
}

TEST_F(GrowthJourney, TheCollectionOfAWarMachineShowsItsHeroesNotYetCollectedDarkened) {
    Seed seed = machineSeed(10, 4);
    // One hero of the collection is owned and the rogue is not, so both looks can be compared on
    // one screen.
    seed.things = {110101013};  // The warrior of the Griffon's collection.
    const Player player = logIn(seed);
    enterMachines(player, kGriffon);
    player.settle();
    // Reads the tint of the first node with this picture. A picture that is not on screen gives a
    // default colour, so that the comparison fails and the test does not crash on an empty list.
    const auto heroColour = [](const char* picture) {
        const std::vector<Node*> found = Target(Picture{picture}).findAll();
        return found.empty() ? Color3{} : found.front()->getDisplayedColor();
    };
    EXPECT_EQ(heroColour("hero_warrior_3.png"), palette::kWhite);
    // White leaves a picture as it is drawn, while 75 in each channel darkens it to about 29
    // percent (75 / 255).
    EXPECT_EQ(heroColour("hero_rogue_3.png"), (Color3{75, 75, 75}));
}

TEST_F(GrowthJourney, ASkillSlotTouchedWhileNoWarMachineStandsShowsNothingUntilOneIsChosen) {
    const Player player = logIn(machineSeed(10, 4));
    enterMachines(player, 0);  // Nothing remembered: no war machine stands and the panel stays empty.
    const Picture tapMark{"b_skill_tap.png"};
    // The place of the first slot, measured from the middle of the window so that it holds at
    // other widths. The slots lie 38 apart, which puts the three at heights 214, 176 and 138.
    const Vec2 firstSlot{winSize().width / 2 + 204, 214};
    for (int slot = 0; slot < 3; ++slot) {
        // The mark shows only while the finger is down, so the check runs inside the hold; after
        // the release it would pass whatever the slot did.
        player.hold(firstSlot - Vec2{0, 38.0f * static_cast<float>(slot)}, 0.2f,
                    [&] { EXPECT_FALSE(player.sees(tapMark)) << "slot " << slot + 1; });
    }
    EXPECT_FALSE(player.sees(kSkills));
    saveScreenshot("war-machine-none-standing");

    // Choosing a war machine is the counter-check: the same slot now answers, which proves that
    // the place and the picture used above are right.
    player.tap(machineButton(2));
    player.hold(firstSlot, 0.2f, [&] { EXPECT_TRUE(player.sees(tapMark)); });
    EXPECT_FALSE(player.sees(tapMark));
}

TEST_F(GrowthJourney, TakingAnotherWarMachineAlongSavesTheParty) {
    Seed seed = machineSeed(10, 4);
    // The server keeps only a full party, one hero of each class.
    seed.things = {kFenrir, 110102011, 110103011, 110104011, 110105011, 110106011, 110107011};
    // The Ballista is the one in use at first, so Fenrir has to be both owned and shown for the
    // button that takes it along to appear.
    const Player player = logIn(seed);
    enterMachines(player, kFenrir);
    player.tap(kTakeAlong);
    player.settle();
    // The change is checked in three places: the client's own data, the one request that saves the
    // party, and the button's new text.
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSelectedTankItemData()->m_templateId, kFenrir);
    EXPECT_EQ(server().requests(Command::SaveDeck).size(), 1u);
    EXPECT_TRUE(player.sees(kInUse));
}

TEST_F(GrowthJourney, ASkillLevelsUpInItsPopupAndARefusalLetsThePlayerTryAgain) {
    // Level 10 is ample for the skill's next step; a war machine of level 4 would be one short of
    // the 5 that a second skill level needs.
    const Player player = logIn(machineSeed(10, 10));
    enterMachines(player);
    player.tap(kSkills);
    player.waitFor(PopupType::TankSkillUpgrade);
    saveScreenshot("war-machine-skills");

    // Arranged for one answer: the first attempt is refused and the second goes by the server's
    // rules.
    server().arrange(Command::TankSkillLevelUp, {.error = server::Error::LimitReached});
    // There can be a Learn button for each skill, so the first skill's is picked by its place.
    player.tap(Target(kLearn).nth(0));
    player.settle();
    // The flag is down while the error box is still open, so it is the answer that frees the
    // buttons and not the closing of the box.
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    player.tap(TextId{610});  // The error box.

    player.tap(Target(kLearn).nth(0));
    player.waitFor(kSkillRaised);
    // Two in all: the refused request and the granted one.
    EXPECT_EQ(server().requests(Command::TankSkillLevelUp).size(), 2u);
    // The account is held in a local because the pointer from thingOf leads into it.
    server::Account account = server().account();
    EXPECT_EQ(thingOf(account, kBallista)->skillLevels[0], 2);
    EXPECT_TRUE(player.reads("2/10"));

    player.tap(kClose);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::TankSkillUpgrade));
}

// A skill at its top says so, without an arrow or a next level; one whose next level the war machine has not reached
// yet tells the level needed, in red, in place of the price.
TEST_F(GrowthJourney, ASkillAtItsTopOrAheadOfTheWarMachineOffersNoLevelUp) {
    Seed seed = machineSeed(10, 4);
    // This replaces the function that machineSeed put in, so the war machine's level has to be set
    // here once more.
    seed.more = [](server::World&, server::Account& account) {
        server::Thing* tank = thingOf(account, kBallista);
        tank->level = 4;
        // The second skill is at its top of 10. The first and third stand at 1 and need a war
        // machine of level 5 for the next step, one more than the 4 set above.
        tank->skillLevels = {1, 10, 1};
    };
    const Player player = logIn(seed);
    enterMachines(player);
    player.tap(kSkills);
    player.waitFor(PopupType::TankSkillUpgrade);

    EXPECT_TRUE(player.sees(TextId{626}));
    EXPECT_TRUE(player.reads("10/10"));
    // Three skills less the topped one leave two arrows.
    EXPECT_EQ(player.count(Picture{"tank_tankskill_arrow.png"}), 2) << "no arrow over the topped skill";
    // The line is looked up with its level filled in, so a wrong number would not be found. One
    // line each is expected for the first and third skill.
    const std::vector<engine::Node*> needs = Target(formatText(TextId{8710}, 5)).findAll();
    ASSERT_EQ(needs.size(), 2u);
    for (const engine::Node* line : needs) EXPECT_EQ(line->getDisplayedColor(), palette::kRed);
    EXPECT_FALSE(player.sees(kLearn));
}

TEST_F(GrowthJourney, CompletedWarMachineCollectionsAreClaimedOneAtATime) {
    Seed seed = machineSeed(10, 4);
    // Both war-machine collections are complete: four heroes of the third tier, and all seven.
    seed.things = {110101013, 110102013, 110103013, 110104013, 110105013, 110106013, 110107013};
    const Player player = logIn(seed);
    // The collections are noted as complete before the screen is entered, because entering it is
    // what starts the claims.
    CookieManager::sharedCookieManager()->AddCompleteTankCollection(520001001);
    CookieManager::sharedCookieManager()->AddCompleteTankCollection(520001002);
    player.goTo(SceneType::TeamSettingTank);

    player.waitFor(PopupType::TankAcquire);
    // With two collections waiting, just one claim has gone out: the second is held back until the
    // first reward's popup is closed.
    EXPECT_EQ(server().requests(Command::CollectionRewardUnitSet).size(), 1u);
    EXPECT_FALSE(player.sees(TextId{6604}));  // No way to the screen that is showing already.
    saveScreenshot("war-machine-acquired");
    player.tap(TextId{8909});
    // Closing the popup sends the second claim. The wait comes first so that the next popup is
    // known to belong to it.
    player.waitUntil([&] { return server().requests(Command::CollectionRewardUnitSet).size() == 2; },
                     "the second claim");
    player.waitFor(PopupType::TankAcquire);
    player.tap(TextId{8909});
    player.settle();
    EXPECT_EQ(serverTankLevel(server(), kBlackHeidrun), 1);
    EXPECT_EQ(serverTankLevel(server(), kGriffon), 1);
    // Still two after the last popup: neither collection is claimed again.
    EXPECT_EQ(server().requests(Command::CollectionRewardUnitSet).size(), 2u);
}

namespace {

constexpr TextId kMake{9307};
constexpr TextId kLackMaterials{720000109};
constexpr TextId kMaterialSheet{720000111};
constexpr TextId kMaterialSheetTitle{720000113};
constexpr TextId kToTheForge{720000124};
constexpr TextId kSmithGreeting{610103012};
using forge::kHide3;
using forge::kOre3;
using forge::kRune3;
using forge::kWarriorSword3;

// Adds up the counts of all entries with this template id, as a stack may hold several pieces.
// Where thingOf stops at the first entry, this goes through the whole list; it gives 0 if nothing
// matches.
int serverCount(Backstage& server, int templateId) {
    server::Account account = server.account();
    int count = 0;
    for (const server::Thing& thing : account.things) {
        if (thing.templateId == templateId) count += thing.count;
    }
    return count;
}

// Serves both as a check and as a condition to wait on. While there is no current scene it answers
// false, so a wait simply goes on.
bool sceneTakesTaps() {
    const SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
    return scene && scene->isEnable();
}

}  // namespace

TEST_F(GrowthJourney, TheForgeRefusesARecipeWithoutItsMaterials) {
    const Player player = logIn(forge::seed({{kOre3, 1}}));
    saveScreenshot("forge");
    // One ore is not enough for the recipe shown on entry, so the tap brings the message and no
    // request.
    player.tap(kMake);
    EXPECT_TRUE(player.sees(kLackMaterials));
    EXPECT_TRUE(server().requests(Command::Manufacture).empty());
}

TEST_F(GrowthJourney, TheForgeSendsWhenItsHammerHasFallenAndFadesOutAfterTheReward) {
    const Player player = logIn(forge::seedForTheSword());
    EXPECT_TRUE(player.reads("3/3"));
    // The quick tap lets the next two lines look at the forge while the hammer is still falling:
    // nothing is sent yet and the scene takes no taps, so a second order cannot be given.
    player.tapQuickly(player.reach(kMake));
    EXPECT_TRUE(server().requests(Command::Manufacture).empty());
    EXPECT_FALSE(sceneTakesTaps());

    player.waitFor(PopupType::Acquire);
    EXPECT_EQ(server().requests(Command::Manufacture).size(), 1u);
    EXPECT_EQ(server().requests(Command::Manufacture)[0]["data"]["template_id"].asInt(), 530003011);
    // The server has traded the three ores for one sword, which is why the panel's count goes from
    // 3/3 to 0/3.
    EXPECT_EQ(serverCount(server(), kWarriorSword3), 1);
    EXPECT_EQ(serverCount(server(), kOre3), 0);
    saveScreenshot("forge-made");
    player.passAnnouncements();
    // Closing the reward is not enough: the scene takes taps again only when its fade has ended,
    // and the panel is read after that.
    player.waitUntil(sceneTakesTaps, "the forge to fade out");
    EXPECT_TRUE(player.reads("0/3"));
}

TEST_F(GrowthJourney, EnteringATabChoosesItsFirstMakeableRecipe) {
    // Runes first: the warrior's amulet is the first recipe that these make.
    const Player player = logIn(forge::seed({{kRune3, 3}, {kOre3, 1}, {kHide3, 1}}));
    EXPECT_TRUE(player.sees(TextId{160406131}));
    // The sword comes first in the tab but cannot be made from these materials, so its absence
    // shows that the choice skipped it.
    EXPECT_FALSE(player.sees(TextId{160401131}));
    player.tap(kMake);
    player.waitFor(PopupType::Acquire);
    // The request must name the recipe that the entry chose, not the tab's first, which is
    // 530003011.
    EXPECT_EQ(server().requests(Command::Manufacture)[0]["data"]["template_id"].asInt(), 530003016);
}

TEST_F(GrowthJourney, ARecipeTappedInTheGridFillsThePanel) {
    // With no materials at all nothing can be made, and the choice falls back to the tab's first
    // recipe.
    const Player player = logIn(forge::seed({}));
    // Fixes the starting point; without it the last check would also pass on a panel that had
    // never shown this recipe.
    ASSERT_TRUE(player.sees(TextId{160401131}));
    player.tap(Target(Picture{"item_helm_3.png"}).nth(0));
    EXPECT_TRUE(player.sees(TextId{160402131}));
    EXPECT_FALSE(player.sees(TextId{160401131}));
}

TEST_F(GrowthJourney, AForgeWithoutRecipesShowsEmptyTabs) {
    const Player player = logIn({.stage = 30});
    // The recipes are dropped after login and before the forge is entered, so the scene has to
    // build its tabs from an empty list.
    ManufactureManager::sharedManufactureManager()->release();
    player.goTo(SceneType::Forge);
    EXPECT_FALSE(player.sees(kMake));
    player.tap(Picture{"forge_tab_bg_normal.png"});
    EXPECT_FALSE(player.sees(kMake));
}

TEST_F(GrowthJourney, TheSmithGreetsOnTheFirstVisitAfterHisRescue) {
    const Player player = logIn({.stage = 30});
    // Set before the first visit, since the forge decides on entry whether the smith speaks.
    CookieManager::sharedCookieManager()->setTutorialType(1);
    player.goTo(SceneType::Forge);
    EXPECT_TRUE(player.sees(kSmithGreeting));
    player.skipDialogues();
    // Entering a second time shows that the greeting is used up by the first visit.
    player.goTo(SceneType::Forge);
    EXPECT_FALSE(player.sees(kSmithGreeting));
}

TEST_F(GrowthJourney, TheMaterialSheetCountsWhatIsOwnedAndLeadsToTheForge) {
    Seed seed = forge::seed({{kOre3, 2}});
    // Starting on a blank scene opens the sheet away from the forge, where it offers the way
    // there. Opened inside the forge, as at the end, it leaves that button out.
    seed.scene = kBlankScene;
    const Player player = logIn(seed);
    player.open(PopupType::MaterialInfo);
    EXPECT_TRUE(player.sees(kMaterialSheetTitle));
    EXPECT_TRUE(player.sees("2"));
    saveScreenshot("forge-materials");
    player.tap(kToTheForge);
    player.waitFor(SceneType::Forge);

    player.tap(kMaterialSheet);
    player.waitFor(PopupType::MaterialInfo);
    EXPECT_FALSE(player.sees(kToTheForge));
}

// The sheet's headings and its corner materials stand close to the panel's edge, so the panel bears no corner
// mounts: beside the first heading and the lowest ticket lies dark wood, not bronze.
TEST_F(GrowthJourney, TheMaterialSheetsCornersLeaveItsHeadingsAndTicketsClear) {
    constexpr TextId kOreHeading{720000114};
    constexpr float kBeside = 2;
    // Judges by the brightest channel, so a strong red alone is enough to fail: (99, 60, 20) is
    // dark and (100, 0, 0) is not.
    const auto dark = [](Color3 pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 100; };
    Seed seed = forge::seed({{kOre3, 2}});
    seed.scene = kBlankScene;
    const Player player = logIn(seed);
    player.open(PopupType::MaterialInfo);
    // Both the boxes and the pixels are read from the screen as it stands, so the popup has to
    // come to rest first.
    player.settle();

    // The sheet's own table has an "Ore" column too; the heading is the leftmost.
    std::vector<Rect> headings;
    for (const Node* label : Target(kOreHeading).findAll()) headings.push_back(label->getWorldBoundingBox());
    ASSERT_FALSE(headings.empty());
    // Compares the boxes by their left edge. The check above keeps this from reading the end of an
    // empty list.
    const Rect heading = *std::ranges::min_element(headings, {}, &Rect::minX);
    // The point lies 2 units left of the heading, at half its height.
    EXPECT_TRUE(dark(pixelAt({heading.minX() - kBeside, heading.midY()}))) << "beside the first heading";
    std::vector<Rect> slots;
    for (const Node* slot : Target(Picture{"item_slot_bg.png"}).findAll()) slots.push_back(slot->getWorldBoundingBox());
    ASSERT_FALSE(slots.empty());
    // Pairs compare the bottom edge first and the left edge on a tie, so among slots at height 10
    // the one at x 40 comes before the one at x 90. The tie-break picks the lower left corner of
    // the panel.
    const Rect lowest = *std::ranges::min_element(slots, [](const Rect& a, const Rect& b) {
        return std::pair(a.minY(), a.minX()) < std::pair(b.minY(), b.minX());
    });
    // The point lies 2 units outside the slot's left edge and 2 above its bottom.
    EXPECT_TRUE(dark(pixelAt({lowest.minX() - kBeside, lowest.minY() + kBeside}))) << "beside the lowest ticket";
}

TEST(ForgeListTest, ANotedRecipeFarDownItsColumnStartsTheListLower) {
    struct Case {
        int noted;
        int lines;
        float expected;
    };
    // The view is 220 high and each line 52.
    for (const Case& sample : {Case{0, 7, -144}, Case{10, 7, -144}, Case{4, 7, -92}, Case{5, 7, -40}, Case{6, 7, 0},
                               Case{13, 7, 0}, Case{5, 6, 0}, Case{0, 0, 220}}) {
        // Exact comparison is sound here, as the heights are small whole numbers that a float
        // holds without rounding.
        EXPECT_EQ(SceneForge::calculateEntryOffset(sample.noted, sample.lines, 220, 52.0f * sample.lines),
                  sample.expected)
            << sample.noted << " of " << sample.lines;
    }
}

namespace {

constexpr TextId kCall{720000311};
constexpr TextId kNotEnoughPieces{720000080};
constexpr TextId kNoPieces{720000088};
constexpr TextId kWhereToFind{720000315};
constexpr TextId kGo{720000317};
constexpr TextId kSummonOnly{600000001};
constexpr int kRoguePiece2 = 162002002;
constexpr int kWarlordPiece5 = 162007005;
constexpr int kWarriorPiece2 = 162001002;
constexpr int kRogue2 = 110102012;

// Builds on the forge's seed, then sets the stage and the scene over what that seed brought, so
// the order of these lines matters.
Seed altarSeed(std::vector<std::pair<int, int>> pieces, int stage = 30) {
    Seed seed = forge::seed(std::move(pieces), 100'000);
    seed.stage = stage;
    seed.scene = SceneType::AltarOfHeros;
    return seed;
}

}  // namespace

TEST_F(GrowthJourney, TheAltarCombinesPiecesAndKeepsThePieceChosenWithItsLowerCount) {
    const Player player = logIn(altarSeed({{kRoguePiece2, 12}, {kWarlordPiece5, 3}}));
    // The rogue's pieces are chosen on entry because they suffice, 12 for a price of 10; the
    // warlord's 3 of 40 do not.
    EXPECT_TRUE(player.reads("12/10"));
    saveScreenshot("altar");
    player.tap(kCall);
    player.waitFor(PopupType::Acquire);
    EXPECT_EQ(server().requests(Command::SoulstoneMake).size(), 1u);
    // The combination's id travels as text here, whereas the forge sends its recipe's id as a
    // number.
    EXPECT_EQ(server().requests(Command::SoulstoneMake)[0]["data"]["combine_id"].asString(), "870002002");
    EXPECT_EQ(serverCount(server(), kRogue2), 1);
    // The price of 10 is taken from 12, and the remaining 2 are what the panel must show
    // afterwards.
    EXPECT_EQ(serverCount(server(), kRoguePiece2), 2);
    saveScreenshot("altar-combined");
    player.passAnnouncements();
    // The same piece is still chosen: the panel shows its count.
    EXPECT_TRUE(player.reads("2/10"));
    EXPECT_TRUE(player.sees(TextId{720000086}));
}

TEST_F(GrowthJourney, ACombinationAnsweredWithoutItsDataLeavesTheAltarUsable) {
    const Player player = logIn(altarSeed({{kRoguePiece2, 12}}));
    // Announced before the tap, because the incomplete answer makes the client write this to the
    // log.
    expectInLog("lacks");
    // The answer reports no error yet carries no data, so the client cannot take the error code
    // alone as proof of success.
    server().arrange(Command::SoulstoneMake, {.text = R"({"cmd": 1020371, "error": 0})"});
    player.tap(kCall);
    player.waitFor(PopupType::Message);  // The refusal's box.
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    EXPECT_EQ(server().requests(Command::SoulstoneMake).size(), 1u);

    player.tap(kCall);  // Answered by the rule this time.
    player.waitFor(PopupType::Acquire);
    EXPECT_EQ(server().requests(Command::SoulstoneMake).size(), 2u);
    // Twelve pieces pay for one hero only, so this also shows that the arranged answer had cost
    // the player nothing.
    EXPECT_EQ(serverCount(server(), kRogue2), 1);
}

TEST_F(GrowthJourney, APieceTappedInTheGridShowsItsHero) {
    const Player player = logIn(altarSeed({{kRoguePiece2, 3}}));
    // With none enough for a hero, the first piece of the grid is chosen: the warrior's.
    EXPECT_TRUE(player.sees(TextId{110101011}));
    // The rogue's picture is shared by several pieces of the grid; the first of them is the one
    // owned here.
    player.tap(Target(Picture{"item_piece_rogue.png"}).nth(0));
    EXPECT_TRUE(player.sees(TextId{110102011}));
    EXPECT_FALSE(player.sees(TextId{110101011}));
    EXPECT_EQ(player.count("3/10"), 2);  // In the grid and on the panel.
}

TEST_F(GrowthJourney, TooFewPiecesAreToldAndNothingIsSent) {
    // These are the pieces of the test before, so the grid's first piece, the warrior's, is the
    // chosen one, and the player has none of it.
    const Player player = logIn(altarSeed({{kRoguePiece2, 3}}));
    player.tap(kCall);
    EXPECT_TRUE(player.sees(kNotEnoughPieces));
    EXPECT_TRUE(server().requests(Command::SoulstoneMake).empty());
}

TEST_F(GrowthJourney, OwnedOnlyShowsCombinablePiecesFirstAndAnEmptyTabSaysSo) {
    const Player player = logIn(altarSeed({{kWarlordPiece5, 3}, {kWarriorPiece2, 5}, {kRoguePiece2, 12}}));
    player.tap(Picture{"toggle_small_100px_off.png"});
    // In a row of the grid: the combinable rogue, then the warrior's five pieces, then the warlord's three.
    const auto xOf = [](const std::string& count) { return sight::middleOf(*Target(count).findAll().front()).x; };
    // Places are compared from left to right. The combinable piece leads, and 5 then comes before
    // 3, which would also be the order by count.
    EXPECT_LT(xOf("12/10"), xOf("5/10"));
    EXPECT_LT(xOf("5/10"), xOf("3/40"));
    // Three pieces in the grid and the panel make four.
    EXPECT_EQ(Target(TextId{720000079}).findAll().size(), 4u);  // The panel's count too.
    saveScreenshot("altar-owned-only");

    // Nothing of the third tier is owned.
    player.tap(Target(Picture{"altar_tab_bg_normal.png"}).nth(1));
    EXPECT_TRUE(player.sees(kNoPieces));
}

TEST_F(GrowthJourney, TheAltarListsTheTempleFloorsOfAPieceAndRemembersItsPlaceOnReturn) {
    Seed seed = altarSeed({{kRoguePiece2, 3}});
    // The altar is entered from a blank scene, so that the back button has a scene to return to.
    seed.scene = kBlankScene;
    const Player player = logIn(seed);
    player.goTo(SceneType::AltarOfHeros);
    player.tap(kWhereToFind);
    EXPECT_TRUE(player.sees(TextId{270030100}));
    // Temple 1 opens after stage 17, and only its first floor is open to a newcomer.
    EXPECT_EQ(player.count(kGo), 1);
    // The floors that are still closed carry a lock in place of the Go button.
    EXPECT_TRUE(player.sees(Picture{"common_locked.png"}));
    saveScreenshot("altar-sources");

    player.pressBack();
    player.waitFor(kBlankScene);
    player.goTo(SceneType::AltarOfHeros);
    // The list of floors is open again without a tap, so the panel's state has outlived the scene;
    // it is kept in the CookieManager.
    EXPECT_TRUE(player.sees(TextId{270030100}));
    EXPECT_EQ(CookieManager::sharedCookieManager()->getAltarInfo().panelMode, 2);
}

TEST_F(GrowthJourney, ARowThatNamesNoFloorsShowsWhereElseItsPiecesComeFrom) {
    const Player player = logIn(altarSeed({{kWarlordPiece5, 3}}));
    // On entry the warrior's piece would be chosen, as 3 of 40 do not suffice. Showing owned
    // pieces only leaves the warlord's, whose sources this test is about.
    player.tap(Picture{"toggle_small_100px_off.png"});
    player.tap(kWhereToFind);
    EXPECT_TRUE(player.sees(kSummonOnly));
    EXPECT_FALSE(player.sees(kGo));
}

// An offset of 234 - 504 = -270 shows the top and 0 the bottom. The values fit rows 64 apart: row
// 4 gives -270 + 256 = -14, and row 7 would give 178 and is held at 0. Row 4 reaches up to 504 -
// 256 = 248. A kept -100 shows heights 100 to 334 and so contains it; a kept -250 starts at 250,
// just above it.
TEST(AltarGridTest, TheChosenPieceIsScrolledIntoSightUnlessTheKeptPlaceStillShowsIt) {
    struct Case {
        const char* what;
        float height;
        // Counted from the top, starting at 0; empty when no piece is chosen.
        std::optional<int> row;
        // The place remembered from an earlier visit; empty when there is none.
        std::optional<float> kept;
        float expected;
        bool keptUsed;
    };
    // Eight rows make a grid 504 high in a view of 234.
    const Case kCases[] = {
        {"nothing chosen", 504, std::nullopt, std::nullopt, -270, false},
        {"a grid that fits", 120, 1, std::nullopt, 114, false},
        {"the first row", 504, 0, std::nullopt, -270, false},
        {"a middle row", 504, 4, std::nullopt, -14, false},
        {"the last row", 504, 7, std::nullopt, 0, false},
        {"a kept place that shows it", 504, 4, -100.0f, -100, true},
        {"a kept place that does not", 504, 4, -250.0f, -14, false},
    };
    for (const Case& sample : kCases) {
        // Set afresh for each sample, so that a true from one cannot carry over to the next.
        bool keptUsed = false;
        EXPECT_EQ(SceneAltarOfHeros::calculateScrollOffset(sample.height, sample.row, sample.kept, keptUsed),
                  sample.expected)
            << sample.what;
        EXPECT_EQ(keptUsed, sample.keptUsed) << sample.what;
    }
}
