// The options: the player's profile, sound and notification switches, the linked platform accounts, the server, and
// the ways out to the credits, the prologue, the community, the help desk and the combined web page.
#pragma once

#include <array>

#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
enum class PushOption;

class PopupOptionWindow : public PopupBaseWindow {
public:
    PopupOptionWindow() { m_toggleOn.fill(true); }

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// After a platform sign-in or sign-out, whose state settles a moment later.
    void refreshPlatformButtons(float delay);

    /// The help-desk page for this account, its values escaped.
    static std::string helpDeskLink(const std::string& accountId, const std::string& nickname);

private:
    static constexpr int kToggles = 6;
    static constexpr int kPlatforms = 3;

    void initBG();
    void initMyInfo();
    void initText();
    void initToggleButtons();
    void initBottomButtons();
    void initRightButtons();
    void initCloseButton();
    void initPlatformButtons();

    void updateNickName();
    void onClose();
    void onToggleButton(int index);
    void refreshMenu(int index);
    void initToggleState(int index);

    void onBGM();
    void onPushAndSMS();
    void onEffectMusic();
    void onPushNight();
    /// The switches and the player's data as they were before a refused change.
    void restorePushOption();
    void onAlramEndBattle();
    void onVisibleAdvice();

    void onChangeNickName();
    void onChangeServer();
    void onAdvice();
    void onCoupon();
    void onLeavingGame();
    void onBottomButton(int tag);
    void onCredit();
    void onPrologue();
    void onOfficialCafe();
    void onBugReporting();
    void onCustomerCenter();
    void onWebviewCombine();
    void onRefreshPlatformButtons();

    engine::Node* m_panel = nullptr;
    std::array<bool, kToggles> m_toggleOn{};
    PushOption m_pushBefore{};  // While a change of the notifications is on its way.
    std::array<engine::Node*, kToggles> m_onMarkers{};
    std::array<engine::Label*, kToggles> m_toggleCaptions{};
    engine::Label* m_nickName = nullptr;
    engine::Node* m_profile = nullptr;
    std::array<kit::Button*, kPlatforms> m_loginButtons{};
    std::array<kit::Button*, kPlatforms> m_linkedButtons{};
};
