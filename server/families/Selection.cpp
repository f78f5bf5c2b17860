// Selection tickets: one member of a series, or a whole series, of the player's choosing.
#include <fmt/format.h>
#include <algorithm>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

enum class Mode { Single = 0, Set = 1 };

/// The first "count" ids under a row's numbered keys.
std::vector<int> listedIds(const Json::Value& row, std::string_view stem) {
    std::vector<int> ids;
    for (int n = 1; n <= row["count"].asInt(); ++n) ids.push_back(row[fmt::format("{}{}_id", stem, n)].asInt());
    return ids;
}

/// Spends the ticket, and answers the members of the series that was asked for.
std::vector<int> spendTicket(Call& call, Mode mode) {
    Inventory inventory = call.inventory();
    Thing& ticket = inventory.owned(call.request["ticket_uuid"].asString(), Category::Material);
    const int offerId = inventory.rowOf(ticket.templateId)["series_item_id"].asInt();
    const Json::Value& offer = found(call.tables().find("series_item", offerId), Error::NotAllowed);
    const int seriesId = call.request["series_id"].asInt();
    require(Mode{offer["type"].asInt()} == mode, Error::NotAllowed);
    require(std::ranges::count(listedIds(offer, "series"), seriesId) > 0, Error::NotAllowed);

    if (ticket.count > 1) {
        inventory.consume(ticket.templateId, 1);
    } else {
        inventory.remove(ticket.uniqueId);
    }
    return listedIds(found(call.tables().find("series", seriesId)), "template");
}

void deliver(Call& call, const std::vector<int>& templateIds) {
    Inventory inventory = call.inventory();
    for (const int templateId : templateIds) {
        for (const Json::Value& entry : inventory.grant(templateId)) call.reply["rewards"].append(entry);
        const bool isUnit = inventory.categoryOf(templateId) == Category::Unit;
        require((isUnit ? inventory.unitRoom() : inventory.itemRoom()) >= 0, Error::InventoryFull);
    }
    call.reply["inven"] = inventory.entries();
}

void takeMember(Call& call) {
    const int member = call.request["unit_id"].asInt();
    require(std::ranges::count(spendTicket(call, Mode::Single), member) > 0, Error::NotAllowed);
    deliver(call, {member});
}

void takeSeries(Call& call) {
    deliver(call, spendTicket(call, Mode::Set));
}

const Enrolment kSelection({.rules = {{Command::UseSingleSelectionItem, takeMember},
                                      {Command::UseSetSelectionItem, takeSeries}}});

}  // namespace
}  // namespace server
