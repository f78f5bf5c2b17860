// The inventory's modes, the war machine's skills, the tower and the party editor wait for their replies behind the
// network-in-use flag alone. Refused, or answered without what they need, each takes taps again, and its next request
// goes out.
#include "data/decks/DeckManager.h"
#include "foundation/CookieManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"

namespace {

using sight::iconOf;
using sight::leftmostOf;
using sight::lowestOf;

constexpr int kAle = 161004001;
constexpr int kBallista = 120101001;
constexpr int kWornSword = 160401111;
constexpr int kRaggedChest = 160701001;

constexpr TextId kLevelUpAction{6976};
constexpr TextId kFeed{6958};
constexpr TextId kEnchantButton{6904};
constexpr TextId kSellItems{6937};
constexpr TextId kSell{6803};
constexpr TextId kOpenBox{7986};
constexpr TextId kExtend{6870};
constexpr TextId kSkills{8704};
constexpr TextId kTowerPreview{8716};
constexpr TextId kAutoSetting{720000057};
constexpr TextId kSecondParty{720000835};
constexpr TextId kThirdParty{720000836};

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kAleIcon{"item_mead_1.png"};
const Picture kCommitTower{"b_small_148px_positive_normal.png"};

using Steps = std::function<void(const Player&)>;

// One row of the table: reach runs once, before the reply is spoilt, and must not send the command
// itself, since the test counts exactly one request after send. A row that leaves sendAgain out
// holds an empty function, and the test then runs send a second time.
struct Waiting {
    const char* name;
    Seed seed;
    Command command;
    Steps reach;
    Steps send;
    /// Where the screen has moved on before sending, what sends the next one; the same as `send` otherwise.
    Steps sendAgain = {};
};

// The name of a row becomes part of a test name, so it must be unique and hold only letters,
// digits or underscores.
const Waiting kScreens[] = {
    {"Feeding",
     {.gold = 1000, .things = {kAle, kAle}},
     Command::UseExpItem,
     [](const Player& p) {
         p.goTo(SceneType::Inventory);
         p.tap(kWarriorTab);
         p.tap(kLevelUpAction);
         p.tap(kAleIcon);
     },
     [](const Player& p) { p.tap(kFeed); }},
    {"ItemEnchant",
     {.gold = 50'000, .things = {kWornSword, kWornSword}},
     Command::ItemEnchant,
     [](const Player& p) {
         p.goTo(SceneType::Inventory);
         p.tap(Target(iconOf(kWornSword)).nth(0));
         p.tap(TextId{6806});
         p.settle();
         p.tap(Picture{"team_unit_equip_icon_01.png"});
         p.tap(leftmostOf(TextId{6805}));
         p.tap(iconOf(kWornSword));
     },
     // Below the panel's own "Enchant" lines.
     [](const Player& p) { p.tap(lowestOf(kEnchantButton)); }},
    {"Sale",
     {.things = {kWornSword, kWornSword}},
     Command::ShopSell,
     [](const Player& p) {
         p.goTo(SceneType::Inventory);
         p.tap(kSellItems);
         p.tap(Target(iconOf(kWornSword)).nth(0));
     },
     [](const Player& p) {
         // The same caption is tapped twice: the first tap brings up the confirmation and the
         // second answers it. Without the wait between them the second tap could land before the
         // popup is up.
         p.tap(kSell);
         p.waitFor(PopupType::SellSelectedItems);
         p.tap(kSell);
     },
     // Refused with a code, the inventory leaves the sale and lists the items again; the player enters it anew.
     [](const Player& p) {
         // The caption tells which state the refusal left. While it still shows, the sale goes on
         // and only the two confirming taps are needed; entering again would tap a sale that is
         // already open.
         if (!p.sees(kSell)) {
             p.tap(kSellItems);
             p.tap(Target(iconOf(kWornSword)).nth(0));
         }
         p.tap(kSell);
         p.waitFor(PopupType::SellSelectedItems);
         p.tap(kSell);
     }},
    {"Box",
     {.things = {kRaggedChest, kRaggedChest}},
     Command::OpenBox,
     [](const Player& p) {
         p.goTo(SceneType::Inventory);
         p.tap(Target(iconOf(kRaggedChest)).nth(0));
     },
     [](const Player& p) { p.tap(kOpenBox); }},
    {"Expansion",
     {.diamonds = 1000},
     Command::ShopInvenUnlock,
     [](const Player& p) { p.goTo(SceneType::Inventory); },
     [](const Player& p) {
         // The popup is opened here and not in reach, because this step runs twice and needs the
         // popup each time.
         p.open(PopupType::ConfirmExtendItemInventory);
         p.tap(kExtend);
     }},
    {"WarMachineSkill",
     {.level = 10,
      .gold = 1'000'000,
      .more =
          [](server::World&, server::Account& account) {
              // Raises the level on the server's account through the seed; an account that holds
              // no such thing is left as it was.
              for (server::Thing& thing : account.things) {
                  if (thing.templateId == kBallista) thing.level = 10;
              }
          }},
     Command::TankSkillLevelUp,
     [](const Player& p) {
         TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(kBallista);
         p.goTo(SceneType::TeamSettingTank);
         p.tap(kSkills);
         p.waitFor(PopupType::TankSkillUpgrade);
     },
     [](const Player& p) { p.tap(Target(kEnchantButton).nth(0)); }},
    {"Tower",
     {.level = 20, .gold = 100'000},
     Command::WarfareTowerUpgrade,
     [](const Player& p) {
         DeckManager& decks = *DeckManager::sharedDeckManager();
         // The decks are filled directly in the client's manager, both before the popup opens.
         // Each deck is reset first, so that nothing from the login stays beside the tower set
         // here.
         for (const DeckType tower : {DeckType::DefenceArrowTower, DeckType::DefenceCannonTower}) {
             decks.ResetDeck(tower);
             decks.SetTowerInfo(tower, tower == DeckType::DefenceArrowTower ? 131202001 : 131201001, 1);
             decks.SetMaxCost(tower, 12);
         }
         CookieManager::sharedCookieManager()->setSelectedTower(2);
         p.open(PopupType::TowerInfo);
     },
     [](const Player& p) {
         p.tap(kTowerPreview);
         p.tap(kCommitTower);
     }},
    {"PartySave",
     {.level = 40, .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011}},
     Command::SaveDeck,
     [](const Player& p) {
         p.open(PopupType::PartyEdit);
         p.skipDialogues();
         p.tap(kSecondParty);
         p.tap(kAutoSetting);
     },
     // Leaving the second party, full and not the one in use, saves it.
     [](const Player& p) { p.tap(kThirdParty); },
     [](const Player& p) {
         // After send the editor stands on the third party, so the steps are mirrored: fill the
         // third, then leave it for the second.
         p.tap(kAutoSetting);
         p.tap(kSecondParty);
     }},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Waiting.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Waiting& screen, std::ostream* out) {
    *out << screen.name;
}

enum class Refusal { WithoutData, WithACode };

// Each parameter pairs a screen with a kind of refusal: eight rows and two kinds make sixteen
// tests.
class WaitingRepliesJourney : public Journey, public testing::WithParamInterface<std::tuple<Waiting, Refusal>> {};

INSTANTIATE_TEST_SUITE_P(Refused, WaitingRepliesJourney,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(Refusal::WithoutData, Refusal::WithACode)),
                         [](const auto& info) {
                             // The suffix keeps the two runs of a row apart, as in
                             // FeedingWithoutData and FeedingWithACode; googletest does not accept
                             // duplicate names.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Refusal::WithoutData ? "WithoutData" : "WithACode");
                         });

}  // namespace

TEST_P(WaitingRepliesJourney, TheScreenTakesTapsAgainAndItsNextRequestGoesOut) {
    const auto& [screen, refusal] = GetParam();
    const Player player = logIn(screen.seed);
    screen.reach(player);
    if (refusal == Refusal::WithoutData) {
        // Only the reply without data is expected to leave this word in the log, and the
        // expectation is set before the request goes out.
        expectInLog("lacks");
        server().answerWith(screen.command, "null");
    } else {
        server().arrange(screen.command, {.error = server::Error::Internal});
    }
    screen.send(player);
    refusals::closeTheBox(player);
    // One request shows that reach sent none and that the refusal was not followed by a retry of
    // its own. The test stops here otherwise, as the count of two below would prove nothing.
    ASSERT_EQ(server().countRequests(screen.command), 1u);

    (screen.sendAgain ? screen.sendAgain : screen.send)(player);
    player.settle();
    // A screen still waiting would ignore the taps and leave the count at one; a request sent
    // twice would make it three. What the second reply brings is not checked.
    EXPECT_EQ(server().countRequests(screen.command), 2u) << player.describeScreen();
}
