// The three parties, and which of them goes into battle with which war machine and numen; and the arena deck.
#include <set>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kPartySet = 110;
constexpr int kHeroType = 1;  // A character's "type".

/// Selecting a unit puts it into the selected party. A party may be incomplete.
void fillParty(Call& call, int party, const Json::Value& units) {
    require(units.isArray(), Error::Malformed);
    call.account().selectedParty = party;
    call.account().party() = {};
    for (const Json::Value& uniqueId : units) {
        if (!uniqueId.asString().empty())
            call.inventory().select(call.inventory().owned(uniqueId.asString(), Category::Unit).uniqueId);
    }
}

void saveDeck(Call& call) {
    const int selected = call.request["main_deck_no"].asInt();
    require(call.request["deck_type"] == kPartySet && selected >= 1 && selected <= kParties, Error::Malformed);
    for (int party = 1; party <= kParties; ++party) fillParty(call, party, call.request["decks"][party - 1]);

    Account& account = call.account();
    account.selectedParty = selected;
    account.numen.clear();
    for (const char* key : {"tank_uuid", "numen_uuid"}) {
        if (const std::string uniqueId = call.request[key].asString(); !uniqueId.empty())
            call.inventory().select(uniqueId);
    }

    call.reply = object({{"deck_type", kPartySet}, {"main_deck_no", selected}});
    for (const Party& party : account.parties) call.reply["bucket"].append(call.inventory().bucket(party));
}

Json::Value& arenaDeck(Call& call) {
    return call.account().sections["arena_deck"];
}

/// Without the units that have been lost since it was saved.
void addArenaDeck(Call& call) {
    Json::Value& deck = call.reply["deck_arena"] = Json::arrayValue;
    for (const Json::Value& uniqueId : arenaDeck(call)) {
        if (call.inventory().find(uniqueId.asString())) deck.append(uniqueId);
    }
}

void saveArenaDeck(Call& call) {
    const Json::Value& units = call.request["deck_arena"];
    require(units.isArray() || units.isNull(), Error::Malformed);
    Inventory inventory = call.inventory();
    std::set<int> classes;
    for (const Json::Value& uniqueId : units) {
        const Json::Value& row = inventory.rowOf(inventory.owned(uniqueId.asString(), Category::Unit).templateId);
        require(row["type"].asInt() == kHeroType && classes.insert(row["class"].asInt()).second, Error::Malformed);
    }
    arenaDeck(call) = units;
    addArenaDeck(call);
}

const Enrolment kPartySaving({.rules = {{Command::SaveDeck, saveDeck}, {Command::ArenaSetDeck, saveArenaDeck}},
                              .gameData = addArenaDeck});

}  // namespace
}  // namespace server
