/*
 * Turns typed text into actions on the running game or requests to the server. queue splits a text
 * at its semicolons, runNext takes one piece off the front, and cheat splits that piece into words
 * and looks the first one up in the command table. The entry's argument count is checked before
 * its function runs, and the functions rely on that when they read their words. Text that matches
 * no entry is dropped without a message.
 */
#include "battle/tutorial/DeveloperConsole.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <vector>

#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/TempleManager.h"
#include "engine/core/Director.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/platform/PlatformManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace ReplySteps;

namespace {

constexpr int kFirstDayBossStage = 270090000;
constexpr int kStageIdsPerDay = 1000;
// Bounds the loop in clearTempleFloor, whose count is typed by hand.
constexpr int kMostTempleClasses = 100;

/// The words that follow a command's name, in lower case.
struct Arguments {
    /// The leading digits of a word, or 0.
    int number(int index = 0) const {
        // Read as a wider type and clamped, so 3000000000 becomes 2147483647 instead of wrapping.
        // "12abc" gives 12.
        return static_cast<int>(
            std::clamp<long long>(std::strtoll(words[index].c_str(), nullptr, 10), INT_MIN, INT_MAX));
    }
    // Text that does not begin with a number gives 0.
    float real() const { return std::strtof(words[0].c_str(), nullptr); }
    bool is(std::string_view keyword) const { return words[0] == keyword; }
    /// The optional count after an id.
    int count() const { return words.size() == 2 ? number(1) : 1; }

