// A long run of the game, from a patch at the title through a siege, a purchase and the social screens, and then its
// whole log searched for the secrets that it handled.

#include <fmt/format.h>

#include <regex>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "server/families/Siege.h"
#include "social/debate/PopupDebateWindow.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "support/Zip.h"
#include "templates/GlobalTemplate.h"
#include "ui/PopupManager.h"

namespace {

using FaultsLogsJourney = Journey;

constexpr TextId kOk{610};
constexpr TextId kAgree{5109};
constexpr TextId kCloseNotice{8909};
constexpr TextId kStart{1003};
constexpr TextId kDownload{100017};
constexpr TextId kNameHeading{51067};
constexpr int kWarrior = 110101011;
constexpr int kHundredDiamonds = 200030001;
const Picture kDiscussionButton{"common_btn_unitdiscussion_normal.png"};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Null while no debate popup is open, so the wait in visitTheBoard tests the pointer before asking
// whether it is loading.
PopupDebateWindow* board() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupDebateWindow>(PopupType::Debate);
}

/// Through the title again: consent, the patch, the notice, and the start, which logs in with this device's own id
/// and so asks for the name of a new chieftain.
void throughTheTitle(const Player& player) {
    player.goTo(SceneType::Title);
    // The condition acts as well as tests: each call answers at most one of the three popups, so
    // they may come in whatever order the title shows them.
    player.waitUntil(
        [&] {
            if (player.sees(PopupType::WebTerms)) {
                player.tap(kAgree);
                player.tap(kOk);
            } else if (player.sees(PopupType::NewUpdate)) {
                player.tap(kDownload);
            } else if (player.sees(PopupType::WebEvent)) {
                player.tap(kCloseNotice);
            }
            // Seeing the sign is not enough, as a popup may still stand over it when the tap
            // comes.
            return player.sees(kStart) && player.popups().empty();
        },
        "the start sign", 120);
    player.settle();
    player.tap(kStart);
    // The name prompt shows that the login went through. That login is the run's second, which is
    // why the test reads the device's platform id at index 1.
    player.waitFor(kNameHeading);
}

/// Started on the server, given up on the field, and reported.
void besiege(const Player& player, Backstage& server) {
    const ItemDataUnitPtr warrior = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(1);
    DeckManager::sharedDeckManager()->AddOrderDeck(
        DeckType::SiegeAttack,
        UnitDeckData::of(warrior->m_uniqueId, *templates().findCharacterTemplate(warrior->m_templateId)));
    // The account has to exist before the next lines look it up by name, since the result is
    // dereferenced at once.
    server.addAccount({.name = "Bjorn", .level = 5});
    std::string bjorn;
    server.service().edit([&](server::World& world) { bjorn = world.findAccountByName("Bjorn")->uuid; });
    // The same id goes into the server's siege record here and into the client's enemy info below,
    // so that both sides name one opponent.
    server.edit([&](server::World&, server::Account& account) { server::siegeOf(account)["opponent"] = bjorn; });
    Json::Value defender = UtilJson::str2json(R"({"name": "Bjorn", "level": 5,
            "defense_unit_data": [{"tower_id": 131202001, "level": 1}]})");
    defender["uuid"] = bjorn;
    MultiGameManager::sharedInstance()->setEnemyInfo(defender);
    NetworkManager::sharedNetworkManager()->requestWarfareStart();
    player.settle();
    game().startMultiGame(templates().findStageTemplate(templates().globals().m_multiRewardValue));
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    player.wait(2);
    SceneGame::current()->addInputEventData(InputEventType::GiveUp);
    game().GiveUpGame();
    // The test later takes the session key and the play key from this request, so the battle is
    // not left until the server has it.
    player.waitUntil([&] { return !server.requests(Command::WarfareResult).empty(); }, "the result");
    player.settle();
    player.goTo(kBlankScene);
}

/// Answers the secret of the cookie that the board handed out.
std::string visitTheBoard(const Player& player) {
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(PopupType::Debate);
    player.waitUntil([] { return board() && !board()->isLoading(); }, "the board's login");
    player.settle();
    const std::string cookie = CookieManager::sharedCookieManager()->getDebateCookie();
    // Only the value counts as secret: "board=abc123" gives "abc123". A cookie without an equals
    // sign gives an empty string, which the test's length check then refuses.
    const std::size_t equals = cookie.find('=');
    return equals == std::string::npos ? std::string() : cookie.substr(equals + 1);
}

