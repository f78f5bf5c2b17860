// The account's own affairs: its deletion, the push option, the tutorials done, the party, and the developers' probes.
#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr Millis kTimeToConfirmDeletion = 10 * kMinute;
// 65,536, counted in bytes rather than characters.
constexpr std::size_t kLongestDebugText = 1 << 16;

// Names both the account section and the field in the login's request and reply.
constexpr const char* kPushOption = "option_push";
constexpr int kPushDayAndNight = 1;
constexpr int kPushOff = 3;

// First of two steps. The account keeps only the digest, and the key itself leaves in the reply,
// for confirmDeletion to check. Announcing again overwrites the section, so the earlier key stops
// working and the ten minutes start afresh.
void announceDeletion(Call& call) {
    const std::string key = makeSecret();
    call.account().sections["deletion"] =
        object({{"key_digest", digestOf(key)}, {"until", call.now() + kTimeToConfirmDeletion}});
    call.reply["action_key"] = key;
}

void confirmDeletion(Call& call) {
    const Json::Value announced = call.account().sections["deletion"];
    // Without an announcement the stored digest is null, which equals no digest text, so the
    // request is refused.
    require(announced["key_digest"] == digestOf(call.request["action_key"].asString()), Error::NotAllowed);
    // The deadline itself still counts as in time.
    require(call.now() <= announced["until"].asInt64(), Error::NotAllowed);
    call.world.deleteAccount(call.account());
    call.reply["remain_time"] = 0;
}

// Shared by the command and the login, so both accept the same range, 1 to 3; 2 passes too, though
// it has no constant here.
void storePushOption(Call& call, int option) {
    require(option >= kPushDayAndNight && option <= kPushOff, Error::Malformed);
    call.account().sections[kPushOption] = option;
}

void setPushOption(Call& call) {
    storePushOption(call, call.request["option"].asInt());
    call.reply["option"] = call.account().sections[kPushOption];
    call.reply["time"] = call.now();
}

// A login brings the option along when the player has just chosen it, with the terms.
void addPushOption(Call& call) {
    if (call.request.isMember(kPushOption)) storePushOption(call, call.request[kPushOption].asInt());
    const Json::Value& sections = call.account().sections;
    // An account that has never stored an option gets no such field, rather than a default.
    if (sections.isMember(kPushOption)) call.reply[kPushOption] = sections[kPushOption];
}

void completeTutorial(Call& call) {
    const std::string result = call.request["result"].asString();
    require(result == "E" || result == "S", Error::Malformed);
    // Filed under the id as text, so completing the same tutorial again replaces its earlier
    // result.
    call.account().sections["tutorials"][std::to_string(call.request["tutorial_id"].asInt())] =
        object({{"result", result}, {"skip_step", call.request["skip_step"].asInt()}});
}

// The request is itself the array of unique ids. Party and numen are emptied before the ids are
// selected one by one, so the saved choice replaces the old one instead of adding to it. An empty
// array therefore clears both, and empty ids are skipped.
void saveBucket(Call& call) {
    // Checked before anything is cleared, so a request of another shape leaves the party as it
    // was.
    require(call.request.isArray(), Error::Malformed);
    call.account().party() = {};
    call.account().numen.clear();
    for (const Json::Value& uniqueId : call.request) {
        if (!uniqueId.asString().empty()) call.inventory().select(uniqueId.asString());
    }
}

void saveDebugText(Call& call) {
    // Longer text is cut, not refused, and each save replaces the one before.
    call.account().sections["debug_text"] = call.request["saveData"].asString().substr(0, kLongestDebugText);
}

// That the reply comes is all that it has to say.
void answerTestPacket(Call&) {}

// Ties each command to its handler. addPushOption answers no command of its own: it is the
// gameData hook, which adds to the login's reply.
const Enrolment kAccountCare({
    .rules =
        {
            {Command::UnregAttention, announceDeletion},
            {Command::UnregLast, confirmDeletion},
            {Command::SetPushNotification, setPushOption},
            {Command::TutorialComplete, completeTutorial},
            {Command::SaveBucket, saveBucket},
            {Command::SaveDebugData, saveDebugText},
            {Command::PacketTest, answerTestPacket},
        },
    .gameData = addPushOption,
});

}  // namespace
}  // namespace server
