// The publisher's logo, which opens every fresh start and clears what an earlier run left behind.
#pragma once

#include "ui/SceneBase.h"

class SceneLogo : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override;

    /// Shows the logo, from the start if it is showing already.
    void logoqrn();

private:
    void onChangeLogo_Marrowdell() { onEnd(); }
    void onEnd();

    engine::Node* m_pLogoNode = nullptr;
};
