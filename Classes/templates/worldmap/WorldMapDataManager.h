// The world map's stage buttons, arranged into chapters and pages. It points into the registry, so it is rebuilt
// whenever the game data arrives.
#pragma once

#include <map>

#include "engine/core/Geometry.h"
#include "templates/worldmap/ChapterMapData.h"

class WorldMapDataManager {
public:
    static WorldMapDataManager* sharedWorldMapDataManager();

    void init();
    void release() { m_chapters.clear(); }
    void insertChapterMapData(const WorldMapTemplate* row);

    /// The chapter that lists the stage, or 0.
    int getChapter(int stage) const;
    const ChapterMapData* getChapterMapDataByChapter(int chapter) const;
    const std::map<int, ChapterMapData>& getChapterMapDatas() const { return m_chapters; }
    int getMaxChapter() const { return m_maxChapter; }
    /// Only ever raises it.
    void setMaxChapter(int chapter);
    /// The last page and the last stage of the last chapter.
    int getMaxPage() const;
    int getMaxStage() const;

    float getChapterScrollWidth(int chapter) const;
    /// The offset of the chapter's map that brings the stage as near to the middle of the window as its ends allow.
    engine::Vec2 getScrollPos(int stage) const;
    float getTextureMapContentsWidth() const { return m_textureMapContentsWidth; }
    void setTextureMapContentsWidth(float width) { m_textureMapContentsWidth = width; }

private:
    std::map<int, ChapterMapData> m_chapters;
    int m_maxChapter = 0;
    float m_textureMapContentsWidth = 0;
};
