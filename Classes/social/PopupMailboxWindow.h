// The mailbox: the player's mails, newest first, each with its message, its goods, the time it has left and a receive
// button, and a button that receives them all. Mails whose time is over and mails received leave the list, which holds
// no more than the mailbox can keep, and the mail badge counts what is left.
#pragma once

#include <json/value.h>

#include <vector>

#include "ui/PopupBaseWindow.h"

struct MailTemplate;

namespace engine {
class Label;
}
namespace kit {
class Button;
class ScrollList;
}  // namespace kit

class PopupMailboxWindow : public PopupBaseWindow {
public:
    PopupMailboxWindow() { m_enable = true; }
    ~PopupMailboxWindow() override;

    void initWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void initBackground();
    void initCount();
    void initScrollViewMenu();
    void releaseScrollViewMenu();
    void initDescription();
    void initEmptyText();
    void initCloseButton();
    void initRewardAllButton();
    void getListItem(engine::Node* cell, const MailTemplate& mail, int index);

    void requestMailList();
    void responseMailList(const std::string& text);
    /// Throws out the mails whose time is over, or those just received, or both; then keeps the mailbox's maximum.
    void refreshMailTemplatesList(bool removeExpired, bool removeReceived);
    void refreshTexts();

    MailTemplate* getMailTemplateByIndex(int index);
    /// Whether the mail can still be received: it has no end, or its end lies ahead.
    bool isAbleMailTemplateByEndDate(const MailTemplate& mail) const;
    void onRequestReward(int index);
    void onRequestRewardAll();
    bool __IsEnoughSlot() const;
    void requestMailReward();
    void requestMailRewardAll();
    void sendClaim();
    void listenForReply(bool all);
    void responseMailReward(const Json::Value& data);
    void responseMailRewardAll(const Json::Value& data);
    void afterReward(const Json::Value& data);
    /// The mail's time was over when it was asked for: the player is told, and the list is mended afterwards.
    void refuseExpired();

    engine::Node* m_content = nullptr;
    engine::Label* m_count = nullptr;
    engine::Label* m_description = nullptr;
    engine::Label* m_emptyText = nullptr;
    kit::Button* m_rewardAll = nullptr;
    kit::ScrollList* m_list = nullptr;
    bool m_listRequested = false;
    bool m_refreshOnEnable = false;
    engine::Vec2 m_keptOffset{-100, -100};  // The list's offset before it was last rebuilt; x below 0 before any.
    std::vector<int> m_receiving;
};
