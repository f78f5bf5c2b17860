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
    MessageBox* getPopup() const { return m_popup; }

private:
    void removeWindow();
    void createBlackSprite();
    void removeBlackSprite();

    // Held, because their screen may be replaced under them; the box is then forgotten at the next frame.
    engine::RefPtr<MessageBox> m_popup;
    engine::RefPtr<engine::Node> m_blackSprite;
};
