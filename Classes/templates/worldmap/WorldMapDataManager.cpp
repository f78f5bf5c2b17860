/*
 * Builds the chapter, page and stage tree from the world map rows, then answers lookups and scroll
 * positions from it. Filling goes through insertChapterMapData, which also raises the highest
 * chapter number that the getMax queries start from.
 */
#include "templates/worldmap/WorldMapDataManager.h"

#include "engine/core/Director.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/WorldMapTemplate.h"

namespace {
constexpr float kFirstChapterWidth = 568;
constexpr float kSecondChapterWidth = 1088;
constexpr float kChapterWidth = 1408;
}  // namespace

WorldMapDataManager* WorldMapDataManager::sharedWorldMapDataManager() {
    static WorldMapDataManager instance;
    return &instance;
}

void WorldMapDataManager::init() {
    // Pages append without looking for duplicates, so filling twice without clearing would list
    // each stage twice.
    release();
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getWorldMapTemplates()) {
        insertChapterMapData(row);
    }
}

void WorldMapDataManager::insertChapterMapData(const WorldMapTemplate* row) {
    if (!row) return;
    // Creates the chapter on its first row; a new one has index 0 until the next line numbers it.
    ChapterMapData& chapter = m_chapters[row->class_];
    chapter.setChapterIndex(row->class_);
    chapter.insertData(row);
    setMaxChapter(row->class_);
}

int WorldMapDataManager::getChapter(int stage) const {
    for (const auto& [number, chapter] : m_chapters) {
        if (chapter.getWorldMapTemplateByStage(stage)) return number;
    }
    return 0;
}

const ChapterMapData* WorldMapDataManager::getChapterMapDataByChapter(int chapter) const {
    const auto found = m_chapters.find(chapter);
    return found == m_chapters.end() ? nullptr : &found->second;
}

void WorldMapDataManager::setMaxChapter(int chapter) {
    m_maxChapter = std::max(m_maxChapter, chapter);
}

int WorldMapDataManager::getMaxPage() const {
    const ChapterMapData* last = getChapterMapDataByChapter(m_maxChapter);
    // A chapter is only created together with a row, so it has at least one page and rbegin() is
    // valid.
    return last ? last->getPageMapDatas().rbegin()->first : 0;
}

int WorldMapDataManager::getMaxStage() const {
    const ChapterMapData* last = getChapterMapDataByChapter(m_maxChapter);
    return last ? last->getLastStageIndex() : 0;
}

float WorldMapDataManager::getChapterScrollWidth(int chapter) const {
    switch (chapter) {
        case 1: return kFirstChapterWidth;
        case 2: return kSecondChapterWidth;
        default: return kChapterWidth;
    }
}

engine::Vec2 WorldMapDataManager::getScrollPos(int stage) const {
    const int number = getChapter(stage);
    const ChapterMapData* chapter = getChapterMapDataByChapter(number);
    const WorldMapTemplate* row = chapter ? chapter->getWorldMapTemplateByStage(stage) : nullptr;
    if (!row) return {};

    const float windowWidth = engine::winSize().width;
    // In a window 568 wide, a stage at x 900 gives 284 - 900 = -616. One at x 100 would give 184,
    // which is cut to 0 so that no gap opens on the left.
    const float centred = std::min(windowWidth / 2 - row->layer_pos_x, 0.0f);
    // The lower bound stops at the map's right end: for a width of 1408 it is 568 - 1408 = -840,
    // so a stage at x 1300 gets -840, not -1016.
    return {std::max(centred, windowWidth - getChapterScrollWidth(number)), row->layer_pos_y};
}
