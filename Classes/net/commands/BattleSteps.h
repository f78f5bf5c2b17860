// What the result requests of the battle modes have in common, and the steps that their replies share.
#pragma once

#include "net/commands/SharedSteps.h"

class SceneGame;
struct ResultData;

namespace ReplySteps {

/// Null outside a battle.
SceneGame* battleScene();

/// The fields with the play key, which this uses up, and the play log.
Json::Value battleReport(RequestData fields);
/// The numen that was called in this battle, or 0; logged under the name of the builder that asks.
int calledNumen(std::string_view builder);

/// For a result that cannot be shown: the failure popup is then the only way out of the ended battle. No refresh code
/// follows, so the result is refused as well.
void failResult(const Json::Value& reply);
/// For a result reply that lacks `what`, which it needs: logged, then as `failResult`.
void failUnreadableResult(const Json::Value& reply, std::string_view what,
                          std::source_location handler = std::source_location::current());
/// The data of a result reply, with every member needed, of its kind, and an outcome, where it names one, that is a
/// win or a loss. Otherwise null, and the result fails as `failResult` says: a result that the server did not give is
/// not shown from what the game held before.
const Json::Value* takeResult(const Json::Value& reply, std::initializer_list<Need> needs = {},
                              std::source_location handler = std::source_location::current());

bool isWon(const Json::Value& data);
/// Whether the outcome is "win" or "lose", as a text: anything else says neither, and read as a loss would show a
/// battle won as lost.
bool isOutcome(const Json::Value& outcome);
/// What of a result's spoils is of another kind: "stage_reward", an object, or "resources", a list, either of which
/// may be left out; empty when both can be read. One of another kind would show what the battle earned as nothing.
std::string_view unreadableSpoils(const Json::Value& data);
/// Refuses the reply as `refuseUnreadable` says, and returns true, when its spoils are `unreadableSpoils`.
bool refuseUnreadableSpoils(const Json::Value& reply, const Json::Value& data,
                            std::source_location handler = std::source_location::current());
/// Applies "stage_reward" and answers its amount.
int takeStageReward(const Json::Value& data);
/// Applies the one reward that the result screen features, records it and marks it as new.
void takeFirstReward(const Json::Value& reward, ResultData& result);
/// The same for the record of the running battle; without a battle the reward is only applied.
void takeFeaturedReward(const Json::Value& reward);
void recordPlusRewards(const Json::Value& data, ResultData& result);

// Each keeps the old level and experience in the record, for the gauges to count up from.
/// True when the level rose.
bool takePlayerExperience(const Json::Value& data, ResultData& result);
/// For the units that the reply names, in the party or not.
void takeUnitExperience(const Json::Value& data, ResultData& result);
/// When the server credits another unit than the party's, that one gains and the party is saved again.
void takePartyExperience(const Json::Value& data, ResultData& result);

}  // namespace ReplySteps
