/*
 * Holds the stage and map in play and works out the answers that need more than one field.
 * initStage clears everything, stores the stage, notes the stars and then looks up the map. Each
 * later answer reads the stage through stage(), which gives a blank template when none is set, or
 * tests m_stage itself.
 */
#include "data/stage/StageManager.h"

#include <algorithm>

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "foundation/UtilGame.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kNumenClass = 8;

/// By the number of the stage type.
constexpr std::array kGameModes{
    GameMode::None, GameMode::Single, GameMode::ChapterBoss, GameMode::Temple, GameMode::WorldBoss,
    GameMode::None, GameMode::Quest,  GameMode::Arena,       GameMode::Multi,  GameMode::DayBoss,
    GameMode::None, GameMode::Multi,  GameMode::Arena,       GameMode::Multi,  GameMode::GuildRaid,
};

}  // namespace

StageManager* StageManager::getInstance() {
    static StageManager instance;
    return &instance;
}

void StageManager::initStage(const StageTemplate* stage) {
    // Also clears the scroll width and any map set by hand, so those setters belong after
    // initStage. A null stage leaves the manager empty.
    resetStage();
    if (!stage) return;

    m_stage = stage;
    // Needs m_stage to be set already, since both the type test and getStage read it. Other stage
    // types keep 0 stars.
    if (isStageTypeSingle()) m_starCount = GameDataManager::sharedGameDataManager()->getStar(getStage());
    setMapTemplate(TemplateManager::sharedTemplateManager()->findMapTemplate(stage->map));
}

void StageManager::setMapTemplate(const MapTemplate* map) {
    m_map = map;
    // A null map leaves the earlier map type in place.
    if (map) m_mapType = map->type;
}

GameMode StageManager::getGameMode() const {
    // The type is the position in the table: 2 gives ChapterBoss, 11 gives Multi. A gap such as 5,
    // or a number past the end, gives None.
    const GameMode* mode = elementAt(kGameModes, stage().type);
    return mode ? *mode : GameMode::None;
}

LogStageType StageManager::getLogStageType() const {
    if (isStageModeTypeDestroyCastle()) return hasStageCastle() ? LogStageType::Castle : LogStageType::Portal;
    return isStageModeTypeBoss() ? LogStageType::Boss : LogStageType::None;
}

float StageManager::getStageTimeCountdown() const {
    // The stars already held are the index of the next one: with 0 stars entry 0 is read. A stage
    // with all its stars stays on the last entry instead of reading one past it.
    const int nextStar = std::clamp(m_starCount, 0, GameDataManager::kMaxStars - 1);
    return static_cast<float>(stage().countdowns[nextStar].time);
}

bool StageManager::isStageUsableUnit(int unitClass) const {
    // The range is tested first, so isUsable is never asked about class 0 or 9.
    return unitClass >= 1 && unitClass <= kNumenClass && stage().isUsable(unitClass);
}

bool StageManager::hasStageCastle() const {
    // The test of m_stage keeps the answer false without a stage, whatever isStageCastle says
    // about type 0.
    return m_stage && UtilGame::isStageCastle(m_stage->castle_type);
}

const StageTemplate& StageManager::stage() const {
    static const StageTemplate kNoStage;
    return m_stage ? *m_stage : kNoStage;
}
