/*
 * Sorts a chapter's rows into pages and answers stage and star queries by asking those pages. The
 * map keeps the pages in ascending number, so the first and last stages come from its two ends.
 */
#include "templates/worldmap/ChapterMapData.h"

#include "data/player/GameDataManager.h"
#include "templates/worldmap/WorldMapTemplate.h"

namespace {
constexpr int kStarsPerStage = 3;
}  // namespace

void ChapterMapData::insertData(const WorldMapTemplate* row) {
    if (!row) return;
    // Builds the page only when its number is new, and at once gives it a row, so no page is ever
    // left empty.
    m_pages.try_emplace(row->kind, row->kind).first->second.insertData(row);
}

const WorldMapTemplate* ChapterMapData::getWorldMapTemplateByStage(int stage) const {
    for (const auto& [number, page] : m_pages) {
        if (const auto* row = page.getWorldMapTemplateByStage(stage)) return row;
    }
    return nullptr;
}

const WorldMapTemplate* ChapterMapData::getWorldMapTemplateByFirstStage() const {
    return m_pages.empty() ? nullptr : m_pages.begin()->second.getWorldMapTemplateByFirstStage();
}

const WorldMapTemplate* ChapterMapData::getWorldMapTemplateByLastStage() const {
    return m_pages.empty() ? nullptr : m_pages.rbegin()->second.getWorldMapTemplateByLastStage();
}

int ChapterMapData::getLastStageIndex() const {
    return m_pages.empty() ? 0 : m_pages.rbegin()->second.getLastStageIndex();
}

int ChapterMapData::getTotalStarCount() const {
    int stars = 0;
    // Two pages of 10 stages give 3 * 10 + 3 * 10 = 60.
    for (const auto& [number, page] : m_pages) stars += page.getTotalStarCount(kStarsPerStage);
    return stars;
}

int ChapterMapData::getGiveStarCount() const {
    // Read once, so that all pages are counted against the same limit.
    const int highestStage = GameDataManager::sharedGameDataManager()->getMaxStage();
    int stars = 0;
    for (const auto& [number, page] : m_pages) stars += page.getGiveStarCount(highestStage);
    return stars;
}
