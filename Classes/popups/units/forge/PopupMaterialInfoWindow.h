// The sheet of the forge's materials: every material with the number owned, how recipes use them, and a way to the
// forge once it is open.
#pragma once

#include <vector>

#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupMaterialInfoWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void initLayer();
    void initLayerMaterial();
    void createMaterialItems();
    kit::Button* createMaterialMenu(int itemId, int count);
    void initLayerDesc();
    void onClose();
    void onForge();

    bool m_enabled = false;
    engine::Size m_winSize;
    engine::Node* m_content = nullptr;
    engine::Node* m_materialPanel = nullptr;
    std::vector<kit::Button*> m_materials;
};
