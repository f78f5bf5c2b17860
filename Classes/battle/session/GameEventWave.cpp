/*
 * Plays one wave file beside the stage's waves. The schedule hands over the rows as they fall due,
 * and each becomes a unit that is placed first by the wave's placement and then, for some kinds,
 * by a rule of its own. initWave() loads the schedule, so it comes before the first update.
 */
#include "battle/session/GameEventWave.h"

#include "battle/Battlefield.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"

using namespace engine;

namespace {

constexpr int kBesideSpread = 20;
constexpr int kSpiderSpread = 70;
constexpr Vec2 kSpiderNest{-157, 235};  // From the castle.
constexpr int kSpiderNestSpread = 20;

float aboveScreen() {
    return winSize().height + 10;
}

float drawBelow(int count) {
    return static_cast<float>(Util::getRandom(count));
}

}  // namespace

void GameEventWave::initWave(const EventWave& wave) {
    log("[GameEventWave::initWave : waveID({})]", wave.waveId);
    m_wave = wave;
    m_schedule.load(wave.waveId);
}

void GameEventWave::update(float dt) {
    m_schedule.advance(dt, [this](const WaveTemplate& row) {
        spawn(row);
        log("[GameEventWave::nextWave]");
        log("[GameEventWave::setCurWaveTemplate] count : {}", m_schedule.spawnedCount());
    });
}

void GameEventWave::spawn(const WaveTemplate& row) const {
    CharacterBase* unit = CharacterManager::sharedCharacterManager()->createCharacter(
        {.templateId = row.unit_id,
         .level = m_wave.level > 0 ? m_wave.level : row.unit_level,
         .humanTeam = m_wave.humanTeam});
    if (!unit) return;

    const CharacterTemplate& kind = unit->row();
    // Flying units, like those of an AtBase wave, keep the place they were created at. The rules
    // by kind come afterwards because they override this one: spores and small or normal spiders
    // are moved again.
    if (!kind.isFlyType()) placeOnGround(*unit);
    if (kind.isSpore()) {
        unit->setPosition(UtilGame::getRandomHalfX(), aboveScreen());
    } else if (kind.isSpiderSmall() || kind.isSpiderNormal()) {
        dropSpider(*unit);
    } else if (kind.isWraithNormal()) {
        unit->playAction(ActionType::Stand, ActionArgument::kSpawn);
    }
}

// A scattered unit goes to the left of the position for either team: x 800 and a range of 100 give
// a place above 700 and up to 800. Beside depends on the team, and with a range of 0 it puts the
// unit exactly on the position.
void GameEventWave::placeOnGround(CharacterBase& unit) const {
    if (m_wave.placement == WavePlacement::ScatteredBehind) {
        unit.setPositionX(m_wave.position.x - drawBelow(m_wave.range));
    } else if (m_wave.placement == WavePlacement::Beside) {
        unit.setPositionX(m_wave.range > 0 ? drawXBeside(kBesideSpread) : m_wave.position.x);
    }
}

void GameEventWave::dropSpider(CharacterBase& spider) const {
    // With a castle, spiders drop from its nest: a castle at {1000, 80} gives {843, 315}, plus
    // less than 20 each way. Without one they fall from above the screen, beside the wave's
    // position.
    if (const UndeadPortal* castle = CharacterManager::sharedCharacterManager()->getUndeadPortal()) {
        const float x = drawBelow(kSpiderNestSpread);
        const float y = drawBelow(kSpiderNestSpread);
        spider.setPosition(castle->getPosition() + kSpiderNest + Vec2{x, y});
    } else {
        spider.setPosition(drawXBeside(kSpiderSpread), aboveScreen());
    }
    spider.playAction(ActionType::Drop, ActionArgument::kSpawn);
}

float GameEventWave::drawXBeside(int spread) const {
    // The range is the least distance and the draw adds to it. With position 500, range 60 and
    // spread 20, a forward of 1 gives an x from 440 down to just above 420, and a forward of -1
    // gives 560 up to just below 580.
    const float distance = static_cast<float>(m_wave.range) + drawBelow(spread);
    return m_wave.position.x - battlefield::forward(m_wave.humanTeam) * distance;
}
