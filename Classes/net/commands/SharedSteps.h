// What several families of game commands share, beyond the basic reply steps: the managers that they work on, under
// short names, and the steps that more than one reply takes.
#pragma once

#include <initializer_list>
#include <optional>
#include <source_location>
#include <string_view>
#include <vector>

#include "net/protocol/ReplySteps.h"
#include "net/protocol/Request.h"

class CookieManager;
class DeckManager;
class GameDataManager;
class GameManager;
class GlobalTemplate;
class GuildDataManager;
class IntegratedRewardDataManager;
class ItemDataManager;
class NetworkManager;
class NewObjectManager;
class OtherUserCommunityManager;
class PopupManager;
class SceneManager;
class TemplateManager;
enum class BadgeSlot;
enum class RankingList;
enum class SceneType;
enum class SoundId;

namespace ReplySteps {

NetworkManager& network();
const TemplateManager& tables();
const GlobalTemplate& globals();
GameDataManager& player();
ItemDataManager& owned();
DeckManager& decks();
NewObjectManager& marks();
GuildDataManager& guilds();
IntegratedRewardDataManager& dailyRewards();
CookieManager& cookies();
GameManager& game();
SceneManager& scenes();
PopupManager& popups();
OtherUserCommunityManager& community();

// Parts of requests
Json::Value rankingQuery(RankingList list);
/// The unique ids of a deck, in its order.
Json::Value unitsOf(DeckType deck);
/// The unique ids of the selected heroes in class order; nothing while a class has none.
std::optional<std::vector<std::string>> fullParty();

// The envelope
/// The command that it answers.
Command commandOf(const Json::Value& reply);
bool hasData(const Json::Value& reply);
/// The data as indented text, for a popup that reads it itself; empty without data.
std::string dataText(const Json::Value& reply);

// Refusals
/// Shows any error in the plain box, whatever its code; true when there was one.
bool showPlainError(const Json::Value& reply);
/// Lets the screens take taps again.
void freeNetwork();
/// For a reply that will bring no refresh code: frees the network and posts `kRequestRefused`.
void giveUp(const Json::Value& reply);

// Data that a handler needs
/// The kinds of value that a handler reads. A number may come as a number in a text, a flag as the number 0 or 1.
enum class Kind { Object, Array, Number, Text, Flag };
/// A member that the handler reads and that must be there, of its kind.
struct Need {
    std::string_view member;
    Kind kind;
};
/// Whether the value is of the kind; null is of none.
bool isOfKind(const Json::Value& value, Kind kind);
/// The first member that `object` lacks or holds of another kind; empty when it has them all.
std::string_view lacking(const Json::Value& object, std::initializer_list<Need> needs);
/// The first of `members` that `object` holds below zero: a count, a level or a time that nothing can have. Empty when
/// none is; a member missing or of another kind is for `lacking` to find.
std::string_view belowZero(const Json::Value& object, std::initializer_list<std::string_view> members);
/// The figure that spoils an entry of a list of heroes, war machines and items that takes the place of what is held (a
/// level, a count, an enchant ... that the entry could not be stored with): one such entry would be lost from the shelf
/// that the list empties, so the list is refused. Empty when every entry can be taken.
std::string_view unreadableEntry(const Json::Value& list);
/// The one way out of a handler whose reply lacks what it needs, `what`: the reply is logged and shown as a refusal
/// of an unknown code would be (in a box, unless its command runs in the background), then `giveUp`. Never a quiet
/// return, never a refresh code over stale data.
void refuseUnreadable(const Json::Value& reply, std::string_view what,
                      std::source_location handler = std::source_location::current());
/// Refuses the reply, as `refuseUnreadable` does, when `object` lacks one of `needs`, and says so; `whose` names the
/// object in the log ("the hero's"), and is empty for the data itself.
bool refuseLacking(const Json::Value& reply, const Json::Value& object, std::initializer_list<Need> needs,
                   std::string_view whose = {}, std::source_location handler = std::source_location::current());
/// Whether the inventory that a reply hands back in place of the one held is an empty list. Every player holds heroes,
/// so that is no inventory, and taking it would leave nothing held. Only for a reply whose good form carries the whole
/// inventory, when it carries one, never for one that sends what changed.
bool handsBackNoInventory(const Json::Value& data);
/// Refuses the reply as `refuseUnreadable` says, and returns true, when it `handsBackNoInventory`, or when one of the
/// inventory's entries could not be stored (`unreadableEntry`).
bool refuseEmptyInventory(const Json::Value& reply, const Json::Value& data,
                          std::source_location handler = std::source_location::current());
/// The data of a reply that its handler cannot do without: null when the reply is a refusal (its error shown), or
/// lacks the data or one of the members needed, and the reply is then refused as `refuseUnreadable` says.
///
///     const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
///     if (!data) return;
const Json::Value* takeData(const Json::Value& reply, std::initializer_list<Need> needs = {},
                            std::source_location handler = std::source_location::current());

// Goods
/// The entry takes the place of the owned thing with its unique id.
void replaceOwned(const Json::Value& entry);
/// The alarms, then "resources" and "rewards" for a fresh acquisition list. Things are stored by "inven".
void showGoods(const Json::Value& data);
/// The alarms, then "resources" and "rewards" stored and shown one by one.
void takeClaim(const Json::Value& data);
/// What is wrong with the goods of a claim that always pays something: empty when "resources" or "rewards" is a list
/// and neither is of another kind; otherwise what is missing, for `refuseUnreadable`.
std::string_view lackingPrize(const Json::Value& data);
/// Whether the acquired-goods popup is to show what was just taken, and so will send `AcquireClosed` at its end.
bool showsAcquiredGoods();
/// The guild points of "guild_point"; one missing, of another kind or below zero keeps those held.
void takeGuildPoints(const Json::Value& data);

// Decks
void takeArenaDeck(const Json::Value& data);
/// How a reply's "defense_unit_data" fills the decks of the siege towers.
enum class DefenceRefill {
    Afresh,        // Each deck is emptied first, and holds what the tower holds at level 1.
    AfterUpgrade,  // Each deck keeps what it holds, and holds what the tower's own level allows.
};
/// Fills the deck of every siege tower in "defense_unit_data".
void takeDefenceDecks(const Json::Value& data, DefenceRefill refill);
void removeFromParties(const std::string& uniqueId);

// Screens
bool isShowing(SceneType scene);
bool isInLobby();
void closePopup(PopupType type);
void showBadge(BadgeSlot slot, int value);
void redrawLobbyBuffs();
void playSound(SoundId sound);

}  // namespace ReplySteps
