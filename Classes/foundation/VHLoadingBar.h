// The network wait indicator. It blocks taps from the moment it is created, and shows its spinner only when the wait
// grows long enough to notice. Whoever waits holds it by a name of their own, and it stands until the last of them lets
// go, so that the requests, the notice fetch and the store do not take it down under one another.
#pragma once

#include <set>
#include <string>
#include <string_view>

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
    /// Takes the indicator down at once, whoever still holds it: for a box that must take taps.
    void releaseLoadingBar();
    /// Puts the indicator up afresh for `holder`, keeping the others that hold it.
    void hold(std::string_view holder);
    /// `holder` waits no longer; the indicator comes down when nobody else does.
    void letGo(std::string_view holder);
    /// Whether an indicator stands, seen or not.
    bool isLoadingBar() const { return static_cast<bool>(m_cover); }
    void update(float dt);

    /// A new window-sized cover that swallows every tap.
    static engine::Node* getCoverLayer(bool dim);

private:
    void setSpinnerVisible(bool visible);
    void removeIndicator();

    engine::WeakPtr<engine::Node> m_spinner;
    engine::WeakPtr<engine::Node> m_label;
    engine::WeakPtr<engine::Node> m_cover;
    std::set<std::string, std::less<>> m_holders;
    float m_delay = 0;
    float m_rotation = 0;
};
