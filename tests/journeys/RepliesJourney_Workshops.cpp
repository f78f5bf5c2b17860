// The hero's enchant at the altar and the forge's anvil, answered badly: without data, with what they show of another
// kind, refused with a code, or lost and sent again. Each time the screen answers again, nothing stays hidden or
// looping, nothing that the player owns is lost, and the next try goes through.
#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Forge.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

using forge::kOre3;
using forge::kWarriorSword3;

constexpr int kSecondTierWarrior = 110101012;
constexpr int kSecondTierStone = 161008002;

constexpr TextId kHeroesMenu{58017};
constexpr TextId kEnchantAction{6915};
constexpr TextId kEnchantButton{6904};
constexpr TextId kConfirmEnchant{6915};
constexpr TextId kMake{9307};

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kWarrior{"hero_warrior_2.png"};

using Steps = std::function<void(const Player&)>;

/// The hero being enchanted, as the game holds it.
std::string enchanted() {
    // The hero is looked up by template on each call instead of by a remembered id, so the checks
    // after a failure ask what the game's own item data holds at that moment.
    for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1)) {
        if (unit->m_templateId == kSecondTierWarrior) return unit->m_uniqueId;
    }
    return "";
}

using forge::anvil;
using forge::sceneTakesTaps;

// Adds up stack sizes, not entries: a stack of two and a single piece of the same template count
// as 3, and a template that the account lacks counts as 0.
int serverCount(Backstage& server, int templateId) {
    int count = 0;
    for (const server::Thing& thing : server.account().things) {
        if (thing.templateId == templateId) count += thing.count;
    }
    return count;
}

// One place and the steps that the test drives it through. The order is reach, send, free, send,
// landed; when the request is lost, free and the second send drop out, because the game sends
// again by itself.
struct Workshop {
    const char* name;
    Seed seed;
    Command command;
    /// "done" with what the screen shows in a value of another kind.
    const char* spoilt;
    Steps reach;  // To the screen, with everything chosen.
    Steps send;
    /// Once the failure is told: the screen takes taps again and shows what it showed before.
    std::function<void(const Player&, Backstage&)> free;
    Steps landed;  // What the screen shows of a reply that the server made.
};

