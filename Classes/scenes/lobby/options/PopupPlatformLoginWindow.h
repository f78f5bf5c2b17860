// Invites a guest to link a platform account, for a war machine as the reward, with one sign-in button for each
// platform. The popup stays while a sign-in runs.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupPlatformLoginWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void _onClose();
    void _onLoginMainPlatform();
    void _onLoginFacebook();
    void _onLoginNaver();

    engine::Node* m_frame = nullptr;
    engine::Node* m_pRewardItem = nullptr;
    int m_rewardItemId = 0;
};
