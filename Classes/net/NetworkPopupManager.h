// Holds the one box that tells of a failed request, above the screen and all its popups. A newer box replaces it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/vocabulary/PopupType.h"

class MessageBox;

namespace engine {
class Node;
}

class NetworkPopupManager {
public:
    static NetworkPopupManager* getInstance();

    /// `NetworkRetry` or `NetworkFailure`; any other type only takes the present box away.
    void showPopup(PopupType type, std::string text);
    /// For the root layer, every frame.
    void update(float dt);

    bool isEmpty() const { return !m_popup; }
    /// Whether the box stands on the screen. One whose screen was replaced under it, as a long trip away replaces any
    /// screen with the logo, is still held but can be neither seen nor answered.
    bool isShown() const;
    MessageBox* getPopup() const { return m_popup; }

private:
    void removeWindow();
    void createBlackSprite();
    void removeBlackSprite();

    // Held, because their screen may be replaced under them.
    engine::RefPtr<MessageBox> m_popup;
    engine::RefPtr<engine::Node> m_blackSprite;
};
