// The story scenes that became due when a chapter ended. Each waits for the screen that it belongs to.
#pragma once

#include <functional>
#include <vector>

#include "foundation/vocabulary/SceneType.h"

struct ChapterScenarioData {
    int m_worldmapChapterId = 0;
    SceneType m_sceneType = SceneType::None;
};

class ChapterScenarioManager {
public:
    static ChapterScenarioManager* sharedInstance();
    static SceneType convertSceneType(int chapterClass);

    void addChapterScenario(int stageId);

    // A story scene that is found becomes the current one, and is not found again.
    bool hasChapterScenarioByScenetype(SceneType sceneType);
    bool hasChapterScenarioByChapter(SceneType sceneType, int chapter);

    int getWorldmapChapterID() const { return m_current.m_worldmapChapterId; }
    SceneType getNextSceneType() const { return m_current.m_sceneType; }
    void resetCurData() { m_current = {}; }

private:
    bool takeFirst(const std::function<bool(const ChapterScenarioData&)>& fits);

    std::vector<ChapterScenarioData> m_pending;
    ChapterScenarioData m_current;
};
