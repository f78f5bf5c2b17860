/*
 * Queues the story scenes tied to a stage and hands them out one at a time to the screen that
 * asks. The two has... methods are more than checks: a hit moves the scene out of the queue and
 * makes it the current one, which the getters then describe.
 */
#include "data/modes/ChapterScenarioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/WorldmapChapterTemplate.h"

ChapterScenarioManager* ChapterScenarioManager::sharedInstance() {
    static ChapterScenarioManager instance;
    return &instance;
}

SceneType ChapterScenarioManager::convertSceneType(int chapterClass) {
    switch (chapterClass) {
        case 1: return SceneType::WorldMap;
        case 2: return SceneType::MainLobbyVillage;
        case 3: return SceneType::MultiCommandCenter;
        default: return SceneType::None;
    }
}

void ChapterScenarioManager::addChapterScenario(int stageId) {
    engine::log("[ChapterScenarioManager::addChapterScenario]");
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getWorldmapChapterTemplates()) {
        // One stage can queue several scenes, and a repeated call queues them again.
        if (row->stage_id == stageId) m_pending.push_back({id, convertSceneType(row->class_)});
    }
}

bool ChapterScenarioManager::hasChapterScenarioByScenetype(SceneType sceneType) {
    return takeFirst([&](const ChapterScenarioData& story) { return story.m_sceneType == sceneType; });
}

bool ChapterScenarioManager::hasChapterScenarioByChapter(SceneType sceneType, int chapter) {
    return takeFirst([&](const ChapterScenarioData& story) {
        // Only the row's id is queued, so the row is looked up again here; a scene without its row
        // never fits and stays pending.
        const auto* row =
            TemplateManager::sharedTemplateManager()->findWorldmapChapterTemplate(story.m_worldmapChapterId);
        return story.m_sceneType == sceneType && row && row->type == chapter;
    });
}

bool ChapterScenarioManager::takeFirst(const std::function<bool(const ChapterScenarioData&)>& fits) {
    const auto story = std::ranges::find_if(m_pending, fits);
    if (story == m_pending.end()) return false;
    // Copied before the erase, which invalidates the iterator. When nothing fits, the previous
    // current scene stays.
    m_current = *story;
    m_pending.erase(story);
    return true;
}
