// Sieges with random decks and random inputs, each played once and then replayed from the server's record at
// several frame rates: every step that a replay shows must be the step that the siege had.
// FAULTS_ALL_REPLAYS=1 plays a hundred of them; the regular run plays a few.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "battle/hud/GameUILayer.h"
#include "battle/hud/MultiUnitButton.h"
#include "battle/hud/UnitFace.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/net/NetworkActivity.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "server/families/Siege.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

namespace {

using FaultsReplaysJourney = Journey;

constexpr float kStep = 0.01666f;
constexpr int kFirstInput = 60;
constexpr int kLastInput = 900;
constexpr int kGiveUpStep = 960;

const std::vector<int> kHeroes{110101011, 110102012, 110103013, 110104011, 110105011, 110106011,
                               110107014, 110101125, 110103085, 110107035, 110104135, 110101145};
const std::vector<int> kTowers{131202001, 131201001};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

/// What one step left on the field: every figure, tower and missile, the machine and the draws taken so far.
std::string stateOfField() {
    std::string state =
        fmt::format("step {} state {} draws {} time {:.4f}", game().getUpdateCounts(),
                    static_cast<int>(game().getGameState()), Util::getRandomCallCount(), game().getPlayTime());
    if (const HumanTank* tank = SceneGame::current() ? SceneGame::current()->getHumanTank() : nullptr) {
        state += fmt::format(" | machine {:.3f} energy {:.3f} {}", tank->getHP(), tank->getEnergyCur(),
                             game().getCurEnergy());
    }
    for (const bool human : {true, false}) {
        for (const CharacterBase* unit : CharacterManager::sharedCharacterManager()->getCharacters(human)) {
            state += fmt::format(" | {} {} hp {:.3f} at {:.3f},{:.3f} doing {}", human ? "hero" : "foe", unit->getID(),
                                 unit->getHP(), unit->getPositionX(), unit->getPositionY(),
                                 static_cast<int>(unit->getNowActionType()));
        }
    }
    for (const TowerBase* tower : TowerManager::sharedTowerManager()->getTowers()) {
        state += fmt::format(" | tower {}", tower->getHP());
    }
    for (const MissileBase* missile : MissileManager::sharedMissileManager()->getMissiles()) {
        state += fmt::format(" | missile at {:.3f},{:.3f}", missile->getPositionX(), missile->getPositionY());
    }
    return state;
}

/// How long each frame of a replay lasts.
struct FrameRate {
    const char* name;
    float fixed;  // 0 for uneven frames.
};
constexpr float kShortestUnevenFrame = 0.002f;
constexpr float kLongestUnevenFrame = 0.09f;
constexpr float kMeanUnevenFrame = (kShortestUnevenFrame + kLongestUnevenFrame) / 2;
constexpr std::array kRates{FrameRate{"30", 1.f / 30}, FrameRate{"60", 1.f / 60}, FrameRate{"144", 1.f / 144},
                            FrameRate{"uneven", 0}};

class Siege {
public:
    explicit Siege(unsigned seed) : m_random(seed) {}

    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    float frameLength(const FrameRate& rate) {
        return rate.fixed > 0 ? rate.fixed
                              : std::uniform_real_distribution(kShortestUnevenFrame, kLongestUnevenFrame)(m_random);
    }

    /// One frame as the player's device has it, and then the step the field has reached.
    void passFrame(float seconds) {
        if (!engine::waitForNetwork()) throw JourneyStopped("the network does not answer");
        engine::clock::advanceByHand(seconds * 1000.0);
        engine::Director::get().advance(seconds);
    }

    /// A random deck of four to eight heroes of the player's.
    void chooseDeck() {
        std::vector<ItemDataUnitPtr> units = ItemDataManager::sharedItemDataManager()->getHeroItemDataList();
        std::ranges::shuffle(units, m_random);
        units.resize(std::min<std::size_t>(units.size(), draw(4, 8)));
        DeckManager::sharedDeckManager()->ResetDeck(DeckType::SiegeAttack);
        for (const ItemDataUnitPtr& unit : units) {
            const CharacterTemplate* row = templates().findCharacterTemplate(unit->m_templateId);
            if (row)
                DeckManager::sharedDeckManager()->AddOrderDeck(DeckType::SiegeAttack,
                                                               UnitDeckData::of(unit->m_uniqueId, *row));
        }
    }

    /// A hero dropped, a skill or a machine shot, or nothing, for this step; now and then two, which the replay must
    /// then run in one step as the siege did.
    void maybeAct() {
        if (draw(0, 40) != 0) return;
        act();
        if (draw(0, 2) == 0) act();
    }

    int inputs() const { return m_inputs; }

private:
    void act() {
        SceneGame* scene = SceneGame::current();
        switch (draw(0, 4)) {
            case 0: {
                std::vector<MultiUnitButton*> cards;
                scene->forEachInDrawingOrder([&](engine::Node& node) {
                    auto* card = dynamic_cast<MultiUnitButton*>(&node);
                    if (card && !card->isUsed() && card->face().button().isEnabled()) cards.push_back(card);
                });
                if (!cards.empty()) cards[draw(0, static_cast<int>(cards.size()) - 1)]->onUse();
                break;
            }
            case 1: scene->addInputEventData(InputEventType::TankActiveSkill); break;
            case 2:
                scene->addInputEventData(InputEventType::TopSkill1, 0, static_cast<float>(draw(20000, 90000)) / 97.f);
                break;
            case 3:
                scene->addInputEventData(InputEventType::TopSkill2, 0, static_cast<float>(draw(20000, 90000)) / 97.f);
                break;
            // Aimed and paid for as the buttons do.
            default: UtilGame::getGameUILayer()->doTankTopSkill(draw(1, 2));
        }
        ++m_inputs;
    }

