// The beginner adventure: a chain of steps of which only the first one not yet rewarded counts. What the player does
// counts for it by the content that the step leads to; a step that asks for a level or a won stage is done as soon
// as the account has it. Each step's reward is paid once, and every reply that moved a step carries the whole chain.
#include <algorithm>
#include <optional>
#include <span>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr const char* kTable = "beginner_adventure";
constexpr const char* kSection = "adventure";
constexpr const char* kList = "beginner_adventure_list";

/// What counts for a step, by where its go button leads ("shortcut").
struct Goal {
    int shortcut;
    std::vector<Command> counted;
};

enum Shortcut { kVillage = 0, kWorldMap = 1 };

const std::vector<Goal>& goals() {
    using enum Command;
    static const std::vector<Goal> table{
        {2, {Equip}},
        {3, {LevelUp, UseExpItem}},
        {4, {TankSkillLevelUp}},
        {5, {ShopGacha}},
        {6, {SoulstoneMake}},
        {7, {TempleResult, TempleSweep}},
        {8, {ArenaResult}},
        {9, {WarfareResult}},
        {10, {DayBossResult}},
        {11, {WorldBossResult}},
        {12, {Manufacture}},
        {13, {FriendRequest}},
        {14, {GuildJoin, GuildCreate}},
        {15, {AchievementReward}},
        {16, {ShopMagicBuy}},
        {17, {LevelUpReward, IdunReward, JewellerReward, RichKingReward}},
        {18, {BigBossResult}},
        {19, {DayBossResult, BigBossResult, WorldBossResult}},
    };
    return table;
}

/// The steps in the order of their grades.
std::vector<const Json::Value*> stepsOf(Tables& tables) {
    std::vector<const Json::Value*> steps;
    for (const Json::Value& row : tables.rows(kTable)) steps.push_back(&row);
    std::ranges::stable_sort(steps, {}, [](const Json::Value* row) { return (*row)["grade"].asInt(); });
    return steps;
}

Json::Value& stateOf(Call& call, int grade) {
    Json::Value& steps = call.account().sections[kSection]["steps"];
    if (!steps.isObject()) steps = Json::Value(Json::objectValue);
    return steps[std::to_string(grade)];
}

/// The first step whose reward has not been paid; null when the chain is finished.
const Json::Value* currentStep(Call& call, std::span<const Json::Value* const> steps) {
    for (const Json::Value* row : steps) {
        if (!stateOf(call, (*row)["grade"].asInt()).isMember("reward_date")) return row;
    }
    return nullptr;
}

bool counts(const Json::Value& row, Command command) {
    const int shortcut = row["shortcut"].asInt();
    const auto goal = std::ranges::find(goals(), shortcut, &Goal::shortcut);
    return goal != goals().end() && std::ranges::count(goal->counted, command) > 0;
}

/// The progress that the account itself shows, for the steps that ask for a level or a won stage.
std::optional<int> progressShown(Call& call, const Json::Value& row) {
    const int shortcut = row["shortcut"].asInt();
    if (shortcut == kVillage) return call.account().level;
    const int stage = row["stage_id"].asInt();
    if (shortcut == kWorldMap && stage > 0) {
        const auto& stars = call.account().stars;
        const auto won = stars.find(stage);
        return won != stars.end() && won->second > 0 ? 1 : 0;
    }
    return std::nullopt;
}

/// Moves the current step on by what the command did. Answers whether it changed.
bool count(Call& call, Command command) {
    const std::vector<const Json::Value*> steps = stepsOf(call.tables());
    const Json::Value* row = currentStep(call, steps);
    if (!row) return false;
    Json::Value& state = stateOf(call, (*row)["grade"].asInt());
    if (state.isMember("comp_date")) return false;

    const int goal = std::max((*row)["count"].asInt(), 1);
    const int before = state["rcnt"].asInt();
    int progress = before;
    if (const std::optional<int> shown = progressShown(call, *row)) {
        progress = *shown;
    } else if (counts(*row, command)) {
        progress = before + 1;
    }
    progress = std::min(progress, goal);
    if (progress == before) return false;
    state["rcnt"] = progress;
    if (progress >= goal) state["comp_date"] = call.now();
    return true;
}

Json::Value chainOf(Call& call) {
    Json::Value list = array();
    for (const Json::Value* row : stepsOf(call.tables())) {
        const int grade = (*row)["grade"].asInt();
        const Json::Value& state = stateOf(call, grade);
        Json::Value entry = object({{"grade", grade}, {"rcnt", state["rcnt"].asInt()}});
        for (const char* date : {"comp_date", "reward_date"}) {
            if (state.isMember(date)) entry[date] = state[date];
        }
        list.append(entry);
    }
    return list;
}

/// The whole chain, after what the command itself did for the current step.
void sendChain(Call& call) {
    count(call, call.command);
    call.reply[kList] = chainOf(call);
}

void payStep(Call& call) {
    const int grade = call.request["grade"].asInt();
    const std::vector<const Json::Value*> steps = stepsOf(call.tables());
    const Json::Value* row = currentStep(call, steps);
    require(row != nullptr, Error::AlreadyClaimed);
    require((*row)["grade"].asInt() == grade,
            stateOf(call, grade).isMember("reward_date") ? Error::AlreadyClaimed : Error::NotAllowed);
    Json::Value& state = stateOf(call, grade);
    require(state.isMember("comp_date"), Error::NotAllowed);

    const int templateId = (*row)["reward1_item"].asInt();
    const int amount = (*row)["reward1_item_count"].asInt();
    if (templateId > 0 && amount > 0) {
        Inventory inventory = call.inventory();
        const bool resource = inventory.categoryOf(templateId) == Category::Resource;
        appendAll(call.reply[resource ? "resources" : "rewards"], inventory.grant(templateId, amount));
        require(inventory.itemRoom() >= 0 && inventory.unitRoom() >= 0, Error::InventoryFull);
    }
    state["reward_date"] = call.now();
    // The next step may be done already: a level reached, a stage won.
    sendChain(call);
}

void countCommand(Call& call) {
    if (call.command == Command::AdventureInfo || call.command == Command::AdventureReward) return;
    if (count(call, call.command)) call.reply[kList] = chainOf(call);
}

const Enrolment kAdventure({
    .rules =
        {
            {Command::AdventureInfo, sendChain},
            {Command::AdventureReward, payStep},
        },
    .gameData = sendChain,
    .enterGame = sendChain,
    .afterCommand = countCommand,
});

}  // namespace
}  // namespace server
