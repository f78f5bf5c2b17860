// The root layer of the one engine scene, which lives as long as the game. It holds the current screen, hands it the
// input and the frame, and replaces it once it has faded out.
#pragma once

#include "engine/scene/Layer.h"

class SceneBase;

namespace engine {
class Scene;
}

class SceneMainLoop : public engine::Layer {
public:
    /// The scene to run at launch, with the logo already in it.
    static engine::Scene* scene();

    /// For the scene manager.
    void setCurScene(SceneBase* scene);

    void setTouchEnabled(bool enabled);
    void setKeyEnabled(bool enabled);
    void setAccelEnabled(bool enabled);
    bool isTouchEnabled() const { return m_pTouchListener != nullptr; }
    bool isKeyEnabled() const { return m_pKeyListener != nullptr; }
    bool isAccelEnabled() const { return m_pAccelListener != nullptr; }

    void update(float dt) override;

    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onAcceleration(const engine::Acceleration& acceleration) override;
    void onKeyPressed(engine::KeyCode key) override;
    /// Goes to the top popup, and to the screen only when there is none.
    void onKeyReleased(engine::KeyCode key) override;

protected:
    void onExit() override;

private:
    void init();
    void switchListener(engine::Listener*& listener, bool enabled, engine::Listener* (Layer::*listenTo)());

    engine::WeakPtr<SceneBase> m_pCurScene;
    engine::Listener* m_pTouchListener = nullptr;
    engine::Listener* m_pKeyListener = nullptr;
    engine::Listener* m_pAccelListener = nullptr;
};
