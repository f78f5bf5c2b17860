// The eight siege tiers side by side, each with its five grades and the season reward of every grade, the player's own
// tier and grade picked out.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

class PopupWarfareTierWindow : public PopupBaseWindow {
public:
    static constexpr int kTiers = 8;
    static constexpr int kGrades = 5;
    static constexpr float kColumnWidth = 136;
    static constexpr engine::Size kViewSize{450, 258};

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }

private:
    void _onClose();
    void __initMainWindow();
    void __initContentsLayer();
    void __initContentsItems();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_container = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    bool m_enabled = false;
};
