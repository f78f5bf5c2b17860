// The slide show that fills the title screen while packages are installed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class ResourceUpdateLayer : public engine::Layer {
public:
    ResourceUpdateLayer() { initialize(); }

    /// No further picture starts. The black goes with the change of the picture on show, or at once without one.
    void endResourceUpdate();
    /// How far the download has come, in percent.
    void setPercent(int percent) { m_percent = percent; }

private:
    void initialize();
    void createResourceUpdate() { updateResourceUpdate(m_index, 0); }
    void updateResourceUpdate(int index, int tag);
    void onCallFuncFadeIn(engine::Node* picture);
    void onCallFuncDelayTime(engine::Node* picture);
    void onCallFuncFadeOut(engine::Node* picture) { picture->removeFromParent(); }

    std::vector<std::string> m_pictures;
    int m_index = 0;
    bool m_running = false;
    int m_percent = 0;
    engine::Node* m_black = nullptr;
};
