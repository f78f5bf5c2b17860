// One chapter of the world map: its pages by number, and the stars to be won on them.
#pragma once

#include <map>

#include "templates/worldmap/PageMapData.h"

class ChapterMapData {
public:
    /// Appends the row to the page that its "kind" names.
    void insertData(const WorldMapTemplate* row);
    void release() { m_pages.clear(); }

    int getChapterIndex() const { return m_chapterIndex; }
    void setChapterIndex(int chapter) { m_chapterIndex = chapter; }
    const std::map<int, PageMapData>& getPageMapDatas() const { return m_pages; }

    const WorldMapTemplate* getWorldMapTemplateByStage(int stage) const;
    const WorldMapTemplate* getWorldMapTemplateByFirstStage() const;
    const WorldMapTemplate* getWorldMapTemplateByLastStage() const;
    int getLastStageIndex() const;

    int getTotalStarCount() const;
    /// The stars that the player holds in this chapter.
    int getGiveStarCount() const;

private:
    int m_chapterIndex = 0;
    std::map<int, PageMapData> m_pages;  // None is empty.
};
