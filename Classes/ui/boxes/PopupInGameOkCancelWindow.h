// Offers hearts in the middle of a battle. It is a layer of its own, unknown to the popup manager, and answers by
// posting a notification.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

class PopupInGameOkCancelWindow : public engine::Layer {
public:
    static constexpr std::string_view kAccepted = "PopupBuyHeart";
    static constexpr std::string_view kDeclined = "PopupClose";

    PopupInGameOkCancelWindow();

    void releaseWindow();
    /// Leaves the battle for the world map.
    void onReplaceScene();

private:
    void addButtons();

    engine::Node* m_background = nullptr;
};
