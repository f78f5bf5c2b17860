// The network wait indicator. It blocks taps from the moment it is created, and shows its spinner only when the wait
// grows long enough to notice.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class VHLoadingBar {
public:
    static VHLoadingBar* sharedLoadingBar();

    /// Replaces the indicator if there is one already.
    void createLoadingBar();
    /// Shows the spinner without waiting for the delay.
    void showLoadingBar();
    /// Hides the spinner; taps stay blocked.
    void hideLoadingBar();
    void releaseLoadingBar();
    /// Whether an indicator stands, seen or not.
    bool isLoadingBar() const { return static_cast<bool>(m_cover); }
    void update(float dt);

    /// A new window-sized cover that swallows every tap.
    static engine::Node* getCoverLayer(bool dim);

private:
    void setSpinnerVisible(bool visible);

    engine::WeakPtr<engine::Node> m_spinner;
    engine::WeakPtr<engine::Node> m_label;
    engine::WeakPtr<engine::Node> m_cover;
    float m_delay = 0;
    float m_rotation = 0;
};
