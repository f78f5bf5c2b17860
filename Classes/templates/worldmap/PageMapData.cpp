/*
 * Keeps a page's rows in the order they were inserted and reads first, last and star counts from
 * that order. Nothing here sorts, so the rows have to arrive by ascending stage.
 */
#include "templates/worldmap/PageMapData.h"

#include "data/player/GameDataManager.h"
#include "templates/worldmap/WorldMapTemplate.h"

void PageMapData::insertData(const WorldMapTemplate* row) {
    if (row) m_stages.push_back(row);
}

const WorldMapTemplate* PageMapData::getWorldMapTemplateByStage(int stage) const {
    // Compares through the pointers: the projection reads each row's stage.
    const auto found = std::ranges::find(m_stages, stage, &WorldMapTemplate::stage);
    return found == m_stages.end() ? nullptr : *found;
}

const WorldMapTemplate* PageMapData::getWorldMapTemplateByFirstStage() const {
    return m_stages.empty() ? nullptr : m_stages.front();
}

const WorldMapTemplate* PageMapData::getWorldMapTemplateByLastStage() const {
    return m_stages.empty() ? nullptr : m_stages.back();
}

int PageMapData::getLastStageIndex() const {
    return m_stages.empty() ? 0 : m_stages.back()->stage;
}

int PageMapData::getTotalStarCount(int starsPerStage) const {
    return starsPerStage * static_cast<int>(m_stages.size());
}

int PageMapData::getGiveStarCount(int highestStage) const {
    int stars = 0;
    for (const WorldMapTemplate* row : m_stages) {
        // Ending the loop here relies on the ascending order. With stages 11, 12 and 13 and a
        // highest stage of 12, the stars of 11 and 12 are added and 13 ends the count.
        if (row->stage > highestStage) break;
        stars += GameDataManager::sharedGameDataManager()->getStar(row->stage);
    }
    return stars;
}