const Workshop kWorkshops[] = {
    {"Enchant",
     {.level = 20, .gold = 100'000, .things = {kSecondTierWarrior, kSecondTierStone, kSecondTierStone}},
     Command::UnitEnchant,
     R"({"result": true, "item": "spoilt"})",
     [](const Player& player) {
         player.goTo(SceneType::Inventory);
         player.skipDialogues();
         player.tap(kHeroesMenu);
         player.tap(kWarriorTab);
         player.tap(kWarrior);
         player.tap(kEnchantAction);
         player.waitFor(PopupType::UnitEnchant);
         player.skipDialogues();
         // The stones are matched by the same picture as the hero, so the index picks one of the
         // matches.
         player.tap(Target(kWarrior).nth(0));  // A soul stone of its tier.
     },
     [](const Player& player) {
         player.tap(kEnchantButton);
         // The confirming caption has the same text id, 6915, as the action that opened the altar.
         // Without this wait the next tap could go to that one instead of the popup's button.
         player.waitFor(PopupType::ConfirmUnitEnchant);
         player.tap(kConfirmEnchant);
     },
     [](const Player& player, Backstage&) {
         // Comparing the whole list proves that the message and the confirmation are both gone and
         // that the altar alone is still open.
         EXPECT_EQ(player.popups(), std::vector{PopupType::UnitEnchant});
         EXPECT_TRUE(Target(kEnchantButton).findReachable()) << "the enchant button is back";
         EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
         const ItemDataUnitPtr hero = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(enchanted());
         // A failed ASSERT leaves just this lambda, so the test body would still go on to its
         // second send.
         ASSERT_TRUE(hero) << "the hero is still the player's";
         EXPECT_EQ(hero->m_strengthenLevel, 0);
     },
     [](const Player& player) {
         // The server decides whether an enchant succeeds, so either outcome popup counts as an
         // answer. What must hold in both cases is that the hero still exists.
         player.waitUntil(
             [&] {
                 return player.sees(PopupType::ResultUnitEnchant) || player.sees(PopupType::ResultUnitEnchantFailed);
             },
             "the enchant's outcome", 30);
         EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(enchanted()));
     }},
    {"Forge", forge::seedForTheSword(), Command::Manufacture, R"({"rewards": "spoilt", "inven": []})",
     [](const Player& player) { player.goTo(SceneType::Forge); }, [](const Player& player) { player.tap(kMake); },
     [](const Player& player, Backstage& server) {
         player.waitUntil(sceneTakesTaps, "the forge to take taps");
         player.waitUntil([] { return !anvil(); }, "the anvil to go");
         EXPECT_TRUE(player.reads("3/3")) << "the ore is still there";
         // The server's own count matters as much as the screen's: the three ores must be unspent
         // and no sword made, or the second try would have nothing to work with.
         EXPECT_EQ(serverCount(server, kOre3), 3);
         EXPECT_EQ(serverCount(server, kWarriorSword3), 0);
     },
     [](const Player& player) {
         player.waitFor(PopupType::Acquire);
         player.passAnnouncements();
         player.waitUntil(sceneTakesTaps, "the forge to fade out");
         EXPECT_FALSE(anvil());
         // The same counter that read 3/3 after the failure now reads 0/3, so the retry spent the
         // ore.
         EXPECT_TRUE(player.reads("0/3"));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Workshop. Failure messages then show the name instead of the struct's raw bytes.
void PrintTo(const Workshop& workshop, std::ostream* out) {
    *out << workshop.name;
}

enum class Failure { WithoutData, OfAnotherKind, Refused, Lost };

constexpr std::pair<Failure, const char*> kFailures[] = {
    {Failure::WithoutData, "WithoutData"},
    {Failure::OfAnotherKind, "OfAnotherKind"},
    {Failure::Refused, "Refused"},
    {Failure::Lost, "Lost"},
};

class WorkshopRepliesJourney
    : public Journey,
      public testing::WithParamInterface<std::tuple<Workshop, std::pair<Failure, const char*>>> {};

// Two workshops times four failures give eight tests. The generated name joins both parts, as in
// EnchantWithoutData, and must stay unique and free of spaces or dashes, which GoogleTest does not
// accept.
INSTANTIATE_TEST_SUITE_P(Badly, WorkshopRepliesJourney,
                         testing::Combine(testing::ValuesIn(kWorkshops), testing::ValuesIn(kFailures)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).second;
                         });

}  // namespace

TEST_P(WorkshopRepliesJourney, TheScreenAnswersAgainAndTheNextTryGoesThrough) {
    const Workshop& workshop = std::get<0>(GetParam());
    const Failure failure = std::get<1>(GetParam()).first;
    const Player player = logIn(workshop.seed);
    workshop.reach(player);

    switch (failure) {
        case Failure::WithoutData:
            // Both unreadable answers are expected to leave "lacks" in the log, and this is
            // announced before anything is sent. A refusal and a loss carry no such expectation.
            expectInLog("lacks");
            server().answerWith(workshop.command, "null");
            break;
        case Failure::OfAnotherKind:
            expectInLog("lacks");
            server().answerWith(workshop.command, workshop.spoilt);
            break;
        case Failure::Refused: server().arrange(workshop.command, {.error = server::Error::Internal}); break;
        case Failure::Lost: server().arrange(workshop.command, {.loseRequest = true}); break;
    }
    workshop.send(player);

    // A lost request is handled by the game's own offer to try again: OK repeats it, so send is
    // not called a second time and there is no freed screen to check.
    if (failure == Failure::Lost) {
        player.waitFor("Cancel");
        player.tap("OK");
    } else {
        player.waitFor(PopupType::Message);
        saveScreenshot(std::string("workshop-refused-") + workshop.name);
        player.pressBack();
        player.settle();
        workshop.free(player, server());
        workshop.send(player);
    }
    workshop.landed(player);
    // Two requests on either path: the one that failed and the one that went through. A lost
    // request is counted too, and a third would mean that one tap had sent twice.
    EXPECT_EQ(server().requests(workshop.command).size(), 2u);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
}
