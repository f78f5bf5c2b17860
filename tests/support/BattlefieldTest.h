// A small battlefield without the scene, its HUD or its effects: a stage of the test's own, a seed, a ground layer, and
// the managers stepped in the battle's order. Rows come from `loadRows` or `loadPackagedTables`. As a journey does, a
// test fails by itself on anything missing that it did not expect.
#pragma once

#include <set>

#include "battle/BattleFwd.h"
#include "battle/Battlefield.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

class BattlefieldTest : public EngineTest {
protected:
    enum class Part { Units, Drops, Castle, Missiles, Towers, Waves, Events, Numbers, Tank };

    static constexpr int kStageId = 270010001;
    static constexpr float kFieldWidth = 1200;

    ~BattlefieldTest() override;
    void TearDown() override;

    /// Lets a line of the log about something missing that contains `words` pass; the test fails if none comes.
    void expectMissing(std::string words) { m_expectedMissing.push_back(std::move(words)); }

    /// Puts a campaign stage with a castle for its goal into play. `changes` is a JSON object of keys of its row.
    void startBattle(std::string_view changes = "{}", int seed = 1);
    /// Empties the field and starts the same battle again.
    void restartBattle(int seed = 1);
    /// From now on only these parts are stepped.
    void simulateOnly(std::set<Part> parts) { m_onlyParts = std::move(parts); }
    /// Makes a wave file of a JSON array.
    static void provideWave(int waveId, std::string_view rows);

    /// Null when its row is missing.
    static CharacterBase* spawn(int templateId, bool humanTeam, float x, int level = 1);
    engine::Node* ground() const { return m_ground; }

    void stepBattle(int steps = 1);
    void fightFor(float seconds);
    /// False when `seconds` have passed without it.
    bool fightUntil(const std::function<bool()>& done, float seconds = 60);

    /// Where every unit, missile and tower is, and what HP it has.
    static std::string digest();
    /// The digest after each step since the start.
    const std::vector<std::string>& history() const { return m_history; }
    /// Names the first step at which two runs differ.
    static testing::AssertionResult sameBattle(const std::vector<std::string>& first,
                                               const std::vector<std::string>& second);

private:
    bool simulates(Part part) const { return m_onlyParts.empty() || m_onlyParts.contains(part); }
    void stepOnce();

    engine::Node* m_ground = nullptr;
    std::set<Part> m_onlyParts;
    std::vector<std::string> m_history;
    std::vector<std::string> m_expectedMissing;
};
