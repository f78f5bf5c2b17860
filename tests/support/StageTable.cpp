#include "support/StageTable.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "net/NetworkManager.h"
#include "server/core/Refusal.h"
#include "server/core/Tables.h"
#include "server/model/Inventory.h"
#include "server/model/Wallet.h"
#include "support/Tables.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kHeroReward = 11;
constexpr int kWinsForAllStars = 3;
constexpr double kExperienceOfLevelTwo = 40;  // A tier 1 hero's max_exp: level n is reached at 40 (n - 1)².
constexpr int kHighestLevel = 30;
constexpr float kTableSpeed = 8;  // Steps eight times as long as the real ones, which changes little.
constexpr float kIdleSpeed = 12;  // The most that the frame clock allows.
constexpr float kPatience = 600;  // Seconds of play.
constexpr float kTurn = 0.5f;
constexpr float kPictureTime = 20;  // Seconds of play, when the battle is under way.
constexpr float kThanksPatience = 30;

/// Midgard's prisoner and castle, and the realm that shows all ten tasks.
bool showsTheTask(int stage) {
    return stage == 6 || stage == 10 || (stage > 10 && stage <= 20);
}

const StageTemplate& stageRow(int stage) {
    return *templates().findStageTemplateByStage(stage);
}

/// The heroes that the first wins of the stages before this one brought.
std::vector<int> heroesBefore(int stage) {
    std::vector<int> heroes;
    for (int before = 1; before < stage; ++before) {
        const StageTemplate::StarReward& first = stageRow(before).star_rewards[0];
        if (first.type == kHeroReward) heroes.push_back(first.item);
    }
    return heroes;
}

/// Each class marches with the highest tier that the player has of it.
void chooseBestOfEachClass(server::World& world, server::Account& account) {
    server::Inventory inventory(world, account);
    std::map<int, std::pair<int, std::string>> best;  // By class: tier and unique id.
    for (const server::Thing& thing : account.things) {
        if (inventory.categoryOf(thing.templateId) != server::Category::Unit) continue;
        const Json::Value& row = inventory.rowOf(thing.templateId);
        if (row["type"].asInt() != 1) continue;
        auto& [tier, uniqueId] = best[row["class"].asInt()];
        if (row["tier"].asInt() > tier) std::tie(tier, uniqueId) = std::pair{row["tier"].asInt(), thing.uniqueId};
    }
    for (const auto& [unitClass, choice] : best) account.party()[unitClass - 1] = choice.second;
}

}  // namespace

int StageTable::intendedLevel(int stage) {
    int experience = 0;
    for (int before = 1; before < stage; ++before) experience += kWinsForAllStars * stageRow(before).reward_unit_exp;
    return std::min(kHighestLevel, 1 + static_cast<int>(std::sqrt(experience / kExperienceOfLevelTwo)));
}

Seed StageTable::seedFor(int stage) {
    const int level = intendedLevel(stage);
    return {.level = level,
            .stage = stage + 1,
            .things = heroesBefore(stage),
            .more = [stage, level](server::World& world, server::Account& account) {
                account.stars.erase(stage);
                for (server::Thing& thing : account.things) {
                    const server::Category category = server::Inventory(world, account).categoryOf(thing.templateId);
                    if (category != server::Category::Unit && category != server::Category::Tank) continue;
                    const Json::Value& row = server::Inventory(world, account).rowOf(thing.templateId);
                    thing.level = level;
                    thing.exp = level > 1 ? static_cast<int>(world.tables().scaled(row, "max_exp", level - 1)) : 0;
                }
                chooseBestOfEachClass(world, account);
            }};
}

Player StageTable::enter(int stage) {
    const Seed seed = seedFor(stage);
    const int previous = std::exchange(m_entered, stage);
    if (previous == 0) return m_logIn(seed);

    const Player player;
    player.goTo(kBlankScene);
    if (previous == stage) return player;  // The same stage again: a loss changes no more than the hearts.
    m_server.edit([&](server::World& world, server::Account& account) {
        account.level = seed.level;
        account.exp = server::found(world.tables().findBy("user_level", "type", seed.level))["min_exp"].asInt();
        account.maxStage = account.currentStage = seed.stage;
        for (int won = 1; won < seed.stage; ++won) account.stars[won] = 1;
        server::Inventory inventory(world, account);
        for (const int hero : seed.things) {
            if (inventory.count(hero) == 0) inventory.grant(hero);
        }
        server::Wallet(world, account).refill();
        seed.more(world, account);
    });
    const std::string id = "device-of-" + seed.name;
    NetworkManager::sharedNetworkManager()->requestLogin(id, id, "", "GS", id, "", 0);  // A guest, as before.
    player.settle();
    player.goTo(kBlankScene);
    return player;
}

StageTable::Outcome StageTable::fight(int stage, bool idle) {
    const Player player = enter(stage);
    GameDataManager* data = GameDataManager::sharedGameDataManager();
    data->setPrologue(false);
    data->setSaveAutoBattle(GameMode::Single, !idle);
    StageManager::getInstance()->initStage(&stageRow(stage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(stage, false);
    player.waitFor(SceneType::Game, 60);

    const GameManager& game = *GameManager::sharedGameManager();
    const Picture lessonButton{"b_ingame_s_tap_new.png"};
    const Picture autoSwitch{"ingame_b_auto_normal.png"};
    // A lesson keeps no play time, so turns count too. A battle is over only when it has ended: a fallen boss leaves
    // the game over while it dies, and decides the battle after.
    float lesson = 0;  // Seconds, which a lesson keeps apart from the play time.
    for (int turn = 0; !game.isEnded() && turn * kTurn < 2 * kPatience && game.getPlayTime() < kPatience; ++turn) {
        if (data->isTutorial()) lesson += kTurn;
        player.skipDialogues();
        if (idle) {
        } else if (data->isTutorial()) {
            // What the lesson points at, or else the summon buttons in turn.
            if (player.sees(lessonButton)) {
                player.tap(lessonButton);
            } else {
                player.tapQuickly({75 + 54 * static_cast<float>(turn % 4), 38});
            }
        } else if (!data->isAutoBattle() && player.sees(autoSwitch)) {
            player.tap(autoSwitch);  // Where auto battle is taught, it is off until tapped.
        }
        // The opening's pan goes faster too; a lesson keeps its own pace.
        if (!data->isTutorial()) engine::Director::get().setGameSpeed(idle ? kIdleSpeed : kTableSpeed);
        const float before = static_cast<float>(game.getPlayTime());
        player.wait(kTurn);
        const bool picture = before < kPictureTime && game.getPlayTime() >= kPictureTime;
        if (picture && !idle && showsTheTask(stage)) m_snapshot(fmt::format("campaign-stage-{}", stage));
    }
    Outcome outcome{game.isEnded(), game.isEnded() && game.isWin(), lesson + static_cast<float>(game.getPlayTime())};

    // A freed prisoner has a word of thanks before the result.
    if (outcome.won && stageRow(stage).cage_cha > 0) {
        const auto thanked = [&] { return player.skipDialogues(), player.sees(PopupType::ResultRescue); };
        player.waitUntil([&] { return thanked() || player.sees(Picture{"result_b_next_normal.png"}); }, "the rescue",
                         kThanksPatience);
        outcome.rescued = player.sees(PopupType::ResultRescue);
        if (outcome.rescued && showsTheTask(stage)) {
            player.settle();
            m_snapshot(fmt::format("campaign-rescue-{}", stage));
        }
    }
    return outcome;
}
