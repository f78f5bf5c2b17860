// The credits: the lines of the production table on one tall page that rises at a steady pace. A finger on the
// screen holds it; at its end, or on the back button, the player returns to the options.
#pragma once

#include "ui/SceneBase.h"

namespace engine {
class ScrollView;
}
namespace kit {
class Button;
}

class SceneCredits : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initLayer();
    void initEndButton();
    void initScrollView();
    void initCredits();
    void releaseScrollView();
    void releaseMenu();
    void releaseLayer();

    void onEnd();
    void endCredits();
    void updateCredits();

    engine::Size m_size;
    engine::Node* m_pageLayer = nullptr;
    kit::Button* m_backButton = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_container = nullptr;
    double m_speed = 0;
    bool m_paused = false;
    bool m_ended = false;  // Leaving happens once, even if a finger is lifted afterwards.
};