    std::vector<std::string> words;
};
using Args = const Arguments&;

// Both ends are inclusive. cheat tests them before it calls run, and this is what allows a command
// to index its words without a check of its own.
struct ArgumentCount {
    std::size_t least;
    std::size_t most;
};
constexpr ArgumentCount kOne{1, 1};
constexpr ArgumentCount kTwo{2, 2};
constexpr ArgumentCount kOneOrMore{1, SIZE_MAX};
constexpr ArgumentCount kAny{0, SIZE_MAX};

struct ConsoleCommand {
    // Views do not own their text, so the names must outlive the table. The string literals used
    // below do.
    std::vector<std::string_view> names;
    ArgumentCount arguments;
    std::function<void(Args)> run;
};

/// A command that only sends a request, with its one number or with nothing.
template <class Number>
ConsoleCommand request(std::vector<std::string_view> names, void (NetworkManager::*send)(Number)) {
    // Number is deduced from the request's own parameter, and the cast lets that be an enum or
    // another type made from an int. The manager is fetched when the command runs, not when the
    // table is built.
    return {std::move(names), kOne, [send](Args args) { (network().*send)(static_cast<Number>(args.number())); }};
}

ConsoleCommand request(std::vector<std::string_view> names, void (NetworkManager::*send)()) {
    // Chosen for requests that take no parameter. Extra words are accepted and ignored.
    return {std::move(names), kAny, [send](Args) { (network().*send)(); }};
}

/// "slot level", for the party's unit in that slot.
ConsoleCommand unitRequest(std::vector<std::string_view> names, void (NetworkManager::*send)(const std::string&, int)) {
    return {std::move(names), kTwo, [send](Args args) {
                // "unitlevel 2 30" looks up the unit selected for 2 and asks for level 30 by its
                // unique id. With no unit there, nothing is sent.
                const ItemDataUnitPtr unit = owned().getSelectedUnitItemData(args.number(0));
                if (unit) (network().*send)(unit->m_uniqueId, args.number(1));
            }};
}

void showFps(Args args, bool shown) {
    // Any word other than "fps" leaves the display as it is.
    if (args.is("fps")) engine::Director::get().setDisplayStats(shown);
}

void clearStages(Args args) {
    // A word without digits reads as 0, so this test stops mistyped input as well as negative
    // numbers.
    if (args.number() > 0) network().requestCheatStage(args.number());
}

void setLevel(Args args) {
    if (args.number() > 0) network().requestCheatLevel(args.number());
}

void clearTempleFloor(Args args) {
    // The floor is typed first, but the request takes the classes first. "floor 30 4" sends 4 and
    // 30, and then records floor 30 for the classes 1 to 4.
    const int floor = args.number(0);
    const int classes = args.number(1);
    network().requestCheatTempleFloor(classes, floor);
    // The local records are written at once, without waiting for the reply. They stop at class
    // 100, while the request carries the number as typed.
    for (int templeClass = 1; templeClass <= std::min(classes, kMostTempleClasses); ++templeClass) {
        TempleManager::sharedInstance()->setTempleClearInfo(templeClass, floor, 1);
    }
}

void enchantShownItem(Args args) {
    // The level lives on the stack and is passed by address, so whoever receives it must read it
    // before RefreshScene returns.
    RefreshData level(args.number());
    scenes().RefreshScene(RefreshCode::CheatItemEnchantAsked, &level);
}

void zoom(Args args) {
    // Has no effect outside a battle.
    if (SceneGame* battle = SceneGame::current()) battle->setScrollViewScale(args.real());
}

void startStage(int stageId) {
    // An id without a stage template starts nothing.
    if (const StageTemplate* stage = tables().findStageTemplate(stageId)) game().startSingleGame(stage->class_, stage);
}

void startDayBoss(Args args) {
    // "db 2 3" gives 270090000 + 2 * 1000 + 3 = 270092003. The 1LL makes the sum 64 bits wide, so
    // large numbers cannot overflow before the range test below drops them.
    const long long stageId = kFirstDayBossStage + 1LL * args.number(0) * kStageIdsPerDay + args.number(1);
    if (std::in_range<int>(stageId)) startStage(static_cast<int>(stageId));
}

void switchSuperMe(Args args) {
    // Without this test any other word would count as "off", since both calls below ask only
    // whether the word is "on".
    if (!args.is("on") && !args.is("off")) return;
    game().setSuperMe(args.is("on"));
    // The setting alone is stored in the game manager, so units already in a battle are switched
    // here too.
    if (SceneGame::current()) CharacterManager::sharedCharacterManager()->setSuperHumanCharacters(args.is("on"));
}

void switchEnergyFull(Args args) {
    if (args.is("on")) {
        game().setEnergyFull(true);
        // Switching on also fills the energy at once. Switching off just clears the setting.
        game().refillFullEnergy();
    } else if (args.is("off")) {
        game().setEnergyFull(false);
    }
}

void meet(Args args) {
    constexpr int kBoss = 1;
    constexpr int kArena = 2;
    if (args.is("boss") || args.is("1")) network().requestCheatMeeting(kBoss);
    if (args.is("arena") || args.is("2")) network().requestCheatMeeting(kArena);
}

void besiege(Args args) {
    // Stored before the change of scene, so the name is in place when the search screen opens.
    game().setReserveSiegeUser(args.words[0]);
    kit::goTo(SceneType::MultiFindUser);
}

void togglePlatformLog(Args) {
    PlatformManager* platform = PlatformManager::getInstance();
    platform->setLogVisible(!platform->isLogVisible());
}

const std::vector<ConsoleCommand>& commands() {
    using Network = NetworkManager;
    // Built on the first call and kept from then on. A word may stand in several entries' names
    // only if their argument counts differ, since cheat stops at the first entry that fits.
    static const std::vector<ConsoleCommand> kCommands{
        // The device
        {{"gamespeed"}, kOne, [](Args args) { engine::Director::get().setGameSpeed(args.real()); }},
        {{"show"}, kOne, [](Args args) { showFps(args, true); }},
        {{"hide"}, kOne, [](Args args) { showFps(args, false); }},
        {{"uuid"}, kAny, [](Args) { kit::showMessage(network().getUUID()); }},
        {{"re"}, kOne, [](Args args) { network().setUUID(args.words[0], true); }},
        {{"platform"}, kAny, togglePlatformLog},
        request({"testpk"}, &Network::requestTestPacket),

        // Battles
        {{"start"}, kOne, [](Args args) { startStage(args.number()); }},
        {{"db"}, kTwo, startDayBoss},
        {{"ms"}, kAny, [](Args) { game().startMultiGame(tables().findStageTemplate(globals().m_multiRewardValue)); }},
        {{"coc"}, kOne, besiege},
        {{"vs"}, kOne, zoom},
        {{"add"}, kOne, [](Args args) { CharacterManager::sharedCharacterManager()->createUndead(args.number(), 1); }},
        {{"super"}, kAny, [](Args) { game().toggleSuper(); }},
        {{"superme"}, kOne, switchSuperMe},
        {{"energyfull"}, kOne, switchEnergyFull},

        // Progress
        {{"stage"}, kOne, clearStages},
        {{"level"}, kOne, setLevel},
        {{"floor"}, kTwo, clearTempleFloor},
        {{"meet"}, kOne, meet},
        request({"quest"}, &Network::requestCheatQuest),
        request({"vip"}, &Network::requestCheatVipLevel),
        request({"bot"}, &Network::requestCheatAddBotFriend),
        request({"mail"}, &Network::requestCheatGetMail),

        // Belongings
        {{"addunit", "au"}, kOneOrMore, [](Args args) { network().requestCheatAddUnit(args.number(), args.count()); }},
        {{"additem", "ai"}, kOneOrMore, [](Args args) { network().requestCheatAddItem(args.number(), args.count()); }},
        {{"addmailitem", "ami"},
         kOne,
         [](Args args) { network().requestCheatAddMailItem(args.number(), 1, "", "cheat", false); }},
        unitRequest({"unitlevel", "ul"}, &Network::requestCheatUnitLevel),
        unitRequest({"unitstrengthenlevel", "usl"}, &Network::requestCheatUnitStrengthenLevel),
        {{"itemstrengthenlevel", "isl"}, kOne, enchantShownItem},
        request({"enchantall", "ea"}, &Network::requestCheatAllEnchant),
        {{"eni"}, kAny, [](Args) { network().requestCheatAllEnchant(CheatEnchantTarget::Equipment); }},
        {{"enu"}, kAny, [](Args) { network().requestCheatAllEnchant(CheatEnchantTarget::Units); }},
        request({"collection", "pack"}, &Network::requestCheatGetCollectionReward),
        request({"opentank", "ot"}, &Network::requestCheatGetAllTank),
        request({"clr"}, &Network::requestCheatInvenClear),
        {{"randitem"}, kOne, [](Args) {}},  // Known, and does nothing.

        // Resources
        request({"gold"}, &Network::requestCheatGold),
        request({"dia"}, &Network::requestCheatDiamond),
        request({"heart"}, &Network::requestCheatAddHeart),
        request({"battlepoint", "bp"}, &Network::requestCheatAddBattlePoint),
        request({"honorpoint", "hp"}, &Network::requestCheatAddHonorPoint),
        request({"friendpoint", "fp"}, &Network::requestCheatAddFriendPoint),
        request({"gp"}, &Network::requestCheatGuildPoint),
        request({"wp"}, &Network::requestCheatWarfarePoint),
        request({"sweep", "sw"}, &Network::requestCheatAddSweepTicket),

        // Counters
        request({"resetworldboss", "rw"}, &Network::requestCheatResetWorldBoss),
        request({"rm"}, &Network::requestCheatResetWarfarePlayCount),
        request({"resetap", "rap"}, &Network::requestCheatResetRemainCountAP),
        request({"resetmagicshop", "rms"}, &Network::requestCheatResetMagicShopRefreshCount),
        request({"resetvip", "rvip"}, &Network::requestCheatResetVipLevel),
        request({"resetguildraid", "rgr"}, &Network::requestCheatResetGuildRaidRechargeCount),
    };
    return kCommands;
}

}  // namespace

