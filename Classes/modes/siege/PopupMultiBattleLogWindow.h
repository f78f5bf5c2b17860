// The attacks that other players made on the player's base since the last visit, each with what it cost or won the
// player. Closing it empties that short log, so each attack is shown once.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

namespace engine {
class ScrollView;
}

class PopupMultiBattleLogWindow : public PopupBaseWindow {
public:
    static constexpr float kRowHeight = 36;
    static constexpr engine::Size kListSize{304, 153};

    /// The picture of a siege's outcome, seen from the player's side.
    static std::string getResultIconFileName(bool attack, bool win);

    void initWindow() override;
    void enableWindow() override { PopupBaseWindow::enableWindow(); }
    void disableWindow() override { PopupBaseWindow::disableWindow(); }
    void onKeyReleased(engine::KeyCode key) override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }

private:
    void onClose();
    void makeContainerInfo();

    engine::Size m_windowSize{};
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_container = nullptr;
};
