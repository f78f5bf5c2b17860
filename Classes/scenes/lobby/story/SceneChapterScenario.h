// The title card of a new chapter, shown before the screen that asked for it. Its picture, title and bottom text fade
// in one after another; a touch finishes the animation, and another leaves.
#pragma once

#include "ui/SceneBase.h"

struct WorldmapChapterTemplate;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SceneChapterScenario : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override {}
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;

private:
    // Each step starts the next when it has faded in.
    void createBG();
    void onEndBG();
    void createTitle();
    void onEndTitle();
    void createBottomText();
    void onEndBottomText();

    // A touch finishes every step at once, building those not yet reached.
    void doEndBG();
    void doEndTitle();
    void doEndBottomText();
    static void doEndActionNode(engine::Node* node, float scale);
    bool isCreateTitle() const { return m_titleBG != nullptr; }
    bool isCreateBottomText() const { return m_bottomText1 != nullptr; }

    void startCountdown();
    void replaceNextScene();

    bool m_playing = false;
    SceneType m_nextSceneType = SceneType::None;
    const WorldmapChapterTemplate* m_chapter = nullptr;
    float m_remainingTime = 0;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_titleBG = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_subtitle = nullptr;
    engine::Sprite* m_titleLine = nullptr;
    engine::Label* m_bottomText1 = nullptr;
    engine::Label* m_bottomText2 = nullptr;
};
