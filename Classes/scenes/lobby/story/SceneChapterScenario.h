// The title card of a new chapter, shown before the screen that asked for it. A touch finishes its animation, and
// another leaves.
#pragma once

#include <vector>

#include "ui/SceneBase.h"

struct WorldmapChapterTemplate;

class SceneChapterScenario : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override {}
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;

private:
    void createBG();
    void createTitle();
    void createBottomText();
    void appear(engine::Node* node, float after, float seconds);
    void finishAnimation();
    void replaceNextScene();

    bool m_playing = false;
    SceneType m_nextSceneType = SceneType::None;
    const WorldmapChapterTemplate* m_chapter = nullptr;
    float m_remainingTime = 0;
    engine::Node* m_picture = nullptr;
    std::vector<engine::Node*> m_elements;
};
