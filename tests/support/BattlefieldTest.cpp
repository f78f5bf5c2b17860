/*
 * Puts one stage into the game's shared managers, steps them by a fixed time and writes what
 * stands on the field as text. startBattle completes and loads the stage row, then hands the
 * managers a ground layer; stepping updates them in one order and appends a digest to the history,
 * which sameBattle compares between runs. The managers are singletons that outlive a test, so the
 * destructor empties them for the next one. restartBattle relies on the stage and the ground that
 * startBattle left in them, so startBattle comes first.
 */
#include "support/BattlefieldTest.h"

#include <fmt/format.h>
#include <json/json.h>

#include <sstream>

#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/DamageManager.h"
#include "battle/units/DropItemManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Layer.h"
#include "socketlib/VHSocket.h"

using namespace engine;

namespace {

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

MissileManager& missiles() {
    return *MissileManager::sharedMissileManager();
}

TowerManager& towers() {
    return *TowerManager::sharedTowerManager();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// All three managers draw on one layer, so they change it together; null detaches them from it.
void useGround(Node* layer) {
    units().setCharacterLayer(layer);
    missiles().setMissileLayer(layer);
    towers().setGroundLayer(layer);
}

// The reset comes first, so that the seed and the Play state set after it stand.
void beginPlay(int seed) {
    game().resetInGame();
    game().setRandomSeed(seed);
    game().setGameState(GameState::Play);
}

}  // namespace

// Runs before the destructor of EngineTest, so what the base class holds is still alive while the
// field is emptied.
BattlefieldTest::~BattlefieldTest() {
    // The field empties as the battle scene empties it on the way out, so that the next battle starts bare.
    GameEventManager::getInstance()->releaseManager();
    missiles().delAll();
    towers().delAll();
    units().reset();
    DropItemManager::sharedDropItemManager()->releaseAll();
    DamageManager::sharedInstance()->reset();
    WaveManager::sharedWaveManager()->reload(0);
    // Last of the emptying, once the things on the layer are gone: no manager may carry a pointer
    // to this test's layer into the next test.
    useGround(nullptr);
    // And the next battle is of no mode until it says so, as the game's start of a battle has it.
    game().resetGameMode();
    MultiGameManager* siege = MultiGameManager::sharedInstance();
    siege->setReplayMode(false);
    siege->setStandby(false);
}

// Checks both ways: a line about something missing needs an expected phrase, and an expected
// phrase needs such a line. A phrase matches anywhere in a line, so one phrase can excuse several
// lines and one line can satisfy several phrases.
void BattlefieldTest::TearDown() {
    const std::vector<std::string> missing = logged(LogLevel::Missing);
    const auto mentions = [](const std::string& line, const std::string& words) {
        return line.find(words) != std::string::npos;
    };
    for (const std::string& line : missing) {
        if (std::ranges::none_of(m_expectedMissing, [&](const std::string& words) { return mentions(line, words); })) {
            ADD_FAILURE() << "missing: " << line;
        }
    }
    for (const std::string& words : m_expectedMissing) {
        if (std::ranges::none_of(missing, [&](const std::string& line) { return mentions(line, words); })) {
            ADD_FAILURE() << "never logged as missing: " << words;
        }
    }
}

// Keys given in `changes` win, and the defaults fill only those that are absent: {"castle_hp": 50}
// keeps the other nine defaults. The history is not cleared here, only in restartBattle.
void BattlefieldTest::startBattle(std::string_view changes, int seed) {
    Json::Value row;
    std::istringstream(std::string(changes)) >> row;
    const std::pair<const char*, int> defaults[] = {
        {"id", kStageId},   {"type", 1},        {"class", 1},       {"kind", 1},
        {"mode_type", 1},   {"energy_type", 1}, {"camera_type", 1}, {"scroll_width", static_cast<int>(kFieldWidth)},
        {"usable_tank", 1}, {"castle_hp", 1000}};
    for (const auto& [key, value] : defaults) {
        if (!row.isMember(key)) row[key] = value;
    }
    loadRows(TemplateType::Stage, "[" + row.toStyledString() + "]");

    // Looked up by the id in the row, not by kStageId, because `changes` may have replaced it.
    const StageTemplate* stage = templates().findStageTemplate(row["id"].asInt());
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(stage);
    StageManager::getInstance()->setScrollWidth(stage->scroll_width);
    WaveManager::sharedWaveManager()->reload(stage->wave_id);
    // Made once per test and owned by the scene; a second battle in the same test stands on the
    // same layer.
    if (!m_ground) m_ground = scene()->addChild(make<Layer>());
    useGround(m_ground);
    beginPlay(seed);
}

// Empties missiles, towers and units only where their part is simulated, so what a test placed in
// a part left out by simulateOnly stays. The history is cleared as well: copy it before the
// restart if the two runs are to be compared, since history() returns a reference.
void BattlefieldTest::restartBattle(int seed) {
    GameEventManager::getInstance()->releaseManager();
    WaveManager::sharedWaveManager()->restartWave();
    if (simulates(Part::Missiles)) missiles().delAll();
    if (simulates(Part::Towers)) towers().delAll();
    if (simulates(Part::Units)) units().reset();
    m_history.clear();
    beginPlay(seed);
}

// The rows pass through the game's own writer into a scratch file, and its bytes are provided
// under the wave's name, so the game reads them in the form that it writes. Wave 7 becomes
// template/wave7.vhb.
void BattlefieldTest::provideWave(int waveId, std::string_view rows) {
    VHSocket::writeSecureFile("wave", rows);
    provideFile(fmt::format("template/wave{}.vhb", waveId), files::read(files::writablePath() + "wave"));
}

CharacterBase* BattlefieldTest::spawn(int templateId, bool humanTeam, float x, int level) {
    CharacterBase* unit = units().createCharacter({.templateId = templateId, .level = level, .humanTeam = humanTeam});
    if (unit) unit->setPositionX(x);
    return unit;
}

void BattlefieldTest::stepBattle(int steps) {
    for (int i = 0; i < steps; ++i) stepOnce();
}

// One step of the battle. The order of the updates is part of the result, since each manager sees
// what those before it have just done; changing it changes every recorded history.
void BattlefieldTest::stepOnce() {
    // Skips a part that is not simulated, and a null target, as the castle or the war machine may
    // be. These two are asked for only when their turn comes, after the units have moved.
    const auto update = [this](Part part, auto* target) {
        if (target && simulates(part)) target->update(battlefield::kStep);
    };
    if (game().isPlaying()) game().updatePlayTime(battlefield::kStep);
    game().update(battlefield::kStep);
    update(Part::Units, &units());
    update(Part::Drops, DropItemManager::sharedDropItemManager());
    update(Part::Castle, units().getUndeadPortal());
    update(Part::Missiles, &missiles());
    update(Part::Towers, &towers());
    update(Part::Waves, WaveManager::sharedWaveManager());
    update(Part::Events, GameEventManager::getInstance());
    update(Part::Numbers, DamageManager::sharedInstance());
    update(Part::Tank, units().getHumanTank());
    game().addUpdateCounts();
    // Taken before the engine's own step below, so entry 0 holds the field after the managers'
    // first update.
    m_history.push_back(digest());
    step(1, battlefield::kStep);
}

// Rounds up: a time worth two and a half steps runs three, and zero runs none.
void BattlefieldTest::fightFor(float seconds) {
    stepBattle(static_cast<int>(std::ceil(seconds / battlefield::kStep)));
}

// Asks before each step, so a condition that already holds costs no step, and once more at the
// end, so that one met by the last step still counts.
bool BattlefieldTest::fightUntil(const std::function<bool()>& done, float seconds) {
    for (float time = 0; time < seconds && !done(); time += battlefield::kStep) stepOnce();
    return done();
}

// Lists humans before undead, and within each side the ground units before the fliers, then
// missiles, towers, war machine and castle. Numbers are written unrounded, so a tiny drift between
// runs shows, and so does a changed order within a list. Missiles are noted with hp 0.
std::string BattlefieldTest::digest() {
    std::string text;
    const auto note = [&text](std::string_view what, const Node& node, double hp) {
        text += fmt::format("{} at {},{} hp {}\n", what, node.getPositionX(), node.getPositionY(), hp);
    };
    for (const bool human : {true, false}) {
        for (const CharacterList* list : {&units().getCharacters(human), &units().getFlyCharacters(human)}) {
            for (const CharacterBase* unit : *list) note(human ? "human" : "undead", *unit, unit->getHP());
        }
    }
    for (const MissileBase* missile : missiles().getMissiles()) note("missile", *missile, 0);
    for (const TowerBase* tower : towers().getTowers()) note("tower", *tower, tower->getHP());
    if (const HumanTank* tank = units().getHumanTank()) note("war machine", *tank, tank->getHP());
    if (const UndeadPortal* castle = units().getUndeadPortal()) note("castle", *castle, castle->getHP());
    return text;
}

// The mismatch stops at the end of the shorter run. With runs of five and three steps that agree
// on the first three, it reports step 3, counted from zero, with the first run's digest against
// "(over)".
testing::AssertionResult BattlefieldTest::sameBattle(const std::vector<std::string>& first,
                                                     const std::vector<std::string>& second) {
    const auto [a, b] = std::ranges::mismatch(first, second);
    if (a == first.end() && b == second.end()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the runs part at step " << a - first.begin() << ":\n"
                                       << (a == first.end() ? "(over)\n" : *a) << "against\n"
                                       << (b == second.end() ? "(over)\n" : *b);
}
