// One page of the notice service: an event at the title, or a notice in the lobby. Closing it opens the next page.
#pragma once

#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"

class PopupWebviewNoticeWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    bool isEvent() const { return m_type == PopupType::WebEvent; }
    void initViewCheckBox(engine::Node* frame);
    void onDetail() const;
    void onCheck();
    void onClose();
    /// The next page of the same list; after the last event the title goes on to the realms.
    void showNextPage();

    NoticeInfo m_page;
};
