// The steps that reply handlers are made of. Those that take `data` do nothing when it, or their member of it, is
// missing.
//
//     void responseTankSkillLevelUp(const Json::Value& reply) {
//         if (!accept(reply)) return;
//         const Json::Value& data = dataOf(reply);
//         applyAlarms(data);
//         applyResources(data);
//         reloadInventory(data);
//         refreshPopups(RefreshCode::TankSkillLevelledUp);
//     }
#pragma once

#include <json/value.h>

#include <source_location>
#include <string>
#include <string_view>

#include "foundation/vocabulary/DeckType.h"
#include "foundation/vocabulary/PopupType.h"
#include "ui/RefreshData.h"

namespace ReplySteps {

// The envelope
/// Logs the handler's name and runs the error test, which shows the player any error. True when there was none.
bool accept(const Json::Value& reply, std::source_location handler = std::source_location::current());
/// The same for a handler that only works with data: null after an error and without data.
const Json::Value* acceptData(const Json::Value& reply, std::source_location handler = std::source_location::current());
const Json::Value& dataOf(const Json::Value& reply);
/// The envelope's "error": 0 when absent, -1 when it is there but no whole number.
int errorOf(const Json::Value& reply);

/// What becomes of an acquired unit, war machine or item. Resources and buffs take effect in every case.
enum class Acquire {
    Store,  // It joins what the player owns.
    Show,   // It goes to the acquisition popups; the reply's "inven" is what stores it.
    StoreAndShow,
    Neither,
};

void acquire(const Json::Value& entry, Acquire how = Acquire::Store);
void acquireAll(const Json::Value& data, std::string_view key, Acquire how = Acquire::Store);
/// How much of a resource an entry adds.
int amountGained(const Json::Value& entry);

/// "alarms": their banners and what they report.
void applyAlarms(const Json::Value& data);
/// "resources"
void applyResources(const Json::Value& data, Acquire how = Acquire::Store);
/// "resources", each also shown in the acquisition popup.
void presentResources(const Json::Value& data);
/// Acquires one entry and marks it as new. A null entry is none.
void addReward(const Json::Value& entry, Acquire how = Acquire::Store);
/// "rewards", each as `addReward`.
void addRewards(const Json::Value& data, Acquire how = Acquire::Store);
/// "inven" replaces all that the player owns.
void reloadInventory(const Json::Value& data);
/// Refills the arena deck or a party from an array of unique ids, unless that is null.
void refillDeck(DeckType deck, const Json::Value& uniqueIds);
/// Tells the server when something just acquired has joined the party by itself.
void saveNewParty();

// Telling the screens. `broadcastRefresh` tells the scene first, then the popups.
void refreshScene(RefreshCode code);
void refreshScene(RefreshCode code, RefreshData data);
void refreshPopups(RefreshCode code);
void refreshPopups(RefreshCode code, RefreshData data);
void refreshPopupsThenScene(RefreshCode code);

/// An OK box.
void showBox(std::string text, PopupType type = PopupType::Message);
std::string errorText(int code);
/// The server's own words for a reply's error, or else the text of its code.
std::string errorMessage(const Json::Value& reply);

}  // namespace ReplySteps
