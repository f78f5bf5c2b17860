// The battle without drawing: a step of the field with many fighting units, and the tables it reads.
#include "Benchmarks.h"

#include "battle/Battlefield.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/DamageManager.h"
#include "battle/units/DropItemManager.h"
#include "support/BattlefieldTest.h"
#include "templates/TemplateReader.h"

namespace {

// Swordsmen and bowmen against skeletons and banshees, so that missiles fly as well.
constexpr std::array kHumans{110101011, 110102011};
constexpr std::array kUndead{110203101, 110202101};

class Field : public BattlefieldTest {
public:
    // Done once for each Field; later fills only restart the battle and leave the tables loaded.
    Field() {
        loadPackagedTables();
        startBattle();
    }

    // Even numbers are human and odd ones undead, and i / 2 is the place within a side. For i = 6
    // that place is 3, so the unit is of the second human kind and stands at 540 - 15 = 525.
    void fill(int units) {
        restartBattle();
        for (int i = 0; i < units; ++i) {
            const bool human = i % 2 == 0;
            const auto& kinds = human ? kHumans : kUndead;
            // Close enough to meet within a second.
            const float rank = static_cast<float>(i / 2 % 40) * 5;
            // The rank starts over after 40 units a side, so humans stand from 345 to 540 and
            // undead from 660 to 855, and beyond 80 units places are shared.
            const float x = human ? 540 - rank : 660 + rank;
            // Halving first lets both kinds appear: i has the same parity throughout a side, so i
            // % 2 would pick one kind for all of it.
            spawn(kinds[(i / 2) % kinds.size()], human, x);
        }
    }

    // The battle scene's order, without the record of every step that the tests keep.
    static void stepField() {
        auto& game = *GameManager::sharedGameManager();
        auto& units = *CharacterManager::sharedCharacterManager();
        if (game.isPlaying()) game.updatePlayTime(battlefield::kStep);
        game.update(battlefield::kStep);
        units.update(battlefield::kStep);
        DropItemManager::sharedDropItemManager()->update(battlefield::kStep);
        if (auto* portal = units.getUndeadPortal()) portal->update(battlefield::kStep);
        MissileManager::sharedMissileManager()->update(battlefield::kStep);
        TowerManager::sharedTowerManager()->update(battlefield::kStep);
        WaveManager::sharedWaveManager()->update(battlefield::kStep);
        GameEventManager::getInstance()->update(battlefield::kStep);
        DamageManager::sharedInstance()->update(battlefield::kStep);
        if (auto* tank = units.getHumanTank()) tank->update(battlefield::kStep);
        game.addUpdateCounts();
        step(1, battlefield::kStep);
    }

    static std::size_t fighting() {
        auto& units = *CharacterManager::sharedCharacterManager();
        return units.getCharacters(true).size() + units.getCharacters(false).size();
    }

private:
    // The test framework's base leaves this pure virtual, so the empty body is what lets a Field
    // be created directly.
    void TestBody() override {}
};

}  // namespace

// Times one step of the field in each iteration. The argument is the number of units on both sides
// together.
void BattleStep(benchmark::State& state) {
    Field field;
    const int units = static_cast<int>(state.range(0));
    // Starts at the limit, so that the first iteration fills the field before it steps.
    int steps = kStepsPerField;
    std::size_t counted = 0;
    std::size_t flying = 0;
    std::int64_t samples = 0;
    for (auto _ : state) {
        if (steps == kStepsPerField) {
            // Restarting and spawning stay out of the measured time.
            state.PauseTiming();
            field.fill(units);
            steps = 0;
            state.ResumeTiming();
        }
        Field::stepField();
        ++steps;
        counted += Field::fighting();
        flying += MissileManager::sharedMissileManager()->getMissiles().size();
        // Unlike steps, this is not reset by a refill, so it matches the sums taken over all the
        // fields.
        ++samples;
    }
    // Turns a sum into an average per step: 48000 units counted over 1200 steps give 40. The lower
    // bound of 1 avoids a division by zero when no step ran.
    const auto perStep = [&](std::size_t total) {
        return static_cast<double>(total) / static_cast<double>(std::max<std::int64_t>(samples, 1));
    };
    state.counters["units"] = perStep(counted);
    state.counters["missiles"] = perStep(flying);
}

void LoadTables(benchmark::State& state) {
    // The constructor has already loaded the tables once, so the loop times loading them again,
    // with a battle started.
    Field field;
    for (auto _ : state) loadPackagedTables();
}