DeveloperConsole* DeveloperConsole::getInstance() {
    // Created on first use, and the same object is handed out after that, so the queue outlasts a
    // change of scene.
    static DeveloperConsole instance;
    return &instance;
}

void DeveloperConsole::queue(const std::string& text) {
    const std::vector<std::string> pieces = UtilString::componentsSeparatedByString(text, ";");
    m_queue.assign(pieces.begin(), pieces.end());
}

void DeveloperConsole::runNext() {
    if (m_queue.empty()) return;
    // Taken out of the queue before it runs, so a command that leads to a new text or to another
    // runNext finds the queue already moved on.
    const std::string command = std::move(m_queue.front());
    m_queue.pop_front();
    cheat(command);
}

void DeveloperConsole::cheat(const std::string& command) {
    // Queued commands and those given straight to GameManager::cheat both pass through here, so
    // this one test covers them.
    if (!game().isEnableCheat() || !game().isCheatVersion()) return;
    // The whole line is lowered, so "Gold 500" finds "gold", and the arguments reach their command
    // in lower case too.
    const std::vector<std::string> words = UtilString::componentsSeparatedByString(UtilString::ToLower(command), " ");
    if (words.empty()) return;

    const std::string& name = words.front();
    const Arguments args{{words.begin() + 1, words.end()}};
    for (const ConsoleCommand& known : commands()) {
        // Name and count must both match. "level 5 6" has two arguments where one is allowed, so
        // the search goes on and ends with nothing run.
        const bool fits = args.words.size() >= known.arguments.least && args.words.size() <= known.arguments.most;
        if (fits && std::ranges::find(known.names, name) != known.names.end()) return known.run(args);
    }
}
