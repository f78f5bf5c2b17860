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
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "support/BattlefieldTest.h"
#include "templates/TemplateReader.h"

namespace {

// Swordsmen and bowmen against skeletons and banshees, so that missiles fly as well.
constexpr std::array kHumans{110101011, 110102011};
constexpr std::array kUndead{110203101, 110202101};
// A field is filled afresh this often, before too many have fallen.
constexpr int kStepsPerField = 600;

class Field : public BattlefieldTest {
public:
    Field() {
        loadPackagedTables();
        startBattle();
    }

    void fill(int units) {
        restartBattle();
        for (int i = 0; i < units; ++i) {
            const bool human = i % 2 == 0;
            const auto& kinds = human ? kHumans : kUndead;
            // Close enough to meet within a second.
            const float rank = static_cast<float>(i / 2 % 40) * 5;
            const float x = human ? 540 - rank : 660 + rank;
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
    void TestBody() override {}
};

}  // namespace

void BattleStep(benchmark::State& state) {
    Field field;
    const int units = static_cast<int>(state.range(0));
    int steps = kStepsPerField;
    std::size_t counted = 0;
    std::size_t flying = 0;
    std::int64_t samples = 0;
    for (auto _ : state) {
        if (steps == kStepsPerField) {
            state.PauseTiming();
            field.fill(units);
            steps = 0;
            state.ResumeTiming();
        }
        Field::stepField();
        ++steps;
        counted += Field::fighting();
        flying += MissileManager::sharedMissileManager()->getMissiles().size();
        ++samples;
    }
    const auto perStep = [&](std::size_t total) {
        return static_cast<double>(total) / static_cast<double>(std::max<std::int64_t>(samples, 1));
    };
    state.counters["units"] = perStep(counted);
    state.counters["missiles"] = perStep(flying);
}

namespace {

engine::Renderer::Stats drawOneFrame() {
    engine::Director::get().draw();
    return engine::Renderer::get().getStats();
}

/// The fighting units whose feet stand within the screen.
int unitsInSight() {
    const engine::Size screen = engine::Director::get().getWinSize();
    int inSight = 0;
    for (const bool humans : {true, false}) {
        for (const CharacterBase* unit : CharacterManager::sharedCharacterManager()->getCharacters(humans)) {
            const engine::Vec2 feet = unit->convertToWorldSpace({});
            inSight += feet.x >= 0 && feet.x <= screen.width && feet.y >= 0 && feet.y <= screen.height ? 1 : 0;
        }
    }
    return inSight;
}

/// The share of the pixels that differ between two frames.
double changedShare(const engine::Image& before, const engine::Image& after) {
    if (before.pixels().size() != after.pixels().size() || before.pixels().empty()) return 0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.pixels().size(); ++i) {
        changed += before.pixels()[i] == after.pixels()[i] ? 0 : 1;
    }
    return static_cast<double>(changed) / static_cast<double>(before.pixels().size());
}

}  // namespace

// The field as it stands after a second of fighting, drawn without waiting for the pixels. Its counters show that the
// units are drawn, not merely counted: the quads that they add, how many stand in sight, and the share of the frame
// that they change.

void BattleFrame(benchmark::State& state) {
    constexpr int kUnits = 60;
    Field field;
    field.fill(0);
    for (int i = 0; i < 60; ++i) Field::stepField();
    const engine::Renderer::Stats empty = drawOneFrame();
    const engine::Image emptyField = engine::Director::get().capture();
    field.fill(kUnits);
    for (int i = 0; i < 60; ++i) Field::stepField();
    engine::Renderer::Stats stats;
    for (auto _ : state) stats = drawOneFrame();
    const engine::Image fullField = engine::Director::get().capture();
    const auto units = static_cast<double>(Field::fighting());
    const int quads = (stats.vertices - empty.vertices) / 4;
    state.counters["units"] = units;
    state.counters["in sight"] = unitsInSight();
    state.counters["draw calls"] = stats.drawCalls;
    state.counters["calls a unit"] = units > 0 ? (stats.drawCalls - empty.drawCalls) / units : 0;
    state.counters["quads a unit"] = units > 0 ? quads / units : 0;
    state.counters["changed"] = changedShare(emptyField, fullField);
}

void LoadTables(benchmark::State& state) {
    Field field;
    for (auto _ : state) loadPackagedTables();
}