    std::mt19937 m_random;
    int m_inputs = 0;
};

int siegeCount() {
    const char* all = std::getenv("FAULTS_ALL_REPLAYS");
    return all && *all && std::string_view(all) != "0" ? 100 : 2;
}

TEST_F(FaultsReplaysJourney, SeededSiegesReplayStepForStepAtEveryFrameRate) {
    std::vector<int> things;
    for (const int hero : kHeroes) things.push_back(hero);
    const Player player = logIn({.level = 30, .things = things});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    server().addAccount({.name = "Bjorn", .level = 5});
    std::string bjorn;
    server().service().edit([&](server::World& world) { bjorn = world.findAccountByName("Bjorn")->uuid; });
    const StageTemplate* stage = templates().findStageTemplate(templates().globals().m_multiRewardValue);
    ASSERT_NE(stage, nullptr);

    int compared = 0;
    int inputs = 0;
    const int sieges = siegeCount();
    for (int number = 1; number <= sieges; ++number) {
        SCOPED_TRACE(fmt::format("siege {}", number));
        fmt::print("siege {}\n", number);
        Siege siege(static_cast<unsigned>(number * 7919));
        siege.chooseDeck();
        // Past the day's allowance of sieges too.
        server().edit([&](server::World&, server::Account& account) {
            server::siegeOf(account)["opponent"] = bjorn;
            account.sections["siege_plays"]["count"] = 0;
        });
        Json::Value defender = UtilJson::str2json(R"({"name": "Bjorn", "level": 5})");
        defender["uuid"] = bjorn;
        for (int tower = siege.draw(1, 3); tower > 0; --tower) {
            Json::Value& row = defender["defense_unit_data"].append(Json::objectValue);
            row["tower_id"] = kTowers[siege.draw(0, 1)];
            row["level"] = siege.draw(1, 3);
        }
        MultiGameManager::sharedInstance()->setEnemyInfo(defender);
        NetworkManager::sharedNetworkManager()->requestWarfareStart();
        player.settle();
        game().startMultiGame(stage);
        player.waitFor(SceneType::Game);

        // Played at one step a frame, so that each step is seen.
        std::map<int, std::string> fought;
        while (game().getGameState() != GameState::GameOver) {
            const int step = game().getUpdateCounts();
            if (game().isPlaying() && step >= kFirstInput && step <= kLastInput) siege.maybeAct();
            if (game().isPlaying() && step == kGiveUpStep) {
                SceneGame::current()->addInputEventData(InputEventType::GiveUp);
                game().GiveUpGame();
            }
            siege.passFrame(kStep);
            fought[game().getUpdateCounts()] = stateOfField();
            ASSERT_LT(game().getUpdateCounts(), kGiveUpStep + 600) << "the siege does not end";
        }
        const int lastStep = game().getUpdateCounts();
        inputs += siege.inputs();
        player.waitUntil([&] { return std::ssize(server().requests(Command::WarfareResult)) == number; }, "the result");
        player.settle();
        player.goTo(kBlankScene);
        const std::string replayKey = fmt::format("{}-{}", server().account().uuid, number);

        for (const FrameRate& rate : kRates) {
            SCOPED_TRACE(fmt::format("{} frames a second", rate.name));
            ReplayManager::sharedInstance()->setPlayData({});
            NetworkManager::sharedNetworkManager()->requestReplayData(replayKey);
            player.waitFor(SceneType::Game, 30);
            ASSERT_TRUE(MultiGameManager::sharedInstance()->isReplayMode());
            int seen = -1;
            int before = 0;
            int comparedHere = 0;
            while (game().getGameState() != GameState::GameOver) {
                before = game().getUpdateCounts();
                siege.passFrame(siege.frameLength(rate));
                const int step = game().getUpdateCounts();
                ASSERT_LT(step, lastStep + 600) << "the replay does not end";
                if (step == seen || !fought.contains(step)) continue;
                seen = step;
                ASSERT_EQ(stateOfField(), fought.at(step)) << "at step " << step;
                ++compared;
                ++comparedHere;
            }
            // Each frame shows the last of the steps that it took, and at 60 frames a second or more nearly every step
            // has a frame of its own. A replay whose steps are not the siege's compares none of them.
            const float stepsPerFrame = std::max(1.f, (rate.fixed > 0 ? rate.fixed : kMeanUnevenFrame) / kStep);
            EXPECT_GE(comparedHere, 0.8f * static_cast<float>(fought.size()) / stepsPerFrame)
                << "too few of the siege's steps are compared";
            // It ended in the frame that took it through the step at which the siege ended.
            EXPECT_LT(before, lastStep);
            EXPECT_GE(game().getUpdateCounts(), lastStep);
            player.settle();
            player.goTo(kBlankScene);
        }
    }
    fmt::print("{} sieges with {} inputs replayed at {} frame rates, {} steps compared\n", sieges, inputs,
               kRates.size(), compared);
    EXPECT_GT(inputs, sieges);
}

}  // namespace