// Follows the keys of `path` down into the envelope at `index`. An index past the end, a missing
// key or a value that is no string gives an empty string: with one login received, index 1 finds
// nothing.
std::string stringAt(const std::vector<Json::Value>& envelopes, std::initializer_list<const char*> path,
                     std::size_t index = 0) {
    if (envelopes.size() <= index) return {};
    const Json::Value* value = &envelopes[index];
    for (const char* key : path) value = &(*value)[key];
    return value->isString() ? value->asString() : std::string();
}

TEST_F(FaultsLogsJourney, NoLineOfALongRunHoldsAKeyAnIdOrACookie) {
    const std::string package = zipOf({{"saga.txt", "A new verse"}});
    // The same package is laid out for both resolutions, and before the title is visited, where
    // the patch is offered.
    for (const char* resolution : {"hd", "sd"}) {
        engine::files::write(fmt::format("{}server/patches/{}/1.1.1.zip", engine::files::writablePath(), resolution),
                             package);
    }
    const Player player = logIn({.level = 20, .diamonds = 0, .things = {kWarrior}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    besiege(player, server());
    PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(kHundredDiamonds);
    player.settle();
    NetworkManager::sharedNetworkManager()->requestFriendList();
    NetworkManager::sharedNetworkManager()->requestMailList(0);
    player.settle();
    const std::string cookie = visitTheBoard(player);
    // The account began with no diamonds, so exactly 100 proves that the purchase went through and
    // left its traces in the log.
    ASSERT_EQ(server().amount(server::Resource::Diamond), 100);
    // Kept for last, because it ends at a new chieftain's name prompt, where the steps above could
    // no longer run as the seeded player.
    throughTheTitle(player);

    // Gathered after the run, from what the server holds and received, so the search is for the
    // values really used. The keys are only labels for the failure messages.
    const std::map<std::string, std::string> secrets{
        {"account id", server().account().uuid},
        {"session key", stringAt(server().requests(Command::WarfareResult), {"session_key"})},
        {"platform id", stringAt(server().requests(Command::Login), {"data", "platform_id"})},
        {"device's platform id", stringAt(server().requests(Command::Login), {"data", "platform_id"}, 1)},
        {"play key", stringAt(server().requests(Command::WarfareResult), {"data", "play_key"})},
        {"board's cookie", cookie},
    };
    std::vector<std::string> lines;
    for (const auto level :
         {engine::LogLevel::Info, engine::LogLevel::Error, engine::LogLevel::Assertion, engine::LogLevel::Missing}) {
        for (std::string& line : logged(level)) lines.push_back(std::move(line));
    }
    // A log that was cut short or not captured would hold no secret either, and the search would
    // pass without proving anything.
    ASSERT_GT(lines.size(), 500u);
    // The log may name the board's cookie, never show its value, this one's or any other.
    const std::regex anyCookie(R"(board=[^*;\s"])");
    int leaks = 0;
    for (const std::string& line : lines) {
        for (const auto& [what, value] : secrets) {
            // An empty value would be found in every line, and a very short one by chance.
            // Stopping here also catches a secret that an earlier step failed to yield.
            ASSERT_GE(value.size(), 6u) << what;
            if (line.find(value) == std::string::npos) continue;
            // Unlike the assertion above, this lets the search go on, so that one run reports
            // every leak.
            ADD_FAILURE() << "the " << what << " is in the log: " << line.substr(0, 300);
            ++leaks;
        }
        // One character after the equals sign is enough: "board=abc" matches at the "a", while
        // "board=***" and "board=;" do not. A line showing this run's own cookie as "board=" and
        // its value counts as two leaks, one here and one in the loop above.
        if (std::regex_search(line, anyCookie)) {
            ADD_FAILURE() << "the board's cookie is in the log: " << line.substr(0, 300);
            ++leaks;
        }
    }
    fmt::print("{} lines of log searched for {} secrets and any cookie, {} leaks\n", lines.size(), secrets.size(),
               leaks);
}

}  // namespace
