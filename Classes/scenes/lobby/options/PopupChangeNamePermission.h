// Buys a new name: the player's own (popup 127) or the guild's (128). The name is typed and checked on one panel,
// then shown beside the old one with its price on the second, whose buy button sends the purchase.
#pragma once

#include <vector>

#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

class VHEditBox;
namespace kit {
class Button;
}

class PopupChangeNamePermission : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void refreshPopup(RefreshCode, RefreshData*) override {}

private:
    bool isNickname() const { return m_type == PopupType::ChangeNickname; }

    void initBG();
    void initChangeConfirmBG();
    void initChangeNickName();
    void initChangeGuildName();
    void initEditBox(TextId placeholder);
    void initChangeNickNameConfirm();
    void initChangeGuildNameConfirm();
    void initConfirmTexts(TextId oldHeading, const std::string& oldName, TextId newHeading, TextId question);
    void initBuyButton(int shopId);

    bool checkStringLenth();
    bool checkExceptionName() const;
    bool isTyping() const;
    void onEditChangeNamePermissionReturn();
    void onOk();
    void onCancle();
    void onBuy(int shopId);

    engine::Node* m_inputPanel = nullptr;
    engine::Node* m_confirmPanel = nullptr;
    VHEditBox* m_editBox = nullptr;
    kit::Button* m_okButton = nullptr;
    std::vector<kit::Button*> m_buttons;
};
