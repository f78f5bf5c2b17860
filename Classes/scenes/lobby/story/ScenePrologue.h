// The opening story: four moving pictures with spoken captions. A tap goes on to the next picture.
#pragma once

#include <array>

#include "foundation/SoundManager.h"
#include "ui/SceneBase.h"

namespace kit {
class Button;
}

class ScenePrologue : public SceneBase {
public:
    static constexpr int kSheets = 5;

    ~ScenePrologue() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode) override {}

private:
    static constexpr int kPictures = 4;

    void initPictures();
    void initSkipButton();

    void showPicture();
    void changePrologue();
    void onChangeRig();
    void changeAni();
    void onPlayNextAni();
    void fadeThroughBlack(std::function<void()> inTheDark);
    void endPrologue();

    void playLabel();
    void onNextLabel();
    void playSound();
    void playSubSound();
    void stopSound();

    void onSkipPrologue();
    void endOnSkipPrologue();
    void resumePrologue();
    void endResumePrologue() { m_inputEnabled = true; }

    std::array<RigAniNode*, kPictures> m_pictures{};
    int m_picture = 0;
    bool m_changePending = false;  // From the end of a picture's first animation to the start of its second.

    engine::Node* m_caption = nullptr;
    int m_curLabelIndex = 1;
    SoundManager::Handle m_voice = 0;

    kit::Button* m_skipButton = nullptr;
    bool m_inputEnabled = false;
    bool m_skipPressed = false;
    bool m_resumeRequested = false;
};
